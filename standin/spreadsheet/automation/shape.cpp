// Shape, ShapeRange, and the older drawing objects that the selection gives.
#include <cmath>

#include "spreadsheet/automation/objects.h"

namespace standin {
namespace {

using tarvelo::Error;
using tarvelo::ToBool;

constexpr int32_t kBringToFront = 0;
constexpr int32_t kSendToBack = 1;

// One node of a line or freeform, by its index from 1.
struct Node : Drawn {
  // The node is kept as a number, not as a pointer, because an insertion can move the nodes in
  // memory. After one before it, the same index means another node.
  int32_t index = 1;

  // Excel gives the position as a table of one row, from 1: x in column 1 and y in column 2.
  Variant Points() const {
    const std::vector<Point>& nodes = Only().nodes;
    // The index was checked when the node was handed out, but the list is looked up afresh here,
    // so it is checked again.
    if (index > std::ssize(nodes)) RefuseArgument();
    const Point point = nodes[index - 1];
    tarvelo::Array table = tarvelo::Array::Table(1, 2, 1);
    table.At(1, 1) = point.x;
    table.At(1, 2) = point.y;
    return table;
  }

  static Class<Node> Members() {
    Class<Node> members{"ShapeNode"};
    members.ReadOnly("Points", &Node::Points);
    // Only straight segments and corners are made here.
    members.ReadOnly("SegmentType", [](Node&) { return 0; });
    members.ReadOnly("EditingType", [](Node&) { return 1; });
    return members;
  }
};

struct Nodes : Drawn {
  // Turns an index from 1 into an iterator and refuses any other index. The iterator holds until
  // the list of nodes changes, and Only makes this fail for several shapes.
  std::vector<Point>::iterator At(int32_t index) const {
    std::vector<Point>& nodes = Only().nodes;
    if (index < 1 || index > std::ssize(nodes)) RefuseArgument();
    return nodes.begin() + (index - 1);
  }

  void Insert(const Args& arguments) const {
    CheckStraightNode(arguments[1], arguments[2]);
    const Point point = arguments.PointAt(3);
    // The new node goes behind the given one: after index 2 of 3 nodes it becomes the third, and
    // the old third becomes the fourth. Nothing between here and the insertion may change the
    // list, or the iterator would no longer hold.
    const auto after = At(arguments.Int(0)) + 1;
    // Called for its check alone. It comes after the arguments have been read and before the first
    // change, so a refusal leaves the shape as it was.
    Unprotected();
    Only().nodes.insert(after, point);
    // With a node added, even a former line is a freeform, and AutoShapeType then answers "not
    // primitive" instead of "mixed".
    Only().type = ShapeType::kFreeform;
  }

  static Class<Nodes> Members() {
    Class<Nodes> members{"ShapeNodes"};
    members.Items([](Nodes& self) { return self.Only().nodes.size(); },
                  [](Nodes& self, const Args& arguments) {
                    const int32_t index = arguments.Int(0);
                    // The result is not needed: the call makes a wrong index fail here and not at
                    // the first use of the node.
                    self.At(index);
                    return Expose(Node{self, index});
                  });
    members.Action("Insert", 5, &Nodes::Insert);
    members.Action("SetPosition", 3, [](Nodes& self, const Args& arguments) {
      const Point point = arguments.PointAt(1);
      // The reference is taken first, so a wrong index is reported before protection is looked at.
      // The point is written last.
      Point& node = *self.At(arguments.Int(0));
      self.Unprotected();
      node = point;
    });
    return members;
  }
};

struct Adjustments : Drawn {
  // Gives a reference into the shape, which the getter reads and the setter assigns through.
  // Indexes run from 1.
  float& At(const Args& arguments) const {
    const int32_t index = arguments.Int(0);
    if (index < 1 || index > std::ssize(Only().adjustments)) RefuseArgument();
    return Only().adjustments[index - 1];
  }

