// The settings form's list of presets. Its commands write the preset file at once.
#include <algorithm>

#include "attributes/function_keys.h"
#include "attributes/preset_editor.h"
#include "attributes/presets.h"
#include "core/helpers.h"
#include "core/lists.h"
#include "core/session.h"
#include "settings_dialogs/preset_changes.h"
#include "settings_dialogs/settings_form.h"
#include "settings_dialogs/stored_choice.h"
#include "toolbars/preset_list.h"

namespace tarvelo {
namespace {

constexpr TextView kResetCode = u"114";

}  // namespace

void NetWork::ConnectPresetPage() {
  ListBox2.on_double_click = [this] { Rename_Click(); };
  Rename.on_click = [this] { Rename_Click(); };
  del.on_click = [this] { del_Click(); };
  SB.on_up = [this] { MovePreset(-1); };
  SB.on_down = [this] { MovePreset(1); };
  Command8.on_click = [this] { Command8_Click(); };
}

PresetTable& NetWork::ZokuseiTable() const { return session_.The<LoadedPresets>().ZokuseiTable; }

// The placeholder for an empty table is only in the list, so it can never reach the file.
void NetWork::NetWork_ZokuseiListLoad() {
  ZokuseiTable() = Zokusei_ListLoad(session_);
  std::vector<Text> names;
  for (const ZokuseiRecord& preset : ZokuseiTable()) names.push_back(PresetName(preset));
  if (names.empty()) names.emplace_back(kNoItems);
  ListBox2.SetItems(names);
  ListBox2.SetIndex(0);
  // A line without a name is listed under the same placeholder, but is a preset all the same.
  const bool has_presets = !ZokuseiTable().empty();
  del.SetEnabled(has_presets);
  Rename.SetEnabled(has_presets);
  SB.SetEnabled(has_presets);
}

void NetWork::FillPresetPage() {
  NetWork_ZokuseiListLoad();
  ListBox2.SetIndex(std::min(ListBox2.Count() - 1, SelectedPresetIndex(session_)));
}

void NetWork::Zokusei_ALL_Tekiyou(int32_t index) {
  BaseSet_ZokuseiIndex(session_, index);
  ZokuseiCombo_Load(session_);
}

// Makes the preset the toolbar's, unless the present options were changed by hand.
void NetWork::ReloadAndFollow(int index) {
  NetWork_ZokuseiListLoad();
  ListBox2.SetIndex(index);
  Zokusei_ALL_Tekiyou(index);
  ApplyChosenPreset();
}

// The line page follows what the preset changes, or else OK would store the old arrowheads again.
// A damaged preset applies up to its first bad field: the list's command has still succeeded.
void NetWork::ApplyChosenPreset() {
  std::vector<Text> before;
  for (const StoredList& each : StoredLists()) before.push_back(ReadSetting(session_, each.key));
  CarryOn([this] { Zokusei_Combo_Apply(session_); });
  for (auto old = before.begin(); const auto& [list, key] : StoredLists()) {
    if (ReadSetting(session_, key) != *old++) ShowStoredChoice(session_, key, list);
  }
  ShowDummyLineShape();
}

// The same in place of any such changes.
void NetWork::ReloadAndApply(int index) {
  BaseSet_ChangeZokusei(session_, 0);
  ReloadAndFollow(index);
  FKeyLabels_Refresh(session_);
}

void NetWork::del_Click() {
  if (ListBox2.Count() == 1) {
    GetDisplay().Message(u"最低一つの属性データが必要です。", u"削除出来ません。");
    return;
  }
  const int index = ListBox2.Index();
  const Text name = ListBox2.Value();
  if (name.empty() || name == kNoItems) return;
  if (!GetDisplay().AskYesNo(u"属性名「 " + name + u" 」を削除しても良いですか？",
                             u"やり直しは出来ません")) {
    return;
  }
  const int last_left = ListBox2.Count() - 2;
  if (!DeletePreset(session_, ZokuseiTable(), index)) return;
  if (!before_deletion_) before_deletion_.emplace(session_);
  before_deletion_->FollowDeletion(index);
  ReloadAndApply(std::min(index, last_left));
}

void NetWork::MovePreset(int step) {
  const int from = ListBox2.Index();
  const int to = from + step;
  if (from == forms::kNoItem || to < 0 || to >= ListBox2.Count()) return;
  if (!ExchangePresets(session_, ZokuseiTable(), from, to)) return;
  if (before_deletion_) before_deletion_->FollowExchange(from, to);
  ReloadAndFollow(to);
}

void NetWork::Rename_Click() {
  const int index = ListBox2.Index();
  if (index == forms::kNoItem || index >= std::ssize(ZokuseiTable())) return;
  if (!ZokuseiTable()[index].Has(ZokuseiField::kName)) return;
  ZokuseiEditMark = true;
  Hide();
  GetDisplay().Attempt([&] { EditPreset(index); });
  // The editor has given Excel its input back.
  CarryOn([this] { Excel_Stop(session_); });
  ShowModal();
}

void NetWork::EditPreset(int index) {
  session_.The<LoadedPresets>().ZokuseiEditRow = index;
  session_.The<Zksi_CHG>().ShowModal();
  if (NetWork_ZokuseiListSave(session_, ZokuseiTable())) {
    before_deletion_.reset();
    ReloadAndApply(index);
  } else {
    // The next command would otherwise store the change that has just been reported as lost.
    NetWork_ZokuseiListLoad();
    ListBox2.SetIndex(std::min(index, ListBox2.Count() - 1));
  }
}

bool NetWork::ConfirmPresetReset() {
  forms::Display& display = GetDisplay();
  const TextView note =
      IsAnyKeyAssigned(session_) ? u"\r\n\r\n( ファンクションキーの設定も解除されます。)" : u"";
  return display.AskYesNo(u"全属性データを初期データに戻してもいいですか？" + note, u"確認") &&
         display.AskYesNo(u"本当に初期データに戻していいですね" + note, u"属性データの初期化") &&
         display.InputBox(u"本当に初期化しても良いなら、「114」と入力して下さい。" + note,
                          u"初期化の再確認") == kResetCode;
}

void NetWork::Command8_Click() {
  if (!ConfirmPresetReset()) {
    GetDisplay().Message(u"中止しました。", u"メッセージ");
  } else if (RestoreBuiltInPresets(session_)) {
    before_deletion_.reset();
    ReloadAndApply(0);
  }
}

}  // namespace tarvelo
