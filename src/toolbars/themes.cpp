// The table of themes, and the search for their wallpapers.
#include "toolbars/themes.h"

#include <algorithm>

#include "core/folders.h"
#include "core/session.h"
#include "runtime/error.h"
#include "runtime/text_file.h"

namespace tarvelo {
namespace {

using forms::Rgb;

constexpr Theme kPlainTheme{u"NN"};

// In the order in which the theme button goes through them.
constexpr Theme kThemes[] = {
    {kUserTheme},
    {u"GD", Rgb(255, 255, 204), u"TBGD5.jpg"},
    {u"SV", Rgb(240, 240, 240), u"TBSV5.jpg"},
    {u"BL", Rgb(229, 255, 255), u"TBBL5.jpg"},
    {u"PT", forms::kButtonFace, u"TBPT5.jpg"},
    kPlainTheme,
    {u"GN", Rgb(215, 231, 175), u"TBGN5.jpg"},
};

// The user may have put any kind of picture in a wallpaper's place.
bool IsPicture(std::string_view bytes) {
  constexpr std::string_view kSignatures[] = {"\xFF\xD8\xFF", "\x89PNG", "GIF8", "BM"};
  return std::ranges::any_of(kSignatures, [&](auto start) { return bytes.starts_with(start); });
}

}  // namespace

const Theme& ThemeOf(TextView code) {
  const Theme* theme = std::ranges::find(kThemes, code, &Theme::code);
  return theme == std::end(kThemes) ? kPlainTheme : *theme;
}

std::optional<TextView> ThemeAfter(TextView code) {
  const Theme* theme = std::ranges::find(kThemes, code, &Theme::code);
  if (theme == std::end(kThemes)) return std::nullopt;
  return (theme + 1 == std::end(kThemes) ? kThemes[0] : theme[1]).code;
}

std::optional<Text> WallpaperPath(Session& session, const Theme& theme) {
  if (theme.wallpaper.empty()) return std::nullopt;
  std::optional<Text> found;
  CarryOn([&] {
    const Text path = JoinPath(Utility_Program_Folder(session), theme.wallpaper);
    if (IsPicture(session.system.Files().ReadBytes(path))) found = path;
  });
  return found;
}

bool IsBrightColor(forms::Color color) {
  constexpr int kBrightestDark = 130;
  return std::max({color & 0xFF, color >> 8 & 0xFF, color >> 16 & 0xFF}) > kBrightestDark;
}

forms::Color InkFor(forms::Color background) {
  return IsBrightColor(background) ? forms::kBlack : forms::kWhite;
}

}  // namespace tarvelo
