// The dialog that sets how the add-in's text boxes look, and where labels stand.
#pragma once

#include "core/session.h"
#include "forms/form.h"

namespace tarvelo {

// It is only hidden between its uses, so that the fonts are listed once. OK is the only way out.
class Moji_TO_TEXTBOX : public forms::Form {
 public:
  explicit Moji_TO_TEXTBOX(Session& session)
      : Form(session.display, u"Moji_TO_TEXTBOX"), session_(session) {}

  // Puts the stored settings into the controls.
  void ReadSettings();
  // Shows it as it stands. Says whether the user left it to choose a shadow, with nothing saved.
  bool ShowUntilOkOrShadow();

  forms::Frame FontFrame{*this, u"FontFrame"};
  forms::ComboBox FONT_NAME{*this, u"FONT_NAME"};
  forms::TextBox Font_SIZE_TEXTBOX{*this, u"Font_SIZE_TEXTBOX"};
  forms::CheckBox FONT_BOLD{*this, u"FONT_BOLD"};
  forms::CheckBox FONT_ITALIC{*this, u"FONT_ITALIC"};
  forms::Picture Moji_Color_PX{*this, u"Moji_Color_PX"};
  forms::Picture BACK_Color_PX{*this, u"BACK_Color_PX"};
  forms::Slider FONT_Slider{*this, u"FONT_Slider"};
  forms::CheckBox Shadow{*this, u"Shadow"};
  forms::Label SampleText{*this, u"SampleText"};

  forms::Frame WakuFrame{*this, u"WakuFrame"};
  forms::CheckBox WAKU_UMU{*this, u"WAKU_UMU"};
  forms::Picture WAKU_COLOR{*this, u"WAKU_COLOR"};
  forms::ComboBox WAKU_SENSHU{*this, u"WAKU_SENSHU"};
  forms::ComboBox WAKU_HONSU{*this, u"WAKU_HONSU"};
  forms::TextBox WAKU_Weight{*this, u"WAKU_Weight"};

  forms::Picture Picture1{*this, u"Picture1"};
  forms::Picture pic1{*this, u"pic1"};
  forms::Picture pic2{*this, u"pic2"};
  forms::TextBox Offset_Value_BOX{*this, u"Offset_Value_BOX"};
  forms::CheckBox Yes_OR_No{*this, u"Yes_OR_No"};
  forms::Button OKButton{*this, u"OKButton"};

 private:
  void Design() override;
  void DesignFont();
  void DesignFrame();
  void DesignDistance();
  void DesignSwatch(forms::Picture& swatch);
  void OnLoad() override;
  void OnActivate() override { OKButton.SetFocus(); }

  void ShowFont();
  void FONT_Slider_Change();
  void Shadow_Click();
  void WAKU_UMU_Click();
  void Yes_OR_No_Click();
  void OKButton_Click();
  bool CheckFields();
  void SaveSettings();

  Session& session_;
  bool ShadowFormRequest = false;
};

// Shows the dialog, and the shadow dialog whenever it asks for that. Errors are ignored.
void MojiForm_Show_Loop(Session& session);

}  // namespace tarvelo
