// A sheet to draw on, and ways of looking at what has been drawn.
#pragma once

#include "drawing/history.h"
#include "near.h"
#include "runtime/convert.h"
#include "support/call.h"
#include "support/fixture.h"
#include "support/lines.h"

namespace tarvelo::test {

inline constexpr TextView kHistoryName = u"Sheet1_描画履歴";
inline constexpr LineCells kFlatLine{{10, 5}, {10, 8}, {10, 14}};
inline constexpr LineCells kArchLine{{10, 5}, {7, 8}, {10, 14}};

struct Chart : Rig {
  explicit Chart(int excel_version = 16) : Rig(excel_version) {
    services.text.Advanced_Input_Form_Show = [this](bool) {
      ++times_asked;
      session.NowMode = name;
    };
  }

  void Draw(const LineCells& cells) { ClickLine(*this, cells); }

  void Set(const SettingKey& key, TextView value) { SaveSetting(session, key, value); }

  void Fill(const standin::Area& area) {
    sheet.ChangeFormat(area, [](standin::CellFormat& format) {
      format.interior = {standin::kSolidPattern, 0x00FFFF};
    });
  }
  bool IsFilled(Cell cell) const {
    return sheet.FormatAt(cell.row, cell.column).interior.pattern != standin::kNone;
  }

  // The point that a line's cell stands for.
  Point At(Cell cell, float right = 0, float down = 0) const {
    return PointAt(sheet.columns.Start(cell.column) + right, sheet.rows.Start(cell.row + 1) + down);
  }

  std::vector<Rireki_Row> Lines() {
    const auto history = OpenHistory(session, IfMissing::kLeave);
    return history ? history->ReadAll() : std::vector<Rireki_Row>{};
  }
  Rireki_Row LastLine() {
    const std::vector<Rireki_Row> lines = Lines();
    return lines.at(lines.size() - 1);
  }
  standin::Shape& ShapeNamed(TextView shape_name) const {
    const standin::ShapePtr shape = sheet.shapes.Find(shape_name);
    if (!shape) throw Error(kSubscriptOutOfRange);
    return *shape;
  }
  // The shapes that the last line is made of, from back to front.
  std::vector<standin::Shape*> LastShapes() { return ShapeNamed(LastLine().group).Leaves(); }

  bool HasStoredClicks() { return !ReadSettingsSection(session, u"ThreePointData").empty(); }
  standin::Sheet& sheet = host.ActiveSheet();
  // What the user chooses in the phrase picker.
  Text name;
  int times_asked = 0;
};

class ChartTest : public testing::Test, public Chart {};

}  // namespace tarvelo::test
