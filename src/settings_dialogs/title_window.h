// The window that greets the user at start-up.
#pragma once

#include "forms/form.h"

namespace tarvelo {

class Session;

inline constexpr TextView kProductTitle = u"アルメダソルネア VELMOR.500";

class frm_Midasi : public forms::Form {
 public:
  static constexpr int kBarCount = 8;

  explicit frm_Midasi(Session& session);

  forms::Picture Image1{*this, u"Image1"};
  forms::Label Label1{*this, u"Label1"};
  forms::Label Label2{*this, u"Label2"};  // the title's shadow
  forms::ControlArray<forms::Shape> Shape1{*this, u"Shape1", 0, kBarCount - 1};
  forms::CheckBox Check1{*this, u"Check1"};
  forms::Timer Timer1{*this, u"Timer1"};  // closes the window
  forms::Timer Timer2{*this, u"Timer2"};  // moves the running light

 private:
  void Design() override;
  void OnLoad() override;
  void Timer2_Timer();
  void Check1_Click();

  Session& session_;
  int lit_bar_ = 0;
};

}  // namespace tarvelo
