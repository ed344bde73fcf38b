// The template dialogs' opening, their checks and their buttons.
#include "templates/template_dialog.h"

#include "core/helpers.h"
#include "core/services.h"
#include "core/session.h"
#include "runtime/convert.h"
#include "runtime/scope.h"
#include "runtime/text_file.h"
#include "sheets/holiday_dialog.h"

namespace tarvelo {

// Carries a template dialog from loading through its checks to saving and building, while derived
// dialogs supply what differs. Loading stops Excel and fills the boxes from the file; unloading
// starts Excel again. Saving and creating both check first and then store the entries, handing
// over the data as it was opened. Boxes, stored fields and the fields given to Build share one
// order.
TemplateDialog::TemplateDialog(Session& session, const TemplateTraits& traits)
    : Form(session.display, traits.form_name),
      Text1(*this, u"Text1", 1, static_cast<int>(traits.field_count)),
      session_(session),
      traits_(traits) {}

void TemplateDialog::Open() {
  GetDisplay().Attempt([this] { ShowModal(); });
}

void TemplateDialog::OnLoad() {
  Excel_Stop(session_);
  // The flag covers both the filling and the advancing. The weekday is shown once afterwards, from
  // the start date that results.
  loading_ = true;
  opened_ = INI_DATA_CHEAK_AND_CREATE(session_, traits_.kind);
  for (size_t index = 0; index < opened_.fields.size(); ++index) {
    Box(index).SetValue(opened_.fields[index]);
  }
  goals_.Fill(opened_.goals);
  AdvanceFields();
  loading_ = false;
  ShowWeekday();
}

void TemplateDialog::OnUnload() { Excel_Start(session_); }

// The advanced values reach the file only when the dialog saves.
void TemplateDialog::AdvanceFields() {
  const auto is_on = [this](forms::CheckBox& box, const SettingKey& key) {
    box.SetValue(ToInt32(ReadSetting(session_, key)) == 1);
    return box.Value();
  };
  forms::TextBox& serial = Box(traits_.fields.serial_number);
  // The setting is read first in the condition, so the check box shows it even when the serial
  // number is not numeric. A value of 41 becomes 42, and 007 becomes 8.
  if (is_on(Check1, traits_.serial_number_key) && IsNumeric(serial.Value())) {
    serial.SetValue(ToText(ToDouble(serial.Value()) + 1));
  }
  forms::TextBox& start = Box(traits_.fields.start_date);
  const int this_year = session_.system.Today().Year();
  if (is_on(Check2, traits_.next_start.key) && IsDate(start.Value(), this_year)) {
    start.SetValue(NextStartDate(ToDate(start.Value(), this_year)));
  }
}

void TemplateDialog::ShowWeekday() {
  week.SetCaption(
      u"(" + ToText(Date_Weekday_Name(session_, Box(traits_.fields.start_date).Value())) + u")");
}

// Anything but a number check is tested as a date, so callers must leave out fields without a
// check.
bool TemplateDialog::Passes(const Field& field) {
  const Text text = Box(field.index).Value();
  return field.check == Check::kNumber ? IsNumeric(text)
                                       : IsDate(text, session_.system.Today().Year());
}

bool TemplateDialog::入力チェック(const Field& field) {
  if (field.check == Check::kNone) return true;
  forms::TextBox& box = Box(field.index);
  // The narrowed text is written back before the test, so full-width digits are accepted and
  // stored as narrow ones.
  box.SetValue(ToNarrow(box.Value()));
  if (Passes(field)) {
    box.SetBackColor(forms::kWhite);
    if (field.check == Check::kStartDate) ShowWeekday();
    return true;
  }
  TextView message = u"入力データが有効な日付になっていません。";
  if (field.check == Check::kDate) message = u"入力データが日付値になっていません。";
  if (field.check == Check::kNumber) message = u"入力データが数値になっていません。";
  GetDisplay().Message(message, u"入力エラー");
  box.SetBackColor(forms::kRed);
  TurnTo(box);
  return false;
}

bool TemplateDialog::DATA_CHEAK() {
  // Each field is one line of the file.
  for (forms::TextBox& box : Text1) {
    if (HoldsLineBreak(box.Value()) || HoldsHalfCharacter(box.Value())) {
      TurnTo(box);
      return forms::AcceptsAsOneLine(GetDisplay(), box.Value(), u"エラー");
    }
  }
  // Faults are reported by kind, not by position: a bad date comes before a bad number even if its
  // box is further down. Only the first one is shown, and a field without a complaint never
  // blocks.
  for (const Check check : {Check::kDate, Check::kStartDate, Check::kNumber}) {
    for (const Field& field : fields_) {
      if (field.check != check || field.complaint.empty() || Passes(field)) continue;
      TurnTo(Box(field.index));
      GetDisplay().Message(field.complaint, u"エラー");
      return false;
    }
  }
  return true;
}

void TemplateDialog::TurnTo(forms::Control& control) {
  // The page is changed first, so that the control is on the visible page when it takes the focus.
  SSTab1.SetCurrent(control.Page());
  control.SetFocus();
}

bool TemplateDialog::ConfirmIfNoGoal(forms::ListBox& list, TextView title) {
  if (!list.SelectedIndexes().empty() || GetDisplay().AskYesNo(traits_.no_goal_question, title)) {
    return true;
  }
  TurnTo(list);
  return false;
}

TemplateData TemplateDialog::Entries() {
  // All goals are stored, not just the selected ones.
  TemplateData data{.goals = goals_.All()};
  for (const forms::TextBox& box : Text1) data.fields.push_back(box.Value());
  return data;
}

void TemplateDialog::Create() {
  if (!DATA_CHEAK() || !ConfirmGoals()) return;
  const TemplateData data = Entries();
  // Saving comes before building, so the entries are kept even if the build fails.
  INI_DATA_SAVE(session_, traits_.kind, opened_, data);

  // Unloading waits until Build has returned or thrown, since Build may still read the selections
  // in the lists. Until then the dialog is merely hidden.
  const ScopeExit unload{[this] { Unload(); }};
  forms::TextBox& hint_line = KT[SSTab1.Current()];
  hint_line.SetForeColor(forms::kRed);
  hint_line.SetValue(traits_.building_notice);
  Hide();
  GetDisplay().DoEvents();
  Build(data.fields);
}

// Leaves without saving, so changed entries and advanced values are dropped.
void TemplateDialog::OpenHolidayCalendar() {
  BaseSet_PrgMsg(session_, Text{traits_.way_back});
  Unload();
  ShowHolidayCalendar(session_);
}

void TemplateDialog::SaveAndClose() {
  if (!DATA_CHEAK()) return;
  INI_DATA_SAVE(session_, traits_.kind, opened_, Entries());
  Close();
}

// Called directly, this also discards the entries; SaveAndClose stores them beforehand.
void TemplateDialog::Close() {
  Unload();
  session_.services.dialogs.ShowSettings();
}

}  // namespace tarvelo
