// Setting up the holiday calendar in its dialog.
#include "sheets/holiday_dialog.h"

#include "runtime/cp932.h"
#include "support/fixture.h"
#include "support/user.h"

namespace tarvelo::test {
namespace {

using Dialog = HolidayColor_SETTING;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr TextView kBadMonth = u"月データが不正です。";
constexpr TextView kBadDay = u"日データが不正です。";
// A name is the end of its line in the file, so it cannot hold a line break.
constexpr TextView kBrokenName = u"改行を含む文字列は保存出来ません。\r\n\r\n「夏\r\n休」";
// Nor half of a character, which the file could not give back.
constexpr TextView kHalfName =
    u"欠けた文字（〓の所）を含む文字列は保存出来ません。\r\n\r\n「夏〓」";

class HolidayDialog : public Fixture {
 protected:
  explicit HolidayDialog(int excel_version = 16) : Fixture(excel_version) {
    services.dialogs.ShowSettings = [] {};
  }

  // Opens the dialog on a page, works it and closes it.
  void Work(int page, const std::function<void()>& work) {
    display.WhenModal<Dialog>([&](Dialog&) {
      EXPECT_FALSE(host.Model().interactive);
      user::Choose(dialog.SSTab1, page);
      work();
      user::Click(dialog.Command3);
    });
    ShowHolidayCalendar(session);
    EXPECT_TRUE(host.Model().interactive);
  }

  void ExpectRefused(forms::Button& button, TextView message, const forms::TextBox* field) {
    display.messages.clear();
    user::Click(button);
    EXPECT_THAT(display.messages, ElementsAre(forms::MessageRequest{
                                      Text{message}, field ? u"エラー" : u"重複エラー"}));
    EXPECT_TRUE(field ? field->HasFocus() : button.HasFocus());
  }

  void TypeHoliday(TextView month, TextView day, TextView kind) {
    user::Fill(dialog.TUKI, month);
    user::Fill(dialog.HI, day);
    user::Choose(dialog.Combo1, kind);
  }

  void TypeLeave(const std::array<TextView, 4>& typed) {
    auto text = typed.begin();
    for (auto* field : {&dialog.TUKI_1, &dialog.HI_1, &dialog.TUKI_2, &dialog.HI_2}) {
      user::Fill(*field, *text++);
    }
  }

