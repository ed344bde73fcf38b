// The Shapes collection: finding and making shapes.
#include "spreadsheet/automation/objects.h"

namespace standin {
namespace {

// Finds the shapes of a sheet and makes new ones. Shapes looks them up by name or index, gathers
// several into a range, and adds lines, basic shapes, text boxes and pictures, while Pictures
// inserts a picture at the active cell; both picture routes share AddPicture. New shapes go
// through Unprotected into the sheet's own list and come back wrapped as objects. A freeform takes
// steps in order: BuildFreeform starts a builder with one point, AddNodes appends more, and
// ConvertToShape puts the result on the sheet.
constexpr Size kUnmeasuredPicture{24, 18};

// Takes four arguments from index on as left, top, width and height. A size of zero is allowed and
// a negative one refused, while left and top are not limited here.
Box BoxAt(const Args& arguments, size_t index) {
  const Box box{arguments.Single(index), arguments.Single(index + 1), arguments.Single(index + 2),
                arguments.Single(index + 3)};
  if (box.width < 0 || box.height < 0) RefuseArgument();
  return box;
}

ShapePtr AddPicture(const OnSheet& place, const Text& path, Point top_left) {
  const auto& measure = place.App().hooks.measure_picture;
  // Two cases must stay apart: without a measuring hook the picture gets the stock size of 24 by
  // 18, but a hook that returns nothing means the file was not found.
  const std::optional<Size> size = measure ? measure(path) : kUnmeasuredPicture;
  if (!size) Refuse(u"指定したファイルが見つかりませんでした。");
  return place.Unprotected().shapes.Add(
      {.type = ShapeType::kPicture,
       .frame = {top_left.x, top_left.y, size->width, size->height},
       .line = {.visible = false},
       .fill = {.visible = false},
       .picture_path = path,
       .native_size = *size,
       .lock_aspect_ratio = true},
      u"Picture");
}

struct Pictures : OnSheet {
  Variant Insert(const Args& arguments) const {
    // Uses the active cell of this object's own sheet, which need not be the active sheet.
    const Box cell = sheet->BoxOf(Area::Of(sheet->selection.active_cell));
    return DrawingObject({*this, {AddPicture(*this, arguments.String(0), {cell.left, cell.top})}});
  }

  static Class<Pictures> Members() {
    Class<Pictures> members{"Pictures"};
    members.Action("Insert", 1, &Pictures::Insert);
    return members;
  }
};

// Holds the points gathered so far. The sheet is not touched until ConvertToShape, so a builder
// that is dropped leaves nothing behind.
struct FreeformBuilder : OnSheet {
  std::vector<Point> nodes;

  void AddNodes(const Args& arguments) {
    // Checked before the push, so a refused call adds no node.
    CheckStraightNode(arguments[0], arguments[1]);
    nodes.push_back(arguments.PointAt(2));
  }

  Variant ConvertToShape() const {
    // BuildFreeform already supplies the first point, so a single AddNodes call is enough to reach
    // two.
    if (nodes.size() < 2) Refuse(u"フリーフォームには 2 つ以上の頂点が必要です。");
    // The nodes are copied, so the builder keeps them, and converting again adds another shape.
    return ShapeObject(*this, Unprotected().shapes.Add(
                                  {.type = ShapeType::kFreeform, .nodes = nodes}, u"Freeform"));
  }

  static Class<FreeformBuilder> Members() {
    Class<FreeformBuilder> members{"FreeformBuilder"};
    members.Action("AddNodes", 4, &FreeformBuilder::AddNodes);
    members.Action("ConvertToShape", 0, &FreeformBuilder::ConvertToShape);
    return members;
  }
};

struct Shapes : OnSheet {
  // By name, or by an index from 1.
  ShapePtr Find(const Variant& key) const {
    // A text key is taken as a name even when it spells a number, so the text "2" looks for a
    // shape called 2 and not for the second shape.
    if (const Text* name = key.If<Text>()) {
      ShapePtr shape = sheet->shapes.Find(*name);
      if (!shape) RefuseArgument(u"指定した名前のアイテムが見つかりませんでした。");
      return shape;
    }
    const int32_t index = tarvelo::ToInt32(key);
    if (index < 1 || index > sheet->shapes.Count()) RefuseArgument();
    return sheet->shapes.All()[index - 1];
  }

