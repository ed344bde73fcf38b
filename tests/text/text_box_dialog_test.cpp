// The text-box settings dialog, and its turns with the shadow dialog.
#include "text/text_box_dialog.h"

#include "support/fixture.h"
#include "support/user.h"

namespace tarvelo::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class TextBoxDialog : public Fixture {
 protected:
  // Ends with OK.
  void Show(const std::function<void()>& play) {
    display.WhenModal<Moji_TO_TEXTBOX>([&](Moji_TO_TEXTBOX&) {
      play();
      user::Click(form.OKButton);
    });
    MojiForm_Show_Loop(session);
  }

  Text Stored(std::initializer_list<SettingKey> wanted) {
    Text values;
    for (const SettingKey& key : wanted) values += ReadSetting(session, key) + u",";
    return values;
  }

  Moji_TO_TEXTBOX& form = session.The<Moji_TO_TEXTBOX>();
};

TEST_F(TextBoxDialog, OkSavesEveryControl) {
  int32_t painted = 0;
  services.toolbar.PaintTextColor = [&](int32_t color) { painted = color; };
  Show([&] {
    EXPECT_TRUE(host.Model().interactive);
    EXPECT_THAT(form.FONT_NAME.Items(),
                ElementsAre(u"ＭＳ Ｐゴシック", u"ＭＳ ゴシック", u"ＭＳ 明朝", u"Arial"));
    user::Choose(form.FONT_NAME, u"Arial");
    user::Fill(form.Offset_Value_BOX, u"2.5");
    user::Press(form, forms::kKeyEnter);
    EXPECT_TRUE(form.Font_SIZE_TEXTBOX.HasFocus());
    user::Fill(form.Font_SIZE_TEXTBOX, u"20.4");
    user::Fill(form.WAKU_Weight, u"1.25");
    user::Click(form.FONT_BOLD);
    for (const forms::Color color : {0xFF, 0xFF00, 0xFF0000, -1}) {
      display.AnswerColor(color < 0 ? std::nullopt : std::optional{color});
    }
    for (auto* swatch :
         {&form.Moji_Color_PX, &form.BACK_Color_PX, &form.WAKU_COLOR, &form.WAKU_COLOR}) {
      user::Click(*swatch);
    }
    user::Slide(form.FONT_Slider, 5);
    user::Choose(form.WAKU_SENSHU, u"長破線");
    user::Choose(form.WAKU_HONSU, u"2本線");
    user::Click(form.WAKU_UMU);
    user::Click(form.Yes_OR_No);

    EXPECT_EQ(Stored({keys::MojiIchi_Saiteki, keys::WAKU_UMU}), u"0,1,");
    EXPECT_TRUE(form.pic1.Visible() && !form.pic2.Visible() && !form.WAKU_SENSHU.Enabled());
    EXPECT_EQ(form.SampleText.GetFont(), forms::Font(u"Arial", 14).Bold());
    EXPECT_EQ(form.SampleText.BackColor(), forms::Rgb(255, 255, 192));
  });
  EXPECT_EQ(Stored({keys::FONT_NAME, keys::MOJI_FONT_SIZE, keys::TBOX_Offset_Value, keys::TBXW,
                    keys::FONT_BOLD, keys::FONT_ITALIC, keys::FONT_COLOR, keys::BACK_COLOR,
                    keys::WAKU_COLOR, keys::FONT_FILL, keys::WAKU_SENSHU, keys::WAKU_SENHONSUU,
                    keys::WAKU_UMU, keys::ShowShadow}),
            u"Arial,20,2,1.25,1,0,FF,FF00,FF0000,5,2,1,0,0,");
  EXPECT_EQ(painted, 0xFF);
}

TEST_F(TextBoxDialog, ABadEntryKeepsItOpenWithNothingSaved) {
  const struct {
    forms::TextBox& field;
    TextView typed;
    TextView message;
  } cases[] = {
      {form.Font_SIZE_TEXTBOX, u"大", u"フォントサイズの設定値が不正です。"},
      {form.Font_SIZE_TEXTBOX, u"4.5", u"フォントサイズは、5以上20以下に設定して下さい"},
      {form.Font_SIZE_TEXTBOX, u"1e30", u"フォントサイズは、5以上20以下に設定して下さい"},
      {form.Offset_Value_BOX, u"", u"ラインからの距離 hの設定値が不正です。"},
      {form.Offset_Value_BOX, u"20.5", u"ラインからの距離 hは、0以上20以下に設定して下さい"},
      {form.WAKU_Weight, u"x", u"0.5以上、6.0以下の数値を入力して下さい。"},
      {form.WAKU_Weight, u"0.49", u"0.5以上、6.0以下の値を入力して下さい。"},
  };
  Show([&] {
    user::Click(form.FONT_ITALIC);
    for (const auto& bad : cases) {
      const Text good = bad.field.Value();
      user::Fill(bad.field, bad.typed);
      user::Click(form.OKButton);
      EXPECT_THAT(display.MessageTexts(), ElementsAre(bad.message));
      EXPECT_TRUE(bad.field.HasFocus());
      user::Fill(bad.field, good);
      display.messages.clear();
    }
    EXPECT_EQ(LineGet_FONT_ITALIC(session), 0);
  });
}

TEST_F(TextBoxDialog, TickingTheShadowOpensItsDialogAndKeepsTheEntries) {
  int shadow_dialogs = 0;
  services.dialogs.ShowShadowSettings = [&] {
    ++shadow_dialogs;
    throw Error(kTypeMismatch);
  };
  display.WhenModal<Moji_TO_TEXTBOX>([](Moji_TO_TEXTBOX& dialog) {
    user::Fill(dialog.Font_SIZE_TEXTBOX, u"14");
    user::Slide(dialog.FONT_Slider, 4);
    user::Click(dialog.Shadow);
  });
  Show([] {});
  EXPECT_EQ(Stored({keys::MOJI_FONT_SIZE, keys::FONT_FILL, keys::ShowShadow}), u"14,10,1,");

  Show([&] {
    user::Slide(form.FONT_Slider, 8);
    EXPECT_TRUE(form.Shadow.Value());
    user::Slide(form.FONT_Slider, 7);
  });
  EXPECT_EQ(Stored({keys::FONT_FILL, keys::ShowShadow}), u"7,0,");
  EXPECT_EQ(shadow_dialogs, 1);
}

TEST_F(TextBoxDialog, NeverWritesOldValuesOverAPreset) {
  services.dialogs.ShowShadowSettings = [] { ADD_FAILURE(); };
  Show([] {});
  LineSet_FONT_NAME(session, u"消えた書体");
  LineSet_FONT_BOLD(session, -1);
  LineSet_FONT_FILL(session, 5);
  LineSet_ShowShadow(session, 1);
  BaseSet_MojiIchi_Saiteki(session, -1);
  Show([] {});
  EXPECT_EQ(Stored({keys::FONT_NAME, keys::FONT_BOLD, keys::FONT_FILL, keys::ShowShadow,
                    keys::MojiIchi_Saiteki}),
            u"消えた書体,1,10,1,1,");

  BaseSet_MOJI_FONT_SIZE(session, 9);
  form.Unload();
  EXPECT_EQ(BaseGet_MOJI_FONT_SIZE(session), 9);
  EXPECT_THAT(display.messages, IsEmpty());
}

}  // namespace
}  // namespace tarvelo::test
