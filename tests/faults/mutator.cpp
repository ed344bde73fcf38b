// The kinds of damage, and the texts that are put in.
#include "faults/mutator.h"

#include <algorithm>
#include <iterator>

#include "runtime/cp932.h"

namespace tarvelo::test {
namespace {

// clang-format off
constexpr TextView kAwkwardTexts[] = {
    // Numbers at and beyond the edges of their types
    u"", u" ", u"0", u"-1", u"2", u"13", u"32", u"99", u"999", u"0.0001", u"-0.5", u"32768",
    u"2147483647", u"-2147483648", u"4294967296", u"3e38", u"1e308", u"1e-320", u"1e999", u"nan",
    u"&HFFFFFFFF", u"FFFFFFFFF", u"１２", u"True",
    // Dates
    u"0229", u"1332", u"0000-9999", u"100/1/1", u"1899/12/30", u"2027/2/29", u"9999/12/31",
    // Separators, and the pieces of tags and formulas
    u",", u":", u"-", u"#", u"\\", u"￥", u"|", u"｜", u"\r\n", u"\r", u"\n", u"\t", u"\x0F",
    u"<", u">", u"<BR>", u"<色", u"<色赤>", u"<色FFFFFFFFF>", u"<%", u"@", u"＠", u"=", u"'", u"\"",
    // A character that ends in the byte of a backslash, half a character, and none at all
    u"表", u"\xD842", {u"\0", 1}};
// clang-format on

constexpr TextView kFieldEnds = u",:|\r\n";
constexpr size_t kMostEdits = 8;
constexpr size_t kLongestPiece = 12;
constexpr size_t kMostRepeats = 60;

}  // namespace

Text Mutator::Mutated(Text text) {
  // Mostly a few edits, which leave enough intact for the reader to get far.
  for (size_t edits = 1 + Below(1 + Below(kMostEdits)); edits > 0; --edits) Edit(text);
  return text;
}

std::string Mutator::MutatedFile(std::string_view bytes) {
  std::string file = ToCp932(Mutated(FromCp932(bytes)));
  while (!file.empty() && Below(4) == 0) {
    const size_t at = Below(file.size());
    file[at] = static_cast<char>(random_());
  }
  return file;
}

void Mutator::Edit(Text& text) {
  const size_t at = Below(text.size() + 1);
  const size_t length = 1 + Below(kLongestPiece);
  switch (Below(10)) {
    case 0:
      text.resize(at);
      break;
    case 1:
      text.erase(at, length);
      break;
    case 2:
      for (size_t count = Below(kMostRepeats); count > 0; --count) {
        text.insert(at, text.substr(at, length));
      }
      break;
    case 3:
      text.replace(at, 1, 1, static_cast<char16_t>(u'0' + Below(10)));
      break;
    case 4:
    case 5:
      text.insert(at, AwkwardText());
      break;
    default: {
      const size_t start = text.substr(0, at).find_last_of(kFieldEnds) + 1;
      const size_t end = std::min(text.find_first_of(kFieldEnds, at), text.size());
      text.replace(start, end - start, AwkwardText());
    }
  }
}

TextView Mutator::AwkwardText() { return kAwkwardTexts[Below(std::size(kAwkwardTexts))]; }

}  // namespace tarvelo::test
