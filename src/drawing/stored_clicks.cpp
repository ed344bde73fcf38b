// The clicks of a line that is not drawn yet.
#include "drawing/stored_clicks.h"

#include "core/lists.h"
#include "core/settings.h"
#include "excel/excel.h"
#include "runtime/convert.h"

namespace tarvelo {
namespace {

// Made-up clicks are numbered from 0, which is how they are told from the user's.
constexpr TextView kFirstMadeUpKey = u"0";

// A sheet's name may hold commas, so the other fields are counted from the end.
ThreePointEntry Parse(TextView value) {
  constexpr size_t kFieldsAfterName = 3;
  const std::vector<Text> fields = SplitFields(value);
  if (fields.size() <= kFieldsAfterName) throw Error(kSubscriptOutOfRange);
  const size_t row = fields.size() - kFieldsAfterName;
  return {.sheet = Join(std::span{fields}.first(row), u","),
          .cell = {ToInt32(fields[row]), ToInt32(fields[row + 1])},
          .color_index = fields.back()};
}

void Restore(Session& session, const ThreePointEntry& click) {
  const excel::Sheet sheet = session.XlApp.Worksheets().Item(click.sheet);
  sheet.Cells(click.cell.row, click.cell.column)
      .Interior()
      .SetColorIndex(ToInt32(click.color_index));
}

}  // namespace

std::vector<ThreePointEntry> StoredClicks(Session& session) {
  std::vector<ThreePointEntry> clicks;
  for (const Setting& entry : ReadSettingsSection(session, kThreePointSection)) {
    clicks.push_back(Parse(entry.value));
  }
  return clicks;
}

LineCells StoredCells(Session& session) {
  const std::vector<ThreePointEntry> clicks = StoredClicks(session);
  if (clicks.size() < kClicksOfALine) throw Error(kSubscriptOutOfRange);
  return {clicks[0].cell, clicks[1].cell, clicks[2].cell};
}

void StoreClick(Session& session, int32_t number, const ThreePointEntry& click) {
  const Text fields[] = {click.sheet, ToText(click.cell.row), ToText(click.cell.column),
                         click.color_index};
  session.settings.Save(kSettingsApplication, kThreePointSection, ToText(number),
                        JoinFields(fields));
}

void StoreCells(Session& session, const LineCells& cells) {
  ForgetClicks(session);
  int32_t number = 0;
  for (const Cell cell : {cells.start, cells.bend, cells.end}) {
    StoreClick(session, number++, {session.SheetCodeName, cell, ToText(excel::xlNone)});
  }
}

void RestoreMarkedCells(Session& session) {
  std::vector<Setting> entries = ReadSettingsSection(session, kThreePointSection);
  if (entries.empty() || entries.front().key == kFirstMadeUpKey) return;
  // The last click of a line is never marked.
  if (entries.size() == kClicksOfALine) entries.pop_back();

  // Backwards, because a cell that was clicked twice reported the mark as its fill.
  FirstError failure;
  for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry) {
    failure.CarryOn([&] { Restore(session, Parse(entry->value)); });
  }
  if (failure.Get()) throw *failure.Get();
}

void ForgetClicks(Session& session) { DeleteSettingsSection(session, kThreePointSection); }

void TP_ClearPoints(Session& session) {
  CarryOn([&] { RestoreMarkedCells(session); });
  ForgetClicks(session);
}

}  // namespace tarvelo
