// The settings form's page for new sheets, and the checking of its fields as the user leaves them.
#include <algorithm>

#include "core/session.h"
#include "excel/geometry.h"
#include "runtime/convert.h"
#include "settings_dialogs/end_date.h"
#include "settings_dialogs/settings_form.h"
#include "toolbars/refreshers.h"

namespace tarvelo {
namespace {

// Wires the sheet page's text boxes to checks that run as the user leaves them, and keeps the
// column count, the end caption and the unit's labels in step. Helpers judge the text, some of
// them against a ChartFit read fresh from the fields, and Accept turns their Verdict into a
// message and a replacement. A change of unit, start column, division, column count or start date
// ends in 列数確認, which shortens the count to what the sheet holds.
constexpr int kDayUnit = 0;
constexpr TextView kLastUsed = u"前回使用日";

// Only the field that the user is in can hold something else than a number.
int32_t WholeIn(const forms::TextBox& field) { return WholeNumber(field.Value()).value_or(0); }

// The column may lie far beyond the sheet.
Text INTtoAA(int64_t column) {
  // Clamping comes before the narrowing cast, so 3,000,000,000 becomes 2,147,483,647 instead of
  // wrapping round, and a negative column becomes 0.
  return excel::ColumnLetters(static_cast<int32_t>(std::clamp<int64_t>(column, 0, INT32_MAX)));
}

Text Summary(Date last_day, int64_t last_column, int32_t sheet_columns) {
  // The remainder may be negative: a last column of 300 on 256 columns shows -44.
  return u"終了日 " + ToText(last_day) + u"  最終列 " + INTtoAA(last_column) + u" (残り " +
         ToText(static_cast<double>(sheet_columns - last_column)) + u"列)";
}

}  // namespace

void NetWork::ConnectSheetPage() {
  Guard(行, [this] { return Accept(行, NetWork_StartRowCheck(行.Value(), Fit())); });
  Guard(列, [this] { return CheckStartColumn(); });
  Guard(分割数, [this] { return CheckDivision(); });
  Guard(行数, [this] { return Accept(行数, NetWork_RowCountCheck(行数.Value(), Fit())); });
  Guard(列数, [this] { return CheckColumnCount(); });
  Guard(Point_Row, [this] { return Accept(Point_Row, NetWork_RowHeightCheck(Point_Row.Value())); });
  Guard(Point_Column,
        [this] { return Accept(Point_Column, NetWork_ColumnWidthCheck(Point_Column.Value())); });
  Guard(Start_Date, [this] { return CheckStartDate(); });

  列の基本単位Combo.on_click = [this] {
    ShowUnit();
    // While filling_ is set only the labels follow the unit, and the count in the field is left
    // alone.
    if (!filling_) 列数確認();
  };
  列の基本単位Combo.on_lost_focus = [this] {
    // The way out checks nothing.
    if (Cancel.HasFocus()) return;
    // Accept may write a new division into the field, and 列数確認 reads that field through Fit, so
    // this order matters.
    Accept(分割数, DivisionAfterUnitChange(Fit()));
    列数確認();
  };
  Command3.on_click = [this] { Command3_Click(); };
  Command7.on_click = [this] { Command7_Click(); };
  Check1.on_click = [this] { BaseSet_Kirisute(session_, Check1.Value() ? 1 : 0); };
  ToggleButton1.on_click = [this] { ToggleButton1_Click(); };
}

void NetWork::Guard(forms::TextBox& field, std::function<bool()> check) {
  field.Configure({.ime = forms::Ime::kOff});
  field.on_validate = std::move(check);
  LeaveWithEnter(field);
}

// An empty verdict means the text is good. An empty replacement leaves the refused text in place
// for the user to correct.
bool NetWork::Accept(forms::TextBox& field, const Verdict& verdict) {
  if (!verdict) return true;
  GetDisplay().Message(verdict->message, verdict->title);
  if (!verdict->replacement.empty()) field.SetValue(verdict->replacement);
  return false;
}

// A stored start in front of the sheet must not count as room.
ChartFit NetWork::Fit() const {
  // A row or column that is empty or no number reads as 0 and is raised to 1, while such a
  // division is passed on as 0.
  return {.sheet = sheet_size_,
          .unit = 列の基本単位Combo.Index() == kDayUnit ? ChartUnit::kDays : ChartUnit::kMonths,
          .start_row = std::max(WholeIn(行), 1),
          .start_column = std::max(WholeIn(列), 1),
          .division = WholeIn(分割数)};
}

std::optional<Date> NetWork::StartDate() const {
  // The same year goes to both calls, so the text is tested and converted on the same terms.
  const int year = session_.system.Today().Year();
  if (!IsDate(Start_Date.Value(), year)) return std::nullopt;
  return ToDate(Start_Date.Value(), year);
}

bool NetWork::CheckStartColumn() {
  if (!Accept(列, NetWork_StartColumnCheck(列.Value(), Fit()))) return false;
  列数確認();
  return true;
}

bool NetWork::CheckDivision() {
  if (!Accept(分割数, NetWork_DivisionCheck(分割数.Value(), Fit()))) return false;
  // The result is dropped: the division stands even if the count is refused, and that refusal
  // shows its own message.
  CheckColumnCount();
  return true;
}

bool NetWork::CheckColumnCount() {
  const bool valid = Accept(列数, NetWork_ColumnCountCheck(列数.Value(), Fit()));
  if (valid) 列数確認();
  return valid;
}

bool NetWork::CheckStartDate() {
  // The narrowed text goes back into the field first, so that the check and later calls of
  // StartDate read the same form.
  Start_Date.SetValue(ToNarrow(Start_Date.Value()));
  const int year = session_.system.Today().Year();
  if (!Accept(Start_Date, NetWork_StartDateCheck(Start_Date.Value(), year))) return false;
  列数確認();
  return true;
}

// Shows where the chart ends, and then cuts it down to the sheet without a word.
void NetWork::列数確認() {
  const ChartFit fit = Fit();
  const int32_t count = WholeIn(列数);
  // Months blank the caption. With days, an unreadable start date leaves the old caption standing,
  // and a missing last day blanks it.
  if (fit.unit == ChartUnit::kMonths) {
    LASTDAY.SetCaption(u"");
  } else if (const std::optional<Date> start = StartDate()) {
    const std::optional<Date> last = LastDay(*start, count);
    LASTDAY.SetCaption(last ? Summary(*last, fit.LastColumn(count), fit.sheet.columns) : u"");
  }
  // This applies to both units, even when the start date cannot be read.
  if (!fit.HasRoomFor(count)) 列数.SetValue(ToText(fit.LargestUnitCount()));
}

void NetWork::ShowUnit() {
  const bool days = 列の基本単位Combo.Index() == kDayUnit;
  BeforeDivision.SetCaption(days ? u"１日を" : u"１列を");
  AfterDivision.SetCaption(days ? u"分割する" : u"日とする");
  Check1.SetVisible(!days);
  Command7.SetVisible(days);
}

void NetWork::Command3_Click() {
  // The caption is the button's only state: it names the date that the next click fills in, so it
  // is read before it is changed.
  const bool next_month = Command3.Caption() == kNextMonth;
  Start_Date.SetValue(ToText(next_month ? NextMonthFirstDay(session_.system.Today())
                                        : BaseGet_StartDate(session_)));
  Command3.SetCaption(next_month ? kLastUsed : kNextMonth);
  列数確認();
}

void NetWork::Command7_Click() {
  const std::optional<Date> start = StartDate();
  if (!start) return;
  const std::optional<Date> end =
      AskEndDate(GetDisplay(), LastDay(*start, WholeIn(列数)), session_.system.Today());
  if (!end) return;
  const int32_t later_days = DaysBetween(*start, *end);
  if (later_days <= 0) {
    GetDisplay().Message(u"終了日が開始日より小さい値になっています。", u"エラー");
    return;
  }
  // Both ends count: 1 April to 10 April are 9 days apart and give 10. The check that follows may
  // still refuse or shorten the result.
  列数.SetValue(ToText(later_days + 1));
  CheckColumnCount();
}

// A double click is also two clicks of three-click input, so the two exclude each other.
void NetWork::ToggleButton1_Click() {
  const bool on = ToggleButton1.Value();
  ToggleButton1.SetCaption(on ? u"する" : u"しない");
  Label22.SetVisible(on);
  // Switching off stores nothing here and does not bring three-click input back.
  if (!on) return;
  BaseSet_ULine(session_, 0);
  Refresh_ULine(session_);
}

}  // namespace tarvelo
