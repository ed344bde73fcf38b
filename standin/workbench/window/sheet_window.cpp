// The workbench's main window: what it shows, and scrolling.
#include "window/sheet_window.h"

#include <windowsx.h>

#include "paint/shapes.h"
#include "paint/sheet_picture.h"
#include "runtime/error.h"
#include "user/windows.h"

namespace tarvelo::workbench {
namespace {

using standin::Area;
using standin::CellPosition;

// In pixels.
constexpr int kTabHeight = 26;
constexpr int kTabFontSize = 13;
constexpr int kTabPadding = 28;

// The range always reaches beyond what is shown. With rows from 1, 20 shown and 50 used, the
// maximum is 50 + 20 = 70; from row 100 it is 120 + 20 = 140, so scrolling can go on past the used
// area. SIF_DISABLENOSCROLL keeps a bar in place even when there is nothing to scroll.
void SetScrollBar(HWND window, int bar, int32_t first, int32_t shown, int32_t used) {
  const SCROLLINFO info{.cbSize = sizeof info,
                        .fMask = SIF_RANGE | SIF_PAGE | SIF_POS | SIF_DISABLENOSCROLL,
                        .nMin = 1,
                        .nMax = std::max(used, first + shown) + shown,
                        .nPage = static_cast<UINT>(shown),
                        .nPos = first};
  SetScrollInfo(window, bar, &info, TRUE);
}

}  // namespace

SheetWindow::SheetWindow(standin::Application& model, Actions actions)
    : model_(model), actions_(std::move(actions)) {
  RECT screen{};
  SystemParametersInfoW(SPI_GETWORKAREA, 0, &screen, 0);
  Create({.caption = u"Workbench",
          .style = WS_OVERLAPPEDWINDOW | WS_HSCROLL | WS_VSCROLL,
          .bounds = screen});
  ShowWindow(Hwnd(), SW_SHOW);
}

void SheetWindow::Refresh() {
  // Many changes in a row lead to one paint: the flag stays set until Paint clears it. While
  // screen updating is off, a call leaves no trace, so a later one is needed to show the change.
  if (paint_pending_ || !model_.screen_updating) return;
  paint_pending_ = true;
  InvalidateRect(Hwnd(), nullptr, FALSE);
}

std::optional<Text> SheetWindow::Ask(const standin::InputRequest& request) {
  // A box may be asked for from a modal form, which keeps this window disabled.
  return input_box_.Ask(IsWindowEnabled(Hwnd()) ? Hwnd() : GetActiveWindow(), request);
}

LRESULT SheetWindow::Handle(UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_ERASEBKGND:
      // Paint covers the whole client area, so erasing first would only flicker.
      return TRUE;
    case WM_PAINT:
      Paint();
      return 0;
    case WM_CLOSE:
      // The message stops here: the window is not destroyed unless the callback sees to it.
      actions_.close();
      return 0;
    case WM_TIMER:
      ScrollTowardsPointer();
      return 0;
    default:
      break;
  }
  // Input counts while the model is interactive, or while an input box asks for cells. Otherwise
  // the message goes to the base class.
  const bool listening = model_.ActiveSheet() && (model_.interactive || input_box_.WantsCells());
  if (listening && HandleInput(message, wparam, {GET_X_LPARAM(lparam), GET_Y_LPARAM(lparam)})) {
    Refresh();
    return 0;
  }
  return Window::Handle(message, wparam, lparam);
}

// The reference is good only for as long as the model keeps the sheet.
standin::Sheet& SheetWindow::Sheet() const {
  const standin::SheetPtr sheet = model_.ActiveSheet();
  if (!sheet) throw Error(kApplicationError, u"No workbook is open");
  return *sheet;
}

// Each sheet has its own corner, so coming back to a sheet shows the part that was left.
CellPosition& SheetWindow::Corner() { return corners_[model_.ActiveSheet()]; }

// Made afresh from the current corner; the callers ask again after scrolling instead of keeping an
// old one.
Viewport SheetWindow::View() { return {Sheet(), Corner()}; }

// The part of the client area right of and below the origin, without the strip of tabs.
RECT SheetWindow::GridArea() {
  const POINT origin = View().Origin();
  return {origin.x, origin.y, ClientArea().right, ClientArea().bottom - kTabHeight};
}

