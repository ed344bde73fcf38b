// The small dialogs: ruled lines, waves, shadows, the dummy line and the title.
#include "core/services.h"
#include "settings_dialogs/keisen_dialog.h"
#include "settings_dialogs/shadow_dialog.h"
#include "settings_dialogs/title_window.h"
#include "settings_dialogs/wave_dialog.h"
#include "settings_fixture.h"

namespace tarvelo::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Works the small dialogs as a user would and compares what ends up in the settings store. A modal
// dialog gets its handler from display.WhenModal before the call that shows it, and the stored
// values are read after that call returns. Store and dialogs belong to one session, so a later
// step in a test starts from what the earlier ones saved.
class OptionDialogs : public SettingsFixture {
 protected:
  Text Stored(std::initializer_list<SettingKey> keys) {
    std::vector<Text> values;
    for (const SettingKey& key : keys) values.push_back(ReadSetting(session, key));
    return Join(values, u" ");
  }

  // Works the shadow dialog, presses OK if it is still open, and gives the four keys.
  Text Shadow(const std::function<void(ShadowSetting&)>& work) {
    display.WhenModal<ShadowSetting>([&](ShadowSetting& dialog) {
      work(dialog);
      // Work that presses Cancel has unloaded the dialog already, and OK must not be clicked after
      // that.
      if (dialog.IsLoaded()) user::Click(dialog.OKButton);
    });
    services.dialogs.ShowShadowSettings();
    return Stored({keys::ShadowDate, keys::Select_Shadow, keys::Shadow_COLOR, keys::Shadow_Trans});
  }
};

TEST_F(OptionDialogs, RuledLinesAreSavedOnlyByOk) {
  int returns = 0;
  services.dialogs.ShowSettings = [&] { ++returns; };
  auto& dialog = session.The<Keisen>();
  dialog.Show();
  user::Choose(dialog.Boxes[0], u"Dash");
  user::Click(dialog.Command2);
  EXPECT_THAT(ReadSettingsSection(session, kKeisenSection), IsEmpty());

  SaveSetting(session, {kKeisenSection, u"1"}, u"4");
  SaveSetting(session, {kKeisenSection, u"2"}, u"5");
  // A text among numbers. The saved values below are twelve digits in a row, so OK has to replace
  // it with a number.
  SaveSetting(session, {kKeisenSection, u"4"}, u"点線");
  dialog.Show();
  user::Choose(dialog.Boxes[11], u"Thick ");
  user::Click(dialog.OK);
  Text saved;
  for (const Setting& key : ReadSettingsSection(session, kKeisenSection)) saved += key.value;
  EXPECT_EQ(saved, u"025140400103");
  EXPECT_EQ(returns, 2);
}

TEST_F(OptionDialogs, ChoosingAWaveAsksForItsShape) {
  display.WhenModal<SinCurve_ZiZuZaGu>([](SinCurve_ZiZuZaGu& dialog) {
    EXPECT_EQ(dialog.Caption(), u"サインカーブの設定");
    EXPECT_TRUE(dialog.OK.HasFocus());
    user::Fill(dialog.YamanoTakasa, u"20.4");
    user::Fill(dialog.Baisu, u"1.25");
    user::Fill(dialog.Bunkatu, u"7.5");
    user::Press(dialog, forms::kKeyEnter);
    EXPECT_TRUE(dialog.Combo1.HasFocus());
    user::Choose(dialog.Combo1, u"する");
    EXPECT_EQ(dialog.Label7.Caption(), u"( 始点から終点までｻｲﾝｶｰﾌﾞ )");
    user::Press(dialog, forms::kKeyEnter);
    user::Press(dialog, forms::kKeyEnter);
  });
  // The setter itself brings up the dialog, so the handler has to be in place before this call. Of
  // the entries, 20.4 is stored as 20 and 7.5 as 8, while 1.25 keeps its fraction.
  LineSet_LineNumLine(session, 2);
  EXPECT_EQ(
      Stored({keys::SinCurve_Height, keys::SinCurve_k, keys::SinBunkatu, keys::SinHikidasiSen}),
      u"20 1.25 8 0");
}

// The checks run in two rounds: first whether all three entries are numbers, then whether they are
// in range. Hence "99", too high, is passed over while the peaks hold "x", and "4.5" is named only
// when all three are numbers. Within a round the order is height, peaks, divisions. The last row
// gets past 5 and 5.5, each at an end of its range, and fails on the odd 5.
TEST_F(OptionDialogs, TheWaveDialogNamesTheFirstBadEntry) {
  const struct {
    TextView height, peaks, divisions, message, focus;
  } cases[] = {
      {u"", u"x", u"x", u"山の高さの設定値が不正です。", u"YamanoTakasa"},
      {u"99", u"x", u"x", u"山の個数の設定値が不正です。", u"Baisu"},
      {u"99", u"9", u"x", u"分割数の設定値が不正です。", u"Bunkatu"},
      {u"4.5", u"9", u"5", u"山の高さは、5以上20以下に設定して下さい", u"YamanoTakasa"},
      {u"5", u"1e300", u"5", u"山の個数は、0.5以上5.5以下に設定して下さい", u"Baisu"},
      {u"5", u"5.5", u"5", u"分割数は、4以上10以下の偶数にして下さい", u"Bunkatu"},
  };
  SaveSetting(session, keys::LineNumLine, u"3");
  auto& dialog = session.The<SinCurve_ZiZuZaGu>();
  dialog.Show();
  EXPECT_EQ(dialog.Caption(), u"ジグザグラインの設定");
  for (const auto& [height, peaks, divisions, message, focus] : cases) {
    user::Fill(dialog.YamanoTakasa, height);
    user::Fill(dialog.Baisu, peaks);
    user::Fill(dialog.Bunkatu, divisions);
    user::Click(dialog.OK);
    // One message per OK, even where several entries are bad. Told() empties the list, so no row
    // sees the message of the row before.
    EXPECT_THAT(Told(), ElementsAre(Said(message, u"注意")));
    EXPECT_EQ(dialog.ActiveControl()->Name(), focus);
  }
  EXPECT_EQ(LineGet_SinCurve_Height(session), 8);
}

