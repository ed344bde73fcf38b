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

}  // namespace

Sketch::~Sketch() {
  for (const excel::Shape& shape : loose_) CarryOn([&] { shape.Delete(); });
}

NamedShape Sketch::Line(const Path& path) {
  NamedShape line = Adopt(shapes_.AddLine(path.corners.front(), path.corners.back()));
  InsertNodes(line.shape, path);
  return line;
}

NamedShape Sketch::StraightFreeform(const Path& path) {
  const excel::FreeformBuilder builder = shapes_.BuildFreeform(path.corners.front());
  builder.AddNode(path.corners.back());
  NamedShape line = Adopt(builder.ConvertToShape());
  InsertNodes(line.shape, path);
  return line;
}

NamedShape Sketch::Freeform(const Path& path) {
  Point provisional = path.corners.front();
  const excel::FreeformBuilder builder = shapes_.BuildFreeform(provisional);
  for (size_t index = 1; index < path.corners.size(); ++index) {
    provisional = {provisional.x + kProvisionalStep, provisional.y + kProvisionalStep};
    builder.AddNode(provisional);
  }
  NamedShape freeform = Adopt(builder.ConvertToShape());

  const excel::ShapeNodes nodes = freeform.shape.Nodes();
  for (size_t index = 1; index < path.corners.size(); ++index) {
    nodes.SetPosition(static_cast<int32_t>(index + 1), path.corners[index]);
  }
  InsertNodes(freeform.shape, path);
  return freeform;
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

NamedShape Sketch::Adopt(const excel::Shape& shape) {
  loose_.push_back(shape);
  return {shape, shape.Name()};
}

}  // namespace tarvelo
