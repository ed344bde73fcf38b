// The three files of the holiday calendar in the data folder.
#pragma once

#include "sheets/holiday_calendar.h"

namespace tarvelo {

class Session;

// Reads the calendar, after writing each missing file with its defaults. A failure names the
// file, and says whether reading or writing it failed.
HolidayCalendar Holiday_INI_Load(Session& session);

// Each of these writes the changes that the user made to the calendar since it was `opened` into
// the file as it is now, and writes nothing where the user changed nothing; a missing file is
// written whole. Every other line stays, whoever wrote it. A failure names the file, and says
// whether reading or writing it failed.
void DONICHI_DATA_SAVE(Session& session, const Weekends& opened, const Weekends& chosen);
void SAIJITU_DATA_SAVE(Session& session, std::span<const PublicHoliday> opened,
                       std::span<const PublicHoliday> holidays);
void TOKUKYU_DATA_SAVE(Session& session, std::span<const SpecialLeave> opened,
                       std::span<const SpecialLeave> leave);

}  // namespace tarvelo
