// What the toolbar's check boxes, lists and buttons do.
#include "attributes/layers.h"
#include "attributes/presets.h"
#include "core/settings.h"
#include "drawing/stored_clicks.h"
#include "drawing/text_box.h"
#include "excel/constants.h"
#include "redraw/history_dialog.h"
#include "redraw/marking.h"
#include "runtime/convert.h"
#include "text/cell_cipher.h"
#include "text/phrase_input.h"
#include "text/text_box_dialog.h"
#include "toolbars/enter_direction.h"
#include "toolbars/menus.h"
#include "toolbars/preset_list.h"
#include "toolbars/refreshers.h"
#include "toolbars/toolbar.h"

namespace tarvelo {
namespace {

using Reader = int32_t (*)(Session&);
using Writer = void (*)(Session&, const int32_t&);
using Refresher = void (*)(Session&);

// Turns clicks on the toolbar's controls into changes of the stored settings. A handler writes the
// setting first, switches off the settings that exclude it, and then calls the refreshers, which
// bring the controls into line. Since refreshers set the same controls that users click,
// OnUserClick drops clicks that arrive while ZokuseiLoading is set. OnOptionClick adds the mark
// that the settings no longer match the chosen preset. The Connect methods bind the small helper
// functions to the controls.
constexpr int32_t kOn = StoredFlag(true);
constexpr int32_t kOff = StoredFlag(false);
// The diagonal, the dummy line and the joints are stored as a check box's own value.
constexpr int32_t kTicked = 1;

// Goes by the stored setting and not by its box, so that one click brings the two together again.
// Says whether the setting is now on.
bool Toggle(Session& session, Reader read, Writer write, int32_t on = kOn) {
  // Whatever differs from kOff counts as on, so settings stored as kOn and as kTicked are both
  // switched off correctly.
  const bool was_off = read(session) == kOff;
  write(session, was_off ? on : kOff);
  return was_off;
}

// A double line needs the width for both its strokes.
float WeightOfForm(int form) {
  // The index of the double line in both Combo3 and Combo7; a change of order in either list must
  // be followed here.
  constexpr int kDoubleLine = 1;
  return form == kDoubleLine ? 3.0F : 1.5F;
}

// Three-click and right-click drawing exclude each other. Switching this mode on turns the other
// off, but switching it off does not bring the other back. TP_ClearPoints runs in both directions.
void ToggleThreeClick(Session& session) {
  TP_ClearPoints(session);
  if (Toggle(session, BaseGet_ULine, BaseSet_ULine)) {
    BaseSet_DClickPattern(session, kOff);
    BaseSet_Mouse(session, kOff);
  }
  RefreshDrawingModes(session);
}

void ToggleRightClick(Session& session) {
  if (Toggle(session, BaseGet_Mouse, BaseSet_Mouse)) BaseSet_ULine(session, kOff);
  RefreshDrawingModes(session);
}

// Refreshes all three kinds whichever was clicked, so that the boxes of those just switched off
// follow too.
void RefreshLineKinds(Session& session) {
  Refresh_KouteiDumy(session, /*show_dialog=*/true);
  Refresh_RLine(session);
  Refresh_Taikaku(session);
}

// The diagonal excludes both the dummy line and the cornered row, while those two may be on
// together. With both on, a click here leaves only the diagonal.
void ToggleDiagonal(Session& session) {
  if (Toggle(session, BaseGet_Taikaku, BaseSet_Taikaku, kTicked)) {
    BaseSet_KouteiDumy(session, kOff);
    BaseSet_RLine(session, kOff);
  }
  RefreshLineKinds(session);
}

void ToggleDummyLine(Session& session) {
  if (Toggle(session, BaseGet_KouteiDumy, BaseSet_KouteiDumy, kTicked)) {
    BaseSet_Taikaku(session, kOff);
  }
  RefreshLineKinds(session);
}

// Leaves the dummy line alone, hence only two refreshers instead of RefreshLineKinds.
void ToggleCorneredRow(Session& session) {
  if (Toggle(session, BaseGet_RLine, BaseSet_RLine)) BaseSet_Taikaku(session, kOff);
  Refresh_RLine(session);
  Refresh_Taikaku(session);
}

void ToggleTextBox(Session& session) {
  if (Toggle(session, BaseGet_Cell_OR_TBOX, BaseSet_Cell_OR_TBOX)) MojiForm_Show_Loop(session);
  Refresh_CellOrTbox(session);
}

void ToggleVerticalText(Session& session) {
  Toggle(session, BaseGet_VerticalText, BaseSet_VerticalText);
  Refresh_VerticalText(session);
}

// The handler keeps a reference to the session, which must therefore outlive the control it is
// connected to.
forms::Handler Toggling(Session& session, Reader read, Writer write, Refresher refresh) {
  return [=, &session] {
    Toggle(session, read, write);
    refresh(session);
  };
}

// Stores what the box shows instead of reversing the setting, unlike Toggling. The box is held by
// reference and read at the click.
forms::Handler StoringTick(Session& session, const forms::CheckBox& box, Writer write,
                           Refresher refresh) {
  return [=, &session, &box] {
    write(session, box.Value() ? kTicked : kOff);
    refresh(session);
  };
}

// Stores the position in the list and not the text, so the order of the items in DesignFields is
// part of the stored format.
forms::Handler StoringIndex(Session& session, const forms::ComboBox& list, Writer write,
                            Refresher refresh) {
  return [=, &session, &list] {
    write(session, list.Index());
    refresh(session);
  };
}

struct Slant {
  bool at_start;
  bool rising;
};

// Writes both flags before the one refresh, which makes Check16 to Check19 a single choice out of
// four. Check18, for example, stores rising as true and the start as false; clicking it again
// stores the same pair.
forms::Handler Choosing(Session& session, Slant slant) {
  return [slant, &session] {
    BaseSet_UpDown(session, StoredFlag(slant.rising));
    BaseSet_StartEnd(session, StoredFlag(slant.at_start));
    Refresh_UpDownStartEnd(session);
  };
}

// Choosing a form also replaces the weight: index 1 sets 3.0 and the others 1.5, whatever was set
// before.
void ChooseLineForm(Session& session, int form) {
  LineSet_LineWeight(session, WeightOfForm(form));
  LineSet_LineNumLine(session, form);
  Refresh_LineNumLine(session);
  Refresh_LineWeight(session);
}

void ChooseJointForm(Session& session, int form) {
  JointSet_JointWeight(session, WeightOfForm(form));
  JointSet_LineNumJoint(session, form);
  Refresh_LineNumJoint(session);
  Refresh_JointWeight(session);
}

// A layer counts as a change by hand only when presets carry one, which is why Combo5 is connected
// with OnUserClick and marks for itself.
void ChooseLayer(Session& session) {
  Layer_Combo_Select(session);
  if (PresetsCarryLayer(session)) MarkChangedByHand(session);
}

void AlignSelection(Session& session, int choice) {
  constexpr int32_t kAlignments[] = {excel::xlTop, excel::xlCenter, excel::xlBottom};
  // Must come before the array is indexed, as kNoItem is no position in it.
  if (choice == forms::kNoItem) return;
  session.XlApp.Selection().SetVerticalAlignment(kAlignments[choice]);
}

void EditSelectedLines(Session& session) {
  // Reaches the message, which asks the user to select at least one line, only if no menu was
  // shown.
  if (ShowShapeMenuForLines(session)) return;
  session.display.Message(u"工程ラインを１つ以上を選択してから実行して下さい", u"注意！！");
}

}  // namespace

void Toolbar::OnUserClick(forms::Control& control, forms::Handler handler) {
  control.on_click = [this, handler = std::move(handler)] {
    // The guard is read at each click, not when connecting. Without it, a refresher that sets a
    // box would toggle the very setting it is showing.
    if (!session_.ZokuseiLoading) handler();
  };
}

void Toolbar::OnOptionClick(forms::Control& control, forms::Handler handler) {
  // The mark sits inside the guard, so that loading a preset does not count as a change by hand.
  OnUserClick(control, [this, handler = std::move(handler)] {
    handler();
    MarkChangedByHand(session_);
  });
}

void Toolbar::ConnectChecks() {
  Session& s = session_;
  // The drawing modes are no option of the presets, so Check1 and Check2 leave the mark alone but
  // renew the active look.
  OnUserClick(Check1, [this] {
    ToggleThreeClick(session_);
    ShowActiveLook();
  });
  OnUserClick(Check2, [this] {
    ToggleRightClick(session_);
    ShowActiveLook();
  });
  OnOptionClick(Check3, Toggling(s, BaseGet_ForwardBackward, BaseSet_ForwardBackward,
                                 Refresh_ForwardBackward));
  OnOptionClick(Check4, [&s] { ToggleDiagonal(s); });
  OnOptionClick(Check5, [&s] { ToggleDummyLine(s); });
  OnOptionClick(Check6, Toggling(s, BaseGet_HolidayDot, BaseSet_HolidayDot, Refresh_HolidayDot));
  OnOptionClick(Check7, Toggling(s, JointGet_Arrow, JointSet_Arrow, Refresh_Arrow));
  OnOptionClick(Check8, Toggling(s, BaseGet_ListInput, BaseSet_ListInput, Refresh_ListInput));
  OnOptionClick(Check9, [&s] { ToggleTextBox(s); });
  OnOptionClick(Check10,
                Toggling(s, BaseGet_MojiPosition, BaseSet_MojiPosition, Refresh_MojiPosition));
  OnOptionClick(Check11, StoringTick(s, Check11, JointSet_StartJoint, Refresh_StartJoint));
  OnOptionClick(Check12, StoringTick(s, Check12, JointSet_StartHalfJoint, Refresh_StartHalfJoint));
  OnOptionClick(Check13, StoringTick(s, Check13, JointSet_EndJoint, Refresh_EndJoint));
  OnOptionClick(Check14, StoringTick(s, Check14, JointSet_EndHalfJoint, Refresh_EndHalfJoint));
  OnUserClick(Check15, [&s] { ToggleVerticalText(s); });
  OnUserClick(Check16, Choosing(s, {.at_start = true, .rising = true}));
  OnUserClick(Check17, Choosing(s, {.at_start = true, .rising = false}));
  OnUserClick(Check18, Choosing(s, {.at_start = false, .rising = true}));
  OnUserClick(Check19, Choosing(s, {.at_start = false, .rising = false}));
  OnOptionClick(Check20, [&s] { ToggleCorneredRow(s); });
  // Copies the finished handler, guard and mark included, so it must stay after the connection of
  // Check4.
  Check21.on_click = Check4.on_click;

  // Not guarded, so that the caption also follows a refresh.
  ANGOCHR.on_click = [this] {
    ANGOCHR.SetCaption(ANGOCHR.Value() ? u"漢字" : u"英数字");
    BaseSet_ANGOCHR(session_, ANGOCHR.Value() ? kTicked : kOff);
  };
}

void Toolbar::ConnectLists() {
  Session& s = session_;
  // Applying a preset is not a change by hand, hence no mark.
  OnUserClick(Combo1, [this] {
    RefreshDroppedWidth(Combo1);
    Zokusei_Combo_Apply(session_);
    ShowActiveLook();
  });
  OnOptionClick(Combo2, StoringIndex(s, Combo2, LineSet_LineStyleLine, Refresh_LineStyleLine));
  OnOptionClick(Combo3, [this] { ChooseLineForm(session_, Combo3.Index()); });
  OnOptionClick(Combo4, StoringIndex(s, Combo4, LineSet_Line_Yohaku, Refresh_LineYohaku));
  OnUserClick(Combo5, [&s] { ChooseLayer(s); });
  OnOptionClick(Combo6, StoringIndex(s, Combo6, JointSet_LineStyleJoint, Refresh_LineStyleJoint));
  OnOptionClick(Combo7, [this] { ChooseJointForm(session_, Combo7.Index()); });
  OnUserClick(Combo8, [this] { AlignSelection(session_, Combo8.Index()); });

  Combo7.on_key_press = [this](char16_t& character) {
    // Enter repeats the choice without a change of item. If the double line is chosen and its
    // weight was edited to 2, Enter sets 3.0 again.
    if (character == forms::kKeyEnter && Combo7.Index() != forms::kNoItem) Combo7.on_click();
  };
  ANKETA.on_click = [this] {
    // Stores the text of the item, not its index.
    if (ANKETA.Index() != forms::kNoItem) BaseSet_ANGOKETA(session_, ANKETA.Value());
  };
  for (forms::ComboBox* list : {&Combo2, &Combo3, &Combo5}) {
    // Measured at each opening, so items replaced in the meantime still fit.
    list->on_drop_down = [this, list] { RefreshDroppedWidth(*list); };
  }
}

void Toolbar::ConnectButtons() {
  Session& s = session_;
  // These handlers are set directly and so run even while ZokuseiLoading is set.
  Command1.on_click = [&s] { Moji_Input_To_Cell(s); };
  Command2.on_click = [&s] { Font_Color_Setting(s); };
  Command3.on_click = [&s] { HistryShow(s); };
  Command4.on_click = [&s] { NetWork_Form_Open(s); };
  Command5.on_click = [&s] { Layer_Form_Show(s); };
  Command6.on_click = [&s] { AI_Edit_Start(s); };
  Command7.on_click = [&s] { Draw_CellText_TextBox(s); };
  Command8.on_click = [&s] { EnterDirection_Cycle(s); };
  Command9.on_click = [&s] { EditSelectedLines(s); };
  Command10.on_click = [&s] { Utility_Cell_Ango_Kaidoku(s, /*encrypt=*/true); };
  Command11.on_click = [&s] { Utility_Cell_Ango_Kaidoku(s, /*encrypt=*/false); };
}

}  // namespace tarvelo
