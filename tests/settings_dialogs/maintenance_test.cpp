// Deleting the saved data, and the administrator's report.
#include "attributes/attributes_fixture.h"
#include "support/call.h"
#include "support/new_sheet_fixture.h"

namespace tarvelo::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The code "123456789" with the salt AB CD, as the memory port hashes it in seven rounds.
constexpr TextView kCodeHash = u"7:ABCD:313233343536373839abcd07";

class Maintenance : public NewSheetFixture {
 protected:
  void SetCodeHash(TextView hash) {
    system.registry[RegistryRoot::kLocalMachine][u"Software\\Tarvelo2002"][u"AccessCodeHash"] =
        hash;
  }

  void Report(std::optional<Text> answer = u"123456789") {
    display.AnswerInput(std::move(answer));
    Call(session, "Func.Setting_Data_GET");
    EXPECT_TRUE(host.Model().screen_updating && host.Model().enable_events);
    EXPECT_THAT(display.messages, IsEmpty());
  }
};

TEST_F(Maintenance, DeletesTheSettingsAndLetsExcelAskAboutUnsavedWork) {
  BaseSet_Division(session, 7);
  host.Model().display_alerts = false;
  host.Model().hooks.quit = [&] { EXPECT_TRUE(host.Model().display_alerts); };
  host.Calls().FailCall(1);
  Call(session, "Func.Delete_data");
  EXPECT_THAT(
      display.messages,
      ElementsAre(Said(u"保存データを削除しました。\r\n\r\nエクセルを終了します。", u"ソルネア")));
  EXPECT_EQ(BaseGet_Division(session), 2);
  EXPECT_TRUE(host.Model().quit_requested && session.settings_were_reset);
}

TEST_F(Maintenance, AFailedDeletionIsNotCalledASuccess) {
  settings.read_only = true;
  Call(session, "Func.Delete_data");
  ASSERT_EQ(display.messages.size(), 1U);
  EXPECT_EQ(display.messages[0].title, u"エラー");
  EXPECT_FALSE(session.settings_were_reset);
}

TEST_F(Maintenance, TheReportListsTheSectionsAsText) {
  SetCodeHash(kCodeHash);
  SaveSetting(session, {kBaseSection, u"=1+1"}, u"=A1");
  SaveSetting(session, {kBaseSection, u"TBCLRI"}, u"00E10");
  SaveSetting(session, {u"Other", u"Key"}, u"hidden");
  Report();

  EXPECT_THAT(display.input_boxes,
              ElementsAre(forms::InputRequest{
                  u"パスワードを入力して下さい。", u"管理者専用コマンド", {}, true}));
  EXPECT_EQ(host.ActiveSheet().name, u"設定値報告書");
  EXPECT_EQ(AllShown(u"A1:AL1").size(), 18U);
  EXPECT_EQ(Shown(u"C1") + Shown(u"AI1") + MergeAround(u"AI1"), u"BASENetworkAI1:AJ1");
  EXPECT_THAT(AllShown(u"A2:AL9"), ElementsAre(u"=1+1", u"=A1", u"TBCLRI", u"00E10"));
  EXPECT_THAT(Lines(u"C1:D3", standin::Edge::kBottom), ElementsAre(kMediumBorder));
  EXPECT_THAT(Lines(u"A1:B1", standin::Edge::kBottom), ElementsAre(kMediumBorder));

  Report();
  EXPECT_EQ(host.ActiveWorkbook().sheets.size(), 3U);
  EXPECT_EQ(Shown(u"D3"), u"00E10");
}

TEST_F(Maintenance, OnlyTheInstallationsCodeOpensTheReport) {
  Report(u"");
  Report();
  for (const TextView damaged : {u"123456789", u"::", u"7:ABCD:", u"x:ABCD:31"}) {
    SetCodeHash(damaged);
    Report();
  }
  SetCodeHash(kCodeHash);
  Cells(u"C3").Select();
  host.Model().hooks.selection_change = [](const auto&) { ADD_FAILURE() << "taken for a click"; };
  Report(u"12345678");
  Report(std::nullopt);
  EXPECT_EQ(host.ActiveWorkbook().sheets.size(), 1U);
  EXPECT_EQ(session.XlApp.ActiveCell().Address(), u"A1");
}

TEST_F(Maintenance, WithoutASheetOfItsOwnTheReportWritesNothing) {
  SetCodeHash(kCodeHash);
  Cells(u"A1").SetValue(u"工程");
  host.Calls().FailCall("Sheets.Add");
  Report();
  EXPECT_FALSE(host.Calls().FailurePending());
  EXPECT_THAT(AllShown(u"A1:AL9"), ElementsAre(u"工程"));
}

}  // namespace
}  // namespace tarvelo::test
