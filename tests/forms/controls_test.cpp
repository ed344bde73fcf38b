// The events of controls, and the focus among them.
#include <gmock/gmock.h>

#include "support/user.h"
#include "support/windowless_display.h"

namespace tarvelo::test {
namespace {

using testing::ElementsAre;

class Panel : public forms::Form {
 public:
  explicit Panel(forms::Display& display) : Form(display, u"Panel") {}

  forms::TextBox Field{*this, u"Field"};
  forms::Frame Group{*this, u"Group"};
  forms::ControlArray<forms::OptionButton> Option{*this, u"Option", 1, 3};
  forms::Tabs Pages{*this, u"Pages"};
  forms::CheckBox Check{*this, u"Check"};
  forms::ListBox List{*this, u"List"};
  forms::ComboBox Combo{*this, u"Combo"};
  forms::Tree Tree{*this, u"Tree"};
  forms::Button OK{*this, u"OK"};
  forms::Button Cancel{*this, u"Cancel"};
  std::vector<Text> clicks;

 private:
  void Design() override {
    Place({{Add(), {}, u"値(&V)"}, {Field}, {Group}, {Option[3]}, {Pages}, {OK}, {Cancel}});
    Place(Group, {{Option[1]}, {Option[2]}});
    Pages.SetPages({u"一", u"二"});
    Place(Pages, 0, {{Check, {}, u"印(&C)"}});
    Place(Pages, 1, {{List}, {Combo}, {Tree}});
    SetDefaultButton(OK);
    SetCancelButton(Cancel);
    for (forms::Control* control : Placed()) {
      control->on_click = [this, control] { clicks.push_back(control->Name()); };
    }
    Option[2].SetValue(true);
  }
};

class ControlsTest : public testing::Test {
 protected:
  ControlsTest() { form.Show(); }

  WindowlessDisplay display;
  Panel form{display};
};

TEST_F(ControlsTest, CodeRaisesClickOnlyForAChangeOfValue) {
  for (int twice = 0; twice < 2; ++twice) {
    form.Check.SetValue(true);
    form.Option[1].SetValue(true);
    form.Option[3].SetValue(true);
  }
  EXPECT_TRUE(form.Option[1].Value() && !form.Option[2].Value());

  form.List.SetItems({u"a", u"b", u"c"});
  form.List.SetIndex(1);
  form.List.SetIndex(1);
  form.List.Insert(0, u"z");
  EXPECT_EQ(form.List.Value(), u"b");
  form.List.Remove(2);
  EXPECT_EQ(form.List.Index(), forms::kNoItem);
  form.List.Clear();
  EXPECT_THROW(form.List.SetIndex(0), Error);
  EXPECT_THAT(form.clicks, ElementsAre(u"Check", u"Option(1)", u"Option(3)", u"List"));
}

TEST_F(ControlsTest, TabGoesThroughContainersAndSkipsWhatCannotBeReached) {
  form.OK.SetEnabled(false);
  std::vector<Text> stops;
  for (int stop = 0; stop < 6; ++stop) {
    user::Press(form, forms::kKeyTab);
    stops.push_back(form.ActiveControl()->Name());
  }
  EXPECT_THAT(stops,
              ElementsAre(u"Option(2)", u"Option(3)", u"Pages", u"Check", u"Cancel", u"Field"));

  form.Field.SetVisible(false);
  EXPECT_TRUE(form.Option[2].HasFocus());
}

TEST_F(ControlsTest, ValidateHoldsTheFocusAgainstAllButEscapeAndExemptButtons) {
  form.Field.on_validate = [] { return false; };
  user::Click(form.Check);
  user::Press(form, forms::kKeyTab);
  user::Press(form, forms::kKeyEnter);
  user::Press(form, 'C', forms::kAlt);
  user::Press(form, forms::kKeyEscape);
  EXPECT_TRUE(form.Field.HasFocus());

  form.OK.SetCausesValidation(false);
  user::Click(form.OK);
  EXPECT_THAT(form.clicks, ElementsAre(u"Cancel", u"OK"));
}

TEST_F(ControlsTest, EnterPressesTheDefaultButtonUnlessTheControlGivesEnterAMeaning) {
  const auto enter_in = [&](forms::Control& control) {
    form.clicks.clear();
    control.SetFocus();
    user::Press(form, forms::kKeyEnter);
    return form.clicks;
  };
  EXPECT_THAT(enter_in(form.Field), ElementsAre(u"OK"));
  EXPECT_THAT(enter_in(form.Cancel), ElementsAre(u"Cancel"));

  form.Pages.SetCurrent(1);
  EXPECT_THAT(enter_in(form.List), ElementsAre(u"OK"));
  form.List.on_double_click = [] {};
  EXPECT_THAT(enter_in(form.List), ElementsAre());

  // The field moves on, and nothing is pressed.
  form.Pages.SetCurrent(0);
  form.Field.SetTakesEnter(true);
  form.Field.on_key_press = [&](char16_t& character) {
    if (character == forms::kKeyEnter) form.FocusNext();
  };
  EXPECT_THAT(enter_in(form.Field), ElementsAre());
  EXPECT_TRUE(form.Option[2].HasFocus());
}

TEST_F(ControlsTest, TheFormSeesKeysFirstAndCanTakeThem) {
  std::vector<int> seen;
  form.on_key_down = [](forms::KeyEvent& key) {
    key.code = key.code == forms::kKeyF1 ? 0 : key.code;
  };
  form.Field.on_key_down = [&](forms::KeyEvent& key) { seen.push_back(key.code); };
  user::Press(form, forms::kKeyF1);
  user::Press(form, forms::kKeyHome);
  EXPECT_THAT(seen, ElementsAre(forms::kKeyHome));
}

TEST_F(ControlsTest, ASortedListKeepsItsChoiceAndAnEditableOneTakesAnyText) {
  form.Combo.Configure({.editable = true, .sorted = true});
  form.Combo.SetItems({u"明朝", u"b"});
  form.Combo.SetIndex(1);
  form.Combo.Add(u"C");
  form.Combo.Add(u"Ａ");
  EXPECT_THAT(form.Combo.Items(), ElementsAre(u"Ａ", u"b", u"C", u"明朝"));
  EXPECT_EQ(form.Combo.Index(), 3);
  form.Combo.SetValue(u"他");
  EXPECT_EQ(form.Combo.Index(), forms::kNoItem);
  EXPECT_EQ(form.Combo.Value(), u"他");
}

TEST_F(ControlsTest, RemovingANodeTakesItsDescendantsAndPassesTheSelectionOn) {
  forms::Tree& tree = form.Tree;
  tree.Add(u"K1", u"躯体");
  tree.Add(u"K2", u"基礎", u"K1");
  tree.Add(u"K3", u"杭", u"K2");
  tree.Add(u"K4", u"鉄骨", u"K1");
  tree.Select(u"K3");
  EXPECT_EQ(tree.FullPath(u"K3"), u"躯体\\基礎\\杭");
  EXPECT_TRUE(tree.Node(u"K1").expanded);

  tree.Remove(u"K2");
  EXPECT_FALSE(tree.Has(u"K3"));
  EXPECT_EQ(tree.Selected(), u"K4");
  tree.Remove(u"K4");
  EXPECT_EQ(tree.Selected(), u"K1");
}

}  // namespace
}  // namespace tarvelo::test
