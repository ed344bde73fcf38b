// The preset editor: every field of one preset in a control of its own.
#pragma once

#include <map>
#include <set>

#include "core/zokusei_record.h"
#include "forms/form.h"

namespace tarvelo {

class Session;

// Edits row ZokuseiEditRow of the loaded ZokuseiTable (see attributes/preset_file.h). Saving
// replaces that row; writing the file is left to whoever shows the editor.
// The control of field n is named "F" and n.
class Zksi_CHG : public forms::Form {
 public:
  explicit Zksi_CHG(Session& session);

  // Offers the layers that are shown in the layer box.
  void LayerList();

  forms::Tabs SSTab1{*this, u"SSTab1"};
  forms::Button Command1{*this, u"Command1"};  // save
  forms::Button Command2{*this, u"Command2"};  // cancel
  forms::Button Command3{*this, u"Command3"};  // shadow
  forms::Button Command4{*this, u"Command4"};  // layers

 private:
  // In preset_editor_layout.cpp.
  void LayOut();
  void LayOutLinePage();
  void LayOutArrowheads(forms::Frame& frame);
  void LayOutWaves(forms::Frame& frame);
  void LayOutJointPage();
  void LayOutTextPage();
  void LayOutTextBox(forms::Frame& frame);
  template <class T>
  T& AddField(ZokuseiField field);
  forms::ComboBox& AddList(ZokuseiField field, const std::vector<Text>& entries);
  forms::Button& AddColor(ZokuseiField field);
  forms::Label& AddLabel(ZokuseiField field);

  void Design() override;
  void Connect(ZokuseiField field, forms::Control& control);
  void OnLoad() override;
  void Fill();

  void ApplyRule(ZokuseiField check_box);
  void Enable(ZokuseiField field, bool enabled);
  void ChooseColor(ZokuseiField field);
  void Command3_Click();
  void Command4_Click();
  void F48_Validate();
  void Command1_Click();

  template <class T>
  T& ControlOf(ZokuseiField field) const {
    return dynamic_cast<T&>(*fields_.at(field));
  }
  forms::ComboBox& LayerBox() const { return ControlOf<forms::ComboBox>(ZokuseiField::kLayer); }
  ZokuseiRecord& EditedRow() const;

  Session& session_;
  std::map<ZokuseiField, forms::Control*> fields_;
  // Greyed out together with their field.
  std::multimap<ZokuseiField, forms::Label*> labels_;
  // The preset as it was opened, but for the shadow, which has no controls and is edited here.
  ZokuseiRecord opened_;
  // Fields whose value their control cannot show. They keep it unless the user sets another.
  std::set<ZokuseiField> unshown_;
};

}  // namespace tarvelo
