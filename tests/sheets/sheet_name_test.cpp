// Naming a new chart sheet, and renaming one.
#include "sheets/sheet_name.h"

#include "support/call.h"
#include "support/new_sheet_fixture.h"

namespace tarvelo::test {
namespace {

using testing::ElementsAre;

constexpr TextView kForbidden = u"シート名に \\、:、?、/、*、[、] の文字は使えません。";

// "Sheet2" is active, beside "Plan" and a full-width "表Ａ".
class SheetName : public NewSheetFixture {
 protected:
  // The sheets are renamed in the model, but the activation goes through the session, as the code
  // under test would do it.
  SheetName() {
    host.ActiveSheet().name = u"Plan";
    host.Model().AddSheet(host.ActiveWorkbook());
    host.Model().AddSheet(host.ActiveWorkbook(), 2)->name = u"表Ａ";
    session.XlApp.Sheets().Item(u"Sheet2").Activate();
  }

  // Answers queue up and each input box takes the next one, so a test lists them in the order of
  // the questions.
  void Answer(std::initializer_list<TextView> answers) {
    for (const TextView answer : answers) display.AnswerInput(Text{answer});
  }
};

// Names clash regardless of case and of character width, so "PLAN" meets "Plan" and the half-width
// "表A" meets "表Ａ". After each refusal the box offers the sheet's present name again, not the
// rejected one. An area is given as first row, first column, last row, last column, which makes
// {4, 2, 9, 7} B4:G9.
TEST_F(SheetName, IsAskedForUntilItIsFree) {
  Answer({u"4/1", u"Plan", u"PLAN", u"表A", u"本工事"});
  SheetName_Input(session, {4, 2, 9, 7});
  EXPECT_THAT(
      display.MessageTexts(),
      ElementsAre(kForbidden, u"すでにシート名「 Plan 」存在します。",
                  u"すでにシート名「 PLAN 」存在します。", u"すでにシート名「 表A 」存在します。"));
  EXPECT_EQ(display.input_boxes.back().initial, u"Sheet2");
  EXPECT_EQ(host.ActiveSheet().name, u"本工事");
  EXPECT_EQ(ChartRange(), u"B4:G9");
}

TEST_F(SheetName, StaysAsGivenWhenThereIsNoneOrExcelRefusesIt) {
  // The last row grows with each pass, to 11 and then 12, so a range left over from the first pass
  // can't satisfy the second.
  int32_t last_row = 10;
  // The 32 letters are one more than Excel allows in a sheet name.
  for (const std::optional<Text>& answer : {std::optional<Text>{}, {Text(32, u'x')}}) {
    display.messages.clear();
    display.AnswerInput(answer);
    SheetName_Input(session, {4, 2, ++last_row, 7});
    EXPECT_THAT(display.MessageTexts(), ElementsAre(u"初期値「 Sheet2 」を使用します。"));
    EXPECT_EQ(ChartRange(), excel::AreaAddress({4, 2, last_row, 7}));
  }
}

// A kanji counts as two and a narrow letter as one towards a limit of 31. Fifteen kanji take 30,
// so a sixteenth is cut off and the rest clashes with the other sheet, while "ＡＢ" is narrowed
// first and leaves room for its A. Keeping "Sheet2" in the first dialog gives no message, but in
// the renaming one it does.
TEST_F(SheetName, RenamingNarrowsAndCutsBeforeItChecksAndKeepsTheHistory) {
  Answer({u"Sheet2"});
  SheetName_Input(session, {4, 2, 9, 7});
  const Text fifteen_kanji(15, u'工');
  host.SheetNamed(u"表Ａ").name = fifteen_kanji;

  Answer({u"４／１", u"Sheet2", u"ｐｌａｎ", fifteen_kanji + u"事", fifteen_kanji + u"ＡＢ"});
  Call(session, "Func.Change_ASN");
  EXPECT_THAT(display.MessageTexts(),
              ElementsAre(kForbidden, u"名前が変更されていません。",
                          u"シート名 『 plan 』 は既に使用されています。",
                          u"シート名 『 " + fifteen_kanji + u" 』 は既に使用されています。"));
  EXPECT_EQ(host.ActiveSheet().name, fifteen_kanji + u"A");
  EXPECT_EQ(ChartRange(), u"B4:G9");
}

// The single message belongs to the name with a leading apostrophe, which Excel refuses;
// cancelling before it was silent.
TEST_F(SheetName, RenamingCanBeCancelledAndTellsOfARefusal) {
  display.expect_handler_errors = true;
  display.AnswerInput(std::nullopt);
  Call(session, "Func.Change_ASN");
  Answer({u"'工程"});
  Call(session, "Func.Change_ASN");
  EXPECT_EQ(host.ActiveSheet().name, u"Sheet2");
  ASSERT_EQ(display.messages.size(), 1U);
  EXPECT_EQ(display.messages[0].title, u"エラー");
}

}  // namespace
}  // namespace tarvelo::test
