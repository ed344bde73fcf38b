// Pictures of windows as they are on the screen.
#pragma once

#include <windows.h>

#include "runtime/text.h"

namespace tarvelo::test {

// Saves the window's inside as a PNG file.
void SaveScreenshot(HWND window, const Text& path);

}  // namespace tarvelo::test
