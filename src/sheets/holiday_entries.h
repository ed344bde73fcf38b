// The entries of the calendar dialog's two lists: how they are listed, and how new ones are
// checked.
#pragma once

#include <optional>
#include <span>
#include <variant>

#include "sheets/holiday_calendar.h"

namespace tarvelo {

// The date as the user reads it, then, out of sight, the line of the file. Lists sort by this text.
Text ListRow(const PublicHoliday& holiday);
Text ListRow(const SpecialLeave& leave);

// A month and a day (or week) as they were typed.
struct TypedDay {
  Text month;
  Text day;
};

struct TypedPublicHoliday {
  TypedDay date;
  // Without one, the holiday is a fixed date.
  std::optional<int> weekday;
  Text name;
};

struct TypedSpecialLeave {
  TypedDay first;
  TypedDay last;
  Text name;
};

enum class EntryField { kMonth, kDay, kLastMonth, kLastDay };

struct Refusal {
  Text message;
  // The field to correct; a duplicate has none.
  std::optional<EntryField> field;

  TextView Title() const { return field ? u"エラー" : u"重複エラー"; }
};

template <class Entry>
using Checked = std::variant<Entry, Refusal>;

// Refuses a month or day that is not a number.
std::optional<Refusal> CheckNumbers(const TypedDay& typed);

Checked<PublicHoliday> CheckEntry(const TypedPublicHoliday& typed,
                                  std::span<const PublicHoliday> listed, int current_year);
Checked<SpecialLeave> CheckEntry(const TypedSpecialLeave& typed,
                                 std::span<const SpecialLeave> listed, int current_year);

}  // namespace tarvelo
