// The base of the tests that build a chart or template sheet and then look at it.
#include "support/new_sheet_fixture.h"

#include <set>

#include "attributes/preset_file.h"
#include "core/folders.h"
#include "drawing/history.h"
#include "runtime/text_file.h"

namespace tarvelo::test {
namespace {

// A builder refreshes the toolbar, which would make a missing preset file and say so.
void ProvidePresetFile(Rig& rig) { WritePresetFile(rig.session, {}); }

// A workbook whose active sheet has a text, a line and that line's history.
struct UsedWorkbook : Rig {
  // earlier_sheets is filled last, so it also holds any sheet that recording the line added. One
  // answer is scripted for the name of the sheet to be built, and errors that escape a handler are
  // allowed, because the builder is going to be made to fail.
  UsedWorkbook() {
    InstallFlagPictures(*this);
    ProvidePresetFile(*this);
    system.has_printer = true;
    display.expect_handler_errors = true;
    display.AnswerInput(u"新しい工程表");
    const excel::Sheet sheet = session.XlApp.ActiveSheet();
    sheet.Cells(2, 2).SetValue(u"基礎工事");
    Rireki_Line_Add(session, {.group = sheet.Shapes().AddLine({0, 0}, {50, 0}).Name()});
    OpenedHistory(session).SetChartRange({5, 5, 9, 9});
    earlier_sheets = host.ActiveWorkbook().sheets;
  }

  // The name is not asked for when there is no sheet to name.
  ~UsedWorkbook() {
    // A scripted answer that is left over fails the test when the display is destroyed. A build
    // that failed before it asked for the name leaves one, so it is used up here, while the
    // display of the base still exists.
    if (display.input_boxes.empty()) display.InputBox(u"");
  }

