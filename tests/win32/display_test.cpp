// Forms as real windows, worked with the system's own mouse and keyboard input.
#include <gtest/gtest.h>

#include <windows.h>

#include <commctrl.h>

#include "forms/balloon.h"
#include "forms/input_form.h"
#include "sample_form.h"
#include "user/user.h"
#include "user/windows.h"
#include "win32/display/gdi.h"
#include "win32/display/win32_display.h"
#include "win32/wide.h"

namespace tarvelo::test {
namespace {

using win32::Send;
using Clicks = workbench::Click;

// Its message loop is a host's, which does nothing for our windows.
workbench::User user;

template <class Condition>
bool WaitUntil(Condition holds) {
  // Gives up after 500 waits of 10 ms, about five seconds. The condition is asked once more at the
  // end, so the last wait counts too.
  for (int round = 0; round < 500 && !holds(); ++round) user.Wait(10);
  return holds();
}

// Runs the action from the next message loop, which may be a modal one.
void Later(std::function<void()> action) {
  // A timer procedure cannot capture, so the action waits in a static. There is room for one: a
  // second call before the first has run would replace it.
  static std::function<void()> pending;
  pending = std::move(action);
  SetTimer(nullptr, 0, 1, [](HWND, UINT, UINT_PTR timer, DWORD) CALLBACK {
    // The timer is stopped first, because the action may run a modal loop in which it would fire
    // again. The static is emptied before the call, so the action can itself use Later.
    KillTimer(nullptr, timer);
    std::exchange(pending, nullptr)();
  });
}

HWND WindowOf(const forms::Widget& widget) {
  // The form is found by its caption, which must therefore be unique among the open windows of
  // this class. A form is its own owner, and its controls are found by name inside it.
  const HWND form = FindWindowW(win32::kFormClass, win32::Wide(widget.Owner().Caption()));
  return &widget == &widget.Owner() ? form : workbench::FindControl(form, widget.Name());
}

void PointAt(const forms::Widget& widget, POINT place) {
  user.MoveTo(workbench::ToScreen(WindowOf(widget), place));
}

void Click(const forms::Widget& widget, POINT place = {6, 6}, Clicks kind = Clicks::kLeft) {
  const HWND window = WindowOf(widget);
  user.ClickAt(window, workbench::ToScreen(window, place), kind);
}

void Press(TextView keys) { user.Press(workbench::ParseKeys(keys)); }

// A point 4 pixels below the top of the row, in a list that has not been scrolled. The default x
// is on the text, and a small one hits a tick box.
POINT RowOf(const forms::ListBox& list, int row, int x = 60) {
  return {x, static_cast<LONG>(Send(WindowOf(list), LB_GETITEMHEIGHT)) * row + 4};
}

COLORREF PixelOf(const forms::Widget& widget, int x, int y) {
  // Lets pending painting finish, or the pixel could be from before the change.
  user.Wait();
  return GetPixel(win32::WindowDc{WindowOf(widget)}.Get(), x, y);
}

class DisplayTest : public testing::Test {
 protected:
  static void SetUpTestSuite() { CoInitialize(nullptr); }
  static void TearDownTestSuite() { CoUninitialize(); }

  DisplayTest() { SetForegroundWindow(host); }
  // This runs before the members are destroyed, so a form left open loses its owner window while
  // its object still exists.
  ~DisplayTest() override { DestroyWindow(host); }

