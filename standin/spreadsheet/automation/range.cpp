// The Range object: where it lies, the ranges around it, and selecting it.
#include <limits>

#include "spreadsheet/automation/objects.h"
#include "spreadsheet/model/reference.h"

namespace standin {
namespace {

using Unit = Cells::Unit;

// Gives the Range object its members for position, size, neighbouring ranges and selection. The
// subject, Cells, is a sheet with one or more areas and a unit that says whether it counts cells,
// rows or columns. Members that lead to other cells often start from the first area and build
// their result through With, which refuses anything off the sheet. Cells::Members puts the table
// together, and its default member chooses between Item and the value. ResolveRange works the
// other way and turns a macro's addresses or Range objects into Cells.
constexpr int32_t kDown = -4121;
constexpr int32_t kToLeft = -4159;
constexpr int32_t kToRight = -4161;
constexpr int32_t kUp = -4162;
// Beyond any sheet, and small enough to calculate with.
constexpr double kFarthest = 1 << 24;

// The limit applies before the conversion to a whole number, which keeps the sums made with it
// later far from overflowing. Whether the result lies on the sheet is checked afterwards, in With.
int32_t Distance(const Variant& value) {
  return tarvelo::ToInt32(Between(value, -kFarthest, kFarthest));
}

int32_t DistanceOr(const Args& arguments, size_t index, int32_t otherwise) {
  return arguments.Has(index) ? Distance(arguments[index]) : otherwise;
}

// Callers that take element 0 rely on a successful parse giving at least one area.
std::vector<Area> Parse(const Sheet& sheet, const Text& address) {
  auto areas = ParseAreas(address, sheet.WholeSheet());
  if (!areas) Refuse(u"'Range' メソッドは失敗しました。");
  return *std::move(areas);
}

// A row or column of a range: by number, by letters, or several such as "2:4".
std::pair<int32_t, int32_t> Span(const Cells& cells, const Variant& index, bool of_rows) {
  const Text* text = index.If<Text>();
  // A number, or text that reads as one, is a span of one: 3 and "3" both give {3, 3}.
  if (!text || tarvelo::IsNumeric(index)) return {Distance(index), Distance(index)};
  // A lone "C" is doubled to "C:C" to parse as a whole column, while "2:4" already is a span and
  // goes in as it stands.
  const Area area =
      Parse(*cells.sheet, tarvelo::Contains(*text, u":") ? *text : *text + u":" + *text)[0];
  return of_rows ? std::pair{area.first_row, area.last_row}
                 : std::pair{area.first_column, area.last_column};
}

Variant Item(Cells& self, const Args& arguments) {
  const Area& own = self.First();
  // Counted from 1 within the first area, and at first covering all of it, so that Rows keeps the
  // full width and Columns the full height. Rows(2) of B2:D5 becomes row 2, columns 1 to 3, which
  // is B3:D3 on the sheet.
  Area part{1, 1, own.RowCount(), own.ColumnCount()};
  if (self.unit == Unit::kRows) {
    std::tie(part.first_row, part.last_row) = Span(self, arguments[0], true);
  } else if (self.unit == Unit::kColumns) {
    std::tie(part.first_column, part.last_column) = Span(self, arguments[0], false);
  } else if (arguments.Has(1)) {
    // The column may be given by letters, so Cells(2, "C") is row 2, column 3. The row must be a
    // number.
    part = Area::Of({Distance(arguments[0]), Span(self, arguments[1], false).first});
  } else {
    // A single index runs along each row before going down. In a range 3 columns wide, index 5
    // gives before = 4, so row 4 / 3 + 1 = 2 and column 4 % 3 + 1 = 2.
    const int32_t before = Distance(arguments[0]) - 1;
    part = Area::Of({before / own.ColumnCount() + 1, before % own.ColumnCount() + 1});
  }
  // Moves the part to its place on the sheet. It may lie outside the range itself: Item(3, 1) of
  // B2:C3 is B4.
  return RangeObject(self.With(part.Moved(own.first_row - 1, own.first_column - 1), self.unit));
}

// Rows and columns are counted in the first area only, cells in all areas, with overlaps counted
// again. The sum is 64 bits wide because a sheet of 1048576 rows by 16384 columns has more cells
// than int32_t can hold.
int32_t Count(Cells& self) {
  if (self.unit == Unit::kRows) return self.First().RowCount();
  if (self.unit == Unit::kColumns) return self.First().ColumnCount();
  int64_t count = 0;
  for (const Area& area : self.areas) count += area.CellCount();
  if (count > std::numeric_limits<int32_t>::max()) throw tarvelo::Error(tarvelo::kOverflow);
  return static_cast<int32_t>(count);
}

// Both flags count as true when left out.
Text Address(Cells& self, const Args& arguments) {
  std::vector<Text> addresses;
  for (const Area& area : self.areas) {
    addresses.push_back(FormatArea(area, self.sheet->WholeSheet(), arguments.BoolOr(0, true),
                                   arguments.BoolOr(1, true)));
  }
  return tarvelo::Join(addresses, u",");
}

// To the end of a stretch of filled cells, or else to the next filled cell or the sheet's edge.
Variant End(Cells& self, const Args& arguments) {
  const int32_t direction = OneOf(arguments[0], {kDown, kUp, kToLeft, kToRight});
  // Exactly one of rows and columns is 1 or -1 and the other is 0, so a single step formula serves
  // all four directions.
  const int32_t rows = direction == kDown ? 1 : direction == kUp ? -1 : 0;
  const int32_t columns = direction == kToRight ? 1 : direction == kToLeft ? -1 : 0;
  const Sheet& sheet = *self.sheet;
  const auto filled = [&](const Area& cell) {
    return sheet.CellAt(cell.first_row, cell.first_column) != nullptr;
  };

  const Area start = Area::Of(self.First().TopLeft());
  Area here = start;
  // The edge is tested before the next cell is looked up, so no cell off the sheet is asked for.
  // With A1:A3 filled, going down from A1 stops at A3.
  while (filled(here) && sheet.WholeSheet().Contains(here.Moved(rows, columns)) &&
         filled(here.Moved(rows, columns))) {
    here = here.Moved(rows, columns);
  }
  // No step was taken when the start or its neighbour is empty, and then the search below jumps
  // over the gap.
  if (here != start) return RangeObject(self.With(here));

  // Runs from the neighbour to a full sheet's length further and is then cut to the sheet. Going
  // down from B3 this leaves B4 to the last row of column B.
  const Area ahead =
      start.Moved(rows, columns)
          .Around(start.Moved(rows * sheet.rows.Count(), columns * sheet.columns.Count()))
          .Within(sheet.WholeSheet());
  // Nothing is ahead when the start already lies on the edge, so the result is the start itself.
  if (ahead.IsEmpty()) return RangeObject(self.With(start));
  const std::vector<CellPosition> found = sheet.FilledCells(ahead);
  // The nearest filled cell is the first one found when going down or right and the last one when
  // going up or left. This relies on FilledCells listing them in sheet order.
  const bool forwards = rows + columns > 0;
  const CellPosition edge =
      forwards ? CellPosition{ahead.last_row, ahead.last_column} : ahead.TopLeft();
  return RangeObject(self.With(Area::Of(found.empty() ? edge
                                        : forwards    ? found.front()
                                                      : found.back())));
}

// Hands out the areas one by one as ranges of their own, so that members which look at the first
// area only can be used on each.
struct Areas : OnSheet {
  std::vector<Area> areas;

