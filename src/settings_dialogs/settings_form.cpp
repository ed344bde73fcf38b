// The settings form as a whole: filling it, saving it, its simpler pages and the ways out of it.
#include "settings_dialogs/settings_form.h"

#include <algorithm>

#include "attributes/preset_editor.h"
#include "core/folders.h"
#include "core/helpers.h"
#include "core/services.h"
#include "core/session.h"
#include "drawing/stored_clicks.h"
#include "excel/excel.h"
#include "runtime/convert.h"
#include "runtime/scope.h"
#include "settings_dialogs/installation.h"
#include "settings_dialogs/keisen_dialog.h"
#include "settings_dialogs/maintenance.h"
#include "settings_dialogs/stored_choice.h"
#include "sheets/holiday_dialog.h"
#include "toolbars/refreshers.h"

namespace tarvelo {
namespace {

constexpr int kNoArrowhead = 0;

// Values of NetWorkMSG, which records how the form was left.
constexpr TextView kLeftByCancel = u"Cancel";
constexpr TextView kLeftForDialog = u"HolidayColor";
constexpr TextView kLeftForChart = u"CreatSheet";

struct ToolbarStyle {
  TextView in_use;
  TextView chosen;
};

constexpr ToolbarStyle kTabStyle{u"現在、タブ式ツールバーで使用中",
                                 u"タブ式ツールバーに変更します。"};
constexpr ToolbarStyle kFullDisplay{u"現在、全表示式ツールバーで使用中",
                                    u"全表示式ツールバーに変更します。"};

void FollowArrowhead(forms::ComboBox& style, forms::ComboBox& length, forms::ComboBox& width) {
  style.on_click = [&] {
    length.SetEnabled(style.Index() != kNoArrowhead);
    width.SetEnabled(style.Index() != kNoArrowhead);
  };
}

void RestartWithoutSaving(Session& session) {
  const excel::Workbooks books = session.XlApp.Workbooks();
  for (int32_t index = books.Count(); index >= 1; --index) books.Item(index).SetSaved(true);
  session.XlApp.Quit();
  Utility_Restart_Tool_Run(session);
}

}  // namespace

NetWork::NetWork(Session& session) : Form(session.display, u"NetWork"), session_(session) {}

void NetWork::ShowArrowPage() {
  // The whole form may still be open beside the toolbar, after a reset was declined.
  Unload();
  Load();
  ReduceToArrowheads();
  ShowModal();
}

void NetWork::Design() {
  LayOut();
  ConnectPresetPage();
  ConnectLinePage();
  ConnectSheetPage();
  ConnectVersionPage();
  ToolbarStyleCHG.on_click = [this] { ToolbarStyleCHG_Click(); };
  on_key_down = [this](const forms::KeyEvent& key) {
    if (key.code == forms::kKeyF1) Utility_Help_Show(session_);
  };

  SetDefaultButton(OK);
  SetCancelButton(Cancel);
  OK.on_click = [this] { OK_Click(); };
  // A field with a refused entry must not keep the user in the form.
  Cancel.SetCausesValidation(false);
  Cancel.on_click = [this] { Cancel_Click(); };
  Command1.on_click = [this] { OpenHolidayCalendar(); };
  Command2.on_click = [this] { OpenRuledLines(); };
  CreatSheet.on_click = [this] { CreatSheet_Click(); };
  Command5.on_click = [this] {
    if (OK_Click() == Excel::kStays) session_.services.templates.ShowMonthDialog();
  };
  Command6.on_click = [this] {
    if (OK_Click() == Excel::kStays) session_.services.templates.ShowWeekDialog();
  };
}

void NetWork::ConnectLinePage() {
  Guard(DevR, [this] { return Accept(DevR, NetWork_DevRCheck(DevR.Value())); });
  FollowArrowhead(始点形状, 始点長さ, 始点幅);
  FollowArrowhead(終点形状, 終点長さ, 終点幅);
  RerekiSheet_CHECK.on_click = [this] { RerekiSheet_CHECK_Click(); };
  for (int index = 0; index < kDummyLineShapeCount; ++index) {
    K_D_Option[index].on_click = [this, index] { K_D_Option_Click(index); };
  }
}

// The form also shows the stored shape this way, which changes nothing.
void NetWork::K_D_Option_Click(int index) {
  const bool chosen = index != StoredIndex(session_, keys::K_D, kDummyLineShapeCount);
  LineSet_K_D(session_, index);
  if (chosen && before_deletion_) before_deletion_->Keep(keys::K_D, ToText(index));
}

void NetWork::ConnectVersionPage() {
  const auto connect_link = [this](forms::Label& link, void (*open)(Session&)) {
    link.on_mouse_move = [this, &link](const forms::MouseEvent&) { HighlightLink(&link); };
    link.on_click = [this, open] {
      open(session_);
      Cancel_Click();
    };
  };
  connect_link(Label23, OpenMailToContact);
  connect_link(Label28, OpenHomePage);
  SSTab.on_mouse_move = [this](const forms::MouseEvent&) { HighlightLink(nullptr); };
  Command4.on_click = [this] { Command4_Click(); };
}

void NetWork::OnLoad() {
  ZokuseiEditMark = false;
  before_deletion_.reset();
  DevR.SetValue(keys::DR.fallback);
  Start_Date.SetValue(ToText(NextMonthFirstDay(session_.system.Today())));
}

void NetWork::OnActivate() {
  if (ZokuseiEditMark) return;
  filling_ = true;
  const ScopeExit filled{[this] { filling_ = false; }};
  CarryOn([this] { FillPresetPage(); });
  CarryOn([this] { TP_ClearPoints(session_); });
  CarryOn([this] { sheet_size_ = SizeOfNewSheet(session_); });
  FillFields();
  FillSwitches();
  CarryOn([this] {
    const int page = std::clamp<int>(BaseGet_Page(session_), kPresetPage, kVersionPage);
    if (SSTab.Pages()[page].visible) SSTab.SetCurrent(page);
  });
  CarryOn([this] { Excel_Stop(session_); });
}

void NetWork::OnUnload() {
  CarryOn([this] { Excel_Start(session_); });
}

std::array<NetWork::StoredList, 8> NetWork::StoredLists() {
  return {{
      {Combo1, keys::LineMoveWithCell},
      {始点長さ, keys::ArrowStartLength},
      {終点長さ, keys::ArrowEndLength},
      {始点幅, keys::ArrowStartWidth},
      {終点幅, keys::ArrowEndWidth},
      {始点形状, keys::ArrowStartHeadStyle},
      {終点形状, keys::ArrowEndHeadStyle},
      {列の基本単位Combo, keys::CREATSHEETMODULE},
  }};
}

// The lists come after the texts, which the unit list reckons with.
void NetWork::FillFields() {
  const auto fill = [this](forms::TextBox& field, auto read) {
    CarryOn([&] { field.SetValue(ToText(read(session_))); });
  };
  fill(DevR, LineGet_DR);
  fill(行, BaseGet_StartRow);
  fill(列, BaseGet_StartColumn);
  fill(行数, BaseGet_CreatRowCount);
  fill(列数, BaseGet_CreatSheetColumnCount);
  fill(分割数, BaseGet_Division);
  fill(Point_Row, BaseGet_CreatRowHeight);
  fill(Point_Column, BaseGet_CreatSheetColumnWidth);
  fill(Start_Date, BaseGet_StartDate);
  for (const auto& [list, key] : StoredLists()) ShowStoredChoice(session_, key, list);
  ShowUnit();
  CarryOn([this] { 列数確認(); });
}

void NetWork::FillSwitches() {
  const auto fill = [this](forms::CheckBox& box, const SettingKey& key) {
    bool on = ToBool(key.fallback);
    CarryOn([&] { on = ToInt32(ReadSetting(session_, key)) != 0; });
    box.SetValue(on);
  };
  ToolbarStyleCHG.SetValue(session_.ToolbarFormSel);
  fill(ToggleButton1, keys::DClickPattern);
  fill(Check1, keys::Kirisute);
  fill(RerekiSheet_CHECK, keys::RerekiSheetDelete);
  // The captions have to follow also where no value has changed.
  ShowToolbarStyle();
  CarryOn([this] { ToggleButton1_Click(); });
  CarryOn([this] { RerekiSheet_CHECK_Click(); });
  ShowDummyLineShape();
}

void NetWork::ShowDummyLineShape() {
  K_D_Option[StoredIndex(session_, keys::K_D, kDummyLineShapeCount)].SetValue(true);
}

void NetWork::SettingDATA_SAVE() {
  BaseSet_StartRow(session_, ToInt32(行.Value()));
  BaseSet_StartColumn(session_, ToInt32(列.Value()));
  BaseSet_CreatRowCount(session_, ToInt32(行数.Value()));
  BaseSet_CreatSheetColumnCount(session_, ToInt32(列数.Value()));
  BaseSet_CreatRowHeight(session_, ToSingle(Point_Row.Value()));
  BaseSet_CreatSheetColumnWidth(session_, ToSingle(Point_Column.Value()));
  BaseSet_StartDate(session_, ToDate(Start_Date.Value(), session_.system.Today().Year()));

  // The stored precision, whose default is 6, has been checked only if the user went into it.
  const int32_t precision =
      std::clamp(WholeNumber(DevR.Value()).value_or(kFinestCorners), 0, kFinestCorners);
  DevR.SetValue(ToText(precision));
  LineSet_DR(session_, precision);

  for (const auto& [list, key] : StoredLists()) SaveSetting(session_, key, ToText(list.Index()));
  BaseSet_Division(session_, ToInt32(分割数.Value()));
  BaseSet_Page(session_, SSTab.Current());
  BaseSet_DClickPattern(session_, ToggleButton1.Value() ? 1 : 0);
}

void NetWork::RerekiSheet_CHECK_Click() {
  const bool ask = RerekiSheet_CHECK.Value();
  RerekiSheet_CHECK.SetCaption(ask ? u"確認する" : u"確認しない");
  BaseSet_RerekiSheetDelete(session_, ask ? 1 : 0);
}

// Merely opening the form must not undo a choice that waits for the next start.
void NetWork::ToolbarStyleCHG_Click() {
  ShowToolbarStyle();
  if (!filling_) BaseSet_TBS(session_, ToolbarStyleCHG.Value());
}

void NetWork::ShowToolbarStyle() {
  const ToolbarStyle& present = session_.ToolbarFormSel ? kTabStyle : kFullDisplay;
  const ToolbarStyle& other = session_.ToolbarFormSel ? kFullDisplay : kTabStyle;
  const bool pending = ToolbarStyleCHG.Value() != session_.ToolbarFormSel;
  ToolbarStyleCHG.SetCaption(pending ? other.chosen : present.in_use);
  TBMsg.SetCaption(pending ? present.in_use : u"");
  Label7.SetCaption(pending ? u"表示形式を変更した時は、再起動後に適用されます。" : u"");
}

void NetWork::HighlightLink(const forms::Label* pointed_at) {
  for (forms::Label* link : {&Label23, &Label28}) {
    link->SetForeColor(link == pointed_at ? forms::kRed : forms::kNoColor);
    link->SetFont(link == pointed_at ? GetFont().Underlined() : GetFont());
  }
}

NetWork::Excel NetWork::OK_Click() {
  const bool three_click_input = BaseGet_ULine(session_) != 0;
  SettingDATA_SAVE();
  ToolBar_RefreshAll(session_);
  if (three_click_input && !ToggleButton1.Value()) {
    BaseSet_ULine(session_, StoredFlag(true));
    Refresh_ULine(session_);
  }
  const ScopeExit close{[this] { Close(); }};
  return Label7.Caption().empty() ? Excel::kStays : OfferRestart();
}

NetWork::Excel NetWork::OfferRestart() {
  Hide();
  if (!GetDisplay().AskYesNo(u"ツールバーの表示形式が変更されています。\r\n\r\n"
                             u"ブックを保存せずにエクセルを強制再起動しますか？",
                             u"確認")) {
    return Excel::kStays;
  }
  RestartWithoutSaving(session_);
  return Excel::kRestarts;
}

// This is the way out that is left when the settings cannot be written.
void NetWork::Cancel_Click() {
  CarryOn([this] { BaseSet_NetWorkMSG(session_, kLeftByCancel); });
  if (before_deletion_) GetDisplay().Attempt([this] { before_deletion_->PutBack(session_); });
  Close();
}

void NetWork::Close() {
  ZokuseiTable().clear();
  Unload();
  if (auto* editor = session_.Existing<Zksi_CHG>()) editor->Unload();
}

void NetWork::OpenHolidayCalendar() {
  SettingDATA_SAVE();
  BaseSet_NetWorkMSG(session_, kLeftForDialog);
  BaseSet_PrgMsg(session_, Text{kBackToSettings});
  Unload();
  ShowHolidayCalendar(session_);
}

void NetWork::OpenRuledLines() {
  SettingDATA_SAVE();
  BaseSet_NetWorkMSG(session_, kLeftForDialog);
  Unload();
  session_.The<Keisen>().ShowModal();
}

void NetWork::CreatSheet_Click() {
  SettingDATA_SAVE();
  BaseSet_NetWorkMSG(session_, kLeftForChart);
  const ScopeExit unload{[this] { Unload(); }};
  Hide();
  GetDisplay().DoEvents();
  NetworkSheet_Creat(session_);
}

void NetWork::Command4_Click() {
  Hide();
  if (!GetDisplay().AskYesNo(u"エクセルを強制終了しても宜しいですか？", u"初期化処理")) {
    // Hiding has ended the opener's wait.
    Show();
    return;
  }
  Unload();
  SaveData_Delete_Quit(session_);
  Utility_Restart_Tool_Run(session_);
}

}  // namespace tarvelo
