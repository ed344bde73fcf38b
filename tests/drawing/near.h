// Compares paths to a hundredth of a point.
#pragma once

#include <cmath>
#include <vector>

#include "drawing/geometry.h"
#include "support/expect.h"

namespace tarvelo::test {

using Points = std::vector<Point>;

// The node type is a parameter because the model's shapes have a point type of their own.
template <class AnyPoint>
testing::AssertionResult RunsThrough(const std::vector<AnyPoint>& nodes, const Points& expected) {
  // With both end iterators given, paths of different length compare as unequal and neither is
  // read past its end.
  const bool same = std::equal(nodes.begin(), nodes.end(), expected.begin(), expected.end(),
                               [](const AnyPoint& node, Point point) {
                                 // This is the distance, not each axis alone: 0.008 off in both
                                 // directions is about 0.0113 and fails.
                                 return std::hypot(node.x - point.x, node.y - point.y) < 0.01;
                               });
  if (same) return testing::AssertionSuccess();
  auto failure = testing::AssertionFailure() << "it runs through";
  for (const AnyPoint& node : nodes) failure << " (" << node.x << ", " << node.y << ")";
  return failure;
}

}  // namespace tarvelo::test
