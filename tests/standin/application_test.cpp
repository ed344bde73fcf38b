// The stand-in as a whole: strictness, sheets, events, menus and its call log.
#include "runtime/object.h"
#include "support/bare_host.h"

namespace tarvelo::excel {
namespace {

using test::ErrorOf;
using testing::ElementsAre;
using StandIn = test::BareHostTest;

TEST_F(StandIn, RefusesWhatExcelRefuses) {
  // The added sheet becomes the active one. That is why selecting a cell on the first sheet is
  // refused below, and why Item(3) is one past the end.
  const Sheet other = app.Sheets().Add();
  const Range cell = other.Cells(1, 1);
  const std::vector<Variant> one{1};
  // The values sit just past a limit where there is one: XFE follows the last column XFD, and
  // A:XFD holds 16384 * 1048576 cells, more than a 32-bit count can take. The wide "ＳＨＥＥＴ1" is
  // refused as the name of the first sheet, and nothing has been copied when Paste is called.
  const std::pair<std::function<void()>, int32_t> cases[] = {
      {[&] { cell.Automation()->Get("Colour", {}); }, kUnknownMember},
      {[&] { cell.Automation()->Get("Row", one); }, kWrongArgumentCount},
      {[&] { cell.Automation()->Get("End", {}); }, kArgumentNotOptional},
      {[&] { other.Cells(0, 1); }, kApplicationError},
      {[&] { other.Range(u"XFE1"); }, kApplicationError},
      {[&] { cell.Offset(0, -1); }, kApplicationError},
      {[&] { other.Range(u"A:XFD").Count(); }, kOverflow},
      {[&] { cell.Interior().SetPattern(0); }, kApplicationError},
      {[&] { sheet.Cells(1, 1).Select(); }, kApplicationError},
      {[&] { other.Paste(); }, kApplicationError},
      {[&] { other.SetName(u"ＳＨＥＥＴ1"); }, kApplicationError},
      {[&] { other.SetName(u"a/b"); }, kApplicationError},
      {[&] { other.SetName(Text(32, u'a')); }, kApplicationError},
      {[&] { app.Sheets().Item(3); }, kSubscriptOutOfRange}};
  // The index goes into the failure message because a function can't be printed in a useful way.
  for (size_t index = 0; index < std::size(cases); ++index) {
    EXPECT_EQ(ErrorOf(cases[index].first), cases[index].second) << "case " << index;
  }

  // The active sheet is the one that holds the cell, so protecting it stops both the value and the
  // format from changing.
  host.ActiveSheet().protect_contents = true;
  EXPECT_EQ(ErrorOf([&] { cell.SetValue(1); }), kApplicationError);
  EXPECT_EQ(ErrorOf([&] { cell.SetWrapText(true); }), kApplicationError);
}

// Asking an old version for a member it lacks gives the unknown member error, while for the dash
// style it is enough that the call fails.
TEST(StandInVersion, AnOldOneHasSmallSheetsAndLacksWhatCameLater) {
  const test::BareHost old{11};
  EXPECT_EQ(old.app.Version(), u"11.0");
  EXPECT_EQ(old.sheet.RowCount(), 65536);
  EXPECT_EQ(old.sheet.ColumnCount(), 256);
  const Shape box = old.shapes.AddTextbox(msoTextOrientationHorizontal, {0, 0, 1, 1});
  EXPECT_EQ(ErrorOf([&] { box.TextRangeFont(); }), kUnknownMember);
  EXPECT_NE(ErrorOf([&] { box.Line().SetDashStyle(msoLineSysDot); }), 0);
}

TEST_F(StandIn, ScriptsCanLeaveOutDefaultMembersAndWriteInAnyCase) {
  // The column may be given by its letter, so this place is C2. The value is put to the cell's
  // default member, and the empty member name below reads it back from there.
  const std::vector<Variant> place{2, u"C"};
  app.Automation()->Put("CELLS", place, 5);
  EXPECT_EQ(app.Automation()->Get("cells", place).AsObject()->Get("", {}), Variant{5});
  EXPECT_EQ(model.TextAt(2, 3), u"5");
}

// The code name follows the sheet's first name and not the tab's later one. An untrusted project
// refuses the touch and leaves the code name empty, so the same call has to be made again once
// trust is given.
TEST_F(StandIn, ANewSheetGetsItsCodeNameWhenTheProjectIsTouched) {
  const Sheet added = app.Sheets().Add();
  added.SetName(u"工程表");
  host.Model().project_access_trusted = false;
  EXPECT_EQ(ErrorOf([&] { app.TouchVbe(); }), kApplicationError);
  EXPECT_EQ(added.CodeName(), u"");

  host.Model().project_access_trusted = true;
  app.TouchVbe();
  EXPECT_EQ(added.CodeName(), u"Sheet2");
}

TEST_F(StandIn, HidingANewSheetGivesThePreviousOneBack) {
  std::vector<Text> activated;
  // The hook sees activations that come from hiding as well as those from adding: the new sheet
  // first, then the one that takes over from it.
  host.Model().hooks.sheet_activate = [&](const standin::SheetPtr& each) {
    activated.push_back(each->name);
  };
  app.Sheets().Add().SetVisible(false);
  {
    // The guard lasts to the end of the block, so neither the adding nor the deleting of this
    // sheet reaches the list.
    const EventsOff quiet{app};
    app.Sheets().Add().Delete();
  }
  EXPECT_THAT(activated, ElementsAre(u"Sheet2", u"Sheet1"));
  EXPECT_EQ(app.ActiveSheet().Name(), u"Sheet1");
  // The other sheet is hidden already, and a workbook must keep at least one visible sheet.
  EXPECT_EQ(ErrorOf([&] { sheet.SetVisible(false); }), kApplicationError);
}

// Goes through the late-bound interface by name, as a script would, and so also reaches members
// the tests have no typed wrapper for. Methods such as Protect run through Get too.
Variant Call(const Wrapper& object, std::string_view member, std::vector<Variant> arguments = {}) {
  return object.Automation()->Get(member, arguments);
}

TEST_F(StandIn, TheBookCountsEveryChangeUntilItIsSaved) {
  const Workbook book = app.ActiveWorkbook();
  // Both shapes are made before the first save, so they can't be mistaken for one of the changes
  // below.
  const Shape line = shapes.AddLine({0, 0}, {20, 20});
  const Shape box = shapes.AddTextbox(msoTextOrientationHorizontal, {0, 0, 10, 10});
  // The changes build on one another, so their order matters: the line is deleted after its last
  // use, and a sheet can be hidden only once another has been added.
  const std::pair<const char*, std::function<void()>> changes[] = {
      {"value", [&] { sheet.Cells(1, 1).SetValue(1); }},
      {"formula", [&] { sheet.Cells(1, 2).SetFormulaR1C1(u"=RC[-1]"); }},
      {"number format", [&] { sheet.Cells(1, 1).SetNumberFormatLocal(u"0.0"); }},
      {"fill", [&] { sheet.Cells(2, 2).Interior().SetColor(0xFF); }},
      {"shape added",
       [&] {
         shapes.AddShape(msoShapeOval, {0, 0, 4, 4});
       }},
      {"shape moved", [&] { line.IncrementLeft(3); }},
      {"shape placed", [&] { box.SetTop(30); }},
      {"line changed", [&] { line.Line().SetWeight(2); }},
      {"node moved",
       [&] {
         line.Nodes().SetPosition(1, {5, 5});
       }},
      {"text changed", [&] { box.AsTextBox().SetText(u"工程"); }},
      {"shape hidden", [&] { box.SetVisible(false); }},
      {"shape deleted", [&] { line.Delete(); }},
      {"sheet added", [&] { app.Sheets().Add(); }},
      {"sheet renamed", [&] { app.ActiveSheet().SetName(u"工程表"); }},
      {"sheet hidden", [&] { app.ActiveSheet().SetVisible(false); }},
      {"sheet deleted", [&] { app.Sheets().Item(1).Delete(); }}};
  for (const auto& [what, change] : changes) {
    // Saving before each change clears the flag, so a change that fails to set it can't hide
    // behind the one before.
    book.Save();
    change();
    EXPECT_FALSE(host.ActiveWorkbook().saved) << what;
  }
  // Reading a value and moving the selection are no changes and must leave the book saved.
  book.Save();
  sheet.Cells(1, 1).Value();
  sheet.Cells(3, 3).Select();
  EXPECT_TRUE(host.ActiveWorkbook().saved);
}

// A book that was never saved has no path, and reading its last save time is an error rather than
// an empty value.
TEST_F(StandIn, AFirstSaveTakesTheDefaultFolderAndIsTimed) {
  const Workbook book = app.ActiveWorkbook();
  const ObjectPtr properties = Call(book, "BuiltinDocumentProperties").AsObject();
  const std::vector<Variant> last_save{u"Last Save Time"};
  EXPECT_EQ(ErrorOf([&] { properties->Get("", last_save).AsObject()->Get("", {}); }),
            kApplicationError);
  EXPECT_EQ(book.Path(), u"");
  book.Save();
  // Only the type is checked, as the time itself depends on the clock. The properties object
  // fetched before the save must show the new state.
  EXPECT_TRUE(properties->Get("Item", last_save).AsObject()->Get("Value", {}).If<Date>() !=
              nullptr);
  book.Save();
  EXPECT_EQ(book.Name(), u"Book1.xlsx");
  EXPECT_EQ(book.Path(), host.Model().default_file_path);
}

TEST_F(StandIn, AProtectedStructureKeepsTheSheetsAsTheyAre) {
  const Workbook book = app.ActiveWorkbook();
  const Sheet other = app.Sheets().Add();
  // With only a password given, the structure is protected and the windows are not.
  Call(book, "Protect", {u"Pass"});
  EXPECT_EQ(Call(book, "ProtectStructure"), Variant{true});
  EXPECT_EQ(Call(book, "ProtectWindows"), Variant{false});
  // A protected book refuses a second Protect as well, and the password must match in case, so
  // "pass" does not open what "Pass" closed.
  const std::function<void()> refused[] = {
      [&] { app.Sheets().Add(); },       [&] { other.Delete(); },
      [&] { other.SetName(u"工程表"); }, [&] { other.SetVisible(false); },
      [&] { Call(book, "Unprotect"); },  [&] { Call(book, "Unprotect", {u"pass"}); },
      [&] { Call(book, "Protect"); }};
  for (size_t index = 0; index < std::size(refused); ++index) {
    EXPECT_EQ(ErrorOf(refused[index]), kApplicationError) << "case " << index;
  }
  EXPECT_EQ(app.Sheets().Count(), 2);
  EXPECT_EQ(other.Name(), u"Sheet2");
  EXPECT_TRUE(host.ActiveSheet().visible);
  // Protecting the structure leaves the cells writable and the sheets free to be activated.
  other.Cells(1, 1).SetValue(1);
  app.Sheets().Item(1).Activate();

  Call(book, "Unprotect", {u"Pass"});
  EXPECT_EQ(Call(book, "ProtectStructure"), Variant{false});
  other.SetName(u"工程表");
  other.Delete();
  // Protecting only the windows leaves the structure open, so a sheet can be added, and without a
  // password Unprotect needs none. One sheet deleted and one added make two again.
  Call(book, "Protect", {Missing{}, false, true});
  EXPECT_EQ(Call(book, "ProtectWindows"), Variant{true});
  app.Sheets().Add();
  Call(book, "Unprotect");
  EXPECT_EQ(app.Sheets().Count(), 2);
}

TEST_F(StandIn, MenusTakeEntriesUntilTheyAreReset) {
  const CommandBar bar = app.CommandBars().Item(u"cell");
  // Counted before anything is added, so that the reset can be compared with it without fixing how
  // many entries the menu starts with.
  const int32_t built_in = bar.Controls().Count();
  bar.Controls().Add(msoControlPopup, 1).SetCaption(u"設定(&L)");
  // The popup is looked up again by its caption, ampersand included, and bars are found in any
  // case. Position 1 in these calls is index 0 in the model.
  const CommandBarControl box = bar.Controls().Item(u"設定(&L)").Controls().Add(msoControlComboBox);
  box.AddItem(u"任意");
  EXPECT_THAT(host.CommandBarNamed(u"Cell").controls[0]->controls[0]->items, ElementsAre(u"任意"));
  // The box holds a single entry, so index 2 is out of range; a combo box has no face at all.
  EXPECT_NE(ErrorOf([&] { box.SetListIndex(2); }), 0);
  EXPECT_EQ(ErrorOf([&] { box.SetFaceId(1); }), kUnknownMember);

  bar.Reset();
  EXPECT_EQ(bar.Controls().Count(), built_in);
}

TEST_F(StandIn, CallsAreCountedTracedAndMadeToFailWithoutEffect) {
  // The fixture has already made calls, so only the difference from here on says something.
  const int64_t before = host.Calls().Count();
  host.Calls().StartTrace();
  // The number picks the call that fails: the first write goes through and the second is refused.
  // The refused call is still counted and traced, but the cell keeps its 1.
  host.Calls().FailCall("Range.Value", 2);
  const Range cell = sheet.Cells(1, 1);
  cell.SetValue(1);
  EXPECT_EQ(ErrorOf([&] { cell.SetValue(2); }), kApplicationError);
  EXPECT_EQ(cell.Text(), u"1");
  EXPECT_THAT(host.Calls().Trace(),
              ElementsAre("Worksheet.Cells", "Range.Value", "Range.Value", "Range.Text"));
  EXPECT_EQ(host.Calls().Count() - before, 4);
}

}  // namespace
}  // namespace tarvelo::excel
