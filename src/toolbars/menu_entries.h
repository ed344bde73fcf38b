// Describing the entries of a context menu, and adding them to it.
#pragma once

#include <cstdint>
#include <span>

#include "excel/command_bar.h"
#include "excel/constants.h"

namespace tarvelo {

struct MenuEntry {
  TextView caption = {};
  // A macro of the companion.
  TextView macro = {};
  int32_t face = 0;
  TextView tip = {};
  bool begins_group = false;
  int32_t type = excel::msoControlButton;
  // An entry that has these is a submenu.
  std::span<const MenuEntry> items = {};
};

// Gives a menu its own entries back, and puts these in front of them.
void RebuildMenu(const excel::CommandBar& menu, std::span<const MenuEntry> entries);

// Puts the check mark on one item of a submenu, counted from 0, and takes it off the others.
void CheckOnly(const excel::CommandBarControl& submenu, int32_t chosen);

}  // namespace tarvelo
