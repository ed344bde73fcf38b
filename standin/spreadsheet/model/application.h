// The application's state, and the changes that automation and the user can both make.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "spreadsheet/model/command_bar.h"
#include "spreadsheet/model/sheet.h"

namespace standin {

struct Workbook {
  Text name;
  // The folder; empty until somebody gives it one.
  Text path;
  std::vector<SheetPtr> sheets;
  SheetPtr active_sheet;
  // Whether nothing has changed since the last save.
  bool saved = true;
  int save_count = 0;
  // By the system's clock, to the second; none before the first save.
  std::optional<tarvelo::Date> last_save_time;
  // While the structure is protected, no sheet can be added, deleted, renamed or shown or hidden.
  bool protect_structure = false;
  bool protect_windows = false;
  Text password;
  int last_sheet_number = 0;

  // By Excel's comparison, which ignores letter case and character width. Null when there is none.
  SheetPtr FindSheet(TextView sheet_name) const;
};

using WorkbookPtr = std::shared_ptr<Workbook>;

struct InputRequest {
  Text prompt;
  Text title;
  Text initial;
  // 1 for a number, 2 for a text, 8 for cells.
  int32_t type = 2;
};

// For whoever hosts the spreadsheet. Any of them may be left unset.
struct Hooks {
  // The user's entry, or nothing for Cancel. Cells are given by their address, such as "B2:D9".
  // An entry of the wrong type is asked for again. Unset, every box is cancelled.
  std::function<std::optional<Text>(const InputRequest&)> input_box;
  // A position is in pixels on the screen; without one the menu opens at the pointer.
  std::function<void(CommandBar&, std::optional<Point>)> show_popup;
  std::function<void()> quit;
  // Application.OnKey; without a macro, the key gets its usual meaning back.
  std::function<void(TextView key, const std::optional<Text>& macro)> on_key;
  std::function<Variant(TextView macro, const std::vector<Variant>& arguments)> run_macro;
  // May throw an Error to make the saving fail.
  std::function<void(Workbook&)> save;
  // A picture file's size in points, or nothing if it cannot be read. Unset, all are 24 by 18.
  std::function<std::optional<Size>(TextView path)> measure_picture;
  // After every automation call that may have changed what is on show.
  std::function<void()> changed;

  // Excel's events, raised only while they are enabled.
  std::function<void(const SheetPtr&)> selection_change;
  std::function<void(const SheetPtr&)> sheet_activate;
  std::function<void(const WorkbookPtr&)> workbook_activate;
  std::function<void(const WorkbookPtr&)> new_workbook;
  std::function<void(const WorkbookPtr&)> workbook_before_close;
};

// What Excel would refuse is thrown as a tarvelo::Error.
class Application {
 public:
  // No workbook is open yet.
  explicit Application(int major_version);

  // Null while no workbook is open.
  SheetPtr ActiveSheet() const;
  WorkbookPtr WorkbookOf(const Sheet& sheet) const;
  // Null when there is none; the name matches in any letter case.
  CommandBarPtr FindCommandBar(TextView name) const;

  // It has one sheet, and becomes the active workbook.
  WorkbookPtr AddWorkbook();
  void ActivateWorkbook(WorkbookPtr workbook);
  void CloseWorkbook(WorkbookPtr workbook);

  // At a position from 0, or else in front of the active sheet. It becomes the active sheet.
  SheetPtr AddSheet(Workbook& workbook, std::optional<size_t> position = std::nullopt);
  void ActivateSheet(SheetPtr sheet);
  void RenameSheet(Sheet& sheet, Text name) const;
  // Hiding or deleting the active sheet activates the next visible one.
  void ShowSheet(SheetPtr sheet, bool visible);
  void DeleteSheet(SheetPtr sheet);
  void ProtectWorkbook(Workbook& workbook, Text password, bool structure, bool windows) const;
  void UnprotectWorkbook(Workbook& workbook, const Text& password) const;
  // What touching the Visual Basic project does.
  void AssignCodeNames();

  // These work on the active sheet. Merged cells widen the selection.
  void SelectCells(std::vector<Area> areas);
  void SelectShapes(std::vector<ShapePtr> shapes);

  // 8 for Excel 97, 11 for 2003, 16 for 2016 and later.
  const int version;
  Hooks hooks;
  std::vector<WorkbookPtr> workbooks;
  WorkbookPtr active_workbook;
  std::vector<CommandBarPtr> command_bars;

  bool enable_events = true;
  bool screen_updating = true;
  bool display_alerts = true;
  bool interactive = true;
  int32_t calculation = kAutomatic;
  bool move_after_return = true;
  int32_t move_after_return_direction = -4121;
  int32_t window_state = -4143;
  // Without it, touching the Visual Basic project fails.
  bool project_access_trusted = true;
  bool quit_requested = false;
  // Where a book is saved that has never been saved before.
  Text default_file_path = u"C:\\Documents";

  // The cells inside the moving border.
  struct Clipboard {
    SheetPtr sheet;
    Area area;
  };
  std::optional<Clipboard> clipboard;

 private:
  // Refuses a change to the sheets of a workbook whose structure is protected.
  static void CheckStructure(const Workbook& workbook);
  // Makes way for the hiding or deleting of a sheet.
  void Leave(const SheetPtr& sheet);
  SheetPtr NewSheet(Workbook& workbook) const;
  template <class Subject>
  void Raise(const std::function<void(const Subject&)>& event, const Subject& subject) const {
    if (enable_events && event) event(subject);
  }

  int last_workbook_number_ = 0;
};

}  // namespace standin
