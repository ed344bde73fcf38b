// Storing and restoring the places of the toolbar windows.
#include "toolbars/positions.h"

#include <algorithm>

#include "core/settings.h"
#include "runtime/convert.h"
#include "toolbars/mini_toolbar.h"
#include "toolbars/toolbar.h"

namespace tarvelo {

// Moves the places of the toolbar and the mini toolbar between their windows and the settings, and
// pushes a window back inside the screen. Loading does not check the place against the screen, so
// a caller that needs this calls KeepOnScreen afterwards.
void KeepOnScreen(forms::Form& form) {
  const forms::Size screen = form.GetDisplay().ScreenSize();
  // The far edge is applied last and wins: on a screen 15000 wide, a form 16000 wide at 200 goes
  // to -1000.
  form.Move(std::min(std::max(form.Left(), 0), screen.width - form.Width()),
            std::min(std::max(form.Top(), 0), screen.height - form.Height()));
}

void ToolPosition_Load(Session& session) {
  ToolbarInUse(session).Move(ToInt32(BaseGet_ToolX(session)), ToInt32(BaseGet_ToolY(session)));
}

void ToolPosition_Save(Session& session) {
  const forms::Rect place = ToolbarInUse(session).Bounds();
  BaseSet_ToolX(session, static_cast<float>(place.left));
  BaseSet_ToolY(session, static_cast<float>(place.top));
}

void ToolMiniPosition_Load(Session& session) {
  auto& mini = session.The<ToolBarForm_mini>();
  const float left = BaseGet_ToolMiniX(session);
  // A negative left edge means that no place is stored; 0 is a valid one.
  if (left >= 0) return mini.Move(ToInt32(left), ToInt32(BaseGet_ToolMiniY(session)));
  const forms::Rect toolbar = ToolbarInUse(session).Bounds();
  mini.Move(toolbar.left, toolbar.top);
}

void ToolMiniPosition_Save(Session& session) {
  const forms::Rect place = session.The<ToolBarForm_mini>().Bounds();
  BaseSet_ToolMiniX(session, static_cast<float>(place.left));
  BaseSet_ToolMiniY(session, static_cast<float>(place.top));
}

}  // namespace tarvelo
