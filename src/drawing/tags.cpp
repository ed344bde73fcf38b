// Line-break and colour tags.
#include "drawing/tags.h"

#include <algorithm>
#include <iterator>
#include <optional>

#include "core/helpers.h"
#include "excel/constants.h"

namespace tarvelo {
namespace {

// Translates between tagged strings and plain text with colour runs, in both directions.
// ParseColorTags walks the string from the front, asks LeadingTag at each position whether a tag
// begins there, and looks its word up through Utility_ColorName_To_RGB. FormatColorTags goes the
// other way and writes a tag wherever the colour changes. Line breaks are a separate step: neither
// of these two handles <BR>, so a caller converts it with the first two functions.
constexpr TextView kBreakTag = u"<BR>";
constexpr TextView kWideBreakTag = u"＜ＢＲ＞";
constexpr TextView kOpener = u"<色";
constexpr TextView kWideOpener = u"＜色";
constexpr TextView kClosers = u">＞";

struct ColorWord {
  TextView word;
  int32_t color;
};

constexpr ColorWord kColorWords[] = {
    {u"黒", 0x000000}, {u"白", 0xFFFFFF}, {u"赤", 0x0000FF}, {u"緑", 0x00FF00},
    {u"青", 0xFF0000}, {u"黄", 0x00FFFF}, {u"紫", 0xFF00FF}, {u"水", 0xFFFF00},
};

// Indexes 1 to 56, with red in the low byte.
constexpr int32_t kDefaultPalette[] = {
    0x000000, 0xFFFFFF, 0x0000FF, 0x00FF00, 0xFF0000, 0x00FFFF, 0xFF00FF, 0xFFFF00,  //
    0x000080, 0x008000, 0x800000, 0x008080, 0x800080, 0x808000, 0xC0C0C0, 0x808080,  //
    0xFF9999, 0x663399, 0xCCFFFF, 0xFFFFCC, 0x660066, 0x8080FF, 0xCC6600, 0xFFCCCC,  //
    0x800000, 0xFF00FF, 0x00FFFF, 0xFFFF00, 0x800080, 0x000080, 0x808000, 0xFF0000,  //
    0xFFCC00, 0xFFFFCC, 0xCCFFCC, 0x99FFFF, 0xFFCC99, 0xCC99FF, 0xFF99CC, 0x99CCFF,  //
    0xFF6633, 0xCCCC33, 0x00CC99, 0x00CCFF, 0x0099FF, 0x0066FF, 0x996666, 0x969696,  //
    0x663300, 0x669933, 0x003300, 0x003333, 0x003399, 0x663399, 0x993333, 0x333333,
};

struct ColorTag {
  size_t length = 0;
  int32_t color = 0;
};

// The tag that the text begins with.
std::optional<ColorTag> LeadingTag(TextView text) {
  // Both openers are two characters long, so kOpener.size() serves as the offset for either. In
  // "<色赤>第1節" the closer is at 3, the word is the one character at 2, and the tag's length is 4.
  if (!text.starts_with(kOpener) && !text.starts_with(kWideOpener)) return std::nullopt;
  const size_t closer = text.find_first_of(kClosers, kOpener.size());
  // Without a closer, or with nothing between opener and closer, the characters are ordinary text.
  if (closer == TextView::npos || closer == kOpener.size()) return std::nullopt;

  const int32_t color =
      Utility_ColorName_To_RGB(text.substr(kOpener.size(), closer - kOpener.size()));
  if (color == kNotAColor) return std::nullopt;
  return ColorTag{closer + 1, color};
}

}  // namespace

Text Utility_NewLine_To_BR(TextView text) {
  // CR LF has to go first. Replacing LF first would turn "A\r\nB" into "A\r<BR>B" and leave the CR
  // behind.
  return ReplaceAll(ReplaceAll(text, kCrLf, kBreakTag), u"\n", kBreakTag);
}

Text Utility_BR_To_NewLine(TextView text, LineBreak line_break) {
  const TextView new_line = line_break == LineBreak::kForDialogs ? kCrLf : u"\n";
  return ReplaceAll(ReplaceAll(text, kBreakTag, new_line), kWideBreakTag, new_line);
}

int32_t Utility_ColorName_To_RGB(TextView word) {
  for (const ColorWord& known : kColorWords) {
    if (known.word == word) return known.color;
  }
  return HexText_ToLong(word);
}

Text Utility_Color_To_Tag(int32_t color) {
  for (const ColorWord& known : kColorWords) {
    if (known.color == color) return kOpener + known.word + u">";
  }
  return kOpener + Long_ToHexText(color) + u">";
}

int32_t Utility_ColorIndex_To_RGB(int32_t index) {
  // Tested before the range check, which would otherwise turn this negative constant into black.
  if (index == excel::xlAutomatic) return index;
  if (index < 1 || index > std::ssize(kDefaultPalette)) return excel::rgbBlack;
  return kDefaultPalette[index - 1];
}

ColoredText ParseColorTags(TextView tagged, int32_t default_color) {
  ColoredText text{.runs = {{.color = default_color}}};
  while (!tagged.empty()) {
    if (const auto tag = LeadingTag(tagged)) {
      // The new run starts at the next plain character, counted from 1. "<色赤>AB<色黒>C" gives runs
      // at 1, 1 and 3 with lengths 0, 2 and 1, the first being the default colour's.
      text.runs.push_back({static_cast<int32_t>(text.plain.size()) + 1, 0, tag->color});
      tagged.remove_prefix(tag->length);
    } else {
      text.plain += tagged.front();
      ++text.runs.back().length;
      tagged.remove_prefix(1);
    }
  }
  // Drops the default run when a tag opens the text, and the earlier of two adjacent tags. An
  // empty text ends up with no runs.
  std::erase_if(text.runs, [](const ColorRun& run) { return run.length == 0; });
  return text;
}

Text FormatColorTags(TextView plain, std::span<const int32_t> colors) {
  // Also protects the code below, where size() - 1 would wrap around and there would be no colour
  // to read.
  if (plain.empty()) return Utility_Color_To_Tag(excel::rgbBlack);

  // A line feed shows no colour, so it never begins a run.
  int32_t color = colors[std::min(plain.find_first_not_of(u'\n'), plain.size() - 1)];
  Text tagged = Utility_Color_To_Tag(color);
  for (size_t index = 0; index < plain.size(); ++index) {
    if (plain[index] != u'\n' && colors[index] != color) {
      color = colors[index];
      tagged += Utility_Color_To_Tag(color);
    }
    tagged += plain[index];
  }
  return tagged;
}

}  // namespace tarvelo
