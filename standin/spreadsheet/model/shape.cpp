// The drawing objects of a sheet.
#include "spreadsheet/model/shape.h"

#include "runtime/convert.h"
#include "runtime/cp932.h"

namespace standin {
namespace {

// Measures and moves drawing shapes, and keeps a sheet's outermost shapes in order of depth. Work
// on a group passes down through its members, which the group holds in place of the list. The list
// files a shape under its depth, its address and its lower-case name, and Enter and Withdraw
// change the three together. A change of name or depth therefore withdraws the shape first and
// then enters it again. Both steps also mark the listing that All returns as stale.
constexpr float kLineSpacing = 1.2F;
constexpr float kNarrowCharacterWidth = 0.55F;

Box BoxAround(const std::vector<Point>& points) {
  if (points.empty()) return {};
  Point low = points.front();
  Point high = low;
  for (const Point& point : points) {
    low = {std::min(low.x, point.x), std::min(low.y, point.y)};
    high = {std::max(high.x, point.x), std::max(high.y, point.y)};
  }
  return {low.x, low.y, high.x - low.x, high.y - low.y};
}

// An estimate that needs no fonts, and so is the same on every machine.
Size MeasureText(const TextFrame& frame) {
  const bool stacked = frame.orientation == kVerticalText;
  float longest = 0;
  float length = 0;
  float lines = 1;
  for (const char16_t character : frame.text) {
    if (character == u'\n') {
      ++lines;
      length = 0;
    } else if (character != u'\r') {
      length += stacked || tarvelo::IsDoubleByte(character) ? 1 : kNarrowCharacterWidth;
      longest = std::max(longest, length);
    }
  }
  // At font size 10, "AB" is 2 * 0.55 * 10 = 11 long and 1.2 * 10 = 12 across.
  const float along = longest * frame.font.size;
  const float across = lines * kLineSpacing * frame.font.size;
  return stacked ? Size{across, along} : Size{along, across};
}

template <class AnyShape>
void CollectLeaves(AnyShape& shape, std::vector<AnyShape*>& leaves) {
  if (shape.type != ShapeType::kGroup) leaves.push_back(&shape);
  // AnyShape is named here because a member is a plain Shape even under a const group, and
  // deducing it would clash with the vector of const pointers.
  for (const ShapePtr& member : shape.members) CollectLeaves<AnyShape>(*member, leaves);
}

void MarkDeleted(Shape& shape) {
  shape.deleted = true;
  for (const ShapePtr& member : shape.members) MarkDeleted(*member);
}

}  // namespace

Box Shape::Bounds() const {
  if (type != ShapeType::kGroup) return nodes.empty() ? frame : BoxAround(nodes);
  std::vector<Point> corners;
  for (const ShapePtr& member : members) {
    const Box box = member->Bounds();
    corners.push_back({box.left, box.top});
    corners.push_back({box.left + box.width, box.top + box.height});
  }
  return BoxAround(corners);
}

void Shape::MoveBy(float right, float down) {
  frame.left += right;
  frame.top += down;
  // Bounds reads the nodes when there are some and the frame otherwise, so both have to move.
  for (Point& node : nodes) node = {node.x + right, node.y + down};
  for (const ShapePtr& member : members) member->MoveBy(right, down);
}

void Shape::FitToText() {
  if (!text_frame.auto_size) return;
  const Size size = MeasureText(text_frame);
  // The top left corner stays put. "AB" at font size 10 measures 11 by 12, and the margins make it
  // 17 by 18.
  frame.width = size.width + 2 * TextFrame::kMargin;
  frame.height = size.height + 2 * TextFrame::kMargin;
}

std::vector<Shape*> Shape::Leaves() {
  std::vector<Shape*> leaves;
  CollectLeaves(*this, leaves);
  return leaves;
}

std::vector<const Shape*> Shape::Leaves() const {
  std::vector<const Shape*> leaves;
  CollectLeaves(*this, leaves);
  return leaves;
}

const std::vector<ShapePtr>& ShapeList::All() const {
  if (!listed_is_current_) {
    listed_.clear();
    for (const auto& [depth, shape] : by_depth_) listed_.push_back(shape);
    listed_is_current_ = true;
  }
  return listed_;
}

// Of several shapes with one name, Excel finds the hindmost.
ShapePtr ShapeList::Find(TextView name) const {
  ShapePtr found;
  for (auto [entry, end] = by_name_.equal_range(tarvelo::ToLower(name)); entry != end; ++entry) {
    if (!found || depths_.at(entry->second.get()) < depths_.at(found.get())) found = entry->second;
  }
  return found;
}

ShapePtr ShapeList::Add(Shape shape, TextView kind) {
  shape.name = NextName(kind);
  auto added = std::make_shared<Shape>(std::move(shape));
  // Depths in front start at 1 and those of SendToBack at -1, so that no two shapes share one;
  // by_depth_ would drop the second.
  Enter(added, ++front_);
  return added;
}

ShapePtr ShapeList::Group(std::vector<ShapePtr> members) {
  std::map<int64_t, ShapePtr> ordered;
  for (ShapePtr& member : members) {
    const int64_t depth = Withdraw(*member);
    ordered.emplace(depth, std::move(member));
  }
  auto group =
      std::make_shared<Shape>(Shape{.name = NextName(u"Group"), .type = ShapeType::kGroup});
  for (auto& [depth, member] : ordered) group->members.push_back(std::move(member));
  // Members at depths 2 and 5 leave the group at 5, which their withdrawal has freed. There must
  // be at least one member.
  Enter(group, ordered.rbegin()->first);
  return group;
}

void ShapeList::Rename(ShapePtr shape, Text name) {
  // The old name is the key to the entry in by_name_, so the shape is withdrawn before its name
  // changes.
  const int64_t depth = Withdraw(*shape);
  shape->name = std::move(name);
  Enter(shape, depth);
}

void ShapeList::BringToFront(ShapePtr shape) {
  Withdraw(*shape);
  Enter(shape, ++front_);
}

void ShapeList::SendToBack(ShapePtr shape) {
  Withdraw(*shape);
  Enter(shape, --back_);
}

void ShapeList::Delete(ShapePtr shape) {
  Withdraw(*shape);
  MarkDeleted(*shape);
}

Text ShapeList::NextName(TextView kind) {
  return Text{kind}.append(u" ").append(tarvelo::ToText(++last_number_));
}

void ShapeList::Enter(const ShapePtr& shape, int64_t depth) {
  by_depth_.emplace(depth, shape);
  depths_.emplace(shape.get(), depth);
  by_name_.emplace(tarvelo::ToLower(shape->name), shape);
  listed_is_current_ = false;
}

int64_t ShapeList::Withdraw(const Shape& shape) {
  const int64_t depth = depths_.at(&shape);
  const auto [first, end] = by_name_.equal_range(tarvelo::ToLower(shape.name));
  // Several shapes can share a name, so the entry is picked by address.
  by_name_.erase(
      std::find_if(first, end, [&](const auto& entry) { return entry.second.get() == &shape; }));
  depths_.erase(&shape);
  by_depth_.erase(depth);
  listed_is_current_ = false;
  return depth;
}

}  // namespace standin
