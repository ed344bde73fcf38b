// Seeded damage to texts and files.
#pragma once

#include <cstdint>
#include <random>
#include <string>

#include "runtime/text.h"

namespace tarvelo::test {

// One seed gives the same damage with every compiler.
class Mutator {
 public:
  explicit Mutator(uint32_t seed) : random_(seed) {}

  // From 0 to count - 1.
  size_t Below(size_t count) { return random_() % count; }

  // Pieces are dropped, repeated or replaced by what a reader is likely to trip over.
  Text Mutated(Text text);
  // The same for code page 932 text, in which some bytes may then be overwritten.
  std::string MutatedFile(std::string_view bytes);

 private:
  void Edit(Text& text);
  TextView AwkwardText();

  std::mt19937 random_;
};

}  // namespace tarvelo::test
