// The text cipher. It hides a text from a casual reader and is not strong encryption.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "runtime/text.h"
#include "text/cipher_alphabet.h"

namespace tarvelo::cipher {

// The random characters that make two encipherings of one text differ. One serves a whole run.
class Ango_Filler {
 public:
  // `size` is the user's setting; at 0 or below there is no filler.
  Ango_Filler(int32_t size, uint32_t tick_count);

  Text Next();

 private:
  size_t length_;
  uint32_t seed_;
  uint32_t count_ = 0;
};

// The cipher for one password. Each keyed alphabet is built once, when it is first needed, so an
// alphabet can never be stale.
class Crypton {
 public:
  explicit Crypton(TextView password);

  // Empty when the text is too long. A character outside code page 932 is taken as "?".
  Text Ango_Encode(TextView text, Script script, TextView filler = {});
  // Empty when the text was not enciphered with this password and script. A text too short to be a
  // cipher text comes back as it is.
  Text Ango_Decode(TextView cipher_text, Script script);

 private:
  const AngoAlphabet& AlphabetOf(Script script);

  uint32_t key_;
  std::array<std::optional<AngoAlphabet>, 2> alphabets_;
};

// The script that a stored cipher text is written in.
Script ScriptOf(TextView cipher_text);

}  // namespace tarvelo::cipher
