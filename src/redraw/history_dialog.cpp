// Lists and deletes the lines of the active sheet.
#include "redraw/history_dialog.h"

#include <algorithm>
#include <cmath>

#include "attributes/layers.h"
#include "drawing/history.h"
#include "drawing/stored_clicks.h"
#include "drawing/tags.h"
#include "excel/excel.h"
#include "redraw/reconcile.h"
#include "runtime/convert.h"
#include "runtime/cp932.h"

namespace tarvelo {
namespace {

constexpr TextView kUnnamed = u"<ダミー工程>";
// Of a half-width character in the list's font.
constexpr int kCharacterPixels = 6;

bool HasLines(const Session& session) { return session.HistLastRow >= kFirstHistoryRow; }

int History_ByteWidth(TextView text) { return static_cast<int>(ToCp932(text).size()); }

// The system font's average character as it would be at the usual resolution.
int PlainDialogBaseUnit(forms::Display& display) {
  constexpr double kPlainTwipsPerPixel = 15;
  return static_cast<int>(
      std::lround(display.DialogBaseUnitPixels() * display.TwipsPerPixel() / kPlainTwipsPerPixel));
}

// Columns begin at even character positions.
int RoundedUpToEven(int width) { return width + width % 2; }

// The text of the anchor cell or else of the label. A label that is gone is struck from the row.
Text ProcessName(const excel::Sheet& sheet, const Rireki_Sheet& history, const Rireki_Row& line) {
  const excel::Range anchor = sheet.Cells(line.anchor.row, line.anchor.column);
  const Variant value = anchor.Value();
  Text name = value.IsCellError() ? anchor.Text() : ToText(value);
  if (!name.empty()) return name;
  if (line.text_box.empty()) return Text{kUnnamed};
  if (const auto box = sheet.Shapes().Find(line.text_box)) return box->AsTextBox().Text();
  history.SetTextBoxName(line.row, u"");
  return Text{kUnnamed};
}

}  // namespace

void HistryShow(Session& session) {
  // A history that cannot be read is not an empty one.
  if (!session.display.Attempt([&] { OpenHistory(session, IfMissing::kLeave); })) return;
  if (!HasLines(session)) {
    session.display.Message(u"現在登録されている履歴はありません。", u"確認");
    return;
  }
  // It steps aside, still loaded, while a layer's lines are deleted.
  auto& dialog = session.The<History>();
  do {
    dialog.ShowModal();
  } while (dialog.IsLoaded());
}

History::History(Session& session) : Form(session.display, u"History"), session_(session) {}

void History::Design() {
  Describe(u"ライン消去", {4980, 4290}, {.close_command = false});
  Place({
      {Label2, {150, 195, 3195, 255}, u"図形名称    工程名称    画層 の順"},
      {HSList, {150, 570, 3360, 3480}},
      {OK, {3645, 615, 1140, 360}, u"消去"},
      // A little lower than the first button's foot, as in the other dialogs.
      {Close, {3645, 1020, 1140, 360}, u"キャンセル"},
      {Label1, {3720, 1455, 1095, 375}, u"登録データ数"},
      {Label, {3840, 1815, 855, 375}, u"0"},
      {CommandButton1, {3630, 2100, 1140, 360}, u"ﾗｲﾝ全消去"},
      {Label3, {3675, 2700, 1215, 255}, u"画層ﾗｲﾝの削除"},
      {List1, {3720, 2985, 1110, 1140}, {}, u"削除したい画層名をダブルクリックして下さい"},
  });
  for (forms::Control* control : Placed()) {
    const bool fixed_pitch = control == &HSList || control == &List1 || control == &Label3;
    control->SetFont({fixed_pitch ? u"ＭＳ ゴシック" : u"ＭＳ Ｐゴシック", 9});
  }
  Label.Configure({.align = forms::Align::kCenter});
  HSList.Configure({.style = forms::ListStyle::kExtended, .scrolls_to_widest = true});
  List1.Configure({.scrolls_to_widest = true});
  HSList.SetTip({.balloon = true, .delay_ms = 100, .visible_ms = 1000});
  SetCancelButton(Close);

  HSList.item_tip = [this](int index) { return History_TipText(index); };
  HSList.on_double_click = OK.on_click = [this] { OK_Click(); };
  Close.on_click = [this] { Unload(); };
  CommandButton1.on_click = [this] { CommandButton1_Click(); };
  List1.on_double_click = [this] { List1_DblClick(); };
}

void History::OnLoad() {
  TP_ClearPoints(session_);
  AI_Rireki_Seigou(session_);
}

void History::OnActivate() {
  // A dialog that cannot show the lines closes, and says why rather than vanish.
  const bool filled = session_.display.Attempt([&] {
    ReadEntries();
    FillLineList();
    FillLayerList();
  });
  if (!filled || entries_.empty()) Unload();
}

void History::OnUnload() {
  CarryOn([&] { session_.XlApp.SetScreenUpdating(true); });
}

void History::ReadEntries() {
  entries_.clear();
  const auto history = OpenHistory(session_, IfMissing::kLeave);
  if (!history) return;
  const excel::Sheet sheet = session_.XlApp.ActiveSheet();
  for (const Rireki_Row& line : history->ReadAll()) {
    entries_.push_back({line, Utility_NewLine_To_BR(ProcessName(sheet, *history, line))});
  }
  std::reverse(entries_.begin(), entries_.end());
}

void History::FillLineList() {
  std::vector<Text> items;
  int group_width = 0;
  int name_width = 0;
  int layer_width = 0;
  for (const auto& [line, name] : entries_) {
    items.push_back(line.group + u"\t" + name + u"\t" + line.layer);
    group_width = std::max(group_width, History_ByteWidth(line.group));
    name_width = std::max(name_width, History_ByteWidth(name));
    layer_width = std::max(layer_width, History_ByteWidth(line.layer));
  }
  HSList.SetItems(items);
  Label.SetCaption(ToText(HSList.Count()));

  const int name_column = RoundedUpToEven(group_width + 1);
  const int layer_column = RoundedUpToEven(group_width + name_width + 4);
  // In the units of a plain screen: the list enlarges its stops with its font.
  const int units_per_character = 2 * (PlainDialogBaseUnit(GetDisplay()) / 4);
  HSList.SetTabStops({name_column * units_per_character, layer_column * units_per_character});
  HSList.SetScrollWidthPixels((layer_column + layer_width + 2) * kCharacterPixels);
}

void History::FillLayerList() {
  List1.Clear();
  for (const Entry& entry : entries_) {
    const Text& layer = entry.line.layer;
    if (!layer.empty() && List1.Find(layer) == forms::kNoItem) List1.Add(layer);
  }
  const int count = List1.Count();
  List1.SetEnabled(count > 0);
  Label3.SetTip(count > 0 ? u"このシートには " + ToText(count) + u" 画層の登録ラインがあります。"
                          : u"このシートに画層登録ラインはありません。");
}

Text History::History_TipText(int index) const {
  const auto& [line, name] = entries_.at(index);
  return u"【図形名】\r\n" + line.group + u"\r\n\r\n【工程名】\r\n" +
         Utility_BR_To_NewLine(name, LineBreak::kForDialogs) + u"\r\n\r\n【画層名】\r\n" +
         line.layer;
}

void History::OK_Click() {
  std::vector<Entry> selected;
  for (const int index : HSList.SelectedIndexes()) selected.push_back(entries_.at(index));
  Erase(selected);
  Unload();
}

void History::CommandButton1_Click() {
  Unload();
  if (session_.display.AskOkCancel(u"全てのラインを消去してもいいですか?", u"注意")) {
    Erase(entries_);
  }
}

void History::List1_DblClick() {
  if (List1.Index() == forms::kNoItem) return;
  const Text layer = List1.Value();
  Hide();
  Layer_Lines_Delete(session_, layer);
  if (!HasLines(session_)) Unload();
}

// Newest first is bottom up, so the rows still to go keep their numbers.
void History::Erase(const std::vector<Entry>& entries) {
  const auto failure = CarryOn([&] {
    const excel::ScreenUpdatingOff quiet{session_.XlApp};
    const Rireki_Sheet history = OpenedHistory(session_);
    for (const Entry& entry : entries) EraseLine(session_, history, entry.line, AnchorText::kClear);
  });
  // The count tells the next command where the lines end.
  const auto recount = CarryOn([&] { OpenHistory(session_, IfMissing::kLeave); });
  if (failure) {
    session_.display.Message(u"エラーコード：H555", u"エラー");
  } else if (recount) {
    session_.display.ReportError(*recount);
  }
}

}  // namespace tarvelo
