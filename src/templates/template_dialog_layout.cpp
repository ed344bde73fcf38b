// Where the controls of the template dialogs lie, with their hints and handlers.
#include "templates/template_dialog.h"

namespace tarvelo {

// Builds what the month and week dialogs share: three tab pages, the command buttons below them
// and the handlers behind both. Design places the frame and then has each page place and describe
// its own controls; the safety page comes from the derived class, which calls back into
// DesignGoals. DescribeFields collects the fields in fields_ and gives each box handlers that
// record it in visited_ and check its entry. Hints travel from the control under the mouse to the
// KT box of that control's page.
void TemplateDialog::Design() {
  Describe(traits_.caption, {8700, 6150}, {.close_command = false});
  Place({{SSTab1, {120, 120, 8460, 5400}},
         {Command1, {120, 5655, 2025, 375}, traits_.create_caption},
         {Command4, {2265, 5655, 2025, 375}, u"休日設定"},
         {Command5, {4410, 5655, 2025, 375}, u"保存して閉じる"},
         {Command6, {6555, 5655, 2025, 375}, u"閉じる"}});
  SSTab1.SetPages({u"工程表", u"安全・衛生", u"概要"});
  // A Page value is both the tab's position in SetPages and the index into KT, so the enum, the
  // captions and KT's bounds of 0 to 2 must stay in step.
  for (const Page page : {kSchedulePage, kSafetyPage, kOutlinePage}) {
    Place(SSTab1, page, {{KT[page], {90, 5010, 8280, 300}}});
    KT[page].Configure({.locked = true});
    KT[page].SetBackColor(forms::kButtonFace);
    KT[page].SetTabStop(false);
  }

  // DescribeFields only appends, so a second run without this would list the fields twice. While
  // visited_ is empty, the buttons run their command without checking a field first.
  fields_.clear();
  visited_.reset();
  DesignOutlinePage();
  DesignSafetyPage();
  DesignSchedulePage();

  DesignWayOut(Command1, &TemplateDialog::Create);
  DesignWayOut(Command4, &TemplateDialog::OpenHolidayCalendar);
  DesignWayOut(Command5, &TemplateDialog::SaveAndClose);
  DesignWayOut(Command6, &TemplateDialog::Close);
  SetDefaultButton(Command5);
  SetCancelButton(Command6);
}

// A bad field must not keep the user from these buttons, and a message that came up while the mouse
// is still down would swallow the click. So the field is checked once the click is complete.
void TemplateDialog::DesignWayOut(forms::Button& button, void (TemplateDialog::*command)()) {
  button.SetCausesValidation(false);
  button.on_click = [this, command] {
    // The check gets a copy, because a focus change during it would run on_got_focus and overwrite
    // visited_ under the reference. Its result is ignored: the command runs either way.
    if (visited_) 入力チェック(Field{*visited_});
    (this->*command)();
  };
}

void TemplateDialog::DesignSchedulePage() {
  const CommonFields& at = traits_.fields;
  Place(SSTab1, kSchedulePage,
        {{Add(), {360, 1125, 1500, 210}, u"工程表通し番号"},
         {Box(at.serial_number), {1890, 1080, 1380, 300}},
         {Check1, {1890, 1500, 1800, 270}},
         {Add(), {360, 2445, 1500, 210}, u"工程表開始日"},
         {Box(at.start_date), {1890, 2400, 1380, 300}},
         {week, {3360, 2445, 900, 210}},
         {Check2, {1890, 2820, 1800, 270}},
         {Add<forms::Picture>(), {4500, 1080, 3600, 2550}, traits_.picture}});
  // The serial number has no complaint, so the create and save buttons accept one that is not a
  // number, while leaving the box still runs its check.
  DescribeFields({{at.serial_number, u"工程表通し番号を入力して下さい。", Check::kNumber},
                  {at.start_date, traits_.start_date_hint, Check::kStartDate,
                   u"工程表開始日が日付データになっていません。"}});
  DesignAdvanceBox(
      Check1,
      {traits_.serial_number_key, u"自動増加",
       u"「通し番号」を数値にすれば、起動する度に「通し番号」を自動的に1ずつ増やす事が出来ます。",
       u"「通し番号」を数値にすれば、起動する度に「通し番号」を自動的に1ずつ増やします。"});
  DesignAdvanceBox(Check2, traits_.next_start);
}

// The three stamps are addressed as left_stamp, +1 and +2, so they must stay neighbours in both
// field enums. In the week file left_stamp is 3, which makes fields 3 to 5, and Box turns those
// into Text1[4] to Text1[6].
void TemplateDialog::DesignOutlinePage() {
  const CommonFields& at = traits_.fields;
  Place(SSTab1, kOutlinePage,
        {{Add(), {600, 945, 1080, 210}, u"名称"},
         {Box(at.project), {1740, 900, 6000, 300}},
         {Add(), {600, 1665, 1080, 210}, u"全体工期"},
         {Box(at.period_start), {1740, 1620, 1500, 300}},
         {Add(), {3345, 1665, 540, 210}, u"から"},
         {Box(at.period_end), {3990, 1620, 1500, 300}},
         {Add(), {5595, 1665, 540, 210}, u"まで"},
         {Add(), {600, 2385, 1080, 210}, u"会社名"},
         {Box(at.company), {1740, 2340, 6000, 300}},
         {Add(), {600, 3105, 1080, 210}, u"所属"},
         {Box(at.department), {1740, 3060, 6000, 300}},
         {Add(), {600, 3825, 1080, 210}, u"承認印"},
         {Box(at.left_stamp), {1740, 3780, 1500, 300}},
         {Box(at.left_stamp + 1), {3990, 3780, 1500, 300}},
         {Box(at.left_stamp + 2), {6240, 3780, 1500, 300}}});
  DescribeFields({
      {at.project, u"工事名称等を入力して下さい。例　ＡＢ商事本社ビル新築工事"},
      {at.period_start, u"全体工期の開始日を入力して下さい。", Check::kDate,
       u"全体工期の開始日が日付データになっていません。"},
      {at.period_end, u"全体工期の終了日を入力して下さい。", Check::kDate,
       u"全体工期の終了日が日付データになっていません。"},
      {at.company, u"会社名を入力して下さい。例　（株）アルメダ工程表建設"},
      {at.department, u"所属名称を入力して下さい。例　ＡＢ商事本社工事事務所"},
      {at.left_stamp, u"枠版の左端の役付名を入力して下さい。例　所長"},
      {at.left_stamp + 1, u"枠版の中央の役付名を入力して下さい。例　工事長"},
      {at.left_stamp + 2, u"枠版の右端の役付名を入力して下さい。例　係員"},
  });
}

// The handlers capture each Field by value, since the initializer list is gone once the call
// returns. The hint and complaint are only views, so their text must outlive the dialog, as
// literals and the constant traits do.
void TemplateDialog::DescribeFields(std::initializer_list<Field> fields) {
  for (const Field& field : fields) {
    fields_.push_back(field);
    forms::TextBox& box = Box(field.index);
    SetHint(box, field.hint);
    box.on_got_focus = [this, field] { visited_ = field; };
    box.on_validate = [this, field] { return 入力チェック(field); };
    box.SetTakesEnter(true);
    box.on_key_press = [this, field](char16_t& character) {
      if (character != u'\r') return;
      // Clearing the character keeps Enter from reaching the box as input; here it only runs the
      // check.
      character = 0;
      入力チェック(field);
    };
  }
}

// The setting is saved at the click itself, so it stays changed even if the dialog is then closed
// without saving. While loading_ is set, a change of the box neither saves nor shows the notice.
// The advance is captured by value because the caller may pass a temporary, as it does for Check1.
void TemplateDialog::DesignAdvanceBox(forms::CheckBox& box, const AutoAdvance& advance) {
  box.SetCaption(advance.caption);
  SetHint(box, advance.hint);
  box.on_click = [this, &box, advance] {
    if (loading_) return;
    SaveSetting(session_, advance.key, box.Value() ? u"1" : u"0");
    if (box.Value()) GetDisplay().Message(advance.notice, u"注意");
  };
}

// Needs at least one list, already placed, because the positions derive from the first one's
// bounds. For the week dialog it spans 480 + 6060 = 6540, so the arrows start at 6570 and the
// buttons at 7020.
void TemplateDialog::DesignGoals(const std::vector<forms::ListBox*>& lists, TextView hint,
                                 bool limit_to_three) {
  goals_.Attach(lists, limit_to_three);
  for (forms::ListBox* list : lists) SetHint(*list, hint);

  const forms::Rect first = lists.front()->Bounds();
  const int right = first.left + first.width;
  Place(SSTab1, kSafetyPage,
        {{UpDown1, {right + 30, first.top, 270, first.height}},
         {Command2, {right + 480, first.top, 1080, 375}, u"追加"},
         {Command3, {right + 480, first.top + 495, 1080, 375}, u"削除"}});
  SetHint(Command2, u"新しい安全衛生目標を追加します。");
  SetHint(Command3, u"現在選択している安全衛生目標を削除します。");

  // The page's hint line tells the user before the move that only the item selected last will
  // move, even when several are selected. Step -1 is up and 1 is down.
  const auto move = [this](int step) {
    KT[kSafetyPage].SetValue(u"複数選択出来ますが、移動は最後に選択された項目のみ移動出来ます。");
    goals_.MoveCurrent(step);
  };
  UpDown1.on_up = [move] { move(-1); };
  UpDown1.on_down = [move] { move(1); };
  UpDown1.on_mouse_move = [this](const forms::MouseEvent&) { goals_.SelectCurrent(); };
  Command2.on_click = [this] { goals_.AskForNew(); };
  Command3.on_click = [this] { goals_.DeleteSelected(); };
}

forms::Label& TemplateDialog::AddHeading() {
  forms::Label& heading = Add();
  heading.SetFont(GetFont().Bold());
  return heading;
}

// The page is looked up at each mouse move, not here, so a hint may be set before the control is
// placed. It occupies the control's single on_mouse_move slot, and a later assignment replaces it.
void TemplateDialog::SetHint(forms::Control& control, TextView hint) {
  control.on_mouse_move = [this, &control, hint](const forms::MouseEvent&) {
    KT[control.Page()].SetValue(hint);
  };
}

}  // namespace tarvelo
