// One line for each form, in alphabetical order.
#include "viewable_forms.h"

#include "attributes/layer_form.h"
#include "attributes/preset_editor.h"
#include "attributes/presets.h"
#include "core/progress_window.h"
#include "sample_form.h"
#include "settings_dialogs/dummy_line_dialog.h"
#include "settings_dialogs/keisen_dialog.h"
#include "settings_dialogs/settings_form.h"
#include "settings_dialogs/shadow_dialog.h"
#include "settings_dialogs/title_window.h"
#include "settings_dialogs/wave_dialog.h"
#include "sheets/holiday_dialog.h"
#include "templates/month_dialog.h"
#include "templates/week_dialog.h"
#include "text/edit_dialog.h"
#include "text/phrase_input.h"
#include "text/prompt_dialog.h"
#include "text/text_box_dialog.h"

namespace tarvelo::test {
namespace {

// For a form that needs nothing prepared.
template <class T>
void Modal(Session& session) {
  // The form type is fixed at compile time, so Modal<Keisen> is a plain function that fits the
  // table's pointer.
  session.The<T>().ShowModal();
}

void Progress(Session& session) {
  NowMessage_ShowProgress(session, u"フォント読込み中");
  // Set after the message call, so the bar ends at 40 whatever that call did to it.
  session.The<frmSplash>().ProgressBar1.SetValue(40);
}

void PresetEditor(Session& session) {
  constexpr size_t kRedArrowWithFrame = 18;
  // The presets and the chosen index must be in the session before the form opens, since the modal
  // call below doesn't return until it closes.
  session.The<LoadedPresets>() = {Zokusei_ListLoad(session), kRedArrowWithFrame};
  Modal<Zksi_CHG>(session);
}

// The lambdas capture nothing, which lets them convert to function pointers; anything they need
// must come from the session. A name stands for a way of opening, not a form: NetWork has two
// entries, the second starting through ShowArrowPage. SampleForm is a temporary that lives just
// until ShowModal returns, while Modal takes its form from the session.
constexpr ViewableForm kForms[] = {
    {u"Dialog1", [](Session& s) { s.The<Dialog1>().Edit(Dialog1::kChangeCaption, u"<色赤>掘削"); }},
    {u"frm_Midasi", Modal<frm_Midasi>},
    {u"frmSplash", Progress},
    {u"HINAGATA_Month", ShowMonthDialog},
    {u"HINAGATA_Week", ShowWeekDialog},
    {u"HolidayColor_SETTING", ShowHolidayCalendar},
    {u"InputBox",
     [](Session& s) { s.display.InputBox(u"名称を変更します。", u"データ変更", u"躯体"); }},
    {u"InteractiveForm", [](Session& s) { Utility_Interactive_Tag_Make(s); }},
    {u"K_D_Line_Form", Modal<K_D_Line_Form>},
    {u"Keisen", Modal<Keisen>},
    {u"LayerForm", Modal<LayerForm>},
    {u"Moji_TO_TEXTBOX", MojiForm_Show_Loop},
    {u"NetWork", Modal<NetWork>},
    {u"NetWork_Arrows", [](Session& s) { s.The<NetWork>().ShowArrowPage(); }},
    {u"SampleForm", [](Session& s) { SampleForm{s.display}.ShowModal(); }},
    {u"ShadowSetting", Modal<ShadowSetting>},
    {u"SinCurve_ZiZuZaGu", Modal<SinCurve_ZiZuZaGu>},
    {u"TreeForm", Show_Advanced_Input_form},
    {u"Zksi_CHG", PresetEditor},
};

}  // namespace

// The span refers to the static table without copying it, so it stays valid for the whole run.
std::span<const ViewableForm> ViewableForms() { return kForms; }

}  // namespace tarvelo::test
