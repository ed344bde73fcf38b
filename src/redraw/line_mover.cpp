// Redraws lines one by one, so that a failure costs none of them.
#include "redraw/line_mover.h"

#include <algorithm>
#include <span>

#include "attributes/presets.h"
#include "drawing/history.h"
#include "drawing/three_point_line.h"
#include "excel/range.h"
#include "excel/shape.h"
#include "runtime/convert.h"
#include "runtime/scope.h"

namespace tarvelo {
namespace {

// A message names at most so many lines of each kind.
constexpr size_t kListedLines = 10;

Text Listed(TextView heading, std::span<const Text> lines) {
  Text text{heading};
  for (size_t i = 0; i < std::min(lines.size(), kListedLines); ++i) text += u"\r\n" + lines[i];
  if (lines.size() > kListedLines) {
    text += u"\r\nほか" + ToText(static_cast<int32_t>(lines.size() - kListedLines)) + u"本";
  }
  return text;
}

}  // namespace

void InterruptProgress(Session& session, TextView message, TextView title) {
  auto& window = session.The<frmSplash>();
  window.Hide();
  session.display.Message(message, title);
  window.Show();
}

LineMover::LineMover(Session& session, Rireki_Sheet history)
    : session_(session), history_(std::move(history)), sheet_(session.XlApp.ActiveSheet()) {}

void LineMover::Move(const LineMove& move) {
  Rireki_Row& line = lines_.emplace_back(move.line);
  if (move.pushed_out) {
    DelQueue.push_back(line);
    queued_by_row_[line.row] = Described(line);
    names_.push_back({line.anchor, std::nullopt});
    return;
  }
  // A line that keeps its place keeps its shape too.
  if (move.cells == line.cells && move.anchor == line.anchor) {
    names_.push_back({line.anchor, line.anchor});
    return;
  }
  const Text described = move.cut ? Described(line) : Text{};
  const auto failure = CarryOn([&] { Redraw(move, line); });
  names_.push_back({move.line.anchor, line.anchor});
  if (failure) {
    InterruptProgress(
        session_, u"エラー番号:" + ToText(failure->Number()) + u" / 図形番号:" + move.line.group,
        u"Excel内部エラー発生");
  } else if (move.cut) {
    cut_.push_back(described);
  }
}

Text LineMover::Described(const Rireki_Row& line) const {
  Text label;
  CarryOn([&] {
    label = sheet_.Cells(line.anchor.row, line.anchor.column).Text();
    if (label.empty() && !line.text_box.empty()) {
      if (const auto box = sheet_.Shapes().Find(line.text_box)) label = box->AsTextBox().Text();
    }
  });
  // One line of the message each.
  std::replace_if(
      label.begin(), label.end(), [](char16_t c) { return c == u'\r' || c == u'\n'; }, u' ');
  return u"図形番号:" + line.group + (label.empty() ? Text{} : u"「" + label + u"」");
}

// `line` changes at the moment that its history row does.
void LineMover::Redraw(const LineMove& move, Rireki_Row& line) {
  const excel::Shapes shapes = sheet_.Shapes();
  const excel::Shape old_shape = shapes.Item(line.group);
  const bool hidden = !old_shape.Visible();

  if (applied_ != line.attributes) {
    applied_.reset();
    Zokusei_Apply(session_, ZokuseiRecord::ParseLineAttrString(line.attributes));
    applied_ = line.attributes;
  }
  const auto direction = line.reversed ? LineDirection::kReversed : LineDirection::kForwards;
  if (TP_DrawCells(session_, move.cells, line.row, direction) != DrawResult::kDrawn) {
    throw Error(kInvalidArgument);
  }

  Rireki_Row moved = line;
  moved.group = session_.LastLineName;
  moved.cells = move.cells;
  moved.anchor = move.anchor;
  ScopeExit discard{[&] { shapes.Item(session_.LastLineName).Delete(); }};
  // The drawer has moved the label by now, so going on is better than going back.
  TryTwice([&] {
    if (hidden) shapes.Item(moved.group).SetVisible(false);
    history_.WritePlace(moved);
  });
  discard.Dismiss();
  line = std::move(moved);
  TryTwice([&] { old_shape.Delete(); });
}

void LineMover::HandOverName(Cell from, const Rireki_Row& line) {
  lines_.push_back(line);
  names_.push_back({from, line.anchor});
}

void LineMover::MoveNames(FirstError& errors) {
  for (const size_t stayed : MoveAnchorTexts(sheet_, names_, errors)) {
    // The row has to lead to the name, wherever that is.
    lines_[stayed].anchor = names_[stayed].from;
    errors.CarryOn([&] { TryTwice([&] { history_.WritePlace(lines_[stayed]); }); });
  }
}

void LineMover::DeletePushedOut(const NowMessage& progress, TextView message, FirstError& errors) {
  if (DelQueue.empty()) return;
  std::sort(DelQueue.begin(), DelQueue.end(),
            [](const Rireki_Row& a, const Rireki_Row& b) { return a.row > b.row; });
  NowMessage_ShowProgress(session_, message);
  progress.SetRange(0, static_cast<int>(DelQueue.size()));
  int done = 0;
  for (const Rireki_Row& line : DelQueue) {
    // Its own name is gone already, and the cell may hold another line's by now.
    if (errors.CarryOn([&] { EraseLine(session_, history_, line, AnchorText::kKeep); })) {
      deleted_.push_back(queued_by_row_[line.row]);
    }
    progress.SetProgress(++done);
  }
  // In the order of the history.
  std::reverse(deleted_.begin(), deleted_.end());
}

void LineMover::ReportEdges() {
  if (cut_.empty() && deleted_.empty()) return;
  Text message;
  if (!cut_.empty())
    message = Listed(u"作図範囲を越えた工程ラインを、範囲の端で切りました。", cut_);
  if (!deleted_.empty()) {
    if (!message.empty()) message += u"\r\n\r\n";
    message += Listed(u"作図範囲外に出た工程ラインを削除しました。", deleted_);
  }
  InterruptProgress(session_, message, u"注意");
}

}  // namespace tarvelo
