// The Application object and its window.
#include "spreadsheet/automation/objects.h"
#include "spreadsheet/model/reference.h"

namespace standin {
namespace {

using tarvelo::ToDouble;

// Builds the Application object whose members callers reach by name: each Members function fills a
// Class table that ties names to code, and ApplicationObject exposes a Root. A Root is made anew
// each time and holds only the host, so the active workbook, the clipboard and the settings live
// in the Application behind App(). Members that cannot do without a sheet go through Active, which
// refuses when no workbook is open, while several others give Nothing. Input boxes, keys, macros
// and quitting go out through App().hooks, each tested before it is called.
constexpr int32_t kNumberInput = 1;
constexpr int32_t kTextInput = 2;
constexpr int32_t kRangeInput = 8;
constexpr double kPointsPerInch = 72;
constexpr size_t kMostMacroArguments = 30;

struct Window : Subject {
  WorkbookPtr workbook;

  // Looked up at every access, so a Window fetched earlier shows and changes the gridlines of
  // whichever sheet of its workbook is active by then.
  Sheet& Target() const { return *workbook->active_sheet; }

  static Class<Window> Members() {
    Class<Window> members{"Window"};
    members.Field("DisplayGridlines", &Sheet::display_gridlines);
    return members;
  }
};

// The Visual Basic editor. Reaching it is all that matters.
struct Editor : Subject {
  static Class<Editor> Members() { return Class<Editor>{"VBE"}; }
};

struct WorksheetFunction : Subject {
  // Text and other values that are not numbers are passed over, but an error value refuses the
  // whole call. Cells with 3, "x" and 1 give 1; without any number the result is 0.
  static double Min(WorksheetFunction&, const Args& arguments) {
    const Cells& cells = Unwrap<Cells>(arguments[0]);
    std::optional<double> least;
    for (const CellPosition cell : cells.sheet->FilledCells(cells.First())) {
      const Variant value = cells.sheet->ValueAt(cell.row, cell.column);
      if (value.IsCellError())
        Refuse(u"WorksheetFunction クラスの Min プロパティを取得できません。");
      // The first number is compared with itself, so no artificial starting value can end up as
      // the result.
      if (value.IsNumber()) least = std::min(ToDouble(value), least.value_or(ToDouble(value)));
    }
    return least.value_or(0);
  }

  static Class<WorksheetFunction> Members() {
    Class<WorksheetFunction> members{"WorksheetFunction"};
    members.Query("Min", 1, Min);
    return members;
  }
};

struct Root : Subject {
  // Two Roots of one host are different C++ objects, so the host's address stands for both.
  const void* Identity() const { return host.get(); }
  Application& Target() const { return App(); }

  // Once this has returned, a caller may use active_workbook and ActiveSheet without testing them
  // again.
  OnSheet Active() const {
    if (!App().active_workbook) Refuse(u"ブックが開かれていません。");
    return {{host}, App().ActiveSheet()};
  }

  Variant ActiveSheets() const {
    // Called only for its refusal when no workbook is open.
    Active();
    return SheetsObject(host, App().active_workbook);
  }

  Variant ActiveCell() const {
    // Tested first, because Active would refuse where a caller should get Nothing.
    if (!App().active_workbook) return Nothing();
    return RangeObject({Active(), {Area::Of(App().ActiveSheet()->selection.active_cell)}});
  }

  Variant Selected() const {
    if (!App().active_workbook) return Nothing();
    Sheet& sheet = *App().ActiveSheet();
    Selection& selection = sheet.selection;
    // Shapes deleted since they were selected are dropped from the sheet's own selection, not from
    // a copy. If two shapes were selected and both are gone, the list is empty and the selected
    // cells are returned instead.
    std::erase_if(selection.shapes,
                  [&](const ShapePtr& shape) { return !sheet.shapes.Holds(*shape); });
    if (selection.shapes.empty()) return RangeObject({Active(), selection.areas});
    return DrawingObject({Active(), selection.shapes});
  }

  // Nothing for an entry that the box would turn down.
  std::optional<Variant> Accept(const Text& entry, int32_t type) const {
    // Any text will do, even an empty one.
    if (type == kTextInput) return entry;
    if (type == kNumberInput) {
      if (!tarvelo::IsNumeric(entry)) return std::nullopt;
      return ToDouble(entry);
    }
    // Only the range type is left here, as InputBox lets just three types through. A fourth would
    // need its own branch above, or its entries would be read as addresses.
    auto areas = ParseAreas(entry, Active().sheet->WholeSheet());
    if (!areas) return std::nullopt;
    return RangeObject({Active(), *std::move(areas)});
  }

  // Asks until Accept takes the entry. For a number, "abc" brings the box up again and "12"
  // returns 12. Cancelling, or having no hook, returns False, as a cancelled box does in Excel.
  // The arguments between the default text and the type are accepted but not used.
  Variant InputBox(const Args& arguments) const {
    constexpr size_t kType = 7;
    const InputRequest request{
        arguments.String(0), arguments.Has(1) ? arguments.String(1) : u"入力",
        arguments.Has(2) ? arguments.String(2) : u"",
        OneOf(arguments.IntOr(kType, kTextInput), {kNumberInput, kTextInput, kRangeInput})};
    while (App().hooks.input_box) {
      const std::optional<Text> entry = App().hooks.input_box(request);
      if (!entry) break;
      if (auto answer = Accept(*entry, request.type)) return *std::move(answer);
    }
    return false;
  }

