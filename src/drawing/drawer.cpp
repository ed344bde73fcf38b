// The one routine that turns three points into a finished, named and recorded process line.
#include "drawing/drawer.h"

#include <algorithm>

#include "core/helpers.h"
#include "core/services.h"
#include "core/settings.h"
#include "drawing/history.h"
#include "drawing/label_layout.h"
#include "drawing/line_shapes.h"
#include "drawing/marked_line.h"
#include "drawing/tagged_text.h"
#include "drawing/text_box.h"
#include "excel/excel.h"
#include "forms/display.h"
#include "runtime/convert.h"
#include "runtime/scope.h"

namespace tarvelo {
namespace {

// Any fill in the start row makes a column a holiday. The end column is not one of the line's.
std::vector<ColumnSpan> HolidayColumns(const excel::Sheet& sheet, const LineCells& cells) {
  const int32_t row = std::max(cells.start.row, 1);
  std::vector<ColumnSpan> holidays;
  for (int32_t column = cells.start.column; column < cells.end.column; ++column) {
    const excel::Range cell = sheet.Cells(row, column);
    if (cell.Interior().ColorIndex() == excel::xlNone) continue;
    holidays.push_back({cell.Left(), sheet.Cells(row, column + 1).Left()});
  }
  return holidays;
}

BoxSize SizeOf(const excel::Shape& box) { return {box.Width(), box.Height()}; }

void Move(const excel::Shape& box, Point top_left) {
  box.SetTop(top_left.y);
  box.SetLeft(top_left.x);
}

void Move(const excel::Shape& box, LabelPosition position) {
  Move(box, PointAt(position.left, position.top));
}

// One line on its way onto the sheet. Nothing that was there before is changed for good until the
// line is recorded, so a failure only has to take the new shapes away.
class Drawing {
 public:
  Drawing(Session& session, ZokuseiRecord attributes, LinePlan plan)
      : session_(session),
        attributes_(std::move(attributes)),
        plan_(std::move(plan)),
        sheet_(session.XlApp.ActiveSheet()),
        sketch_(sheet_.Shapes()) {}

  void DrawShapes(bool reversed) {
    const LineStyle style =
        StyleOfLine(attributes_, reversed, ToInt32(Excel_MajorVersion(session_)));
    const LineCells& cells = plan_.course.cells;
    const auto holidays =
        style.dots_holidays ? HolidayColumns(sheet_, cells) : std::vector<ColumnSpan>{};

    const NamedShape group = DrawLineShapes(sketch_, plan_, style, holidays);
    const bool in_front = attributes_.GetFlag(ZokuseiField::kForwardBackward);
    group.shape.ZOrder(in_front ? excel::msoBringToFront : excel::msoSendToBack);
    group.shape.SetPlacement(ChosenPlacement(session_));

    line_ = {.group = group.name,
             .cells = cells,
             .working_days =
                 cells.end.column - cells.start.column + 1 - static_cast<int32_t>(holidays.size()),
             .layer = session_.services.toolbar.CurrentLayer(),
             .reversed = reversed};
    label_.offset = BaseGet_TBOX_Offset_Value(session_);
    label_.wave_height = attributes_.GetWhole(ZokuseiField::kSinCurveHeight);
    SelectAnchor();
  }

  DrawResult FinishAsNewLine() {
    const bool in_box = BaseGet_Cell_OR_TBOX(session_) != 0;
    const Text name = attributes_.GetFlag(ZokuseiField::kListInput) ? AskForName() : Text{};
    if (name == kModeStopDrawing) return DrawResult::kStopped;
    if (name.empty()) {
      Record();
      return DrawResult::kDrawn;
    }

    // Of merged cells, the one that shows its text.
    const excel::Range anchor = session_.XlApp.ActiveCell();
    const int32_t color = HexText_ToLong(LineGet_FONT_COLOR(session_));
    if (in_box) AddLabelBox(anchor, name, color);
    Record();
    // The line stands from here on, so what is left of its cell does not call it off.
    FirstError finishing;
    finishing.CarryOn([&] {
      if (in_box) {
        anchor.SetLiteralText(name.size() > kTextBoxCapacity ? name : Text{});
      } else {
        Utility_ColorTag_Apply(name, color, anchor);
      }
    });
    finishing.CarryOn([&] { anchor.SetWrapText(false); });
    if (finishing.Get()) ReportKeptLine(*finishing.Get());
    return DrawResult::kDrawn;
  }

