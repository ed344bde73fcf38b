// Writing phrases into cells and text boxes, and changing the names of drawn lines.
#include "drawing/history.h"
#include "support/call.h"
#include "support/fixture.h"
#include "support/lines.h"
#include "support/user.h"
#include "text/edit_dialog.h"
#include "text/prompt_dialog.h"
#include "text/tree_form.h"

namespace tarvelo::test {
namespace {

using ::testing::ElementsAre;
using ::testing::Field;
using ::testing::IsEmpty;

constexpr int32_t kRed = 0xFF;
constexpr int32_t kBlue = 0xFF0000;

class Writing : public Fixture {
 protected:
  void SetUp() override { sheet.selection = {{{3, 2, 3, 2}}, {3, 2}}; }

  void WillPick(TextView phrase) {
    display.WhenModal<TreeForm>([phrase](TreeForm& picker) {
      user::Click(picker.ONOFF);
      user::Fill(picker.EditeBox, phrase);
      user::Click(picker.WriteTextBox);
    });
  }

  void Write(TextView phrase) {
    sheet.selection.shapes.clear();
    WillPick(phrase);
    Call(session, "Func.mojiinput_to_Cell");
  }

  standin::Shape& Newest() const { return *sheet.shapes.All().back(); }

  standin::Sheet& sheet = host.ActiveSheet();
};

TEST_F(Writing, APhraseStaysInTheCellAndNeverBecomesAFormula) {
  BaseSet_Cell_OR_TBOX(session, 0);
  LineSet_FONT_COLOR(session, u"FF0000");
  Write(u"a\r\n<色赤>b");
  EXPECT_EQ(sheet.TextAt(3, 2), u"a\nb");
  EXPECT_THAT(sheet.CellAt(3, 2)->character_colors, ElementsAre(kBlue, kBlue, kRed));
  EXPECT_FALSE(sheet.FormatAt(3, 2).wrap_text);
  EXPECT_FALSE(session.The<TreeForm>().StopDraw.Enabled());

  const std::pair<TextView, Variant> cases[] = {
      {u"<色赤>=1+1", u"=1+1"}, {u"-A1", u"-A1"}, {u"-5", -5}, {u"", Empty{}}};
  for (const auto& [phrase, value] : cases) {
    Write(phrase);
    EXPECT_EQ(sheet.ValueAt(3, 2), value);
  }
}

TEST_F(Writing, APhraseBecomesATextBoxWithTheChosenLook) {
  LineSet_FONT_NAME(session, u"Arial");
  LineSet_WAKU_SENHONSUU(session, 2);
  Write(u"a<色赤>b");
  const standin::Shape& box = Newest();
  EXPECT_EQ(box.text_frame.text, u"ab");
  EXPECT_THAT(box.text_frame.character_colors, ElementsAre(0, kRed));
  EXPECT_EQ(box.text_frame.font.name, u"Arial");
  EXPECT_EQ(box.line.weight, 6);
  EXPECT_EQ(box.placement, 3);
  EXPECT_EQ(box.frame.left, sheet.BoxOf({3, 2, 3, 2}).left);
  EXPECT_EQ(box.frame.top, sheet.BoxOf({3, 2, 3, 2}).top);
  EXPECT_EQ(sheet.CellAt(3, 2), nullptr);

  for (const TextView phrase : {u"=1+1", u"1/2", u"007"}) {
    Write(phrase);
    EXPECT_EQ(Newest().text_frame.text, phrase);
  }
  sheet.Enter(3, 2, u"前の文字");
  Write(u"");
  EXPECT_EQ(sheet.CellAt(3, 2), nullptr);
  EXPECT_EQ(sheet.shapes.Count(), 4);
  EXPECT_THAT(display.messages, IsEmpty());
}

TEST_F(Writing, APhraseTooLongForABoxStaysInTheCellAsWell) {
  const Text phrase = u"<色赤>" + Text(256, u'あ');
  Write(phrase);
  // The box takes the first characters, tags and all, and then loses the tags.
  EXPECT_EQ(Newest().text_frame.text, Text(251, u'あ'));
  EXPECT_EQ(sheet.TextAt(3, 2), phrase);
  EXPECT_THAT(display.MessageTexts(),
              ElementsAre(u"文字数は２５５文字以上は書き込む事は出来ません。"));
}

TEST_F(Writing, NeedsExactlyOneCellAndLeavesTheScreenAlive) {
  display.expect_handler_errors = true;
  sheet.protect_contents = true;
  host.Model().screen_updating = false;
  Write(u"a");
  EXPECT_TRUE(host.Model().screen_updating);

  sheet.selection.areas = {sheet.WholeSheet()};
  Call(session, "Func.mojiinput_to_Cell");
  sheet.selection.areas = {{1, 1, 1, 1}, {3, 2, 3, 2}};
  Call(session, "Func.mojiinput_to_Cell");
  sheet.selection.shapes = {sheet.shapes.Add({}, u"Rectangle")};
  Call(session, "Func.mojiinput_to_Cell");
  EXPECT_THAT(display.MessageTexts(),
              ElementsAre(u"変更しようとしているシートは保護されています。",
                          u"１つのセルを選択して下さい。", u"１つのセルを選択して下さい。",
                          u"セルを選択して下さい。"));
  EXPECT_EQ(display.messages.at(0).title, u"エラー");
}

class Labels : public Writing {
 protected:
  // Draws a flat line along row 10, and names it with the picker.
  Rireki_Row Draw(TextView name) {
    WillPick(name);
    ClickLine(*this, {{10, 2}, {10, 4}, {10, 8}});
    return Line();
  }

