// The settings form's page for new sheets: its field checks, the chart's end and the end-date box.
#include "runtime/convert.h"
#include "settings_fixture.h"

namespace tarvelo::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using Field = forms::TextBox NetWork::*;

// On sheets of 65536 rows and 256 columns.
class SheetPage : public SettingsFixture {
 protected:
  SheetPage() : SettingsFixture(11) { Open(NetWork::kSheetPage); }

  // Says whether the user could leave the field.
  bool Enter(forms::TextBox& field, TextView text) {
    // DevR sits on the line page and the other fields on the sheet page, so the right tab has to
    // be in front first.
    user::Choose(form.SSTab, &field == &form.DevR ? NetWork::kLinePage : NetWork::kSheetPage);
    user::Fill(field, text);
    user::Press(form, forms::kKeyEnter);
    // A refused entry keeps the focus in its field, so focus that has moved on means the entry was
    // taken.
    return !field.HasFocus();
  }

  void AnswerEndDate(std::initializer_list<std::optional<Text>> answers) {
    // The answers are queued before the click, because the handler asks for them while the click
    // is still running.
    for (const auto& answer : answers) display.AnswerInput(answer);
    user::Click(form.Command7);
  }
};

// With start column 2 and two columns a day, 127 days take 254 of the 255 columns left, and 128
// would need 256. In the same way 65532 rows from row 4 end at row 65535.
TEST_F(SheetPage, AnswersEachFieldAsItIsLeft) {
  constexpr TextView kNumber = u"数値を入力して下さい。";
  constexpr TextView kHeight = u"８以上　４００以下の値を入力して下さい。";
  const struct {
    Field field;
    TextView typed;
    TextView message = {};
    // What the field holds afterwards. Empty means the typed text stays, which also happens after
    // some refusals: 1e30 is left as typed, while 7.5 in Point_Row gives way to 15.
    TextView put_in = {};
    TextView title = u"入力エラー";
  } cases[] = {
      {&NetWork::行, u"", kNumber},
      {&NetWork::行, u"3", u"4以上の値を入力して下さい。", u"4"},
      {&NetWork::行, u"3.5"},
      {&NetWork::行, u"65534"},
      {&NetWork::行, u"1e30", u"65534以下の値を入力して下さい。"},
      {&NetWork::列, u"1", u"2以上の値を入力して下さい。", u"2"},
      {&NetWork::列, u"255"},
      {&NetWork::列, u"256", u"255以下の値を入力して下さい。"},
      {&NetWork::分割数, u"0", u"1以上の値を入力して下さい。"},
      {&NetWork::分割数, u"256", u"255以下の値を入力して下さい。"},
      {&NetWork::行数, u"1", u"2以上の値を入力して下さい。"},
      {&NetWork::行数, u"65532"},
      {&NetWork::行数, u"65533", u"65532以下の値を入力して下さい。"},
      {&NetWork::列数, u"多", kNumber},
      {&NetWork::列数, u"-1", u"1以上の値を入力して下さい。"},
      {&NetWork::列数, u"127"},
      {&NetWork::列数, u"128", u"列数は 127以下の値を入力して下さい。", u"127", u"警告"},
      {&NetWork::Point_Row, u"x", kNumber, u"15"},
      {&NetWork::Point_Row, u"7.5", kHeight, u"15"},
      {&NetWork::Point_Row, u"400"},
      {&NetWork::Point_Row, u"400.5", kHeight, u"15"},
      {&NetWork::Point_Column, u"0.5", u"１以上 ２５５以下の値を入力して下さい。", u"2"},
      {&NetWork::Point_Column, u"255"},
      {&NetWork::Start_Date, u"2027/2/30", u"入力データが日付値になっていません。"},
      {&NetWork::Start_Date, u"２０２７／４／１", {}, u"2027/4/1"},
      {&NetWork::DevR, u"x", kNumber, u"5"},
      {&NetWork::DevR, u"5.5", u"０以上 ５以下の値を入力して下さい。", u"5"},
  };
  for (const auto& [field, typed, message, put_in, title] : cases) {
    SCOPED_TRACE(ToUtf8((form.*field).Name() + u" " + typed));
    Open(NetWork::kSheetPage);
    EXPECT_EQ(Enter(form.*field, typed), message.empty());
    EXPECT_EQ((form.*field).Value(), put_in.empty() ? typed : put_in);
    std::vector<forms::MessageRequest> expected;
    if (!message.empty()) expected.push_back(Said(message, title));
    EXPECT_EQ(Told(), expected);
  }
}

