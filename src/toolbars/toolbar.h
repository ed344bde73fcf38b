// What the two styles of the floating toolbar share: the controls and all their handlers.
#pragma once

#include <vector>

#include "attributes/function_keys.h"
#include "core/session.h"
#include "forms/balloon.h"
#include "forms/form.h"

namespace tarvelo {

class Toolbar : public forms::Form {
 public:
  // Moves the window back onto the screen.
  virtual void ScreenCheak();
  // Widens the open list so that its longest item fits.
  void RefreshDroppedWidth(forms::ComboBox& list);
  // Shows or hides the controls that only right-click drawing has a use for.
  virtual void ShowRightClickForms(bool shown) = 0;
  // Three-click drawing has been switched on.
  virtual void OnThreeClickMode() {}

  // Drawing modes, presets and commands
  forms::CheckBox Check1{*this, u"Check1"};    // three-click drawing
  forms::CheckBox Check2{*this, u"Check2"};    // right-click drawing
  forms::CheckBox Check3{*this, u"Check3"};    // in front
  forms::CheckBox Check4{*this, u"Check4"};    // diagonal
  forms::CheckBox Check5{*this, u"Check5"};    // with a dummy line
  forms::CheckBox Check6{*this, u"Check6"};    // dotted over holidays
  forms::Button Command1{*this, u"Command1"};  // write a phrase
  forms::CheckBox Check8{*this, u"Check8"};    // ask for a name
  forms::CheckBox Check9{*this, u"Check9"};    // name in a text box
  forms::CheckBox Check10{*this, u"Check10"};  // name above the line
  forms::Button Command2{*this, u"Command2"};  // line colour
  forms::ComboBox Combo1{*this, u"Combo1"};    // presets
  forms::Button Command3{*this, u"Command3"};  // registered lines
  forms::Button Command9{*this, u"Command9"};  // shape menu
  forms::Button Command4{*this, u"Command4"};  // settings

  // The line
  forms::CheckBox Check7{*this, u"Check7"};    // arrowheads
  forms::TextBox Text1{*this, u"Text1"};       // left angle
  forms::TextBox Text2{*this, u"Text2"};       // right angle
  forms::TextBox Text3{*this, u"Text3"};       // corner size
  forms::TextBox Text4{*this, u"Text4"};       // weight
  forms::ComboBox Combo2{*this, u"Combo2"};    // style
  forms::ComboBox Combo3{*this, u"Combo3"};    // form
  forms::ComboBox Combo4{*this, u"Combo4"};    // margin
  forms::Button Command5{*this, u"Command5"};  // layer dialog
  forms::ComboBox Combo5{*this, u"Combo5"};    // layers

  // The joint circles
  forms::CheckBox Check11{*this, u"Check11"};  // at the start
  forms::CheckBox Check12{*this, u"Check12"};  // half of it
  forms::CheckBox Check13{*this, u"Check13"};  // at the end
  forms::CheckBox Check14{*this, u"Check14"};  // half of it
  forms::TextBox Text5{*this, u"Text5"};       // size
  forms::TextBox Text6{*this, u"Text6"};       // weight
  forms::ComboBox Combo6{*this, u"Combo6"};    // style
  forms::ComboBox Combo7{*this, u"Combo7"};    // form

  // Redrawing, text and the cipher
  forms::Button Command6{*this, u"Command6"};    // redraw
  forms::CheckBox Check15{*this, u"Check15"};    // vertical text
  forms::Button Command7{*this, u"Command7"};    // cell text into a box
  forms::ComboBox Combo8{*this, u"Combo8"};      // alignment of the selection
  forms::Button Command8{*this, u"Command8"};    // Enter direction
  forms::CheckBox ANGOCHR{*this, u"ANGOCHR"};    // cipher alphabet
  forms::ComboBox ANKETA{*this, u"ANKETA"};      // cipher filler
  forms::Button Command10{*this, u"Command10"};  // encipher
  forms::Button Command11{*this, u"Command11"};  // decipher

  // The forms of a right-click line
  forms::CheckBox Check16{*this, u"Check16"};  // rising at the start
  forms::CheckBox Check17{*this, u"Check17"};  // falling at the start
  forms::CheckBox Check18{*this, u"Check18"};  // rising at the end
  forms::CheckBox Check19{*this, u"Check19"};  // falling at the end
  forms::CheckBox Check20{*this, u"Check20"};  // cornered within one row
  forms::CheckBox Check21{*this, u"Check21"};  // diagonal again

  // The function keys
  forms::Label Label1{*this, u"Label1"};
  forms::ControlArray<forms::Label> FKey{*this, u"FKey", 1, kFunctionKeyCount};

 protected:
  // The width of a button with a picture.
  static constexpr int kIconWidth = 400;
  static constexpr int kCipherButtonWidth = 1815;

  struct RowItem {
    forms::Control* control;
    int width = kIconWidth;
  };
  using Row = std::vector<RowItem>;

  struct RowPlace {
    forms::Point start;
    int button_height = 0;
    // Null for a row on the form itself.
    forms::Tabs* tabs = nullptr;
    int page = 0;
  };

  Toolbar(Session& session, TextView name) : Form(session.display, name), session_(session) {}

  // The groups of controls, each from left to right.
  Row BasicRow(int preset_list_width);
  Row LineRow(int weight_width);
  Row JointRow();
  Row RedrawRow();
  Row EncipherRow();
  Row RightClickRow();

  // Gives the window its size, and the shared controls their faces and handlers.
  void DesignShared(forms::Size size);
  void PlaceRow(const Row& row, const RowPlace& place);
  static std::vector<forms::Control*> ControlsOf(std::initializer_list<Row> rows);

  void OnLoad() override;
  void OnActivate() override;

  // For the background of the window, by which it is dragged.
  void ConnectFace(forms::Widget& face);
  void GoMiniOnRightClick(forms::Widget& widget);
  void DragIfHeld(const forms::MouseEvent& mouse);
  void Label1_MouseMove(const forms::MouseEvent& mouse);

  Session& session_;

 private:
  virtual void ShowActiveLook() {}
  // Whether a key that the form has seen is kept from the control with the focus.
  virtual bool Consumes(int key) const = 0;
  // Whether a number beyond its range is replaced by the limit that it broke.
  virtual bool OffersLimit() const = 0;

  void DesignButtons();
  void DesignFields();

  void ConnectWindow();
  void FillFromSettings();
  void Form_KeyDown(forms::KeyEvent& key);
  void FKey_MouseUp(int key, const forms::MouseEvent& mouse);
  void FKey_MouseMove(int key);
  void RemoveKeyHelp();

  void ConnectChecks();
  void ConnectLists();
  void ConnectButtons();
  void ConnectNumberFields();
  // For a control that the refreshers set too: the handler runs only while the guard is off.
  void OnUserClick(forms::Control& control, forms::Handler handler);
  // The same for an option of the presets, after which the settings count as changed by hand.
  void OnOptionClick(forms::Control& control, forms::Handler handler);

  bool FirstActivate = false;
  forms::CTooltip FKeyTip;
  // The box that the balloon is for; 0 while there is none.
  int FKeyTipIndex = 0;
};

// The style that the start-up has chosen. The other one is never made.
Toolbar& ToolbarInUse(Session& session);

// Shows the settings form modally.
void NetWork_Form_Open(Session& session);

}  // namespace tarvelo
