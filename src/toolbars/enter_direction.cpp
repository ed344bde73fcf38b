// Mirrors and steps Excel's Enter direction.
#include "toolbars/enter_direction.h"

#include <algorithm>

#include "excel/constants.h"
#include "toolbars/toolbar.h"

namespace tarvelo {
namespace {

// Excel's two Enter settings, whether the cursor moves and which way, are treated as one five-step
// cycle whose order is that of kDirections. EnterDirection_Cycle writes the next step to Excel and
// then calls EnterDirection_Show, which reads it back for the caption, so no step is kept here.
struct Direction {
  int32_t value;
  TextView arrow;
};

constexpr Direction kDirections[] = {
    {excel::xlUp, u"↑"}, {excel::xlToLeft, u"←"}, {excel::xlDown, u"↓"}, {excel::xlToRight, u"→"}};

// Null for a direction that is none of the four.
const Direction* CurrentDirection(const excel::Application& app) {
  const Direction* found =
      std::ranges::find(kDirections, app.MoveAfterReturnDirection(), &Direction::value);
  return found == std::end(kDirections) ? nullptr : found;
}

}  // namespace

void EnterDirection_Show(Session& session) {
  forms::Button& button = ToolbarInUse(session).Command8;
  if (!session.XlApp.MoveAfterReturn()) return button.SetCaption(u"止");
  if (const Direction* now = CurrentDirection(session.XlApp)) button.SetCaption(now->arrow);
}

void EnterDirection_Cycle(Session& session) {
  const excel::Application& app = session.XlApp;
  if (!app.MoveAfterReturn()) {
    app.SetMoveAfterReturn(true);
    app.SetMoveAfterReturnDirection(kDirections[0].value);
  } else if (const Direction* now = CurrentDirection(app)) {
    // Right is the last row, so it has no next one and moving is switched off; from up, now[1] is
    // left.
    if (now + 1 == std::end(kDirections)) {
      app.SetMoveAfterReturn(false);
    } else {
      app.SetMoveAfterReturnDirection(now[1].value);
    }
  }
  EnterDirection_Show(session);
}

}  // namespace tarvelo
