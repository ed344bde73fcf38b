// Making a date column a holiday by hand, or a working day again.
#pragma once

namespace tarvelo {

class Session;

// Paints or clears the active cell's column with the Sunday look: the whole ruled column, or with
// ACTcellLow only from the active cell down.
void HolidayHanten_Exec(Session& session);

}  // namespace tarvelo
