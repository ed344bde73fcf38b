// A real window, as a script works it.
#include "script/window_object.h"

#include "paint/canvas.h"
#include "runtime/convert.h"
#include "runtime/error.h"
#include "user/controls.h"
#include "user/windows.h"

namespace tarvelo::workbench {
namespace {

// How long reading the focus waits for it to come back into the window.
constexpr int kFocusPatienceMs = 1000;

}  // namespace

// Gives scripts a table of functions that work one real window as a user would. Actions that need
// an enabled control find it through Usable, the others through Control, and both raise an error
// once the window is no longer visible. Mouse and keyboard input goes through User, while readings
// come from the controls themselves. The stored functions hold a pointer to this object, so it
// must stay in place while they are in use.
WindowObject::WindowObject(HWND window, User& user)
    : ScriptObject(u"Window"), window_(window), user_(user) {
  DefineMouse();
  DefineKeyboard();
  DefineReading();
  DefineWindow();
}

void WindowObject::DefineMouse() {
  // Each of these helpers builds a function for Define. The kind is captured by value, because the
  // helper has long returned when a script calls the function.
  const auto click = [this](Click kind) {
    return [this, kind](Call call) {
      HWND control = Usable(call.TextAt(0));
      user_.ClickAt(control, PointIn(control, call, 1), kind);
    };
  };
  const auto click_item = [this](Click kind) {
    return [this, kind](Call call) {
      ClickItem(user_, Usable(call.TextAt(0)), call.At(1), kind, call.HeldKeyAt(2));
    };
  };
  const auto step = [this](bool up) {
    return [this, up](Call call) {
      HWND control = Usable(call.TextAt(0));
      user_.ClickAt(control, ArrowOf(control, up));
    };
  };
  Define(u"Click", click(Click::kLeft));
  Define(u"RightClick", click(Click::kRight));
  Define(u"DoubleClick", click(Click::kDouble));
  Define(u"Choose", click_item(Click::kLeft));
  Define(u"RightClickItem", click_item(Click::kRight));
  Define(u"DoubleClickItem", click_item(Click::kDouble));
  Define(u"StepUp", step(true));
  Define(u"StepDown", step(false));
  // Control rather than Usable lets the pointer rest on a disabled control as well.
  Define(u"Hover", [this](Call call) { user_.MoveTo(PointIn(Control(call.TextAt(0)), call, 1)); });
  Define(u"Wheel", [this](Call call) {
    // Activation comes before the point is worked out and the wheel turned, so the window is in
    // front by then.
    user_.Activate(Open());
    user_.TurnWheel(PointIn(Usable(call.TextAt(0)), call, 2), call.IntAt(1));
  });
  Define(u"Drag", [this](Call call) {
    HWND control = Usable(call.TextAt(0));
    // Arguments 1 and 2 are the distance and 3 and 4 the optional start: with 10 and 0 alone, the
    // drag runs from the middle of the control to 10 pixels right of it.
    const POINT from = PointIn(control, call, 3);
    user_.Drag(control, from, {from.x + call.IntAt(1), from.y + call.IntAt(2)});
  });
}

void WindowObject::DefineKeyboard() {
  Define(u"Fill", [this](Call call) { Fill(call.TextAt(0), call.TextAt(1)); });
  Define(u"TypeText", [this](Call call) {
    // Typed text goes to whatever has the focus, so this window must be active first.
    user_.Activate(Open());
    user_.Type(call.TextAt(0));
  });
  Define(u"Keys", [this](Call call) {
    user_.Activate(Open());
    user_.Press(ParseKeys(call.TextAt(0)));
  });
}

void WindowObject::DefineReading() {
  // This asks FindControl directly, because Control would raise an error for a missing name
  // instead of answering False.
  Define(u"Has", [this](Call call) { return FindControl(Open(), call.TextAt(0)) != nullptr; });
  Define(u"Text", [this](Call call) { return ShownText(Control(call.TextAt(0))); });
  Define(u"Value", [this](Call call) { return ValueOf(Control(call.TextAt(0))); });
  Define(u"Items", [this](Call call) { return Listed(ItemsOf(Control(call.TextAt(0)))); });
  Define(u"Marked", [this](Call call) { return IsMarked(Control(call.TextAt(0)), call.At(1)); });
  Define(u"Enabled", [this](Call call) { return IsWindowEnabled(Control(call.TextAt(0))) != 0; });
  Define(u"Message", [this](Call) { return MessageOf(Open()); });
  Define(u"Controls", [this](Call) { return Describe(); });
  Define(u"Focus", [this](Call) {
    // A window that a closing message box gives back takes the focus when its activation comes
    // through, which on a busy machine can be later than the last action's settling time.
    HWND focus = GetFocus();
    // At most 50 rounds of 20 ms. Open is asked each time, so a window that closes meanwhile ends
    // the wait with an error.
    for (int waited = 0; !IsChild(Open(), focus) && waited < kFocusPatienceMs; waited += 20) {
      user_.Wait(20);
      focus = GetFocus();
    }
    // IsChild does not count the window itself, so a focus on the bare window also reads as empty
    // text.
    if (!IsChild(Open(), focus)) return Text();
    // The field of a drop-down list has no name of its own.
    return NameOf(GetParent(focus) == window_ ? focus : GetParent(focus));
  });
}

void WindowObject::DefineWindow() {
  const auto measure = [this](LONG (*pick)(RECT)) {
    return [this, pick](Call) { return static_cast<int32_t>(pick(ScreenBounds(Open()))); };
  };
  Define(u"Left", measure([](RECT bounds) { return bounds.left; }));
  Define(u"Top", measure([](RECT bounds) { return bounds.top; }));
  Define(u"Width", measure([](RECT bounds) { return bounds.right - bounds.left; }));
  Define(u"Height", measure([](RECT bounds) { return bounds.bottom - bounds.top; }));
  Define(u"Caption", [this](Call) { return CaptionOf(Open()); });
  // Open would raise an error here, so the window is asked directly.
  Define(u"IsOpen", [this](Call) { return IsWindowVisible(window_) != 0; });
  Define(u"Activate", [this](Call) { user_.Activate(Open()); });
  Define(u"Close", [this](Call) {
    // Posting returns at once, even if closing brings up a message box that waits for an answer;
    // sending would block the script until then.
    PostMessageW(Open(), WM_SYSCOMMAND, SC_CLOSE, 0);
    user_.Wait();
  });
  Define(u"Push", [this](Call call) {
    PostMessageW(Usable(call.TextAt(0)), BM_CLICK, 0, 0);
    user_.Wait();
  });
  Define(u"Screenshot", [this](Call call) {
    // The object needs a name to live until the screenshot is taken; a temporary would be gone
    // before.
    const Uncovered in_front(Open());
    TakeScreenshot(user_, ScreenBounds(window_), call.TextAt(0));
  });
}

void WindowObject::Fill(const Text& control, const Text& text) {
  HWND field = Usable(control);
  // A control built around an inner field, such as a combo box, takes its text in that child.
  if (HWND inner = GetWindow(field, GW_CHILD)) field = inner;
  user_.ClickAt(field, CentreOf(ScreenBounds(field)));
  // Without the focus, the text would be typed into some other control.
  if (GetFocus() != field)
    throw Error(kInvalidArgument, u"\"" + control + u"\" did not get the focus");
  // Selecting everything lets the typing replace the old text. With nothing to type, Delete has to
  // remove it.
  SendMessageW(field, EM_SETSEL, 0, -1);
  if (text.empty()) return user_.Press({{VK_DELETE}});
  user_.Type(text);
}

void WindowObject::ClickControl(const Text& control) {
  HWND found = Usable(control);
  user_.ClickAt(found, CentreOf(ScreenBounds(found)));
}

HWND WindowObject::Open() const {
  if (!IsWindowVisible(window_)) throw Error(kNoObject, u"The window is no longer open");
  return window_;
}

HWND WindowObject::Control(const Text& wanted) const {
  // An empty name means the window itself, so its own text or middle can be asked for.
  HWND control = wanted.empty() ? Open() : FindControl(Open(), wanted);
  if (control == nullptr) {
    throw Error(kInvalidArgument, u"There is no control \"" + wanted + u"\" among:\n" + Describe());
  }
  return control;
}

HWND WindowObject::Usable(const Text& wanted) const {
  HWND control = Control(wanted);
  // A modal dialog disables its owner but not the owner's controls, so the window is checked as
  // well.
  if (!IsWindowEnabled(control) || !IsWindowEnabled(window_)) {
    throw Error(kInvalidArgument, u"\"" + wanted + u"\" or its window is disabled");
  }
  return control;
}

POINT WindowObject::PointIn(HWND control, Call call, size_t first_index) {
  if (!call.Has(first_index)) return CentreOf(ScreenBounds(control));
  // The coordinates come in pairs: once the first is given, leaving out the second is an error.
  return ToScreen(control, {call.IntAt(first_index), call.IntAt(first_index + 1)});
}

Text WindowObject::Describe() const {
  std::vector<Text> lines;
  for (HWND control : ControlsOf(Open())) {
    lines.push_back(ClassOf(control) + u" " + NameOf(control) + u" \"" + ShownText(control) +
                    u"\"");
  }
  return Join(lines, u"\n");
}

void TakeScreenshot(User& user, const RECT& area, const Text& path) {
  constexpr int kPaintingMs = 150;
  RaiseFloatingWindows();
  // The raised windows need time to paint before the pixels are read off the screen.
  user.Wait(kPaintingMs);
  SaveScreenAsPng(area, path);
}

}  // namespace tarvelo::workbench