  // Cuts every area of the first range with every area of the second: A1:C3 and B2:D4 share B2:C3.
  // The pieces are not merged, so areas that overlap within one argument can yield the same cell
  // twice. Ranges on different sheets are refused, and ranges that share nothing give Nothing.
  Variant Intersect(const Args& arguments) const {
    const Cells& first = Unwrap<Cells>(arguments[0]);
    const Cells& second = Unwrap<Cells>(arguments[1]);
    if (first.sheet != second.sheet) Refuse(u"'Intersect' メソッドは失敗しました。");
    std::vector<Area> shared;
    for (const Area& one : first.areas) {
      for (const Area& other : second.areas) {
        if (!one.Within(other).IsEmpty()) shared.push_back(one.Within(other));
      }
    }
    return shared.empty() ? Nothing() : RangeObject({first, std::move(shared)});
  }

  void OnKey(const Args& arguments) const {
    const Text key = arguments.String(0);
    // A macro left out stays distinct from an empty one: the hook gets no value for the first and
    // an empty text for the second.
    const auto macro = arguments.Has(1) ? std::optional{arguments.String(1)} : std::nullopt;
    if (App().hooks.on_key) App().hooks.on_key(key, macro);
  }

  Variant Run(const Args& arguments) const {
    const Text macro = arguments.String(0);
    if (!App().hooks.run_macro) Refuse(u"マクロを実行できません。");
    // The first argument names the macro and the rest are handed on in order. What the hook
    // returns is the result of Run.
    return App().hooks.run_macro(macro, {arguments.From(1).begin(), arguments.From(1).end()});
  }

  void Quit() const {
    // Set before the hook runs, so the hook already sees it, and set even when there is no hook.
    App().quit_requested = true;
    if (App().hooks.quit) App().hooks.quit();
  }

  static Class<Root> Members();
};

void AddActiveMembers(Class<Root>& members) {
  members.ReadOnly("ActiveWorkbook", [](Root& self) {
    const WorkbookPtr& workbook = self.App().active_workbook;
    return workbook ? WorkbookObject(self.host, workbook) : Nothing();
  });
  members.ReadOnly("ActiveWindow", [](Root& self) {
    const WorkbookPtr& workbook = self.App().active_workbook;
    return workbook ? Expose(Window{self, workbook}) : Nothing();
  });
  members.ReadOnly("ActiveSheet", [](Root& self) {
    return self.App().active_workbook ? SheetObject(self.Active()) : Nothing();
  });
  members.Collection("ActiveCell", &Root::ActiveCell);
  members.Collection("Selection", &Root::Selected);
  members.Collection("Sheets", &Root::ActiveSheets);
  members.Collection("Worksheets", &Root::ActiveSheets);
  for (const auto& [name, unit] : kRangeUnits) {
    // The unit is copied into the lambda, which is called long after this loop has ended.
    members.Collection(
        name, [unit = unit](Root& self) { return RangeObject(AllCells(self.Active(), unit)); });
  }
  members.Query("Range", 2, [](Root& self, const Args& arguments) {
    return RangeObject(ResolveRange(self.Active(), arguments));
  });
}

void AddSettings(Class<Root>& members) {
  members.Field("EnableEvents", &Application::enable_events);
  members.Field("ScreenUpdating", &Application::screen_updating);
  members.Field("DisplayAlerts", &Application::display_alerts);
  members.Field("Interactive", &Application::interactive);
  members.Field("MoveAfterReturn", &Application::move_after_return);
  members.Field("MoveAfterReturnDirection", &Application::move_after_return_direction);
  members.Field("WindowState", &Application::window_state);
  members.Property(
      "Calculation", [](Root& self) { return self.App().calculation; },
      [](Root& self, const Variant& value) {
        constexpr int32_t kManual = -4135;
        constexpr int32_t kSemiautomatic = 2;
        // Changing the mode needs an open workbook, though reading it does not. The call is here
        // for its refusal, before anything is changed.
        self.Active();
        self.App().calculation = OneOf(value, {kAutomatic, kManual, kSemiautomatic});
      });
  members.Property(
      "CutCopyMode", [](Root& self) { return self.App().clipboard ? 1 : 0; },
      [](Root& self, const Variant&) { self.App().clipboard.reset(); });
}

// Defined outside the struct because the two helpers it calls work on a complete Root and so have
// to come after it.
Class<Root> Root::Members() {
  Class<Root> members{"Application"};
  members.ReadOnly("Application", [](Root& self) { return ApplicationObject(self.host); });
  members.ReadOnly("Name", [](Root&) { return u"Microsoft Excel"; });
  members.SetDefault("Name");
  members.ReadOnly("Version",
                   [](Root& self) { return tarvelo::ToText(self.App().version).append(u".0"); });
  members.Collection("Workbooks", [](Root& self) { return WorkbooksObject(self.host); });
  members.Collection("CommandBars", [](Root& self) { return CommandBarsObject(self.host); });
  members.ReadOnly("WorksheetFunction", [](Root& self) { return Expose(WorksheetFunction{self}); });
  members.ReadOnly("VBE", [](Root& self) {
    // Reading VBE has this effect on the application, although the Editor returned has no members
    // of its own.
    self.App().AssignCodeNames();
    return Expose(Editor{self});
  });
  members.Query("InputBox", 8, &Root::InputBox);
  members.Query("Intersect", 2, &Root::Intersect);
  members.Query("InchesToPoints", 1, [](Root&, const Args& arguments) {
    return ToDouble(arguments[0]) * kPointsPerInch;
  });
  members.Action("OnKey", 2, &Root::OnKey);
  // One place for the macro's name, then up to 30 for its arguments.
  members.Action("Run", 1 + kMostMacroArguments, &Root::Run);
  members.Action("Quit", 0, &Root::Quit);
  AddActiveMembers(members);
  AddSettings(members);
  return members;
}

}  // namespace

// The inner braces fill the Subject base, which carries the host.
Variant ApplicationObject(const HostPtr& host) { return Expose(Root{{host}}); }

}  // namespace standin