  // Stands for the host program's window. The members below are made after it, and the constructor
  // then brings it to the front.
  HWND host = CreateWindowW(L"Static", L"Host", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 300, 200,
                            nullptr, nullptr, nullptr, nullptr);
  win32::Win32Display display;
  SampleForm form{display};
};

TEST_F(DisplayTest, AModelessFormHasADialogsKeyboard) {
  std::vector<int> previewed;
  form.on_key_down = [&](forms::KeyEvent& key) { previewed.push_back(key.code); };
  // A handler swallows a character by setting it to 0. The x still appears among the previewed
  // keys, because the key event comes before the character.
  form.Days.on_key_press = [](char16_t& typed) { typed = typed == u'x' ? 0 : typed; };
  // The field starts with 10, so the typed 7 makes 710, which is refused, and Tab leaves the focus
  // where it is. Backspace restores 10, and Tab moves on.
  form.Days.on_validate = [&] { return form.Days.Value() != u"710"; };
  form.Show();

  Press(u"x7{F10}{TAB}");
  EXPECT_EQ(previewed, (std::vector<int>{'X', '7', VK_F10}));
  EXPECT_EQ(form.Days.Value(), u"710");
  EXPECT_EQ(GetFocus(), WindowOf(form.Days));

  Press(u"{BS}{TAB}");
  EXPECT_EQ(GetFocus(), WindowOf(form.Check));
  Press(u"{SPACE}");
  EXPECT_TRUE(form.Check.Value());
  Press(u"{TAB}{DOWN}");
  EXPECT_TRUE(form.Option[1].Value());
  EXPECT_EQ(Send(WindowOf(form.Option[0]), BM_GETCHECK), BST_UNCHECKED);
  // Alt with a letter works a control without giving it a click: here it clears the box that the
  // space bar ticked.
  Press(u"%h");
  EXPECT_FALSE(form.Check.Value());
  const HWND list = WindowOf(form.List);
  // Ctrl+Tab turns the page, so the slider appears and the list is hidden.
  Press(u"^{TAB}");
  EXPECT_TRUE(IsWindowVisible(WindowOf(form.Slider1)));
  EXPECT_FALSE(IsWindowVisible(list));

  form.Notes.SetValue({});
  Click(form.Notes);
  // In the field of several lines Enter makes a new line and must not press the default button.
  // After Alt+D it closes the form.
  Press(u"{ENTER}");
  EXPECT_EQ(form.Notes.Value(), kCrLf);
  Press(u"%d{ENTER}");
  EXPECT_FALSE(form.IsVisible());
}

TEST_F(DisplayTest, TheMouseWorksListsAndTrees) {
  int double_clicks = 0;
  int steps = 0;
  form.List.on_double_click = [&] { ++double_clicks; };
  form.Arrows.on_up = [&] { steps += 10; };
  form.Arrows.on_down = [&] { --steps; };
  form.Show();

  Click(form.List, RowOf(form.List, 1), Clicks::kDouble);
  EXPECT_EQ(form.List.Index(), 1);
  EXPECT_EQ(double_clicks, 1);
  // Item 2 is selected beforehand, and a plain click on item 0 adds to it instead of replacing it.
  Click(form.Several, RowOf(form.Several, 0));
  EXPECT_EQ(form.Several.SelectedIndexes(), (std::vector{0, 2}));
  // The first click is on the tick box at x = 4, the second on the text of another row. Both must
  // tick.
  Click(form.Ticked, RowOf(form.Ticked, 2, 4));
  Click(form.Ticked, RowOf(form.Ticked, 1));
  EXPECT_TRUE(form.Ticked.IsTicked(1) && form.Ticked.IsTicked(2));
  Click(form.Arrows, {6, 6});
  Click(form.Arrows, {6, 90});
  // The unlike steps tell the arrows apart: one up and one down give 10 - 1 = 9.
  EXPECT_EQ(steps, 9);

  Click(form.Tree1, {40, 6});
  EXPECT_EQ(form.Tree1.Selected(), u"K1");
  form.Tree1.Remove(u"K1");
  EXPECT_EQ(Send(WindowOf(form.Tree1), TVM_GETCOUNT), 1);

  Click(form.Combo);
  // Enter closes the open list and must not go on to the default button, which would close the
  // form.
  Press(u"{DOWN}{ENTER}");
  EXPECT_EQ(form.Combo.Value(), u"点線");
  EXPECT_TRUE(form.IsVisible());
  Click(form.Editable, {80, 8});
  Press(u"{END}2");
  EXPECT_EQ(form.Editable.Value(), u"実線2");
  // Typed text that matches no item leaves the combo without an index.
  EXPECT_EQ(form.Editable.Index(), forms::kNoItem);
}

// The arrows tell of a press before they take the mouse, so a message that the step brings up
// takes the release. They must let the mouse go all the same, and not step again by themselves.
TEST_F(DisplayTest, AStepThatBringsUpAMessageLeavesTheArrowsReleased) {
  int steps = 0;
  form.Arrows.on_down = [&] {
    ++steps;
    // Must be set up before the message, which does not return until it is closed. By then the
    // message is the active window.
    Later([] { PostMessageW(GetActiveWindow(), WM_CLOSE, 0, 0); });
    display.Message(u"データが保存出来ません。", u"エラー");
  };
  form.Show();
  Click(form.Arrows, {6, 90});
  // If the arrows still held the mouse, this click would go to them and the form would stay open.
  Click(form.Cancel);
  EXPECT_FALSE(form.IsLoaded());

  form.Show();
  Click(form.Arrows, {6, 90});
  // A second without a step shows that the arrows do not repeat: two clicks, two steps.
  user.Wait(1000);
  EXPECT_EQ(steps, 2);
  Click(form.Cancel);
  EXPECT_FALSE(form.IsLoaded());
}

TEST_F(DisplayTest, ANodeKeepsItsNewNameWhenTheUserClicksElsewhere) {
  form.Show();
  Click(form.Tree1, {40, 6});
  const HWND tree = WindowOf(form.Tree1);
  // Starts the editing directly. The click on the check box has to do two things: end the editing
  // with the new name kept, and still tick the box.
  Send(tree, TVM_EDITLABELW, 0, TreeView_GetSelection(tree));
  user.Type(u"外構");
  Click(form.Check);
  EXPECT_EQ(form.Tree1.Node(u"K1").text, u"外構");
  EXPECT_TRUE(form.Check.Value());
}

TEST_F(DisplayTest, TheMouseWorksPagesButtonsAndTheWheel) {
  std::vector<int> released;
  int turns = 0;
  form.Tool[0].on_mouse_up = [&](const forms::MouseEvent& up) { released.push_back(up.button); };
  form.on_wheel = [&](int delta) { turns += delta; };
  // Days has the focus and refuses to give it up, so the click on Check must do nothing. The wheel
  // is not held back by this and reaches the form even when turned over a control.
  form.Days.on_validate = [] { return false; };
  form.Show();

  user.TurnWheel(workbench::ToScreen(WindowOf(form.Days), {6, 6}), 1);
  Click(form.Check);
  EXPECT_EQ(turns, WHEEL_DELTA);
  EXPECT_FALSE(form.Check.Value());
  // Without this the clicks that follow would be refused as well.
  form.Days.on_validate = nullptr;

  Click(form.Tabs1, {250, 8});
  Click(form.Tool[0]);
  // The right button is reported to the handler but does not switch the button back, so its value
  // is still true.
  Click(form.Tool[0], {6, 6}, Clicks::kRight);
  Click(form.Slider1, {150, 10});
  EXPECT_TRUE(form.Tool[0].Value());
  EXPECT_EQ(released, (std::vector{forms::kLeftButton, forms::kRightButton}));
  EXPECT_GT(form.Slider1.Value(), 0);

  form.Swatch.SetBackColor(forms::kRed);
  EXPECT_EQ(PixelOf(form.Swatch, 5, 5), RGB(255, 0, 0));
}

TEST_F(DisplayTest, ChangesFromCodeShowAtOnceAndRaiseNothingTwice) {
  int changes = 0;
  form.Show();
  // Set after Show, so it counts just the changes made below.
  form.Days.on_change = [&] { ++changes; };
  form.Days.Select(1);
  // The caret is behind the 1 of 10, so the text becomes 1表0. The edit window reports the change
  // too, and that must not count as a second one.
  form.Days.ReplaceSelection(u"表");
  EXPECT_EQ(win32::WindowText(WindowOf(form.Days)), u"1表0");
  EXPECT_EQ(changes, 1);

  form.List.Insert(1, u"新");
  // The new item went in at 1 and moves to 0 when the first is removed, so row 0 of the window
  // must show it. Three rows are left, and index 2 is the last.
  form.List.Remove(0);
  form.List.SetIndex(2);
  wchar_t row[16]{};
  Send(WindowOf(form.List), LB_GETTEXT, 0, row);
  EXPECT_EQ(win32::FromWide(row), u"新");
  EXPECT_EQ(Send(WindowOf(form.List), LB_GETCOUNT), 3);
  EXPECT_EQ(Send(WindowOf(form.List), LB_GETCURSEL), 2);

  // The form is unloaded from inside its own timer handler, so the display must cope with the
  // window vanishing during the call.
  form.Timer1.on_tick = [&] { form.Unload(); };
  form.Timer1.Start(10);
  EXPECT_TRUE(WaitUntil([&] { return !form.IsLoaded(); }));
}

TEST_F(DisplayTest, ModalFormsDisableAllOtherWindowsAndGiveThemBack) {
  int activations = 0;
  std::optional<Text> answer;
  // Adding the flag counts gains of activity and not losses: one when the form opens and one when
  // the password box gives it back.
  form.on_window_active = [&](bool active) { activations += active; };
  form.Check.on_click = [&] {
    // Set up before the box opens, as its modal loop is what runs the action. The form is disabled
    // meanwhile, and the field shows stars.
    Later([&] {
      EXPECT_FALSE(IsWindowEnabled(WindowOf(form)));
      EXPECT_EQ(Send(GetFocus(), EM_GETPASSWORDCHAR), L'*');
      Press(u"a{ENTER}");
    });
    answer = display.PasswordInputBox(u"合言葉", u"入力");
  };
  Later([&] {
    EXPECT_FALSE(IsWindowEnabled(host));
    Click(form.Check);
    // Closing the inner box must not enable the host, since the form below it is still modal.
    EXPECT_FALSE(IsWindowEnabled(host));
    Press(u"{ESC}");
  });
  form.ShowModal();

  EXPECT_EQ(answer, u"a");
  EXPECT_EQ(activations, 2);
  EXPECT_TRUE(IsWindowEnabled(host));
  EXPECT_EQ(GetActiveWindow(), host);

  Later([] { Press(u"{ESC}"); });
  // Esc gives no value and Enter an empty text, so a caller can tell cancelling from leaving the
  // field blank.
  EXPECT_EQ(display.PasswordInputBox(u"合言葉"), std::nullopt);
  Later([] { Press(u"{ENTER}"); });
  EXPECT_EQ(display.PasswordInputBox(u"合言葉"), u"");
}

TEST_F(DisplayTest, TheColorBoxStartsFromAColorAndCanBeCancelled) {
  // Three different parts, so that red and blue changing places on the way into the box or out of
  // it would show.
  constexpr forms::Color kStart = forms::Rgb(0, 128, 255);
  form.Show();
  Later([&] {
    EXPECT_FALSE(IsWindowEnabled(host) || IsWindowEnabled(WindowOf(form)));
    Press(u"{ENTER}");
  });
  EXPECT_EQ(display.PickColor(kStart), kStart);
  Later([] { Press(u"{ESC}"); });
  EXPECT_EQ(display.PickColor(kStart), std::nullopt);
  EXPECT_TRUE(IsWindowEnabled(host) && IsWindowEnabled(WindowOf(form)));
}

TEST_F(DisplayTest, AnErrorInAHandlerIsShownAndTheFormStaysUsable) {
  Text title;
  // The error must be caught before it reaches the window procedure, through which an exception
  // cannot pass. It becomes a message, which the delayed action reads and closes.
  form.Check.on_click = [] { throw Error(kOverflow); };
  form.Show();
  Later([&] {
    title = win32::WindowText(GetActiveWindow());
    PostMessageW(GetActiveWindow(), WM_CLOSE, 0, 0);
  });
  // Sent and not posted, so it returns after the message has been closed and the title is known.
  Send(WindowOf(form.Check), BM_CLICK);
  EXPECT_EQ(title, u"エラー");
  Click(form.Cancel);
  EXPECT_FALSE(form.IsLoaded());
}

TEST_F(DisplayTest, AFormUnloadsWhenItsOwnerIsDestroyed) {
  form.Show();
  DestroyWindow(host);
  EXPECT_FALSE(form.IsLoaded());
  // The form can be opened again after its owner has gone, and it works without one.
  form.Show();
  Click(form.Check);
  EXPECT_TRUE(form.Check.Value());
}

TEST_F(DisplayTest, AFormIsDraggedByItsFaceButNotByAClick) {
  int clicks = 0;
  form.on_click = [&] { ++clicks; };
  form.on_mouse_move = [&](const forms::MouseEvent& move) {
    if (move.button != forms::kLeftButton) return;
    // The rest of the drag is for the system's loop, so nothing here may handle it.
    Later([] {
      mouse_event(MOUSEEVENTF_MOVE, 4, 0, 0, 0);
      mouse_event(MOUSEEVENTF_LEFTUP, 0, 0, 0, 0);
    });
    form.DragByFace();
  };
  form.Move(6000, 3000);
  form.Show();
  // The pointer moves over the form without a button held, so this is a click and starts no drag.
  Click(form, {20, 300});
  EXPECT_EQ(clicks, 1);

  // The button goes down where the click left the pointer. The move that follows starts the drag,
  // and the delayed action moves 4 more to the right and lets go. The top must not change.
  mouse_event(MOUSEEVENTF_LEFTDOWN, 0, 0, 0, 0);
  PointAt(form, {30, 300});
  EXPECT_GT(form.Left(), 6000);
  EXPECT_EQ(form.Top(), 3000);
}

TEST_F(DisplayTest, PicturesComeFromResourcesAndFiles) {
  const auto flag_pixel = [&] { return PixelOf(form.Image, 40, 40); };
  form.Image.Configure({.stretch = true});
  // Blue shows through when there is no picture, so one pixel tells whether something was drawn.
  form.Image.SetBackColor(forms::kBlue);
  form.Tabs1.SetCurrent(1);
  form.Show();
  EXPECT_NE(flag_pixel(), RGB(0, 0, 255));

  wchar_t program[MAX_PATH]{};
  GetModuleFileNameW(nullptr, program, MAX_PATH);
  // The two dots cancel the name of the program file, which leads to the folder program beside it.
  const Text folder = win32::FromWide(program) + u"\\..\\program\\";
  // A file that does not exist must clear the picture, not leave the earlier one standing.
  form.Image.SetPictureFile(folder + u"missing.jpg");
  EXPECT_EQ(flag_pixel(), RGB(0, 0, 255));
  form.Image.SetPictureFile(folder + u"祭日.jpg");
  EXPECT_NE(flag_pixel(), RGB(0, 0, 255));
}

TEST_F(DisplayTest, ABalloonComesUpWhereThePointerRests) {
  // Looks for a visible window of the system's tooltip class. Once the balloon is destroyed no
  // window is found, which counts as not visible.
  const auto tip_is_up = [] { return IsWindowVisible(FindWindowW(TOOLTIPS_CLASSW, nullptr)); };
  form.Show();
  forms::CTooltip balloon;
  balloon.SetBalloon(true);
  balloon.SetTipText(u"一行目\r\n二行目");
  balloon.Create(form);
  PointAt(form, {20, 300});
  // The tip appears after the pointer has rested for a while, so the test has to wait for it.
  EXPECT_TRUE(WaitUntil(tip_is_up));
  balloon.Destroy();
  EXPECT_FALSE(tip_is_up());
}

TEST_F(DisplayTest, ATipWithoutATitleIsNoTallerThanItsText) {
  const auto tip_height = [&](TextView title) {
    forms::CTooltip balloon;
    balloon.SetTipText(u"一行目");
    balloon.SetTitle(title);
    // The icon belongs to the title line, so without a title it must not take up room either.
    balloon.SetIcon(forms::TipIcon::kInformation);
    balloon.Create(form);
    PointAt(form, {20, 300});
    const auto tip = [] { return FindWindowW(TOOLTIPS_CLASSW, nullptr); };
    EXPECT_TRUE(WaitUntil([&] { return IsWindowVisible(tip()); }));
    RECT area{};
    GetWindowRect(tip(), &area);
    balloon.Destroy();
    // Moves the pointer off the spot, so that the next balloon again sees it arrive and come to
    // rest.
    PointAt(form, {20, 20});
    return area.bottom - area.top;
  };
  form.Show();
  const int untitled = tip_height(u"");
  const int titled = tip_height(u"題名");
  // The untitled tip must be less than two thirds as tall as the titled one. With 20 and 40
  // pixels, for example, 60 is less than 80.
  EXPECT_LT(untitled * 3, titled * 2);
}

TEST_F(DisplayTest, AListScrollsSidewaysToItsWidestItem) {
  form.Show();
  const HWND list = WindowOf(form.List);
  form.List.Configure({.scrolls_to_widest = true});
  const Text widest = u"とても長い定型文字：第３工区　鉄骨建方及び本締め（ボルト検査を含む）";
  form.List.SetItems({u"短い", widest});
  const win32::WindowDc dc{list};
  // A fresh device context has the system's default font, so the list's own is selected to measure
  // the text as it is drawn.
  const win32::Selected font{dc.Get(), reinterpret_cast<HFONT>(Send(list, WM_GETFONT))};
  SIZE size{};
  GetTextExtentPoint32W(dc.Get(), win32::Wide(widest), static_cast<int>(widest.size()), &size);
  RECT inside{};
  GetClientRect(list, &inside);
  // Makes sure that the item is wider than the list, as the next check would otherwise prove
  // nothing.
  ASSERT_GT(size.cx, inside.right);
  EXPECT_GE(Send(list, LB_GETHORIZONTALEXTENT), size.cx);

  // The width must shrink again with the items, or the list would go on scrolling into empty
  // space.
  form.List.SetItems({u"短い"});
  EXPECT_LT(Send(list, LB_GETHORIZONTALEXTENT), inside.right);
}

// Wine does not count GDI objects, but tells the kind of whatever is in a slot of their table.
int CountGdiObjects() {
  const int counted = static_cast<int>(GetGuiResources(GetCurrentProcess(), GR_GDIOBJECTS));
  if (counted != 0) return counted;
  int found = 0;
  // Tries each slot as a handle; GetObjectType gives 0 for an empty one.
  for (ULONG slot = 1; slot <= 0xFFFF; ++slot) found += GetObjectType(ULongToHandle(slot)) != 0;
  return found;
}

// The counts are exact, so a few rounds show a leak in any kind of control. Each control's window
// costs Wine milliseconds, and so the long run is left to a small form.
TEST_F(DisplayTest, OpeningAndClosingLeavesNothingBehind) {
  forms::InputForm box{display, {u"名称", u"入力"}};
  const auto cycle_large = [&] {
    form.Show();
    Send(WindowOf(form.Days), WM_MOUSEMOVE);
    form.Tabs1.SetCurrent(1);
    user.Wait();
    Send(WindowOf(form.Cancel), BM_CLICK);
    user.Wait();
  };
  const auto cycle_small = [&] {
    box.Show();
    Send(WindowOf(box.Cancel), BM_CLICK);
    user.Wait();
  };
  // Two rounds beforehand create whatever is made once and then kept, so that it does not look
  // like a leak.
  for (int round = 0; round < 2; ++round) {
    cycle_large();
    cycle_small();
  }
  const size_t windows = win32::ThreadWindows().size();
  const int objects = CountGdiObjects();
  // Proves that the count notices a single object. The brush lives to the end of the test, hence
  // the + 1 in the last comparison.
  const win32::Gdi<HBRUSH> probe{CreateSolidBrush(0)};
  ASSERT_EQ(CountGdiObjects(), objects + 1);

  for (int round = 0; round < 10; ++round) cycle_large();
  for (int round = 0; round < 200; ++round) cycle_small();
  EXPECT_FALSE(display.HasLoadedForms());
  EXPECT_EQ(win32::ThreadWindows().size(), windows);
  EXPECT_EQ(CountGdiObjects(), objects + 1);
  // Zero means that no global atom of this name is left behind by the slider's window.
  EXPECT_EQ(GlobalFindAtomW(L"Slider1"), 0);
}

}  // namespace
}  // namespace tarvelo::test
