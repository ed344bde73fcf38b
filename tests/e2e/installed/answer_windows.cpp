// answer_windows STEP... -- PROGRAM [ARGUMENT...]: runs a program and plays its user, who answers
// its windows one after the other, and ends with the program's exit code.
//
// A step is CAPTION>BUTTON or CAPTION>BUTTON>PICTURE.png. It waits for a window of any program
// whose caption matches (a final "*" matches any ending) and that offers that button, prints the
// window's caption and text, saves a picture of the window if asked, and clicks the button.
#include <windows.h>

#include <cstdio>
#include <vector>

#include "paint/canvas.h"
#include "runtime/convert.h"
#include "script/window_object.h"
#include "user/user.h"
#include "user/windows.h"
#include "win32/wide.h"

namespace tarvelo::workbench {
namespace {

constexpr ULONGLONG kPatienceMs = 60000;
constexpr int kLookEveryMs = 50;

struct Step {
  Text caption;
  Text button;
  Text picture;
};

void Print(TextView line) {
  std::puts(ToUtf8(line).c_str());
  std::fflush(stdout);
}

BOOL CALLBACK CollectVisible(HWND window, LPARAM found) {
  if (IsWindowVisible(window)) reinterpret_cast<std::vector<HWND>*>(found)->push_back(window);
  return TRUE;
}

// The visible top-level windows of every program.
std::vector<HWND> AllWindows() {
  std::vector<HWND> windows;
  EnumWindows(CollectVisible, reinterpret_cast<LPARAM>(&windows));
  return windows;
}

HWND UsableButton(HWND window, const Step& step) {
  if (!CaptionMatches(CaptionOf(window), step.caption)) return nullptr;
  HWND button = FindControl(window, step.button);
  return button != nullptr && IsWindowEnabled(button) ? button : nullptr;
}

Text Described(HWND window) { return CaptionOf(window) + u": " + MessageOf(window); }

void PrintOpenWindows() {
  for (HWND window : AllWindows()) {
    Print(u"  \"" + CaptionOf(window) + u"\"");
    for (HWND control : ControlsOf(window)) {
      Print(u"    " + ClassOf(control) + u" \"" + CaptionOf(control) + u"\"" +
            (IsWindowEnabled(control) ? u"" : u", disabled"));
    }
  }
}

void Answer(User& user, const Step& step) {
  const ULONGLONG give_up = GetTickCount64() + kPatienceMs;
  while (GetTickCount64() < give_up) {
    for (HWND window : AllWindows()) {
      HWND button = UsableButton(window, step);
      if (button == nullptr) continue;
      // A window that has just been shown may still be painting.
      user.Wait(kLookEveryMs * 4);
      Print(Described(window));
      if (!step.picture.empty()) {
        const Uncovered in_front(window);
        TakeScreenshot(user, ScreenBounds(window), step.picture);
      }
      user.Activate(window);
      user.ClickAt(button, CentreOf(ScreenBounds(button)));
      return;
    }
    user.Wait(kLookEveryMs);
  }
  Print(u"No window \"" + step.caption + u"\" offered \"" + step.button + u"\". Open were:");
  PrintOpenWindows();
  ExitProcess(1);
}

Text CommandLineOf(const std::vector<Text>& words) {
  Text line;
  for (const Text& word : words) line += (line.empty() ? u"\"" : u" \"") + word + u"\"";
  return line;
}

int Main(const std::vector<Text>& arguments) {
  std::vector<Step> steps;
  size_t at = 0;
  for (; at < arguments.size() && arguments[at] != u"--"; ++at) {
    const std::vector<Text> parts = Split(arguments[at], u">");
    if (parts.size() < 2 || parts.size() > 3) {
      Print(u"A step is CAPTION>BUTTON or CAPTION>BUTTON>PICTURE.png: " + arguments[at]);
      return 2;
    }
    steps.push_back({parts[0], parts[1], parts.size() == 3 ? parts[2] : Text()});
  }
  if (at + 1 >= arguments.size()) {
    Print(u"usage: answer_windows STEP... -- PROGRAM [ARGUMENT...]");
    return 2;
  }
  Text command =
      CommandLineOf({arguments.begin() + static_cast<ptrdiff_t>(at) + 1, arguments.end()});
  STARTUPINFOW start{.cb = sizeof(STARTUPINFOW)};
  PROCESS_INFORMATION program{};
  if (!CreateProcessW(nullptr, win32::WideBuffer(command), nullptr, nullptr, FALSE, 0, nullptr,
                      nullptr, &start, &program)) {
    Print(u"Cannot start " + command);
    return 2;
  }
  CloseHandle(program.hThread);
  User user;
  for (const Step& step : steps) Answer(user, step);
  if (WaitForSingleObject(program.hProcess, static_cast<DWORD>(kPatienceMs)) != WAIT_OBJECT_0) {
    Print(u"The program did not end. Open were:");
    PrintOpenWindows();
    return 1;
  }
  DWORD code = 1;
  GetExitCodeProcess(program.hProcess, &code);
  return static_cast<int>(code);
}

}  // namespace
}  // namespace tarvelo::workbench

int wmain(int count, wchar_t** words) {
  std::vector<tarvelo::Text> arguments;
  for (int at = 1; at < count; ++at) arguments.push_back(tarvelo::win32::FromWide(words[at]));
  return tarvelo::workbench::Main(arguments);
}
