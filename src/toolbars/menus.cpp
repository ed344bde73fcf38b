// Builds the shape menu and the tab menu, and resets all menus at the end.
#include "toolbars/menus.h"

#include "core/helpers.h"
#include "core/session.h"
#include "drawing/command_bars.h"
#include "drawing/history_upkeep.h"
#include "excel/versions.h"
#include "forms/display.h"
#include "redraw/marking.h"
#include "runtime/convert.h"
#include "toolbars/cell_menu.h"
#include "toolbars/menu_entries.h"
#include "toolbars/positions.h"

namespace tarvelo {
namespace {

// Adapts two of Excel's own context menus: the shape menu gets the entries of a table in front of
// its own, and the tab menu has one existing entry turned over to the add-in. A right click comes
// in through ShortCut_ReNew, which builds the menus if they are not whole and then either opens
// the shape menu or refreshes the cell menu. WorkDaysMode in the session decides the check mark in
// the submenu, so changing it means building the shape menu anew. At the end the resets undo these
// changes.
constexpr TextView kShapeMenu = u"Shapes";
constexpr TextView kTabMenu = u"Ply";
constexpr TextView kMenuBar = u"Worksheet Menu Bar";

constexpr MenuEntry kWorkDaysChoices[] = {{u"す る(&Y)", u"JitudouYES"},
                                          {u"しない(&N)", u"JitudouNO"}};

constexpr MenuEntry kShapeEntries[] = {
    {u"ラインの再作図(&S)", u"ReDraw", 346, u"ラインを再作図します。"},
    {u"工程名称の編集・入力(&M)", u"ReKouteiName", 44, u"工程名称を入力します。", true},
    {u"ラインの画層変更(&L)", u"Chg_Layer", 91, u"画層変更"},
    {.caption = u"実働作業日数を考慮(&J)", .begins_group = true, .items = kWorkDaysChoices},
    {.macro = u"OrvaniSakuzu"},
    {u"工程表範囲の設定(&W)", u"Koutei_Hani", 393, u"工程表範囲を指定します。"},
};
// Counted from 1, as Item counts: the submenu has index 3 in kShapeEntries and so is entry 4. This
// holds because RebuildMenu puts the table in front of Excel's entries, and it must change with
// the order of the table.
constexpr int32_t kWorkDaysEntry = 4;

excel::CommandBar Menu(Session& session, TextView name) {
  return session.XlApp.CommandBars().Item(name);
}

void ChooseWorkDays(Session& session, bool keep_working_days) {
  session.WorkDaysMode = keep_working_days;
  const excel::CommandBar menu = Menu(session, kShapeMenu);
  // Read before the menu is rebuilt, because ShowPopup would otherwise open it at the pointer.
  const int32_t left = menu.Left();
  const int32_t top = menu.Top();
  ShapeMenu_Add(session);
  const forms::CommandMenu chosen_here{session.display};
  menu.ShowPopup(left, top);
}

void TakeOverRenaming(Session& session) {
  const excel::CommandBar menu = Menu(session, kTabMenu);
  // The position below counts Excel's own entries, so earlier changes have to go first.
  menu.Reset();
  // The entry to take over stands third from Excel 2007 on and fourth before it: major version 12
  // gives 3, version 11 gives 4.
  const int32_t position = ToInt32(Excel_MajorVersion(session)) >= excel::kExcel2007 ? 3 : 4;
  const excel::CommandBarControls entries = menu.Controls();
  const excel::CommandBarControl rename = entries.Item(position);
  rename.SetCaption(u"この工程表のシート名を変更(&R)");
  rename.SetOnAction(u"Change_ActiveSheetName");
  rename.SetBeginGroup(true);
  // The next entry starts a group too, which leaves the renaming between two separators.
  entries.Item(position + 1).SetBeginGroup(true);
}

}  // namespace

void ShapeMenu_Add(Session& session) {
  const excel::CommandBar menu = Menu(session, kShapeMenu);
  RebuildMenu(menu, kShapeEntries);
  // The choices stand in the order yes, no, so true checks item 0 and false item 1.
  CheckOnly(menu.Controls().Item(kWorkDaysEntry), session.WorkDaysMode ? 0 : 1);
  RedrawMode_Relabel(session);
}

bool ShowShapeMenuForLines(Session& session) {
  const Text type = session.XlApp.Selection().TypeName();
  if (type != excel::kGroupType && type != excel::kSeveralShapesType) return false;
  const forms::CommandMenu chosen_here{session.display};
  Menu(session, kShapeMenu).ShowPopup();
  return true;
}

void JitudouYES(Session& session) { ChooseWorkDays(session, true); }
void JitudouNO(Session& session) { ChooseWorkDays(session, false); }

void SheetNameChaneMenu_ADD(Session& session) {
  if (const auto failure = CarryOn([&] { TakeOverRenaming(session); })) {
    session.display.Message(u"SheetNameChaneMenu_ADDモジュールでエラー発生",
                            u"エラー番号 " + ToText(failure->Number()));
  }
}

void ShortCut_ReNew(Session& session) {
  // A build that failed, even one that nobody could be told of, is made good here.
  if (!session.The<OurMenus>().whole) ShortCutMenus_Build(session);
  if (!ShowShapeMenuForLines(session)) CellMenu_Refresh(session);
}

void ShortCutMenus_Reset(Session& session) {
  FirstError failures;
  for (const TextView name : {kCellMenu, kShapeMenu, kTabMenu}) {
    failures.CarryOn([&] { TryTwice([&] { Menu(session, name).Reset(); }); });
  }
  // Thrown only after the loop, so that a menu that cannot be reset does not keep the others from
  // their turn.
  if (failures.Get()) throw *failures.Get();
}

void ShortCutMenu_ResetAll(Session& session) {
  ShortCutMenus_GiveBack(session);
  Menu(session, kMenuBar).Reset();
  Rireki_Sheet_LinkCheck(session);
  // Saving after a reset of the settings would write a position back into them.
  if (!session.settings_were_reset) ToolPosition_Save(session);
}

}  // namespace tarvelo
