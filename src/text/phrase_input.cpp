// Asking for a phrase with the picker, and writing it into the selected cell.
#include "text/phrase_input.h"

#include "core/helpers.h"
#include "core/settings.h"
#include "drawing/tagged_text.h"
#include "drawing/text_box.h"
#include "excel/excel.h"
#include "excel/versions.h"
#include "forms/display.h"
#include "runtime/convert.h"
#include "runtime/scope.h"
#include "text/text_box_dialog.h"
#include "text/tree_form.h"

namespace tarvelo {
namespace {

// Counting the cells would overflow for a whole sheet.
bool IsOneCell(const excel::Range& range) {
  return range.RowCount() == 1 && range.ColumnCount() == 1 && range.Areas().size() == 1;
}

// The phrase goes into a finished box or nowhere: a box that cannot be finished is taken away
// again, and the cell keeps what it held.
void WriteAsTextBox(Session& session, const excel::Range& cell, TextView phrase, int32_t color) {
  if (phrase.empty()) {
    cell.SetLiteralText(phrase);
    return;
  }
  const excel::Shape box = AddTextBox(session, cell, phrase);
  ScopeExit discard{[&] { box.Delete(); }};
  box.Select();
  box.SetPlacement(ChosenPlacement(session));
  const excel::TextBox text = box.AsTextBox();
  Utility_ColorTag_Apply(text.Text(), color, text);
  ApplyTextBoxLook(session, box);
  // From that version on a box grows around its middle, away from the cell.
  if (ToInt32(Excel_MajorVersion(session)) >= excel::kExcel2007) {
    box.SetTop(cell.Top());
    box.SetLeft(cell.Left());
  }
  // The whole of a phrase that is too long for the box stays in the cell as well.
  if (phrase.size() > kTextBoxCapacity) {
    cell.SetLiteralText(phrase);
  } else {
    cell.SetValue(u"");
  }
  discard.Dismiss();
}

void WritePhrase(Session& session) {
  // However it was found, the screen is alive behind the picker and afterwards.
  session.XlApp.SetScreenUpdating(true);
  const excel::Selection selection = session.XlApp.Selection();
  if (!selection.IsRange()) {
    session.display.Message(u"セルを選択して下さい。", u"注意");
    return;
  }
  if (!IsOneCell(selection.AsRange())) {
    session.display.Message(u"１つのセルを選択して下さい。", u"セルが複数選択されています");
    return;
  }

  BaseSet_FormProg(session, 0);
  Advanced_Input_Form_Show(session, true);
  // Writing a cell raises workbook events, which use NowMode too.
  const Text phrase = session.NowMode;
  if (BaseGet_LIDATA(session) == keys::LIDATA.fallback) return;

  const excel::ScreenUpdatingOff quiet{session.XlApp};
  const excel::Range cell = session.XlApp.ActiveCell();
  const int32_t color = HexText_ToLong(LineGet_FONT_COLOR(session));
  if (BaseGet_Cell_OR_TBOX(session) != 0) {
    WriteAsTextBox(session, cell, phrase, color);
  } else {
    Utility_ColorTag_Apply(phrase, color, cell);
    cell.SetWrapText(false);
  }
}

}  // namespace

void LoadPhrasePicker(Session& session) { session.The<TreeForm>().Load(); }

void UnloadPhrasePicker(Session& session) { session.The<TreeForm>().Unload(); }

void Advanced_Input_Form_Show(Session& session, bool disable_stop) {
  auto& picker = session.The<TreeForm>();
  picker.StopDraw.SetEnabled(!disable_stop);
  picker.Pick();
  while (session.NowMode == kModeTextBoxSettings) {
    MojiForm_Show_Loop(session);
    picker.Pick();
  }
}

void Show_Advanced_Input_form(Session& session) { Advanced_Input_Form_Show(session, false); }

void Moji_Input_To_Cell(Session& session) {
  // Nobody that calls this looks at its failure, so the user is told of it here.
  session.display.Attempt([&] { WritePhrase(session); });
}

}  // namespace tarvelo
