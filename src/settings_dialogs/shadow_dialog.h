// The dialog for the shadow of text boxes.
#pragma once

#include <vector>

#include "forms/form.h"

namespace tarvelo {

class Session;

class ShadowSetting : public forms::Form {
 public:
  static constexpr int kShapeCount = 20;

  explicit ShadowSetting(Session& session);

  // "Option1" to "Option20", numbered as Excel numbers its shadows.
  forms::OptionButton& ShapeOption(int number);

  forms::OptionButton Option100{*this, u"Option100"};  // the frame's colour
  forms::OptionButton Option101{*this, u"Option101"};  // grey
  forms::OptionButton Option102{*this, u"Option102"};  // the colour of the swatch
  forms::Button S_COLOR{*this, u"S_COLOR"};
  forms::CheckBox ck1{*this, u"ck1"};  // semi-transparent
  forms::Button OKButton{*this, u"OKButton"};
  forms::Button CancelButton{*this, u"CancelButton"};

 private:
  void Design() override;
  void LayOutShapes(forms::Frame& frame);
  void OnLoad() override;
  void LoadColorMode();
  void FollowColorMode();
  void S_COLOR_Click();
  void OKButton_Click();

  Session& session_;
  std::vector<forms::OptionButton*> shapes_;
};

}  // namespace tarvelo
