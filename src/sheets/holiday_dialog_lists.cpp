// The calendar dialog's lists of public holidays and special leave.
#include <algorithm>

#include "core/session.h"
#include "runtime/convert.h"
#include "sheets/holiday_dialog.h"

namespace tarvelo {
namespace {

// The other items of the kind box are the weekdays, each at its own number.
constexpr int kFixedDateItem = 0;

// In the order of EntryField.
using EntryFields = std::initializer_list<forms::TextBox*>;

// The list sorts itself, and the table follows it.
template <class Entry>
int AddRow(forms::ListBox& list, std::vector<Entry>& table, const Entry& entry) {
  // The list comes first because only it knows the row. With 1 January and 20 March listed, 11
  // February comes back as row 1; inserting it at table index 1 moves 20 March to 2, as in the
  // list.
  const int row = list.Add(ListRow(entry));
  table.insert(table.begin() + row, entry);
  return row;
}

template <class Entry>
void LoadRows(forms::ListBox& list, std::vector<Entry>& table, const std::vector<Entry>& entries) {
  // Only the table is emptied here. The list must be empty already, or its rows would no longer
  // match the table.
  table.clear();
  for (const Entry& entry : entries) AddRow(list, table, entry);
  if (!table.empty()) list.SetIndex(0);
}

template <class Entry>
void DeleteSelectedRow(forms::ListBox& list, std::vector<Entry>& table) {
  const int row = list.Index();
  // Without a selection there is no row to take out, and the index must not reach the table.
  if (row == forms::kNoItem) return;
  list.Remove(row);
  table.erase(table.begin() + row);
  // The entry after the deleted one has moved up into its row and is selected next. Deleting row 2
  // of three leaves two rows, so the one before, row 1, is taken; deleting the only row gives -1.
  list.SetIndex(std::min(row, list.Count() - 1));
}

void Refuse(forms::Display& display, const Refusal& refusal, EntryFields fields) {
  display.Message(refusal.message, refusal.Title());
  // The enum value is the position in fields, so callers must pass their boxes in that order and
  // as many as their check can name. Public holidays need two, since their refusals name only the
  // month or the day; special leave needs four. A duplicate leaves the focus alone.
  if (refusal.field) fields.begin()[static_cast<size_t>(*refusal.field)]->SetFocus();
}

template <class Entry>
void AddOrRefuse(forms::ListBox& list, std::vector<Entry>& table, const Checked<Entry>& checked,
                 EntryFields fields) {
  if (const auto* entry = std::get_if<Entry>(&checked)) {
    // AddRow has finished with both list and table before the row is selected, so a click handler
    // that runs then finds the entry.
    list.SetIndex(AddRow(list, table, *entry));
  } else {
    Refuse(list.Owner().GetDisplay(), std::get<Refusal>(checked), fields);
  }
}

// The name ends its line in the file.
bool AcceptsName(forms::TextBox& name) {
  if (forms::AcceptsAsOneLine(name.Owner().GetDisplay(), name.Value(), u"エラー")) return true;
  name.SetFocus();
  return false;
}

void ShowDay(forms::TextBox& month, forms::TextBox& day, const std::optional<MonthDay>& date) {
  // A single day has no last date. Its boxes are emptied, so that they don't go on showing the end
  // of the period selected before.
  month.SetValue(date ? ZeroPadded(date->month, 2) : Text{});
  day.SetValue(date ? ZeroPadded(date->day, 2) : Text{});
}

}  // namespace

void HolidayColor_SETTING::ConnectLists() {
  List1.on_click = [this] { List1_Click(); };
  Combo1.on_click = [this] { Combo1_Click(); };
  Command1.on_click = [this] { Command1_Click(); };
  Command2.on_click = [this] { DeleteSelectedRow(List1, SaijituTable); };
  List2.on_click = [this] { List2_Click(); };
  Command4.on_click = [this] { Command4_Click(); };
  Command5.on_click = [this] { DeleteSelectedRow(List2, TokukyuTable); };
}

void HolidayColor_SETTING::LoadLists(const HolidayCalendar& calendar) {
  LoadRows(List1, SaijituTable, calendar.PublicHolidayTable);
  LoadRows(List2, TokukyuTable, calendar.SpecialLeaveTable);
}

void HolidayColor_SETTING::List1_Click() {
  // With no row selected the index can't be used on the table, and the fields keep their texts.
  if (List1.Index() == forms::kNoItem) return;
  const PublicHoliday& holiday = SaijituTable[List1.Index()];
  TUKI.SetValue(ZeroPadded(holiday.month, 2));
  // A week is shown with one digit and a day with two: the second Monday gives 2, the third of a
  // month 03.
  HI.SetValue(ZeroPadded(holiday.day_or_week, holiday.weekday ? 1 : 2));
  // A weekday's number is also its index in the box, and a holiday without one selects the date
  // item.
  Combo1.SetIndex(holiday.weekday.value_or(kFixedDateItem));
  Text1.SetValue(holiday.name);
}

void HolidayColor_SETTING::List2_Click() {
  if (List2.Index() == forms::kNoItem) return;
  const SpecialLeave& leave = TokukyuTable[List2.Index()];
  ShowDay(TUKI_1, HI_1, leave.first);
  ShowDay(TUKI_2, HI_2, leave.last);
  Text2.SetValue(leave.name);
}

void HolidayColor_SETTING::Combo1_Click() {
  // Every index but that of the date item, no selection included, gives the caption for a week.
  Label2.SetCaption(Combo1.Index() == kFixedDateItem ? u"/" : u"月 第");
}

void HolidayColor_SETTING::Command1_Click() {
  const EntryFields fields{&TUKI, &HI};
  TypedPublicHoliday typed{{TUKI.Value(), HI.Value()}, std::nullopt, Text1.Value()};
  // The numbers are tested ahead of the kind and the name, so a bad month or day is reported
  // first.
  if (const auto refusal = CheckNumbers(typed.date)) return Refuse(GetDisplay(), *refusal, fields);
  // The box can be typed into, so its text may belong to no item. The click then ends without
  // adding an entry.
  if (Combo1.Index() == forms::kNoItem || !AcceptsName(Text1)) return;
  if (Combo1.Index() != kFixedDateItem) typed.weekday = Combo1.Index();
  AddOrRefuse(List1, SaijituTable, CheckEntry(typed, SaijituTable, session_.system.Today().Year()),
              fields);
}

void HolidayColor_SETTING::Command4_Click() {
  const TypedSpecialLeave typed{
      {TUKI_1.Value(), HI_1.Value()}, {TUKI_2.Value(), HI_2.Value()}, Text2.Value()};
  // Here the name is tested before the dates, which decides the message shown when both are wrong.
  if (!AcceptsName(Text2)) return;
  AddOrRefuse(List2, TokukyuTable, CheckEntry(typed, TokukyuTable, session_.system.Today().Year()),
              {&TUKI_1, &HI_1, &TUKI_2, &HI_2});
}

}  // namespace tarvelo
