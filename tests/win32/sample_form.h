// A form with a control of every kind.
#pragma once

#include "forms/form.h"

namespace tarvelo::test {

// Keeps its controls as members, so they are created with the form and destroyed with it. Each one
// receives the form and a name that matches its member, and construction follows the order of
// declaration, after the Form base is ready.
class SampleForm : public forms::Form {
 public:
  explicit SampleForm(forms::Display& display) : Form(display, u"SampleForm") {}

  forms::TextBox Days{*this, u"Days"};
  forms::TextBox Notes{*this, u"Notes"};
  forms::CheckBox Check{*this, u"Check"};
  forms::Frame Frame1{*this, u"Frame1"};
  forms::ControlArray<forms::OptionButton> Option{*this, u"Option", 0, 2};
  forms::ComboBox Combo{*this, u"Combo"};
  forms::ComboBox Editable{*this, u"Editable"};
  forms::Tabs Tabs1{*this, u"Tabs1"};
  forms::ListBox List{*this, u"List"};
  forms::ListBox Several{*this, u"Several"};
  forms::ListBox Ticked{*this, u"Ticked"};
  forms::UpDown Arrows{*this, u"Arrows"};
  forms::Tree Tree1{*this, u"Tree1"};
  forms::Slider Slider1{*this, u"Slider1"};
  forms::ProgressBar Bar{*this, u"Bar"};
  forms::Picture Image{*this, u"Image"};
  forms::Picture Swatch{*this, u"Swatch"};
  forms::ControlArray<forms::CheckBox> Tool{*this, u"Tool", 0, 3};
  forms::Timer Timer1{*this, u"Timer1"};
  forms::Button OK{*this, u"OK"};
  forms::Button Cancel{*this, u"Cancel"};

 private:
  // Private, so a call comes through the base class. It cannot run this override from Form's
  // constructor, when the controls don't exist yet.
  void Design() override;
  void DesignPages();
  void Fill();
};

}  // namespace tarvelo::test
