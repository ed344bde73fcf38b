// The Workbench object of a script, and the run of that script.
#include "script/workbench_object.h"

#include <utility>

#include "paint/sheet_picture.h"
#include "runtime/convert.h"
#include "runtime/scope.h"
#include "script/window_object.h"
#include "spreadsheet/model/reference.h"
#include "user/windows.h"
#include "win32/windows_system.h"

namespace tarvelo::workbench {
namespace {

// Turns the calls a script makes on its Workbench object into work on the bench. The constructor
// registers a handler under each name; Run then builds the engine whose script calls them, so
// handlers that use engine_, such as Include, need a run in progress. Two fields carry state
// between calls: open_menu_, filled when the bench hands over a menu and emptied by the next click
// on the sheet or a choice, and messages_, filled as message boxes are answered and emptied by
// Messages. A failed check throws into the script and is also remembered, so that Run can report
// it at the end.
Text OnOneLine(TextView text) {
  // The pair goes first, so that "a\r\nb" becomes "a / b". Replacing the single characters first
  // would count the pair as two line ends and give two separators.
  return ReplaceAll(ReplaceAll(ReplaceAll(text, kCrLf, u"\n"), u"\r", u"\n"), u"\n", u" / ");
}

// Gives the first match in the order of OpenWindows, or null if there is none; HasWindow answers
// from that null and Window turns it into an error.
HWND FindOpenWindow(const Text& wanted) {
  for (HWND window : OpenWindows()) {
    if (IsCalled(window, wanted)) return window;
  }
  return nullptr;
}

Text ListOfWindows() {
  std::vector<Text> windows;
  // Trim matters for a window whose name is empty: the leading space goes and only the quoted
  // caption stays.
  for (HWND window : OpenWindows())
    windows.push_back(Trim(NameOf(window) + u" \"" + CaptionOf(window) + u"\""));
  return Listed(windows);
}

bool LibraryMayUnload() {
  // GetModuleHandleW takes no reference to the library, so asking the question does not itself
  // keep it loaded.
  const FARPROC found = GetProcAddress(GetModuleHandleW(L"Tarvelo.dll"), "DllCanUnloadNow");
  if (found == nullptr) throw Error(kNoObject, u"The library is not loaded");
  // The address comes back with a generic signature and must have its real one before the call.
  // S_OK is the library's yes; S_FALSE, its no, is a success code too, hence the exact comparison.
  return reinterpret_cast<decltype(&DllCanUnloadNow)>(reinterpret_cast<void (*)()>(found))() ==
         S_OK;
}

// Scrolling from one end of a sheet to the other takes its time.
constexpr ULONGLONG kLongestScrollMs = 60000;
// The pause between two moves of the pointer in DragCells. With 60000 ms in all, a drag makes at
// most about 3000 moves before it gives up.
constexpr int kScrollStepMs = 20;

// Of an address with several areas only the first counts. Text that does not parse is an error for
// the script, not an empty area.
standin::Area AreaOf(const standin::Sheet& sheet, const Text& address) {
  const auto areas = standin::ParseAreas(address, sheet.WholeSheet());
  if (!areas) throw Error(kInvalidArgument, u"\"" + address + u"\" is not an address");
  return areas->front();
}

// Reads "48 69" as the two bytes of "Hi": 4 << 4 | 8 is 0x48, 6 << 4 | 9 is 0x69. Blanks are
// dropped before the digits are counted, so they may stand anywhere, and small letters serve as
// well as capitals. Empty text gives no bytes.
std::string FromHex(TextView hex) {
  std::string bytes;
  Text digits;
  for (const char16_t digit : hex) {
    if (digit != u' ') digits += digit;
  }
  if (digits.size() % 2 != 0) throw Error(kInvalidArgument, u"An odd number of hexadecimal digits");
  const auto value = [](char16_t digit) {
    // The place of a digit in this string is its value, so "A" is found at 10.
    const size_t at = TextView{u"0123456789ABCDEF"}.find(ToUpper(Text(1, digit)).front());
    if (at == TextView::npos)
      throw Error(kInvalidArgument, u"No hexadecimal digit: " + Text(1, digit));
    return static_cast<int>(at);
  };
  for (size_t at = 0; at < digits.size(); at += 2) {
    bytes += static_cast<char>(value(digits[at]) << 4 | value(digits[at + 1]));
  }
  return bytes;
}

Text ToHex(std::string_view bytes) {
  constexpr TextView kDigits = u"0123456789ABCDEF";
  Text hex;
  for (const char byte : bytes) {
    // A char may be signed. Without the cast a byte such as 0xE9 would be negative, and so would
    // the index into the digits.
    hex += kDigits[static_cast<uint8_t>(byte) >> 4];
    hex += kDigits[static_cast<uint8_t>(byte) & 0xF];
  }
  return hex;
}

}  // namespace

// The members are set up in the order in which the class declares them, which puts watcher_ before
// user_, since user_ is given its address. The handlers capture this, so they may be called only
// while the object lives.
WorkbenchObject::WorkbenchObject(Bench& bench, Failure fail)
    : ScriptObject(u"Workbench"),
      bench_(bench),
      fail_(std::move(fail)),
      watcher_(bench.MainWindow().Hwnd(),
               {.dismissed =
                    [this](TextView caption, TextView message) {
                      // Kept in the form "caption: text", the same as Answer uses, so that
                      // Messages lists both alike.
                      messages_.push_back(caption + u": " + OnOneLine(message));
                      PrintLine(u"[message] " + messages_.back());
                    },
                .stuck = fail_}),
      user_(&watcher_) {
  watcher_.on_error = fail_;
  DefineChecks();
  DefineRun();
  DefineSheetInput();
  DefineMenus();
  DefineWindows();
  DefinePictures();
}

void WorkbenchObject::Run(const Text& path) {
  // Set up before anything that can throw, so the bench gets its own error handler back however
  // the script ends. The exchange puts fail_ in place at the same moment as it saves the old
  // handler. The engine is given a shared pointer to this object, which in turn owns the engine;
  // the reset ends that circle.
  const ScopeExit give_back{[this, on_error = std::exchange(bench_.on_error, fail_)] {
    bench_.on_error = on_error;
    bench_.take_menu = nullptr;
    engine_.reset();
  }};
  // Only the name is kept. OpenMenu looks the bar up again, so a script sees its controls as they
  // are when it asks.
  bench_.take_menu = [this](const standin::CommandBar& bar) { open_menu_ = bar.name; };
  // The folder keeps its last separator, so that Include can simply append a name: "C:\t\a.txt"
  // gives "C:\t\". For a bare name npos + 1 wraps round to 0 and the folder is empty.
  folder_ = path.substr(0, path.find_last_of(u"\\/") + 1);
  // shared_from_this throws unless a shared_ptr already owns this object, so it cannot be run from
  // the stack.
  engine_.emplace(bench_.Objects(),
                  Engine::Settings{.globals = {{u"Application", bench_.Spreadsheet().Automation()},
                                               {u"Workbench", shared_from_this()}},
                                   .window = bench_.MainWindow().Hwnd(),
                                   .on_error = fail_});
  user_.Activate(bench_.MainWindow().Hwnd());
  engine_->RunFile(path);
  // Reached when the script came to its end although a check had failed, as it can under On Error
  // Resume Next.
  if (first_failure_) fail_(*first_failure_);
  // A claim still open means that a window announced by OnWindow or Answer did not appear, which
  // the script itself had no chance to notice.
  const std::vector<Text> missing = watcher_.OpenClaims();
  if (!missing.empty()) fail_(u"An expected window never came: " + Listed(missing));
}

// As an error, the failure gets the script's line. Under On Error Resume Next that error is lost,
// so the failure is also remembered.
void WorkbenchObject::Expect(bool holds, const Text& otherwise) {
  if (holds) return;
  // Later failures do not replace the first, since they may be mere consequences of it.
  if (!first_failure_) first_failure_ = otherwise;
  throw Error(kApplicationError, otherwise);
}

void WorkbenchObject::DefineChecks() {
  Define(u"Echo", [](Call call) {
    std::vector<Text> texts;
    for (size_t index = 0; index < call.All().size(); ++index) texts.push_back(call.TextAt(index));
    PrintLine(Join(texts, u" "));
  });
  Define(u"Fail", [this](Call call) { Expect(false, call.TextAt(0)); });
  // Both arguments are read before the check is made, so the explaining text is fetched even when
  // the condition holds.
  Define(u"Assert",
         [this](Call call) { Expect(ToBool(call.At(0)), u"Not so: " + call.TextAt(1)); });
  Define(u"Expect", [this](Call call) {
    const Text actual = call.TextAt(0);
    const Text what = call.Has(2) ? call.TextAt(2) + u": " : Text();
    // The two values are compared as text, not as numbers, and must agree exactly.
    Expect(actual == call.TextAt(1),
           what + u"expected \"" + call.TextAt(1) + u"\" but got \"" + actual + u"\"");
  });
}

void WorkbenchObject::DefineRun() {
  // Names are taken from the folder of the script given to Run, also when the Include stands in an
  // included file.
  Define(u"Include", [this](Call call) { engine_->RunFile(folder_ + call.TextAt(0)); });
  // Without an argument this still handles the messages that are already waiting.
  Define(u"Wait", [this](Call call) { user_.Wait(call.Has(0) ? call.IntAt(0) : 0); });
  Define(u"StartAddIn", [this](Call) {
    bench_.StartAddIn();
    user_.Wait();
  });
  Define(u"StopAddIn", [this](Call) { bench_.StopAddIn(); });
  Define(u"QuitRequested", [this](Call) { return bench_.Spreadsheet().Model().quit_requested; });
  Define(u"HeldObjects", [this](Call) { return bench_.Objects().HeldObjects(); });
  Define(u"LibraryMayUnload", [](Call) { return LibraryMayUnload(); });
  // A failure reaches the library through the IDispatch bridge, as Excel's own would.
  Define(u"FailCall", [this](Call call) {
    standin::CallLog& calls = bench_.Spreadsheet().Calls();
    const int64_t n = call.IntAt(0);
    // A count of 0 or less cancels, even if a name is given with it.
    if (n <= 0) return calls.CancelFailure();
    if (call.Has(1)) return calls.FailCall(ToUtf8(call.TextAt(1)), n);
    calls.FailCall(n);
  });
  Define(u"FailurePending", [this](Call) { return bench_.Spreadsheet().Calls().FailurePending(); });
  Define(u"DocumentsFolder", [](Call) {
    return win32::WindowsSystem().FolderPath(SpecialFolder::kDocuments).value_or(u"");
  });
  // Bytes in hexadecimal, so that a script can lay down a file in any encoding and check one.
  Define(u"PutFile", [](Call call) {
    win32::WindowsSystem system;
    const Text path = call.TextAt(0);
    // Both "\" and "/" part folders, which lets Linux paths serve; a bare name needs no folder.
    const size_t cut = path.find_last_of(u"\\/");
    const Text folder = cut == Text::npos ? Text() : path.substr(0, cut);
    if (!folder.empty() && !system.Files().FolderExists(folder)) system.Files().MakeFolder(folder);
    // The digits are converted before WriteBytes starts, so bad digits leave an existing file as
    // it was, though a new folder may already have been made.
    system.Files().WriteBytes(path, FromHex(call.TextAt(1)));
  });
  Define(u"FileBytes",
         [](Call call) { return ToHex(win32::WindowsSystem().Files().ReadBytes(call.TextAt(0))); });
}

void WorkbenchObject::DefineSheetInput() {
  // Builds the handlers for cells, shapes and tabs, which differ only in how they find the point
  // and in the kind of click.
  const auto click = [this](POINT (WorkbenchObject::*locate)(const Text&), Click kind) {
    return [this, locate, kind](Call call) {
      // Emptied before the click, so that a name found there afterwards belongs to a menu that
      // this click opened.
      open_menu_.clear();
      const POINT point = (this->*locate)(call.TextAt(0));
      user_.ClickAt(bench_.MainWindow().Hwnd(), point, kind, call.HeldKeyAt(1));
    };
  };
  Define(u"ClickCell", click(&WorkbenchObject::PointOnCell, Click::kLeft));
  Define(u"RightClickCell", click(&WorkbenchObject::PointOnCell, Click::kRight));
  Define(u"DoubleClickCell", click(&WorkbenchObject::PointOnCell, Click::kDouble));
  Define(u"ClickShape", click(&WorkbenchObject::PointOnShape, Click::kLeft));
  Define(u"RightClickShape", click(&WorkbenchObject::PointOnShape, Click::kRight));
  Define(u"ClickTab", click(&WorkbenchObject::PointOnTab, Click::kLeft));
  Define(u"RightClickTab", click(&WorkbenchObject::PointOnTab, Click::kRight));
  Define(u"DragCells", [this](Call call) { DragCells(call.TextAt(0), call.TextAt(1)); });
  Define(u"Keys", [this](Call call) {
    // Real keystrokes go to whichever window has the focus, so the main window must have it first.
    user_.Activate(bench_.MainWindow().Hwnd());
    user_.Press(ParseKeys(call.TextAt(0)));
  });
}

void WorkbenchObject::DefineMenus() {
  Define(u"OpenMenu", [this](Call) { return open_menu_; });
  Define(u"MenuEntries", [this](Call call) {
    const std::vector<MenuEntry> menu = OpenMenu();
    std::vector<Text> captions;
    // With arguments, all of them together lead to an entry whose submenu is listed; without, the
    // top level is.
    for (const MenuEntry& entry : call.Has(0) ? FindEntry(menu, call.All()).submenu : menu) {
      captions.push_back((entry.checked ? u"✓" : u"") + WithoutMnemonic(entry.caption));
    }
    return Listed(captions);
  });
  Define(u"ChooseMenu", [this](Call call) {
    if (!call.Has(0)) throw Error(kArgumentNotOptional);
    const MenuEntry entry = FindEntry(OpenMenu(), call.All());
    Expect(entry.enabled && entry.submenu.empty(), u"\"" + entry.caption + u"\" cannot be chosen");
    // Emptied before the command runs. Done afterwards, it would wipe out the name of a menu that
    // the command itself had opened.
    open_menu_.clear();
    bench_.Choose(entry);
    user_.Wait();
  });
}

void WorkbenchObject::DefineWindows() {
  Define(u"Windows", [](Call) { return ListOfWindows(); });
  Define(u"HasWindow", [](Call call) { return FindOpenWindow(call.TextAt(0)) != nullptr; });
  Define(u"Window", [this](Call call) -> ObjectPtr {
    // Lets messages that are still waiting be handled first, as one of them may open the wanted
    // window.
    user_.Wait();
    HWND window = FindOpenWindow(call.TextAt(0));
    if (window == nullptr) {
      throw Error(kInvalidArgument,
                  u"There is no window \"" + call.TextAt(0) + u"\" among: " + ListOfWindows());
    }
    return std::make_shared<WindowObject>(window, user_);
  });
  Define(u"OnWindow", [this](Call call) {
    // The name of the handler is copied into the claim, because the window may come long after
    // this call has returned.
    watcher_.Claim(call.TextAt(0), [this, handler = call.TextAt(1)](HWND window) {
      engine_->Call(handler, {ObjectPtr(std::make_shared<WindowObject>(window, user_))});
    });
  });
  Define(u"Answer", [this](Call call) {
    const std::optional<Text> entry = call.Has(2) ? std::optional(call.TextAt(2)) : std::nullopt;
    watcher_.Claim(call.TextAt(0), [this, button = call.TextAt(1), entry](HWND window) {
      // Read before the button is clicked, as the click may close the box and take its text along.
      messages_.push_back(CaptionOf(window) + u": " + OnOneLine(MessageOf(window)));
      WindowObject box(window, user_);
      if (entry) box.Fill(u"Edit#1", *entry);
      box.ClickControl(button);
    });
  });
  // Reading empties the list, so a script sees a message once and the next check starts afresh.
  Define(u"Messages", [this](Call) { return Listed(std::exchange(messages_, {})); });
}

void WorkbenchObject::DefinePictures() {
  Define(u"Screenshot", [this](Call call) {
    TakeScreenshot(user_, ScreenBounds(GetDesktopWindow()), call.TextAt(0));
  });
  Define(u"SaveSheet", [this](Call call) {
    const standin::Sheet& sheet = bench_.Spreadsheet().ActiveSheet();
    std::optional<standin::Area> area;
    // An empty second argument also stands for no area, which lets a script give the third
    // argument without one.
    if (call.Has(1) && !call.TextAt(1).empty()) area = AreaOf(sheet, call.TextAt(1));
    SaveSheetAsPng(sheet, call.TextAt(0), area, call.Has(2) ? ToDouble(call.At(2)) : 1);
  });
  Define(u"ColorAt", [this](Call call) {
    return static_cast<int32_t>(
        ColorAt(bench_.Spreadsheet().ActiveSheet(), {ToSingle(call.At(0)), ToSingle(call.At(1))}));
  });
}

// As a person does, a drag to a cell out of sight holds the pointer beyond the edge of the cells
// until the sheet has scrolled that far.
void WorkbenchObject::DragCells(const Text& from, const Text& to) {
  SheetWindow& window = bench_.MainWindow();
  const standin::CellPosition target = AreaOf(bench_.Spreadsheet().ActiveSheet(), to).TopLeft();
  // Called for its scrolling alone. The start is brought into view last because its point must
  // still be right when the button goes down; if both cells fit, both are now in view and one
  // plain drag will do.
  PointOnCell(to);
  const POINT start = PointOnCell(from);
  if (const auto end = window.PointIfShown(target)) return user_.Drag(window.Hwnd(), start, *end);

  user_.PressLeft(start);
  const ULONGLONG give_up = GetTickCount64() + kLongestScrollMs;
  std::optional<POINT> end;
  while (!(end = window.PointIfShown(target))) {
    if (GetTickCount64() > give_up) {
      // The button is let go before the failure is thrown, or it would stay down for whatever
      // comes next.
      user_.ReleaseLeft(start);
      Expect(false, u"The drag never reached " + to);
    }
    // The point is asked for afresh on each pass, and the wait after it gives the sheet time to
    // scroll.
    user_.MoveTo(window.Beyond(target));
    user_.Wait(kScrollStepMs);
  }
  user_.MoveTo(*end);
  // A last tick of scrolling may have moved the cell from under the pointer.
  user_.ReleaseLeft(window.PointIfShown(target).value_or(*end));
}

POINT WorkbenchObject::PointOnCell(const Text& address) {
  // Finding the point may scroll the sheet, so a point found earlier may no longer lie on its
  // cell. Of a larger area the top left cell is used.
  return bench_.MainWindow().Reveal(AreaOf(bench_.Spreadsheet().ActiveSheet(), address).TopLeft());
}

POINT WorkbenchObject::PointOnShape(const Text& name) {
  const standin::ShapePtr shape = bench_.Spreadsheet().ActiveSheet().shapes.Find(name);
  // Thrown before the mouse is touched, so a wrong name clicks nothing.
  if (!shape) throw Error(kInvalidArgument, u"There is no shape \"" + name + u"\"");
  return bench_.MainWindow().Reveal(shape);
}

POINT WorkbenchObject::PointOnTab(const Text& name) {
  return bench_.MainWindow().RevealTab(bench_.Spreadsheet().ActiveWorkbook().FindSheet(name));
}

std::vector<MenuEntry> WorkbenchObject::OpenMenu() const {
  if (open_menu_.empty()) throw Error(kApplicationError, u"No context menu is open");
  return MenuOf(bench_.Spreadsheet().CommandBarNamed(open_menu_).controls);
}

}  // namespace tarvelo::workbench
