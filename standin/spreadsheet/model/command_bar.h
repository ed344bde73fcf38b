// Menus and their entries.
#pragma once

#include <memory>
#include <vector>

#include "spreadsheet/model/basics.h"

namespace standin {

// The values are Excel's control types.
enum class ControlType { kButton = 1, kComboBox = 4, kPopup = 10 };

struct Control;
using ControlPtr = std::shared_ptr<Control>;
using ControlList = std::vector<ControlPtr>;

struct Control {
  ControlType type = ControlType::kButton;
  Text caption;
  bool built_in = false;
  Text on_action;
  Text tooltip_text;
  bool begin_group = false;
  bool visible = true;
  bool enabled = true;

  // A button. Its state is -1 while it is down.
  int32_t face_id = 0;
  int32_t state = 0;

  // A combo box. Its items count from 1; index 0 is no choice.
  std::vector<Text> items;
  int32_t list_index = 0;
  int32_t drop_down_width = 0;

  // A popup.
  ControlList controls;
};

struct CommandBar {
  Text name;
  bool built_in = false;
  ControlList controls;
  // In pixels on the screen.
  int32_t left = 0;
  int32_t top = 0;
};

using CommandBarPtr = std::shared_ptr<CommandBar>;

// "Worksheet Menu Bar", "Cell", "Shapes" and "Ply", as a major version has them.
std::vector<CommandBarPtr> BuiltInCommandBars(int version);

}  // namespace standin
