// The tab style's layout, its padlock, and the choice of a tab by pointing at it.
#include "toolbars/tab_toolbar.h"

#include <algorithm>

#include "core/settings.h"
#include "runtime/scope.h"

namespace tarvelo {
namespace {

using forms::MouseEvent;

// Lays out the toolbar whose rows of controls sit on the pages of a tab control, with a padlock to
// the left and the function key boxes to the right. Design places the controls and connects the
// mouse events; the state of the lock is read on load. While the open padlock is shown, pointing
// at a tab turns to its page. Two overlapping boxes make up the padlock, and which of them is
// visible is the state that ToggleLock and the pointing go by.
constexpr forms::Size kSize{11400, 930};
constexpr forms::Color kActiveTint = forms::Rgb(255, 240, 245);
constexpr forms::Color kInactiveTint = forms::Rgb(224, 255, 255);
constexpr float kSmallPoints = 8.25F;

// Pointing at a tab is worked out from these two, so they have to match the tabs as drawn: five of
// 1938 make 9690, just within the 9705 of SSTab1.
constexpr int kTabWidth = 1938;
constexpr int kTabRowHeight = 310;

// Values of ToolLock.
constexpr int32_t kLocked = 0;
constexpr int32_t kUnlocked = 1;

}  // namespace

void ToolBarForm::Design() {
  DesignShared(kSize);
  // Both padlocks take the same place, since ShowLock leaves only one of them visible.
  constexpr forms::Rect kLockPlace{300, 75, 300, 780};
  Place({
      {Add<forms::Shape>(), {0, 0, kSize.width, kSize.height}},
      {TOOLBLK[kClosedLock], kLockPlace},
      {TOOLBLK[kOpenLock], kLockPlace},
      {SSTab1,
       {645, 75, 9705, 780},
       {},
       u"タブ上をダブルクリックすれば、移動ロックの切替えが出来ます。"},
  });
  TOOLBLK[kClosedLock].SetPicture(u"toolbars/padlock_closed");
  TOOLBLK[kOpenLock].SetPicture(u"toolbars/padlock_open");
  Command9.SetCaption(u"ﾗｲﾝ編集");
  Combo8.SetValue(u"中");
  Tint(/*active=*/true);
  DesignPages();
  DesignKeyBoxes();
  DesignTabOrder();

  on_window_active = [this](bool active) { Tint(active); };
  ConnectFace(*this);
  ConnectTabs();
  GoMiniOnRightClick(Label1);
  Label1.on_mouse_move = [this](const MouseEvent& mouse) {
    Label1_MouseMove(mouse);
    SetFocus();
  };
}

void ToolBarForm::DesignPages() {
  SSTab1.SetFont({forms::kProportionalGothic, kSmallPoints});
  SSTab1.SetPages(
      {u"基本メニュー", u"ライン設定", u"ライン端部設定", u"再作図・暗号化", u"右ｸﾘｯｸﾗｲﾝ引き形状"});
  const auto on = [this](Page page) { return RowPlace{{75, 330}, 400, &SSTab1, page}; };
  PlaceRow(BasicRow(2745), on(kBasicPage));
  PlaceRow(LineRow(915), on(kLinePage));
  PlaceRow(JointRow(), on(kJointPage));
  PlaceRow(RedrawRow(), on(kRedrawPage));
  // These are lower, to fit into their frames.
  PlaceRow(EncipherRow(), {{3900, 360}, 360, &SSTab1, kRedrawPage});
  PlaceRow({{&Command11, kCipherButtonWidth}}, {{7650, 360}, 360, &SSTab1, kRedrawPage});
  PlaceRow(RightClickRow(), on(kRightClickPage));
  Place(SSTab1, kRedrawPage,
        {{Add<forms::Shape>(u"Shape1(0)"), {3840, 330, 3510, 420}},
         {Add<forms::Shape>(u"Shape2"), {7590, 330, 1935, 420}}});
}

void ToolBarForm::DesignKeyBoxes() {
  constexpr int kColumns = 4;
  constexpr int kBoxWidth = 225;
  constexpr int kTops[] = {315, 510, 690};
  Place({
      {Add<forms::Shape>(u"Shape3"), {10395, 50, 960, 825}},
      {Add<forms::Line>(u"Line1"), forms::Line::Between({10410, 270}, {11340, 270})},
      {Label1, {10470, 90, 840, 195}, u"ﾌｧﾝｸｼｮﾝｷｰ"},
  });
  Label1.SetFont({forms::kProportionalGothic, kSmallPoints});
  Label1.Configure({.align = forms::Align::kCenter});
  for (int at = 0; at < kFunctionKeyCount; ++at) {
    // FKey counts from 1 and the grid from 0, four to a row: at = 5 is FKey[6], in column 1 and
    // row 1, at left 10650 and top 510.
    Place({{FKey[at + 1],
            {10425 + at % kColumns * kBoxWidth, kTops[at / kColumns], kBoxWidth, 150}}});
  }
}

void ToolBarForm::DesignTabOrder() {
  const Row basic = {{&SSTab1}, {&Check1},   {&Check2},   {&Check3},   {&Check4},
                     {&Check5}, {&Check6},   {&Check8},   {&Check9},   {&Check10},
                     {&Combo1}, {&Command3}, {&Command4}, {&Command1}, {&Command2}};
  const Row last = {{&Command9},
                    {&TOOLBLK[kClosedLock]},
                    {&TOOLBLK[kOpenLock]},
                    {&Command10},
                    {&Command11},
                    {&ANGOCHR},
                    {&ANKETA}};
  // The rows go in the order of the tabs, framed by the basic controls and by those that come
  // last.
  SetTabOrder(ControlsOf({basic, LineRow(0), JointRow(), RedrawRow(), RightClickRow(), last}));
}

void ToolBarForm::ConnectTabs() {
  GoMiniOnRightClick(SSTab1);
  SSTab1.on_mouse_down = [this](const MouseEvent& mouse) { DragIfHeld(mouse); };
  SSTab1.on_mouse_move = [this](const MouseEvent& mouse) { SSTab1_MouseMove(mouse); };
  // The control that had the focus has gone with its page.
  SSTab1.on_click = [this] { SSTab1.SetFocus(); };
  SSTab1.on_double_click = [this] { ToggleLock(); };
  // Both boxes get the same handlers, as either may be the visible one.
  for (forms::CheckBox& padlock : TOOLBLK) {
    padlock.on_click = [this] { ToggleLock(); };
    padlock.on_mouse_move = [this](const MouseEvent& mouse) { DragIfHeld(mouse); };
  }
}

void ToolBarForm::OnLoad() {
  Toolbar::OnLoad();
  bool locked = false;
  // If the setting cannot be read, locked stays false and the open padlock is shown. A value that
  // is read locks unless it is kUnlocked.
  CarryOn([&] { locked = BaseGet_ToolLock(session_) != kUnlocked; });
  ShowLock(locked);
}

void ToolBarForm::ShowRightClickForms(bool shown) {
  SSTab1.SetPageVisible(kRightClickPage, shown);
  // Showing the page also turns to it; hiding it chooses no other page here.
  if (shown) SSTab1.SetCurrent(kRightClickPage);
}

bool ToolBarForm::Consumes(int key) const {
  // Enter and the digits of the number pad are the exceptions; for other keys the answer is true.
  return key != forms::kKeyEnter && (key < forms::kKeyNumpad0 || key > forms::kKeyNumpad9);
}

void ToolBarForm::Tint(bool active) {
  SetBackColor(active ? kActiveTint : kInactiveTint);
  // The tab control has a background of its own, which must follow that of the form.
  SSTab1.SetBackColor(BackColor());
}

void ToolBarForm::SSTab1_MouseMove(const MouseEvent& mouse) {
  RefreshDroppedWidth(Combo1);
  SetFocus();
  // An exact multiple of the tab width, such as 1938 or 3876, lies on the border of two tabs and
  // chooses neither.
  const bool between_tabs = mouse.x > 0 && mouse.x % kTabWidth == 0;
  if (!TOOLBLK[kOpenLock].Visible() || mouse.y >= kTabRowHeight || between_tabs) return;
  // At x = 4000 the division gives 2. At 9700, past the fifth tab, it gives 5, which is brought
  // back to the last page.
  const int page = std::clamp<int>(mouse.x / kTabWidth, kBasicPage, kRightClickPage);
  // The page for right clicks may be hidden, and pointing must not turn to it then.
  if (page == SSTab1.Current() || !SSTab1.Pages()[page].visible) return;
  // Turning the page leaves a number field, whose entry would otherwise never be stored.
  const forms::Control* const left = ActiveControl();
  // A control whose check refuses the entry keeps its page in view; one without a check lets the
  // page turn.
  if (left == nullptr || !left->on_validate || left->on_validate()) SSTab1.SetCurrent(page);
}

// The closed padlock is always shown pressed, and the open one never.
void ToolBarForm::ShowLock(bool locked) {
  // Setting the value below can raise the click event of the padlock, which would call ToggleLock
  // and turn the lock back. The flag makes that call return at once.
  LockBusy = true;
  const ScopeExit done{[this] { LockBusy = false; }};
  forms::CheckBox& shown = TOOLBLK[locked ? kClosedLock : kOpenLock];
  shown.SetVisible(true);
  shown.SetValue(locked);
  TOOLBLK[locked ? kOpenLock : kClosedLock].SetVisible(false);
}

void ToolBarForm::ToggleLock() {
  if (LockBusy) return;
  // A visible open padlock means unlocked, so this click locks. It is read before ShowLock changes
  // which one is visible.
  const bool locks = TOOLBLK[kOpenLock].Visible();
  ShowLock(locks);
  BaseSet_ToolLock(session_, locks ? kLocked : kUnlocked);
}

}  // namespace tarvelo
