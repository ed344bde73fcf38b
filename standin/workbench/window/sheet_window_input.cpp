// The workbench's main window: the mouse and the keyboard.
#include "excel/constants.h"
#include "paint/shapes.h"
#include "runtime/scope.h"
#include "spreadsheet/model/reference.h"
#include "window/sheet_window.h"

#include <utility>

namespace tarvelo::workbench {
namespace {

using standin::Area;
using standin::CellPosition;

constexpr int kRowsPerNotch = 3;
// While a drag holds the pointer beyond the cells, the sheet scrolls a row or column a tick.
constexpr UINT_PTR kScrollTimer = 1;
constexpr UINT kScrollEveryMs = 40;

// Gives the side of the span on which place lies, with end itself counted as outside, as in a
// RECT. For a span from 20 to 300, 19 gives -1, 299 gives 0 and 300 gives 1.
int32_t Towards(LONG place, LONG first, LONG end) {
  return place < first ? -1 : place >= end ? 1 : 0;
}

struct Move {
  int virtual_key;
  int32_t direction;
  int32_t rows;
  int32_t columns;
};

// The arrow keys find their row by virtual_key, whereas Enter finds its row by direction, which is
// compared with the model's setting.
constexpr Move kMoves[] = {{VK_UP, excel::xlUp, -1, 0},
                           {VK_DOWN, excel::xlDown, 1, 0},
                           {VK_LEFT, excel::xlToLeft, 0, -1},
                           {VK_RIGHT, excel::xlToRight, 0, 1}};

bool IsDown(int virtual_key) { return GetKeyState(virtual_key) < 0; }

}  // namespace

bool SheetWindow::HandleInput(UINT message, WPARAM wparam, POINT point) {
  const bool picking = input_box_.WantsCells();
  switch (message) {
    case WM_LBUTTONDOWN:
      Press(point, wparam);
      return true;
    case WM_MOUSEMOVE:
      if (drag_) DragTo(point);
      return drag_.has_value();
    case WM_LBUTTONUP:
      if (drag_) Release();
      return true;
    // The second press of a double click comes as this message instead of WM_LBUTTONDOWN, so it
    // starts no drag, and the button-up after it finds none to release.
    case WM_LBUTTONDBLCLK: {
      const RECT grid = GridArea();
      if (!picking && PtInRect(&grid, point) && !ShapeAt(View(), point)) actions_.double_click();
      return true;
    }
    case WM_RBUTTONUP:
      if (!picking) RightClick(point);
      return true;
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
      return !picking && PressKey(static_cast<int>(wparam));
    case WM_MOUSEWHEEL: {
      // The delta is positive when the wheel turns away from the user, hence the minus: 120 gives
      // -360 / 120 = -3, three rows up. Multiplying before dividing lets a delta of 40 still move
      // one row.
      const int steps = -GET_WHEEL_DELTA_WPARAM(wparam) * kRowsPerNotch / WHEEL_DELTA;
      ScrollBy(IsDown(VK_SHIFT) ? 0 : steps, IsDown(VK_SHIFT) ? steps : 0);
      return true;
    }
    case WM_HSCROLL:
    case WM_VSCROLL:
      Scroll(message == WM_HSCROLL ? SB_HORZ : SB_VERT, LOWORD(wparam));
      return true;
    default:
      return false;
  }
}

bool SheetWindow::PickTab(POINT point) {
  for (const Tab& tab : Tabs()) {
    if (!PtInRect(&tab.place, point)) continue;
    if (tab.sheet != model_.ActiveSheet()) model_.ActivateSheet(tab.sheet);
    return true;
  }
  return false;
}

// A shape that is selected already keeps the others selected with it.
bool SheetWindow::PickShape(POINT point, bool add) {
  const standin::ShapePtr shape = ShapeAt(View(), point);
  if (!shape) return false;
  std::vector<standin::ShapePtr> shapes = Sheet().selection.shapes;
  if (std::find(shapes.begin(), shapes.end(), shape) != shapes.end()) return true;
  if (!add) shapes.clear();
  shapes.push_back(shape);
  model_.SelectShapes(shapes);
  return true;
}

void SheetWindow::Press(POINT point, WPARAM keys) {
  const bool picking = input_box_.WantsCells();
  const RECT grid = GridArea();
  if (!PtInRect(&grid, point)) {
    if (!picking) PickTab(point);
    return;
  }
  if (!picking && PickShape(point, (keys & (MK_CONTROL | MK_SHIFT)) != 0)) return;
  const standin::Selection& selection = Sheet().selection;
  // With Shift the new area stretches from the active cell, otherwise from the cell under the
  // pointer. With Control the areas selected so far stay in front of it. DragTo overwrites the
  // last area, so an empty one has to be added before the call.
  drag_ = Drag{(keys & MK_SHIFT) != 0 ? selection.active_cell : View().CellAt(point)};
  if ((keys & MK_CONTROL) != 0) drag_->areas = selection.areas;
  drag_->areas.emplace_back();
  DragTo(point);
  // Without the capture, a button-up outside the window would go elsewhere and the drag would not
  // end.
  SetCapture(Hwnd());
}

void SheetWindow::DragTo(POINT point) {
  drag_->pointer = point;
  const RECT grid = GridArea();
  // A RECT excludes its right and bottom edges, so the last pixel inside is one less: with right
  // at 800, a pointer at 900 counts as 799.
  const POINT inside{std::clamp(point.x, grid.left, grid.right - 1),
                     std::clamp(point.y, grid.top, grid.bottom - 1)};
  drag_->areas.back() =
      Sheet().Widened(Area::Of(drag_->anchor).Around(Area::Of(View().CellAt(inside))));
  // Setting a running timer again restarts its count, so moves that come faster than the interval
  // would hold off the scrolling; hence the flag.
  if (!drag_->scrolling && !PtInRect(&grid, point)) {
    drag_->scrolling = true;
    SetTimer(Hwnd(), kScrollTimer, kScrollEveryMs, nullptr);
  }
}

// The next tick is counted from the end of this one, however long painting takes.
void SheetWindow::ScrollTowardsPointer() {
  KillTimer(Hwnd(), kScrollTimer);
  // KillTimer leaves a tick that is already in the queue, so one can still arrive after Release.
  if (!drag_) return;
  const RECT grid = GridArea();
  drag_->scrolling = !PtInRect(&grid, drag_->pointer);
  if (!drag_->scrolling) return;
  ScrollBy(Towards(drag_->pointer.y, grid.top, grid.bottom),
           Towards(drag_->pointer.x, grid.left, grid.right));
  // The pointer has not moved, but the cells under it have. The scrolling flag is still set, so
  // this call starts no timer.
  DragTo(drag_->pointer);
  Refresh();
  UpdateWindow(Hwnd());
  SetTimer(Hwnd(), kScrollTimer, kScrollEveryMs, nullptr);
}

void SheetWindow::Release() {
  KillTimer(Hwnd(), kScrollTimer);
  ReleaseCapture();
  const Drag drag = *std::exchange(drag_, std::nullopt);
  if (!input_box_.WantsCells()) return Select(drag.areas, drag.anchor);
  input_box_.SetEntry(standin::FormatArea(drag.areas.back(), Sheet().WholeSheet(), true, true));
}

void SheetWindow::RightClick(POINT point) {
  if (PickTab(point)) return actions_.menu(u"Ply");
  const RECT grid = GridArea();
  if (!PtInRect(&grid, point)) return;
  if (PickShape(point, false)) return actions_.menu(u"Shapes");

  const CellPosition cell = View().CellAt(point);
  const standin::Selection& selection = Sheet().selection;
  // A click inside one of the selected areas keeps the selection, so that the menu applies to all
  // of it. A click elsewhere selects the one cell before right_click runs.
  const bool selected =
      selection.shapes.empty() &&
      std::any_of(selection.areas.begin(), selection.areas.end(),
                  [cell](const Area& area) { return area.Contains(Area::Of(cell)); });
  if (!selected) Select({Area::Of(cell)}, cell);
  if (!actions_.right_click()) actions_.menu(u"Cell");
}

bool SheetWindow::PressKey(int virtual_key) {
  if (actions_.key({virtual_key, IsDown(VK_SHIFT), IsDown(VK_CONTROL), IsDown(VK_MENU)}))
    return true;
  const bool enter = virtual_key == VK_RETURN && model_.move_after_return;
  for (const Move& move : kMoves) {
    if (enter ? move.direction != model_.move_after_return_direction
              : move.virtual_key != virtual_key) {
      continue;
    }
    // A widened cell is left from its far edge: if it covers rows 2 to 3, Down goes to row 4 and
    // Up to row 1.
    const Area from = Sheet().Widened(Area::Of(Sheet().selection.active_cell));
    const CellPosition to{(move.rows > 0 ? from.last_row : from.first_row) + move.rows,
                          (move.columns > 0 ? from.last_column : from.first_column) + move.columns};
    if (!Sheet().WholeSheet().Contains(Area::Of(to))) return true;
    ScrollTo(to);
    Select({Area::Of(to)}, to);
    return true;
  }
  return false;
}

// The active cell is where the drag began, and has to be so by the time of the event.
void SheetWindow::Select(std::vector<Area> areas, CellPosition active) {
  const standin::Selection before = Sheet().selection;
  {
    // No event may be raised while the active cell is still unset. The scope puts the old value
    // back even if SelectCells throws, and before the test below reads it.
    const ScopeExit restore{[this, on = model_.enable_events] { model_.enable_events = on; }};
    model_.enable_events = false;
    model_.SelectCells(std::move(areas));
  }
  Sheet().selection.active_cell = Sheet().Widened(Area::Of(active)).TopLeft();
  Refresh();
  if (model_.enable_events && Sheet().selection.areas != before.areas) {
    model_.hooks.selection_change(model_.ActiveSheet());
  }
}

}  // namespace tarvelo::workbench
