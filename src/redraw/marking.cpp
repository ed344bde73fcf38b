// The checks before a line is marked, and the mark itself.
#include "redraw/marking.h"

#include <algorithm>

#include "core/helpers.h"
#include "core/progress_window.h"
#include "core/services.h"
#include "core/settings.h"
#include "drawing/history.h"
#include "drawing/marked_line.h"
#include "drawing/three_click.h"
#include "excel/excel.h"
#include "redraw/line_graph.h"
#include "redraw/loop_warning.h"
#include "redraw/reconcile.h"
#include "runtime/scope.h"

namespace tarvelo {
namespace {

// A position among the controls of the menu, so it depends on the order of the entries there.
constexpr int32_t kModeEntry = 5;
constexpr int32_t kSingleRedrawFace = 1043;
constexpr int32_t kConnectedRedrawFace = 206;
constexpr float kMarkedWeight = 2;

// Nothing when no single group is selected, or when nothing can be, as without a window.
std::optional<Text> SelectedGroup(Session& session) {
  const excel::Selection selection = session.XlApp.Selection();
  if (!selection || selection.TypeName() != excel::kGroupType) return std::nullopt;
  return selection.Name();
}

std::optional<size_t> IndexOf(const std::vector<Rireki_Row>& lines, TextView group) {
  for (size_t i = 0; i < lines.size(); ++i) {
    if (lines[i].group == group) return i;
  }
  return std::nullopt;
}

// Says whether the marking is to go on.
bool PassesLoopCheck(Session& session, const Rireki_Sheet& history, TextView group) {
  std::optional<size_t> line;
  bool on_loop = false;
  {
    // Lives only to the end of this block, so the progress display is over before the message or
    // the loop warning below comes up.
    const NowMessage progress{session, kReconciling, 0, 1};
    const std::vector<Rireki_Row> lines = DropVanishedLines(session, history);
    progress.SetMessage(u"環状工程探索中");
    // Looked up anew, because this list comes from the reconciling, and a position in the list
    // that `LineToMark` read need not hold in it.
    line = IndexOf(lines, group);
    if (line) {
      session.EditRow = lines[*line].row;
      on_loop = Kanjou_Koutei_Check(lines, *line);
    }
  }
  if (!line) {
    session.display.Message(u"ライン履歴に存在しない工程ラインです。", u"再作図出来ません。");
    return false;
  }
  // The user is asked only when the line lies on a loop; any other line passes at once.
  return !on_loop || session.The<Attention>().Ask();
}

// The selected line, if it may be marked.
std::optional<Text> LineToMark(Session& session) {
  const auto history = OpenHistory(session, IfMissing::kLeave);
  // A missing history counts as one without lines. It passes the format check, since `all_of` is
  // true for an empty range, and the selection is still checked before the function gives up.
  const auto lines = history ? history->ReadAll() : std::vector<Rireki_Row>{};
  // One line in an older format anywhere in the history stops the marking, even if another line is
  // selected.
  if (!std::all_of(lines.begin(), lines.end(), std::mem_fn(&Rireki_Row::current_format))) {
    session.display.Message(u"旧バージョンで描かれた工程ラインが含まれています。",
                            u"アルメダ編集は出来ません。");
    return std::nullopt;
  }
  std::optional<Text> group = SelectedGroup(session);
  if (!group) {
    session.display.Message(u"再作図するラインを１つ選択して下さい", u"注意！！");
    return std::nullopt;
  }
  // A selected group that is no line of the history ends the marking without a message.
  // `PassesLoopCheck` has a message for a line that was listed here but is absent after the
  // reconciling.
  if (!history || !IndexOf(lines, *group)) return std::nullopt;
  session.XlApp.SetScreenUpdating(true);
  return PassesLoopCheck(session, *history, *group) ? group : std::nullopt;
}

void SaveForSafety(Session& session) {
  // A failed save is reported but does not stop the marking. `saving` lives inside the lambda, so
  // its display is over before the error message appears.
  const auto failure = CarryOn([&] {
    const NowMessage saving{session, u"万一の為、ファイルを保存します。"};
    const excel::Workbook book = session.XlApp.ActiveWorkbook();
    // A first save may meet another file of the same name, and then Excel has to ask.
    std::optional<excel::AlertsOff> no_questions;
    // An empty path means that the workbook has never been saved. Otherwise the alerts stay off
    // until the lambda ends, whether or not `Save` throws.
    if (!book.Path().empty()) no_questions.emplace(session.XlApp);
    book.Save();
  });
  if (failure) session.display.Message(u"データが保存出来ません。", u"エラー");
}

void ShowAsMarked(Session& session, TextView group) {
  const excel::LineFormat line = session.XlApp.ActiveSheet().Shapes().Item(group).Line();
  // Green stands for the mode that moves the connected lines, light gray for replacing the one
  // line alone.
  line.ForeColor().SetSchemeColor(LineGet_OrvaniSakuzu(session) ? excel::kSchemeGreen
                                                                : excel::kSchemeLightGray);
  line.SetWeight(kMarkedWeight);
  line.SetDashStyle(excel::msoLineRoundDot);
}

void Mark(Session& session, FirstError& steps) {
  const std::optional<Text> group = LineToMark(session);
  if (!group) return;
  // The mark holds the workbook's name, which its first save changes.
  SaveForSafety(session);
  MarkForReplacement(session, *group);
  // Only the look of the mark. If it fails, the mark itself stands, and the error waits in `steps`
  // for `AI_Edit_Start` to report.
  steps.CarryOn([&] { ShowAsMarked(session, *group); });
}

}  // namespace

void AI_Edit_Start(Session& session) {
  // Declared outside the block because `give_back` still writes to it when the block ends. A
  // failure to restart Excel is thus known by the time the first error is reported below.
  FirstError steps;
  {
    // Set up before Excel is stopped, so `Excel_Start` runs on both ways out: at the end of the
    // block, and on the early return after `ReportWorkStopped`.
    const ScopeExit give_back{[&] { steps.CarryOn([&] { Excel_Start(session); }); }};
    steps.CarryOn([&] { Excel_Stop(session); });
    steps.CarryOn([&] {
      BaseSet_KouteiDumy(session, 0);
      session.services.toolbar.Refresh_KouteiDumy(/*allow_dialog=*/true);
    });
    // This free `CarryOn` gives back the failure, so the branch is taken when `Mark` throws. A
    // user who declines, or a line that may not be marked, makes `Mark` return normally and does
    // not lead here.
    if (CarryOn([&] { Mark(session, steps); })) {
      Rireki_Sheet_Open(session, IfMissing::kLeave);
      ReportWorkStopped(session);
      return;
    }
  }
  if (steps.Get()) session.display.ReportError(*steps.Get());
}

void RedrawMode_Switch(Session& session) {
  LineSet_OrvaniSakuzu(session, !LineGet_OrvaniSakuzu(session));
  // Has to follow the switch, since it reads the mode back from the settings.
  RedrawMode_Relabel(session);
}

void RedrawMode_Relabel(Session& session) {
  const bool connected = LineGet_OrvaniSakuzu(session);
  const auto entry = session.XlApp.CommandBars().Item(u"Shapes").Controls().Item(kModeEntry);
  entry.SetFaceId(connected ? kSingleRedrawFace : kConnectedRedrawFace);
  entry.SetCaption(connected ? u"単独再作図に切替(&I)" : u"アルメダ再作図に切替(&I)");
}

}  // namespace tarvelo
