// The application's state, and the changes that automation and the user can both make.
#include "spreadsheet/model/application.h"

#include "runtime/convert.h"
#include "spreadsheet/model/refusal.h"

namespace standin {
namespace {

// Keeps the list of workbooks, their sheets and what is active in step while sheets and books come
// and go. A change to a workbook's sheets finds the book through WorkbookOf where only the sheet
// is given, then passes CheckStructure before anything is altered. Hiding and deleting also go
// through Leave, which hands the active place to a neighbour. Events are raised through Raise once
// the new active book or sheet is set, so a handler that asks for it sees the new one.
constexpr size_t kLongestSheetName = 31;
constexpr TextView kForbiddenInSheetName = u":\\/?*[]";
constexpr Area kSmallSheet{1, 1, 65536, 256};
constexpr Area kLargeSheet{1, 1, 1048576, 16384};

Text Numbered(TextView stem, int number) { return Text{stem}.append(tarvelo::ToText(number)); }

// Width and case are both folded, so that names differing only in these compare as equal.
Text Folded(TextView name) { return tarvelo::ToLower(tarvelo::ToNarrow(name)); }

bool IsValidSheetName(TextView name) {
  return !name.empty() && name.size() <= kLongestSheetName &&
         name.find_first_of(kForbiddenInSheetName) == TextView::npos && !name.starts_with(u'\'') &&
         !name.ends_with(u'\'');
}

// A sheet that is not in the list gives the number of sheets, which as a place to insert means the
// end.
size_t PositionOf(const Workbook& workbook, const SheetPtr& sheet) {
  return std::find(workbook.sheets.begin(), workbook.sheets.end(), sheet) - workbook.sheets.begin();
}

// The first visible sheet after this one, or else the last one before it.
SheetPtr VisibleNeighbour(const Workbook& workbook, const SheetPtr& sheet) {
  // Before the sheet is passed, each visible one replaces the last; after it, the first ends the
  // search. With A, B and C visible, leaving B gives C and leaving C gives B. Null means that no
  // other sheet is visible.
  SheetPtr neighbour;
  bool passed = false;
  for (const SheetPtr& other : workbook.sheets) {
    if (other == sheet) {
      passed = true;
    } else if (other->visible) {
      neighbour = other;
      if (passed) break;
    }
  }
  return neighbour;
}

void AssignCodeNamesIn(const Workbook& workbook) {
  std::set<Text> taken;
  // Every existing code name is collected before any is given out, so a new one cannot clash with
  // a sheet further on. A sheet of ordinal 2 becomes Sheet3 if Sheet2 is taken; one that already
  // has a code name keeps it.
  for (const SheetPtr& sheet : workbook.sheets) taken.insert(sheet->code_name);
  for (const SheetPtr& sheet : workbook.sheets) {
    for (int number = sheet->ordinal; sheet->code_name.empty(); ++number) {
      const Text candidate = Numbered(u"Sheet", number);
      if (taken.insert(candidate).second) sheet->code_name = candidate;
    }
  }
}

}  // namespace

SheetPtr Workbook::FindSheet(TextView sheet_name) const {
  for (const SheetPtr& sheet : sheets) {
    if (sheet->name == sheet_name) return sheet;
  }
  // Names are folded only when none matches exactly.
  const Text sought = Folded(sheet_name);
  for (const SheetPtr& sheet : sheets) {
    if (Folded(sheet->name) == sought) return sheet;
  }
  return nullptr;
}

Application::Application(int major_version)
    : version(major_version), command_bars(BuiltInCommandBars(major_version)) {}

SheetPtr Application::ActiveSheet() const {
  return active_workbook ? active_workbook->active_sheet : nullptr;
}

// Searches by identity, so a sheet that has been deleted, or whose workbook was closed, is found
// nowhere and is refused.
WorkbookPtr Application::WorkbookOf(const Sheet& sheet) const {
  for (const WorkbookPtr& workbook : workbooks) {
    for (const SheetPtr& each : workbook->sheets) {
      if (each.get() == &sheet) return workbook;
    }
  }
  Refuse(u"シートは削除されています。");
}

CommandBarPtr Application::FindCommandBar(TextView name) const {
  for (const CommandBarPtr& bar : command_bars) {
    if (tarvelo::EqualsIgnoreCase(bar->name, name)) return bar;
  }
  return nullptr;
}

WorkbookPtr Application::AddWorkbook() {
  auto workbook = std::make_shared<Workbook>(Workbook{Numbered(u"Book", ++last_workbook_number_)});
  workbook->active_sheet = workbook->sheets.emplace_back(NewSheet(*workbook));
  AssignCodeNamesIn(*workbook);
  workbooks.push_back(workbook);
  active_workbook = workbook;
  // The workbook is complete, listed and active before either handler runs.
  Raise(hooks.new_workbook, workbook);
  Raise(hooks.workbook_activate, workbook);
  return workbook;
}

void Application::ActivateWorkbook(WorkbookPtr workbook) {
  if (workbook == active_workbook) return;
  active_workbook = workbook;
  Raise(hooks.workbook_activate, workbook);
}

// The pointer is taken by value because a caller may pass an element of the very list that is
// erased from below.
void Application::CloseWorkbook(WorkbookPtr workbook) {
  Raise(hooks.workbook_before_close, workbook);
  // Whoever still holds one of these sheets can tell from the mark that it is gone.
  for (const SheetPtr& sheet : workbook->sheets) sheet->deleted = true;
  std::erase(workbooks, workbook);
  // Compared only after the closing event, whose handler may have activated another workbook.
  // Closing an inactive one activates nothing.
  if (workbook != active_workbook) return;
  active_workbook = nullptr;
  if (!workbooks.empty()) ActivateWorkbook(workbooks.back());
}

SheetPtr Application::AddSheet(Workbook& workbook, std::optional<size_t> position) {
  CheckStructure(workbook);
  SheetPtr sheet = NewSheet(workbook);
  // With Sheet1 and Sheet2 and the second active, the place is 1 and the new sheet lands between
  // them. A given position must not exceed the number of sheets.
  const size_t place = position.value_or(PositionOf(workbook, workbook.active_sheet));
  workbook.sheets.insert(workbook.sheets.begin() + place, sheet);
  workbook.saved = false;
  // Must follow the insertion, since ActivateSheet looks the sheet up in the workbooks' lists.
  ActivateSheet(sheet);
  return sheet;
}

void Application::ActivateSheet(SheetPtr sheet) {
  if (!sheet->visible) Refuse(u"非表示のシートは選択できません。");
  const WorkbookPtr workbook = WorkbookOf(*sheet);
  // The workbook's event comes before the sheet's. A sheet that was already active in its workbook
  // raises only the former, and only if the workbook changes.
  ActivateWorkbook(workbook);
  if (sheet == workbook->active_sheet) return;
  workbook->active_sheet = sheet;
  Raise(hooks.sheet_activate, sheet);
}

void Application::RenameSheet(Sheet& sheet, Text name) const {
  Workbook& workbook = *WorkbookOf(sheet);
  CheckStructure(workbook);
  if (!IsValidSheetName(name)) Refuse(u"入力されたシート名が正しくありません。");
  const SheetPtr holder = workbook.FindSheet(name);
  // The holder may be the sheet itself, which lets a rename change only the letter case, as from
  // "sheet1" to "Sheet1".
  if (holder && holder.get() != &sheet) Refuse(u"この名前は既に使用されています。");
  if (sheet.name != name) workbook.saved = false;
  sheet.name = std::move(name);
}

void Application::ShowSheet(SheetPtr sheet, bool visible) {
  Workbook& workbook = *WorkbookOf(*sheet);
  CheckStructure(workbook);
  // Runs before the flag changes, so hiding the last visible sheet is refused with nothing
  // altered.
  if (!visible) Leave(sheet);
  if (sheet->visible != visible) workbook.saved = false;
  sheet->visible = visible;
}

void Application::DeleteSheet(SheetPtr sheet) {
  const WorkbookPtr workbook = WorkbookOf(*sheet);
  CheckStructure(*workbook);
  // The sheet must still be in the list here, because its neighbour is found from its position.
  Leave(sheet);
  std::erase(workbook->sheets, sheet);
  workbook->saved = false;
  sheet->deleted = true;
}

// A password is case-sensitive. Where Excel may be more lenient (protecting a protected book again;
// a missing password, which Excel would offer to type), this refuses.
void Application::ProtectWorkbook(Workbook& workbook, Text password, bool structure,
                                  bool windows) const {
  if (workbook.protect_structure || workbook.protect_windows) {
    Refuse(u"ブックは既に保護されています。");
  }
  workbook.password = std::move(password);
  workbook.protect_structure = structure;
  workbook.protect_windows = windows;
  workbook.saved = false;
}

void Application::UnprotectWorkbook(Workbook& workbook, const Text& password) const {
  // Without protection any password is accepted, and the workbook does not count as changed.
  if (!workbook.protect_structure && !workbook.protect_windows) return;
  if (password != workbook.password) {
    Refuse(
        u"入力したパスワードが間違っています。CAPS LOCK キーがオンになっていないか確認し、"
        u"大文字と小文字を正しく使用してください。");
  }
  workbook.password.clear();
  workbook.protect_structure = false;
  workbook.protect_windows = false;
  workbook.saved = false;
}

void Application::AssignCodeNames() {
  if (!project_access_trusted) {
    Refuse(u"プログラミングによる Visual Basic プロジェクトへのアクセスは信頼性に欠けます。");
  }
  // AddSheet does not assign code names itself, so this is where sheets added later get theirs.
  for (const WorkbookPtr& workbook : workbooks) AssignCodeNamesIn(*workbook);
}

void Application::SelectCells(std::vector<Area> areas) {
  const SheetPtr sheet = ActiveSheet();
  // Widening comes first, so that both the comparison and the active cell use the areas as they
  // will be stored. A workbook must be open and at least one area given.
  for (Area& area : areas) area = sheet->Widened(area);
  const bool moved = areas != sheet->selection.areas;
  const CellPosition active_cell = areas.at(0).TopLeft();
  sheet->selection = {std::move(areas), active_cell, {}};
  if (moved) Raise(hooks.selection_change, sheet);
}

void Application::SelectShapes(std::vector<ShapePtr> shapes) {
  ActiveSheet()->selection.shapes = std::move(shapes);
}

void Application::CheckStructure(const Workbook& workbook) {
  if (workbook.protect_structure) Refuse(u"ブックが保護されているため、変更できません。");
}

void Application::Leave(const SheetPtr& sheet) {
  const WorkbookPtr workbook = WorkbookOf(*sheet);
  const SheetPtr neighbour = VisibleNeighbour(*workbook, sheet);
  // Checked even for an inactive sheet, so that at least one other visible sheet remains.
  if (!neighbour) Refuse(u"ブックのシートをすべて削除または非表示にすることはできません。");
  if (sheet != workbook->active_sheet) return;
  workbook->active_sheet = neighbour;
  if (workbook == active_workbook) Raise(hooks.sheet_activate, neighbour);
}

SheetPtr Application::NewSheet(Workbook& workbook) const {
  Text name;
  do {
    // The number never goes back, so a deleted sheet's number is not used again. After 3, with a
    // "sheet4" already there, the new sheet is Sheet5, and 5 is also its ordinal.
    name = Numbered(u"Sheet", ++workbook.last_sheet_number);
  } while (workbook.FindSheet(name));
  const Area size = version >= 12 ? kLargeSheet : kSmallSheet;
  auto sheet = std::make_shared<Sheet>(std::move(name), size.RowCount(), size.ColumnCount());
  sheet->ordinal = workbook.last_sheet_number;
  return sheet;
}

}  // namespace standin
