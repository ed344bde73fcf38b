// Replaces the marked line, and leads the connected lines after it.
#include "redraw/driver.h"

#include <algorithm>
#include <unordered_map>

#include "attributes/presets.h"
#include "core/helpers.h"
#include "core/settings.h"
#include "drawing/history.h"
#include "drawing/three_click.h"
#include "excel/excel.h"
#include "redraw/line_mover.h"
#include "redraw/reconcile.h"
#include "runtime/convert.h"
#include "runtime/scope.h"

namespace tarvelo {
namespace {

// The holidays are read in the topmost bend row of the first so many lines.
constexpr size_t kProbedLines = 21;

enum class Following { kNone, kShift, kRoutes };

// Which columns are holidays, by the fills of one row of the chart. Each column is read at most
// once. A bend that an older redraw left in the header is no guide: the header has no days off.
std::function<bool(int32_t)> Kyujitsu_Set(const excel::Sheet& sheet,
                                          std::span<const Rireki_Row> lines,
                                          const Hani_Range& chart) {
  int32_t row = INT32_MAX;
  for (const Rireki_Row& line : lines.first(std::min(lines.size(), kProbedLines))) {
    row = std::min(row, line.cells.bend.row);
  }
  row = row < chart.first_row ? chart.first_row : std::min(row, chart.last_row);
  return [sheet, row = std::max(row, 1),
          Kyujitsu_Flags = std::unordered_map<int32_t, bool>{}](int32_t column) mutable {
    if (!Kyujitsu_Flags.contains(column)) {
      const bool filled = sheet.Cells(row, column).Interior().ColorIndex() != excel::xlNone;
      Kyujitsu_Flags[column] = filled;
    }
    return Kyujitsu_Flags[column];
  };
}

// Counts the routes as they are drawn, for the progress window.
class RouteCaptions {
 public:
  explicit RouteCaptions(std::span<const LineMove> moves) {
    for (const LineMove& move : moves) SideOf(move).total += move.opens_route ? 1 : 0;
  }

  Text Next(const LineMove& move) {
    Side& side = SideOf(move);
    return u"再作図中 [" + ToText(start_.total + end_.total) + side.step + ToText(++side.done) +
           u" / " + ToText(side.total) + u" )";
  }

 private:
  struct Side {
    TextView step;
    int32_t total = 0;
    int32_t done = 0;
  };

  Side& SideOf(const LineMove& move) { return move.follows == LineEnd::kStart ? start_ : end_; }

  Side start_{u"] Step1 ( "};
  Side end_{u"] Step2 ( "};
};

class Redraw {
 public:
  Redraw(Session& session, FirstError& errors)
      : session_(session),
        errors_(errors),
        progress_(session, u"再作図開始", 0, 1),
        history_(OpenedHistory(session)),
        sheet_(session.XlApp.ActiveSheet()),
        mover_(session, history_),
        lines_(history_.ReadAll()) {}

  void Run() {
    const std::optional<Rireki_Row> replaced = MarkedLine();
    if (!replaced) {
      InterruptProgress(session_, u"ラインと履歴を整合させます。", u"データ不整合が生じました。");
      return Reconcile();
    }

    const Following following = ChooseFollowing();
    std::vector<LineMove> moves;
    // If this fails nothing follows, but the new line still gets the old one's name.
    errors_.CarryOn([&] {
      Remove(*replaced);
      if (following != Following::kNone) moves = Plan(following, replaced->cells);
    });

    mover_.HandOverName(replaced->anchor, NewLine());
    if (following == Following::kRoutes || !moves.empty()) errors_.CarryOn([&] { Move(moves); });
    mover_.MoveNames(errors_);
    mover_.DeletePushedOut(progress_,
                           following == Following::kRoutes ? u"工程表作図範囲外ラインの削除 etc"
                                                           : u"作図範囲外の工程削除中",
                           errors_);
    mover_.ReportEdges();
  }

 private:
  const Rireki_Row& NewLine() const { return lines_.back(); }
  std::span<const Rireki_Row> OtherLines() const { return {lines_.data(), lines_.size() - 1}; }

  // Of two rows with its name the earlier one is left over from a line that is gone.
  std::optional<Rireki_Row> MarkedLine() const {
    if (session_.EditRow == 0 || lines_.empty()) return std::nullopt;
    const Text group = BaseGet_ReDrawMSG(session_);
    const auto others = OtherLines();
    const auto line = std::find_if(others.rbegin(), others.rend(),
                                   [&](const Rireki_Row& other) { return other.group == group; });
    return line == others.rend() ? std::nullopt : std::optional{*line};
  }

