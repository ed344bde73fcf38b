// The calendar dialog's opening and closing, its weekend boxes and its order of precedence.
#include "sheets/holiday_dialog.h"

#include "core/helpers.h"
#include "core/services.h"
#include "core/session.h"
#include "excel/versions.h"
#include "runtime/convert.h"
#include "runtime/scope.h"
#include "sheets/holiday_files.h"

namespace tarvelo {
namespace {

using CheckBoxes = HolidayColor_SETTING::CheckBoxes;

// Box 0 means every week, and boxes 1 to 5 carry the number of their week. Weeks counts from 0,
// hence the shift by one wherever the two meet.
constexpr int kEveryWeekBox = 0;

struct PrecedenceRow {
  char16_t digit;
  TextView text;
};
// Links each stored digit to its text in the list. LoadPrecedence reads the table one way and
// PrecedenceText the other, so a text changed here changes for both.
constexpr PrecedenceRow kPrecedenceRows[] = {{kWeekendPass, u"土・日曜日"},
                                             {kPublicHolidayPass, u"祝祭日"},
                                             {kSpecialLeavePass, u"特別休暇"}};

Text PrecedenceText(const forms::ListBox& list) {
  Text digits;
  for (const Text& item : list.Items()) {
    for (const PrecedenceRow& row : kPrecedenceRows) {
      if (row.text == item) digits += row.digit;
    }
  }
  return digits;
}

Weeks TickedWeeks(const CheckBoxes& boxes) {
  // The box for every week is asked first, because the other five are cleared while it is ticked.
  if (boxes[kEveryWeekBox].Value()) return kAllWeeks;
  Weeks weeks{};
  for (int week = 1; week <= kWeeksPerMonth; ++week) weeks[week - 1] = boxes[week].Value();
  return weeks;
}

void TickWeeks(CheckBoxes& boxes, const Weeks& weeks) {
  for (int week = 1; week <= kWeeksPerMonth; ++week) boxes[week].SetValue(weeks[week - 1]);
}

// The box for every week stands in for the other five.
void ConnectWeeks(CheckBoxes& boxes) {
  // Clears and locks the five single boxes when ticked, and unlocks them, still empty, when
  // unticked. The handlers hold a reference to the boxes, which must therefore live as long as
  // their clicks can arrive.
  boxes[kEveryWeekBox].on_click = [&boxes] {
    const bool every_week = boxes[kEveryWeekBox].Value();
    if (every_week) TickWeeks(boxes, {});
    for (int week = 1; week <= kWeeksPerMonth; ++week) boxes[week].SetEnabled(!every_week);
  };
  for (int week = 1; week <= kWeeksPerMonth; ++week) {
    boxes[week].on_click = [&boxes] {
      // Ticking the last of the five weeks turns the choice into every week.
      if (TickedWeeks(boxes) == kAllWeeks) boxes[kEveryWeekBox].SetValue(true);
    };
  }
}

void ShowOpenerAgain(Session& session) {
  // The opener's name also becomes the current mode. An empty name counts as the settings dialog,
  // and a name not listed here opens nothing.
  const Text opener = session.NowMode = BaseGet_PrgMsg(session);
  if (opener.empty() || opener == kBackToSettings) {
    session.services.dialogs.ShowSettings();
  } else if (opener == kBackToMonthTemplate) {
    session.services.templates.ShowMonthDialog();
  } else if (opener == kBackToWeekTemplate) {
    session.services.templates.ShowWeekDialog();
  }
}

}  // namespace

// A calendar that cannot be read never opens, so it is never written over.
void ShowHolidayCalendar(Session& session) {
  // Runs when the function is left, even by an exception, and so after the opener has been shown
  // again. It is the counterpart of Excel_Stop in OnActivate.
  const ScopeExit interactive_again{[&] { Excel_Start(session); }};
  session.display.Attempt([&] { session.The<HolidayColor_SETTING>().ShowModal(); });
  ShowOpenerAgain(session);
}

HolidayColor_SETTING::HolidayColor_SETTING(Session& session)
    : Form(session.display, u"HolidayColor_SETTING"), session_(session) {}

void HolidayColor_SETTING::Design() {
  LayOut();
  ConnectWeeks(Check1);
  ConnectWeeks(Check2);
  ConnectLists();
  for (const HolidayKind kind : kHolidayKinds) ConnectLook(kind);
  // Stored at the click itself, unlike the flag choice and the precedence, which wait for
  // Command3_Click.
  Furikae.on_click = [this] { BaseSet_Nfuri(session_, Furikae.Value() ? 1 : 0); };
  UpDown1.on_up = [this] { MovePrecedence(-1); };
  UpDown1.on_down = [this] { MovePrecedence(1); };
  Check3.on_click = [this] { HATA_IMAGE_SHOW(); };
  // Its only way out writes the files, and Escape takes it.
  SetCancelButton(Command3);
  Command3.on_click = [this] { Command3_Click(); };
}

void HolidayColor_SETTING::OnLoad() {
  // Kept as it was read, because the saving functions are given it together with the new state
  // when the dialog closes.
  opened_ = Holiday_INI_Load(session_);
  const HolidayCalendar& calendar = opened_;
  HolidayLoading = true;
  for (const HolidayKind kind : kHolidayKinds) {
    BUTTON_Color_Setting(kind);
    KOMENTO_SHOW(kind);
  }
  HolidayLoading = false;

  TickWeeks(Check1, calendar.weekends.SaturdayWeeks);
  TickWeeks(Check2, calendar.weekends.SundayWeeks);
  LoadLists(calendar);
  LoadPrecedence();
  Furikae.SetValue(BaseGet_Nfuri(session_) != 0);
  Check3.SetValue(BaseGet_FTC(session_) != 0);
  // Called directly so that the pictures match the box even if setting its value raised no click.
  HATA_IMAGE_SHOW();
}

void HolidayColor_SETTING::OnActivate() {
  // These versions cannot stretch a flag.
  if (ToInt32(Excel_MajorVersion(session_)) >= excel::kExcel2007) {
    // Since Command3_Click stores the state of this box, closing the dialog in these versions also
    // saves the flag choice as off.
    Check3.SetValue(false);
    Check3.SetEnabled(false);
  }
  Excel_Stop(session_);
}

void HolidayColor_SETTING::LoadPrecedence() {
  // Reads no more digits than there are rows, and skips a digit the table does not know. The order
  // of the digits becomes the order of the list.
  for (const char16_t digit : BaseGet_HYU(session_).substr(0, std::size(kPrecedenceRows))) {
    for (const PrecedenceRow& row : kPrecedenceRows) {
      if (row.digit == digit) List3.Add(row.text);
    }
  }
  if (List3.Count() > 0) List3.SetIndex(0);
}

void HolidayColor_SETTING::MovePrecedence(int step) {
  const int from = List3.Index();
  const int to = from + step;
  // Nothing happens without a selection or beyond either end: with three rows, moving index 2 down
  // would give 3.
  if (from == forms::kNoItem || to < 0 || to >= List3.Count()) return;
  List3.ExchangeItems(from, to);
  // The selection follows the moved row, so repeated clicks carry the same one further.
  List3.SetIndex(to);
}

void HolidayColor_SETTING::HATA_IMAGE_SHOW() {
  Image1.SetVisible(Check3.Value());
  Image2.SetVisible(!Check3.Value());
}

// This is the only way out, so it closes the dialog whatever cannot be saved, once it has named
// each file that keeps its old content.
void HolidayColor_SETTING::Command3_Click() {
  std::vector<Error> failures;
  // Every save is tried even if an earlier one failed, and the failures are collected to be shown
  // after the last.
  const auto save = [&](const auto& step) {
    if (auto failure = CarryOn(step)) failures.push_back(std::move(*failure));
  };
  save([&] {
    // Saturday comes first and Sunday second, as in Weekends; both are of the same type, so a swap
    // would still compile.
    DONICHI_DATA_SAVE(session_, opened_.weekends, {TickedWeeks(Check1), TickedWeeks(Check2)});
  });
  save([&] { SAIJITU_DATA_SAVE(session_, opened_.PublicHolidayTable, SaijituTable); });
  save([&] { TOKUKYU_DATA_SAVE(session_, opened_.SpecialLeaveTable, TokukyuTable); });
  // The settings fail together, if at all, and are told once.
  FirstError settings;
  settings.CarryOn([&] { BaseSet_FTC(session_, Check3.Value() ? 1 : 0); });
  settings.CarryOn([&] { BaseSet_HYU(session_, PrecedenceText(List3)); });
  // Both settings are attempted, but only the first failure joins the list.
  if (settings.Get()) failures.push_back(*settings.Get());
  for (const Error& failure : failures) GetDisplay().ReportError(failure);
  Unload();
}

}  // namespace tarvelo