// When they do not all fit, they share the room.
std::vector<SheetWindow::Tab> SheetWindow::Tabs() const {
  // A copy, so removing the hidden sheets leaves the workbook as it is. There must be an active
  // workbook.
  std::vector<standin::SheetPtr> sheets = model_.active_workbook->sheets;
  std::erase_if(sheets, [](const standin::SheetPtr& sheet) { return !sheet->visible; });
  const RECT client = ClientArea();
  // The 1 avoids a division by zero when no sheet is visible.
  const LONG widest = client.right / std::max<LONG>(std::ssize(sheets), 1);
  std::vector<Tab> tabs;
  LONG left = 0;
  for (const standin::SheetPtr& sheet : sheets) {
    // "Sheet1" asks for 28 + 13 * 6 = 106 pixels. In a client area 800 wide with ten tabs the
    // limit is 80, so it gets 80.
    const LONG width = std::min<LONG>(kTabPadding + kTabFontSize * std::ssize(sheet->name), widest);
    tabs.push_back({sheet, {left, client.bottom - kTabHeight, left + width, client.bottom}});
    left += width;
  }
  return tabs;
}

void SheetWindow::Paint() {
  // Cleared before the drawing, so that a Refresh from within it still asks for another paint.
  paint_pending_ = false;
  // First of all, so that a failure below cannot come back for ever.
  ValidateRect(Hwnd(), nullptr);
  const RECT client = ClientArea();
  // Everything is drawn off screen and copied in one go, so a half-finished picture never shows.
  Canvas canvas(client.right, client.bottom);
  if (model_.ActiveSheet()) {
    standin::Selection selection = Sheet().selection;
    // An unfinished drag is shown in place of the sheet's own selection.
    if (drag_) selection = {drag_->areas, drag_->anchor};
    PaintSheet(canvas, View(), &selection);
    PaintTabs(canvas);
    const Area shown = View().CellsIn(GridArea());
    const Area used = Sheet().UsedArea();
    // Set after each paint, so the bars follow however the corner was moved.
    SetScrollBar(Hwnd(), SB_VERT, shown.first_row, shown.RowCount(), used.last_row);
    SetScrollBar(Hwnd(), SB_HORZ, shown.first_column, shown.ColumnCount(), used.last_column);
  }
  HDC dc = GetDC(Hwnd());
  BitBlt(dc, 0, 0, client.right, client.bottom, canvas.Dc(), 0, 0, SRCCOPY);
  ReleaseDC(Hwnd(), dc);
}

void SheetWindow::PaintTabs(Canvas& canvas) const {
  RECT strip = canvas.Bounds();
  strip.top = strip.bottom - kTabHeight;
  canvas.Fill(strip, kHeaderColor);
  // Drawn before the tabs: the active one paints over its part of the line and so appears joined
  // to the sheet.
  canvas.Fill(RECT{0, strip.top, strip.right, strip.top + 1}, kHeaderLineColor);
  for (const auto& [sheet, place] : Tabs()) {
    const bool active = sheet == model_.ActiveSheet();
    if (active) {
      canvas.Fill(place, kWhite);
      canvas.Fill(RECT{place.left, place.bottom - 2, place.right, place.bottom}, kAccentColor);
    }
    canvas.Fill(RECT{place.right - 1, place.top, place.right, place.bottom}, kHeaderLineColor);
    PaintLabel(canvas, sheet->name, place, kTabFontSize, active ? kAccentColor : kBlack);
  }
}

void SheetWindow::Scroll(int bar, int request) {
  SCROLLINFO info{.cbSize = sizeof info, .fMask = SIF_ALL};
  // Also fetches nTrackPos, the full position of a thumb being dragged; the scroll message itself
  // has room for only 16 bits.
  GetScrollInfo(Hwnd(), bar, &info);
  const auto page = static_cast<int>(info.nPage);
  // Everything becomes a relative step: a thumb dragged from 40 to 55 gives 15. Requests that are
  // not in the table do nothing.
  const std::map<int, int> steps = {{SB_LINEUP, -1},
                                    {SB_LINEDOWN, 1},
                                    {SB_PAGEUP, -page},
                                    {SB_PAGEDOWN, page},
                                    {SB_THUMBTRACK, info.nTrackPos - info.nPos}};
  if (const auto step = steps.find(request); step != steps.end()) {
    ScrollBy(bar == SB_VERT ? step->second : 0, bar == SB_HORZ ? step->second : 0);
  }
}

void SheetWindow::ScrollBy(int32_t rows, int32_t columns) {
  // The corner stays on the sheet: from row 3, five rows up ends at row 1.
  Corner() = {std::clamp(Corner().row + rows, 1, Sheet().rows.Count()),
              std::clamp(Corner().column + columns, 1, Sheet().columns.Count())};
  Refresh();
}

