// The cipher's building blocks: its key, its generator and the passes that move characters.
// Cipher texts live in people's workbooks, so no number here may ever change.
#pragma once

#include <cstddef>
#include <cstdint>

#include "runtime/text.h"

namespace tarvelo::cipher {

// Up to this length of password, a key and its multiples fit into 32 bits.
inline constexpr size_t kMaxPasswordLength = 255;

enum class Direction { kForward, kInverse };

// The same seed gives the same draws on every machine.
class Generator {
 public:
  explicit Generator(uint32_t seed) : state_(seed) {}

  // A whole number from 0 to count - 1.
  size_t Below(size_t count);

 private:
  uint32_t state_;
};

// A character's code page 932 code, negative for two bytes. One that the page lacks counts as "?".
int32_t CodeOf(char16_t character);

// Characters beyond the longest password do not count.
uint32_t KeyOf(TextView password);

// Exchanges characters along a chain of drawn positions.
Text Ango_Shuffle(Text text, uint32_t seed, Direction direction);
// Exchanges every character with a drawn partner.
Text Ango_PairSwap(Text text, uint32_t key, Direction direction);

}  // namespace tarvelo::cipher
