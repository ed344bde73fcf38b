// Hands a balloon's settings to the form that shows it.
#include "forms/balloon.h"

#include <utility>

namespace tarvelo::forms {

// Keeps the settings of one tip and copies them to the form that Create is given. A setter stores
// its value first and passes it on only while that form is loaded. Destroy, which destruction also
// runs, gives the form an empty tip and forgets it.
CTooltip::~CTooltip() {
  CarryOn([this] { Destroy(); });
}

void CTooltip::Create(Form& parent) {
  Destroy();
  Tip tip = settings_;
  // The swap is made in the copy, so Settings() still reports black. SetForeColor and SetBackColor
  // pass black on unchanged.
  if (tip.fore_color == kBlack) tip.fore_color = kNoColor;
  if (tip.back_color == kBlack) tip.back_color = kNoColor;
  parent.SetTip(tip);
  parent_ = &parent;
}

void CTooltip::Destroy() {
  Form* const parent = std::exchange(parent_, nullptr);
  if (parent != nullptr && parent->IsLoaded()) parent->SetTip(Tip{});
}

template <class T>
void CTooltip::Pass(T Tip::*property) {
  if (parent_ == nullptr || !parent_->IsLoaded()) return;
  Tip tip = parent_->GetTip();
  tip.*property = settings_.*property;
  parent_->SetTip(tip);
}

void CTooltip::PassHeading() {
  // Clearing the title or icon later also ends here, so the heading shown stays until the next
  // Create.
  if (settings_.title.empty() || settings_.icon == TipIcon::kNone) return;
  Pass(&Tip::title);
  Pass(&Tip::icon);
}

void CTooltip::SetTipText(TextView text) {
  settings_.text = text;
  Pass(&Tip::text);
}

void CTooltip::SetTitle(TextView title) {
  settings_.title = title;
  PassHeading();
}

void CTooltip::SetIcon(TipIcon icon) {
  settings_.icon = icon;
  PassHeading();
}

void CTooltip::SetForeColor(Color color) {
  settings_.fore_color = color;
  Pass(&Tip::fore_color);
}

void CTooltip::SetBackColor(Color color) {
  settings_.back_color = color;
  Pass(&Tip::back_color);
}

}  // namespace tarvelo::forms