// A cell that is out of sight comes to the middle.
void SheetWindow::ScrollTo(CellPosition cell) {
  const Area shown = View().CellsIn(GridArea());
  // `last` itself counts as out of sight. With rows 1 to 21 shown, row 50 gives 50 - 11 = 39; the
  // corner moves from 1 to 40, and row 50 lies about in the middle.
  const auto step = [](int32_t index, int32_t first, int32_t last) {
    return index >= first && index < last ? 0 : index - (first + last) / 2;
  };
  ScrollBy(step(cell.row, shown.first_row, shown.last_row),
           step(cell.column, shown.first_column, shown.last_column));
  // Rows and columns differ in size, so that may have fallen short.
  const Area now = View().CellsIn(GridArea());
  // Then the cell itself becomes the corner. The paint that ScrollBy asked for comes later and
  // picks this up.
  if (cell.row >= now.last_row) Corner().row = cell.row;
  if (cell.column >= now.last_column) Corner().column = cell.column;
}

// Scrolls, then returns a screen point where the cell itself is hit and no shape. The centre is
// tried first, then every pixel from the top left. The point is good until the next scroll.
POINT SheetWindow::Reveal(CellPosition cell) {
  ScrollTo(cell);
  const Viewport view = View();
  const RECT place = view.PlaceOf(Area::Of(cell));
  if (!ShapeAt(view, CentreOf(place))) return ToScreen(Hwnd(), CentreOf(place));
  for (LONG y = place.top; y < place.bottom; ++y) {
    for (LONG x = place.left; x < place.right; ++x) {
      if (!ShapeAt(view, {x, y})) return ToScreen(Hwnd(), {x, y});
    }
  }
  throw Error(kApplicationError, u"The cell is covered by shapes");
}

POINT SheetWindow::Reveal(const standin::ShapePtr& shape) {
  // Scrolls to one part after another until a pixel of the shape can be hit. The test is for the
  // whole shape, so a pixel on another part will do.
  for (const standin::Shape* part : std::as_const(*shape).Leaves()) {
    const standin::Box box = part->Bounds();
    // The corner of the bounds may lie far from the drawn line, whereas the first node is on the
    // shape's own path.
    const standin::Point start =
        part->nodes.empty() ? standin::Point{box.left, box.top} : part->nodes.front();
    ScrollTo({Sheet().rows.IndexAt(start.y), Sheet().columns.IndexAt(start.x)});
    if (const auto pixel = PixelOn(shape, View(), GridArea())) return ToScreen(Hwnd(), *pixel);
  }
  throw Error(kApplicationError, u"The shape \"" + shape->name + u"\" is hidden or covered");
}

// Unlike Reveal, this never scrolls. The last row and column count as not shown, as in ScrollTo.
std::optional<POINT> SheetWindow::PointIfShown(CellPosition cell) {
  const Area shown = View().CellsIn(GridArea());
  if (cell.row < shown.first_row || cell.row >= shown.last_row ||
      cell.column < shown.first_column || cell.column >= shown.last_column) {
    return std::nullopt;
  }
  return ToScreen(Hwnd(), CentreOf(View().PlaceOf(Area::Of(cell))));
}

// Works on each axis alone. If the grid ends at 700 and the cell's row lies below it while its
// column is shown, the point has y = 708 and the x of the cell's centre.
POINT SheetWindow::Beyond(CellPosition cell) {
  constexpr LONG kPast = 8;
  const RECT grid = GridArea();
  const Area shown = View().CellsIn(grid);
  const RECT place = View().PlaceOf(Area::Of(cell));
  const auto beyond = [](int32_t index, int32_t first, int32_t last, LONG low, LONG high,
                         LONG middle) {
    return index < first ? low - kPast : index >= last ? high + kPast : middle;
  };
  return ToScreen(Hwnd(), {beyond(cell.column, shown.first_column, shown.last_column, grid.left,
                                  grid.right, CentreOf(place).x),
                           beyond(cell.row, shown.first_row, shown.last_row, grid.top, grid.bottom,
                                  CentreOf(place).y)});
}

// Tabs leaves out hidden sheets, so asking for one of them fails here as well.
POINT SheetWindow::RevealTab(const standin::SheetPtr& sheet) {
  for (const Tab& tab : Tabs()) {
    if (tab.sheet == sheet) return ToScreen(Hwnd(), CentreOf(tab.place));
  }
  throw Error(kApplicationError, u"There is no such sheet tab");
}

}  // namespace tarvelo::workbench
