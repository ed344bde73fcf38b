// Working the month and week template dialogs.
#include "runtime/cp932.h"
#include "runtime/text_file.h"
#include "sheets/holiday_dialog.h"
#include "support/new_sheet_fixture.h"
#include "support/user.h"
#include "templates/month_dialog.h"
#include "templates/week_dialog.h"

namespace tarvelo::test {
namespace {

using forms::MessageRequest;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr TextView kGoalFile = u"安全衛生目標.ini";

Text FileLines(std::initializer_list<TextView> lines) {
  Text text;
  for (const TextView line : lines) text += line + kCrLf;
  return text;
}

class TemplateDialogs : public NewSheetFixture {
 protected:
  TemplateDialogs() {
    // Replaces the settings dialog by a counter, so that no further modal form has to be played
    // and the tests can see how often it was asked for.
    services.dialogs.ShowSettings = [this] { ++settings_shown; };
    PutDataFile(kGoalFile, u"A\r\nB\r\nC\r\nD\r\nE\r\n");
  }

  // Opens a dialog on a page and works it. If it is still open then, it is closed unsaved.
  template <class Dialog>
  void Work(Dialog& dialog, int page, const std::function<void()>& work) {
    // The player has to be in place before Open, which runs it and returns when the dialog has
    // ended. That is why `work` may be taken by reference. Excel has to be non-interactive during
    // the dialog and interactive again after it.
    display.WhenModal<Dialog>([&](Dialog&) {
      EXPECT_FALSE(host.Model().interactive);
      user::Choose(dialog.SSTab1, page);
      work();
      // Work that has saved, built or cancelled has closed the dialog already, and a click on a
      // hidden form would fail the test.
      if (dialog.IsVisible()) user::Click(dialog.Command6);
    });
    dialog.Open();
    EXPECT_FALSE(dialog.IsLoaded());
    EXPECT_TRUE(host.Model().interactive);
  }

  void StoreField(TemplateKind kind, size_t field, TextView text) {
    // Saving takes the data as opened and as changed. They differ in one field here, so the stored
    // file changes in that field and keeps the rest.
    const TemplateData opened = INI_DATA_CHEAK_AND_CREATE(session, kind);
    TemplateData data = opened;
    data.fields[field] = text;
    INI_DATA_SAVE(session, kind, opened, data);
  }

  static void ClickGoals(forms::ListBox& list, std::initializer_list<int> indexes) {
    // Each index is a click, so naming an item that is already selected deselects it where several
    // can be selected.
    for (const int index : indexes) user::Choose(list, index);
  }

