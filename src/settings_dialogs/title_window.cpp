// The window that greets the user at start-up.
#include "settings_dialogs/title_window.h"

#include "core/session.h"
#include "core/settings.h"

namespace tarvelo {
namespace {

// Shows the product title for five seconds while a light runs along a row of bars. Design sets up
// the controls, OnLoad starts both timers, Timer2 moves the light, and either Timer1 or a click on
// the check box unloads the window.
constexpr int kShowingMs = 5000;
constexpr int kLightStepMs = 50;

constexpr forms::Color kTitleColor = forms::Rgb(31, 63, 143);
constexpr forms::Color kTitleShadowColor = forms::Rgb(196, 206, 226);
constexpr forms::Color kLightColor = forms::Rgb(240, 140, 30);

}  // namespace

frm_Midasi::frm_Midasi(Session& session)
    : Form(session.display, u"frm_Midasi"), session_(session) {}

void frm_Midasi::Design() {
  Describe(kProductTitle, {6600, 3600}, {.frame = forms::WindowFrame::kBorderOnly});
  SetBackColor(forms::kWhite);
  // Label2 repeats the title 30 units further right and down, which makes it the shadow.
  Place({
      {Label2, {180, 330, 6300, 480}, kProductTitle},
      {Label1, {150, 300, 6300, 480}, kProductTitle},
      {Image1, {300, 945, 6000, 1950}, u"settings/title"},
      {Check1, {3300, 3135, 3150, 270}, u"今後表示しない （高速起動する）"},
  });
  Label1.Configure({.align = forms::Align::kCenter});
  Label2.Configure({.align = forms::Align::kCenter, .shows_through = true});
  Label1.SetForeColor(kTitleColor);
  Label2.SetForeColor(kTitleShadowColor);
  for (forms::Label* label : {&Label1, &Label2}) {
    label->SetFont(forms::Font{forms::kProportionalGothic, 18}.Bold());
  }
  for (int bar = 0; bar < kBarCount; ++bar) {
    Place({{Shape1[bar], {300 + 300 * bar, 3210, 255, 120}}});
    Shape1[bar].SetBackColor(kLightColor);
    Shape1[bar].SetForeColor(kLightColor);
    Shape1[bar].SetVisible(bar == 0);
  }
  Check1.on_click = [this] { Check1_Click(); };
  Timer1.on_tick = [this] { Unload(); };
  Timer2.on_tick = [this] { Timer2_Timer(); };
}

void frm_Midasi::OnLoad() {
  // Design leaves only bar 0 visible, so the index must start there too.
  lit_bar_ = 0;
  Timer1.Start(kShowingMs);
  Timer2.Start(kLightStepMs);
}

void frm_Midasi::Timer2_Timer() {
  Shape1[lit_bar_].SetVisible(false);
  // After bar 7 the light returns to bar 0, one round taking 8 steps of 50 ms, or 400 ms.
  lit_bar_ = (lit_bar_ + 1) % kBarCount;
  Shape1[lit_bar_].SetVisible(true);
}

void frm_Midasi::Check1_Click() {
  // The choice is stored before the window closes, without waiting for Timer1.
  BaseSet_fMida(session_, Check1.Value() ? 1 : 0);
  Unload();
}

}  // namespace tarvelo
