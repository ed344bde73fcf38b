// A tip with a title, an icon and colours that covers a whole form.
#pragma once

#include "forms/form.h"

namespace tarvelo::forms {

// It must not outlive the form that it was last created for.
class CTooltip {
 public:
  CTooltip() = default;
  CTooltip(const CTooltip&) = delete;
  CTooltip& operator=(const CTooltip&) = delete;
  ~CTooltip();

  // Replaces the tip that this object has made before.
  void Create(Form& parent);
  void Destroy();

  // Everything as last set.
  const Tip& Settings() const { return settings_; }

  // These take effect at the next Create.
  void SetBalloon(bool balloon) { settings_.balloon = balloon; }
  void SetCentered(bool centered) { settings_.centered = centered; }
  void SetDelayTime(int milliseconds) { settings_.delay_ms = milliseconds; }
  void SetVisibleTime(int milliseconds) { settings_.visible_ms = milliseconds; }

  // These also change the tip that exists: a title and an icon only once there are both.
  void SetTipText(TextView text);
  void SetTitle(TextView title);
  void SetIcon(TipIcon icon);
  // At Create, black leaves the system's own colour.
  void SetForeColor(Color color);
  void SetBackColor(Color color);

 private:
  template <class T>
  void Pass(T Tip::*property);
  void PassHeading();

  Tip settings_{.fore_color = kBlack, .back_color = kBlack, .delay_ms = 200, .visible_ms = 1000000};
  Form* parent_ = nullptr;
};

}  // namespace tarvelo::forms