  // The session's own dialog objects. A test opens the same object several times, and what it
  // shows each time comes from the stored files and settings.
  HINAGATA_Month& month = session.The<HINAGATA_Month>();
  HINAGATA_Week& week = session.The<HINAGATA_Week>();
  int settings_shown = 0;
};

TEST_F(TemplateDialogs, MonthAdvancesOneStepUntilItIsSaved) {
  StoreField(TemplateKind::kMonth, month_field::kStartDate, u"2003/12/31");
  Work(month, 0, [&] {
    EXPECT_EQ(month.week.Caption(), u"(水曜日)");
    user::Click(month.Check1);
    user::Click(month.Check2);
  });
  EXPECT_EQ(display.messages.size(), 2U);
  // The first way out discards and the second saves. So the second opening shows the same advanced
  // values as the first, 1 and 2004/1/31, and the next step shows up in the opening after the
  // save.
  for (forms::Button* way_out : {&month.Command6, &month.Command5}) {
    Work(month, 0, [&] {
      EXPECT_EQ(month.Text1[14].Value(), u"1");
      EXPECT_EQ(month.Text1[15].Value(), u"2004/1/31");
      user::Click(*way_out);
    });
  }
  Work(month, 2, [&] {
    // The month goes from 1 to 2 while the day stays 31. 2004/2/31 is no date, so there is no
    // weekday to show and saving is refused. The dialog was opened on another page, yet the focus
    // has to land on the field.
    EXPECT_EQ(month.Text1[14].Value(), u"2");
    EXPECT_EQ(month.Text1[15].Value(), u"2004/2/31");
    EXPECT_EQ(month.week.Caption(), u"()");
    user::Click(month.Command5);
    EXPECT_TRUE(month.Text1[15].HasFocus());
    EXPECT_EQ(display.messages.at(2),
              (MessageRequest{u"工程表開始日が日付データになっていません。", u"エラー"}));
  });
  // Four dialogs were closed, with or without saving, and each led to the settings once.
  EXPECT_EQ(settings_shown, 4);
}

TEST_F(TemplateDialogs, WeekAdvancesSevenDaysAndLeavesAnOddSerialNumber) {
  StoreField(TemplateKind::kWeek, week_field::kStartDate, u"2003/12/29");
  StoreField(TemplateKind::kWeek, week_field::kSerialNumber, u"その1");
  BaseSet_AIKW(session, 1);
  BaseSet_AIMKW(session, 1);
  Work(week, 0, [&] {
    // The serial number is not numeric, so it cannot be counted up and stays as it is. The date
    // still advances, over the end of the year: 29 December plus 7 days is 5 January.
    EXPECT_EQ(week.Text1[7].Value(), u"その1");
    EXPECT_EQ(week.Text1[8].Value(), u"2004/01/05");
    // The setting was 1 before the dialog opened, so this click switches it off, and the save has
    // to store the 0 that is checked below.
    user::Click(week.Check2);
    user::Click(week.Command5);
  });
  EXPECT_THAT(display.messages, IsEmpty());
  EXPECT_EQ(BaseGet_AIMKW(session), 0);
}

TEST_F(TemplateDialogs, AFieldIsNarrowedAndCheckedWhenItIsLeftOrEntered) {
  StoreField(TemplateKind::kMonth, month_field::kSerialNumber, u"x");
  Work(month, 0, [&] {
    forms::TextBox& start = month.Text1[15];
    // Fill leaves the focus in the field, so the text is not checked until the user tries to go
    // elsewhere.
    user::Fill(start, u"来月");
    // The field that the user goes to is wrong too.
    user::Focus(month.Text1[14]);
    // One message, although both fields are bad: the field being left is checked first and keeps
    // the focus, so the other one is not entered.
    EXPECT_THAT(display.messages, ElementsAre(MessageRequest{
                                      u"入力データが有効な日付になっていません。", u"入力エラー"}));
    EXPECT_TRUE(start.HasFocus());
    EXPECT_EQ(start.BackColor(), forms::kRed);

    // Full-width digits and slashes. Leaving by Enter has to narrow them before the date is
    // checked, and then clear the red and refresh the weekday.
    user::Fill(start, u"２０２７／２／１");
    user::Press(month, forms::kKeyEnter);
    EXPECT_EQ(start.Value(), u"2027/2/1");
    EXPECT_EQ(start.BackColor(), forms::kWhite);
    EXPECT_EQ(month.week.Caption(), u"(月曜日)");
    user::MoveMouse(start);
    EXPECT_EQ(month.KT[0].Value(), u"月間工程表の開始日を入力して下さい。例　2003/11/1");
  });
}

// Unlike a bad date, a bad serial number does not stop the save. The full-width letter is stored
// narrowed, in the seventh line of the file.
TEST_F(TemplateDialogs, ABadSerialNumberIsReportedButSavedAllTheSame) {
  Work(week, 0, [&] {
    user::Fill(week.Text1[7], u"Ａ");
    user::Click(week.Command5);
  });
  EXPECT_THAT(display.MessageTexts(), ElementsAre(u"入力データが数値になっていません。"));
  EXPECT_EQ(Split(DataFile(u"週間工程表.ini"), kCrLf).at(6), u"A");
}

TEST_F(TemplateDialogs, TheButtonsNameTheFirstBadField) {
  // Field, its page and the start of its message, in the order in which the button checks them.
  // The order does not follow the field numbers: 15 comes before 11.
  const std::tuple<int, int, TextView> in_order[] = {
      {3, 2, u"全体工期の開始日が日付"}, {4, 2, u"全体工期の終了日が日付"},
      {9, 1, u"災害統計算出日が日付"},   {10, 1, u"災害統起算日が日付"},
      {15, 0, u"工程表開始日が日付"},    {11, 1, u"労働延時間数が数値"},
      {12, 1, u"災害件数が数値"},        {13, 1, u"延労働損失日数が数値"}};
  // An empty file leaves the fields empty, so all eight are bad at the start.
  PutDataFile(u"月間工程表.ini", u"");
  Work(month, 0, [&] {
    for (const auto& [field, page, subject] : in_order) {
      user::Click(month.Command1);
      EXPECT_EQ(display.messages.back().text, subject + u"データになっていません。");
      EXPECT_EQ(month.SSTab1.Current(), page);
      // Correcting the field just named lets the next click reach the next one. After the last
      // correction the button is not clicked again, so nothing is built and the dialog is closed
      // unsaved.
      user::Fill(month.Text1[field], subject.ends_with(u"日付") ? u"2027/1/1" : u"1");
    }
  });
}

TEST_F(TemplateDialogs, GoalsAreAddedDeletedAndMovedInBothLists) {
  Work(week, 1, [&] {
    user::MoveMouse(week.UpDown1);
    // Nothing is selected yet, so the arrow must neither move nor select anything.
    user::Down(week.UpDown1);
    EXPECT_THAT(week.List1[1].SelectedIndexes(), IsEmpty());
    // The first answer adds a sixth goal. The empty one must add nothing.
    for (const Text answer : {u"F", u""}) {
      display.AnswerInput(answer);
      user::Click(week.Command2);
    }
    // B is selected in the other list, but Command3 goes by the selection in List1[1]: A and C
    // disappear from both lists, and B stays.
    ClickGoals(week.List1[2], {1});
    ClickGoals(week.List1[1], {0, 2});
    user::Click(week.Command3);
    EXPECT_THAT(week.List1[2].Items(), ElementsAre(u"B", u"D", u"E", u"F"));

    ClickGoals(week.List1[1], {0, 1, 2});
    // The items are B, D, E, F, and just the one clicked last, E, moves. The first step takes it
    // from 2 to 3, past F, and its selection goes along; the second finds it at the end and
    // changes nothing.
    user::Down(week.UpDown1);
    user::Down(week.UpDown1);
    EXPECT_THAT(week.List1[1].SelectedIndexes(), ElementsAre(0, 1, 3));
    EXPECT_THAT(week.List1[2].SelectedIndexes(), IsEmpty());
    EXPECT_EQ(week.List1[2].Value(), u"E");
    user::Click(week.Command5);
  });
  EXPECT_THAT(display.messages, IsEmpty());
  EXPECT_EQ(DataFile(kGoalFile), u"B\r\nD\r\nF\r\nE\r\n");
}

// Each field and each goal is one line of its file: a pasted line break or half of a character is
// turned away, and the dialog stays open on the field.
TEST_F(TemplateDialogs, NeitherAFieldNorAGoalTakesALineBreakOrHalfACharacter) {
  Work(week, 1, [&] {
    display.AnswerInput(u"F\nG");
    user::Click(week.Command2);
    // The first half of a surrogate pair without its second. The field further down gets a second
    // half without a first, and the messages show 〓 for either.
    display.AnswerInput(u"F\xD842");
    user::Click(week.Command2);
    EXPECT_THAT(week.List1[1].Items(), ElementsAre(u"A", u"B", u"C", u"D", u"E"));
    user::Choose(week.SSTab1, week.Text1[3].Page());
    user::Fill(week.Text1[3], u"本店\r工事事務所");
    // Goes to another page before saving, so that the check has to bring back the page of the bad
    // field as well as the focus.
    user::Choose(week.SSTab1, 1);
    user::Click(week.Command5);
    EXPECT_TRUE(week.IsVisible());
    EXPECT_TRUE(week.Text1[3].HasFocus());
    EXPECT_EQ(week.SSTab1.Current(), week.Text1[3].Page());
    // With the first field corrected, the save gets as far as the second one.
    user::Fill(week.Text1[3], u"本店");
    user::Choose(week.SSTab1, week.Text1[5].Page());
    user::Fill(week.Text1[5], u"\xDFB7工事");
    user::Choose(week.SSTab1, 1);
    user::Click(week.Command5);
    EXPECT_TRUE(week.IsVisible());
    EXPECT_TRUE(week.Text1[5].HasFocus());
  });
  const Text why = u"改行を含む文字列は保存出来ません。\r\n\r\n";
  const Text half = u"欠けた文字（〓の所）を含む文字列は保存出来ません。\r\n\r\n";
  // Goals are turned away as they are added, under one title, and fields at saving, under another.
  // A lone line feed or carriage return is shown as a full line break.
  EXPECT_THAT(display.messages,
              ElementsAre(MessageRequest{why + u"「F\r\nG」", u"注意"},
                          MessageRequest{half + u"「F〓」", u"注意"},
                          MessageRequest{why + u"「本店\r\n工事事務所」", u"エラー"},
                          MessageRequest{half + u"「〓工事」", u"エラー"}));
  EXPECT_EQ(DataFile(kGoalFile), u"A\r\nB\r\nC\r\nD\r\nE\r\n");
  EXPECT_FALSE(system.files.FileExists(DataPath(u"週間工程表.ini")));
}

TEST_F(TemplateDialogs, MonthIsBuiltWithAnyNumberOfNumberedGoals) {
  Work(month, 0, [&] {
    // The question is whether to go on without goals. No must lead back to the list and leave the
    // dialog open.
    display.Answer(false);
    user::Click(month.Command1);
    EXPECT_EQ(display.messages.at(0).title, u"安全衛生目標が選択されていません");
    EXPECT_TRUE(month.List1.HasFocus());
    // Clicked out of order and without C. The sheet numbers the chosen goals in the order of the
    // list, so D becomes 3 and E becomes 4.
    ClickGoals(month.List1, {4, 0, 1, 3});
    user::Fill(month.Text1[12], u"3");
    display.AnswerInput(u"月間");
    user::Click(month.Command1);
  });
  EXPECT_EQ(Shown(u"D5"), u"1.A　2.B　3.D　4.E　");
  EXPECT_EQ(Shown(u"AG3"), u"3");
  // Building stores the fields too: the count is in the twelfth line of the file as well as on the
  // sheet.
  EXPECT_EQ(Split(DataFile(u"月間工程表.ini"), kCrLf).at(11), u"3");
  EXPECT_EQ(settings_shown, 0);
}

TEST_F(TemplateDialogs, WeekTakesThreeGoalsAWeekAtMost) {
  Work(week, 1, [&] {
    ClickGoals(week.List1[1], {2, 0, 1});
    // The fourth click exceeds the limit and brings the first message. The second week then counts
    // as having no goals, hence the question and a single block of goals on the sheet.
    ClickGoals(week.List1[2], {0, 1, 2, 3});
    display.Answer(true);
    display.AnswerInput(u"週間");
    user::Click(week.Command1);
  });
  EXPECT_THAT(display.MessageTexts(), ElementsAre(u"選択できる項目数は３つまでです。",
                                                  u"このまま週間工程表を作成しても良いですか？"));
  EXPECT_EQ(display.messages.at(1).title, u"第２週目の安全衛生目標が選択されていません");
  EXPECT_THAT(AllShown(u"C4:AD5"), ElementsAre(u"A\nB\nC"));
}

TEST_F(TemplateDialogs, TheHolidayCalendarLeadsBackToAFreshDialog) {
  Work(week, 0, [&] {
    user::Fill(week.Text1[7], u"99");
    // Command4 opens the calendar and then the week dialog again, all within one click, so both
    // players must be scripted before it. The outer player of the week dialog has already left the
    // queue, so the new one is found.
    display.WhenModal<HolidayColor_SETTING>(
        [](HolidayColor_SETTING& calendar) { user::Click(calendar.Command3); });
    display.WhenModal<HINAGATA_Week>([](HINAGATA_Week& again) {
      // The 99 typed before was not saved, so the new dialog shows the stored number.
      EXPECT_EQ(again.Text1[7].Value(), u"0");
      user::Click(again.Command6);
    });
    user::Click(week.Command4);
  });
  EXPECT_EQ(settings_shown, 1);
}

TEST_F(TemplateDialogs, AnUnreadableFileIsReportedAndLeavesExcelInteractive) {
  display.expect_handler_errors = true;
  system.files.SetUnreadable(DataPath(kGoalFile));
  // Opened through the service and not through Work: reading fails before the dialog becomes
  // modal, so a scripted player would be left over and fail the test.
  services.templates.ShowMonthDialog();
  EXPECT_EQ(display.messages.size(), 1U);
  EXPECT_FALSE(month.IsLoaded());
  EXPECT_TRUE(host.Model().interactive);
}

// Another program writes to a dialog's files while it is open. Saving makes the user's changes to
// the files as they are then: every other line keeps its place and its bytes, and a file that the
// user did not change is not written.
TEST_F(TemplateDialogs, SavingKeepsWhatAnotherProgramWroteMeanwhile) {
  const Text goal_path = DataPath(kGoalFile);
  const Text week_path = DataPath(u"週間工程表.ini");
  const Text month_path = DataPath(u"月間工程表.ini");
  // The eleventh line, a memo, belongs to no field of the dialog. It shows whether a save keeps
  // lines that it does not know.
  const auto week_file = [](TextView company, TextView project) {
    return ToCp932(FileLines({company, project, u"部署", u"所長", u"工事長", u"係員", u"1",
                              u"2027/1/4", u"2027/1/1", u"2027/12/31", u"メモ"}));
  };
  // Kept as code page 932 bytes, because it is appended to files of either encoding and must come
  // through a save unchanged.
  const std::string others_goal = ToCp932(FileLines({u"他社の目標"}));
  const auto add_goal = [&](forms::Button& add, TextView goal) {
    display.AnswerInput(Text{goal});
    user::Click(add);
  };

  // The user renames the project, adds a goal and deletes one; the other program changes the
  // company and appends a goal.
  system.files.Put(week_path, week_file(u"会社", u"工事"));
  system.files.Put(month_path,
                   ToCp932(FileLines({u"会社", u"工事", u"2003/10/1", u"2006/9/1", u"部署", u"所長",
                                      u"工事長", u"係員", u"2026/12/15", u"2003/10/1", u"999999",
                                      u"0", u"0", u"0", u"2026/12/1"})));
  Work(week, 2, [&] {
    // Runs when the dialog has already read its files, so the dialog does not know of this goal or
    // of the new company.
    system.files.Put(goal_path, system.files.Peek(goal_path) + others_goal);
    system.files.Put(week_path, week_file(u"他社", u"工事"));
    user::Fill(week.Text1[2], u"新工事");
    user::Choose(week.SSTab1, 1);
    add_goal(week.Command2, u"F");
    ClickGoals(week.List1[1], {1});
    user::Click(week.Command3);
    user::Click(week.Command5);
  });
  EXPECT_THAT(display.messages, IsEmpty());
  // B is gone and F follows E, the last goal that the dialog knew, so it stands before the line
  // that the other program appended.
  EXPECT_EQ(system.files.Peek(goal_path),
            ToCp932(FileLines({u"A", u"C", u"D", u"E", u"F"})) + others_goal);
  // The company comes from the other program and the project from the user, because a field that
  // the user left alone is not written back.
  EXPECT_EQ(system.files.Peek(week_path), week_file(u"他社", u"新工事"));

  // Nothing changed: neither file is written, here to files that could not be.
  const std::string month_file = system.files.Peek(month_path);
  Work(month, 1, [&] {
    system.files.Put(goal_path, system.files.Peek(goal_path) + others_goal);
    system.files.SetReadOnly(goal_path);
    system.files.SetReadOnly(month_path);
    user::Click(month.Command5);
  });
  // The parts below write to the goal file again.
  system.files.SetReadOnly(goal_path, false);
  system.files.SetReadOnly(month_path, false);
  EXPECT_THAT(display.messages, IsEmpty());
  EXPECT_EQ(system.files.Peek(month_path), month_file);
  EXPECT_EQ(settings_shown, 2);

  // UTF-8 with a mark, to which the other program adds a line of code page 932.
  const std::string utf8 = "\xEF\xBB\xBF" + ToUtf8(FileLines({u"A", u"สมชาย"}));
  system.files.Put(goal_path, utf8);
  Work(month, 1, [&] {
    system.files.Put(goal_path, utf8 + others_goal);
    add_goal(month.Command2, u"F");
    user::Click(month.Command5);
  });
  // The new goal takes the encoding of the file, and the foreign line after it keeps its own
  // bytes, although they are not UTF-8.
  EXPECT_EQ(system.files.Peek(goal_path), utf8 + ToUtf8(FileLines({u"F"})) + others_goal);
  EXPECT_EQ(system.files.Peek(month_path), month_file);

  // Files deleted meanwhile are written anew from the dialog.
  Work(week, 1, [&] {
    system.files.Remove(goal_path);
    system.files.Remove(week_path);
    add_goal(week.Command2, u"G");
    user::Click(week.Command5);
  });
  // With no file to merge into, all the goals come from the dialog, including the foreign one,
  // which it had read correctly from the mixed file.
  EXPECT_THAT(ReadLines(system.files, goal_path),
              ElementsAre(u"A", u"สมชาย", u"F", u"他社の目標", u"G"));
  // Ten lines instead of eleven: the memo was in the deleted file alone, and the dialog does not
  // hold it.
  EXPECT_EQ(DataFile(u"週間工程表.ini"),
            FileLines({u"他社", u"新工事", u"部署", u"所長", u"工事長", u"係員", u"1", u"2027/1/4",
                       u"2027/1/1", u"2027/12/31"}));
  EXPECT_THAT(display.messages, IsEmpty());

  // A goal file that cannot be read at saving is named, and neither file is written.
  const std::string goals = system.files.Peek(goal_path);
  const std::string fields = system.files.Peek(week_path);
  display.expect_handler_errors = true;
  Work(week, 2, [&] {
    system.files.SetUnreadable(goal_path);
    // The week file has a change to be saved, so finding it untouched below shows that the failing
    // goal file stopped the save before that.
    user::Fill(week.Text1[1], u"会社");
    user::Click(week.Command5);
  });
  system.files.SetUnreadable(goal_path, false);
  EXPECT_EQ(system.files.Peek(goal_path), goals);
  EXPECT_EQ(system.files.Peek(week_path), fields);
  ASSERT_THAT(display.messages, testing::SizeIs(1));
  EXPECT_NE(display.messages.front().text.find(goal_path), Text::npos);
}

}  // namespace
}  // namespace tarvelo::test
