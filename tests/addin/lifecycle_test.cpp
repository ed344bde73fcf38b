// The start-up with its move of old data files, the workbook hook and the shut-down.
#include "addin/data_migration.h"
#include "attributes/attributes_fixture.h"
#include "attributes/layer_form.h"
#include "core/folders.h"
#include "drawing/stored_clicks.h"
#include "runtime/text_file.h"
#include "settings_dialogs/title_window.h"
#include "support/call.h"
#include "support/fixture.h"
#include "support/lines.h"
#include "text/phrase_input.h"
#include "text/tree_form.h"
#include "toolbars/mini_toolbar.h"
#include "toolbars/toolbar.h"

namespace tarvelo::test {
namespace {

using forms::MessageRequest;
using testing::ElementsAre;
using testing::Field;
using testing::IsEmpty;

class Lifecycle : public Fixture {
 protected:
  // Replaces the three menu services with recorders. The 1 stored for fMida is overridden in the
  // first test, which expects the title window.
  Lifecycle() {
    Watch(services.menus.CellMenu_Add, u"cell menu");
    Watch(services.menus.ShapeMenu_Add, u"shape menu");
    Watch(services.menus.SheetNameChaneMenu_ADD, u"tab menu");
    BaseSet_fMida(session, 1);
    PutDataFile(kPresetFile, PresetLine({{48, u"画層2"}}) + u"\r\n");
  }

  // Notes each call, with the mode that it was made in.
  void Watch(std::function<void()>& service, TextView name) {
    // The mode is read when the service is called, not here. The name is kept as a TextView, so
    // its text has to outlive the service, as the literals do.
    service = [this, name] { calls.push_back(name + u":" + session.NowMode); };
  }

  // Empties XlApp first, so that the start-up has to find Excel for itself, also when a test
  // starts twice.
  void Start() {
    session.XlApp = {};
    Call(session, "RGMenuListSetting.ArrowListMenuSetting");
  }

  bool ToolbarIsUp() { return ToolbarInUse(session).IsVisible(); }

