// Reading the system's controls, and finding their items on the screen.
#pragma once

#include <windows.h>

#include <vector>

#include "runtime/variant.h"
#include "user/user.h"

namespace tarvelo::workbench {

// The items of a list, a drop-down, a row of tabs or a tree (depth first).
std::vector<Text> ItemsOf(HWND control);
// What a control shows: its caption or contents, or its chosen item.
Text ShownText(HWND control);
// Whether a button is checked, the index of a chosen item, or the position of a bar or up-down.
Variant ValueOf(HWND control);
// Whether an item of a list is ticked or, in a list without ticks, selected.
bool IsMarked(HWND list, const Variant& item);

// A point on the screen, on the arrow of an up-down that raises or lowers it.
POINT ArrowOf(HWND up_down, bool up);
// Clicks an item, given by its text or by its index from 0, after bringing it into view.
void ClickItem(User& user, HWND control, const Variant& item, Click click, int held);

}  // namespace tarvelo::workbench
