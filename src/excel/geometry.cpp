// Places on a sheet: blocks of cells, and points from its top left corner.
#include "excel/geometry.h"

#include "runtime/convert.h"
#include "runtime/error.h"

namespace tarvelo::excel {

Text ColumnLetters(int32_t column) {
  constexpr int32_t kLetters = 26;
  Text address;
  for (int32_t rest = column; rest > 0; rest = (rest - 1) / kLetters) {
    address.insert(address.begin(), static_cast<char16_t>(u'A' + (rest - 1) % kLetters));
  }
  return address;
}

Text CellAddress(int32_t row, int32_t column) {
  if (row < 1 || column < 1) throw Error(kApplicationError);
  return ColumnLetters(column).append(ToText(row));
}

Text AreaAddress(const Area& area) {
  return CellAddress(area.first_row, area.first_column)
      .append(u":")
      .append(CellAddress(area.last_row, area.last_column));
}

}  // namespace tarvelo::excel
