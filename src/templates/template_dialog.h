// What the month and week template dialogs have in common, which is nearly everything.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "core/settings.h"
#include "forms/form.h"
#include "templates/goal_lists.h"
#include "templates/template_files.h"

namespace tarvelo {

// The places in its file of the fields that both dialogs have.
struct CommonFields {
  size_t company;
  size_t project;
  size_t period_start;
  size_t period_end;
  size_t department;
  // The centre and right stamps follow it.
  size_t left_stamp;
  size_t serial_number;
  size_t start_date;
};

// A value that the dialog can advance every time it opens.
struct AutoAdvance {
  SettingKey key;
  TextView caption;
  TextView hint;
  // Shown when the user switches it on.
  TextView notice;
};

struct TemplateTraits {
  TemplateKind kind;
  TextView form_name;
  TextView caption;
  // What brings the holiday calendar back to this dialog.
  TextView way_back;
  TextView picture;
  size_t field_count;
  CommonFields fields;
  SettingKey serial_number_key;
  AutoAdvance next_start;
  TextView start_date_hint;
  TextView create_caption;
  TextView no_goal_question;
  TextView building_notice;
};

class TemplateDialog : public forms::Form {
 public:
  forms::Tabs SSTab1{*this, u"SSTab1"};
  forms::ControlArray<forms::TextBox> KT{*this, u"KT", 0, 2};
  // Field k is line k of the dialog's file.
  forms::ControlArray<forms::TextBox> Text1;
  forms::Label week{*this, u"week"};
  forms::CheckBox Check1{*this, u"Check1"};
  forms::CheckBox Check2{*this, u"Check2"};
  forms::UpDown UpDown1{*this, u"UpDown1"};
  forms::Button Command1{*this, u"Command1"};
  forms::Button Command2{*this, u"Command2"};
  forms::Button Command3{*this, u"Command3"};
  forms::Button Command4{*this, u"Command4"};
  forms::Button Command5{*this, u"Command5"};
  forms::Button Command6{*this, u"Command6"};

  // Shows the dialog modally, or else the error that keeps it from opening.
  void Open();

 protected:
  enum Page { kSchedulePage, kSafetyPage, kOutlinePage };
  enum class Check { kNone, kDate, kStartDate, kNumber };

  struct Field {
    size_t index;
    TextView hint;
    Check check = Check::kNone;
    // What the create and save buttons say of a bad entry. Without it they let it pass.
    TextView complaint = {};
  };

  TemplateDialog(Session& session, const TemplateTraits& traits);

  // Places the goal lists, and whatever else the dialog has on this page.
  virtual void DesignSafetyPage() = 0;
  virtual Text NextStartDate(Date start) const = 0;
  // Whether the user wants the sheet with the goals as they are selected.
  virtual bool ConfirmGoals() = 0;
  virtual void Build(std::span<const Text> fields) = 0;

  forms::TextBox& Box(size_t index) { return Text1[static_cast<int>(index) + 1]; }
  // For fields that have been placed. The buttons test dates, then the start date, then numbers.
  void DescribeFields(std::initializer_list<Field> fields);
  // The arrows and buttons go to the right of the first list, which has been placed.
  void DesignGoals(const std::vector<forms::ListBox*>& lists, TextView hint, bool limit_to_three);
  forms::Label& AddHeading();
  // Asks only when none of the list's goals is selected.
  bool ConfirmIfNoGoal(forms::ListBox& list, TextView title);

  Session& session_;

 private:
  // template_dialog_layout.cpp
  void Design() override;
  void DesignSchedulePage();
  void DesignOutlinePage();
  void DesignAdvanceBox(forms::CheckBox& box, const AutoAdvance& advance);
  void DesignWayOut(forms::Button& button, void (TemplateDialog::*command)());
  void SetHint(forms::Control& control, TextView hint);

  // template_dialog.cpp
  void OnLoad() override;
  void OnUnload() override;
  void AdvanceFields();
  void ShowWeekday();
  bool Passes(const Field& field);
  bool 入力チェック(const Field& field);
  bool DATA_CHEAK();
  void TurnTo(forms::Control& control);
  TemplateData Entries();
  void Create();
  void OpenHolidayCalendar();
  void SaveAndClose();
  void Close();

  const TemplateTraits& traits_;
  std::vector<Field> fields_;
  GoalLists goals_;
  // What the files held when the dialog opened.
  TemplateData opened_;
  bool loading_ = false;
  // The field that the user was in last.
  std::optional<Field> visited_;
};

}  // namespace tarvelo
