// The history of the active sheet: opening it, and adding, finding and deleting its lines.
#include "drawing/history.h"

#include <algorithm>
#include <vector>

#include "core/helpers.h"
#include "drawing/history_upkeep.h"
#include "excel/excel.h"
#include "forms/display.h"
#include "runtime/scope.h"

namespace tarvelo {
namespace {

constexpr int32_t kLastRowOfEmptyHistory = kFirstHistoryRow - 1;

void WarnAboutCodeNames(Session& session) {
  session.display.Message(
      u"Excel2002 以降をご使用の場合に、このエラーが発生します。\r\n\r\n\r\n"
      u"【解決方法】\r\n\r\n"
      u"１．[ツール] メニューの [マクロ] をポイントし、[セキュリティ] をクリックします。"
      u"\r\n\r\n"
      u"２．[セキュリティ] ダイアログ ボックスで、[信頼のおける発行元] タブをクリックします。"
      u"\r\n\r\n"
      u"３．[Visual Basic プロジェクトへのアクセスを信頼する] "
      u"チェック ボックスをオンにします。",
      u"CodeNameが取得出来ません。");
  session.CodeNameErrShown = true;
}

bool Rireki_Sheet_Exists(Session& session) {
  return Item_Name_Exists(session.XlApp.Sheets(), session.HistSheetName);
}

struct HistorySearch {
  bool found = false;
  // A repair that failed has left it under another name.
  bool waiting = false;
  // The names of the other histories without their ending. Older versions named a history after
  // its chart sheet's name.
  std::vector<Text> other_owners;
};

// Finds the history as Rireki_Sheet_Exists does, and notes on the way what else the book holds.
HistorySearch FindHistory(Session& session) {
  const excel::Sheets sheets = session.XlApp.Sheets();
  const Text& name = session.HistSheetName;
  if (const auto sheet = sheets.Find(name); sheet && sheet->Name() == name) return {.found = true};
  HistorySearch search;
  for (const excel::Sheet& sheet : sheets.All()) {
    const Text sheet_name = sheet.Name();
    if (ToNarrow(sheet_name) == name) {
      sheet.SetName(name);
      return {.found = true};
    }
    const std::optional<Text> owner = HistorySheetOwner(sheet_name);
    if (!owner) continue;
    search.waiting = search.waiting || Rireki_Sheet_AwaitsRepair(sheet_name, name);
    search.other_owners.push_back(ToNarrow(*owner));
  }
  return search;
}

// Whether an older history of the active sheet may still wait for its name, after a repair that
// failed or in a book that no workbook event has reached.
bool MayWait(Session& session, const HistorySearch& search) {
  if (search.found || search.other_owners.empty()) return false;
  if (search.waiting) return true;
  const Text chart = ToNarrow(session.XlApp.ActiveSheet().Name());
  return std::ranges::find(search.other_owners, chart) != search.other_owners.end();
}

void Rireki_Sheet_Create(Session& session) {
  const excel::EventsOff no_events{session.XlApp};
  const excel::Sheet sheet = session.XlApp.Sheets().Add();
  // A half-made sheet would stay in front of the chart.
  ScopeExit discard{[&] {
    const excel::AlertsOff no_alerts{session.XlApp};
    sheet.Delete();
  }};
  sheet.SetName(session.HistSheetName);
  Rireki_Sheet{sheet}.WriteVersion();
  sheet.SetVisible(false);
  discard.Dismiss();
}

void Rireki_Line_Delete(Session& session, const Rireki_Sheet& history, int32_t row) {
  if (row < kFirstHistoryRow) return;
  EraseLine(session, history, history.Read(row), AnchorText::kClear);
  session.XlApp.SetScreenUpdating(true);
}

}  // namespace

Text ActiveSheet_CodeName(Session& session) {
  const excel::Sheet sheet = session.XlApp.ActiveSheet();
  Text name = sheet.CodeName();
  if (!name.empty()) return name;

  CarryOn([&] { session.XlApp.TouchVbe(); });
  name = sheet.CodeName();
  if (name.empty() && !session.CodeNameErrShown) WarnAboutCodeNames(session);
  return name;
}

void ActiveSheet_CellClear(Session& session, Cell cell) {
  session.XlApp.ActiveSheet().Cells(cell.row, cell.column).SetValue(u"");
}

std::optional<Rireki_Sheet> OpenHistory(Session& session, IfMissing if_missing) {
  session.HistLastRow = kLastRowOfEmptyHistory;
  session.SheetCodeName = ActiveSheet_CodeName(session);
  session.HistSheetName = HistorySheetName(session.SheetCodeName);

  const HistorySearch search = FindHistory(session);
  bool exists = search.found;
  // A new history would hide the older one for good.
  if (MayWait(session, search)) {
    Rireki_Sheet_Repair(session);
    exists = Rireki_Sheet_Exists(session);
  }
  if (!exists) {
    if (if_missing == IfMissing::kLeave) return std::nullopt;
    Rireki_Sheet_Create(session);
  }
  Rireki_Sheet history = OpenedHistory(session);
  session.HistLastRow = history.LastRow();
  return history;
}

std::optional<Rireki_Sheet> Rireki_Sheet_Open(Session& session, IfMissing if_missing) {
  std::optional<Rireki_Sheet> history;
  CarryOn([&] { history = OpenHistory(session, if_missing); });
  return history;
}

Rireki_Sheet OpenedHistory(Session& session) {
  return Rireki_Sheet{session.XlApp.Sheets().Item(session.HistSheetName)};
}

int32_t Rireki_Row_Find(Session& session, TextView group) {
  if (session.HistLastRow < kFirstHistoryRow) return 0;
  return OpenedHistory(session).Find(group, session.HistLastRow);
}

void Rireki_Line_Add(Session& session, Rireki_Row line) {
  // A stale count would write over another line.
  const Rireki_Sheet history = OpenHistory(session, IfMissing::kCreate).value();
  line.row = session.HistLastRow + 1;
  TryTwice([&] {
    history.WriteVersion();
    history.Write(line);
  });
  session.HistLastRow = line.row;
}

void EraseLine(Session& session, const Rireki_Sheet& history, const Rireki_Row& line,
               AnchorText anchor) {
  if (anchor == AnchorText::kClear) ActiveSheet_CellClear(session, line.anchor);
  const excel::Shapes shapes = session.XlApp.ActiveSheet().Shapes();
  for (const Text& name : {line.group, line.text_box}) {
    if (const auto shape = shapes.Find(name)) shape->Delete();
  }
  history.DeleteRow(line.row);
  --session.HistLastRow;
}

void DeleteLatestLine(Session& session) {
  session.display.Attempt([&] {
    const Rireki_Sheet history = OpenHistory(session, IfMissing::kCreate).value();
    Rireki_Line_Delete(session, history, session.HistLastRow);
  });
}

void Kouteihyo_Hani_Input(Session& session) {
  CarryOn([&] {
    const Rireki_Sheet history = OpenHistory(session, IfMissing::kCreate).value();
    const auto picked = session.XlApp.InputRange(
        u"ﾗｲﾝを引く全体の範囲を選択して下さい。\r\n\r\nﾏｳｽをﾄﾞﾗｯｸﾞして範囲を選びます。",
        u"工程表範囲");
    if (picked) history.SetChartRange(picked->Bounds());
  });
}

}  // namespace tarvelo
