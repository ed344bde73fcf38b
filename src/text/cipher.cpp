// The text cipher. It hides a text from a casual reader and is not strong encryption.
#include "text/cipher.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "runtime/cp932.h"
#include "text/cipher_passes.h"

namespace tarvelo::cipher {
namespace {

// Finding this in front of a deciphered text shows that the password was right.
constexpr TextView kCheckPrefix = u"Tv";
constexpr TextView kFillerOpen = u"龕龠";
constexpr TextView kFillerClose = u"黹黻";

constexpr uint32_t kPayloadFactor = 3;
constexpr uint32_t kStreamOffset = 1009;

constexpr size_t kShortestStream = 4;
constexpr size_t kLongestStream = 32767;

constexpr size_t kPrintableCount = 95;
constexpr uint32_t kSeedsFromTickCount = 10000;

// 1.3 characters for each step of the setting, halves to even.
size_t FillerLength(int32_t size) {
  return static_cast<size_t>(std::nearbyint(std::max(size, 0) * 13.0 / 10));
}

TextView WithoutFiller(TextView payload) {
  if (!payload.ends_with(kFillerClose)) return payload;
  const size_t open = payload.rfind(kFillerOpen);
  return open == TextView::npos || open == 0 ? payload : payload.substr(0, open);
}

Text PayloadOf(TextView text, TextView filler) {
  const Text payload = kCheckPrefix + text;
  // A text whose own end looks like a filler block is shielded by an empty one.
  const bool needs_block = !filler.empty() || WithoutFiller(payload) != payload;
  return needs_block ? payload + kFillerOpen + filler + kFillerClose : payload;
}

}  // namespace

Ango_Filler::Ango_Filler(int32_t size, uint32_t tick_count)
    : length_(FillerLength(size)), seed_(tick_count % kSeedsFromTickCount) {}

Text Ango_Filler::Next() {
  Generator generator{seed_};
  seed_ += ++count_;
  Text filler(length_, u' ');
  for (char16_t& character : filler) {
    character = static_cast<char16_t>(u' ' + generator.Below(kPrintableCount));
  }
  return filler;
}

Crypton::Crypton(TextView password) : key_(KeyOf(password)) {}

const AngoAlphabet& Crypton::AlphabetOf(Script script) {
  auto& alphabet = alphabets_.at(static_cast<size_t>(script));
  if (!alphabet) alphabet.emplace(script, key_);
  return *alphabet;
}

Text Crypton::Ango_Encode(TextView text, Script script, TextView filler) {
  const AngoAlphabet& alphabet = AlphabetOf(script);
  Text stream = alphabet.WriteNumbers(
      Ango_Shuffle(PayloadOf(text, filler), key_ * kPayloadFactor, Direction::kForward));
  if (stream.size() > kLongestStream) return {};
  stream = Ango_Shuffle(std::move(stream), key_ + kStreamOffset, Direction::kForward);
  return alphabet.PackRuns(Ango_PairSwap(std::move(stream), key_, Direction::kForward));
}

Text Crypton::Ango_Decode(TextView cipher_text, Script script) {
  if (cipher_text.size() < kShortestStream) return Text{cipher_text};
  const AngoAlphabet& alphabet = AlphabetOf(script);
  auto stream = alphabet.UnpackRuns(cipher_text, kLongestStream);
  if (!stream || stream->size() < kShortestStream) return {};
  const auto shuffled = alphabet.ReadNumbers(
      Ango_Shuffle(Ango_PairSwap(std::move(*stream), key_, Direction::kInverse),
                   key_ + kStreamOffset, Direction::kInverse));
  if (!shuffled) return {};
  const Text payload = Ango_Shuffle(*shuffled, key_ * kPayloadFactor, Direction::kInverse);
  const TextView text = WithoutFiller(payload);
  return text.starts_with(kCheckPrefix) ? Text{text.substr(kCheckPrefix.size())} : Text{};
}

Script ScriptOf(TextView cipher_text) {
  const bool kanji = !cipher_text.empty() && IsDoubleByte(cipher_text.front());
  return kanji ? Script::kKanji : Script::kLettersAndDigits;
}

}  // namespace tarvelo::cipher
