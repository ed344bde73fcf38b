// The flag pictures and name boxes on holiday columns.
#include "sheets/holiday_labels.h"

#include <algorithm>

#include "core/folders.h"
#include "core/helpers.h"
#include "core/session.h"
#include "core/settings.h"
#include "excel/excel.h"
#include "excel/versions.h"
#include "runtime/convert.h"
#include "runtime/text_file.h"

namespace tarvelo {
namespace {

using namespace excel;

// The share of its cell that a flag takes.
constexpr float kFlagShare = 0.8F;
constexpr float kNameFrameWeight = 0.75F;

// One row of the size table, in points: the narrowest day that it serves, then the box width and
// text size that such a day gets.
struct NameBoxSize {
  float least_day_width;
  float width;
  float font_size;
};
// Widest first, because NameBoxSizeFor takes the first row that fits. A day 45 wide gets a box of
// 21 with 14-point text, one of 20 gets 16.5 and 11, and one of 10 falls through to
// kSmallestNameBox. With the rows swapped, the day of 45 would stop at the 18 row.
constexpr NameBoxSize kNameBoxSizes[] = {{40, 21, 14}, {18, 16.5F, 11}};
constexpr NameBoxSize kSmallestNameBox{0, 13.5F, 9};

NameBoxSize NameBoxSizeFor(float day_width) {
  for (const NameBoxSize& size : kNameBoxSizes) {
    if (day_width >= size.least_day_width) return size;
  }
  return kSmallestNameBox;
}

Box BoxOf(const Range& range) { return {range.Left(), range.Top(), range.Width(), range.Height()}; }

// Empty text stands for a picture that is not in the program folder; FlagPictures::Add then draws
// nothing.
Text InstalledPicture(Session& session, TextView name, int32_t excel_version) {
  const Text path = JoinPath(Utility_Program_Folder(session),
                             name + (excel_version == kExcel97 ? u".jpg" : u".gif"));
  return session.system.Files().FileExists(path) ? path : Text{};
}

void FrameNameBox(const Shape& box) {
  const FillFormat fill = box.Fill();
  fill.SetVisible(false);
  fill.SetTransparency(1);
  const LineFormat line = box.Line();
  line.SetWeight(kNameFrameWeight);
  line.SetDashStyle(msoLineSolid);
  line.SetStyle(msoLineSingle);
  line.SetTransparency(0);
  line.SetVisible(true);
  line.ForeColor().SetSchemeColor(kSchemeWindowText);
  line.BackColor().SetRgb(rgbWhite);
}

}  // namespace

// Members are initialised in the order they are declared, so excel_version_ must stay declared
// ahead of the two paths, whose lookup reads it.
FlagPictures::FlagPictures(Session& session)
    : excel_version_(ToInt32(Excel_MajorVersion(session))),
      stretch_to_cell_(BaseGet_FTC(session) != 0),
      public_holiday_path_(InstalledPicture(session, u"祭日", excel_version_)),
      special_leave_path_(InstalledPicture(session, u"特休", excel_version_)) {}

void FlagPictures::Add(const Sheet& sheet, const Range& cell, HolidayKind kind) const {
  const Text& path = kind == HolidayKind::kPublic ? public_holiday_path_ : special_leave_path_;
  if (path.empty()) return;
  const Box place = BoxOf(cell);
  const bool modern = excel_version_ >= kExcel2007;

  // InsertPicture is given no position, and the increments at the end count from the cell's
  // corner, so the cell has to be selected before the insertion.
  cell.Select();
  // A newer Excel would insert only a link, and the flag would be missing on other computers.
  const Shape flag =
      modern ? sheet.Shapes().AddPicture(path, {place.left, place.top}) : sheet.InsertPicture(path);
  const float width = flag.Width();
  const float height = flag.Height();
  // Both sizes are divisors below, and a float division by zero would give infinity instead of an
  // error.
  if (width == 0 || height == 0) throw Error{kDivisionByZero};
  // From Excel 2007 on a flag may be wider than its cell.
  float across = (modern ? 2 : 1) * place.width / width * kFlagShare;
  float down = place.height / height * kFlagShare;
  if (stretch_to_cell_) {
    flag.SetLockAspectRatio(false);
  } else {
    // The smaller factor keeps the proportions. A 60 by 20 flag on a 30 by 20 cell gives 0.4
    // across and 0.8 down before Excel 2007, so both become 0.4; from 2007 on, across is 0.8 too,
    // and the flag ends up 48 wide.
    across = down = std::min(across, down);
  }
  flag.ScaleWidth(across);
  flag.ScaleHeight(down);

  if (modern) {
    flag.SetLeft(place.left + place.width / 2 - flag.Width() / 2);
    flag.SetTop(place.top + place.height / 2 - flag.Height() / 2);
  } else {
    flag.IncrementLeft((place.width - across * width) / 2);
    flag.IncrementTop((place.height - down * height) / 2);
  }
}

void HolidayName_TextBox_Add(const Sheet& sheet, const Range& day, TextView name) {
  const Box place = BoxOf(day);
  const NameBoxSize size = NameBoxSizeFor(place.width);
  const Shape box =
      sheet.Shapes().AddTextbox(msoTextOrientationVerticalFarEast,
                                {place.width / 2 + place.left - size.width / 2,
                                 place.height / 4 + place.top, size.width, place.height / 3});
  const TextBox text = box.AsTextBox();
  text.SetText(name);
  text.Font().SetSize(size.font_size);
  text.SetHorizontalAlignment(xlCenter);
  text.SetVerticalAlignment(xlDistributed);
  text.SetOrientation(xlVertical);
  // Autosizing would let Excel refit the box to its text and lose the size worked out above.
  text.SetAutoSize(false);
  FrameNameBox(box);
}

}  // namespace tarvelo
