// A keyed alphabet, and the notation in which the cipher writes a text with it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <unordered_map>

#include "runtime/text.h"

namespace tarvelo::cipher {

enum class Script { kLettersAndDigits, kKanji };

// The first three characters mark a positive number, a negative number and a run. The others are
// the digits.
class AngoAlphabet {
 public:
  AngoAlphabet(Script script, uint32_t key);

  // The digit stream of a text: each character's code as a sign and its digits.
  Text WriteNumbers(TextView text) const;
  // Nothing when the stream is not made of numbers that are character codes.
  std::optional<Text> ReadNumbers(TextView stream) const;

  // Writes three or more equal characters as the run marker, the character and their count.
  Text PackRuns(TextView stream) const;
  // Nothing when a run is broken or the stream would grow beyond `max_length`.
  std::optional<Text> UnpackRuns(TextView packed, size_t max_length) const;

 private:
  enum Place : size_t { kPositive, kNegative, kRun, kFirstDigit };

  size_t Base() const { return characters_.size() - kFirstDigit; }
  char16_t Digit(size_t value) const { return characters_[kFirstDigit + value]; }
  std::optional<size_t> ValueOf(char16_t digit) const;
  // Appends the digits of a value.
  void Ango_NumConvert(Text& stream, size_t value) const;
  // The character that a sign and its digits stand for.
  std::optional<char16_t> Ango_NumConvert(TextView number) const;

  Text characters_;
  std::unordered_map<char16_t, size_t> digit_values_;
};

}  // namespace tarvelo::cipher
