// The cipher's building blocks: its key, its generator and the passes that move characters.
#include "text/cipher_passes.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "runtime/cp932.h"

namespace tarvelo::cipher {
namespace {

struct Multipliers {
  int64_t position;
  int64_t angle;
};
constexpr Multipliers kForOddCode{7919, 30011};
constexpr Multipliers kForEvenCode{6007, 20011};

// Sines and cosines are kept as whole ten-thousandths, which every maths library agrees on.
constexpr double kScale = 10000;
constexpr uint32_t kSwapOffset = 2003;

int64_t Scaled(double value) { return std::llround(std::abs(value) * kScale); }

uint32_t Unscaled(int64_t value) {
  return static_cast<uint32_t>(std::nearbyint(static_cast<double>(value) / kScale));
}

using Exchange = std::pair<size_t, size_t>;

Text Exchanged(Text text, std::vector<Exchange> exchanges, Direction direction) {
  if (direction == Direction::kInverse) std::reverse(exchanges.begin(), exchanges.end());
  for (const auto& [first, second] : exchanges) std::swap(text[first], text[second]);
  return text;
}

}  // namespace

size_t Generator::Below(size_t count) {
  state_ += 0x9E3779B9;
  uint32_t mixed = state_;
  mixed = (mixed ^ (mixed >> 16)) * 0x85EBCA6B;
  mixed = (mixed ^ (mixed >> 13)) * 0xC2B2AE35;
  const uint64_t fraction = (mixed ^ (mixed >> 16)) >> 8;
  return static_cast<size_t>((count * fraction) >> 24);
}

int32_t CodeOf(char16_t character) {
  return static_cast<int16_t>(Cp932Code(character).value_or(u'?'));
}

uint32_t KeyOf(TextView password) {
  uint32_t key = 0;
  int32_t position = 0;
  for (const char16_t character : password.substr(0, kMaxPasswordLength)) {
    ++position;
    const int32_t code = CodeOf(character);
    const int64_t sine = Scaled(std::sin(code * position));
    const int64_t cosine = Scaled(std::cos(position * position - code));
    const Multipliers& by = code % 2 != 0 ? kForOddCode : kForEvenCode;
    key += Unscaled(sine * position * by.position) + Unscaled((cosine + sine) * by.angle);
  }
  return key;
}

Text Ango_Shuffle(Text text, uint32_t seed, Direction direction) {
  if (text.size() < 2) return text;
  Generator generator{seed};
  std::vector<Exchange> chain;
  chain.reserve(text.size());
  size_t last = generator.Below(text.size());
  size_t before_last = last;
  while (chain.size() + 1 < text.size()) {
    const size_t next = generator.Below(text.size());
    if (next == last || next == before_last) continue;
    chain.emplace_back(last, next);
    before_last = std::exchange(last, next);
  }
  return Exchanged(std::move(text), std::move(chain), direction);
}

Text Ango_PairSwap(Text text, uint32_t key, Direction direction) {
  if (text.size() < 2) return text;
  Generator generator{key + kSwapOffset};
  std::vector<Exchange> pairs;
  pairs.reserve(text.size());
  while (pairs.size() < text.size()) {
    const size_t place = pairs.size();
    const size_t partner = generator.Below(text.size());
    if (partner != place) pairs.emplace_back(place, partner);
  }
  return Exchanged(std::move(text), std::move(pairs), direction);
}

}  // namespace tarvelo::cipher
