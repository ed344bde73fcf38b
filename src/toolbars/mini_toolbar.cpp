// The mini toolbar, and the change between it and the toolbar.
#include "toolbars/mini_toolbar.h"

#include "core/settings.h"
#include "excel/constants.h"
#include "toolbars/positions.h"
#include "toolbars/toolbar.h"

namespace tarvelo {
namespace {

// A borderless square that is all picture stands in for the toolbar, and its mouse events do the
// work: a double click or a right click brings the toolbar back, and moving with the left button
// held drags the square. Its place passes through the settings, read on load and activation, and
// written after a drag or on deactivation. The free functions swap the two windows on request or
// according to the program in front.
constexpr int kSide = 705;

}  // namespace

void ToolBarForm_mini::Design() {
  Describe({}, {kSide, kSide},
           {.frame = forms::WindowFrame::kNone, .close_command = false, .topmost = true});
  Place({{Image1, {0, 0, kSide, kSide}, u"toolbars/mini"}});
  Image1.Configure({.stretch = true});
  Image1.on_double_click = [this] { BringToolbarBack(); };
  Image1.on_mouse_up = [this](const forms::MouseEvent& mouse) {
    if (mouse.button == forms::kRightButton) BringToolbarBack();
  };
  Image1.on_mouse_move = [this](const forms::MouseEvent& mouse) {
    if (mouse.button == forms::kLeftButton) Drag();
  };
}

void ToolBarForm_mini::OnLoad() { TakeStoredPlace(); }

// Until the user has dragged it somewhere, it keeps following the toolbar.
void ToolBarForm_mini::OnDeactivate() {
  CarryOn([this] {
    // A stored left edge of 0 or less is not overwritten here; only Drag stores a place regardless
    // of the old one.
    if (BaseGet_ToolMiniX(session_) > 0) ToolMiniPosition_Save(session_);
  });
}

void ToolBarForm_mini::TakeStoredPlace() {
  // If reading fails, the window stays where it is and is still brought onto the screen.
  CarryOn([this] { ToolMiniPosition_Load(session_); });
  KeepOnScreen(*this);
}

void ToolBarForm_mini::Drag() {
  DragByFace();
  ToolMiniPosition_Save(session_);
  KeepOnScreen(*this);
}

void ToolBarForm_mini::BringToolbarBack() {
  // Excel refuses this while a cell is being edited, which must not keep the toolbar away.
  CarryOn([this] { session_.XlApp.SetWindowState(excel::xlMaximized); });
  ShowToolbar(session_);
}

void ShowToolbar(Session& session) {
  session.The<ToolBarForm_mini>().Hide();
  ToolbarInUse(session).Show();
}

void ToolBar_MiniToggle(Session& session) {
  auto& mini = session.The<ToolBarForm_mini>();
  if (mini.IsVisible()) return ShowToolbar(session);
  Toolbar& toolbar = ToolbarInUse(session);
  mini.Show();
  // A coordinate of 0 counts as not yet placed, for each axis by itself: a square at 0, 300 and a
  // toolbar at 2000, 150 give 2000, 300.
  mini.Move(mini.Left() == 0 ? toolbar.Left() : mini.Left(),
            mini.Top() == 0 ? toolbar.Top() : mini.Top());
  toolbar.Hide();
}

void ToolBar_HideIfExcelInactive(Session& session) {
  auto& mini = session.The<ToolBarForm_mini>();
  // Excel is recognised by the title of the foreground window, in upper or lower case.
  const bool excel_in_front = Contains(ToLower(session.display.ForegroundTitle()), u"excel");
  if (!mini.IsVisible() && !excel_in_front) {
    ToolbarInUse(session).Hide();
    mini.Show();
  } else if (mini.IsVisible() && excel_in_front) {
    ShowToolbar(session);
  }
}

}  // namespace tarvelo
