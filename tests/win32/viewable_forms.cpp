// One line for each form, in alphabetical order.
#include "viewable_forms.h"

#include "core/progress_window.h"
#include "sample_form.h"

namespace tarvelo::test {
namespace {

// For a form that needs nothing prepared.
template <class T>
void Modal(Session& session) {
  session.The<T>().ShowModal();
}

void Progress(Session& session) {
  NowMessage_ShowProgress(session, u"フォント読込み中");
  session.The<frmSplash>().ProgressBar1.SetValue(40);
}

constexpr ViewableForm kForms[] = {
    {u"frmSplash", Progress},
    {u"InputBox",
     [](Session& s) { s.display.InputBox(u"名称を変更します。", u"データ変更", u"躯体"); }},
    {u"SampleForm", [](Session& s) { SampleForm{s.display}.ShowModal(); }},
};

}  // namespace

std::span<const ViewableForm> ViewableForms() { return kForms; }

}  // namespace tarvelo::test
