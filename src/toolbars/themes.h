// The colour themes of the full-display toolbar, and their wallpapers.
#pragma once

#include <optional>

#include "forms/look.h"
#include "runtime/text.h"

namespace tarvelo {

class Session;

// The theme whose background is a colour of the user's choice.
inline constexpr TextView kUserTheme = u"US";

struct Theme {
  // As stored in ToolBarColor.
  TextView code;
  forms::Color buttons = forms::kButtonFace;
  // A file of the program folder; empty for a plain background.
  TextView wallpaper = {};
};

// The plain theme for a code that is unknown.
const Theme& ThemeOf(TextView code);
// The code that the theme button goes on to; nothing for one that is unknown.
std::optional<TextView> ThemeAfter(TextView code);
// Nothing when the theme has no wallpaper, or its file is missing, unreadable or no picture.
std::optional<Text> WallpaperPath(Session& session, const Theme& theme);

bool IsBrightColor(forms::Color color);
// Black or white, whichever shows on the background.
forms::Color InkFor(forms::Color background);

}  // namespace tarvelo
