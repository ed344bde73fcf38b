// The dialog for the ruled lines of new chart sheets.
#pragma once

#include <array>

#include "forms/form.h"
#include "sheets/ruled_lines.h"

namespace tarvelo {

class Session;

// Both of its buttons lead back to the settings form.
class Keisen : public forms::Form {
 public:
  explicit Keisen(Session& session);

  // In the order of the section's keys: the style and then the weight of each kind of line.
  std::array<forms::ComboBox, kDefaultKeisen.size()> Boxes{{
      {*this, u"Combo1"},
      {*this, u"Combo2"},
      {*this, u"Combo3"},
      {*this, u"Combo4"},
      {*this, u"Combo5"},
      {*this, u"Combo6"},
      {*this, u"Combo7"},
      {*this, u"Combo8"},
      {*this, u"Combo09"},
      {*this, u"Combo10"},
      {*this, u"Combo11"},
      {*this, u"Combo12"},
  }};
  forms::Button OK{*this, u"OK"};
  forms::Button Command2{*this, u"Command2"};  // cancel

 private:
  void Design() override;
  void OnLoad() override;
  void OK_Click();
  void Command2_Click();

  Session& session_;
};

}  // namespace tarvelo
