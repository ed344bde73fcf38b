// The base of the tests that build a chart or template sheet and then look at it.
#pragma once

#include <functional>
#include <vector>

#include "excel/excel.h"
#include "support/fixture.h"

namespace tarvelo::test {

inline constexpr standin::Border kNoBorder{};
inline constexpr standin::Border kThinBorder{excel::xlContinuous, excel::xlThin};
inline constexpr standin::Border kMediumBorder{excel::xlContinuous, excel::xlMedium};

// Addresses are those of the active sheet.
class NewSheetFixture : public Fixture {
 protected:
  explicit NewSheetFixture(int excel_version = 16);

  excel::Range Cells(TextView address) const;
  Text Shown(TextView address) const;
  // What the cells display, row by row, without the empty ones.
  std::vector<Text> AllShown(TextView address) const;
  const standin::CellFormat& FormatOf(TextView address) const;
  Text MergeAround(TextView address) const;
  // The different lines that one border of a block is made of.
  std::vector<standin::Border> Lines(TextView address, standin::Edge edge) const;
  // The addresses of the cells that have a fill.
  std::vector<Text> Filled(TextView address) const;
  std::vector<standin::ShapePtr> ShapesOfType(standin::ShapeType type) const;
  std::vector<Text> TextBoxTexts() const;
  // As its history sheet records it.
  Text ChartRange();

 private:
  standin::Area AreaOf(TextView address) const;
};

void InstallFlagPictures(Rig& rig);

enum class Failing { kEveryCall, kFirstOfEachKind };

// Runs a builder over and over, in a workbook with a drawn line and with another host call failing
// each time. The earlier work must survive, Excel must stay usable, and the user must be told.
void ExpectBuilderSurvivesFailures(Failing failing, const std::function<void(Rig&)>& build);

}  // namespace tarvelo::test