  std::vector<Text> calls;
};

TEST_F(Lifecycle, TheStartUpPreparesExcelAndShowsTheWindows) {
  DrawChain(session, 2);
  ClickCell(*this, {9, 9});
  // Leftovers are planted here for the start-up to deal with: a history count of 0, a stored
  // message, a command bar and a clicked cell. The checks below see that the count is worked out
  // again and the rest cleared.
  session.HistLastRow = 0;
  BaseSet_TBS(session, true);
  BaseSet_ReDrawMSG(session, u"Group 4");
  host.Model().command_bars.push_back(
      std::make_shared<standin::CommandBar>(standin::CommandBar{u"工程表再作図"}));
  BaseSet_fMida(session, 0);
  // The window is modal, so the handler has to unload it for the start-up to go on. By then the
  // mode is empty, whereas the menus were made in WinMain.
  display.WhenModal<frm_Midasi>([this](frm_Midasi& title) {
    calls.push_back(u"title:" + session.NowMode);
    title.Unload();
  });
  Start();

  EXPECT_THAT(calls, ElementsAre(u"cell menu:WinMain", u"shape menu:WinMain", u"tab menu:WinMain",
                                 u"title:"));
  EXPECT_TRUE(session.The<TreeForm>().IsLoaded() && session.The<ToolBarForm_mini>().IsLoaded());
  EXPECT_TRUE(ToolbarIsUp());
  EXPECT_EQ(ToolbarInUse(session).Command8.Caption(), u"↓");
  EXPECT_TRUE(session.ToolbarFormSel && session.WorkDaysMode);
  EXPECT_EQ(session.HistLastRow, 3);
  EXPECT_EQ(BaseGet_ReDrawMSG(session), u"");
  EXPECT_EQ(host.Model().window_state, -4137);
  EXPECT_EQ(host.Model().workbooks.size(), 1);
  EXPECT_EQ(host.Model().FindCommandBar(u"工程表再作図"), nullptr);
  EXPECT_EQ(host.ActiveSheet().FormatAt(9, 9).interior.pattern, standin::kNone);
  EXPECT_THAT(display.messages, IsEmpty());
}

TEST_F(Lifecycle, TheStartUpAddsAMissingWorkbookAndGoesOnWithoutExcel) {
  host.Model().CloseWorkbook(host.Model().active_workbook);
  Start();
  EXPECT_EQ(host.ActiveWorkbook().sheets.size(), 1);
  EXPECT_THAT(calls, testing::Not(testing::Contains(u"title:")));

  // Hidden first, so that the last check can be met by the second start alone.
  ToolbarInUse(session).Hide();
  system.running_excel = nullptr;
  Start();
  EXPECT_TRUE(ToolbarIsUp());
}

TEST_F(Lifecycle, WithoutCodeNamesTheStartUpWarnsOnceAndQuits) {
  host.ActiveSheet().code_name.clear();
  host.Model().project_access_trusted = false;
  Start();
  // The list is compared whole and in order, so a repeated warning would fail the test.
  EXPECT_THAT(display.messages,
              ElementsAre(Field(&MessageRequest::title, u"CodeNameが取得出来ません。"),
                          Field(&MessageRequest::title, u"終了")));
  EXPECT_TRUE(host.Model().quit_requested);
  EXPECT_TRUE(ToolbarIsUp());
}

TEST_F(Lifecycle, TheStartUpMovesAnOldPhraseFileBeforeThePickerCreatesOne) {
  const Text old_path = JoinPath(kDocuments, u"トリメア文字入力.txt");
  // Loading the picker creates the phrase file, which is then put in the old place with the same
  // content.
  LoadPhrasePicker(session);
  session.The<TreeForm>().Unload();
  system.files.Put(old_path, system.files.Peek(DataPath(u"トリメア文字入力.txt")));
  system.files.Remove(DataPath(u"トリメア文字入力.txt"));
  Start();
  // This message proves the order. Had the picker run first, a new file with the same content
  // would stand in the data folder, and the old one would be removed without a mention, as the
  // next test shows for equal files.
  EXPECT_THAT(display.messages, ElementsAre(Field(&MessageRequest::title, u"移行完了")));
  EXPECT_FALSE(system.files.FileExists(old_path));
}

TEST_F(Lifecycle, OldDataFilesAreMovedButNeverLost) {
  MemoryFiles& files = system.files;
  const Text layers = JoinPath(kDocuments, u"トリメア画層リスト.txt");
  const Text presets = JoinPath(kDocuments, u"トリメアライン属性.txt");
  const Text phrases = JoinPath(kDocuments, u"トリメア文字入力.txt");
  const Text holidays = JoinPath(Utility_Program_Folder(session), u"祭日設定.ini");
  // Four cases: layers exists in the old place alone and is moved; presets differs from the new
  // file, and both stay; phrases equals it, so the old copy goes without a mention; holidays comes
  // from another folder and is read-only.
  for (const Text& path : {layers, presets, phrases, holidays}) files.Put(path, "old");
  files.SetReadOnly(holidays);
  PutDataFile(u"トリメアライン属性.txt", u"new");
  PutDataFile(u"トリメア文字入力.txt", u"old");

  // A failed move has to leave the old file whole and nothing in the new place. A partial file
  // there would differ from the old one, and the next run would then leave both where they are.
  files.disk_full = true;
  CarryOn([&] { SaveData_Folder_Migrate(session); });
  EXPECT_EQ(files.Peek(layers), "old");
  EXPECT_FALSE(files.FileExists(DataPath(u"トリメア画層リスト.txt")));

  files.disk_full = false;
  SaveData_Folder_Migrate(session);
  // The second run finds nothing more to move and stays silent, which the single expected message
  // proves.
  SaveData_Folder_Migrate(session);
  EXPECT_THAT(
      display.messages,
      ElementsAre(MessageRequest{
          u"下記設定データを「 " + DataFolderPath(session) +
              u" 」に移動しました。\r\n\r\n1 .　トリメア画層リスト.txt\r\n2 .　祭日設定.ini\r\n",
          u"移行完了"}));
  EXPECT_EQ(DataFile(u"トリメア画層リスト.txt"), u"old");
  EXPECT_EQ(DataFile(u"トリメアライン属性.txt"), u"new");
  EXPECT_EQ(files.Peek(presets), "old");
  EXPECT_FALSE(files.FileExists(layers) || files.FileExists(phrases));
}

TEST_F(Lifecycle, TheHookFollowsTheActiveSheet) {
  DrawChain(session, 2);
  const standin::SheetPtr chart = host.Model().ActiveSheet();
  host.Model().AddWorkbook();
  // This event leaves the count of the old sheet. The activation that follows reads the new one,
  // where an empty sheet gives 1; the chain of two gave 3.
  Call(session, "Func.ChangeSheet", u"NewWorkbook");
  EXPECT_EQ(session.HistLastRow, 3);

  Call(session, "Func.ChangeSheet", u"WorkbookActivate");
  EXPECT_EQ(std::pair(session.HistLastRow, session.NowMode), std::pair(1, Text{}));
  EXPECT_EQ(host.ActiveWorkbook().sheets.size(), 1);

  host.Model().ActivateWorkbook(host.Model().WorkbookOf(*chart));
  Call(session, "Func.ChangeSheet");
  EXPECT_EQ(std::pair(session.HistLastRow, session.NowMode), std::pair(3, Text{u"WinMain"}));
}

// Calls that come while a command is under way, here with its dialog open: one that would start
// another command does nothing and the readers answer, while those that keep the menus and the
// add-in in step with Excel are made once the command is over, each in its turn. The command may
// have left another workbook or sheet active, and so may the events that it raised.
TEST_F(Lifecycle, InTheMiddleOfACommandTheEventsWaitAndTheReadersAnswer) {
  Start();
  DrawChain(session, 2);
  const standin::SheetPtr chart = host.Model().ActiveSheet();
  ClickCell(*this, {9, 9});
  LineSet_LineWeight(session, 2.5F);
  BaseSet_ULine(session, -1);
  BaseSet_ZokuseiIndex(session, 42);
  display.foreground_title = u"メモ帳";
  calls.clear();
  const auto clicks = [&] { return StoredClicks(session).size(); };
  display.WhenModal<LayerForm>([&](LayerForm& dialog) {
    // These two calls are dropped, not put off: the chart still has 2 shapes at the end, and the
    // index is still 42.
    Call(session, "Toolbar_Style.DeleteLatestLine");
    Call(session, "RGBASE.ZokuseiIndexSave", 7);
    EXPECT_EQ(Call(session, "RGLINE.LineWeightGet"), Variant{2.5F});
    EXPECT_EQ(Call(session, "RGBASE.ZokuseiIndexGet"), Variant{42});
    EXPECT_EQ(Call(session, "RGBASE.U_LineGet"), Variant{true});
    Call(session, "Func.Button_Create");
    Call(session, "Func.MOJI_FORM_CLOSE");
    Call(session, "Func.Toolbar_Close", u"Book2");
    Call(session, "Func.ShortCut_Add");
    host.Model().AddWorkbook();
    Call(session, "Func.ChangeSheet", u"SheetActivate");
    // The same call a second time, with a change of sheet in between. The two rounds of notes,
    // first with an empty mode and then in WinMain, show that waiting calls are not merged into
    // one.
    Call(session, "Func.ShortCut_Add");
    EXPECT_THAT(calls, IsEmpty());
    // Another workbook is active by now, but the count is still that of the chart, since
    // ChangeSheet waits for the dialog to close.
    EXPECT_EQ(session.HistLastRow, 3);
    EXPECT_EQ(clicks(), 1);
    EXPECT_TRUE(session.The<TreeForm>().IsLoaded() && ToolbarIsUp());
    dialog.Unload();
  });
  Call(session, "Func.Layer_Show");
  EXPECT_THAT(calls, ElementsAre(u"cell menu:", u"shape menu:", u"tab menu:", u"cell menu:WinMain",
                                 u"shape menu:WinMain", u"tab menu:WinMain"));
  // The waiting ChangeSheet reads the sheet that is active when it runs, hence the 1 of the new,
  // empty workbook.
  EXPECT_EQ(std::pair(session.HistLastRow, session.NowMode), std::pair(1, Text{u"WinMain"}));
  EXPECT_EQ(clicks(), 0);
  EXPECT_FALSE(session.The<TreeForm>().IsLoaded() || ToolbarIsUp());
  EXPECT_EQ(chart->shapes.Count(), 2);
  EXPECT_EQ(BaseGet_ZokuseiIndex(session), 42);
}

TEST_F(Lifecycle, OnlyTheLastWorkbookResetsTheMenus) {
  Start();
  ToolbarInUse(session).Move(450, 600);
  display.foreground_title = u"メモ帳";
  const standin::WorkbookPtr second = host.Model().AddWorkbook();
  // With a second workbook open, neither call takes effect: the toolbar stays, and its position of
  // 450 is not stored.
  Call(session, "Func.Toolbar_Close", u"Ordelix.xla");
  Call(session, "Func.ShortCut_Dele");
  EXPECT_TRUE(ToolbarIsUp());
  EXPECT_NE(ReadSetting(session, keys::ToolX), u"450");

  host.Model().CloseWorkbook(second);
  Call(session, "Func.ShortCut_Dele");
  EXPECT_EQ(ReadSetting(session, keys::ToolX), u"450");
  Call(session, "Func.Toolbar_Close", u"ordelix.xla");
  EXPECT_FALSE(ToolbarIsUp());
}

}  // namespace
}  // namespace tarvelo::test
