// The structs and objects that more than one of the automation files needs.
#pragma once

#include <vector>

#include "spreadsheet/automation/dispatch.h"

namespace standin {

struct OnSheet : Subject {
  SheetPtr sheet;

  void CheckAlive() const;
  // The sheet, for a change: refuses a protected one, and counts as a change to the workbook.
  Sheet& Unprotected() const;
  // For the changes that protecting a sheet does not stop here.
  void MarkChanged() const;
  // Selecting works on the active sheet only.
  void RequireActive() const;
};

struct Cells : OnSheet {
  // What Count and Item count.
  enum class Unit { kCells, kRows, kColumns };

  std::vector<Area> areas;
  Unit unit = Unit::kCells;

  static Class<Cells> Members();

  const Area& First() const { return areas.front(); }
  // Other cells of the same sheet. Refuses an area that leaves it.
  Cells With(const Area& area, Unit new_unit = Unit::kCells) const;
  // Every format that occurs among the cells.
  std::vector<const CellFormat*> Formats() const;
  void ChangeFormat(const std::function<void(CellFormat&)>& edit) const;
};

inline constexpr std::pair<std::string_view, Cells::Unit> kRangeUnits[] = {
    {"Cells", Cells::Unit::kCells},
    {"Rows", Cells::Unit::kRows},
    {"Columns", Cells::Unit::kColumns}};

inline constexpr std::pair<std::string_view, float Box::*> kBoxSides[] = {
    {"Left", &Box::left}, {"Top", &Box::top}, {"Width", &Box::width}, {"Height", &Box::height}};

// One shape, or those of a shape range or a selection.
struct Drawn : OnSheet {
  std::vector<ShapePtr> shapes;

  void CheckAlive() const;
  // For what only a single shape can answer.
  Shape& Only() const;
  // What a format reaches: the members of the groups, and the other shapes themselves.
  std::vector<Shape*> Leaves() const;
};

Variant ApplicationObject(const HostPtr& host);
Variant CommandBarsObject(const HostPtr& host);
Variant WorkbooksObject(const HostPtr& host);
Variant WorkbookObject(const HostPtr& host, const WorkbookPtr& workbook);
Variant SheetsObject(const HostPtr& host, const WorkbookPtr& workbook);
Variant SheetObject(const OnSheet& place);

Variant RangeObject(Cells cells);
Cells AllCells(const OnSheet& place, Cells::Unit unit);
// For Range("A1:B2") and Range(first, last).
Cells ResolveRange(const OnSheet& place, const Args& arguments);
Variant ValueOf(const Cells& cells);
void SetValue(const Cells& cells, const Variant& value);
void PasteCells(const Sheet& source, const Area& from, const Cells& target);
// The members of Range, by concern.
void AddContentMembers(Class<Cells>& members);
void AddFormatMembers(Class<Cells>& members);

Variant ShapesObject(const OnSheet& place);
Variant PicturesObject(const OnSheet& place);
Variant ShapeObject(const OnSheet& place, const ShapePtr& shape);
Variant ShapeRangeObject(const Drawn& drawn, std::string_view class_name = {});
// What Selection gives for shapes: a TextBox, a GroupObject, DrawingObjects and so on.
Variant DrawingObject(const Drawn& drawn);
Variant LineObject(const Drawn& drawn);
Variant FillObject(const Drawn& drawn);
Variant ShadowObject(const Drawn& drawn);
Variant TextFrameObject(const Drawn& drawn);
Variant TextFrame2Object(const Drawn& drawn);

Variant FontObject(const Cells& cells);
Variant FontObject(const Drawn& drawn, std::string_view class_name = {});
// The arguments are the optional start and length.
Variant CharactersObject(const Cells& cells, const Args& arguments);
Variant CharactersObject(const Drawn& drawn, const Args& arguments);
// The one shape, if it is of a kind that holds text.
Shape& TextShape(const Drawn& drawn);
void SetShapeText(const Drawn& drawn, const Variant& text);

// The drawing layer answers with -1 and 0 for flags.
inline Variant DrawingValue(const Variant& value) {
  return value.IsBool() ? Variant{tarvelo::ToInt32(value)} : value;
}

// These refuse a value that is not of the kind.
int32_t HorizontalAlignment(const Variant& value);
int32_t VerticalAlignment(const Variant& value);
// Only the three colour bytes count.
int32_t RgbColor(const Variant& value);
// Excel's orientation of text, for the orientation of the drawing layer.
int32_t TextOrientation(const Variant& value);
// Curved segments are not modelled.
void CheckStraightNode(const Variant& segment_type, const Variant& editing_type);

}  // namespace standin
