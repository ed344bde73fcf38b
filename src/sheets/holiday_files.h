// The three files of the holiday calendar in the data folder.
#pragma once

#include "sheets/holiday_calendar.h"

namespace tarvelo {

class Session;

// Reads the calendar, after writing each missing file with its defaults.
HolidayCalendar Holiday_INI_Load(Session& session);

void DONICHI_DATA_SAVE(Session& session, const Weekends& weekends);
void SAIJITU_DATA_SAVE(Session& session, std::span<const PublicHoliday> holidays);
void TOKUKYU_DATA_SAVE(Session& session, std::span<const SpecialLeave> leave);

}  // namespace tarvelo