// An error that escaped a handler would fail the test.
TEST_F(SheetPage, NoEntryFailsAndNoFieldTraps) {
  // For each field an entry that has to be accepted whatever the stored sizes are, so that the
  // user can get out again.
  const std::pair<Field, TextView> smallest[] = {
      {&NetWork::行, u"4"},           {&NetWork::列, u"2"},           {&NetWork::分割数, u"1"},
      {&NetWork::行数, u"2"},         {&NetWork::列数, u"1"},         {&NetWork::Point_Row, u"8"},
      {&NetWork::Point_Column, u"1"}, {&NetWork::Start_Date, u"4/1"}, {&NetWork::DevR, u"0"}};
  // These include the numbers one past either end of a 32-bit integer, and 1e999, which is too
  // large for a double where 1e308 still fits.
  const TextView texts[] = {u" ",   u"-2147483649", u"2147483648", u"1e308",   u"1e999", u"&HFF",
                            u"1,0", u"９",          u"9999/12/31", u"100/1/1", u"0:00",  u"256"};
  for (const TextView stored : {u"2", u"0", u"2147483647", u"-2147483648"}) {
    for (const auto& [field, way_out] : smallest) {
      for (const TextView text : texts) {
        SCOPED_TRACE(ToUtf8(stored + u" " + (form.*field).Name() + u" " + text));
        for (const SettingKey& key : {keys::StartRow, keys::StartColumn, keys::Division,
                                      keys::CreatRowCount, keys::CreatSheetColumnCount}) {
          SaveSetting(session, key, stored);
        }
        Open(NetWork::kSheetPage);
        // way_out is typed only if the text was refused; if that is refused too, the user is stuck
        // in the field.
        ASSERT_TRUE(Enter(form.*field, text) || Enter(form.*field, way_out));
        user::Click(form.OK);
      }
    }
  }
}

TEST_F(SheetPage, ShowsWhereTheChartEnds) {
  Enter(form.分割数, u"1");
  Enter(form.列数, u"30");
  Enter(form.Start_Date, u"2024/4/1");
  // 30 columns from column 2 on end at column 31, AE, which leaves 256 - 31 = 225.
  EXPECT_EQ(form.LASTDAY.Caption(), u"終了日 2024/04/30  最終列 AE (残り 225列)");

  Enter(form.列, u"250");
  // The caption still counts 30 days: 250 + 30 - 1 = 279, column JS, 23 past the sheet's end. The
  // day count itself has dropped to 7, for the columns 250 to 256, without a message.
  EXPECT_EQ(form.LASTDAY.Caption(), u"終了日 2024/04/30  最終列 JS (残り -23列)");
  EXPECT_EQ(form.列数.Value(), u"7");
  EXPECT_THAT(Told(), IsEmpty());

  // Three columns a day leave room for 7 / 3 = 2 whole days. The division is accepted and the day
  // count gives way, this time with a warning.
  EXPECT_TRUE(Enter(form.分割数, u"3"));
  EXPECT_THAT(Told(), ElementsAre(Said(u"列数は 2以下の値を入力して下さい。", u"警告")));
}

TEST_F(SheetPage, MonthUnitsHaveTheirOwnLimits) {
  Enter(form.列数, u"5");
  // Day units allow this, as 5 * 25 = 125 columns fit. Month units stop at 20, so the field has
  // come down by the time the focus is on another one.
  EXPECT_TRUE(Enter(form.分割数, u"25"));
  user::Choose(form.列の基本単位Combo, u"月");
  EXPECT_EQ(form.BeforeDivision.Caption() + form.AfterDivision.Caption(), u"１列を日とする");
  EXPECT_EQ(form.LASTDAY.Caption(), u"");
  EXPECT_TRUE(form.Check1.Visible() && !form.Command7.Visible());
  user::Focus(form.行数);
  EXPECT_EQ(form.分割数.Value(), u"20");

  EXPECT_FALSE(Enter(form.分割数, u"21"));
  EXPECT_FALSE(Enter(form.列数, u"256"));
  EXPECT_TRUE(Enter(form.列, u"256"));
  EXPECT_EQ(form.列数.Value(), u"1");
  user::Choose(form.列の基本単位Combo, u"日");
  // Back in day units, only one column is left from 256 on, so the division has to come down to 1.
  user::Focus(form.行数);
  EXPECT_EQ(form.分割数.Value(), u"1");
  EXPECT_THAT(Told(), ElementsAre(Said(u"20以下の値を入力して下さい。", u"警告"),
                                  Said(u"20以下の値を入力して下さい。", u"入力エラー"),
                                  Said(u"列数は 254以下の値を入力して下さい。", u"警告"),
                                  Said(u"1以下の値を入力して下さい。", u"警告")));
}

