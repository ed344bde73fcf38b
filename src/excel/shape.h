// The drawing objects of a sheet.
#pragma once

#include <span>
#include <vector>

#include "excel/font.h"
#include "excel/geometry.h"
#include "excel/shape_format.h"
#include "excel/wrapper.h"

namespace tarvelo::excel {

// The nodes of a freeform, counted from 1.
class ShapeNodes : public Wrapper {
 public:
  using Wrapper::Wrapper;

  int32_t Count() const;
  // A corner node, joined by a straight segment.
  void InsertAfter(int32_t index, Point position) const;
  void SetPosition(int32_t index, Point position) const;
};

// A shape's text, and how it is laid out. This is the object that a selected text box is.
class TextBox : public Wrapper {
 public:
  using Wrapper::Wrapper;

  // These two take a text of any length.
  tarvelo::Text Text() const;
  void SetText(TextView text) const;
  excel::Characters Characters(int32_t start, int32_t length) const;
  excel::Font Font() const;

  void SetHorizontalAlignment(int32_t alignment) const;
  void SetVerticalAlignment(int32_t alignment) const;
  // xlHorizontal or xlVertical.
  void SetOrientation(int32_t orientation) const;
  void SetAutoSize(bool on) const;
  void SetAddIndent(bool on) const;
};

class Shape : public Wrapper {
 public:
  using Wrapper::Wrapper;

  Text Name() const;
  int32_t Type() const;
  bool Visible() const;
  void SetVisible(bool visible) const;

  float Left() const;
  void SetLeft(float left) const;
  float Top() const;
  void SetTop(float top) const;
  float Width() const;
  float Height() const;
  void IncrementLeft(float points) const;
  void IncrementTop(float points) const;
  // For pictures: relative to the native size, with the top left corner staying in place.
  void ScaleWidth(float factor) const;
  void ScaleHeight(float factor) const;
  void SetLockAspectRatio(bool locked) const;
  void SetRotation(float degrees) const;
  void SetAdjustment(int32_t index, float value) const;
  void SetPlacement(int32_t placement) const;
  void ZOrder(int32_t command) const;

  // On a group these reach every member.
  LineFormat Line() const;
  FillFormat Fill() const;
  ShadowFormat Shadow() const;
  ShapeNodes Nodes() const;
  TextBox AsTextBox() const;
  // From version 12 on.
  Font2 TextRangeFont() const;

  void Select() const;
  void Delete() const;
};

class ShapeRange : public Wrapper {
 public:
  using Wrapper::Wrapper;

  int32_t Count() const;
  Shape Item(int32_t index) const;
  // Needs exactly one shape.
  Text Name() const;
  // Needs two shapes or more.
  Shape Group() const;
  void Select() const;
};

class FreeformBuilder : public Wrapper {
 public:
  using Wrapper::Wrapper;

  // With automatic editing, joined by a straight segment.
  void AddNode(Point position) const;
  Shape ConvertToShape() const;
};

class Shapes : public Wrapper {
 public:
  using Wrapper::Wrapper;

  int32_t Count() const;
  // From back to front.
  Shape Item(int32_t index) const;
  Shape Item(TextView name) const;
  // The shape with exactly this name. A failure of Excel is thrown, not taken for a miss.
  std::optional<Shape> Find(TextView name) const;
  std::vector<Text> Names() const;
  ShapeRange Range(std::span<const Text> names) const;

  Shape AddLine(Point from, Point to) const;
  Shape AddShape(int32_t type, const Box& box) const;
  Shape AddTextbox(int32_t orientation, const Box& box) const;
  // Stored in the workbook, at its native size.
  Shape AddPicture(TextView path, Point top_left) const;
  FreeformBuilder BuildFreeform(Point start) const;
};

}  // namespace tarvelo::excel