  Following ChooseFollowing() const {
    if (!LineGet_OrvaniSakuzu(session_)) return Following::kNone;
    const auto has_days = [](const Rireki_Row& line) { return line.working_days.has_value(); };
    return session_.WorkDaysMode && std::all_of(lines_.begin(), lines_.end(), has_days)
               ? Following::kRoutes
               : Following::kShift;
  }

  void Reconcile() {
    progress_.SetMessage(kReconciling);
    std::vector<Rireki_Row> kept = DropVanishedLines(session_, history_);
    if (!kept.empty()) lines_ = std::move(kept);
  }

  // Its label and its name go to the new line.
  void Remove(const Rireki_Row& line) {
    if (const auto shape = sheet_.Shapes().Find(line.group)) shape->Delete();
    history_.DeleteRow(line.row);
    Reconcile();
  }

  std::vector<LineMove> Plan(Following following, const LineCells& replaced) {
    const Replacement replacement{replaced, NewLine().cells};
    if (following == Following::kRoutes) {
      progress_.SetMessage(u"休日を設定中");
      const ChartLimits limits = Limits();
      const auto is_holiday = Kyujitsu_Set(sheet_, lines_, RouteArea(limits));
      progress_.SetMessage(u"ルート探索中(1) Step1/2");
      return Route_ReDraw(OtherLines(), replacement, limits, is_holiday);
    }
    if (session_.WorkDaysMode) NowMessage_Show(session_, u"旧ﾊﾞｰｼﾞｮﾝのﾗｲﾝが含まれています");
    // With nothing to move, a damaged range is no concern yet.
    const auto touches = [&](Cell cell) { return cell == replaced.start || cell == replaced.end; };
    const auto others = OtherLines();
    if (std::none_of(others.begin(), others.end(), [&](const Rireki_Row& line) {
          return touches(line.cells.start) || touches(line.cells.end);
        })) {
      return {};
    }
    return AI_Line_Shift(others, replacement, Limits());
  }

  ChartLimits Limits() {
    ChartLimits limits{.sheet_rows = sheet_.RowCount(), .sheet_columns = sheet_.ColumnCount()};
    if (const auto range = history_.ChartRange()) {
      limits.range = *range;
      return limits;
    }
    InterruptProgress(
        session_, u"作図範囲のデータが不正です。\r\n\r\n作図範囲の制限を解除しました。", u"注意");
    limits.range = {1, 2, limits.sheet_rows, limits.sheet_columns};
    history_.SetChartRange(limits.range);
    return limits;
  }

  void Move(std::span<const LineMove> moves) {
    const BorrowedSettings mode{session_, {keys::ReDrawMSG}};
    BaseSet_ReDrawMSG(session_, Text{kRedrawMoving});
    // Each line is drawn in its own settings; the user goes on with those of the new one.
    const ScopeExit settings_back{
        [&] { Zokusei_Apply(session_, ZokuseiRecord::ParseLineAttrString(NewLine().attributes)); }};
    RouteCaptions captions{moves};
    progress_.SetRange(0, std::max(static_cast<int>(moves.size()), 1));
    int done = 0;
    for (const LineMove& move : moves) {
      if (move.opens_route) progress_.SetMessage(captions.Next(move));
      mover_.Move(move);
      progress_.SetProgress(++done);
    }
  }

  Session& session_;
  FirstError& errors_;
  const NowMessage progress_;
  const Rireki_Sheet history_;
  const excel::Sheet sheet_;
  LineMover mover_;
  // The new line is the last.
  std::vector<Rireki_Row> lines_;
};

}  // namespace

void AI_ReDraw(Session& session) {
  FirstError errors;
  errors.CarryOn([&] {
    const ScopeExit clear_mark{[&] { BaseSet_ReDrawMSG(session, u""); }};
    const excel::EventsOff no_events{session.XlApp};
    Redraw{session, errors}.Run();
  });
  errors.CarryOn([&] { TryTwice([&] { OpenHistory(session, IfMissing::kLeave); }); });

  if (errors.Get()) {
    ReportWorkStopped(session);
  } else {
    Sound_Beep(session, Sound::kAsterisk);
  }
}

}  // namespace tarvelo
