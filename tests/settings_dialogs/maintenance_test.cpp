// Deleting the saved data, and the administrator's report.
#include "attributes/attributes_fixture.h"
#include "support/call.h"
#include "support/failing_calls.h"
#include "support/new_sheet_fixture.h"

namespace tarvelo::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The code "123456789" with the salt AB CD, as the memory port hashes it in seven rounds.
constexpr TextView kCodeHash = u"7:ABCD:313233343536373839abcd07";

// Takes any Rig, because the failure test at the end builds its own rigs without the fixture.
void SetCodeHash(Rig& rig, TextView hash) {
  rig.system.registry[RegistryRoot::kLocalMachine][u"Software\\Tarvelo2002"][u"AccessCodeHash"] =
      hash;
}

// Writes the report, which says nothing unless it fails.
void Report(Rig& rig, std::optional<Text> answer = u"123456789") {
  // The answer has to be waiting before the call, since the command asks for the code while it
  // runs.
  rig.display.AnswerInput(std::move(answer));
  Call(rig.session, "Func.Setting_Data_GET");
  EXPECT_TRUE(rig.ExcelIsUsable());
}

class Maintenance : public NewSheetFixture {
 protected:
  // Without test:: the name would find this member, which hides the free function and takes no
  // rig.
  void SetCodeHash(TextView hash) { test::SetCodeHash(*this, hash); }

  void Report(std::optional<Text> answer = u"123456789") {
    test::Report(*this, std::move(answer));
    EXPECT_THAT(display.messages, IsEmpty());
  }
};

TEST_F(Maintenance, DeletesTheSettingsAndLetsExcelAskAboutUnsavedWork) {
  BaseSet_Division(session, 7);
  host.Model().display_alerts = false;
  // Excel drops unsaved work without a question if it quits while alerts are off, so they must be
  // on again by this moment.
  host.Model().hooks.quit = [&] { EXPECT_TRUE(host.Model().display_alerts); };
  // Even with its first call to Excel failing, the command must delete, report success and quit.
  host.Calls().FailCall(1);
  Call(session, "Func.Delete_data");
  EXPECT_THAT(
      display.messages,
      ElementsAre(Said(u"保存データを削除しました。\r\n\r\nエクセルを終了します。", u"ソルネア")));
  // With the stored 7 gone, reading falls back to 2.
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
  // Excel would turn these entries into formulas, and 00E10 into the number 0, if the report did
  // not write them as text.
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
  // The border closes each block under its last row: row 3 for the two entries in C and D, and the
  // heading itself for a section without entries.
  EXPECT_THAT(Lines(u"C1:D3", standin::Edge::kBottom), ElementsAre(kMediumBorder));
  EXPECT_THAT(Lines(u"A1:B1", standin::Edge::kBottom), ElementsAre(kMediumBorder));

  Report();
  // The second report gets a new sheet: the one at the start and two reports make three.
  EXPECT_EQ(host.ActiveWorkbook().sheets.size(), 3U);
  EXPECT_EQ(Shown(u"D3"), u"00E10");
}

TEST_F(Maintenance, OnlyTheInstallationsCodeOpensTheReport) {
  // No hash is stored yet, so neither an empty answer nor the right code may open the report.
  Report(u"");
  Report();
  // The memory port keeps only the low byte of the count, so the last one would match.
  for (const TextView damaged :
       {u"123456789", u"::", u"7:ABCD:", u"x:ABCD:31", u"1048583:ABCD:313233343536373839abcd07"}) {
    // The last count, 1048583, is 1048576 + 7, so its low byte is the 7 of the valid hash. It has
    // to be refused for its size, before the hashes are compared.
    SetCodeHash(damaged);
    Report();
  }
  SetCodeHash(kCodeHash);
  Cells(u"C3").Select();
  // A refused command still moves the selection from C3 to A1, but must do so without raising the
  // event that a user's click would.
  host.Model().hooks.selection_change = [](const auto&) { ADD_FAILURE() << "taken for a click"; };
  Report(u"12345678");
  Report(std::nullopt);
  EXPECT_EQ(host.ActiveWorkbook().sheets.size(), 1U);
  EXPECT_EQ(session.XlApp.ActiveCell().Address(), u"A1");
}

