// Text boxes for labels and other text: making one at a cell, and giving it the chosen look.
#include "drawing/text_box.h"

#include "core/helpers.h"
#include "core/settings.h"
#include "excel/excel.h"
#include "excel/versions.h"
#include "forms/display.h"
#include "runtime/convert.h"
#include "runtime/scope.h"

namespace tarvelo {
namespace {

// Makes text boxes from cell text and dresses them according to the settings.
// Draw_CellText_TextBox decides by the type of the selection: a text box is realigned, while for
// cells the active one's text goes to AddTextBox. AddTextBox builds a bare box and deletes it
// again if a step fails. ApplyTextBoxLook is a separate step that overrides the bare look with
// font, fill, frame and, if wanted, shadow. New and existing boxes share Align, so both follow the
// same alignment setting.
struct Alignment {
  TextView code;
  int32_t value;
};

constexpr Alignment kAlignments[] = {{u"C", excel::xlCenter},
                                     {u"L", excel::xlLeft},
                                     {u"R", excel::xlRight},
                                     {u"D", excel::xlDistributed}};

constexpr float kHalfTransparent = 0.5F;

// By WAKU_SENHONSUU: one, two or three lines.
constexpr int32_t kSingleFrame = 0;
constexpr int32_t kDoubleFrame = 1;
constexpr float kDoubleFrameWeight = 3;
constexpr float kTripleFrameWeight = 6;

void Align(Session& session, const excel::TextBox& box) {
  const Text code = BaseGet_TextBOX(session);
  // A code that is not in the table leaves the horizontal alignment as it was.
  for (const Alignment& alignment : kAlignments) {
    if (alignment.code == code) box.SetHorizontalAlignment(alignment.value);
  }
  box.SetVerticalAlignment(excel::xlCenter);
}

void Realign(Session& session, const excel::TextBox& box) {
  Align(session, box);
  // An existing box has to be turned here, whereas AddTextBox passes the orientation when it
  // creates the box.
  box.SetOrientation(BaseGet_VerticalText(session) != 0 ? excel::xlVertical : excel::xlHorizontal);
  box.SetAutoSize(true);
  box.SetAddIndent(false);
}

template <class Font>
void ApplyFontStyle(Session& session, const Font& font) {
  font.SetSize(static_cast<float>(BaseGet_MOJI_FONT_SIZE(session)));
  font.SetBold(LineGet_FONT_BOLD(session) != 0);
  font.SetItalic(LineGet_FONT_ITALIC(session) != 0);
}

void ApplyFont(Session& session, const excel::Shape& box) {
  // The version decides which font object is used. Both kinds offer the same size, bold and italic
  // setters, which is why ApplyFontStyle is a template; only the name is set differently.
  if (ToInt32(Excel_MajorVersion(session)) >= excel::kExcel2007) {
    const excel::Font2 font = box.TextRangeFont();
    font.SetNameForAllScripts(LineGet_FONT_NAME(session));
    ApplyFontStyle(session, font);
  } else {
    const excel::Font font = box.AsTextBox().Font();
    font.SetName(LineGet_FONT_NAME(session));
    ApplyFontStyle(session, font);
  }
}

void ApplyFill(Session& session, const excel::FillFormat& fill) {
  // The setting counts opacity and Excel counts transparency, so the scale is turned round: 10
  // gives 0, which is opaque, and 0 gives 1, which is fully clear.
  fill.SetTransparency(ToSingle(1 - LineGet_FONT_FILL(session) / kOpaqueFill));
  fill.ForeColor().SetRgb(HexText_ToLong(LineGet_BACK_COLOR(session)));
}

void ApplyFrame(Session& session, const excel::LineFormat& frame) {
  const bool visible = LineGet_WAKU_UMU(session) != 0;
  frame.SetVisible(visible);
  if (!visible) return;

  frame.ForeColor().SetRgb(HexText_ToLong(LineGet_WAKU_COLOR(session)));
  // Solid, dashes and long dashes lie three apart among Excel's dash styles.
  frame.SetDashStyle(ToInt32(excel::msoLineSolid + 3.0 * LineGet_WAKU_SENSHU(session)));
  switch (LineGet_WAKU_SENHONSUU(session)) {
    case kSingleFrame:
      frame.SetStyle(excel::msoLineSingle);
      frame.SetWeight(BaseGet_TBXW(session));
      break;
    case kDoubleFrame:
      frame.SetStyle(excel::msoLineThinThin);
      frame.SetWeight(kDoubleFrameWeight);
      break;
    // Takes every value other than 0 and 1, not just the one for three lines.
    default:
      frame.SetStyle(excel::msoLineThickBetweenThin);
      frame.SetWeight(kTripleFrameWeight);
  }
}

void ApplyShadow(Session& session, const excel::ShadowFormat& shadow) {
  shadow.SetType(LineGet_ShadowDate(session));
  const int32_t choice = LineGet_Select_Shadow(session);
  // Gray returns early, so the transparency setting below has no effect on it. Any choice other
  // than gray or the frame colour falls through to the shadow's own colour.
  if (choice == kShadowInGray) {
    shadow.ForeColor().SetSchemeColor(excel::kSchemeGray);
    return;
  }
  shadow.ForeColor().SetRgb(HexText_ToLong(
      choice == kShadowInFrameColor ? LineGet_WAKU_COLOR(session) : LineGet_Shadow_COLOR(session)));
  if (LineGet_Shadow_Trans(session) != 0) shadow.SetTransparency(kHalfTransparent);
}

}  // namespace

std::optional<excel::Shape> Draw_CellText_TextBox(Session& session) {
  const excel::Selection selection = session.XlApp.Selection();
  const Text type = selection.TypeName();
  if (type == excel::kTextBoxType) {
    Realign(session, selection.AsTextBox());
    return std::nullopt;
  }
  if (type != excel::kRangeType) {
    session.display.Message(u"文字の入力されているセルを選択して下さい。", u"未選択");
    return std::nullopt;
  }

  // When several cells are selected, only the active one is used.
  const excel::Range cell = session.XlApp.ActiveCell();
  const Text text = ToText(cell.Value());
  if (text.empty()) {
    session.display.Message(u"選択しているセルが空白です。", u"注意");
    return std::nullopt;
  }
  excel::Shape box = AddTextBox(session, cell, text);
  box.Select();
  // Cleared only once the box exists, so a failure in AddTextBox leaves the text in the cell. 255
  // characters fit and the cell is emptied; with 256 the box holds the first 255 and the cell
  // keeps them all.
  if (text.size() <= kTextBoxCapacity) cell.SetValue(u"");
  return box;
}

excel::Shape AddTextBox(Session& session, const excel::Range& cell, TextView text) {
  const int32_t orientation = BaseGet_VerticalText(session) != 0
                                  ? excel::msoTextOrientationVertical
                                  : excel::msoTextOrientationHorizontal;
  // Characters of different sizes give the cell no single size; the box then keeps its own.
  const std::optional<float> font_size = cell.Font().Size();
  excel::Shape shape =
      session.XlApp.ActiveSheet().Shapes().AddTextbox(orientation, {cell.Left(), cell.Top(), 1, 1});
  // Deletes the half-made box if any step below throws. Dismiss must therefore stay the last step
  // before the return.
  ScopeExit discard{[&] { shape.Delete(); }};

  if (text.size() > kTextBoxCapacity) {
    session.display.Message(u"文字数は２５５文字以上は書き込む事は出来ません。", u"注意");
  }
  const excel::TextBox box = shape.AsTextBox();
  box.SetText(text.substr(0, kTextBoxCapacity));
  Align(session, box);
  // The box was created one point wide and high, and relies on this to grow around its text.
  box.SetAutoSize(true);
  if (font_size) box.Font().SetSize(*font_size);
  box.SetAddIndent(false);
  shape.Fill().SetTransparency(1);
  shape.Line().SetVisible(false);
  discard.Dismiss();
  return shape;
}

void ApplyTextBoxLook(Session& session, const excel::Shape& box) {
  ApplyFont(session, box);
  ApplyFill(session, box.Fill());
  ApplyFrame(session, box.Line());
  if (LineGet_ShowShadow(session) != 0) ApplyShadow(session, box.Shadow());
}

int32_t ChosenPlacement(Session& session) {
  // The setting is an offset from xlMove, which is 2: -1 gives 1, xlMoveAndSize, and 1 gives 3,
  // xlFreeFloating.
  return ToInt32(LineGet_LineMoveWithCell(session) + excel::xlMove);
}

}  // namespace tarvelo
