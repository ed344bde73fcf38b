// A template's layout is a table of cell blocks. This is their form, and what applies them.
#include "templates/layout.h"

#include "core/session.h"
#include "excel/range.h"
#include "excel/sheet.h"
#include "runtime/convert.h"

namespace tarvelo::layout {
namespace {

using namespace excel;

// Turns layout data into calls on Excel. Apply writes a block's content and then its format, and
// SetUpPage prepares the sheet for printing. No state is kept between blocks, so a block that
// fills or copies takes its source cells as earlier blocks left them.
constexpr TextView kFormulaStarts = u"=+-@";
constexpr double kInchesPerCentimetre = 0.393700787401575;

// An empty content matches no branch and leaves the cells as they are, which is how blocks that
// only format work.
void Write(const Sheet& sheet, const Range& range, const Content& content) {
  if (const auto* value = std::get_if<Variant>(&content)) {
    range.Cells(1, 1).SetValue(*value);
  } else if (const auto* formula = std::get_if<Formula>(&content)) {
    range.Cells(1, 1).SetFormulaR1C1(formula->r1c1);
  } else if (std::holds_alternative<FilledFromFirstCell>(content)) {
    range.Cells(1, 1).AutoFill(range);
  } else if (const auto* copy = std::get_if<CopyOf>(&content)) {
    sheet.Range(copy->address).CopyTo(range);
  }
}

}  // namespace

// A Japanese Excel also takes the full-width signs for the start of a formula.
Variant Typed(TextView text) {
  // The narrowed text serves the test only; the user's own characters are returned. "-5" is
  // numeric and passes unchanged, "-abc" becomes a literal.
  const bool like_formula = ToNarrow(text).find_first_of(kFormulaStarts) == 0 && !IsNumeric(text);
  return like_formula ? Literal(text) : text;
}

void Apply(const Sheet& sheet, const Block& block) {
  const Range range = sheet.Range(block.address);
  // Content goes first because a copy brings its source's format, which would replace the block's
  // own.
  Write(sheet, range, block.content);
  ApplyFormat(range, block.format);
}

void SetUpPage(Session& session, const Sheet& sheet, const Page& page) {
  if (!session.system.HasPrinter()) return;
  // One centimetre is 1/2.54 inch, about 28.35 points, so a left margin of 2 gives about 56.7.
  const double centimetre = session.XlApp.InchesToPoints(kInchesPerCentimetre);
  const PageSetup setup = sheet.PageSetup();
  setup.SetPrintArea(page.print_area);
  setup.ClearPrintTitles();
  setup.ClearHeadersAndFooters();
  setup.SetMargins({.left = page.left_margin_centimetres * centimetre,
                    .right = centimetre,
                    .top = centimetre,
                    .bottom = centimetre,
                    .header = centimetre,
                    .footer = centimetre});
  setup.SetPrintHeadings(false);
  setup.SetPrintGridlines(false);
  setup.SetPrintComments(xlPrintNoComments);
  setup.SetCenterHorizontally(false);
  setup.SetCenterVertically(false);
  setup.SetOrientation(xlLandscape);
  setup.SetDraft(false);
  if (page.paper_size) setup.SetPaperSize(*page.paper_size);
  setup.SetFirstPageNumber(xlAutomatic);
  setup.SetOrder(xlDownThenOver);
  setup.SetBlackAndWhite(false);
  setup.FitToPages(1, 1);
}

}  // namespace tarvelo::layout
