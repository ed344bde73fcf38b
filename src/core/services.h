// The calls that go upwards, to a folder that the caller may not include. addin/wiring.cpp
// connects every one of them.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "runtime/text.h"

namespace tarvelo {

struct RedrawServices {
  // The line in the history's last row has just been drawn to replace the marked one.
  std::function<void()> AI_ReDraw;
};

struct TextServices {
  // Shows the phrase picker, which leaves its answer in NowMode.
  std::function<void(bool disable_stop)> Advanced_Input_Form_Show;
};

struct TemplateServices {
  std::function<void()> ShowMonthDialog;
  std::function<void()> ShowWeekDialog;
};

// These act on the toolbar in use.
struct ToolbarServices {
  std::function<void(bool select_last)> ToolBar_RefreshAll;
  std::function<void(bool select_last)> ZokuseiCombo_Load;
  std::function<void()> LayerCombo_Load;
  std::function<void()> Refresh_ULine;
  std::function<void()> Refresh_MojiPosition;
  std::function<void(bool allow_dialog)> Refresh_KouteiDumy;
  // The text of the layer box.
  std::function<Text()> CurrentLayer;
  // Paints the box of F1 to F12 in its preset's colour, or as free.
  std::function<void(int key, std::optional<int32_t> color)> PaintFunctionKey;
  // Shows the line colour on the colour button.
  std::function<void(int32_t color)> PaintLineColor;
  // Shows the text colour on the text-box check.
  std::function<void(int32_t color)> PaintTextColor;
};

struct MenuServices {
  std::function<void()> CellMenu_Add;
  std::function<void()> ShapeMenu_Add;
  std::function<void()> SheetNameChaneMenu_ADD;
  // Resets every context menu that the add-in changes to Excel's own.
  std::function<void()> GiveBack;
};

// Each shows its dialog modally.
struct DialogServices {
  std::function<void()> ShowSettings;
  // The settings form with nothing but its arrowhead lists.
  std::function<void()> ShowArrowPage;
  std::function<void()> ShowWaveSettings;
  std::function<void()> ShowShadowSettings;
  std::function<void()> ShowDummyLineSettings;
};

struct Services {
  RedrawServices redraw;
  TextServices text;
  TemplateServices templates;
  ToolbarServices toolbar;
  MenuServices menus;
  DialogServices dialogs;
};

}  // namespace tarvelo
