// Keeps the history sheets of the active workbook attached to their chart sheets.
#include "drawing/history_upkeep.h"

#include <algorithm>

#include "core/settings.h"
#include "drawing/history_sheet.h"
#include "excel/excel.h"
#include "forms/display.h"

namespace tarvelo {
namespace {

// One sheet's new name may be another's old one, so renaming takes two rounds.
constexpr TextView kTemporaryPrefix = u"~#~";

struct NamedSheet {
  excel::Sheet sheet;
  Text name;
  Text code_name;
};

std::vector<NamedSheet> ListSheets(Session& session) {
  std::vector<NamedSheet> sheets;
  for (const excel::Sheet& sheet : session.XlApp.Sheets().All()) {
    sheets.push_back({sheet, sheet.Name()});
  }
  return sheets;
}

// Says whether every sheet that could own a history has a code name.
bool ReadCodeNames(Session& session, std::vector<NamedSheet>& sheets) {
  for (NamedSheet& entry : sheets) {
    entry.code_name = entry.sheet.CodeName();
    if (!entry.code_name.empty() || HistorySheetOwner(entry.name)) continue;

    CarryOn([&] { session.XlApp.TouchVbe(); });
    entry.code_name = entry.sheet.CodeName();
    if (entry.code_name.empty()) return false;
  }
  return true;
}

// The sheet with this name or code name, whatever the width of its characters.
const NamedSheet* FindBy(Text NamedSheet::*key, TextView wanted,
                         const std::vector<NamedSheet>& sheets) {
  const NamedSheet* found = nullptr;
  for (const NamedSheet& entry : sheets) {
    if (entry.*key == wanted) return &entry;
    if (!found && ToNarrow(entry.*key) == ToNarrow(wanted)) found = &entry;
  }
  return found;
}

// The first history sheet with a version text shows that the rest of the book is up to date.
std::vector<NamedSheet*> OldHistories(std::vector<NamedSheet>& sheets) {
  std::vector<NamedSheet*> old;
  for (NamedSheet& entry : sheets) {
    if (!HistorySheetOwner(entry.name)) continue;
    if (Rireki_Sheet{entry.sheet}.HasVersion()) break;
    old.push_back(&entry);
  }
  return old;
}

void Rename(NamedSheet& entry, const Text& name) {
  entry.sheet.SetName(name);
  entry.name = name;
}

// Gives the history its temporary name. Says whether it has a chart sheet to be named after.
bool Migrate(NamedSheet& history, const std::vector<NamedSheet>& sheets) {
  const NamedSheet* chart =
      FindBy(&NamedSheet::name, HistorySheetOwner(history.name).value(), sheets);
  if (!chart) return false;
  Rename(history, kTemporaryPrefix + HistorySheetName(chart->code_name));
  return true;
}

bool HasTemporaryName(const NamedSheet& entry) {
  return entry.name.starts_with(kTemporaryPrefix) && HistorySheetOwner(entry.name);
}

void DeleteOrphans(Session& session, const std::vector<NamedSheet*>& orphans) {
  if (orphans.empty()) return;
  for (const NamedSheet* orphan : orphans) orphan->sheet.Delete();
  session.display.Message(
      u"このブックには、リンク切れが生じている履歴シートがあります。\r\n\r\n"
      u"復旧は不可能でしたから、履歴シートを削除しました。",
      u"リンク切れ履歴シート削除完了");
}

// This also takes up a migration that an earlier failure left half done.
void FinishMigration(Session& session, std::vector<NamedSheet>& sheets) {
  bool renamed = false;
  for (NamedSheet& entry : sheets) {
    if (!HasTemporaryName(entry)) continue;
    Rireki_Sheet{entry.sheet}.WriteVersion();
    Rename(entry, entry.name.substr(kTemporaryPrefix.size()));
    renamed = true;
  }
  if (renamed) {
    session.display.Message(u"旧バージョンで描かれた工程シートとの整合性を確保しました。",
                            u"正常に修正が完了しました。");
  }
}

bool AgreesToDelete(Session& session, TextView owner, TextView history) {
  return session.display.AskYesNo(
      u"コード名 『 " + owner + u" 』 が現在のブックには存在しません。\r\n\r\n\r\n" +
          u"ライン履歴シート 『 " + history + u" 』 を削除して宜しいですか？",
      u"リンク切れライン履歴シートの削除");
}

}  // namespace

void Rireki_Sheet_Repair(Session& session) {
  std::vector<NamedSheet> sheets = ListSheets(session);
  const std::vector<NamedSheet*> old = OldHistories(sheets);
  if (old.empty() && std::none_of(sheets.begin(), sheets.end(), HasTemporaryName)) return;
  if (!ReadCodeNames(session, sheets)) return;

  const excel::AlertsOff no_alerts{session.XlApp};
  const excel::EventsOff no_events{session.XlApp};
  std::vector<NamedSheet*> orphans;
  for (NamedSheet* history : old) {
    if (!HasTemporaryName(*history) && !Migrate(*history, sheets)) orphans.push_back(history);
  }
  DeleteOrphans(session, orphans);
  FinishMigration(session, sheets);
}

bool Rireki_Sheet_AwaitsRepair(TextView sheet_name, TextView history_name) {
  return sheet_name.size() == kTemporaryPrefix.size() + history_name.size() &&
         sheet_name.starts_with(kTemporaryPrefix) && sheet_name.ends_with(history_name);
}

void Rireki_Sheet_LinkCheck(Session& session) {
  const bool ask = BaseGet_RerekiSheetDelete(session) != 0;
  std::vector<NamedSheet> sheets = ListSheets(session);
  if (!ReadCodeNames(session, sheets)) return;

  const excel::AlertsOff no_alerts{session.XlApp};
  const excel::EventsOff no_events{session.XlApp};
  for (const NamedSheet& entry : sheets) {
    const auto owner = HistorySheetOwner(entry.name);
    if (!owner || HasTemporaryName(entry)) continue;
    if (FindBy(&NamedSheet::code_name, *owner, sheets)) continue;
    if (!ask || AgreesToDelete(session, *owner, entry.name)) entry.sheet.Delete();
  }
}

}  // namespace tarvelo
