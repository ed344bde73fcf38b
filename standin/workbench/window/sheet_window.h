// The workbench's main window: the active sheet and the tabs of its workbook.
#pragma once

#include <functional>
#include <map>

#include "paint/viewport.h"
#include "spreadsheet/model/application.h"
#include "user/keys.h"
#include "window/input_box.h"
#include "window/window.h"

namespace tarvelo::workbench {

class SheetWindow : public Window {
 public:
  // What the user does, beyond selecting.
  struct Actions {
    // On the selected cells. Says whether the menu is to be kept from opening.
    std::function<bool()> right_click;
    std::function<void()> double_click;
    std::function<void(TextView command_bar)> menu;
    // Says whether the key was a shortcut.
    std::function<bool(const Keystroke&)> key;
    std::function<void()> close;
  };

  SheetWindow(standin::Application& model, Actions actions);

  // Paints again at the next opportunity, unless screen updating is off.
  void Refresh();
  std::optional<Text> Ask(const standin::InputRequest& request);

  // These scroll as needed, and give a point on the screen where a click reaches the thing.
  POINT Reveal(standin::CellPosition cell);
  POINT Reveal(const standin::ShapePtr& shape);
  POINT RevealTab(const standin::SheetPtr& sheet);
  // The middle of a cell that shows whole, without scrolling.
  std::optional<POINT> PointIfShown(standin::CellPosition cell);
  // A point on the screen past the edge of the cells, on the side where the cell lies hidden.
  POINT Beyond(standin::CellPosition cell);

 private:
  struct Tab {
    standin::SheetPtr sheet;
    RECT place;
  };
  struct Drag {
    standin::CellPosition anchor;
    // The last one follows the pointer.
    std::vector<standin::Area> areas;
    POINT pointer{};
    // Beyond the cells, the sheet scrolls until the pointer comes back.
    bool scrolling = false;
  };

  LRESULT Handle(UINT message, WPARAM wparam, LPARAM lparam) override;
  bool HandleInput(UINT message, WPARAM wparam, POINT point);

  standin::Sheet& Sheet() const;
  standin::CellPosition& Corner();
  Viewport View();
  // The part of the window that shows cells.
  RECT GridArea();
  std::vector<Tab> Tabs() const;
  void Paint();
  void PaintTabs(Canvas& canvas) const;

  void Scroll(int bar, int request);
  void ScrollBy(int32_t rows, int32_t columns);
  void ScrollTo(standin::CellPosition cell);

  bool PickTab(POINT point);
  bool PickShape(POINT point, bool add);
  void Press(POINT point, WPARAM keys);
  void DragTo(POINT point);
  void ScrollTowardsPointer();
  void Release();
  void RightClick(POINT point);
  bool PressKey(int virtual_key);
  void Select(std::vector<standin::Area> areas, standin::CellPosition active);

  standin::Application& model_;
  Actions actions_;
  InputBox input_box_;
  // The top left cell on show, for each sheet.
  std::map<standin::SheetPtr, standin::CellPosition> corners_;
  std::optional<Drag> drag_;
  bool paint_pending_ = false;
};

}  // namespace tarvelo::workbench
