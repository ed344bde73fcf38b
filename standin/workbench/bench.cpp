// The stand-in, its window and the companion's macros, connected.
#include "bench.h"

#include "runtime/error.h"
#include "win32/wide.h"

namespace tarvelo::workbench {

// The order of the members matters: the companion uses the exposer, and both must outlast what is
// declared after them. The running instance comes last, so that other programs find the
// spreadsheet only once its hooks are set.
Bench::Bench(Text companion_file, int excel_version)
    : spreadsheet_(excel_version),
      companion_(exposer_, std::move(companion_file)),
      window_(spreadsheet_.Model(), WindowActions()) {
  on_error = [this](TextView text) {
    MessageBoxW(window_.Hwnd(), win32::Wide(Text(text)), L"Workbench", MB_ICONERROR);
  };
  // Forwards instead of copying, so that replacing on_error later also changes where the window's
  // and the script engine's errors go.
  window_.on_error = [this](TextView text) { on_error(text); };
  ConnectRequests();
  ConnectEvents();
  running_.emplace(u"Excel.Application", exposer_.ToDispatch(spreadsheet_.Automation()).Get());
}

void Bench::StartAddIn() {
  companion_.Start({.globals = {{u"Application", spreadsheet_.Automation()}},
                    .window = window_.Hwnd(),
                    .on_error = window_.on_error});
}

void Bench::StopAddIn() {
  const standin::Application& model = spreadsheet_.Model();
  // Goes over a copy, since a handler may close workbooks. The switch for events is read anew for
  // each one, because a handler may change it too. Ordelix_Stop does not depend on it.
  for (const standin::WorkbookPtr& book : std::vector(model.workbooks)) {
    if (model.enable_events) model.hooks.workbook_before_close(book);
  }
  companion_.Raise(u"Ordelix_Stop");
}

void Bench::Choose(const MenuEntry& entry) {
  // Zero means that no item of a list was chosen. The index is set before the macro runs, so the
  // macro can read the choice.
  if (entry.item != 0) entry.control->list_index = entry.item;
  // A copy, since the macro may rebuild the menu.
  if (const Text macro = entry.control->on_action; !macro.empty()) companion_.Run(macro);
}

SheetWindow::Actions Bench::WindowActions() {
  const auto raise = [this](TextView handler) {
    return RaiseOnSelection(handler, spreadsheet_.Model().ActiveSheet());
  };
  // A right click passes on whether the handler returned True; a double click drops that answer.
  return {.right_click = [raise] { return raise(u"Ordelix_RightClick"); },
          .double_click = [raise] { raise(u"Ordelix_DoubleClick"); },
          .menu = [this](TextView bar) { ShowMenu(spreadsheet_.CommandBarNamed(bar), {}); },
          .key = [this](const Keystroke& key) { return companion_.RunShortcut(key); },
          .close = [] { PostQuitMessage(0); }};
}

// The hooks keep the addresses of this bench and its members, so the bench must stay where it is.
void Bench::ConnectRequests() {
  standin::Hooks& hooks = spreadsheet_.Model().hooks;
  hooks.changed = [this] { window_.Refresh(); };
  hooks.input_box = [this](const standin::InputRequest& request) { return window_.Ask(request); };
  hooks.show_popup = std::bind_front(&Bench::ShowMenu, this);
  hooks.measure_picture = [](TextView path) -> std::optional<standin::Size> {
    const std::optional<SIZE> pixels = PictureSize(Text(path));
    if (!pixels) return std::nullopt;
    return standin::Size{static_cast<float>(pixels->cx / kPixelsPerPoint),
                         static_cast<float>(pixels->cy / kPixelsPerPoint)};
  };
  hooks.on_key = std::bind_front(&Companion::Assign, &companion_);
  hooks.run_macro = std::bind_front(&Companion::Run, &companion_);
}

void Bench::ConnectEvents() {
  standin::Hooks& hooks = spreadsheet_.Model().hooks;
  // Makes a hook that takes whatever argument its event has and passes on the event's name alone.
  // It keeps just the pointer, so the name must be a literal.
  const auto workbook_event = [this](const char16_t* name) {
    return [this, name](const auto&) { companion_.Raise(u"Ordelix_WorkbookEvent", {name}); };
  };
  hooks.sheet_activate = workbook_event(u"SheetActivate");
  hooks.workbook_activate = workbook_event(u"WorkbookActivate");
  hooks.new_workbook = workbook_event(u"NewWorkbook");
  hooks.selection_change = [this](const standin::SheetPtr& sheet) {
    RaiseOnSelection(u"Ordelix_SelectionChange", sheet);
  };
  hooks.workbook_before_close = [this](const standin::WorkbookPtr& book) {
    companion_.Raise(u"Ordelix_BeforeClose", {spreadsheet_.Automation(book)});
  };
}

// While events are off this gives false without making any automation objects. Otherwise the
// handler gets the sheet and the selected range.
bool Bench::RaiseOnSelection(TextView handler, const standin::SheetPtr& sheet) {
  return spreadsheet_.Model().enable_events &&
         companion_.Raise(handler, {spreadsheet_.Automation(sheet),
                                    spreadsheet_.Automation(sheet, sheet->selection.areas)});
}

void Bench::ShowMenu(standin::CommandBar& bar, std::optional<standin::Point> position) {
  POINT at{};
  GetCursorPos(&at);
  // Fractions are cut off, so 120.7 becomes 120. Without a position the menu opens at the mouse
  // pointer.
  if (position) at = {static_cast<LONG>(position->x), static_cast<LONG>(position->y)};
  bar.left = at.x;
  bar.top = at.y;
  // The position is already stored in the bar, so take_menu sees where the menu would have opened.
  if (take_menu) return take_menu(bar);
  UpdateWindow(window_.Hwnd());
  if (const auto entry = TrackMenu(MenuOf(bar.controls), window_.Hwnd(), at)) Choose(*entry);
}

}  // namespace tarvelo::workbench