  static Class<Areas> Members() {
    Class<Areas> members{"Areas"};
    members.Items([](Areas& self) { return self.areas.size(); },
                  [](Areas& self, const Args& arguments) {
                    return RangeObject(
                        {self, {ItemAt(self.areas, arguments.Int(0), tarvelo::kApplicationError)}});
                  });
    return members;
  }
};

void AddNeighbours(Class<Cells>& members) {
  members.Query("Item", 2, Item);
  for (const auto& [name, unit] : kRangeUnits) {
    members.Collection(name, [unit = unit](Cells& self) {
      // The areas stay the same and only the unit changes. As a collection, Rows(2) passes its 2
      // on to Item, which reads it as a row because of that unit.
      return RangeObject({self, self.areas, unit});
    });
  }
  members.Collection("Areas", [](Cells& self) { return Expose(Areas{self, self.areas}); });
  members.Query("Offset", 2, [](Cells& self, const Args& arguments) {
    return RangeObject(
        self.With(self.First().Moved(DistanceOr(arguments, 0, 0), DistanceOr(arguments, 1, 0))));
  });
  members.Query("Resize", 2, [](Cells& self, const Args& arguments) {
    Area area = self.First();
    // The top left cell stays and a size left out keeps its old value. B2 resized to 3 by 2 ends
    // at row 2 + 3 - 1 = 4 and column 2 + 2 - 1 = 3, which is B2:C4.
    area.last_row = area.first_row + DistanceOr(arguments, 0, area.RowCount()) - 1;
    area.last_column = area.first_column + DistanceOr(arguments, 1, area.ColumnCount()) - 1;
    return RangeObject(self.With(area));
  });
  members.ReadOnly("EntireRow", [](Cells& self) {
    // The unit makes Count answer in rows: C2:D4 becomes rows 2 to 4 and counts 3, not all their
    // cells.
    Cells whole{self, self.areas, Unit::kRows};
    for (Area& area : whole.areas)
      area = {area.first_row, 1, area.last_row, self.sheet->columns.Count()};
    return RangeObject(std::move(whole));
  });
  members.ReadOnly("EntireColumn", [](Cells& self) {
    Cells whole{self, self.areas, Unit::kColumns};
    for (Area& area : whole.areas)
      area = {1, area.first_column, self.sheet->rows.Count(), area.last_column};
    return RangeObject(std::move(whole));
  });
  members.Collection("MergeArea", [](Cells& self) {
    // Starts from the top left cell alone, so the rest of the range has no influence.
    return RangeObject(self.With(self.sheet->Widened(Area::Of(self.First().TopLeft()))));
  });
  members.Query("End", 1, End);
}

void AddGeometry(Class<Cells>& members) {
  members.ReadOnly("Row", [](Cells& self) { return self.First().first_row; });
  members.ReadOnly("Column", [](Cells& self) { return self.First().first_column; });
  members.ReadOnly("Count", Count);
  members.Query("Address", 2, Address);
  for (const auto& [name, side] : kBoxSides) {
    members.ReadOnly(
        name, [side = side](Cells& self) { return double{self.sheet->BoxOf(self.First()).*side}; });
  }
  members.Property(
      "RowHeight", [](Cells& self) { return self.sheet->rows.SizeOf(self.First().first_row); },
      [](Cells& self, const Variant& value) {
        constexpr double kTallestRow = 409.5;
        // Reading gives the height of the first row, but writing reaches every area. A height
        // outside the limits already throws at the first area, before any row is resized.
        for (const Area& area : self.areas) {
          self.Unprotected().rows.Resize(area.first_row, area.last_row,
                                         Between(value, 0, kTallestRow));
        }
      });
  members.Property(
      "ColumnWidth",
      [](Cells& self) { return self.sheet->columns.SizeOf(self.First().first_column); },
      [](Cells& self, const Variant& value) {
        constexpr double kWidestColumn = 255;
        for (const Area& area : self.areas) {
          self.Unprotected().columns.Resize(area.first_column, area.last_column,
                                            Between(value, 0, kWidestColumn));
        }
      });
}

}  // namespace

Class<Cells> Cells::Members() {
  Class<Cells> members{"Range"};
  members.ReadOnly("Application", [](Cells& self) { return ApplicationObject(self.host); });
  members.ReadOnly("Parent", SheetObject);
  members.ReadOnly("Worksheet", SheetObject);
  // Listed so that asking for the name fails with this message and not as an unknown member.
  members.ReadOnly("Name", [](Cells&) { Refuse(u"この範囲には名前がありません。"); });
  // The table keeps a view of the name, not a copy, which works because these literals last as
  // long as the program.
  for (const char* name : {"Select", "Activate"}) {
    members.Action(name, 0, [](Cells& self) {
      self.RequireActive();
      self.App().SelectCells(self.areas);
      return true;
    });
  }
  AddNeighbours(members);
  AddGeometry(members);
  AddContentMembers(members);
  AddFormatMembers(members);

  // The default member is Item with arguments, and Value without.
  members.Property(
      "_Default",
      [](Cells& self, const Args& arguments) {
        return arguments.Has(0) ? Item(self, arguments) : ValueOf(self);
      },
      [](Cells& self, const Args& arguments, const Variant& value) {
        // Item returns a wrapped object, so the range itself is wrapped too and one Unwrap serves
        // both cases.
        const Variant target = arguments.Has(0) ? Item(self, arguments) : RangeObject(self);
        SetValue(Unwrap<Cells>(target), value);
      },
      2);
  // Has to follow the definition of _Default, since SetDefault looks the name up and throws if it
  // is not there.
  members.SetDefault("_Default");
  return members;
}

Cells Cells::With(const Area& area, Unit new_unit) const {
  if (area.IsEmpty() || !sheet->WholeSheet().Contains(area)) {
    throw tarvelo::Error(tarvelo::kApplicationError);
  }
  // Only the OnSheet part of this object is carried over: host and sheet stay, areas and unit are
  // new.
  return {*this, {area}, new_unit};
}

Variant RangeObject(Cells cells) { return Expose(std::move(cells)); }

Cells AllCells(const OnSheet& place, Unit unit) {
  return {place, {place.sheet->WholeSheet()}, unit};
}

Cells ResolveRange(const OnSheet& place, const Args& arguments) {
  const auto areas_of = [&](const Variant& argument) {
    if (!argument.IsObject()) return Parse(*place.sheet, tarvelo::ToText(argument));
    const Cells& cells = Unwrap<Cells>(argument);
    // Sheets are compared by pointer, so a sheet with the same name in another workbook is refused
    // too.
    if (cells.sheet != place.sheet) Refuse(u"別のシートのセルは指定できません。");
    return cells.areas;
  };
  if (!arguments.Has(1)) return {place, areas_of(arguments[0])};
  // With two arguments, only the first area of each counts, and the result spans both: Range("A1",
  // "C3") is A1:C3. A single argument keeps all its areas.
  return {place, {areas_of(arguments[0])[0].Around(areas_of(arguments[1])[0])}};
}

}  // namespace standin