TEST_F(OptionDialogs, EachShadowColourSavesItsOwnKeys) {
  const auto own_color = [&](ShadowSetting& dialog, forms::Color color) {
    user::Click(dialog.Option102);
    display.AnswerColor(color);
    user::Click(dialog.S_COLOR);
    // No answer stands for a colour box that was cancelled; the colour chosen just before has to
    // stay.
    display.AnswerColor(std::nullopt);
    user::Click(dialog.S_COLOR);
    user::Click(dialog.ck1);
  };
  // Blue is stored as FF0000 because Windows colours keep blue in the high byte.
  EXPECT_EQ(Shadow([&](ShadowSetting& dialog) {
              EXPECT_TRUE(dialog.ShapeOption(14).Value());
              EXPECT_FALSE(dialog.ck1.Enabled() || dialog.S_COLOR.Enabled());
              user::Click(dialog.ShapeOption(20));
              own_color(dialog, forms::kBlue);
            }),
            u"20 102 FF0000 1");
  EXPECT_EQ(Shadow([&](ShadowSetting& dialog) {
              user::Click(dialog.ShapeOption(1));
              own_color(dialog, forms::kRed);
              user::Click(dialog.CancelButton);
            }),
            u"20 102 FF0000 1");
  // Red is chosen, but Option101 is in force at OK, so the colour key keeps the blue of the first
  // run.
  EXPECT_EQ(Shadow([&](ShadowSetting& dialog) {
              own_color(dialog, forms::kRed);
              user::Click(dialog.Option101);
            }),
            u"20 101 FF0000 1");
  EXPECT_EQ(Shadow([&](ShadowSetting& dialog) {
              EXPECT_FALSE(dialog.ck1.Value());
              user::Click(dialog.Option100);
              EXPECT_FALSE(dialog.S_COLOR.Enabled());
            }),
            u"20 100 FF0000 0");

  SaveSetting(session, keys::ShadowDate, u"21");
  SaveSetting(session, keys::Select_Shadow, u"x");
  EXPECT_EQ(Shadow([](ShadowSetting&) {}), u"21 x FF0000 0");
}

TEST_F(OptionDialogs, TheDummyLineDialogClosesSixSecondsAfterTheLastChoice) {
  Text countdown;
  LineSet_K_D(session, 7);
  display.WhenModal<K_D_Line_Form>([&](K_D_Line_Form& dialog) {
    EXPECT_TRUE(dialog.K_D_Option[1].Value() && dialog.Picture1[1].Visible());
    for (int second = 0; second < 4; ++second) user::Wait(dialog.Timer1);
    EXPECT_EQ(dialog.Caption(), u"工程ライン高さ設定 (自動的に閉じます ２ 秒)");
    user::Click(dialog.K_D_Option[2]);
    EXPECT_TRUE(dialog.Picture1[2].Visible() && !dialog.Picture1[1].Visible());
    // The digit is the fourth character from the end, before " 秒)". The first 5 is read right
    // after the choice and the second after one tick; the sixth tick closes the dialog. The limit
    // of 9 ends the loop if it stays open.
    while (dialog.IsLoaded() && countdown.size() < 9) {
      countdown += dialog.Caption()[dialog.Caption().size() - 4];
      user::Wait(dialog.Timer1);
    }
  });
  services.dialogs.ShowDummyLineSettings();
  EXPECT_EQ(countdown, u"５５４３２１");
  // The choice is stored although no button was pressed before the dialog closed.
  EXPECT_EQ(LineGet_K_D(session), 2);
}

TEST_F(OptionDialogs, TheTitleGoesByItselfOrForGood) {
  display.WhenModal<frm_Midasi>([](frm_Midasi& title) {
    // Nine ticks pass the wrap once: tick 8 shows bar 0, and tick 9 shows bar 1 again.
    for (int tick = 1; tick <= 9; ++tick) {
      user::Wait(title.Timer2);
      for (int bar = 0; bar < 8; ++bar) EXPECT_EQ(title.Shape1[bar].Visible(), bar == tick % 8);
    }
    user::Wait(title.Timer1);
  });
  session.The<frm_Midasi>().ShowModal();
  EXPECT_EQ(BaseGet_fMida(session), 0);

  display.WhenModal<frm_Midasi>([](frm_Midasi& title) { user::Click(title.Check1); });
  session.The<frm_Midasi>().ShowModal();
  EXPECT_EQ(BaseGet_fMida(session), 1);
}

}  // namespace
}  // namespace tarvelo::test
