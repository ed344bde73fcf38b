// Three-click input: collects the start, the bend and the end of a line, one click at a time.
#include "drawing/three_click.h"

#include <algorithm>

#include "core/settings.h"
#include "drawing/dummy_line.h"
#include "drawing/three_point_line.h"
#include "excel/excel.h"
#include "forms/display.h"
#include "runtime/convert.h"

namespace tarvelo {
namespace {

// Colour indexes.
constexpr int32_t kIndigoMark = 55;
constexpr int32_t kDarkRedMark = 9;

bool InDummyMode(Session& session) { return BaseGet_KouteiDumy(session) != 0; }

// Clicks that have failed one after the other on one sheet, such as a protected one.
struct RefusedClicks {
  Text sheet;
  size_t count = 0;
};

// Once for each line's worth of such clicks, so that three clicks on a protected sheet bring one
// message and not three.
void ReportRefusedClick(Session& session, const Text& sheet, const Error& failure) {
  RefusedClicks& refused = session.The<RefusedClicks>();
  if (refused.sheet != sheet) refused = {sheet, 0};
  if (refused.count++ % kClicksOfALine == 0) session.display.ReportError(failure);
}

// Says whether the line now has all its clicks.
bool TakeClick(Session& session, const ThreePointEntry& click) {
  const std::vector<ThreePointEntry> earlier = StoredClicks(session);
  if (earlier.size() >= kClicksOfALine) return false;
  if (std::any_of(earlier.begin(), earlier.end(),
                  [&](const ThreePointEntry& other) { return other.sheet != click.sheet; })) {
    // A mark that cannot be taken back is tried again, and reported, on the way out.
    RestoreMarkedCells(session);
    ForgetClicks(session);
    return false;
  }

  const size_t number = earlier.size() + 1;
  StoreClick(session, static_cast<int32_t>(number), click);
  if (number == kClicksOfALine) return true;
  session.XlApp.ActiveCell().Interior().SetColorIndex(InDummyMode(session) ? kDarkRedMark
                                                                           : kIndigoMark);
  return false;
}

void DrawClickedLine(Session& session) {
  // A mark that was left would count as a holiday.
  RestoreMarkedCells(session);
  const excel::EventsOff no_events{session.XlApp};
  const excel::ScreenUpdatingOff quiet{session.XlApp};
  if (InDummyMode(session)) {
    DrawWithDummyLine(session, StoredCells(session));
  } else {
    TP_LineDraw(session);
  }
  ForgetClicks(session);
}

}  // namespace

void TP_GetPoint(Session& session, const Text& sheet, Cell cell, const Variant& color_index) {
  bool drawing = false;
  const auto failure = CarryOn([&] {
    drawing = TakeClick(session, {sheet, cell, ToText(color_index)});
    if (drawing) DrawClickedLine(session);
  });
  if (!failure) {
    session.The<RefusedClicks>() = {};
    return;
  }

  TP_ClearPoints(session);
  if (drawing) {
    ReportWorkStopped(session);
  } else {
    ReportRefusedClick(session, sheet, *failure);
  }
}

void ReportWorkStopped(Session& session) {
  session.display.Message(u"エラーを検出しました", u"作業中止");
}

void TP_Reset_Trapped(Session& session) {
  if (CarryOn([&] { TP_ClearPoints(session); })) {
    session.display.Message(u"マクロ割り当てエラー", u"エラートラップ");
  }
}

}  // namespace tarvelo
