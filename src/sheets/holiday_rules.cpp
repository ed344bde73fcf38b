// Deciding what kind of day a date is, and so how its column is marked.
#include "sheets/holiday_rules.h"

#include <utility>

namespace tarvelo {
namespace {

// Three passes in the user's order; the place after them belongs to the substitute holiday.
constexpr size_t kPassCount = 4;

template <class Entry>
const Entry* FirstOn(const std::vector<Entry>& table, Date date) {
  for (const Entry& entry : table) {
    if (entry.FallsOn(date)) return &entry;
  }
  return nullptr;
}

}  // namespace

HolidayRules::HolidayRules(HolidayCalendar calendar, HolidayOptions options)
    : calendar_(std::move(calendar)), options_(std::move(options)) {
  options_.precedence.resize(kPassCount, u' ');
}

DayMarks HolidayRules::Next(Date date) {
  Day day{date};
  for (const char16_t pass : options_.precedence) {
    if (RunPass(pass, day)) break;
  }
  return day.marks;
}

bool HolidayRules::RunPass(char16_t pass, Day& day) {
  switch (pass) {
    case kWeekendPass:
      return WeekendPass(day);
    case kPublicHolidayPass:
      return PublicHolidayPass(day);
    case kSpecialLeavePass:
      return SpecialLeavePass(day);
    default:
      return SubstitutePass(day);
  }
}

// Public holidays are labelled here, so that they keep flag and name when the weekend wins.
bool HolidayRules::WeekendPass(Day& day) {
  if (const PublicHoliday* holiday = FirstOn(calendar_.PublicHolidayTable, day.date)) {
    FlagPublicHoliday(day);
    day.marks.names.push_back(holiday->name);
    day.labelled = true;
  }
  const int week = WeekOfMonth_Get(day.date) - 1;
  switch (day.date.Weekday()) {
    case kSaturdayNumber:
      return calendar_.weekends.SaturdayWeeks[week] && Fill(day, HolidayKind::kSaturday);
    case kSundayNumber:
      return calendar_.weekends.SundayWeeks[week] && Fill(day, HolidayKind::kSunday);
    default:
      return false;
  }
}

bool HolidayRules::PublicHolidayPass(Day& day) {
  if (!FirstOn(calendar_.PublicHolidayTable, day.date)) return false;
  if (!day.labelled) FlagPublicHoliday(day);
  return Fill(day, HolidayKind::kPublic);
}

// A leave day is settled even when it gets no fill.
bool HolidayRules::SpecialLeavePass(Day& day) const {
  const SpecialLeave* leave = FirstOn(calendar_.SpecialLeaveTable, day.date);
  if (!leave) return false;
  if (!day.labelled) day.marks.flags.push_back(HolidayKind::kSpecialLeave);
  if (Fill(day, HolidayKind::kSpecialLeave)) day.marks.names.push_back(leave->name);
  return true;
}

bool HolidayRules::SubstitutePass(Day& day) {
  if (!substitute_pending_ || !options_.substitutes || !Fill(day, HolidayKind::kPublic)) {
    return false;
  }
  day.marks.names.emplace_back(u"振替休日");
  substitute_pending_ = false;
  return true;
}

void HolidayRules::FlagPublicHoliday(Day& day) {
  if (day.date.Weekday() == kSundayNumber) substitute_pending_ = true;
  day.marks.flags.push_back(HolidayKind::kPublic);
}

bool HolidayRules::Fill(Day& day, HolidayKind kind) const {
  if (options_.released.contains(kind)) return false;
  day.marks.fill = kind;
  return true;
}

}  // namespace tarvelo