  Dialog& dialog = session.The<Dialog>();
};

// The weeks that stay keep their lines, and those that come get their own; a Sunday's line for
// every week gives way to the weeks that stay.
TEST_F(HolidayDialog, FiveTickedWeeksBecomeEveryWeek) {
  Work(0, [&] {
    EXPECT_TRUE(dialog.Check2[0].Value());
    for (const int week : {1, 3, 5}) user::Click(dialog.Check1[week]);
    EXPECT_TRUE(dialog.Check1[0].Value());
    EXPECT_FALSE(dialog.Check1[2].Value() || dialog.Check1[2].Enabled());
    user::Choose(dialog.SSTab1, 1);
    user::Click(dialog.Check2[0]);
    user::Click(dialog.Check2[5]);
    user::Click(dialog.Check2[1]);
  });
  EXPECT_EQ(DataFile(u"土日設定.ini"), u"0057\r\n0067\r\n0077\r\n0087\r\n0097\r\n0051\r\n0091\r\n");
}

// A rule that stays keeps its whole line and its place, and with them whatever the user wrote
// after the rule. A new week takes the place of the line that held it before.
TEST_F(HolidayDialog, WeekendLinesKeepWhatFollowsTheirRule) {
  PutDataFile(u"土日設定.ini",
              u"0041      毎週日曜\r\n0067 第２土曜\r\nメモ\r\n0087\t第４\r\n0097x\r\n");
  Work(0, [&] {
    user::Click(dialog.Check1[2]);
    user::Click(dialog.Check1[3]);
    user::Choose(dialog.SSTab1, 1);
    user::Click(dialog.Check2[0]);
    user::Click(dialog.Check2[2]);
  });
  EXPECT_EQ(DataFile(u"土日設定.ini"), u"0061\r\nメモ\r\n0077\r\n0087\t第４\r\n0097x\r\n");
}

// A week ticked or unticked on one page brings or takes its own lines only: the other day's
// lines, notes and comments keep their bytes and their places.
TEST_F(HolidayDialog, ATickedWeekKeepsTheOtherLines) {
  const std::pair<TextView, TextView> cases[] = {
      {u"; 土曜は第2・第4\n0067 第2土曜\n0087 第4土曜\n; 日曜は毎週（週ごとに書く）\n0051 第1日曜\n"
       u"0061 第2日曜\n0071 第3日曜\n0081 第4日曜\n0091 第5日曜\n",
       u"; 土曜は第2・第4\r\n0057\r\n0067 第2土曜\r\n0087 第4土曜\r\n; "
       u"日曜は毎週（週ごとに書く）\r\n"
       u"0051 第1日曜\r\n0061 第2日曜\r\n0071 第3日曜\r\n0081 第4日曜\r\n0091 第5日曜\r\n"},
      {u"0041 毎週日曜\n0061 第2日曜（念のため）\n0067 第2土曜\n",
       u"0041 毎週日曜\r\n0061 第2日曜（念のため）\r\n0057\r\n0067 第2土曜\r\n"}};
  for (const auto& [written, expected] : cases) {
    SCOPED_TRACE(ToUtf8(written));
    PutDataFile(u"土日設定.ini", written);
    Work(0, [&] { user::Click(dialog.Check1[1]); });
    EXPECT_EQ(system.files.Peek(DataPath(u"土日設定.ini")), ToCp932(expected));
  }
  EXPECT_THAT(display.messages, IsEmpty());
}

// A week that is no longer ticked takes every line that holds it, and a line for every week gives
// way to one line for each week that stays.
TEST_F(HolidayDialog, AnUntickedWeekTakesItsLinesAndLeavesTheOthers) {
  PutDataFile(u"土日設定.ini", u"; 週末\n0047 毎週土曜\n0041 毎週日曜\n0061 第2日曜\n");
  Work(0, [&] {
    user::Click(dialog.Check1[0]);
    for (const int week : {1, 3}) user::Click(dialog.Check1[week]);
    user::Choose(dialog.SSTab1, 1);
    user::Click(dialog.Check2[0]);
    user::Click(dialog.Check2[5]);
  });
  EXPECT_EQ(DataFile(u"土日設定.ini"), u"; 週末\r\n0057\r\n0077\r\n0091\r\n");

  // Every week of a day that no line holds yet is one line.
  PutDataFile(u"土日設定.ini", u"0067\n");
  Work(1, [&] { user::Click(dialog.Check2[0]); });
  EXPECT_EQ(DataFile(u"土日設定.ini"), u"0067\r\n0041\r\n");
}

TEST_F(HolidayDialog, AColourIsReleasedByOneClickAndChosenByTheNext) {
  Work(2, [&] {
    EXPECT_TRUE(dialog.Option3[5].Value());
    user::Click(dialog.Option3[18]);
    user::Click(dialog.Command6[3]);
    user::Click(dialog.Command6[3]);
    EXPECT_THAT(display.MessageTexts(), ElementsAre(u"祝祭日 の休日設定は解除されています。"));
    display.AnswerColor(std::nullopt);
    user::Click(dialog.HCellColor[3]);
    user::Click(dialog.HAmiColor[3]);
    EXPECT_EQ(BaseGet_HNatPCI(session), -4105);
    display.AnswerColor(0x123456);
    user::Click(dialog.HAmiColor[3]);
  });
  EXPECT_EQ(BaseGet_HNatP(session), 18);
  EXPECT_EQ(BaseGet_HNatCI(session), -4105);
  EXPECT_EQ(BaseGet_HNatPCI(session), 0x123456);
  EXPECT_EQ(BaseGet_Nfuri(session), 1);

  Work(2, [&] {
    EXPECT_EQ(dialog.HCellColor[3].Caption(), u"解除");
    EXPECT_EQ(dialog.KOMENTO[3].Caption(), u"休日設定解除");
    EXPECT_EQ(dialog.HAmiColor[3].BackColor(), 0x123456);
    EXPECT_FALSE(dialog.Furikae.Enabled());
    display.AnswerColor(0x00FF00);
    user::Click(dialog.HCellColor[3]);
    EXPECT_EQ(dialog.KOMENTO[3].Caption(), u"");
    user::Click(dialog.Furikae);
  });
  EXPECT_EQ(BaseGet_HNatCI(session), 0x00FF00);
  EXPECT_EQ(BaseGet_Nfuri(session), 0);
  EXPECT_THAT(display.color_box_starts, ElementsAre(16777215, 65535, 16777215));
}

// The list sorts the days, and the file keeps its own order: a new day goes after the one that
// comes before it in the list.
TEST_F(HolidayDialog, PublicHolidaysAreKeptInOrder) {
  PutDataFile(u"祭日設定.ini",
              u"1103      文化|の日\r\n\r\nごみ\r\n0162      成人の日\r\n0505      五\r\n");
  Work(2, [&] {
    EXPECT_EQ(dialog.List1.Value(), u"01月 第2月曜日                    |0162      成人の日");
    EXPECT_THAT((std::array{dialog.TUKI.Value(), dialog.Label2.Caption(), dialog.HI.Value(),
                            dialog.Combo1.Value(), dialog.Text1.Value()}),
                ElementsAre(u"01", u"月 第", u"2", u"月曜日", u"成人の日"));
    TypeHoliday(u"１", u"31", u"日付");
    user::Fill(dialog.Text1, u"表");
    user::Click(dialog.Command1);
    EXPECT_EQ(dialog.List1.Index(), 0);
    TypeHoliday(u"0", u"0", u"水曜日");
    user::Click(dialog.Command1);
    user::Choose(dialog.List1, 3);
    user::Click(dialog.Command2);
    EXPECT_EQ(dialog.Text1.Value(), u"文化|の日");
  });
  EXPECT_EQ(DataFile(u"祭日設定.ini"),
            u"1103      文化|の日\r\n\r\nごみ\r\n0044      表\r\n0131      表\r\n"
            u"0162      成人の日\r\n");
}

// The calendar as a user wrote it, in code page 932 with LF: a line written by hand with fewer
// blanks than the add-in writes is named by what follows them, and a calendar closed unchanged,
// or with a day taken away and put back, writes none of its files.
TEST_F(HolidayDialog, AnUnchangedCalendarWritesNothing) {
  const std::pair<TextView, TextView> files[] = {
      {u"祭日設定.ini", u"; 祝日一覧\n1103      文化の日\n0505 こどもの日です\n0101\t元旦\n"},
      {u"土日設定.ini", u"0041\n0067\n0087\n"},
      {u"特休設定.ini", u"1228-0103  現場休暇\n0707 創立記念日\n"}};
  for (const auto& [name, content] : files) PutDataFile(name, content);
  Work(2, [&] {
    EXPECT_THAT(dialog.List1.Items(),
                ElementsAre(u"01月 01日                    |0101      元旦",
                            u"05月 05日                    |0505      こどもの日です",
                            u"11月 03日                    |1103      文化の日"));
    user::Choose(dialog.List1, 1);
    EXPECT_EQ(dialog.Text1.Value(), u"こどもの日です");
    user::Choose(dialog.List1, 0);
    user::Click(dialog.Command2);
    TypeHoliday(u"1", u"1", u"日付");
    user::Fill(dialog.Text1, u"元旦");
    user::Click(dialog.Command1);
    user::Choose(dialog.SSTab1, 3);
    EXPECT_EQ(dialog.Text2.Value(), u"創立記念日");
    user::Choose(dialog.List2, 1);
    EXPECT_EQ(dialog.Text2.Value(), u"現場休暇");
  });
  for (const auto& [name, content] : files) {
    SCOPED_TRACE(ToUtf8(name));
    EXPECT_EQ(system.files.Peek(DataPath(name)), ToCp932(content));
    system.files.SetReadOnly(DataPath(name));
  }
  Work(0, [] {});
  EXPECT_THAT(display.messages, IsEmpty());
}

// A changed file keeps every line that is not in the way, in its place and with its bytes.
TEST_F(HolidayDialog, AChangedFileKeepsTheLinesOfTheOtherDays) {
  PutDataFile(u"祭日設定.ini",
              u"; 祝日一覧\n1103      文化の日\n0505 こどもの日です\n0101      ｶﾞﾝﾀﾝ\n");
  Work(2, [&] {
    user::Choose(dialog.List1, 2);
    user::Click(dialog.Command2);
    TypeHoliday(u"8", u"11", u"日付");
    user::Fill(dialog.Text1, u"山の日");
    user::Click(dialog.Command1);
  });
  EXPECT_EQ(system.files.Peek(DataPath(u"祭日設定.ini")),
            ToCp932(u"; 祝日一覧\r\n0505 こどもの日です\r\n0811      山の日\r\n"
                    u"0101      ｶﾞﾝﾀﾝ\r\n"));

  // With every day gone, new days go where the first one was.
  Work(2, [&] {
    for (int row = 0; row < 3; ++row) user::Click(dialog.Command2);
    TypeHoliday(u"12", u"31", u"日付");
    user::Fill(dialog.Text1, u"大晦日");
    user::Click(dialog.Command1);
  });
  EXPECT_EQ(DataFile(u"祭日設定.ini"), u"; 祝日一覧\r\n1231      大晦日\r\n");
}

// Another program adds a line while the calendar is open: the calendar's own changes are made to
// the file as it is then, and the other program's line stays.
TEST_F(HolidayDialog, ALineAddedMeanwhileStays) {
  constexpr TextView kWritten = u"; 祝日\n0101      元旦\n0505      こどもの日\n";
  constexpr TextView kAdded = u"0811      山の日\r\n";
  const std::pair<std::function<void()>, Text> cases[] = {
      {[] {}, kWritten + kAdded},
      {[&] {
         user::Choose(dialog.SSTab1, 3);
         user::Click(dialog.Command5);
       },
       kWritten + kAdded},
      {[&] {
         TypeHoliday(u"11", u"3", u"日付");
         user::Fill(dialog.Text1, u"文化の日");
         user::Click(dialog.Command1);
       },
       u"; 祝日\r\n0101      元旦\r\n0505      こどもの日\r\n0811      山の日\r\n"
       u"1103      文化の日\r\n"},
      {[&] {
         user::Choose(dialog.List1, 1);
         user::Click(dialog.Command2);
       },
       u"; 祝日\r\n0101      元旦\r\n0811      山の日\r\n"}};
  const Text path = DataPath(u"祭日設定.ini");
  for (const auto& [work, expected] : cases) {
    PutDataFile(u"祭日設定.ini", kWritten);
    Work(2, [&] {
      system.files.Put(path, system.files.Peek(path) + ToCp932(kAdded));
      work();
    });
    EXPECT_EQ(DataFile(u"祭日設定.ini"), expected);
  }

  // The same on the weekend page, where a week that the other program took away stays away.
  PutDataFile(u"土日設定.ini", u"0067\n0087\n0041\n");
  Work(0, [&] {
    PutDataFile(u"土日設定.ini", u"0067\n0041\n0051 メモ\n");
    user::Click(dialog.Check1[1]);
  });
  EXPECT_EQ(DataFile(u"土日設定.ini"), u"0057\r\n0067\r\n0041\r\n0051 メモ\r\n");
  // Weeks that it added stay too, also where their line holds a week that the user unticks.
  PutDataFile(u"土日設定.ini", u"0067\n0087\n0041\n");
  Work(0, [&] {
    PutDataFile(u"土日設定.ini", u"; 土曜は毎週\n0047\n0041\n");
    user::Click(dialog.Check1[2]);
  });
  EXPECT_EQ(DataFile(u"土日設定.ini"), u"; 土曜は毎週\r\n0057\r\n0077\r\n0087\r\n0097\r\n0041\r\n");
  EXPECT_THAT(display.messages, IsEmpty());
}

TEST_F(HolidayDialog, BadPublicHolidaysAreRefused) {
  const std::tuple<TextView, TextView, TextView, TextView, forms::TextBox*> cases[] = {
      {u"x", u"x", u"日付", kBadMonth, &dialog.TUKI},
      {u"13", u"x", u"日付", kBadDay, &dialog.HI},
      {u"13", u"1", u"日付", kBadMonth, &dialog.TUKI},
      {u"2", u"29", u"日付", kBadDay, &dialog.HI},
      {u"-1", u"1", u"月曜日", kBadMonth, &dialog.TUKI},
      {u"1.5", u"1", u"月曜日", kBadMonth, &dialog.TUKI},
      {u"1", u"6", u"月曜日", kBadDay, &dialog.HI},
      {u"1", u"-1", u"月曜日", kBadDay, &dialog.HI},
      {u"1", u"0.5", u"月曜日", kBadDay, &dialog.HI},
      {u"5", u"3", u"日付", u"05月03日は既に定義されています", nullptr},
      {u"1", u"2", u"月曜日", u"01月 第2月曜日は既に定義されています", nullptr}};
  Work(2, [&] {
    for (const auto& [month, day, kind, message, field] : cases) {
      SCOPED_TRACE(ToUtf8(month + u"/" + day));
      TypeHoliday(month, day, kind);
      ExpectRefused(dialog.Command1, message, field);
    }
    TypeHoliday(u"8", u"11", u"日付");
    user::Fill(dialog.Text1, u"夏\n休");
    ExpectRefused(dialog.Command1, kBrokenName, &dialog.Text1);
    user::Fill(dialog.Text1, u"");
    EXPECT_EQ(dialog.List1.Count(), 16);
    // Next year is a leap year now.
    system.now = Date::FromYmd(2027, 1, 1);
    TypeHoliday(u"2", u"29", u"日付");
    user::Click(dialog.Command1);
    EXPECT_EQ(dialog.List1.Count(), 17);
  });
}

TEST_F(HolidayDialog, SpecialLeaveIsCheckedAndAdded) {
  system.now = Date::FromYmd(2027, 1, 1);
  const std::tuple<std::array<TextView, 4>, TextView, forms::TextBox*> cases[] = {
      {{u"", u"1"}, kBadMonth, &dialog.TUKI_1},
      {{u"2", u"29"}, kBadDay, &dialog.HI_1},
      {{u"8", u"13", u"", u"16"}, kBadMonth, &dialog.TUKI_2},
      {{u"8", u"13", u"8", u""}, kBadDay, &dialog.HI_2},
      {{u"8", u"13", u"08", u"13"}, u"始まりと終りが同じ月日です。", &dialog.TUKI_1},
      {{u"12", u"28"}, u"12月28日は既に定義されています", nullptr},
      {{u"12", u"28", u"1", u"3"}, u"12/28-01/03 は既に定義されています", nullptr}};
  Work(3, [&] {
    for (const auto& [typed, message, field] : cases) {
      SCOPED_TRACE(ToUtf8(message));
      TypeLeave(typed);
      ExpectRefused(dialog.Command4, message, field);
    }
    TypeLeave({u"7", u"7", u"7", u"9"});
    user::Fill(dialog.Text2, u"夏\r休");
    ExpectRefused(dialog.Command4, kBrokenName, &dialog.Text2);
    user::Fill(dialog.Text2, u"夏\xD842");
    ExpectRefused(dialog.Command4, kHalfName, &dialog.Text2);
    user::Fill(dialog.Text2, u"夏");
    user::Click(dialog.Command4);
    EXPECT_EQ(dialog.HI_2.Value(), u"09");
  });
  EXPECT_EQ(DataFile(u"特休設定.ini"),
            u"0707      創立記念日\r\n0707-0709 夏\r\n1228-0103 現場休暇\r\n");
}

TEST_F(HolidayDialog, AnEmptiedListIsStoredAsOneEmptyLine) {
  PutDataFile(u"祭日設定.ini", u"0101      元旦\r\n0211      建国記念の日\r\n");
  Work(2, [&] {
    user::Choose(dialog.List1, 1);
    for (int click = 0; click < 3; ++click) user::Click(dialog.Command2);
    EXPECT_EQ(dialog.Text1.Value(), u"元旦");
  });
  EXPECT_EQ(DataFile(u"祭日設定.ini"), u"\r\n");
  // No kind is chosen yet.
  Work(2, [&] { user::Click(dialog.Command1); });
  EXPECT_EQ(DataFile(u"祭日設定.ini"), u"\r\n");
  EXPECT_THAT(display.messages, IsEmpty());
}

TEST_F(HolidayDialog, PrecedenceMovesAndNewVersionsCannotFitFlags) {
  BaseSet_HYU(session, u"321");
  BaseSet_FTC(session, 1);
  Work(4, [&] {
    EXPECT_THAT(dialog.List3.Items(), ElementsAre(u"特別休暇", u"祝祭日", u"土・日曜日"));
    user::Up(dialog.UpDown1);
    for (int click = 0; click < 3; ++click) user::Down(dialog.UpDown1);
    EXPECT_FALSE(dialog.Check3.Enabled());
  });
  EXPECT_EQ(BaseGet_HYU(session), u"213");
  EXPECT_EQ(BaseGet_FTC(session), 0);
}

class HolidayDialogOnExcel2003 : public HolidayDialog {
 protected:
  HolidayDialogOnExcel2003() : HolidayDialog(11) {}
};

TEST_F(HolidayDialogOnExcel2003, FlagsCanBeFitted) {
  Work(4, [&] {
    user::Click(dialog.Check3);
    EXPECT_TRUE(dialog.Image1.Visible() && !dialog.Image2.Visible());
  });
  EXPECT_EQ(BaseGet_FTC(session), 1);
}

TEST_F(HolidayDialog, ClosingLeadsBackToTheDialogThatOpenedIt) {
  std::string opened;
  services.dialogs.ShowSettings = [&] { opened += "settings "; };
  services.templates.ShowMonthDialog = [&] { opened += "month "; };
  services.templates.ShowWeekDialog = [&] { opened += "week "; };
  for (const Text opener : {u"", u"NetWork", u"HINAGATA", u"HINAGATA_Week", u"other"}) {
    BaseSet_PrgMsg(session, opener);
    Work(0, [] {});
    EXPECT_EQ(session.NowMode, opener);
  }
  EXPECT_EQ(opened, "settings settings month week ");
}

// Another program holds the file open, which refuses reading and writing alike: the message names
// the file and says that it was the reading that failed, at opening and at closing.
TEST_F(HolidayDialog, AHeldFileIsNamedWithWhatFailed) {
  display.expect_handler_errors = true;
  const Text holidays = DataPath(u"祭日設定.ini");
  const auto unreadable = [&](bool held) {
    system.files.SetUnreadable(holidays, held);
    system.files.SetReadOnly(holidays, held);
  };
  const forms::MessageRequest refused{u"読み込みできません。\r\n\r\n" + holidays, u"エラー",
                                      forms::Buttons::kOk, forms::Icon::kError};
  PutDataFile(u"祭日設定.ini", u"0101      元旦\r\n");
  unreadable(true);
  ShowHolidayCalendar(session);
  EXPECT_THAT(display.messages, ElementsAre(refused));
  unreadable(false);
  display.messages.clear();

  Work(2, [&] {
    TypeHoliday(u"8", u"11", u"日付");
    user::Fill(dialog.Text1, u"山の日");
    user::Click(dialog.Command1);
    user::Choose(dialog.SSTab1, 3);
    TypeLeave({u"8", u"13", u"8", u"16"});
    user::Fill(dialog.Text2, u"夏季休暇");
    user::Click(dialog.Command4);
    unreadable(true);
  });
  EXPECT_THAT(display.messages, ElementsAre(refused));
  unreadable(false);
  EXPECT_EQ(DataFile(u"祭日設定.ini"), u"0101      元旦\r\n");
  EXPECT_EQ(DataFile(u"特休設定.ini"),
            u"0707      創立記念日\r\n0813-0816 夏季休暇\r\n1228-0103 現場休暇\r\n");
}

TEST_F(HolidayDialog, FileErrorsAreShownAndNeitherTrapTheUserNorCostAFile) {
  display.expect_handler_errors = true;
  PutDataFile(u"祭日設定.ini", u"0401      創業\r\n");
  system.files.SetUnreadable(DataPath(u"祭日設定.ini"));
  host.Model().interactive = false;
  ShowHolidayCalendar(session);
  EXPECT_THAT(display.shown_forms, IsEmpty());
  EXPECT_TRUE(host.Model().interactive);
  EXPECT_EQ(DataFile(u"祭日設定.ini"), u"0401      創業\r\n");
  display.messages.clear();

  // Each file that could not be saved is named; the others are saved.
  system.files.SetUnreadable(DataPath(u"祭日設定.ini"), false);
  for (const TextView name : {u"土日設定.ini", u"祭日設定.ini"}) {
    system.files.SetReadOnly(DataPath(name));
  }
  Work(1, [&] {
    user::Click(dialog.Check2[0]);
    user::Choose(dialog.SSTab1, 2);
    user::Click(dialog.Command2);
    user::Choose(dialog.SSTab1, 3);
    user::Click(dialog.Command5);
  });
  EXPECT_EQ(DataFile(u"土日設定.ini"), u"0067\r\n0087\r\n0041\r\n");
  EXPECT_EQ(DataFile(u"祭日設定.ini"), u"0401      創業\r\n");
  EXPECT_EQ(DataFile(u"特休設定.ini"), u"1228-0103 現場休暇\r\n");
  const auto refused = [](TextView name) {
    return forms::MessageRequest{u"書き込みできません。\r\n\r\n" + DataPath(name), u"エラー",
                                 forms::Buttons::kOk, forms::Icon::kError};
  };
  EXPECT_THAT(display.messages, ElementsAre(refused(u"土日設定.ini"), refused(u"祭日設定.ini")));
}

}  // namespace
}  // namespace tarvelo::test
