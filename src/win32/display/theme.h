// Parts of buttons in the look of the user's theme.
#pragma once

#include <windows.h>

#include <uxtheme.h>
#include <vssym32.h>

namespace tarvelo::win32 {

// Says whether there is a theme to draw it with.
inline bool DrawThemedButton(HWND window, HDC dc, int part, int state, const RECT& area) {
  const HTHEME theme = OpenThemeData(window, L"Button");
  if (theme == nullptr) return false;
  DrawThemeBackground(theme, dc, part, state, &area, nullptr);
  CloseThemeData(theme);
  return true;
}

}  // namespace tarvelo::win32
