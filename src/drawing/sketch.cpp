// The shapes of a drawing that is not finished yet.
#include "drawing/sketch.h"

#include "runtime/error.h"

namespace tarvelo {
namespace {

// Excel refuses to convert a freeform whose nodes lie too close together, so they start out this
// far apart and are moved afterwards.
constexpr float kProvisionalStep = 10;

void InsertNodes(const excel::Shape& shape, const Path& path) {
  if (path.inserted.empty()) return;
  const excel::ShapeNodes nodes = shape.Nodes();
  for (const InsertedNode& node : path.inserted) {
    nodes.InsertAfter(node.after, node.parked);
    nodes.SetPosition(node.after + 1, node.position);
  }
}

// Asked for last: editing its nodes turns a line into a freeform, and its default name with it.
NamedShape Named(const excel::Shape& shape) { return {shape, shape.Name()}; }

}  // namespace

Sketch::~Sketch() {
  for (const excel::Shape& shape : loose_) CarryOn([&] { shape.Delete(); });
}

NamedShape Sketch::Line(const Path& path) {
  const excel::Shape line = Hold(shapes_.AddLine(path.corners.front(), path.corners.back()));
  InsertNodes(line, path);
  return Named(line);
}

NamedShape Sketch::StraightFreeform(const Path& path) {
  const excel::FreeformBuilder builder = shapes_.BuildFreeform(path.corners.front());
  builder.AddNode(path.corners.back());
  const excel::Shape line = Hold(builder.ConvertToShape());
  InsertNodes(line, path);
  return Named(line);
}

NamedShape Sketch::Freeform(const Path& path) {
  Point provisional = path.corners.front();
  const excel::FreeformBuilder builder = shapes_.BuildFreeform(provisional);
  for (size_t index = 1; index < path.corners.size(); ++index) {
    provisional = {provisional.x + kProvisionalStep, provisional.y + kProvisionalStep};
    builder.AddNode(provisional);
  }
  const excel::Shape freeform = Hold(builder.ConvertToShape());

  const excel::ShapeNodes nodes = freeform.Nodes();
  for (size_t index = 1; index < path.corners.size(); ++index) {
    nodes.SetPosition(static_cast<int32_t>(index + 1), path.corners[index]);
  }
  InsertNodes(freeform, path);
  return Named(freeform);
}

NamedShape Sketch::AutoShape(int32_t type, const excel::Box& box) {
  return Adopt(shapes_.AddShape(type, box));
}

NamedShape Sketch::Group(const std::vector<NamedShape>& members) {
  if (members.size() == 1) return members.front();

  std::vector<Text> names;
  names.reserve(members.size());
  for (const NamedShape& member : members) names.push_back(member.name);
  const excel::Shape group = shapes_.Range(names).Group();

  for (const NamedShape& member : members) {
    std::erase_if(loose_, [&](const excel::Shape& shape) {
      return shape.Automation() == member.shape.Automation();
    });
  }
  return Adopt(group);
}

NamedShape Sketch::Adopt(const excel::Shape& shape) { return Named(Hold(shape)); }

excel::Shape Sketch::Hold(const excel::Shape& shape) { return loose_.emplace_back(shape); }

}  // namespace tarvelo
