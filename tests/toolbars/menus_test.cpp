// The three context menus, and the commands that macros run.
#include <deque>

#include "attributes/layer_form.h"
#include "drawing/stored_clicks.h"
#include "support/failing_calls.h"
#include "support/lines.h"
#include "toolbar_fixture.h"

namespace tarvelo::test {
namespace {

using standin::Control;
using standin::ControlList;
using testing::ElementsAre;
using testing::IsEmpty;

// The positions, from 1, of the entries that something holds for.
template <class Predicate>
std::vector<int> Where(const ControlList& entries, Predicate holds) {
  std::vector<int> positions;
  for (int at = 0; at < std::ssize(entries); ++at) {
    // std::invoke lets a pointer to a data member such as &Control::begin_group serve as the
    // predicate, next to lambdas.
    if (std::invoke(holds, *entries[at])) positions.push_back(at + 1);
  }
  return positions;
}

std::vector<int> Checked(const Control& submenu) {
  // A checked entry is recognised by its icon, 1664, and not by its state.
  return Where(submenu.controls, [](const Control& item) { return item.face_id == 1664; });
}

class Menus : public ToolbarFixture {
 protected:
  using ToolbarFixture::ToolbarFixture;
  void SetUp() override { Start(); }

  // Refers to the host's own list, so a later read sees what a command has changed in the
  // meantime.
  const ControlList& Entries(TextView menu) { return host.CommandBarNamed(menu).controls; }
  Control& Entry(TextView menu, int position) { return *Entries(menu).at(position - 1); }
  void RightClickCell() { Call(session, "Func.ShortCut_ReNew"); }
};

TEST_F(Menus, OurEntriesStandInFrontOfExcelsOnceOnly) {
  // Start has already built the menus. A second build must still give 17 entries in the cell menu
  // and not add ours again.
  Call(session, "Func.ShortCut_Add");
  EXPECT_EQ(Entries(u"Cell").size(), 17);
  EXPECT_THAT(Where(Entries(u"Cell"), &Control::begin_group), ElementsAre(1, 10, 11, 14, 17));
  EXPECT_EQ(Entry(u"Cell", 1).face_id, 1786);
  EXPECT_EQ(Entry(u"Cell", 5).drop_down_width, -1);
  EXPECT_EQ(Entry(u"Cell", 6).controls.at(1)->controls.at(3)->on_action, u"CHG_ZiZuZaGu");

  EXPECT_THAT(Where(Entries(u"Shapes"), &Control::begin_group), ElementsAre(2, 4, 7, 10, 12));
  EXPECT_EQ(Entry(u"Shapes", 5).caption, u"単独再作図に切替(&I)");
  EXPECT_THAT(Checked(Entry(u"Shapes", 4)), ElementsAre(1));
  EXPECT_EQ(Entry(u"Ply", 3).on_action, u"Change_ActiveSheetName");
}

TEST_F(Menus, TheCellMenuShowsTheSettings) {
  user::Click(Bar().Check1);
  BaseSet_DClickPattern(session, 1);
  RightClickCell();
  // Stays in use after the second right click, so this test relies on a refresh changing the
  // entries in place and not replacing them.
  const ControlList& options = Entry(u"Cell", 6).controls;
  EXPECT_THAT((std::vector{Checked(*options[0]), Checked(*options[1]), Checked(*options[2]),
                           Checked(*options[3])}),
              ElementsAre(ElementsAre(4), ElementsAre(2), ElementsAre(1), ElementsAre(1)));
  EXPECT_THAT(Where(Entries(u"Cell"), &Control::state), ElementsAre(2, 7));

  // No entry stands for style 9, so the refresh has to take the old check away without setting
  // another.
  LineSet_LineStyleLine(session, 9);
  user::Click(Bar().Check1);
  RightClickCell();
  EXPECT_THAT(Checked(*options[0]), IsEmpty());
  EXPECT_THAT(Where(Entries(u"Cell"), &Control::state), ElementsAre(7));
}

// A right click that comes while a command is under way brings the menu up to date once it is over.
TEST_F(Menus, ARightClickDuringACommandRefreshesTheMenuAfterIt) {
  const Control& styles = *Entry(u"Cell", 6).controls.at(0);
  LineSet_LineStyleLine(session, 0);
  RightClickCell();
  display.WhenModal<LayerForm>([&](LayerForm& dialog) {
    LineSet_LineStyleLine(session, 2);
    RightClickCell();
    // The style is already 2 here, but the menu still shows position 1 for style 0. Position 3
    // appears after the command has returned.
    EXPECT_THAT(Checked(styles), ElementsAre(1));
    dialog.Unload();
  });
  Call(session, "Func.Layer_Show");
  EXPECT_THAT(Checked(styles), ElementsAre(3));
}

// Each entry of the three menus, with those of its submenus.
Text MenusOf(standin::Spreadsheet& host, std::initializer_list<TextView> names) {
  // A lambda cannot name itself, so it is handed in as its own first argument. The brackets around
  // each entry's children make a moved submenu show up as a different text.
  const auto describe = [](const auto& self, const ControlList& entries, Text& into) -> void {
    for (const standin::ControlPtr& entry : entries) {
      into += entry->caption + u"," + entry->on_action + u"," + ToText(entry->face_id) +
              (entry->begin_group ? u",group" : u"") + (entry->built_in ? u"" : u",ours") + u"(";
      self(self, entry->controls, into);
      into += u");";
    }
  };
  Text menus;
  for (const TextView name : names) {
    menus += Text{name} + u":";
    describe(describe, host.CommandBarNamed(name).controls, menus);
  }
  return menus;
}

// Started, and with Excel's own menus back, as once the last workbook has closed.
struct MenusGivenBack : Rig {
  MenusGivenBack() {
    display.improvise = true;
    BaseSet_fMida(session, 1);
    Call(session, "RGMenuListSetting.ArrowListMenuSetting");
    Call(session, "Func.ShortCut_Dele");
  }
  Text Now(std::initializer_list<TextView> names = {u"Cell", u"Shapes", u"Ply"}) {
    return MenusOf(host, names);
  }
};

// A rebuild that fails leaves either all of the add-in's entries or Excel's own as they were, and
// the next right click builds them.
TEST(FailingMenus, EitherAllAreOursOrNoneAndARightClickMendsThem) {
  // This world has no failures and supplies the texts to compare with: Excel's menus, ours as
  // first built, and ours after a right click.
  MenusGivenBack sound;
  const Text excels = sound.Now();
  Call(sound.session, "Func.ShortCut_Add");
  const Text ours = sound.Now();
  const Text built_first = sound.Now({u"Cell", u"Shapes"});
  // The messages of a run without failures. A world with a different number, but no error from the
  // call, has reported the trouble itself.
  const size_t told = sound.display.messages.size();
  ASSERT_NE(ours, excels);
  Call(sound.session, "Func.ShortCut_ReNew");
  const Text refreshed = sound.Now({u"Cell", u"Shapes"});

  FailEachCall<MenusGivenBack>(
      [](MenusGivenBack&) {},
      [](MenusGivenBack& world) { Call(world.session, "Func.ShortCut_Add"); },
      [&](MenusGivenBack& world, auto act) {
        const std::optional<Error> failure = act();
        if (failure) {
          EXPECT_EQ(world.Now(), excels);
        } else if (world.display.messages.size() == told) {
          EXPECT_EQ(world.Now(), ours);
        } else {
          // The tab menu says so itself, and the others are built.
          EXPECT_EQ(world.display.messages.back().title.substr(0, 5), u"エラー番号");
          EXPECT_EQ(world.Now({u"Cell", u"Shapes"}), built_first);
        }
        // Runs after each of the outcomes above, because a single right click must lead to the
        // same cell and shape menus from any of them.
        Call(world.session, "Func.ShortCut_ReNew");
        EXPECT_EQ(world.Now({u"Cell", u"Shapes"}), refreshed);
      });
}

// A rebuild that Excel's events ask for during a command, and that fails once it is over, is told
// once, as a failed command is.
TEST_F(Menus, AHeldRebuildThatFailsIsToldOnceAfterTheCommand) {
  display.expect_handler_errors = true;
  Call(session, "Func.ShortCut_Dele");
  const Text excels = MenusOf(host, {u"Cell", u"Shapes", u"Ply"});
  display.WhenModal<LayerForm>([&](LayerForm& dialog) {
    Call(session, "Func.ShortCut_Add");
    Call(session, "Func.ShortCut_Add");
    // Set while the dialog is still open, so that it meets the rebuild held back until the command
    // is over. The two requests made before it still lead to one message.
    host.Calls().FailCall("CommandBarControls.Add", 3);
    dialog.Unload();
    EXPECT_THAT(display.messages, IsEmpty());
  });
  Call(session, "Func.Layer_Show");
  EXPECT_THAT(display.messages, ElementsAre(forms::MessageRequest{
                                    u"CommandBarControls.Add was made to fail.", u"エラー",
                                    forms::Buttons::kOk, forms::Icon::kError}));
  // The failure does not cost the menu its entries: all 17 are there without a further right
  // click.
  EXPECT_EQ(Entries(u"Cell").size(), 17);

  // This time the very first step back to Excel's menus fails. The result is Excel's own menus
  // with none of ours, until the right click builds them, the tab menu included.
  host.Calls().FailCall("CommandBar.Reset", 1);
  display.WhenModal<LayerForm>([&](LayerForm& dialog) {
    Call(session, "Func.ShortCut_Add");
    dialog.Unload();
  });
  Call(session, "Func.Layer_Show");
  EXPECT_EQ(display.messages.size(), 2);
  EXPECT_EQ(MenusOf(host, {u"Cell", u"Shapes", u"Ply"}), excels);
  RightClickCell();
  EXPECT_EQ(Entry(u"Cell", 1).on_action, u"LatestLine");
  EXPECT_EQ(Entry(u"Ply", 3).on_action, u"Change_ActiveSheetName");
}

// The last workbook closes during a command: the menus go back once it is over, after what the
// command's events asked for before, and no history is looked through then.
TEST_F(Menus, TheLastWorkbookClosingDuringACommandGivesThemBackAfterIt) {
  Call(session, "Func.ShortCut_Dele");
  const Text excels = MenusOf(host, {u"Cell", u"Shapes", u"Ply"});
  Call(session, "Func.ShortCut_Add");
  display.WhenModal<LayerForm>([&](LayerForm& dialog) {
    Call(session, "Func.ShortCut_Add");
    Call(session, "Func.ShortCut_Dele");
    // Another workbook is open by the time of the second request. Even so, the menus are given
    // back afterwards, and until the dialog closes they remain ours.
    host.Model().AddWorkbook();
    Call(session, "Func.ShortCut_Dele");
    EXPECT_EQ(Entry(u"Cell", 1).on_action, u"LatestLine");
    dialog.Unload();
  });
  Call(session, "Func.Layer_Show");
  EXPECT_EQ(MenusOf(host, {u"Cell", u"Shapes", u"Ply"}), excels);
  EXPECT_THAT(display.messages, IsEmpty());
}

// The add-in's last call gives every menu back at once, whatever is under way, and nothing builds
// them again until the next start.
TEST_F(Menus, TheLastCallGivesThemBackWhateverIsUnderWay) {
  // Called on the spot, so that the text can be const and is taken while Excel's menus are back.
  const Text excels = [&] {
    Call(session, "Func.ShortCut_Dele");
    return MenusOf(host, {u"Cell", u"Shapes", u"Ply"});
  }();
  Call(session, "Func.ShortCut_Add");
  host.Model().AddWorkbook();
  display.WhenModal<LayerForm>([&](LayerForm& dialog) {
    Call(session, "Func.ShortCut_Add");
    Call(session, "Func.ShortCut_Dele");
    Call(session, "RGMenuListSetting.Trovane_FIN");
    // Checked inside the dialog: unlike the two requests before it, this call does not wait for
    // the command to end.
    EXPECT_EQ(MenusOf(host, {u"Cell", u"Shapes", u"Ply"}), excels);
    dialog.Unload();
  });
  Call(session, "Func.Layer_Show");
  // The requests held during the command, a new build and a right click must all leave Excel's
  // menus alone.
  Call(session, "Func.ShortCut_Add");
  RightClickCell();
  EXPECT_EQ(MenusOf(host, {u"Cell", u"Shapes", u"Ply"}), excels);

  Start();
  EXPECT_EQ(Entry(u"Cell", 1).on_action, u"LatestLine");
}

TEST_F(Menus, ThePresetBoxAnswersWithAPresetsPosition) {
  // The broken line keeps its place in the list, so green is the second item and the box answers
  // 2, counting from 1.
  PutDataFile(kPresetFile, Lines({u"壊れた行", Preset(u"緑", u"FF00", u"2")}));
  Control& box = Entry(u"Cell", 5);
  RightClickCell();
  EXPECT_EQ(box.items.at(1), u"緑");
  EXPECT_EQ(Call(session, "Toolbar_Style.LineZokusei_CHG"), Variant{2});
  box.list_index = 0;
  EXPECT_EQ(Call(session, "Toolbar_Style.LineZokusei_CHG"), Variant{1});

  // Settings changed by hand belong to no preset. The box then answers -100, and the stored index
  // moves from 0 to 2, one past the two lines of the file.
  BaseSet_ChangeZokusei(session, -1);
  BaseSet_ZokuseiIndex(session, 0);
  RightClickCell();
  EXPECT_EQ(Call(session, "Toolbar_Style.LineZokusei_CHG"), Variant{-100});
  EXPECT_EQ(Stored(keys::ZokuseiIndex), u"2");
}

TEST_F(Menus, TheLastEntryGoesRoundTheThreeViews) {
  // Each caption offers the view that comes next, not the one in force. With 10 entries visible it
  // offers Excel's alone, with 8 it offers both, and with all 17 it offers ours alone.
  const std::pair<Text, size_t> views[] = {{u"EXCELﾒﾆｭｰのみ表示(&A)", 10},
                                           {u"工程表･EXCELﾒﾆｭｰ表示(&A)", 8},
                                           {u"工程表ﾒﾆｭｰのみ表示(&A)", 17}};
  for (const auto& [caption, visible] : views) {
    Call(session, "Func.MenuShow");
    RightClickCell();
    EXPECT_EQ(Entry(u"Cell", 10).caption, caption);
    EXPECT_EQ(Where(Entries(u"Cell"), &Control::visible).size(), visible);
  }
  // A stored view that is none of the three, or is empty, does not stop the round: it goes on from
  // 1.
  for (const TextView odd : {u"7", u""}) {
    SaveSetting(session, keys::ShortCutMenu, odd);
    Call(session, "Func.MenuShow");
    EXPECT_EQ(Stored(keys::ShortCutMenu), u"1");
  }
}

TEST_F(Menus, TheWorkingDayChoiceOpensTheShapeMenuAgain) {
  std::vector<std::optional<standin::Point>> places;
  host.Model().hooks.show_popup = [&](auto&, auto place) { places.push_back(place); };
  // Gives the menu a place that can be recognised, since the reopened one must appear where it
  // was: x is 40 again.
  host.CommandBarNamed(u"Shapes").left = 40;
  Call(session, "Toolbar_Style.JitudouNO");
  EXPECT_FALSE(session.WorkDaysMode);
  EXPECT_THAT(Checked(Entry(u"Shapes", 4)), ElementsAre(2));
  EXPECT_EQ(places.at(0).value().x, 40);
  Call(session, "Toolbar_Style.JitudouYES");
  EXPECT_TRUE(session.WorkDaysMode);
}

TEST_F(Menus, AFailureWithTheTabMenuIsReported) {
  // Without a menu of this name the renaming entry has nowhere to go. The command must end in a
  // message and not in an error.
  host.CommandBarNamed(u"Ply").name = u"Other";
  Call(session, "Func.ShortCut_Add");
  EXPECT_THAT(display.messages,
              ElementsAre(Said(u"SheetNameChaneMenu_ADDモジュールでエラー発生", u"エラー番号 5")));
}

TEST_F(Menus, TheShutDownResetsThemAndSavesThePlaceUnlessAllWasDeleted) {
  Bar().Move(450, 600);
  // This case has to come first: once a place is saved, ToolX could no longer show that nothing
  // was written. The menus are reset in both cases.
  session.settings_were_reset = true;
  Call(session, "Func.ShortCut_Dele");
  EXPECT_THAT(Where(Entries(u"Cell"), std::not_fn(&Control::built_in)), IsEmpty());
  EXPECT_THAT(Where(Entries(u"Shapes"), std::not_fn(&Control::built_in)), IsEmpty());
  EXPECT_EQ(Entry(u"Ply", 3).on_action, u"");
  EXPECT_EQ(Stored(keys::ToolX), u"0");

  session.settings_were_reset = false;
  Call(session, "Func.ShortCut_Dele");
  EXPECT_EQ(Stored(keys::ToolX) + u" " + Stored(keys::ToolY), u"450 600");
}

class MenusOfExcel2003 : public Menus {
 protected:
  // 11 is the version number of Excel 2003, whose tab menu has the renaming entry at position 4
  // instead of 3.
  MenusOfExcel2003() : Menus(11) {}
};

TEST_F(MenusOfExcel2003, HaveTheRenamingOneFurtherDown) {
  EXPECT_EQ(Entry(u"Ply", 4).caption, u"この工程表のシート名を変更(&R)");
  EXPECT_THAT(Where(Entries(u"Ply"), &Control::begin_group), ElementsAre(4, 5, 7));
}

class Commands : public ToolbarFixture {
 protected:
  void SetUp() override { Start(); }

