// A real window, as a script works it.
#pragma once

#include "script/script_object.h"
#include "user/user.h"

namespace tarvelo::workbench {

class WindowObject : public ScriptObject {
 public:
  WindowObject(HWND window, User& user);

  // Replaces the text of a field by typing.
  void Fill(const Text& control, const Text& text);
  void ClickControl(const Text& control);

 private:
  void DefineMouse();
  void DefineKeyboard();
  void DefineReading();
  void DefineWindow();

  // These fail, saying what there is instead.
  HWND Open() const;
  // The window itself for "".
  HWND Control(const Text& wanted) const;
  HWND Usable(const Text& wanted) const;
  // The middle of the control, unless the call goes on with a place in it.
  static POINT PointIn(HWND control, Call call, size_t first_index);
  Text Describe() const;

  HWND window_;
  User& user_;
};

// Saves what the screen shows of an area, once every window has painted itself.
void TakeScreenshot(User& user, const RECT& area, const Text& path);

}  // namespace tarvelo::workbench
