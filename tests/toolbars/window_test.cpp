// The toolbar as a window: its place, the mini toolbar, the tabs and the themes.
#include "core/folders.h"
#include "runtime/text_file.h"
#include "toolbar_fixture.h"

namespace tarvelo::test {
namespace {

using forms::Rgb;
using testing::ElementsAre;

// A move with this button held counts as a drag, while a plain move does not.
constexpr forms::MouseEvent kLeftHeld{forms::kLeftButton};

forms::Point PlaceOf(const forms::Form& form) { return {form.Left(), form.Top()}; }

class Window : public EitherStyle {
 protected:
  // The surface by which the user drags, right-clicks or double-clicks the toolbar: the picture in
  // the full style, the form itself in the tab style.
  forms::Widget& Face() {
    if (GetParam() == Style::kFull) return Full().kabegami;
    return Tabbed();
  }
};
IN_BOTH_STYLES(Window);

TEST_P(Window, StaysOnTheScreenAndRemembersWhereItIsDropped) {
  BaseSet_ToolX(session, -500);
  BaseSet_ToolY(session, 100);
  Start();
  EXPECT_EQ(PlaceOf(Bar()), (forms::Point{0, 100}));
  // Pulling the toolbar back to 0 affects where it is shown. The stored -500 is not corrected
  // until the user drops it somewhere.
  EXPECT_EQ(Stored(keys::ToolX), u"-500");

  // The drop is too far right, so x is cut to a limit that differs between the two styles, while
  // 900 is within bounds and is stored unchanged.
  display.drop_place = {28000, 900};
  user::MoveMouse(Face(), kLeftHeld);
  EXPECT_EQ(Stored(keys::ToolX), GetParam() == Style::kFull ? u"18915" : u"17400");
  EXPECT_EQ(Stored(keys::ToolY), u"900");

  user::Close(Bar());
  EXPECT_TRUE(Bar().IsVisible());
}

TEST_P(Window, AppearsEvenWithADamagedPlace) {
  SaveSetting(session, keys::ToolX, u"left");
  Start();
  EXPECT_TRUE(Bar().IsVisible());
}

TEST_P(Window, GivesWayToTheMiniToolbarAndComesBack) {
  BaseSet_ToolX(session, 600);
  BaseSet_ToolY(session, 300);
  Start();
  // The list needs its type spelled out, since the three pointers have different types. A right
  // click must work on child controls as well as on the bare face.
  for (forms::Widget* clicked :
       std::initializer_list<forms::Widget*>{&Face(), &Bar().Check3, &Bar().Command4}) {
    user::RightClick(*clicked);
    EXPECT_THAT(display.VisibleForms(), ElementsAre(&Mini()));
    EXPECT_EQ(PlaceOf(Mini()), (forms::Point{600, 300}));
    // Clearing the state in each round proves that the return to the toolbar sets -4137 anew.
    host.Model().window_state = 0;
    user::RightClick(Mini().Image1);
    EXPECT_THAT(display.VisibleForms(), ElementsAre(&Bar()));
    EXPECT_EQ(host.Model().window_state, -4137);
  }
  // The mini toolbar has been taking the big one's place, 600 and 300, without storing it as its
  // own.
  EXPECT_EQ(Stored(keys::ToolMiniX), u"-100");

  user::DoubleClick(Face());
  // The drop is stored as it is, 99000, and is cut when the mini toolbar next appears: 16200 - 705
  // = 15495.
  display.drop_place = {3000, 99000};
  user::MoveMouse(Mini().Image1, kLeftHeld);
  EXPECT_EQ(Stored(keys::ToolMiniY), u"99000");
  user::DoubleClick(Mini().Image1);
  user::RightClick(Shown(Bar().Text1));
  EXPECT_EQ(PlaceOf(Mini()), (forms::Point{3000, 16200 - 705}));
}

TEST_P(Window, FollowsTheProgramInFrontWhenAWorkbookCloses) {
  Start();
  // The title of the window in front decides which toolbar shows. An empty title brings the mini
  // one, a title with EXCEL in it the big one.
  display.foreground_title = u"";
  Call(session, "Func.Toolbar_Close", u"Book1");
  EXPECT_THAT(display.VisibleForms(), ElementsAre(&Mini()));
  display.foreground_title = u"Microsoft EXCEL";
  Call(session, "Func.Toolbar_Close", u"Book1");
  EXPECT_THAT(display.VisibleForms(), ElementsAre(&Bar()));
}

class TabStyle : public ToolbarFixture {
 protected:
  // Returns the tab in front after the move. A point that hits no tab leaves the earlier one
  // there, so the order of calls matters; braces evaluate them from left to right.
  int PointAt(int x, int y = 200) {
    user::MoveMouse(Tabbed().SSTab1, {.x = x, .y = y});
    return Tabbed().SSTab1.Current();
  }
};

TEST_F(TabStyle, PointingSelectsATabWhileThePadlockIsOpen) {
  Start(Style::kTabs);
  // The point at y = 310 is below the tabs and x = 8000 is past the last visible one, so both
  // leave tab 1 in front. The click on Check2 further down brings in tab 4.
  EXPECT_THAT((std::vector{PointAt(2000), PointAt(3876), PointAt(1000, 310), PointAt(8000),
                           PointAt(7000), PointAt(1000)}),
              ElementsAre(1, 1, 1, 1, 3, 0));
  user::Click(Bar().Check2);
  EXPECT_THAT((std::vector{PointAt(4000), PointAt(9700)}), ElementsAre(2, 4));

  // The two padlock buttons replace each other: clicking 1 stores 0 and shows button 0, after
  // which pointing at 1000 leaves tab 4 in front. A double click on the tabs undoes this.
  user::Click(Tabbed().TOOLBLK[1]);
  EXPECT_EQ(Stored(keys::ToolLock), u"0");
  EXPECT_TRUE(Tabbed().TOOLBLK[0].Value() && !Tabbed().TOOLBLK[1].Visible());
  EXPECT_EQ(PointAt(1000), 4);

  user::DoubleClick(Tabbed().SSTab1);
  EXPECT_EQ(Stored(keys::ToolLock), u"1");
  EXPECT_FALSE(Tabbed().TOOLBLK[1].Value() || Tabbed().TOOLBLK[0].Visible());
}

TEST_F(TabStyle, PointingAtAnotherTabChecksTheFieldThatIsLeft) {
  Start(Style::kTabs);
  // The check refuses 99, so pointing elsewhere leaves tab 1 in front. With 9 the tab changes and
  // the value is stored.
  user::Fill(Shown(Bar().Text3), u"99");
  EXPECT_EQ(PointAt(1000), 1);
  user::Fill(Bar().Text3, u"9");
  EXPECT_EQ(PointAt(1000), 0);
  EXPECT_EQ(Stored(keys::CornerSize), u"9");
}

TEST_F(TabStyle, StartsLockedAsStoredAndShowsWhetherItIsActive) {
  // The value 2 locks the tabs as well, and starting must not rewrite it.
  BaseSet_ToolLock(session, 2);
  Start(Style::kTabs);
  EXPECT_EQ(PointAt(2000), 0);
  EXPECT_EQ(Stored(keys::ToolLock), u"2");

  EXPECT_EQ(Tabbed().BackColor(), Rgb(255, 240, 245));
  user::SwitchAway(Tabbed());
  EXPECT_EQ(Tabbed().SSTab1.BackColor(), Rgb(224, 255, 255));
  user::MoveMouse(Tabbed());
  EXPECT_EQ(Tabbed().SSTab1.BackColor(), Rgb(255, 240, 245));
}

class Themes : public ToolbarFixture {
 protected:
  // The default bytes pass as a picture, and a test can give others that do not. The path is
  // returned so that a test can compare it or make the file unreadable.
  Text Install(TextView name, std::string_view bytes = "\xFF\xD8\xFF\xE0") {
    const Text path = JoinPath(Utility_Program_Folder(session), name);
    system.files.Put(path, bytes);
    return path;
  }
};

TEST_F(Themes, TheButtonGoesRoundThemAndAsksForTheUsersColour) {
  Start();
  display.AnswerColor(Rgb(130, 130, 130));
  std::vector<Text> codes;
  // Records the code after each click, so the starting theme is not in the list. Three steps, four
  // more and a last one make the eight codes expected below.
  const auto step = [&] {
    user::Click(Full().Command12);
    codes.push_back(Stored(keys::ToolBarColor));
  };
  step();
  step();
  EXPECT_EQ(Bar().Check21.BackColor(), Rgb(215, 231, 175));
  EXPECT_EQ(Bar().Command2.BackColor(), 0xFF0000);
  step();
  // A single entry means that the box was opened once, on reaching US.
  EXPECT_THAT(display.color_box_starts, ElementsAre(0x808040));
  EXPECT_EQ(Bar().BackColor(), Rgb(130, 130, 130));
  EXPECT_EQ(Full().Line1[13].ForeColor(), forms::kWhite);
  EXPECT_EQ(Bar().Label1.ForeColor(), forms::kWhite);

  BaseSet_TBCLRI(session, u"83");
  Call(session, "Toolbar_Style.ToolBarNow");
  EXPECT_EQ(Bar().Label1.ForeColor(), forms::kBlack);
  for (int rest = 0; rest < 4; ++rest) step();
  // In small letters the code is not one of the round, so the next click leaves it as it is.
  BaseSet_ToolBarColor(session, u"us");
  step();
  EXPECT_THAT(codes, ElementsAre(u"NN", u"GN", u"US", u"GD", u"SV", u"BL", u"PT", u"us"));

  user::SwitchAway(Bar());
  EXPECT_FALSE(Bar().Label1.Visible());
}

TEST_F(Themes, AWallpaperReplacesTheRulesUnlessItCannotBeShown) {
  // The file name carries the code of the theme in use at the start, so it must be in place before
  // Start.
  const Text path = Install(u"TBPT5.jpg");
  Start();
  EXPECT_EQ(Full().kabegami.GetPicture().name, path);
  EXPECT_TRUE(!Full().Line1[10].Visible() && Full().Line1[11].Visible());

  // Three ways to have no wallpaper: the file for SV cannot be read, the one for GD is no picture,
  // and BL has no file. Each must clear the old picture and bring the rule back.
  system.files.SetUnreadable(Install(u"TBSV5.jpg"));
  Install(u"TBGD5.jpg", "no picture");
  for (const Text code : {u"SV", u"GD", u"BL"}) {
    BaseSet_ToolBarColor(session, code);
    Call(session, "Toolbar_Style.ToolBarNow");
    EXPECT_EQ(Full().kabegami.GetPicture().name, u"");
    EXPECT_TRUE(Full().Line1[10].Visible());
  }
}

}  // namespace
}  // namespace tarvelo::test