  // Pointers rather than names, so that a sheet can still be examined after a builder has renamed
  // or deleted it.
  std::vector<standin::SheetPtr> earlier_sheets;
};

// Names, texts, shapes and the extent of the formats.
std::vector<Text> Contents(const std::vector<standin::SheetPtr>& sheets) {
  std::vector<Text> facts;
  for (const standin::SheetPtr& sheet : sheets) {
    const standin::Area used = sheet->UsedArea();
    facts.push_back(sheet->name + (sheet->deleted ? u" deleted" : u""));
    facts.push_back(excel::CellAddress(used.last_row, used.last_column));
    for (const auto [row, column] : sheet->FilledCells(used)) {
      facts.push_back(sheet->TextAt(row, column));
    }
    for (const standin::ShapePtr& shape : sheet->shapes.All()) facts.push_back(shape->name);
  }
  return facts;
}

}  // namespace

NewSheetFixture::NewSheetFixture(int excel_version) : Fixture(excel_version) {
  ProvidePresetFile(*this);
}

excel::Range NewSheetFixture::Cells(TextView address) const {
  return session.XlApp.ActiveSheet().Range(address);
}

standin::Area NewSheetFixture::AreaOf(TextView address) const {
  const excel::Area area = Cells(address).Bounds();
  return {area.first_row, area.first_column, area.last_row, area.last_column};
}

Text NewSheetFixture::Shown(TextView address) const { return Cells(address).Text(); }

std::vector<Text> NewSheetFixture::AllShown(TextView address) const {
  std::vector<Text> texts;
  for (const auto [row, column] : host.ActiveSheet().FilledCells(AreaOf(address))) {
    texts.push_back(host.ActiveSheet().TextAt(row, column));
  }
  return texts;
}

// For a block, the top left cell speaks for all of it.
const standin::CellFormat& NewSheetFixture::FormatOf(TextView address) const {
  const standin::Area area = AreaOf(address);
  return host.ActiveSheet().FormatAt(area.first_row, area.first_column);
}

Text NewSheetFixture::MergeAround(TextView address) const {
  return Cells(address).MergeArea().Address();
}

std::vector<standin::Border> NewSheetFixture::Lines(TextView address, standin::Edge edge) const {
  // The set drops duplicates and sorts: a uniform border gives one element, a mixed one gives its
  // kinds in the order of Border, not of the cells.
  std::set<standin::Border> lines;
  for (const standin::Border& line : host.ActiveSheet().BordersOf(AreaOf(address), edge)) {
    // A line that is switched off may differ from another in its other members. As kNoBorder they
    // count as one.
    lines.insert(line.line_style == excel::xlNone ? kNoBorder : line);
  }
  return {lines.begin(), lines.end()};
}

std::vector<Text> NewSheetFixture::Filled(TextView address) const {
  const standin::Area area = AreaOf(address);
  std::vector<Text> filled;
  for (int32_t row = area.first_row; row <= area.last_row; ++row) {
    for (int32_t column = area.first_column; column <= area.last_column; ++column) {
      // The pattern decides, whatever colour the cell holds.
      if (host.ActiveSheet().FormatAt(row, column).interior.pattern == excel::xlNone) continue;
      filled.push_back(excel::CellAddress(row, column));
    }
  }
  return filled;
}

std::vector<standin::ShapePtr> NewSheetFixture::ShapesOfType(standin::ShapeType type) const {
  std::vector<standin::ShapePtr> shapes = host.ActiveSheet().shapes.All();
  std::erase_if(shapes, [type](const standin::ShapePtr& shape) { return shape->type != type; });
  return shapes;
}

std::vector<Text> NewSheetFixture::TextBoxTexts() const {
  std::vector<Text> texts;
  for (const standin::ShapePtr& box : ShapesOfType(standin::ShapeType::kTextBox)) {
    texts.push_back(box->text_frame.text);
  }
  return texts;
}

// Both value() calls throw if there is nothing to return, so a missing history or range fails the
// test instead of giving an empty address.
Text NewSheetFixture::ChartRange() {
  return excel::AreaAddress(OpenHistory(session, IfMissing::kLeave).value().ChartRange().value());
}

void InstallFlagPictures(Rig& rig) {
  for (const TextView name : {u"祭日.gif", u"特休.gif", u"祭日.jpg", u"特休.jpg"}) {
    rig.system.files.Put(JoinPath(Utility_Program_Folder(rig.session), name), "picture");
  }
}

void ExpectBuilderSurvivesFailures(Failing failing, const std::function<void(Rig&)>& build) {
  UsedWorkbook sound;
  const std::vector<Text> earlier_work = Contents(sound.earlier_sheets);
  // Tracing starts after the set-up, so call 1 is the first call of the builder. Below, FailCall
  // is likewise set on a workbook that is already set up, which makes the positions match.
  sound.host.Calls().StartTrace();
  build(sound);
  ASSERT_THAT(sound.display.messages, testing::IsEmpty());
  const std::vector<std::string>& trace = sound.host.Calls().Trace();

  std::set<std::string> tried;
  for (size_t call = 1; call <= trace.size(); ++call) {
    // The name is inserted in both modes, but a repeated one is skipped in one of them. For a
    // trace of A, B, A, C, kFirstOfEachKind fails calls 1, 2 and 4, and kEveryCall fails all four.
    if (!tried.insert(trace[call - 1]).second && failing == Failing::kFirstOfEachKind) continue;
    SCOPED_TRACE(testing::Message() << "call " << call << ", " << trace[call - 1]);
    // A new workbook for each call, so that the damage of one failure cannot hide or cause that of
    // the next.
    UsedWorkbook rig;
    rig.host.Calls().FailCall(static_cast<int64_t>(call));
    build(rig);

    ASSERT_EQ(Contents(rig.earlier_sheets), earlier_work);
    ASSERT_TRUE(rig.ExcelIsUsable());
    // A call that is tried again and then succeeds needs no message.
    ASSERT_LE(rig.display.messages.size(), 1U);
    if (rig.display.messages.empty()) {
      ASSERT_EQ(Contents(rig.host.ActiveWorkbook().sheets),
                Contents(sound.host.ActiveWorkbook().sheets));
    }
  }
}

}  // namespace tarvelo::test
