// Sets up and reads back the sheet of the redraw's tests.
#include "redraw/chart.h"

#include "drawing/history.h"
#include "excel/excel.h"
#include "runtime/convert.h"
#include "support/call.h"
#include "support/lines.h"

namespace tarvelo::test {

// Draws lines on the active sheet by clicking cells, marks one for its redraw, and reads the
// result back from the history. Draw answers the request for a name through a service hook and
// then clicks the start twice and the end once, as DrawReplacement does alone. Lines reads the
// rows afresh at every call, and the lookups by name and the descriptions are built on it. Working
// days are on from the start.
Chart::Chart() { session.WorkDaysMode = true; }

void Chart::Draw(TextView name, Cell start, Cell end, bool in_box) {
  // The hook stays installed after this call, so it owns a copy of the name and not the view.
  services.text.Advanced_Input_Form_Show = [this, text = Text{name}](bool) {
    session.NowMode = text;
  };
  BaseSet_Cell_OR_TBOX(session, in_box ? 1 : 0);
  DrawReplacement(start, end);
}

void Chart::FillColumns(int32_t first, int32_t last) {
  session.XlApp.ActiveSheet().Range(excel::Area{1, first, 30, last}).Interior().SetColorIndex(3);
}

void Chart::Mark(TextView name) {
  host.Model().SelectShapes({host.ActiveSheet().shapes.Find(LineNamed(name).group)});
  Call(session, "Func.AI_SAISAKUZU");
}

void Chart::DrawReplacement(Cell start, Cell end) { ClickLine(*this, {start, start, end}); }

std::vector<Rireki_Row> Chart::Lines() {
  const Text name = HistorySheetName(host.ActiveSheet().code_name);
  return Rireki_Sheet{session.XlApp.Sheets().Item(name)}.ReadAll();
}

Rireki_Row Chart::LineNamed(TextView name) {
  for (const Rireki_Row& line : Lines()) {
    if (NameOf(line) == name) return line;
  }
  throw Error(kInvalidArgument, u"no line is named " + name);
}

Text Chart::NameOf(const Rireki_Row& line) const {
  const standin::Sheet& sheet = host.ActiveSheet();
  const standin::ShapePtr box = sheet.shapes.Find(line.text_box);
  // Without a label on the sheet, the name is what the anchor cell holds.
  return box ? box->text_frame.text : sheet.TextAt(line.anchor.row, line.anchor.column);
}

std::vector<Text> Chart::Described() {
  const auto cell = [](Cell c) { return ToText(c.row) + u":" + ToText(c.column); };
  std::vector<Text> texts;
  for (const Rireki_Row& line : Lines()) {
    const bool there = host.ActiveSheet().shapes.Find(line.group) != nullptr;
    texts.push_back(NameOf(line) + u" " +
                    (there ? cell(line.cells.start) + u"-" + cell(line.cells.end) : u"gone"));
  }
  return texts;
}

}  // namespace tarvelo::test
