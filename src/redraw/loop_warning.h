// The warning that a line lies on a loop, with three more pages on what to do about it.
#pragma once

#include "core/session.h"
#include "forms/form.h"

namespace tarvelo {

class Attention : public forms::Form {
 public:
  explicit Attention(Session& session);

  // Shows the form modally, and says whether the user wants the redraw all the same.
  bool Ask();

  forms::Label Label1{*this, u"Label1"};
  forms::Picture Image1{*this, u"Image1"};
  forms::Picture Image2{*this, u"Image2"};
  forms::Picture Image3{*this, u"Image3"};
  forms::Picture Image4{*this, u"Image4"};
  forms::Button Command1{*this, u"Command1"};
  forms::Button Command2{*this, u"Command2"};
  forms::Button Command3{*this, u"Command3"};
  forms::Button Command4{*this, u"Command4"};
  forms::Button Command5{*this, u"Command5"};

 private:
  void Design() override;
  void OnLoad() override;
  void ShowPage(int page);

  Session& session_;
  int page_ = 1;
  bool ReDraw_Continue = false;
};

}  // namespace tarvelo
