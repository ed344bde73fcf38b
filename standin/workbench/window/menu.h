// A command bar as a context menu.
#pragma once

#include <windows.h>

#include <optional>
#include <span>

#include "spreadsheet/model/command_bar.h"

namespace tarvelo::workbench {

struct MenuEntry {
  Text caption;
  standin::ControlPtr control;
  // For an item of a drop-down control, its index from 1.
  int32_t item = 0;
  bool checked = false;
  bool enabled = true;
  bool begins_group = false;
  std::vector<MenuEntry> submenu;
};

// The visible entries. A drop-down control becomes a submenu of its items.
std::vector<MenuEntry> MenuOf(const standin::ControlList& controls);
// Follows captions, or positions from 1, into the submenus. Fails if there is no such entry.
const MenuEntry& FindEntry(const std::vector<MenuEntry>& menu, std::span<const Variant> path);
// Shows the menu until the user has chosen an entry or left it.
std::optional<MenuEntry> TrackMenu(const std::vector<MenuEntry>& menu, HWND owner, POINT position);

}  // namespace tarvelo::workbench
