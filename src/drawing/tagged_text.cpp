// Writes text with colour tags into cells and text boxes, and reads it back from them.
#include "drawing/tagged_text.h"

#include "drawing/tags.h"
#include "runtime/convert.h"

namespace tarvelo {
namespace {

// Splits tagged text into plain text and colour runs, writes the plain text to a cell or a text
// box, and then colours the runs. The text goes in first because the runs are positions within it.
// Reading goes the other way, one character at a time, and builds the tags from the colours found.
bool WouldBeFormula(const Text& text) {
  const auto begins_with_one_of = [&](TextView signs) { return text.find_first_of(signs) == 0; };
  return begins_with_one_of(u"=＝") || (begins_with_one_of(u"+-@") && !IsNumeric(text));
}

template <class Target>
void Color(const Target& target, const std::vector<ColorRun>& runs) {
  for (const ColorRun& run : runs) {
    target.Characters(run.start, run.length).Font().SetColor(run.color);
  }
}

template <class Target>
Text WithTags(const Target& target, const Text& plain) {
  std::vector<int32_t> colors;
  for (int32_t position = 1; position <= std::ssize(plain); ++position) {
    // Positions count from 1, and a character that reports no colour index is looked up as 0.
    const int32_t index = target.Characters(position, 1).Font().ColorIndex().value_or(0);
    colors.push_back(index == excel::xlAutomatic ? excel::rgbBlack
                                                 : Utility_ColorIndex_To_RGB(index));
  }
  return FormatColorTags(plain, colors);
}

}  // namespace

void Utility_ColorTag_Apply(TextView tagged, int32_t default_color, const excel::Range& cell) {
  const ColoredText text = ParseColorTags(tagged, default_color);
  // "=A1" and "-abc" are written as literals, while "-5" goes in as it is.
  cell.SetValue(WouldBeFormula(text.plain) ? excel::Literal(text.plain) : text.plain);
  Color(cell, text.runs);
}

void Utility_ColorTag_Apply(TextView tagged, int32_t default_color, const excel::TextBox& box) {
  const ColoredText text = ParseColorTags(tagged, default_color);
  box.SetText(text.plain);
  Color(box, text.runs);
}

Text Utility_ColorTag_Read(const excel::Range& cell) {
  return WithTags(cell, ToText(cell.Value()));
}

Text Utility_ColorTag_Read(const excel::TextBox& box) { return WithTags(box, box.Text()); }

}  // namespace tarvelo