  static Class<Adjustments> Members() {
    Class<Adjustments> members{"Adjustments"};
    members.ReadOnly("Count", [](Adjustments& self) {
      return static_cast<int32_t>(self.Only().adjustments.size());
    });
    members.Property(
        "Item", &Adjustments::At,
        [](Adjustments& self, const Args& arguments, const Variant& value) {
          float& adjustment = self.At(arguments);
          // The value is converted before the assignment, so one that FiniteSingle rejects leaves
          // the old adjustment in place.
          const float converted = FiniteSingle(value);
          self.Unprotected();
          adjustment = converted;
        },
        1);
    members.SetDefault("Item");
    return members;
  }
};

// The sheet's list, for work that a member of a group cannot take part in.
ShapeList& ListOf(const Drawn& drawn) {
  // Going through Unprotected means that renaming, deleting, ordering and grouping all pass the
  // protection check here and need none of their own.
  ShapeList& list = drawn.Unprotected().shapes;
  for (const ShapePtr& shape : drawn.shapes) {
    // Members of a group are held by the group and not by the sheet's list. All shapes are checked
    // before the list is returned, so a refusal comes before any of them is changed.
    if (!list.Holds(*shape)) Refuse(u"グループ内の図形にこの操作はできません。");
  }
  return list;
}

void Move(const Drawn& drawn, float right, float down) {
  drawn.Unprotected();
  for (const ShapePtr& shape : drawn.shapes) shape->MoveBy(right, down);
}

// A shape cannot be put beyond the top or left edge of the sheet.
void Place(const Drawn& drawn, float Box::*side, const Variant& value) {
  const float position = std::max(FiniteSingle(value), 0.0F);
  Shape& shape = drawn.Only();
  // The shape is moved by the difference and not simply given a new frame, so that MoveBy can take
  // along whatever belongs to it. From 30 to 12 the distance is -18. A negative position has
  // already become 0.
  const float distance = position - shape.Bounds().*side;
  Move(drawn, side == &Box::left ? distance : 0, side == &Box::top ? distance : 0);
  // Adding a distance to a float can miss the target by a rounding error, so the side is set to
  // the exact position afterwards.
  shape.frame.*side = position;
}

void Resize(const Drawn& drawn, float Box::*side, float size) {
  Shape& shape = drawn.Only();
  // Shapes made of nodes or members cannot be resized here, since changing the frame alone would
  // leave their parts as they were. A size of 0 is allowed.
  if (size < 0 || !shape.nodes.empty() || !shape.members.empty()) RefuseArgument();
  drawn.Unprotected();
  if (shape.lock_aspect_ratio && shape.frame.*side > 0) {
    // The other side grows by the same factor: with width 100 set to 150, a height of 40 becomes
    // 60. This must happen before the side itself is overwritten, as it needs the old size. A side
    // of 0 is skipped to avoid dividing by it.
    shape.frame.*(side == &Box::width ? &Box::height : &Box::width) *= size / shape.frame.*side;
  }
  shape.frame.*side = size;
}

// The arguments are the factor, and whether it is relative to a picture's native size.
void Scale(const Drawn& drawn, float Box::*side, const Args& arguments) {
  Shape& shape = drawn.Only();
  // By default the factor applies to the present size, and Resize does the work with its checks
  // and its locked ratio: 0.5 turns a width of 80 into 40.
  if (!arguments.BoolOr(1, false))
    return Resize(drawn, side, shape.frame.*side * arguments.Single(0));
  if (shape.type != ShapeType::kPicture) RefuseArgument();
  drawn.Unprotected();
  // The native size is the base here, so using the same factor twice gives the same result. This
  // path sets the one side and leaves the other alone.
  const float native = side == &Box::width ? shape.native_size.width : shape.native_size.height;
  shape.frame.*side = native * arguments.Single(0);
}

void Select(const Drawn& drawn, const Args& arguments) {
  drawn.RequireActive();
  std::vector<ShapePtr> selected;
  // The argument says whether to replace the selection, which is the default. False starts from
  // the shapes already selected.
  if (!arguments.BoolOr(0, true)) selected = drawn.sheet->selection.shapes;
  for (const ShapePtr& shape : drawn.shapes) {
    // The new selection is built in a local list, so a hidden shape stops the work before the
    // present selection is touched.
    if (!shape->visible) Refuse(u"非表示の図形は選択できません。");
    // A shape that is already selected moves to the end instead of appearing twice: selecting A on
    // top of A and B gives B, A.
    std::erase(selected, shape);
    selected.push_back(shape);
  }
  drawn.App().SelectShapes(std::move(selected));
}

void Delete(const Drawn& drawn) {
  // ListOf checks every shape before the first one is deleted. The drawn object keeps its
  // pointers, so CheckAlive can still read the deleted flag afterwards.
  ShapeList& list = ListOf(drawn);
  for (const ShapePtr& shape : drawn.shapes) list.Delete(shape);
}

void ZOrder(const Drawn& drawn, const Args& arguments) {
  const bool to_front = OneOf(arguments[0], {kBringToFront, kSendToBack}) == kBringToFront;
  ShapeList& list = ListOf(drawn);
  for (const ShapePtr& shape : drawn.shapes) {
    if (to_front) {
      list.BringToFront(shape);
    } else {
      list.SendToBack(shape);
    }
  }
}

Variant Group(const Drawn& drawn) {
  // Checked before ListOf, so too few shapes are reported first, even on a protected sheet.
  if (drawn.shapes.size() < 2) Refuse(u"グループ化には 2 つ以上の図形が必要です。");
  return ShapeObject(drawn, ListOf(drawn).Group(drawn.shapes));
}

// What Excel answers for shapes that are not automatic shapes: a text box or picture counts as a
// rectangle, a freeform is "not primitive", and a line or group is "mixed".
int32_t AutoShapeType(const Shape& shape) {
  constexpr int32_t kMixed = -2;
  constexpr int32_t kNotPrimitive = 138;
  switch (shape.type) {
    case ShapeType::kAutoShape:
      return shape.auto_shape_type;
    case ShapeType::kTextBox:
    case ShapeType::kPicture:
      return kRectangle;
    case ShapeType::kFreeform:
      return kNotPrimitive;
    case ShapeType::kGroup:
    // These leave the switch for the mixed answer. There is no default label, so a compiler can
    // warn here when a shape type is added.
    case ShapeType::kLine:
      break;
  }
  return kMixed;
}

float Degrees(const Variant& value) {
  // fmod keeps the sign of its argument, so a negative turn needs one more full circle: 450 gives
  // 90, while -90 stays -90 and becomes 270.
  const float turned = std::fmod(FiniteSingle(value), 360.0F);
  return turned < 0 ? turned + 360 : turned;
}

template <class Self, class T>
void ShapeField(Class<Self>& members, std::string_view name, T Shape::*field,
                T (*convert)(const Variant&)) {
  // Reading asks the first shape alone, even when others differ, while writing sets all of them.
  // The value is converted once, before protection is checked and any shape is changed, so a bad
  // value changes none.
  members.Property(
      name, [field](Self& self) { return DrawingValue(*self.shapes.front().*field); },
      [=](Self& self, const Variant& value) {
        const T converted = convert(value);
        self.Unprotected();
        for (const ShapePtr& shape : self.shapes) *shape.*field = converted;
      });
}

template <class Self>
void AddCommonMembers(Class<Self>& members) {
  members.Property(
      "Name", [](Self& self) { return self.Only().name; },
      [](Self& self, const Variant& name) {
        // Called for its check alone, so that a name cannot be given to several shapes at once.
        self.Only();
        ListOf(self).Rename(self.shapes.front(), tarvelo::ToText(name));
      });
  // One loop makes the four position and size properties from the table of sides. Each handler
  // copies its member pointer, because it is called long after the loop has ended.
  for (const auto& [name, side] : kBoxSides) {
    members.Property(
        name, [side = side](Self& self) { return self.Only().Bounds().*side; },
        [side = side](Self& self, const Variant& value) {
          // Left and top move the shape and turn negative values into 0. Width and height resize
          // it and refuse negative values.
          if (side == &Box::left || side == &Box::top) return Place(self, side, value);
          Resize(self, side, FiniteSingle(value));
        });
  }
  ShapeField(members, "Visible", &Shape::visible, ToBool);
  members.Action("Select", 1, Select);
  members.Action("Delete", 0, Delete);
}

template <class Self>
void AddPlacement(Class<Self>& members) {
  ShapeField(
      members, "Placement", &Shape::placement, +[](const Variant& value) {
        return OneOf(value, {1, 2, 3});
      });
}

// What Shape and ShapeRange both have.
template <class Self>
void AddShapeMembers(Class<Self>& members) {
  AddCommonMembers(members);
  members.ReadOnly("Type", [](Self& self) { return static_cast<int32_t>(self.Only().type); });
  ShapeField(members, "Rotation", &Shape::rotation, Degrees);
  ShapeField(members, "LockAspectRatio", &Shape::lock_aspect_ratio, ToBool);
  members.ReadOnly("Line", LineObject);
  members.ReadOnly("Fill", FillObject);
  members.ReadOnly("Shadow", ShadowObject);
  members.ReadOnly("TextFrame", TextFrameObject);
  members.ReadOnly("TextFrame2", TextFrame2Object);
  members.Collection("Nodes", [](Self& self) { return Expose(Nodes{self}); });
  members.ReadOnly("AutoShapeType", [](Self& self) { return AutoShapeType(self.Only()); });
  members.Collection("Adjustments", [](Self& self) { return Expose(Adjustments{self}); });
  members.Collection("GroupItems", [](Self& self) {
    if (self.Only().type != ShapeType::kGroup) Refuse(u"この図形はグループではありません。");
    // The members become a range of their own on the same sheet. They are not in the sheet's list,
    // so ListOf refuses to delete, reorder or group them, while moving and formatting do not go
    // through it.
    return ShapeRangeObject({self, self.Only().members}, "GroupShapes");
  });
  members.Action("ZOrder", 1, ZOrder);
  // The increments are relative and move every shape of the range, whereas setting Left or Top
  // works for a single shape.
  members.Action("IncrementLeft", 1,
                 [](Self& self, const Args& arguments) { Move(self, arguments.Single(0), 0); });
  members.Action("IncrementTop", 1,
                 [](Self& self, const Args& arguments) { Move(self, 0, arguments.Single(0)); });
  members.Action("ScaleWidth", 3,
                 [](Self& self, const Args& arguments) { Scale(self, &Box::width, arguments); });
  members.Action("ScaleHeight", 3,
                 [](Self& self, const Args& arguments) { Scale(self, &Box::height, arguments); });
}

struct OneShape : Drawn {
  static Class<OneShape> Members() {
    Class<OneShape> members{"Shape"};
    AddShapeMembers(members);
    AddPlacement(members);
    members.ReadOnly("DrawingObject", DrawingObject);
    return members;
  }
};

struct ShapeRange : Drawn {
  static Class<ShapeRange> Members() {
    Class<ShapeRange> members{"ShapeRange"};
    AddShapeMembers(members);
    members.Items([](ShapeRange& self) { return self.shapes.size(); },
                  [](ShapeRange& self, const Args& arguments) {
                    return ShapeObject(
                        self, ItemAt(self.shapes, arguments.Int(0), tarvelo::kInvalidArgument));
                  });
    members.Action("Group", 0, Group);
    return members;
  }
};

// One type serves both a single older object and a collection of them. DrawingObject picks the
// class name that scripts see.
struct Legacy : Drawn {
  int32_t Count() const {
    // A single object has no Count, so it answers as if the member did not exist.
    if (shapes.size() == 1) throw Error(tarvelo::kUnknownMember);
    return static_cast<int32_t>(shapes.size());
  }