  Rireki_Row Line() { return OpenedHistory(session).Read(session.HistLastRow); }
  standin::Shape& Label() { return *sheet.shapes.Find(Line().text_box); }

  // Returns the dialog's caption and the text that it offered.
  Text Rename(TextView typed) {
    Text offered;
    display.WhenModal<Dialog1>([&](Dialog1& dialog) {
      offered = dialog.Caption() + u":" + dialog.Text1.Value();
      user::Fill(dialog.Text1, typed);
      user::Click(dialog.OKButton);
    });
    sheet.selection.shapes = {sheet.shapes.Find(Line().group)};
    Call(session, "Func.KouteiMeishoTEIGI");
    return offered;
  }
};

TEST_F(Labels, ABoxKeepsItsCentreAndTheEdgeThatFacesTheLine) {
  for (const int32_t above : {1, 0}) {
    BaseSet_ULine(session, 1);
    BaseSet_MojiPosition(session, above);
    Draw(u"掘削");
    const standin::Box before = Label().frame;
    EXPECT_EQ(Rename(u""), u"文字入力アシストフォーム （編集）:<色黒>掘削");
    Rename(u"<色赤>根切り工事<BR>二期");

    const standin::Box after = Label().frame;
    EXPECT_EQ(Label().text_frame.text, u"根切り工事\n二期");
    EXPECT_GT(after.height, before.height + 5);
    EXPECT_NEAR(after.left + after.width / 2, before.left + before.width / 2, 1);
    EXPECT_NEAR(after.top + after.height * static_cast<float>(above),
                before.top + before.height * static_cast<float>(above), 1);
    EXPECT_EQ(Rename(u""), u"文字入力アシストフォーム （編集）:<色赤>根切り工事<BR>二期");
  }
}

TEST_F(Labels, ANameInACellMovesIntoANewBoxAtTheLabelPoint) {
  BaseSet_Cell_OR_TBOX(session, 0);
  const Rireki_Row line = Draw(u"<色赤>abc");
  Rename(u"");
  EXPECT_EQ(sheet.TextAt(line.anchor.row, line.anchor.column), u"abc");

  display.WhenModal<InteractiveForm>([](InteractiveForm& ask) { user::Click(ask.Command1); });
  EXPECT_EQ(Rename(u"=<%数@1>+1"), u"文字入力アシストフォーム （編集）:<色赤>abc");
  EXPECT_EQ(Label().text_frame.text, u"=1+1");
  EXPECT_EQ(Label().text_frame.font.name, u"ＭＳ ゴシック");
  EXPECT_NEAR(Label().frame.left + Label().frame.width / 2, line.label.left, 0.5);
  EXPECT_NEAR(Label().frame.top + Label().frame.height, line.label.top, 0.5);
  EXPECT_EQ(sheet.CellAt(line.anchor.row, line.anchor.column), nullptr);
}

TEST_F(Labels, AMissingOrLostLabelIsMadeAnew) {
  BaseSet_MojiPosition(session, 0);
  const Rireki_Row line = Draw(u"");
  EXPECT_EQ(Rename(u"一"), u"文字入力アシストフォーム （新規入力）:");
  EXPECT_EQ(Label().frame.top, static_cast<float>(line.label.top));

  sheet.shapes.Delete(sheet.shapes.Find(Line().text_box));
  sheet.Enter(line.anchor.row, line.anchor.column, u"メモ");
  EXPECT_EQ(Rename(u"二"), u"文字入力アシストフォーム:<色黒>メモ");
  EXPECT_EQ(Label().text_frame.text, u"二");
}

TEST_F(Labels, ALabelThatCannotBePlacedIsStillRecordedAndTheFailureShown) {
  BaseSet_Cell_OR_TBOX(session, 0);
  Rireki_Row line = Draw(u"掘削");
  line.attributes = u"0,x,";
  OpenedHistory(session).Write(line);
  display.expect_handler_errors = true;
  Rename(u"根切り");
  EXPECT_EQ(Label().text_frame.text, u"根切り");
  EXPECT_EQ(sheet.CellAt(line.anchor.row, line.anchor.column), nullptr);
  EXPECT_THAT(display.messages, ElementsAre(Field(&forms::MessageRequest::title, u"エラー")));
}

TEST_F(Labels, TheEditorEndsThreeClickInputButNotAPendingReplacement) {
  Draw(u"一");
  ClickCell(*this, {10, 8});
  session.EditRow = 7;
  Rename(u"二");
  EXPECT_EQ(session.EditRow, 7);
  EXPECT_EQ(BaseGet_ULine(session), 0);
  EXPECT_THAT(ReadSettingsSection(session, u"ThreePointData"), IsEmpty());

  display.expect_handler_errors = true;
  host.Calls().FailCall("Characters.Font", 2);
  Rename(u"三");
  EXPECT_FALSE(host.Calls().FailurePending());
  EXPECT_TRUE(host.Model().screen_updating);

  sheet.selection.shapes = {sheet.shapes.Add({}, u"Rectangle")};
  Call(session, "Func.KouteiMeishoTEIGI");
  EXPECT_THAT(display.messages, ElementsAre(Field(&forms::MessageRequest::title, u"エラー"),
                                            Field(&forms::MessageRequest::text,
                                                  u"この工程表ラインは登録されていません。")));
  // Cells are no line, and have no name to look for.
  sheet.selection.shapes.clear();
  Call(session, "Func.KouteiMeishoTEIGI");
  EXPECT_EQ(display.messages.size(), 2U);
}

}  // namespace
}  // namespace tarvelo::test
