// Changing the name of a process line after it has been drawn.
#include "text/label_editor.h"

#include "core/helpers.h"
#include "core/services.h"
#include "core/settings.h"
#include "core/zokusei_record.h"
#include "drawing/history.h"
#include "drawing/stored_clicks.h"
#include "drawing/tagged_text.h"
#include "drawing/tags.h"
#include "drawing/text_box.h"
#include "excel/excel.h"
#include "runtime/convert.h"
#include "runtime/scope.h"
#include "text/edit_dialog.h"
#include "text/prompt_dialog.h"

namespace tarvelo {
namespace {

float Whole(double points) { return static_cast<float>(RoundHalfEven(points)); }

void EndThreeClickInput(Session& session) {
  TP_ClearPoints(session);
  BaseSet_ULine(session, 0);
  session.services.toolbar.Refresh_ULine();
}

// Empty when the user cancels. Line breaks and colours are still tags.
Text AskForName(Session& session, TextView caption, TextView tagged) {
  const Text typed = session.The<Dialog1>().Edit(caption, Utility_NewLine_To_BR(tagged));
  return Utility_Interactive_Expand(session, typed);
}

void WriteName(Session& session, const excel::Shape& box, TextView name) {
  Utility_ColorTag_Apply(Utility_BR_To_NewLine(name, LineBreak::kForCells),
                         HexText_ToLong(LineGet_FONT_COLOR(session)), box.AsTextBox());
}

// The box keeps its centre, and the edge that faces the line.
void EditLabel(Session& session, const excel::Sheet& sheet, const Rireki_Row& line,
               const excel::Shape& box) {
  const excel::Range bend_row = sheet.Cells(line.cells.bend.row, 1);
  const bool above = Whole(box.Top()) < bend_row.Top() + bend_row.Height();
  const excel::TextBox text = box.AsTextBox();
  const Text name = AskForName(session, Dialog1::kChangeCaption, Utility_ColorTag_Read(text));
  if (name.empty() || name == text.Text()) return;

  const excel::ScreenUpdatingOff quiet{session.XlApp};
  const float centre = Whole(box.Left() + box.Width() / 2);
  const float old_height = Whole(box.Height());
  WriteName(session, box, name);
  const float growth = Whole(box.Height()) - old_height;
  box.SetTop(Whole(above ? box.Top() - growth : box.Top()));
  box.SetLeft(Whole(centre - box.Width() / 2));
}

// One of the settings that the line was drawn with; 0 when it has none.
float Rireki_Number_Get(const Rireki_Row& line, ZokuseiField field) {
  if (line.attributes.empty()) return 0;
  return ZokuseiRecord::ParseLineAttrString(line.attributes).GetSingle(field);
}

TextView NewLabelCaption(const Rireki_Row& line, bool named_in_cell) {
  if (!line.text_box.empty()) return Dialog1::kPlainCaption;
  return named_in_cell ? Dialog1::kChangeCaption : Dialog1::kNewLabelCaption;
}

// The new box holds the name and is recorded before the cell loses the name; a box that cannot be
// recorded is removed again. Its look and its place are carried on from.
void MakeLabel(Session& session, const excel::Sheet& sheet, const Rireki_Sheet& history,
               const Rireki_Row& line, FirstError& steps) {
  const excel::Range anchor = sheet.Cells(line.anchor.row, line.anchor.column);
  const bool named_in_cell = !ToText(anchor.Value()).empty();
  const Text name = AskForName(session, NewLabelCaption(line, named_in_cell),
                               named_in_cell ? Utility_ColorTag_Read(anchor) : u"");
  if (name.empty()) return;

  const excel::ScreenUpdatingOff quiet{session.XlApp};
  const excel::Shape box = AddTextBox(session, anchor, name.substr(0, kTextBoxCapacity));
  {
    ScopeExit discard{[&] { box.Delete(); }};
    box.Select();
    WriteName(session, box, name);
    history.SetTextBoxName(line.row, box.Name());
    discard.Dismiss();
  }
  if (named_in_cell) steps.CarryOn([&] { anchor.SetValue(u""); });
  steps.CarryOn([&] { ApplyTextBoxLook(session, box); });
  steps.CarryOn([&] {
    const bool above = Rireki_Number_Get(line, ZokuseiField::kMojiPosition) != 0;
    const float rise = above ? box.Height() : 0;
    box.SetLeft(Whole(static_cast<float>(line.label.left) - box.Width() / 2));
    box.SetTop(Whole(static_cast<float>(line.label.top) - rise));
  });
}

// The selected shape's name; nothing for cells that have no name, since they are no line.
std::optional<Text> SelectedName(Session& session) {
  const excel::Selection selection = session.XlApp.Selection();
  try {
    return selection.Name();
  } catch (const Error&) {
    if (selection.IsRange()) return std::nullopt;
    throw;
  }
}

// EditRow is left alone, since it may belong to a replacement that is under way.
void Edit(Session& session, FirstError& steps) {
  // However it was found, the screen is alive behind the dialog and afterwards.
  session.XlApp.SetScreenUpdating(true);
  EndThreeClickInput(session);
  const std::optional<Text> group = SelectedName(session);
  if (!group) return;
  const auto history = OpenHistory(session, IfMissing::kLeave);
  const int32_t row = Rireki_Row_Find(session, *group);
  if (!history || row == 0) {
    session.display.Message(u"この工程表ラインは登録されていません。", u"注意");
    return;
  }

  const Rireki_Row line = history->Read(row);
  const excel::Sheet sheet = session.XlApp.ActiveSheet();
  if (const auto box = sheet.Shapes().Find(line.text_box)) {
    EditLabel(session, sheet, line, *box);
  } else {
    MakeLabel(session, sheet, *history, line, steps);
  }
}

}  // namespace

void KouteiMeisho_Edit(Session& session) {
  FirstError steps;
  steps.CarryOn([&] { Edit(session, steps); });
  if (steps.Get()) session.display.ReportError(*steps.Get());
}

}  // namespace tarvelo
