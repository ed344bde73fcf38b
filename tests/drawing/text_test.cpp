// Colour and line-break tags, and cell text that becomes a text box.
#include "chart.h"
#include "drawing/tagged_text.h"
#include "drawing/tags.h"
#include "drawing/text_box.h"
#include "spreadsheet/model/palette.h"

namespace tarvelo::test {
namespace {

using forms::MessageRequest;
using testing::ElementsAre;

// Red is the lowest byte and blue the highest, the order Excel uses for colours.
constexpr int32_t kRed = 0x0000FF;
constexpr int32_t kGreen = 0x00FF00;
constexpr int32_t kBlue = 0xFF0000;
// This differs from the colours the tags below produce, so a run that wrongly fell back to the
// default shows up.
constexpr int32_t kDefault = 0x123456;

TEST(Tags, ColorTagsSplitATextIntoRuns) {
  // Runs give a start counted from 1, a length and a colour. Of tags in a row the last one counts,
  // and a tag with no text behind it makes no run.
  const struct {
    TextView tagged;
    Text plain;
    std::vector<ColorRun> runs;
  } cases[] = {
      {u"abc<色赤>def", u"abcdef", {{1, 3, kDefault}, {4, 3, kRed}}},
      {u"<色赤><色青>x<色赤>", u"x", {{1, 1, kBlue}}},
      {u"＜色緑>x<色ff＞y<色xyz>z", u"xyz", {{1, 1, kGreen}, {2, 1, kRed}, {3, 1, 0}}},
      {u"<色>x<色あ>y<色赤z", u"<色>x<色あ>y<色赤z", {{1, 13, kDefault}}},
      {u"a>b<色<色赤>x", u"a>b<色x", {{1, 5, kDefault}, {6, 1, kRed}}},
      // An opener inside a tag belongs to that tag.
      {u"<色FF<色青>x", u"x", {{1, 1, kRed}}},
      {u"", u"", {}},
  };
  for (const auto& [tagged, plain, runs] : cases) {
    const ColoredText text = ParseColorTags(tagged, kDefault);
    EXPECT_EQ(text.plain, plain);
    EXPECT_EQ(text.runs, runs) << ToUtf8(tagged);
  }
}

TEST(Tags, LineBreaksBecomeTagsAndBack) {
  // A pair of carriage return and line feed becomes one tag, and a carriage return alone is left
  // as it is.
  EXPECT_EQ(Utility_NewLine_To_BR(u"a\r\nb\nc\rd"), u"a<BR>b<BR>c\rd");
  // Full-width tags are understood, but lower-case ones stay in the text.
  EXPECT_EQ(Utility_BR_To_NewLine(u"a<BR>b＜ＢＲ＞c<br>", LineBreak::kForCells), u"a\nb\nc<br>");
  EXPECT_EQ(Utility_BR_To_NewLine(u"a<BR>b", LineBreak::kForDialogs), u"a\r\nb");
}

TEST(Tags, ColorIndexesFollowTheDefaultPalette) {
  for (int32_t index = 1; index <= standin::kPaletteSize; ++index) {
    EXPECT_EQ(Utility_ColorIndex_To_RGB(index), standin::PaletteColor(index)) << index;
  }
  // One past the palette gives 0, while a negative index comes back unchanged.
  EXPECT_EQ(Utility_ColorIndex_To_RGB(57), 0);
  EXPECT_EQ(Utility_ColorIndex_To_RGB(-4105), -4105);
}

using TaggedText = ChartTest;

TEST_F(TaggedText, IsReadBackWithItsColors) {
  const excel::Range cell = session.XlApp.ActiveCell();
  const excel::TextBox box = AddTextBox(session, cell, u"x").AsTextBox();
  // Reading starts with a tag even for the default colour and uses a name where the colour has
  // one, so FF returns as 赤. A line break's own colour is ignored, which joins the runs around it.
  for (const auto& [written, read] : {std::pair{u"ab<色FF>cd", u"<色黒>ab<色赤>cd"},
                                      {u"\n<色80>a<色青>\n<色80>b", u"<色80>\na\nb"},
                                      {u"", u"<色黒>"}}) {
    Utility_ColorTag_Apply(written, 0, cell);
    Utility_ColorTag_Apply(written, 0, box);
    EXPECT_EQ(Utility_ColorTag_Read(cell), read);
    EXPECT_EQ(Utility_ColorTag_Read(box), read);
  }
}

TEST_F(TaggedText, NeverBecomesAFormula) {
  // Text that could be taken for a formula must stay text, yet a plain number or date still has to
  // arrive as a value, so storing everything as text would not do.
  const std::pair<TextView, Variant> cases[] = {
      {u"<色赤>=1+1", u"=1+1"}, {u"＝A1", u"＝A1"}, {u"-A1", u"-A1"},
      {u"@SUM(1)", u"@SUM(1)"}, {u"-5", -5},        {u"2027/1/2", Date::FromYmd(2027, 1, 2)}};
  int32_t row = 0;
  for (const auto& [phrase, value] : cases) {
    Utility_ColorTag_Apply(phrase, 0, session.XlApp.ActiveSheet().Cells(++row, 1));
    EXPECT_EQ(sheet.ValueAt(row, 1), value);
  }
}

class CellTextBox : public ChartTest {
 protected:
  const standin::Shape& Convert(TextView text) {
    sheet.Enter(4, 3, text);
    host.Model().SelectCells({{4, 3, 5, 4}});
    Call(session, "Func.HenkanText");
    // The command leaves the new box selected, and at() throws if it made none.
    return *sheet.selection.shapes.at(0);
  }
};

TEST_F(CellTextBox, TakesTheCellsTextAndCanBeAlignedAgain) {
  Set(keys::TextBOX, u"R");
  sheet.ChangeFormat({4, 3, 4, 3}, [](standin::CellFormat& format) { format.font.size = 18; });
  // The box and its frame are kept by reference, so the checks after the second call see the same
  // shape changed in place.
  const standin::Shape& box = Convert(u"足場解体");
  const standin::TextFrame& frame = box.text_frame;
  EXPECT_EQ(sheet.CellAt(4, 3), nullptr);
  EXPECT_EQ(std::tuple(frame.text, frame.font.size, frame.horizontal_alignment, frame.auto_size),
            std::tuple(u"足場解体", 18, standin::kAlignRight, true));
  // The lower left corner of cell (3, 3) is the upper left corner of cell (4, 3), where the text
  // stood.
  EXPECT_EQ((Point{box.frame.left, box.frame.top}), At({3, 3}));
  EXPECT_EQ(std::pair(box.fill.transparency, box.line.visible), std::pair(1.0F, false));

  Set(keys::TextBOX, u"D");
  Set(keys::VerticalText, u"1");
  // The box is still selected, so this call aligns it again and the count stays at one.
  Call(session, "Func.HenkanText");
  EXPECT_EQ(sheet.shapes.Count(), 1);
  EXPECT_EQ(std::pair(frame.horizontal_alignment, frame.orientation),
            std::pair(standin::kAlignDistributed, standin::kVerticalText));
}

TEST_F(CellTextBox, ATextThatIsCutStaysInItsCell) {
  // 255 characters just fit, so the cell is emptied and no message appears.
  EXPECT_EQ(Convert(Text(255, u'あ')).text_frame.text.size(), 255);
  EXPECT_EQ(sheet.CellAt(4, 3), nullptr);
  EXPECT_EQ(Convert(Text(256, u'あ')).text_frame.text.size(), 255);
  // One character more is cut from the box. The cell keeps the full text, since clearing it would
  // lose the rest.
  EXPECT_EQ(sheet.ValueAt(4, 3), Text(256, u'あ'));
  EXPECT_THAT(display.messages, ElementsAre(MessageRequest{
                                    u"文字数は２５５文字以上は書き込む事は出来ません。", u"注意"}));
}

TEST_F(CellTextBox, NeedsACellWithText) {
  Call(session, "Func.HenkanText");
  Draw(kFlatLine);
  // Selecting shapes instead of cells leads to the second message; the blank cell at the start led
  // to the first.
  host.Model().SelectShapes(sheet.shapes.All());
  Call(session, "Func.HenkanText");
  EXPECT_THAT(
      display.messages,
      ElementsAre(MessageRequest{u"選択しているセルが空白です。", u"注意"},
                  MessageRequest{u"文字の入力されているセルを選択して下さい。", u"未選択"}));
}

}  // namespace
}  // namespace tarvelo::test
