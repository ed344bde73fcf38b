// Builds the cell menu, and keeps it in step with the settings.
#include "toolbars/cell_menu.h"

#include <algorithm>

#include "core/folders.h"
#include "core/settings.h"
#include "toolbars/menu_entries.h"
#include "toolbars/preset_list.h"
#include "toolbars/toolbar.h"

namespace tarvelo {
namespace {

// Static tables describe the add-in's entries, and RebuildMenu turns them into controls when
// CellMenu_Add runs. CellMenu_Refresh then finds those controls by position alone, so it needs an
// earlier CellMenu_Add and enums that agree with the tables. It reads the stored settings and the
// toolbar in use, and writes check marks, button states, the preset box and visibility. MenuShow
// only stores the next view's number, and LineZokusei_CHG turns the box's selection into an answer
// for its caller.
constexpr MenuEntry kLineStyles[] = {{u"実線(&R)", u"CHG_Jisen"},
                                     {u"点線(&T)", u"CHG_Tensen"},
                                     {u"1点鎖線(&I)", u"CHG_Itten"},
                                     {u"2点鎖線(&I)", u"CHG_Niten"}};
constexpr MenuEntry kLineForms[] = {{u"1本線(&I)", u"CHG_Ippnsen"},
                                    {u"2本線(&N)", u"CHG_Nihonsen"},
                                    {u"ｻｲﾝｶｰﾌﾞ(&S)", u"CHG_SinCurve"},
                                    {u"ジグザグ線(&I)", u"CHG_ZiZuZaGu"}};
constexpr MenuEntry kHolidayReaches[] = {{u"選択セルの列全体(&A)", u"CHG_Holi_DBC"},
                                         {u"選択セルより下のみ(&O)", u"CHG_Holi_DBC"}};
constexpr MenuEntry kLayerChoices[] = {{u"有効(&Y)", u"LayerInZokuseiYESNO"},
                                       {u"無効(&N)", u"LayerInZokuseiYESNO"}};

constexpr MenuEntry kOptions[] = {
    {.caption = u"ﾗｲﾝの線種(&L)", .items = kLineStyles},
    {.caption = u"ﾗｲﾝの形状(&N)", .items = kLineForms},
    {.caption = u"ﾀﾞﾌﾞﾙｸﾘｯｸ休日列変更(&D)", .items = kHolidayReaches},
    {.caption = u"ﾗｲﾝ属性の画層(&G)", .items = kLayerChoices},
    {u"ﾗｲﾝ・端部の色(&C)", u"CommandBarComboBox_Of_Color"},
    {u"垂直部の角度変更(&K)", u"角度変更"},
    {u"現在のシート名変更(&R)", u"Change_ActiveSheetName"},
};
// Counted from 1 in the order of kOptions, as Office collections count; moving a row there means
// moving its name here.
enum OptionPosition { kLineStyleOption = 1, kLineFormOption, kHolidayOption, kLayerOption };

constexpr MenuEntry kEntries[] = {
    {u"ラインの削除(&X)", u"LatestLine", 1786, u"ラインを削除して行きます", true},
    {u"３点クリックライン引き(&R)", u"Three_Point_Line", 1033},
    {u"文字の入力(&W)", u"文字入力", 176},
    {u"現在のライン属性を保存(&Z)", u"ライン属性保存"},
    {.macro = u"ライン属性変更", .type = excel::msoControlComboBox},
    {.caption = u"設定値の変更(&L)", .items = kOptions},
    {u"ﾀﾞﾌﾞﾙｸﾘｯｸによる休日列変更(&U)", u"DClick", 297},
    {u"設定シートの表示(&E)", u"Ctrl_E", 64},
    {u"ヘルプの表示(&Q)", u"HelpFile", 49},
    {.macro = u"MenuShow", .begins_group = true},
};
// Positions in kEntries, from 1. They hold because RebuildMenu inserts the rows at 1, 2, 3 and so
// on, ahead of Excel's entries.
enum EntryPosition {
  kThreeClickEntry = 2,
  kPresetBox = 5,
  kOptionsEntry = 6,
  kDoubleClickEntry = 7,
  // The last of ours, and never hidden.
  kViewEntry = 10
};

struct View {
  // As stored in ShortCutMenu.
  int32_t number;
  bool shows_ours;
  bool shows_excels;
  // Caption of the view entry while this view is on; it names the view a click leads to, not the
  // present one.
  TextView way_on;
};

// The numbers run from 1 without a gap, since MenuShow takes the size of this table as the highest
// one.
constexpr View kViews[] = {{1, true, true, u"工程表ﾒﾆｭｰのみ表示(&A)"},
                           {2, true, false, u"EXCELﾒﾆｭｰのみ表示(&A)"},
                           {3, false, true, u"工程表･EXCELﾒﾆｭｰ表示(&A)"}};

excel::CommandBar CellMenu(Session& session) { return session.XlApp.CommandBars().Item(kCellMenu); }

int32_t ButtonState(bool down) { return down ? excel::msoButtonDown : excel::msoButtonUp; }

void CheckOptions(Session& session, const excel::CommandBarControls& options) {
  CheckOnly(options.Item(kLineStyleOption), LineGet_LineStyleLine(session));
  CheckOnly(options.Item(kLineFormOption), LineGet_LineNumLine(session));
  CheckOnly(options.Item(kHolidayOption), BaseGet_ACTcellLow(session));
  // A stored 1 gives index 0 and checks the first item, 2 gives 1 and checks the second; 0 or less
  // gives -1, which checks neither.
  CheckOnly(options.Item(kLayerOption), std::max(LineGet_ILayer(session), 0) - 1);
}

// The list is read without a word, so a missing data folder is told here, once rather than at
// every right click.
void FillPresetBox(Session& session, const excel::CommandBarControl& box) {
  DataFolder_CheckOnce(session);
  const PresetChoices choices = CurrentPresetChoices(session);
  box.Clear();
  for (const Text& name : choices.names) box.AddItem(name);
  // ListIndex counts from 1 and takes 0 as no selection, so a chosen of -1 selects nothing.
  box.SetListIndex(choices.chosen + 1);
}

void ShowView(const excel::CommandBarControls& entries, int32_t number) {
  const View* view = std::ranges::find(kViews, number, &View::number);
  // An unknown number leaves the caption and the visible entries as they were.
  if (view == std::end(kViews)) return;
  entries.Item(kViewEntry).SetCaption(view->way_on);
  const int32_t count = entries.Count();
  for (int32_t at = 1; at <= count; ++at) {
    if (at == kViewEntry) continue;
    entries.Item(at).SetVisible(at < kViewEntry ? view->shows_ours : view->shows_excels);
  }
}

}  // namespace

void CellMenu_Add(Session& session) { RebuildMenu(CellMenu(session), kEntries); }

void CellMenu_Refresh(Session& session) {
  const excel::CommandBarControls entries = CellMenu(session).Controls();
  CheckOptions(session, entries.Item(kOptionsEntry).Controls());
  FillPresetBox(session, entries.Item(kPresetBox));
  const excel::CommandBarControl three_click = entries.Item(kThreeClickEntry);
  three_click.SetEnabled(true);
  three_click.SetState(ButtonState(ToolbarInUse(session).Check1.Value()));
  entries.Item(kDoubleClickEntry).SetState(ButtonState(BaseGet_DClickPattern(session) != 0));
  ShowView(entries, BaseGet_ShortCutMenu(session));
}

void MenuShow(Session& session) {
  int32_t number = 0;
  CarryOn([&] { number = BaseGet_ShortCutMenu(session); });
  // 1 goes to 2, 2 to 3, and 3 back to 1; so does anything out of range, including the 0 that
  // stays when the read assigns nothing.
  const bool has_next = number >= 1 && number < std::ssize(kViews);
  BaseSet_ShortCutMenu(session, has_next ? number + 1 : 1);
}

int32_t LineZokusei_CHG(Session& session) {
  const excel::CommandBarControl box = CellMenu(session).Controls().Item(kPresetBox);
  // With nothing selected ListIndex is 0, which is raised to 1 so that the first entry is looked
  // at.
  const int32_t position = std::max(box.ListIndex(), 1);
  if (box.List(position) != kByHandEntry) return position;
  // The setting counts from 0, the box from 1. Only the by-hand entry is stored here; for a preset
  // the caller gets the position and the setting stays as it is.
  BaseSet_ZokuseiIndex(session, position - 1);
  return kNoPresetChosen;
}

}  // namespace tarvelo
