// The life of forms: loading, modal showing and activation.
#include <gmock/gmock.h>

#include "forms/balloon.h"
#include "support/user.h"
#include "support/windowless_display.h"

namespace tarvelo::test {
namespace {

using testing::ElementsAre;
using Log = std::vector<std::string>;

// Forms that write their loading, activation, deactivation and unloading into one shared log, so
// that a test can check the order of events across two of them. The fixture holds two such forms,
// a and b, on a display without windows. A modal showing is scripted: the test first hands the
// user's actions to WhenModal and then calls ShowModal, which comes back when that showing has
// ended. Options and the switch for a failing load are set before the form is loaded.
class Dialog : public forms::Form {
 public:
  Dialog(forms::Display& display, std::string name, Log& log)
      : Form(display, FromUtf8(name)), name_(std::move(name)), log_(log) {}

  forms::TextBox Field{*this, u"Field"};
  forms::Button OK{*this, u"OK"};
  forms::FormOptions options;
  bool fails_to_load = false;

 private:
  void Design() override {
    Describe(u"題", {3000, 1500}, options);
    Place({{Add(), {}, u"名前"}, {Field, {}, u"初期値"}, {OK, {}}});
  }
  void OnLoad() override {
    Note("load");
    // The event is noted before the throw, so a load that fails is still in the log.
    if (fails_to_load) throw Error(kFileNotFound);
  }
  void OnUnload() override { Note("unload"); }
  void OnActivate() override { Note("activate"); }
  void OnDeactivate() override { Note("deactivate"); }
  void Note(const char* event) { log_.push_back(name_ + " " + event); }

  std::string name_;
  Log& log_;
};

class FormTest : public testing::Test {
 protected:
  // Leaves the log empty, so the next expectation sees just what happened since.
  Log TakeLog() { return std::exchange(log, {}); }

  // Declared ahead of the forms, which keep a reference to it, so it is built before them and
  // destroyed after them.
  Log log;
  WindowlessDisplay display;
  Dialog a{display, "a", log};
  Dialog b{display, "b", log};
};

TEST_F(FormTest, TouchingLoadsOnceHidingKeepsAndUnloadingResets) {
  a.Field.SetValue(u"変更");
  a.Show();
  a.Hide();
  EXPECT_EQ(a.Field.Value(), u"変更");
  const size_t controls = a.Controls().size();
  a.Unload();
  EXPECT_FALSE(display.HasLoadedForms());
  // Reading the value loads the form again: Design puts the initial text back, and the log gets
  // its second load.
  EXPECT_EQ(a.Field.Value(), u"初期値");
  EXPECT_EQ(a.Controls().size(), controls);
  EXPECT_THAT(log, ElementsAre("a load", "a activate", "a deactivate", "a unload", "a load"));
}

TEST_F(FormTest, AFailedLoadReachesTheCallerAndLeavesNoHalfLoadedForm) {
  a.fails_to_load = true;
  EXPECT_THROW(a.ShowModal(), Error);
  EXPECT_FALSE(a.IsLoaded());
  EXPECT_THAT(log, ElementsAre("a load", "a unload"));
}

TEST_F(FormTest, ActivateFollowsOurOwnFormsOnly) {
  a.Show();
  TakeLog();
  display.Message(u"箱");
  user::SwitchAway(a);
  user::SwitchTo(a);
  EXPECT_THAT(log, ElementsAre());

  display.WhenModal<Dialog>([&](Dialog& dialog) {
    EXPECT_FALSE(a.TakesInput());
    user::Close(dialog);
  });
  b.ShowModal();
  // The modal form loads before the other one is deactivated, and closing it notes an unload but
  // no deactivation.
  EXPECT_THAT(TakeLog(),
              ElementsAre("b load", "a deactivate", "b activate", "b unload", "a activate"));

  for (const forms::Role role : {forms::Role::kBox, forms::Role::kNotice}) {
    b.options.role = role;
    b.Show();
    b.Unload();
    user::SwitchTo(a);
    // In these two roles the form takes no activation, so a is not deactivated either and
    // switching back to it notes nothing.
    EXPECT_THAT(TakeLog(), ElementsAre("b load", "b unload"));
  }
}

TEST_F(FormTest, FormsCanUnloadThemselvesAndOpenOneAnotherInTurn) {
  a.OK.on_click = [&] {
    a.Unload();
    b.ShowModal();
  };
  b.OK.on_click = [&] {
    b.Unload();
    a.ShowModal();
  };
  // The scripts play in the order of the showings: a opens b, b opens a again, and the third
  // closes that one while the first ShowModal is still running.
  display.WhenModal<Dialog>([](Dialog& dialog) { user::Click(dialog.OK); });
  display.WhenModal<Dialog>([](Dialog& dialog) { user::Click(dialog.OK); });
  display.WhenModal<Dialog>([](Dialog& dialog) { user::Close(dialog); });
  a.ShowModal();
  EXPECT_THAT(log, ElementsAre("a load", "a activate", "a unload", "b load", "b activate",
                               "b unload", "a load", "a activate", "a unload"));
  EXPECT_FALSE(display.HasLoadedForms());
}

TEST_F(FormTest, AModalFormThatComesBackModelessEndsItsModalShowing) {
  a.options.close_command = false;
  a.OK.on_click = [&] {
    a.Hide();
    a.Show();
  };
  display.WhenModal<Dialog>([](Dialog& dialog) {
    // Without a close command this leaves the form open, so the click that follows still reaches
    // OK.
    user::Close(dialog);
    user::Click(dialog.OK);
  });
  a.ShowModal();
  EXPECT_TRUE(a.IsVisible() && !a.IsModal());
}

TEST_F(FormTest, AnErrorInAHandlerIsShownAndTheFormStays) {
  display.expect_handler_errors = true;
  a.OK.on_click = [] { throw Error(kOverflow, u"桁あふれ"); };
  a.Show();
  user::Click(a.OK);
  ASSERT_THAT(display.MessageTexts(), ElementsAre(u"桁あふれ"));
  EXPECT_EQ(display.messages[0].title, u"エラー");
  EXPECT_TRUE(a.TakesInput());
}

TEST_F(FormTest, ABalloonTakesSomeSettingsOnlyWhenItIsCreated) {
  forms::CTooltip balloon;
  balloon.SetTitle(u"一");
  balloon.SetTipText(u"本文");
  balloon.Create(a);
  balloon.SetTitle(u"二");
  balloon.SetBalloon(true);
  EXPECT_EQ(a.GetTip(),
            (forms::Tip{.text = u"本文", .title = u"一", .delay_ms = 200, .visible_ms = 1000000}));

  balloon.SetIcon(forms::TipIcon::kInformation);
  balloon.SetForeColor(forms::kBlack);
  EXPECT_EQ(a.GetTip().title, u"二");
  EXPECT_EQ(a.GetTip().fore_color, forms::kBlack);

  // A second Create takes the tip off a, and now the balloon setting made after the first one
  // counts.
  balloon.Create(b);
  EXPECT_EQ(a.GetTip(), forms::Tip{});
  EXPECT_TRUE(b.GetTip().balloon);
}

}  // namespace
}  // namespace tarvelo::test
