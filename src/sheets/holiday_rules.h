// Deciding what kind of day a date is, and so how its column is marked.
#pragma once

#include <optional>
#include <set>
#include <vector>

#include "runtime/date.h"
#include "runtime/text.h"
#include "sheets/holiday_calendar.h"

namespace tarvelo {

// A substitute holiday looks like a public one.
enum class HolidayKind { kSaturday, kSunday, kPublic, kSpecialLeave };
inline constexpr std::array kHolidayKinds{HolidayKind::kSaturday, HolidayKind::kSunday,
                                          HolidayKind::kPublic, HolidayKind::kSpecialLeave};

// The digits of the order of precedence.
inline constexpr char16_t kWeekendPass = u'1';
inline constexpr char16_t kPublicHolidayPass = u'2';
inline constexpr char16_t kSpecialLeavePass = u'3';

struct HolidayOptions {
  Text precedence;
  bool substitutes = false;
  // The kinds whose cell colour is released: their days get no fill.
  std::set<HolidayKind> released;
};

struct DayMarks {
  std::optional<HolidayKind> fill;
  // Public-holiday and special-leave flags for the weekday cell.
  std::vector<HolidayKind> flags;
  // Each gets a name box.
  std::vector<Text> names;

  bool operator==(const DayMarks&) const = default;
};

// Is given the days of a chart in order, because a public holiday on a Sunday passes its day off
// on to the next day that is not taken.
class HolidayRules {
 public:
  HolidayRules(HolidayCalendar calendar, HolidayOptions options);

  DayMarks Next(Date date);

 private:
  struct Day {
    Date date;
    DayMarks marks;
    bool labelled = false;
  };

  // Each says whether it has settled the day.
  bool RunPass(char16_t pass, Day& day);
  bool WeekendPass(Day& day);
  bool PublicHolidayPass(Day& day);
  bool SpecialLeavePass(Day& day) const;
  bool SubstitutePass(Day& day);

  void FlagPublicHoliday(Day& day);
  bool Fill(Day& day, HolidayKind kind) const;

  HolidayCalendar calendar_;
  HolidayOptions options_;
  bool substitute_pending_ = false;
};

}  // namespace tarvelo