TEST_F(SheetPage, WithoutAWorkbookTheVersionGivesTheSheetSize) {
  host.Model().CloseWorkbook(host.Model().active_workbook);
  Open(NetWork::kSheetPage);
  // 100 days from 2027/01/01 at two columns each end at column 2 + 200 - 1 = 201, GS, which leaves
  // 55 of 256.
  EXPECT_EQ(form.LASTDAY.Caption(), u"終了日 2027/04/10  最終列 GS (残り 55列)");
}

TEST_F(SheetPage, SwitchesBetweenNextMonthAndTheLastStartDate) {
  BaseSet_StartDate(session, Date::FromYmd(2026, 5, 9));
  user::Click(form.Command3);
  // The button's caption names the date that the next click will bring, so it changes together
  // with the field.
  EXPECT_EQ(form.Start_Date.Value() + form.Command3.Caption(), u"2027/01/01前回使用日");
  user::Click(form.Command3);
  EXPECT_EQ(form.Start_Date.Value() + form.Command3.Caption(), u"2026/05/09翌月の１日");
}

TEST_F(SheetPage, TurnsAnEndDateIntoTheColumnCount) {
  const struct {
    std::optional<Text> answer;
    TextView count;
    TextView message = {};
  } cases[] = {
      {std::nullopt, u"100"},
      {u"2027/03/10", u"100"},
      {u"２０２６／１２／２", u"2"},
      {u"12/10", u"10"},
      {u"2027/2", u"90", u"最終日の日付の指定がない為 2027 年 2 月の月末に設定します。"},
      {u"2026/12/1", u"100", u"終了日が開始日より小さい値になっています。"},
      {u"9999/12/31", u"127", u"列数は 127以下の値を入力して下さい。"},
  };
  for (const auto& [answer, count, message] : cases) {
    Open(NetWork::kSheetPage);
    Enter(form.Start_Date, u"2026/12/1");
    AnswerEndDate({answer});
    // The box proposes the end of the present 100 days, with the start day counted: 31 in
    // December, 31 in January, 28 in February and 10 in March.
    EXPECT_EQ(display.input_boxes.back().initial, u"2027/03/10");
    EXPECT_EQ(form.列数.Value(), count);
    EXPECT_EQ(Join(display.MessageTexts(), u"|"), message);
    Told();
  }
}

TEST_F(SheetPage, AsksAgainForAnEndDateThatIsNone) {
  // The first four answers are no dates and bring the question back; the empty one ends it and
  // leaves the count alone.
  AnswerEndDate({u"2024/2/30", u"0000/x/1", u"2027/2/", u"12/32", u""});
  std::vector<Text> proposals;
  for (const auto& box : display.input_boxes) proposals.push_back(box.initial);
  EXPECT_THAT(proposals,
              ElementsAre(u"2027/04/10", u"2024/02/29", u"2026/12/31", u"2027/2/", u"12/32"));
  EXPECT_EQ(display.input_boxes[1].prompt, u"終了日を入力して下さい。\r\n\r\n前回入力値 2024/2/30");
  EXPECT_EQ(display.messages[0], Said(u"入力データが有効な日付になっていません。\r\n\r\n"
                                      u"2024 年 2 月 の最後の日は 29 日です。\r\n\r\n"
                                      u"もしかすると　2024/2/30 ---> 2024/02/29 ではありませんか？",
                                      u"エラー"));
  EXPECT_EQ(display.messages[2], Said(u"入力データが有効な日付になっていません。", u"エラー"));
  EXPECT_EQ(form.列数.Value(), u"100");
}

}  // namespace
}  // namespace tarvelo::test
