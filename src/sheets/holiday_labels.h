// The flag pictures and name boxes on holiday columns.
#pragma once

#include "runtime/text.h"
#include "sheets/holiday_rules.h"

namespace tarvelo {

class Session;
namespace excel {
class Range;
class Sheet;
}  // namespace excel

class FlagPictures {
 public:
  explicit FlagPictures(Session& session);

  // Centres the kind's flag on a cell of the active sheet, unless its picture is not installed.
  void Add(const excel::Sheet& sheet, const excel::Range& cell, HolidayKind kind) const;

 private:
  int32_t excel_version_;
  bool stretch_to_cell_;
  // Empty for a picture that is missing.
  Text public_holiday_path_;
  Text special_leave_path_;
};

// Writes the name down the upper middle of the day's cells.
void HolidayName_TextBox_Add(const excel::Sheet& sheet, const excel::Range& day, TextView name);

}  // namespace tarvelo
