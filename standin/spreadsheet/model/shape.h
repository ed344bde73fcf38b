// The drawing objects of a sheet.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "spreadsheet/model/cell.h"

namespace standin {

// The values are Excel's shape types.
enum class ShapeType {
  kAutoShape = 1,
  kFreeform = 5,
  kGroup = 6,
  kLine = 9,
  kPicture = 13,
  kTextBox = 17
};

inline constexpr int32_t kRectangle = 1;
inline constexpr int32_t kOval = 9;
inline constexpr int32_t kBlockArc = 20;

struct ShapeColor {
  int32_t rgb = kBlack;
  // Set when the colour was chosen from the scheme; `rgb` then holds what it stands for.
  std::optional<int32_t> scheme;
};

struct LineFormat {
  bool visible = true;
  ShapeColor color;
  ShapeColor back_color{kWhite};
  float transparency = 0;
  float weight = 0.75F;
  int32_t dash_style = 1;
  // Single, or one of the compound lines.
  int32_t style = 1;
  int32_t begin_arrowhead_style = 1;
  int32_t begin_arrowhead_length = 2;
  int32_t begin_arrowhead_width = 2;
  int32_t end_arrowhead_style = 1;
  int32_t end_arrowhead_length = 2;
  int32_t end_arrowhead_width = 2;
};

struct FillFormat {
  bool visible = true;
  ShapeColor color{kWhite};
  float transparency = 0;
};

struct ShadowFormat {
  bool visible = false;
  ShapeColor color{0x808080};
  float transparency = 0;
  // One of the presets 1 to 20, or 0.
  int32_t type = 0;
};

struct TextFrame {
  Text text;
  Font font;
  // One for each character, or none while the whole text has the font's colour.
  std::vector<int32_t> character_colors;
  int32_t horizontal_alignment = kAlignLeft;
  int32_t vertical_alignment = kAlignTop;
  int32_t orientation = kHorizontalText;
  bool auto_size = false;
  bool add_indent = false;
  // Between the text and each side of the box.
  static constexpr float kMargin = 3;
};

struct Shape;
using ShapePtr = std::shared_ptr<Shape>;

struct Shape {
  Text name;
  ShapeType type = ShapeType::kAutoShape;
  // For an automatic shape: kRectangle, kOval or kBlockArc.
  int32_t auto_shape_type = kRectangle;
  // The frame before rotation. Lines, freeforms and groups have none of their own: see Bounds.
  Box frame;
  // Clockwise, in degrees, around the centre.
  float rotation = 0;
  // A block arc has two before version 12 (angle, inner radius), and three from then on (start
  // angle, end angle, thickness).
  std::vector<float> adjustments;
  // The path of a line or freeform.
  std::vector<Point> nodes;
  // A group's members, from back to front.
  std::vector<ShapePtr> members;

  LineFormat line;
  FillFormat fill;
  ShadowFormat shadow;
  TextFrame text_frame;
  Text picture_path;
  Size native_size;

  bool visible = true;
  bool lock_aspect_ratio = false;
  int32_t placement = 1;
  bool deleted = false;

  Box Bounds() const;
  void MoveBy(float right, float down);
  // Makes an auto-sized text box fit its text.
  void FitToText();
  // The shape itself, or all that a group holds at any depth, from back to front.
  std::vector<Shape*> Leaves();
  std::vector<const Shape*> Leaves() const;
};

// The outermost shapes of a sheet. Names match in any letter case.
class ShapeList {
 public:
  int32_t Count() const { return static_cast<int32_t>(by_depth_.size()); }
  // From back to front.
  const std::vector<ShapePtr>& All() const;
  // Null when there is none.
  ShapePtr Find(TextView name) const;
  bool Holds(const Shape& shape) const { return depths_.contains(&shape); }

  // Puts a shape in front, named by its kind and the next number, such as "Oval 3".
  ShapePtr Add(Shape shape, TextView kind);
  // The group takes the place of its frontmost member.
  ShapePtr Group(std::vector<ShapePtr> members);
  void Rename(ShapePtr shape, Text name);
  void BringToFront(ShapePtr shape);
  void SendToBack(ShapePtr shape);
  void Delete(ShapePtr shape);

 private:
  Text NextName(TextView kind);
  void Enter(const ShapePtr& shape, int64_t depth);
  // Returns the depth that the shape had.
  int64_t Withdraw(const Shape& shape);

  std::map<int64_t, ShapePtr> by_depth_;
  std::unordered_map<const Shape*, int64_t> depths_;
  std::unordered_multimap<Text, ShapePtr> by_name_;
  int64_t front_ = 0;
  int64_t back_ = 0;
  int32_t last_number_ = 0;
  mutable std::vector<ShapePtr> listed_;
  mutable bool listed_is_current_ = true;
};

}  // namespace standin