  Variant Range(const Args& arguments) const {
    Drawn drawn{*this};
    // A shape enters the range once, at its first mention. Giving index 1 together with the name
    // of that same shape yields a range of one, so later edits do not reach it twice.
    std::set<const Shape*> seen;
    for (const Variant& key :
         arguments[0].IsArray() ? arguments[0].AsArray().Items() : std::vector{arguments[0]}) {
      ShapePtr shape = Find(key);
      if (seen.insert(shape.get()).second) drawn.shapes.push_back(std::move(shape));
    }
    // An empty array is refused because range objects rely on a first shape, as the format objects
    // do when they read.
    if (drawn.shapes.empty()) RefuseArgument();
    return ShapeRangeObject(drawn);
  }

  // Version 12 renamed some kinds of shape.
  Variant Add(Shape shape, TextView old_kind, TextView new_kind) const {
    return ShapeObject(*this, Unprotected().shapes.Add(std::move(shape),
                                                       App().version < 12 ? old_kind : new_kind));
  }

  // Arguments 0 and 1 are one end and 2 and 3 the other: the second pair is a position, not a
  // width and height.
  Variant AddLine(const Args& arguments) const {
    return Add({.type = ShapeType::kLine,
                .nodes = {arguments.PointAt(0), arguments.PointAt(2)},
                .fill = {.visible = false}},
               u"Line", u"Straight Connector");
  }

  Variant AddShape(const Args& arguments) const {
    Shape shape{.auto_shape_type = OneOf(arguments[0], {kRectangle, kOval, kBlockArc}),
                .frame = BoxAt(arguments, 1)};
    if (shape.auto_shape_type == kBlockArc) {
      // From version 12 on there is one more adjustment, and 0.25 moves from second to third
      // place. Code that reads adjustments by position must take the version into account.
      shape.adjustments =
          App().version < 12 ? std::vector<float>{180, 0.25F} : std::vector<float>{180, 0, 0.25F};
      return Add(std::move(shape), u"AutoShape", u"Block Arc");
    }
    const TextView kind = shape.auto_shape_type == kOval ? u"Oval" : u"Rectangle";
    return Add(std::move(shape), kind, kind);
  }

  Variant AddTextbox(const Args& arguments) const {
    Shape shape{.type = ShapeType::kTextBox, .frame = BoxAt(arguments, 1)};
    shape.text_frame.orientation = TextOrientation(arguments[0]);
    return Add(std::move(shape), u"Text Box", u"TextBox");
  }

  // The arguments are the file, two flags and the frame, where -1 keeps the native size.
  Variant AddSizedPicture(const Args& arguments) const {
    // Read before the picture is added, so a size that cannot be converted is refused while the
    // sheet is still unchanged.
    const Point size = arguments.PointAt(5);
    const ShapePtr picture = AddPicture(*this, arguments.String(0), arguments.PointAt(3));
    // Width and height are handled apart, and any negative number keeps the native value. For a 24
    // by 18 picture, 100 and -1 give 100 by 18; the locked aspect ratio is not applied here.
    if (size.x >= 0) picture->frame.width = size.x;
    if (size.y >= 0) picture->frame.height = size.y;
    return ShapeObject(*this, picture);
  }

  Variant BuildFreeform(const Args& arguments) const {
    // Called just for its check; the builder does not keep the value.
    OneOf(arguments[0], {0, 1});
    return Expose(FreeformBuilder{*this, {arguments.PointAt(1)}});
  }

  static Class<Shapes> Members() {
    Class<Shapes> members{"Shapes"};
    members.Items([](Shapes& self) { return self.sheet->shapes.Count(); },
                  [](Shapes& self, const Args& arguments) {
                    return ShapeObject(self, self.Find(arguments[0]));
                  });
    members.Query("Range", 1, &Shapes::Range);
    members.Action("AddLine", 4, &Shapes::AddLine);
    members.Action("AddShape", 5, &Shapes::AddShape);
    members.Action("AddTextbox", 5, &Shapes::AddTextbox);
    members.Action("AddPicture", 7, &Shapes::AddSizedPicture);
    members.Query("BuildFreeform", 3, &Shapes::BuildFreeform);
    return members;
  }
};

}  // namespace

// Only segment type 0 is accepted, with editing type 0 or 1. The results are dropped, since the
// calls matter for what they refuse.
void CheckStraightNode(const Variant& segment_type, const Variant& editing_type) {
  OneOf(segment_type, {0});
  OneOf(editing_type, {0, 1});
}

Variant ShapesObject(const OnSheet& place) { return Expose(Shapes{place}); }
Variant PicturesObject(const OnSheet& place) { return Expose(Pictures{place}); }

}  // namespace standin
