// The shapes of a drawing that is not finished yet.
#pragma once

#include <vector>

#include "drawing/geometry.h"
#include "excel/shape.h"

namespace tarvelo {

struct NamedShape {
  excel::Shape shape;
  Text name;
};

// Makes shapes on a sheet, and takes them off again when it ends unless it is told to keep them.
class Sketch {
 public:
  explicit Sketch(excel::Shapes shapes) : shapes_(std::move(shapes)) {}
  Sketch(const Sketch&) = delete;
  Sketch& operator=(const Sketch&) = delete;
  ~Sketch();

  // A path of two corners, as a line shape or as a freeform.
  NamedShape Line(const Path& path);
  NamedShape StraightFreeform(const Path& path);
  // A path of any number of corners.
  NamedShape Freeform(const Path& path);
  NamedShape AutoShape(int32_t type, const excel::Box& box);
  // A single member is its own group.
  NamedShape Group(const std::vector<NamedShape>& members);
  // Takes charge of a shape that was made elsewhere.
  NamedShape Adopt(const excel::Shape& shape);

  void Keep() { loose_.clear(); }

 private:
  excel::Shape Hold(const excel::Shape& shape);

  excel::Shapes shapes_;
  // What has been made, and not been put into a group since.
  std::vector<excel::Shape> loose_;
};

}  // namespace tarvelo
