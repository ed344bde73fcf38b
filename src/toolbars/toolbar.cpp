// The toolbar as a window: its first activation, dragging, the keys and the function-key boxes.
#include "toolbars/toolbar.h"

#include <algorithm>
#include <utility>

#include "attributes/presets.h"
#include "core/folders.h"
#include "core/helpers.h"
#include "core/services.h"
#include "core/settings.h"
#include "toolbars/full_toolbar.h"
#include "toolbars/key_list_dialog.h"
#include "toolbars/key_presets.h"
#include "toolbars/mini_toolbar.h"
#include "toolbars/positions.h"
#include "toolbars/preset_list.h"
#include "toolbars/refreshers.h"
#include "toolbars/tab_toolbar.h"

namespace tarvelo {

using forms::MouseEvent;

// Runs the toolbar window from loading through key and mouse input. OnLoad arms FirstActivate, and
// the first OnActivate after it fills the controls from the stored settings; later activations
// only renew the active look. DesignShared calls ConnectWindow, which ties the keys and the
// function-key boxes to the private handlers here, while ConnectFace serves the background. The
// balloon and FKeyTipIndex are shared by the handlers that show and remove it, and must change
// together.
Toolbar& ToolbarInUse(Session& session) {
  if (session.ToolbarFormSel) return session.The<ToolBarForm>();
  return session.The<ToolBarForm1>();
}

void NetWork_Form_Open(Session& session) {
  // The form follows the toolbar, which is topmost from the moment it is loaded.
  ToolbarInUse(session).Load();
  // The form lists the presets without a word when they cannot be read.
  DataFolder_Check(session);
  session.services.dialogs.ShowSettings();
}

void Toolbar::ScreenCheak() { KeepOnScreen(*this); }

void Toolbar::RefreshDroppedWidth(forms::ComboBox& list) {
  constexpr int kMarginPixels = 4;
  forms::Display& display = GetDisplay();
  const forms::Font font = list.GetFont();
  int widest = 0;
  for (const Text& item : list.Items()) {
    widest = std::max(widest, display.TextWidthPixels(item, font));
  }
  // With items of 80 and 120 pixels and a scroll bar of 17, the list opens 17 + 120 + 4 = 141
  // pixels wide.
  list.SetDroppedWidthPixels(display.ScrollBarWidthPixels() + widest + kMarginPixels);
}

void Toolbar::OnLoad() {
  FirstActivate = true;
  FKeyTipIndex = 0;
  FKeyTip.SetBalloon(true);
  FKeyTip.SetIcon(forms::TipIcon::kInformation);
  // A damaged position must not cost the user the toolbar.
  CarryOn([this] { ToolPosition_Load(session_); });
  // Must follow the loading of the position, which may lie outside the present screen.
  CarryOn([this] { ScreenCheak(); });
}

void Toolbar::OnActivate() {
  CarryOn([this] { ShowActiveLook(); });
  // The flag is cleared before the filling starts, so an activation raised during it does not
  // start the filling again.
  if (!std::exchange(FirstActivate, false)) return;
  CarryOn([this] { FillFromSettings(); });
  CarryOn([this] { Zokusei_Combo_Apply(session_); });
  CarryOn([this] { RefreshDroppedWidth(Combo1); });
  CarryOn([this] { FKeyLabels_Refresh(session_); });
  // Its handler switches three-click drawing off, so that nobody draws a line unawares.
  Check1.SetValue(false);
}

void Toolbar::FillFromSettings() {
  const int32_t preset = BaseGet_ZokuseiIndex(session_);
  // A negative index means that there is no preset to load, and the controls stay as they are.
  if (preset < 0) return;
  CarryOn([&] { LoadPresetQuietly(session_, preset); });
  CarryOn([&] { Command2.SetBackColor(HexText_ToLong(BaseGet_ColorIndex(session_))); });
  CarryOn([&] { Check9.SetBackColor(HexText_ToLong(LineGet_FONT_COLOR(session_))); });
  // An empty left angle is taken as the sign that the load has left the controls unfilled.
  if (Text1.Value().empty()) ToolBar_RefreshAll(session_);
}

void Toolbar::ConnectWindow() {
  on_key_down = [this](forms::KeyEvent& key) { Form_KeyDown(key); };
  GoMiniOnRightClick(*this);
  // Labels and combo boxes are passed over. The function-key boxes get a release handler of their
  // own below.
  for (forms::Control* control : Controls()) {
    const forms::Kind kind = control->GetKind();
    if (kind == forms::Kind::kCheckBox || kind == forms::Kind::kButton ||
        kind == forms::Kind::kTextBox) {
      GoMiniOnRightClick(*control);
    }
  }

  Label1.on_click = [this] { ShowKeyList(session_); };
  Label1.on_mouse_move = [this](const MouseEvent& mouse) { Label1_MouseMove(mouse); };
  for (int key = 1; key <= kFunctionKeyCount; ++key) {
    FKey[key].on_mouse_up = [this, key](const MouseEvent& mouse) { FKey_MouseUp(key, mouse); };
    FKey[key].on_mouse_move = [this, key](const MouseEvent&) { FKey_MouseMove(key); };
  }
}

void Toolbar::ConnectFace(forms::Widget& face) {
  GoMiniOnRightClick(face);
  face.on_double_click = [this] { ToolBar_MiniToggle(session_); };
  face.on_mouse_move = [this](const MouseEvent& mouse) {
    RemoveKeyHelp();
    DragIfHeld(mouse);
    RefreshDroppedWidth(Combo1);
    SetFocus();
  };
}

// Always on the release, or that would go to the sheet that the toolbar has uncovered.
void Toolbar::GoMiniOnRightClick(forms::Widget& widget) {
  widget.on_mouse_up = [this](const MouseEvent& mouse) {
    if (mouse.button == forms::kRightButton) ToolBar_MiniToggle(session_);
  };
}

void Toolbar::DragIfHeld(const MouseEvent& mouse) {
  if (mouse.button != forms::kLeftButton) return;
  DragByFace();
  // The window is moved back before saving, so that the stored position is the corrected one.
  ScreenCheak();
  ToolPosition_Save(session_);
}

void Toolbar::Label1_MouseMove(const MouseEvent& mouse) {
  DragIfHeld(mouse);
  RefreshDroppedWidth(Combo1);
}

void Toolbar::Form_KeyDown(forms::KeyEvent& key) {
  // Copied first, because a consumed key is zeroed in the event and the tests below still need it.
  const int code = key.code;
  if (Consumes(code)) key.code = 0;
  if (code == forms::kKeyHome) return ShowKeyList(session_);
  if (code < forms::kKeyF1 || code > forms::kKeyF12) return;
  // F1 gives 1 and F12 gives 12, the same numbers as the FKey boxes.
  const int number = code - forms::kKeyF1 + 1;
  if (key.shift == forms::kShift) return Zokusei_FKeyRegister(session_, number);
  Zokusei_FKeyRecall(session_, number);
}

void Toolbar::FKey_MouseUp(int key, const MouseEvent& mouse) {
  // Shift with whichever button, or a plain right click, registers; another plain click recalls.
  // With Ctrl or Alt held, nothing happens.
  if (mouse.shift == forms::kShift || (mouse.shift == 0 && mouse.button == forms::kRightButton)) {
    Zokusei_FKeyRegister(session_, key);
  } else if (mouse.shift == 0) {
    Zokusei_FKeyRecall(session_, key);
  }
}

void Toolbar::FKey_MouseMove(int key) {
  // Moves within one box must not build the balloon anew each time.
  if (key == FKeyTipIndex) return;
  RemoveKeyHelp();
  FKeyTipIndex = key;
  const KeyHelp help = FunctionKeyHelp(session_, key);
  FKeyTip.SetTitle(help.title);
  FKeyTip.SetTipText(help.text);
  FKeyTip.Create(*this);
}

void Toolbar::RemoveKeyHelp() {
  // Without the reset, pointing at the same box again would show no balloon.
  FKeyTipIndex = 0;
  FKeyTip.Destroy();
}

}  // namespace tarvelo
