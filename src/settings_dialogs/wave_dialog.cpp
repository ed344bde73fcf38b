// The dialog for the wave of sine and zigzag lines.
#include "settings_dialogs/wave_dialog.h"

#include "attributes/preset_fields.h"
#include "core/session.h"
#include "core/settings.h"
#include "runtime/convert.h"
#include "settings_dialogs/stored_choice.h"

namespace tarvelo {
namespace {

// A value of LineNumLine.
constexpr int32_t kSineCurve = 2;
// A value of SinHikidasiSen.
constexpr int kWholeLine = 0;

}  // namespace

SinCurve_ZiZuZaGu::SinCurve_ZiZuZaGu(Session& session)
    : Form(session.display, u"SinCurve_ZiZuZaGu"), session_(session) {}

void SinCurve_ZiZuZaGu::Design() {
  Describe({}, {4860, 4530}, {.close_command = false});
  Place({
      {Add(), {180, 240, 1500, 210}, u"①山の高さ H"},
      {YamanoTakasa, {2580, 180, 960, 300}, {}, u"山の高さを設定します"},
      {Add(), {3630, 240, 900, 210}, u"ピクセル"},
      {Add(), {180, 645, 1440, 210}, u"②山の個数"},
      {Add(), {1740, 645, 810, 210}, u"既定値の"},
      {Baisu, {2580, 585, 960, 300}, {}, u"山の個数を設定します"},
      {Add(), {3630, 645, 900, 210}, u"倍"},
      {Add(), {180, 1050, 1500, 210}, u"③分割数"},
      {Bunkatu, {2580, 990, 960, 300}, {}, u"一つの波の分割数を設定します"},
      {Add(), {3630, 1050, 900, 210}, u"分割"},
      {Add(), {180, 1455, 2340, 210}, u"④始点から終点まで適用"},
      {Combo1, {2580, 1395, 960, 300}},
      {Label7, {360, 1800, 4320, 210}},
      {Add<forms::Picture>(), {180, 2160, 4500, 1725}, u"settings/wave"},
      {OK, {3540, 4035, 1140, 345}, u"OK"},
  });
  for (forms::TextBox* box : {&YamanoTakasa, &Baisu, &Bunkatu}) {
    box->Configure({.ime = forms::Ime::kOff});
    LeaveWithEnter(*box);
  }
  LeaveWithEnter(Combo1);
  Combo1.SetItems({u"する", u"しない"});
  Combo1.on_click = [this] { HikidasiNote_Refresh(); };
  SetDefaultButton(OK);
  OK.on_click = [this] { OK_Click(); };
}

// The texts are shown as they are stored, so that a damaged one can be put right here.
void SinCurve_ZiZuZaGu::OnLoad() {
  YamanoTakasa.SetValue(ReadSetting(session_, keys::SinCurve_Height));
  Baisu.SetValue(ReadSetting(session_, keys::SinCurve_k));
  Bunkatu.SetValue(ReadSetting(session_, keys::SinBunkatu));
  ShowStoredChoice(session_, keys::SinHikidasiSen, Combo1);
}

void SinCurve_ZiZuZaGu::OnActivate() {
  const bool sine = Val(ReadSetting(session_, keys::LineNumLine)) == kSineCurve;
  SetCaption(sine ? u"サインカーブの設定" : u"ジグザグラインの設定");
  OK.SetFocus();
}

void SinCurve_ZiZuZaGu::HikidasiNote_Refresh() {
  Label7.SetCaption(Combo1.Index() == kWholeLine ? u"( 始点から終点までｻｲﾝｶｰﾌﾞ )"
                                                 : u"( Ｌ型ﾗｲﾝ、Ｕ型ﾗｲﾝは水平線のみｻｲﾝｶｰﾌﾞ )");
}

// A text that is no number is reported before any number that is out of range.
bool SinCurve_ZiZuZaGu::AcceptEntries() {
  const struct {
    forms::TextBox& box;
    ZokuseiField field;
    TextView no_number;
  } entries[] = {
      {YamanoTakasa, ZokuseiField::kSinCurveHeight, u"山の高さの設定値が不正です。"},
      {Baisu, ZokuseiField::kSinCurveK, u"山の個数の設定値が不正です。"},
      {Bunkatu, ZokuseiField::kSinBunkatu, u"分割数の設定値が不正です。"},
  };
  const auto refuse = [this](forms::TextBox& box, TextView message) {
    GetDisplay().Message(message, kCaution);
    box.SetFocus();
    return false;
  };
  for (const auto& entry : entries) {
    if (!IsFieldNumber(entry.box.Value())) return refuse(entry.box, entry.no_number);
  }
  for (const auto& entry : entries) {
    const auto complaint = CheckTypedValue(entry.field, entry.box.Value());
    if (complaint) return refuse(entry.box, complaint->text);
  }
  return true;
}

void SinCurve_ZiZuZaGu::OK_Click() {
  if (!AcceptEntries()) return;
  // There is no other way out, so the dialog closes even if the settings cannot be stored.
  GetDisplay().Attempt([this] {
    LineSet_SinCurve_Height(session_, ToInt32(YamanoTakasa.Value()));
    LineSet_SinCurve_k(session_, ToSingle(Baisu.Value()));
    LineSet_SinBunkatu(session_, ToInt32(Bunkatu.Value()));
    LineSet_SinHikidasiSen(session_, Combo1.Index());
  });
  Unload();
}

}  // namespace tarvelo