TEST_F(Maintenance, WithoutASheetOfItsOwnTheReportWritesNothingAndSaysWhy) {
  SetCodeHash(kCodeHash);
  // If the report went on after the failed Sheets.Add, it would write over this sheet, and the
  // text in A1 would show the damage.
  Cells(u"A1").SetValue(u"工程");
  host.Calls().FailCall("Sheets.Add");
  display.expect_handler_errors = true;
  // The member Report expects no messages, so the free one is called here.
  test::Report(*this);
  EXPECT_FALSE(host.Calls().FailurePending());
  EXPECT_THAT(AllShown(u"A1:AL9"), ElementsAre(u"工程"));
  ASSERT_EQ(display.messages.size(), 1U);
  EXPECT_EQ(display.messages[0].title, u"エラー");
}

// Every sheet's name and what its cells show.
std::vector<Text> Contents(const Rig& rig) {
  std::vector<Text> facts;
  for (const standin::SheetPtr& sheet : rig.host.ActiveWorkbook().sheets) {
    facts.push_back(sheet->name);
    for (const auto [row, column] : sheet->FilledCells(sheet->UsedArea())) {
      facts.push_back(sheet->TextAt(row, column));
    }
  }
  return facts;
}

// Any one call may fail: the report then says so once, and the user's own sheet stays as it was.
TEST(MaintenanceFailures, AFailingCallIsShownOnceAndCostsNothing) {
  const auto run = [](Rig& rig) {
    SetCodeHash(rig, kCodeHash);
    SaveSetting(rig.session, {kBaseSection, u"TBCLRI"}, u"00E10");
    rig.host.ActiveSheet().Enter(1, 1, u"工程");
    // Started after the preparations, so that the trace lists what the report itself calls.
    rig.host.Calls().StartTrace();
    Report(rig);
  };
  Rig sound;
  run(sound);
  // The sound run supplies both the number of calls to fail and the contents to compare with, so
  // it has to succeed first.
  ASSERT_THAT(sound.display.messages, IsEmpty());
  const size_t calls = sound.host.Calls().Trace().size();
  for (size_t call = 1; call <= calls; ++call) {
    SCOPED_TRACE(testing::Message()
                 << "call " << call << ", " << sound.host.Calls().Trace()[call - 1]);
    Rig rig;
    rig.display.expect_handler_errors = true;
    const Switches before = SwitchesOf(rig);
    rig.host.Calls().FailCall(static_cast<int64_t>(call));
    run(rig);
    // A failure still pending was never met, and the round would have proved nothing.
    EXPECT_FALSE(rig.host.Calls().FailurePending());
    EXPECT_EQ(SwitchesOf(rig), before);
    // A call that is tried again and then succeeds needs no message.
    ASSERT_LE(rig.display.messages.size(), 1U);
    if (rig.display.messages.empty()) {
      // Silence is accepted only for a complete report: one that lost a cell or a sheet without a
      // message differs from the sound run here.
      EXPECT_EQ(Contents(rig), Contents(sound));
    } else {
      EXPECT_EQ(rig.display.messages[0].title, u"エラー");
    }
    // New sheets go in front of the user's own, which therefore stays last. Its used area must
    // still be the single cell A1.
    const standin::Sheet& own = *rig.host.ActiveWorkbook().sheets.back();
    EXPECT_EQ(own.TextAt(1, 1), u"工程");
    EXPECT_EQ(own.UsedArea(), (standin::Area{1, 1, 1, 1}));
  }
}

}  // namespace
}  // namespace tarvelo::test
