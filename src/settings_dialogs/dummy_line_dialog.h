// The dialog that asks how a dummy line meets its process line, and closes by itself.
#pragma once

#include "forms/form.h"

namespace tarvelo {

class Session;

// In the order of the values of K_D.
inline constexpr TextView kDummyLineShapes[] = {u"中点に合す", u"端点に合す", u"対角線"};
inline constexpr int kDummyLineShapeCount = std::size(kDummyLineShapes);

class K_D_Line_Form : public forms::Form {
 public:
  explicit K_D_Line_Form(Session& session);

  forms::Frame Frame5{*this, u"Frame5"};
  forms::ControlArray<forms::OptionButton> K_D_Option{*this, u"K_D_Option", 0,
                                                      kDummyLineShapeCount - 1};
  forms::ControlArray<forms::Picture> Picture1{*this, u"Picture1", 0, kDummyLineShapeCount - 1};
  forms::Button OKButton{*this, u"OKButton"};
  forms::Timer Timer1{*this, u"Timer1"};

 private:
  void Design() override;
  void OnLoad() override;
  void K_D_Option_Click(int index);
  void Timer1_Timer();

  Session& session_;
  int ticks_ = 0;
};

}  // namespace tarvelo
