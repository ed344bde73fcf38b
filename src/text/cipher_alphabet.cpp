// A keyed alphabet, and the notation in which the cipher writes a text with it.
#include "text/cipher_alphabet.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <utility>

#include "runtime/cp932.h"
#include "text/cipher_passes.h"

namespace tarvelo::cipher {
namespace {

constexpr size_t kGroupCount = 11;
using Groups = std::array<Text, kGroupCount>;

constexpr uint16_t kFirstKanji = 0x889F;
constexpr uint16_t kLastKanji = 0x93DE;
constexpr size_t kKanjiPerGroup = 194;

constexpr uint32_t kAlphabetFactor = 7;
constexpr uint32_t kGroupOffset = 3001;

// The marker, the character and the count; a shorter run would only grow.
constexpr size_t kPackedRunLength = 3;
constexpr size_t kLargestPositiveCode = 0xFF;
constexpr size_t kLargestNegativeCode = 0x8000;

Groups LetterGroups() {
  return {u"ABCDEF", u"GHIJKL", u"MNOPQR", u"STUVWX", u"YZabcd", u"efghij",
          u"klmnop", u"qrstu",  u"vwxyz",  u"01234",  u"56789"};
}

Groups KanjiGroups() {
  Groups groups;
  size_t count = 0;
  for (uint16_t code = kFirstKanji; code <= kLastKanji; ++code) {
    if (const auto kanji = Cp932Character(code)) groups.at(count++ / kKanjiPerGroup) += *kanji;
  }
  return groups;
}

// The script's characters, with its groups in keyed order.
Text Ango_MakeAlphabet(Script script, uint32_t key) {
  Groups groups = script == Script::kKanji ? KanjiGroups() : LetterGroups();
  Generator generator{key + kGroupOffset};
  for (size_t place = 0; place < kGroupCount; ++place) {
    size_t partner = place;
    while (partner == place) partner = generator.Below(kGroupCount);
    std::swap(groups[place], groups[partner]);
  }
  return Join(groups, u"");
}

}  // namespace

AngoAlphabet::AngoAlphabet(Script script, uint32_t key)
    : characters_(Ango_PairSwap(
          Ango_Shuffle(Ango_MakeAlphabet(script, key), key * kAlphabetFactor, Direction::kForward),
          key, Direction::kForward)) {
  for (size_t value = 0; value < Base(); ++value) digit_values_.emplace(Digit(value), value);
}

std::optional<size_t> AngoAlphabet::ValueOf(char16_t digit) const {
  const auto found = digit_values_.find(digit);
  if (found == digit_values_.end()) return std::nullopt;
  return found->second;
}

void AngoAlphabet::Ango_NumConvert(Text& stream, size_t value) const {
  if (value >= Base()) Ango_NumConvert(stream, value / Base());
  stream += Digit(value % Base());
}

Text AngoAlphabet::WriteNumbers(TextView text) const {
  Text stream;
  for (const char16_t character : text) {
    const int32_t code = CodeOf(character);
    stream += characters_[code < 0 ? kNegative : kPositive];
    Ango_NumConvert(stream, static_cast<size_t>(std::abs(code)));
  }
  return stream;
}

std::optional<char16_t> AngoAlphabet::Ango_NumConvert(TextView number) const {
  const bool negative = number.front() == characters_[kNegative];
  size_t value = 0;
  for (const char16_t digit : number.substr(1)) {
    const auto digit_value = ValueOf(digit);
    if (!digit_value) return std::nullopt;
    value = value * Base() + *digit_value;
    if (value > (negative ? kLargestNegativeCode : kLargestPositiveCode)) return std::nullopt;
  }
  if (value == 0) return std::nullopt;
  return Cp932Character(static_cast<uint16_t>(negative ? 0 - value : value));
}

std::optional<Text> AngoAlphabet::ReadNumbers(TextView stream) const {
  const TextView signs = TextView{characters_}.substr(kPositive, 2);
  size_t start = stream.find_first_of(signs);
  if (start == TextView::npos) return std::nullopt;
  Text text;
  while (start < stream.size()) {
    const size_t end = std::min(stream.find_first_of(signs, start + 1), stream.size());
    const auto character = Ango_NumConvert(stream.substr(start, end - start));
    if (!character) return std::nullopt;
    text += *character;
    start = end;
  }
  return text;
}

Text AngoAlphabet::PackRuns(TextView stream) const {
  Text packed;
  while (!stream.empty()) {
    const char16_t character = stream.front();
    const size_t length = std::min(stream.find_first_not_of(character), stream.size());
    if (length >= kPackedRunLength && length < Base()) {
      packed += {characters_[kRun], character, Digit(length)};
    } else {
      packed.append(length, character);
    }
    stream.remove_prefix(length);
  }
  return packed;
}

std::optional<Text> AngoAlphabet::UnpackRuns(TextView packed, size_t max_length) const {
  Text stream;
  while (!packed.empty()) {
    if (packed.front() == characters_[kRun]) {
      if (packed.size() < kPackedRunLength || packed[1] == characters_[kRun]) return std::nullopt;
      const auto length = ValueOf(packed[2]);
      if (!length) return std::nullopt;
      stream.append(*length, packed[1]);
      packed.remove_prefix(kPackedRunLength);
    } else {
      stream += packed.front();
      packed.remove_prefix(1);
    }
    if (stream.size() > max_length) return std::nullopt;
  }
  return stream;
}

}  // namespace tarvelo::cipher