  template <class T>
  static void FrameField(Class<Legacy>& members, std::string_view name, T TextFrame::*field,
                         T (*convert)(const Variant&)) {
    members.Property(
        name, [field](Legacy& self) { return TextShape(self).text_frame.*field; },
        [=](Legacy& self, const Variant& value) {
          self.Unprotected();
          for (const ShapePtr& each : self.shapes) {
            // Each shape is wrapped on its own, so that TextShape judges it alone and not as one
            // of several.
            Shape& shape = TextShape({self, {each}});
            shape.text_frame.*field = convert(value);
            // The text settings can change the space that the text needs, so the shape is fitted
            // again after each change.
            shape.FitToText();
          }
        });
  }

  static Class<Legacy> Members() {
    Class<Legacy> members{"DrawingObjects"};
    AddCommonMembers(members);
    AddPlacement(members);
    members.ReadOnly("Count", &Legacy::Count);
    members.Collection("ShapeRange", [](Legacy& self) { return ShapeRangeObject(self); });
    members.Property(
        "Text", [](Legacy& self) { return TextShape(self).text_frame.text; }, SetShapeText);
    members.Query("Characters", 2, [](Legacy& self, const Args& arguments) {
      return CharactersObject(self, arguments);
    });
    members.ReadOnly("Font", [](Legacy& self) { return FontObject(self); });
    FrameField(members, "HorizontalAlignment", &TextFrame::horizontal_alignment,
               HorizontalAlignment);
    FrameField(members, "VerticalAlignment", &TextFrame::vertical_alignment, VerticalAlignment);
    FrameField(
        members, "Orientation", &TextFrame::orientation, +[](const Variant& value) {
          // Text in shapes is either horizontal or vertical here; the degrees that cells accept
          // are refused.
          return OneOf(value, {kHorizontalText, kVerticalText});
        });
    FrameField(members, "AutoSize", &TextFrame::auto_size, ToBool);
    FrameField(members, "AddIndent", &TextFrame::add_indent, ToBool);
    return members;
  }
};

std::string_view LegacyClassName(const Shape& shape) {
  switch (shape.type) {
    case ShapeType::kFreeform:
      return "Drawing";
    case ShapeType::kGroup:
      return "GroupObject";
    case ShapeType::kLine:
      return "Line";
    case ShapeType::kPicture:
      return "Picture";
    case ShapeType::kTextBox:
      return "TextBox";
    case ShapeType::kAutoShape:
      break;
  }
  // Among the automatic shapes only the oval has a class of its own, and all others answer as
  // Rectangle.
  return shape.auto_shape_type == kOval ? "Oval" : "Rectangle";
}

}  // namespace

void Drawn::CheckAlive() const {
  // The sheet is checked before the shapes. A script can hold an object after its shape is gone;
  // the shared pointer keeps the flag readable, and the use ends in an error.
  OnSheet::CheckAlive();
  for (const ShapePtr& shape : shapes) {
    if (shape->deleted) throw Error(tarvelo::kObjectRequired);
  }
}

// Guards the members that make sense for one shape only. None or several give the error for an
// unknown member, as if the range did not have it.
Shape& Drawn::Only() const {
  if (shapes.size() != 1) throw Error(tarvelo::kUnknownMember);
  return *shapes.front();
}

// Joins the leaves of the shapes in their order. The pointers do not own anything, so they are
// good only while the shapes exist.
std::vector<Shape*> Drawn::Leaves() const {
  std::vector<Shape*> leaves;
  for (const ShapePtr& shape : shapes) {
    const std::vector<Shape*> own = shape->Leaves();
    leaves.insert(leaves.end(), own.begin(), own.end());
  }
  return leaves;
}

Variant ShapeObject(const OnSheet& place, const ShapePtr& shape) {
  // The outer braces fill the Drawn part, and the inner ones its place on the sheet and its list
  // of one shape.
  return Expose(OneShape{{place, {shape}}});
}

Variant ShapeRangeObject(const Drawn& drawn, std::string_view class_name) {
  // The class name can differ from the type, which lets the members of a group answer as
  // GroupShapes with the same code.
  return Expose(ShapeRange{drawn}, class_name);
}

Variant DrawingObject(const Drawn& drawn) {
  // Only is reached just when there is one shape, as it would throw for several.
  return Expose(Legacy{drawn}, drawn.shapes.size() == 1 ? LegacyClassName(drawn.Only()) : "");
}

}  // namespace standin
