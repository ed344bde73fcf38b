// Writes the settings into the toolbar's controls.
#include "toolbars/refreshers.h"

#include "attributes/layer_file.h"
#include "core/helpers.h"
#include "core/services.h"
#include "core/settings.h"
#include "runtime/convert.h"
#include "runtime/scope.h"
#include "toolbars/preset_list.h"
#include "toolbars/toolbar.h"

namespace tarvelo {
namespace {

// Copies stored settings into the controls of the toolbar in use, through three helpers for check
// boxes, lists and number fields. ToolBar_RefreshAll goes through the controls row by row, while
// single refreshers serve a change of one setting. The toolbar guard is held while boxes and lists
// are set, so that the change does not count as the user's. NowMode tells the refreshers whether a
// dialog may open. The last functions deal with the layer list and the colours, where a choice
// also flows back into the settings.
void Tick(Session& session, forms::CheckBox Toolbar::*box, bool ticked) {
  const ToolbarGuard guard{session};
  (ToolbarInUse(session).*box).SetValue(ticked);
}

// A number that is no index of the list selects nothing.
void Select(Session& session, forms::ComboBox Toolbar::*box, int32_t index) {
  const ToolbarGuard guard{session};
  forms::ComboBox& list = ToolbarInUse(session).*box;
  list.SetIndex(index >= 0 && index < list.Count() ? index : forms::kNoItem);
}

void Show(Session& session, forms::TextBox Toolbar::*box, float number) {
  (ToolbarInUse(session).*box).SetValue(ToText(number));
}

void ShowArrowPage(Session& session) {
  // The settings form remembers its tab, and this showing is not to count.
  const BorrowedSettings page{session, {keys::Page}};
  // Refresh_Arrow, which calls this, clears the mode again, even when the dialog throws.
  session.NowMode = kModeArrowPage;
  session.services.dialogs.ShowArrowPage();
}

void RefreshBasicRow(Session& session, bool select_last) {
  Refresh_UpDownStartEnd(session);
  RefreshDrawingModes(session);
  Refresh_ForwardBackward(session);
  Refresh_RLine(session);
  // This comes before Refresh_KouteiDumy, and the two clear each other's box. If both settings are
  // on, the later one wins: Check5 ends up ticked and Check4 clear.
  Refresh_Taikaku(session);
  Refresh_HolidayDot(session);
  Refresh_ListInput(session);
  Refresh_CellOrTbox(session);
  Refresh_MojiPosition(session);
  ZokuseiCombo_Load(session, select_last);
  // A refresh only mirrors the settings, so the dialog for the dummy line has to stay shut.
  Refresh_KouteiDumy(session, /*show_dialog=*/false);
}

void RefreshJointRow(Session& session) {
  Refresh_StartJoint(session);
  Refresh_StartHalfJoint(session);
  Refresh_EndJoint(session);
  Refresh_EndHalfJoint(session);
  Refresh_JointSize(session);
  Refresh_JointWeight(session);
  Refresh_LineStyleJoint(session);
  Refresh_LineNumJoint(session);
}

void RefreshLineRow(Session& session) {
  // Ticked directly, because Refresh_Arrow would empty NowMode before the refresh is over.
  Tick(session, &Toolbar::Check7, JointGet_Arrow(session) != 0);
  Refresh_Kakudo(session);
  Refresh_FinishKakudo(session);
  Refresh_CornerSize(session);
  Refresh_LineWeight(session);
  Refresh_LineStyleLine(session);
  Refresh_LineNumLine(session);
  Refresh_LineYohaku(session);
  LayerCombo_Load(session);
}

}  // namespace

void ToolBar_RefreshAll(Session& session, bool select_last) {
  const ToolbarGuard guard{session};
  session.NowMode = kModeMirrorOnly;
  // Clears the mode on an exception too; if it stayed set, the next Refresh_Arrow would not open
  // its page.
  const ScopeExit done{[&] { session.NowMode.clear(); }};
  RefreshBasicRow(session, select_last);
  RefreshJointRow(session);
  RefreshLineRow(session);
  Refresh_VerticalText(session);
  Refresh_AngoChr(session);
  Refresh_AngoKeta(session);
  // The colour is stored as hexadecimal text and has to become a number for the button.
  PaintLineColor(session, HexText_ToLong(BaseGet_ColorIndex(session)));
}

void Refresh_MouseMode(Session& session) {
  const ToolbarGuard guard{session};
  Toolbar& toolbar = ToolbarInUse(session);
  const bool on = BaseGet_Mouse(session) != 0;
  // The other mode's box is cleared only when this mode is on. When it is off, that box may
  // rightly be ticked and is left alone.
  if (on) toolbar.Check1.SetValue(false);
  toolbar.Check2.SetValue(on);
  toolbar.ShowRightClickForms(on);
}

void Refresh_ULine(Session& session) {
  const ToolbarGuard guard{session};
  Toolbar& toolbar = ToolbarInUse(session);
  const bool on = BaseGet_ULine(session) != 0;
  toolbar.Check1.SetValue(on);
  // Switching this mode off leaves Check2 to Refresh_MouseMode.
  if (!on) return;
  toolbar.Check2.SetValue(false);
  toolbar.OnThreeClickMode();
}

void RefreshDrawingModes(Session& session) {
  // The order matters if both settings are on: Refresh_ULine runs last, so Check1 ends up ticked
  // and Check2 clear.
  Refresh_MouseMode(session);
  Refresh_ULine(session);
}

void Refresh_UpDownStartEnd(Session& session) {
  const ToolbarGuard guard{session};
  Toolbar& toolbar = ToolbarInUse(session);
  const bool rising = BaseGet_UpDown(session) != 0;
  const bool at_start = BaseGet_StartEnd(session) != 0;
  // Two settings spread over four boxes, exactly one of which is ticked: rising and not at the
  // start, for instance, ticks Check18 alone.
  toolbar.Check16.SetValue(at_start && rising);
  toolbar.Check17.SetValue(at_start && !rising);
  toolbar.Check18.SetValue(!at_start && rising);
  toolbar.Check19.SetValue(!at_start && !rising);
}

void Refresh_Taikaku(Session& session) {
  const ToolbarGuard guard{session};
  Toolbar& toolbar = ToolbarInUse(session);
  const bool on = BaseGet_Taikaku(session) != 0;
  toolbar.Check4.SetValue(on);
  // Two boxes show this one setting and have to change together.
  toolbar.Check21.SetValue(on);
  if (on) toolbar.Check5.SetValue(false);
}

void Refresh_KouteiDumy(Session& session, bool show_dialog) {
  const ToolbarGuard guard{session};
  Toolbar& toolbar = ToolbarInUse(session);
  const bool on = BaseGet_KouteiDumy(session) != 0;
  toolbar.Check5.SetValue(on);
  // While the dummy line is off, Check4 keeps its state and no dialog opens, whatever show_dialog
  // says.
  if (!on) return;
  toolbar.Check4.SetValue(false);
  if (show_dialog) session.services.dialogs.ShowDummyLineSettings();
}

void Refresh_Arrow(Session& session) {
  const ToolbarGuard guard{session};
  // Set up before the page can open, so that the mode is emptied on an exception as well. The test
  // below still sees the caller's mode.
  const ScopeExit done{[&] { session.NowMode.clear(); }};
  const bool on = JointGet_Arrow(session) != 0;
  // The page opens before the box is set, and not at all during a full refresh, which ticks the
  // box itself.
  if (on && session.NowMode != kModeMirrorOnly) ShowArrowPage(session);
  Tick(session, &Toolbar::Check7, on);
}

void Refresh_StartJoint(Session& session) {
  const bool on = JointGet_StartJoint(session) != 0;
  Tick(session, &Toolbar::Check11, on);
  // The half joint can be chosen only while there is a joint. Its own tick is not touched here and
  // comes from Refresh_StartHalfJoint.
  ToolbarInUse(session).Check12.SetEnabled(on);
}

void Refresh_EndJoint(Session& session) {
  const bool on = JointGet_EndJoint(session) != 0;
  Tick(session, &Toolbar::Check13, on);
  // As at the start, the box for the half joint is only enabled or disabled, and keeps its tick.
  ToolbarInUse(session).Check14.SetEnabled(on);
}

// This and the one-line refreshers after it tie one stored value to one control. For a check box,
// a value other than 0 means ticked.
void Refresh_ForwardBackward(Session& s) {
  Tick(s, &Toolbar::Check3, BaseGet_ForwardBackward(s) != 0);
}
void Refresh_HolidayDot(Session& s) { Tick(s, &Toolbar::Check6, BaseGet_HolidayDot(s) != 0); }
void Refresh_ListInput(Session& s) { Tick(s, &Toolbar::Check8, BaseGet_ListInput(s) != 0); }
void Refresh_CellOrTbox(Session& s) { Tick(s, &Toolbar::Check9, BaseGet_Cell_OR_TBOX(s) != 0); }
void Refresh_MojiPosition(Session& s) { Tick(s, &Toolbar::Check10, BaseGet_MojiPosition(s) != 0); }
void Refresh_StartHalfJoint(Session& s) {
  Tick(s, &Toolbar::Check12, JointGet_StartHalfJoint(s) != 0);
}
void Refresh_EndHalfJoint(Session& s) { Tick(s, &Toolbar::Check14, JointGet_EndHalfJoint(s) != 0); }
void Refresh_VerticalText(Session& s) { Tick(s, &Toolbar::Check15, BaseGet_VerticalText(s) != 0); }
void Refresh_RLine(Session& s) { Tick(s, &Toolbar::Check20, BaseGet_RLine(s) != 0); }
void Refresh_AngoChr(Session& s) { Tick(s, &Toolbar::ANGOCHR, BaseGet_ANGOCHR(s) != 0); }

// The number fields show the stored value as text, with no check of its range.
void Refresh_Kakudo(Session& s) { Show(s, &Toolbar::Text1, LineGet_Kakudo(s)); }
void Refresh_FinishKakudo(Session& s) { Show(s, &Toolbar::Text2, LineGet_FinishKakudo(s)); }
void Refresh_CornerSize(Session& s) { Show(s, &Toolbar::Text3, LineGet_CornerSize(s)); }
void Refresh_LineWeight(Session& s) { Show(s, &Toolbar::Text4, LineGet_LineWeight(s)); }
void Refresh_JointSize(Session& s) { Show(s, &Toolbar::Text5, JointGet_JointSize(s)); }
void Refresh_JointWeight(Session& s) { Show(s, &Toolbar::Text6, JointGet_JointWeight(s)); }

// For these lists the stored number is itself the position. One outside the list, such as 5 in a
// list of 5, leaves nothing selected.
void Refresh_LineStyleLine(Session& s) { Select(s, &Toolbar::Combo2, LineGet_LineStyleLine(s)); }
void Refresh_LineNumLine(Session& s) { Select(s, &Toolbar::Combo3, LineGet_LineNumLine(s)); }
void Refresh_LineYohaku(Session& s) { Select(s, &Toolbar::Combo4, LineGet_Line_Yohaku(s)); }
void Refresh_LineStyleJoint(Session& s) { Select(s, &Toolbar::Combo6, JointGet_LineStyleJoint(s)); }
void Refresh_LineNumJoint(Session& s) { Select(s, &Toolbar::Combo7, JointGet_LineNumJoint(s)); }
void Refresh_AngoKeta(Session& s) { Select(s, &Toolbar::ANKETA, BaseGet_ANGOKETA(s)); }

void LayerCombo_Load(Session& session) {
  const ToolbarGuard guard{session};
  std::vector<Text> names;
  for (const LayerListLine& line : ReadLayerFile(session)) names.push_back(line.name);
  forms::ComboBox& list = ToolbarInUse(session).Combo5;
  // Replaces the whole list, so the selection has to be made again on each way out below.
  list.SetItems(names);

  const Text layer = LineGet_Layer(session);
  // Without a stored layer the first one is selected, or nothing if the file gave no names.
  if (layer.empty()) return Select(session, &Toolbar::Combo5, 0);
  // A preset can name a layer that the file lacks. It is added to the file for later loads and to
  // the list for this one, which lets the search at the end find it.
  if (list.Find(layer) == forms::kNoItem) {
    session.display.Message(u"属性データに登録されている画層名『 " + layer +
                                u" 』は、画層リストにありません。\r\n\r\n画層リストを追加します。",
                            u"メッセージ");
    AppendToLayerFile(session, layer);
    list.Add(layer);
  }
  Select(session, &Toolbar::Combo5, list.Find(layer));
}

Text CurrentLayer(Session& session) {
  const Toolbar& toolbar = ToolbarInUse(session);
  // Index is asked only once the toolbar is loaded; until then the stored layer is the answer.
  const bool shows_one = toolbar.IsLoaded() && toolbar.Combo5.Index() != forms::kNoItem;
  return shows_one ? toolbar.Combo5.Value() : LineGet_Layer(session);
}

void PaintLineColor(Session& session, int32_t color) {
  // Changes the button only. Storing the colour is up to the caller, as in LineColor_Pick.
  ToolbarInUse(session).Command2.SetBackColor(color);
}

void PaintTextColor(Session& session, int32_t color) {
  ToolbarInUse(session).Check9.SetBackColor(color);
}

void PaintFunctionKey(Session& session, int key, std::optional<int32_t> color) {
  ToolbarInUse(session).FKey[key].SetBackColor(color.value_or(forms::kNoColor));
}

void LineColor_Pick(Session& session) {
  const auto color = session.display.PickColor(HexText_ToLong(BaseGet_ColorIndex(session)));
  // Cancelling leaves both the stored colour and the button as they were.
  if (!color) return;
  // Stored in the form that HexText_ToLong reads back, here and in ToolBar_RefreshAll.
  BaseSet_ColorIndex(session, Long_ToHexText(*color));
  PaintLineColor(session, *color);
}

void Font_Color_Setting(Session& session) {
  LineColor_Pick(session);
  // Comes after the choice and also fills the preset list again, which then selects the entry for
  // settings made by hand.
  MarkChangedByHand(session);
}

}  // namespace tarvelo
