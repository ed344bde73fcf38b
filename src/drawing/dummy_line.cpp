// The dummy-line mode, in which three clicks draw two lines.
#include "drawing/dummy_line.h"

#include "core/settings.h"
#include "drawing/three_point_line.h"
#include "runtime/scope.h"

namespace tarvelo {
namespace {

// Values of K_D. Between them lies the choice that bends the process line at its far end.
constexpr int32_t kBendAtMiddleClick = 0;
constexpr int32_t kDiagonal = 2;

constexpr int32_t kDottedStyle = 1;
constexpr int32_t kSingleKind = 0;

// Each of the two lines may have only one half joint, so that they meet in a whole circle.
enum class HalfJointAt { kStart, kEnd };

struct Leg {
  LineCells cells;
  HalfJointAt half_joint;
};

struct DummyPlan {
  Leg process;
  Leg dummy;
  bool diagonal = false;
};

DummyPlan PlanLegs(const LineCells& clicks, int32_t meeting) {
  using enum HalfJointAt;
  const auto& [first, middle, last] = clicks;
  const bool at_far_end = meeting > kBendAtMiddleClick;

  if (middle.column != first.column) {
    const bool usual = first.row >= middle.row || first.column < middle.column;
    return {.process = {{first, at_far_end ? first : middle, middle}, usual ? kStart : kEnd},
            .dummy = {{middle, middle, last}, usual ? kEnd : kStart},
            .diagonal = meeting == kDiagonal};
  }
  const bool upright = last.column == middle.column;
  const bool usual = middle.row >= last.row || middle.column <= last.column;
  return {
      .process = {{middle, at_far_end && !upright ? last : middle, last}, usual ? kEnd : kStart},
      .dummy = {{first, first, middle}, usual ? kStart : kEnd},
      .diagonal = meeting == kDiagonal && !upright};
}

DrawResult DrawLeg(Session& session, const Leg& leg) {
  const SettingKey& whole_joint =
      leg.half_joint == HalfJointAt::kStart ? keys::EndHalfJoint : keys::StartHalfJoint;
  const BorrowedSettings borrowed{session, {whole_joint}};
  SaveSetting(session, whole_joint, u"0");
  return TP_DrawCells(session, leg.cells);
}

}  // namespace

void DrawWithDummyLine(Session& session, const LineCells& clicks) {
  const DummyPlan plan = PlanLegs(clicks, LineGet_K_D(session));
  const ScopeExit diagonal_off{[&] { BaseSet_Taikaku(session, 0); }};
  if (plan.diagonal) BaseSet_Taikaku(session, 1);
  if (DrawLeg(session, plan.process) == DrawResult::kStopped) return;

  const BorrowedSettings look{session, {keys::LineStyleLine, keys::ListInput, keys::LineNumLine}};
  LineSet_LineStyleLine(session, kDottedStyle);
  BaseSet_ListInput(session, 0);
  LineSet_LineNumLine(session, kSingleKind);
  BaseSet_Taikaku(session, 1);
  DrawLeg(session, plan.dummy);
}

}  // namespace tarvelo