  // After the last entry the user cancels.
  void Run(std::string_view command, std::deque<Text> entries) {
    host.Model().hooks.input_box = [&](const standin::InputRequest&) -> std::optional<Text> {
      // An empty queue answers as Cancel does, which ends a command that asks again after each
      // mistake. The check after the call makes sure that it asked for every entry.
      if (entries.empty()) return std::nullopt;
      const Text entry = entries.front();
      entries.pop_front();
      return entry;
    };
    Call(session, command);
    EXPECT_THAT(entries, IsEmpty());
  }

  const forms::MessageRequest mistake = Said(u"入力コマンドにミスがあります。", u"エラー");
};

TEST_F(Commands, AColourByNumberShowsAtTheNextRefresh) {
  // Both numbers are refused and the old colour stays. The 4.5 below is accepted although it is no
  // whole number.
  Run("Func.CH_Color", {u"8", u"1e30"});
  EXPECT_EQ(Stored(keys::ColorIndex), u"FF0000");
  Run("Func.CH_Color", {u"4.5"});
  EXPECT_EQ(Stored(keys::ColorIndex), u"FF");
  EXPECT_THAT(display.messages, ElementsAre(mistake, mistake));
  // The command stores the colour without painting the button, so BackColor is read only after
  // this refresh.
  Call(session, "Toolbar_Style.ToolBarNow");
  EXPECT_EQ(Bar().Command2.BackColor(), 0xFF);
}

TEST_F(Commands, TheFiveDigitsCountAsAChangeByHand) {
  Run("Func.Five_Command", {u"1011", u"101134", u"02113"});
  EXPECT_EQ(Stored(keys::StartEnd) + Stored(keys::UpDown), u"01");
  // None of the first three entries is accepted, so no mark is set. It takes 10103, the last entry
  // of the second run, to set it.
  EXPECT_FALSE(ChangedByHand());

  Run("Func.Five_Command", {u"1011a", u"10118", u"10103"});
  // The total over both runs, as the messages are not cleared in between.
  EXPECT_THAT(display.messages, ElementsAre(mistake, mistake, mistake));
  EXPECT_TRUE(Bar().Check17.Value() && Bar().Check11.Value() && !Bar().Check13.Value());
  EXPECT_EQ(Bar().Command2.BackColor(), 0xFFFF00);
  EXPECT_TRUE(ChangedByHand());
  // With three presets at 0 to 2, index 3 stands for settings that match none of them.
  EXPECT_EQ(Stored(keys::ZokuseiIndex), u"3");
}

TEST_F(Commands, TheHolidayDoubleClickEndsThreeClickDrawing) {
  user::Click(Bar().Check1);
  // Begins a drawing, so that there is something for DClick to drop when it switches Check1 off.
  // The second DClick merely turns the pattern back to 0.
  ClickCell(*this, {5, 5});
  Call(session, "Func.DClick");
  EXPECT_EQ(Stored(keys::DClickPattern), u"-1");
  EXPECT_FALSE(Bar().Check1.Value());
  EXPECT_THAT(StoredClicks(session), IsEmpty());
  Call(session, "Func.DClick");
  EXPECT_EQ(Stored(keys::DClickPattern), u"0");
}

TEST_F(Commands, OnlyTheSecondAngleMarksTheChange) {
  LineSet_Kakudo(session, 1);
  LineSet_FinishKakudo(session, 2);
  // Run before Line3, whose mark would otherwise hide that Line2 sets none.
  Call(session, "Toolbar_Style.Line2");
  EXPECT_FALSE(ChangedByHand());
  Call(session, "Toolbar_Style.Line3");
  EXPECT_EQ(Bar().Text1.Value() + Bar().Text2.Value(), u"12");
  EXPECT_TRUE(ChangedByHand());
}

}  // namespace
}  // namespace tarvelo::test