  void FinishAsReplacement() {
    const int32_t row = FindMarkedLine(session_);
    if (row == 0) return Record();

    const Rireki_Sheet history = OpenedHistory(session_);
    TakeOverLabel(history.TextBoxName(row), [&] { Record(); });
    // The old row is about to be deleted, which is more important than this.
    CarryOn([&] { history.SetLabelPosition(row, line_.label); });
  }

  void FinishAsMovedLine(int32_t row) {
    const Rireki_Sheet history = OpenedHistory(session_);
    TakeOverLabel(history.TextBoxName(row), [&] { history.SetLabelPosition(row, line_.label); });
    Keep();
  }

 private:
  // The side of the label is read afresh each time, since the phrase picker can change it.
  void SelectAnchor() {
    label_.above = BaseGet_MojiPosition(session_) != 0;
    attributes_.SetFlag(ZokuseiField::kMojiPosition, label_.above);
    line_.attributes = attributes_.LineAttrString();
    line_.anchor = AnchorCell(plan_, label_, sheet_.RowCount());
    line_.label = LabelPoint(plan_, label_);
    sheet_.Cells(line_.anchor.row, line_.anchor.column).Select();
  }

  Text AskForName() {
    BaseSet_FormProg(session_, StoredFlag(true));
    {
      const excel::ScreenUpdatingOn show_the_line{session_.XlApp};
      session_.services.text.Advanced_Input_Form_Show(/*disable_stop=*/false);
    }
    SelectAnchor();
    return session_.NowMode;
  }

  void AddLabelBox(const excel::Range& anchor, TextView name, int32_t color) {
    const auto [box, box_name] = sketch_.Adopt(AddTextBox(session_, anchor, name));
    box.SetPlacement(ChosenPlacement(session_));
    Utility_ColorTag_Apply(name.substr(0, kTextBoxCapacity), color, box.AsTextBox());
    ApplyTextBoxLook(session_, box);

    const auto place = BaseGet_MojiIchi_Saiteki(session_) != 0 ? PlaceBoxClearOfJoints : PlaceBox;
    line_.text_box = box_name;
    line_.label = place(plan_, label_, SizeOf(box));
    Move(box, line_.label);
  }

  // Moves another line's text box to this one, and back again if writing the history fails.
  template <class WriteHistory>
  void TakeOverLabel(const Text& box_name, WriteHistory write_history) {
    line_.text_box = box_name;
    const auto box = box_name.empty() ? std::nullopt : sheet_.Shapes().Find(box_name);
    if (!box) return write_history();

    const Point before{box->Left(), box->Top()};
    ScopeExit move_back{[&] { Move(*box, before); }};
    line_.label = PlaceBox(plan_, label_, SizeOf(*box));
    Move(*box, line_.label);
    write_history();
    move_back.Dismiss();
  }

  void Record() {
    Rireki_Line_Add(session_, line_);
    Keep();
  }

  // Says what is kept as well as what failed, so that the line is not drawn a second time.
  void ReportKeptLine(const Error& failure) {
    session_.display.Message(
        u"ラインを描画し、ライン履歴に記録しました。\r\n\r\n" + failure.Description(), u"エラー",
        forms::Icon::kError);
  }

  void Keep() {
    sketch_.Keep();
    session_.LastLineName = line_.group;
    session_.LastLineAttr = line_.attributes;
  }

  Session& session_;
  ZokuseiRecord attributes_;
  const LinePlan plan_;
  const excel::Sheet sheet_;
  Sketch sketch_;
  LabelOptions label_;
  Rireki_Row line_;
};

}  // namespace

DrawResult Koutei_Line_Draw(Session& session, const LineRequest& request) {
  const Text redraw_mode = BaseGet_ReDrawMSG(session);
  ZokuseiRecord attributes = ReadLineAttributes(session);
  auto plan = Form_Path(request.course, ShapeOfLine(attributes, LineGet_DR(session)));
  if (!plan) return DrawResult::kRefused;
  attributes.SetSingle(ZokuseiField::kCornerSize, plan->corners.radius);

  const excel::ScreenUpdatingOff quiet{session.XlApp};
  Drawing drawing{session, std::move(attributes), std::move(*plan)};
  drawing.DrawShapes(request.reversed);

  if (redraw_mode.empty()) return drawing.FinishAsNewLine();
  if (redraw_mode == kRedrawMoving) {
    drawing.FinishAsMovedLine(request.history_row);
  } else {
    drawing.FinishAsReplacement();
    session.services.redraw.AI_ReDraw();
  }
  return DrawResult::kDrawn;
}

}  // namespace tarvelo
