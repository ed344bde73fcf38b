// The drawing objects of a sheet.
#include "excel/shape.h"

#include <algorithm>

namespace tarvelo::excel {
namespace {

// Excel passes no more of a shape's text in one call.
constexpr int32_t kTextChunk = 255;
constexpr float kNativeSize = -1;

class Adjustments : public Wrapper {
 public:
  using Wrapper::Wrapper;

  void Set(int32_t index, float value) const { Put("Item", value, {index}); }
};

// An object that is only passed on the way to another.
class Waypoint : public Wrapper {
 public:
  using Wrapper::GetObjectAs;
  using Wrapper::Wrapper;
};

}  // namespace

int32_t ShapeNodes::Count() const { return GetInt("Count"); }

void ShapeNodes::InsertAfter(int32_t index, Point position) const {
  Call("Insert", {index, msoSegmentLine, msoEditingCorner, position.x, position.y});
}

void ShapeNodes::SetPosition(int32_t index, Point position) const {
  Call("SetPosition", {index, position.x, position.y});
}

Text TextBox::Text() const {
  const int32_t length = GetObjectAs<excel::Characters>("Characters").Count();
  tarvelo::Text text;
  for (int32_t done = 0; done < length; done += kTextChunk) {
    text += Characters(done + 1, std::min(kTextChunk, length - done)).Text();
  }
  return text;
}

void TextBox::SetText(TextView text) const {
  GetObjectAs<excel::Characters>("Characters").SetText(text.substr(0, kTextChunk));
  for (int32_t done = kTextChunk; done < std::ssize(text); done += kTextChunk) {
    GetObjectAs<excel::Characters>("Characters", {done + 1}).Insert(text.substr(done, kTextChunk));
  }
}

Characters TextBox::Characters(int32_t start, int32_t length) const {
  return GetObjectAs<excel::Characters>("Characters", {start, length});
}

Font TextBox::Font() const { return GetObjectAs<excel::Font>("Font"); }
void TextBox::SetHorizontalAlignment(int32_t alignment) const {
  Put("HorizontalAlignment", alignment);
}
void TextBox::SetVerticalAlignment(int32_t alignment) const { Put("VerticalAlignment", alignment); }
void TextBox::SetOrientation(int32_t orientation) const { Put("Orientation", orientation); }
void TextBox::SetAutoSize(bool on) const { Put("AutoSize", on); }
void TextBox::SetAddIndent(bool on) const { Put("AddIndent", on); }

Text Shape::Name() const { return GetText("Name"); }
int32_t Shape::Type() const { return GetInt("Type"); }
bool Shape::Visible() const { return GetBool("Visible"); }
void Shape::SetVisible(bool visible) const { Put("Visible", visible); }

float Shape::Left() const { return GetSingle("Left"); }
void Shape::SetLeft(float left) const { Put("Left", left); }
float Shape::Top() const { return GetSingle("Top"); }
void Shape::SetTop(float top) const { Put("Top", top); }
float Shape::Width() const { return GetSingle("Width"); }
float Shape::Height() const { return GetSingle("Height"); }
void Shape::IncrementLeft(float points) const { Call("IncrementLeft", {points}); }
void Shape::IncrementTop(float points) const { Call("IncrementTop", {points}); }
void Shape::ScaleWidth(float factor) const { Call("ScaleWidth", {factor, true}); }
void Shape::ScaleHeight(float factor) const { Call("ScaleHeight", {factor, true}); }
void Shape::SetLockAspectRatio(bool locked) const { Put("LockAspectRatio", locked); }
void Shape::SetRotation(float degrees) const { Put("Rotation", degrees); }

void Shape::SetAdjustment(int32_t index, float value) const {
  GetObjectAs<Adjustments>("Adjustments").Set(index, value);
}

void Shape::SetPlacement(int32_t placement) const { Put("Placement", placement); }
void Shape::ZOrder(int32_t command) const { Call("ZOrder", {command}); }

LineFormat Shape::Line() const { return GetObjectAs<LineFormat>("Line"); }
FillFormat Shape::Fill() const { return GetObjectAs<FillFormat>("Fill"); }
ShadowFormat Shape::Shadow() const { return GetObjectAs<ShadowFormat>("Shadow"); }
ShapeNodes Shape::Nodes() const { return GetObjectAs<ShapeNodes>("Nodes"); }
TextBox Shape::AsTextBox() const { return GetObjectAs<TextBox>("DrawingObject"); }

Font2 Shape::TextRangeFont() const {
  return GetObjectAs<Waypoint>("TextFrame2")
      .GetObjectAs<Waypoint>("TextRange")
      .GetObjectAs<Font2>("Font");
}

void Shape::Select() const { Call("Select"); }
void Shape::Delete() const { Call("Delete"); }

int32_t ShapeRange::Count() const { return GetInt("Count"); }
Shape ShapeRange::Item(int32_t index) const { return GetObjectAs<Shape>("Item", {index}); }
Text ShapeRange::Name() const { return GetText("Name"); }
Shape ShapeRange::Group() const { return GetObjectAs<Shape>("Group"); }
void ShapeRange::Select() const { Call("Select"); }

void FreeformBuilder::AddNode(Point position) const {
  Call("AddNodes", {msoSegmentLine, msoEditingAuto, position.x, position.y});
}

Shape FreeformBuilder::ConvertToShape() const { return GetObjectAs<Shape>("ConvertToShape"); }

int32_t Shapes::Count() const { return GetInt("Count"); }
Shape Shapes::Item(int32_t index) const { return GetObjectAs<Shape>("Item", {index}); }
Shape Shapes::Item(TextView name) const { return GetObjectAs<Shape>("Item", {name}); }

std::optional<Shape> Shapes::Find(TextView name) const {
  Shape shape{FindItem(name)};
  // Excel's own lookup ignores letter case.
  if (!shape || shape.Name() != name) return std::nullopt;
  return shape;
}

std::vector<Text> Shapes::Names() const {
  std::vector<Text> names;
  for (int32_t index = 1, count = Count(); index <= count; ++index) {
    names.push_back(Item(index).Name());
  }
  return names;
}

ShapeRange Shapes::Range(std::span<const Text> names) const {
  return GetObjectAs<ShapeRange>("Range", {Array::List({names.begin(), names.end()})});
}

Shape Shapes::AddLine(Point from, Point to) const {
  return GetObjectAs<Shape>("AddLine", {from.x, from.y, to.x, to.y});
}

Shape Shapes::AddShape(int32_t type, const Box& box) const {
  return GetObjectAs<Shape>("AddShape", {type, box.left, box.top, box.width, box.height});
}

Shape Shapes::AddTextbox(int32_t orientation, const Box& box) const {
  return GetObjectAs<Shape>("AddTextbox", {orientation, box.left, box.top, box.width, box.height});
}

Shape Shapes::AddPicture(TextView path, Point top_left) const {
  return GetObjectAs<Shape>("AddPicture", {path, /*LinkToFile=*/false, /*SaveWithDocument=*/true,
                                           top_left.x, top_left.y, kNativeSize, kNativeSize});
}

FreeformBuilder Shapes::BuildFreeform(Point start) const {
  return GetObjectAs<FreeformBuilder>("BuildFreeform", {msoEditingAuto, start.x, start.y});
}

}  // namespace tarvelo::excel
