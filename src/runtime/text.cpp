// Text operations, with the width tables of Japanese text.
#include "runtime/text.h"

#include <algorithm>
#include <cstdint>

namespace tarvelo {
namespace {

// Splits, joins, trims and folds the case of UTF-16 text, and converts it between character widths
// and to and from UTF-8. The width conversions look characters up in parallel rows, where a
// position found in one row indexes the other. Decoding and the well-formedness check both step
// through the bytes with FrontSequence, so they agree on what is broken. Broken input turns into
// U+FFFD or a false answer.
constexpr TextView kSpaces = u" \u3000";
constexpr char16_t kReplacement = u'\uFFFD';

// From an ASCII sign, digit or letter to its full-width form.
constexpr int kWideOffset = u'Ａ' - u'A';

// Each character of a wide row stands over its half-width form in the narrow row.
constexpr TextView kWideKana =
    u"。「」、・ヲァィゥェォャュョッーアイウエオカキクケコサシスセソタチツテトナニヌネノハヒフヘホ"
    u"マミムメモヤユヨラリルレロワン゛゜\u3000￥”’‘";
constexpr TextView kNarrowKana =
    u"｡｢｣､･ｦｧｨｩｪｫｬｭｮｯｰｱｲｳｴｵｶｷｸｹｺｻｼｽｾｿﾀﾁﾂﾃﾄﾅﾆﾇﾈﾉﾊﾋﾌﾍﾎﾏﾐﾑﾒﾓﾔﾕﾖﾗﾘﾙﾚﾛﾜﾝﾞﾟ \\\"'`";
// A character missing from either row would shift every later pair or index past the end.
static_assert(kWideKana.size() == kNarrowKana.size());

// Position pairs `wide` with `narrow`, and `mark` goes for the whole row: ガ is ｶ followed by ﾞ.
struct MarkedKana {
  TextView wide;
  TextView narrow;
  char16_t mark;
};
constexpr MarkedKana kMarkedKana[] = {
    {u"ガギグゲゴザジズゼゾダヂヅデドバビブベボヴ", u"ｶｷｸｹｺｻｼｽｾｿﾀﾁﾂﾃﾄﾊﾋﾌﾍﾎｳ", u'ﾞ'},
    {u"パピプペポ", u"ﾊﾋﾌﾍﾎ", u'ﾟ'},
};

bool Between(char16_t c, char16_t first, char16_t last) { return c >= first && c <= last; }
char16_t Shifted(char16_t c, int offset) { return static_cast<char16_t>(c + offset); }

char16_t Lower(char16_t c) {
  // Capital and small letters lie equally far apart in both widths, so one offset serves both.
  return Between(c, u'A', u'Z') || Between(c, u'Ａ', u'Ｚ') ? Shifted(c, u'a' - u'A') : c;
}

char16_t Upper(char16_t c) {
  return Between(c, u'a', u'z') || Between(c, u'ａ', u'ｚ') ? Shifted(c, u'A' - u'a') : c;
}

// Returns text because a marked katakana yields two units; a character with no narrow form comes
// back as it is.
Text Narrow(char16_t c) {
  // The full-width backslash has no narrow form: code page 932 shows that byte as the yen sign.
  if (Between(c, u'！', u'～') && c != u'＼') return {Shifted(c, -kWideOffset)};
  if (const size_t at = kWideKana.find(c); at != TextView::npos) return {kNarrowKana[at]};
  for (const MarkedKana& row : kMarkedKana) {
    if (const size_t at = row.wide.find(c); at != TextView::npos) return {row.narrow[at], row.mark};
  }
  return {c};
}

// The one full-width character for a half-width katakana and its sound mark, or 0.
char16_t WideWithMark(char16_t kana, char16_t mark) {
  for (const MarkedKana& row : kMarkedKana) {
    const size_t at = row.narrow.find(kana);
    // ﾊ stands in both rows, so the mark has to choose: with ﾞ it gives バ, with ﾟ it gives パ.
    if (row.mark == mark && at != TextView::npos) return row.wide[at];
  }
  return 0;
}

char16_t Wide(char16_t c) {
  // The table goes first because \, ", ' and ` also lie in the range below, which would give them
  // other wide forms.
  if (const size_t at = kNarrowKana.find(c); at != TextView::npos) return kWideKana[at];
  return Between(c, u'!', u'~') ? Shifted(c, kWideOffset) : c;
}

bool IsHighSurrogate(char16_t c) { return Between(c, 0xD800, 0xDBFF); }
bool IsLowSurrogate(char16_t c) { return Between(c, 0xDC00, 0xDFFF); }

void AppendUtf8(std::string& bytes, char32_t code) {
  const int followers = code < 0x80 ? 0 : code < 0x800 ? 1 : code < 0x10000 ? 2 : 3;
  constexpr char32_t kLeads[] = {0x00, 0xC0, 0xE0, 0xF0};
  // For U+3042 there are two followers: the lead is E0 | 3 = E3, then come 81 and 82.
  bytes += static_cast<char>(kLeads[followers] | code >> (6 * followers));
  for (int i = followers - 1; i >= 0; --i) {
    bytes += static_cast<char>(0x80 | ((code >> (6 * i)) & 0x3F));
  }
}

// The well-formed UTF-8 sequence at the front of the bytes, or the part of one that is there, at
// least a byte, when it is cut short or its lead is no lead. The first follower's range excludes
// overlong forms, surrogates and codes above U+10FFFF.
struct Utf8Sequence {
  size_t length;
  bool whole;
};

// The bytes must not be empty, since the lead is read unchecked.
Utf8Sequence FrontSequence(std::string_view bytes) {
  const auto byte = [&](size_t i) { return static_cast<uint8_t>(bytes[i]); };
  const uint8_t lead = byte(0);
  if (lead < 0x80) return {1, true};
  uint8_t low = 0x80;
  uint8_t high = 0xBF;
  size_t length = 0;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
  } else {
    return {1, false};
  }
  for (size_t at = 1; at < length; ++at) {
    // The offending byte is not counted, so in E3 41 only E3 is broken and the A is read next.
    if (at >= bytes.size() || byte(at) < low || byte(at) > high) return {at, false};
    // The narrowed range holds for the first follower only.
    low = 0x80;
    high = 0xBF;
  }
  return {length, true};
}

// Takes one character off the front of the bytes.
char32_t TakeUtf8(std::string_view& bytes) {
  const Utf8Sequence sequence = FrontSequence(bytes);
  const std::string_view taken = bytes.substr(0, sequence.length);
  // Broken bytes are taken off too, at least one at a time, so the callers' loops end.
  bytes.remove_prefix(sequence.length);
  if (!sequence.whole) return kReplacement;
  const auto lead = static_cast<unsigned char>(taken.front());
  if (taken.size() == 1) return lead;
  // Keeps the lead's payload bits: for three bytes the mask is 0F, so E3 gives 3.
  char32_t code = lead & (0x7F >> taken.size());
  for (const char follower : taken.substr(1)) code = code << 6 | (follower & 0x3F);
  return code;
}

}  // namespace

Text operator+(TextView left, TextView right) { return Text(left).append(right); }

bool Contains(TextView text, TextView part) { return text.find(part) != TextView::npos; }

// An empty `from` leaves the text unchanged, and replacements are not searched again.
Text ReplaceAll(TextView text, TextView from, TextView to) { return Join(Split(text, from), to); }

Text TrimLeft(TextView text) {
  // Text of nothing but spaces gives npos, which substr would reject by throwing; the minimum
  // makes it the end.
  return Text(text.substr(std::min(text.find_first_not_of(kSpaces), text.size())));
}

// When there are only spaces, npos + 1 wraps to 0 and the result is empty.
Text TrimRight(TextView text) { return Text(text.substr(0, text.find_last_not_of(kSpaces) + 1)); }

Text Trim(TextView text) { return TrimLeft(TrimRight(text)); }

std::vector<Text> Split(TextView text, TextView separator) {
  std::vector<Text> pieces;
  if (text.empty()) return pieces;
  // An empty separator is found at once without advancing, so it skips the loop and the text stays
  // one piece.
  while (!separator.empty()) {
    const size_t at = text.find(separator);
    if (at == TextView::npos) break;
    pieces.emplace_back(text.substr(0, at));
    text.remove_prefix(at + separator.size());
  }
  // What follows the last separator is a piece even when empty: "a," gives "a" and "".
  pieces.emplace_back(text);
  return pieces;
}

Text Join(std::span<const Text> pieces, TextView separator) {
  Text joined;
  for (const Text& piece : pieces) {
    // Compares addresses, not contents, so an empty first piece still gets its separator after it.
    if (&piece != pieces.data()) joined += separator;
    joined += piece;
  }
  return joined;
}

Text ToLower(TextView text) {
  Text result(text);
  for (char16_t& c : result) c = Lower(c);
  return result;
}

Text ToUpper(TextView text) {
  Text result(text);
  for (char16_t& c : result) c = Upper(c);
  return result;
}

bool EqualsIgnoreCase(TextView left, TextView right) {
  return std::equal(left.begin(), left.end(), right.begin(), right.end(),
                    [](char16_t a, char16_t b) { return Lower(a) == Lower(b); });
}

Text ToNarrow(TextView text) {
  Text result;
  for (const char16_t c : text) {
    if (c < 0x80) {
      result += c;
    } else {
      result += Narrow(c);
    }
  }
  return result;
}

Text ToWide(TextView text) {
  Text result;
  for (size_t i = 0; i < text.size(); ++i) {
    // Looks one character ahead, so ｶ and ﾞ become one ガ; a mark that fits no kana is widened
    // alone.
    const char16_t marked = i + 1 < text.size() ? WideWithMark(text[i], text[i + 1]) : u'\0';
    result += marked != 0 ? marked : Wide(text[i]);
    if (marked != 0) ++i;
  }
  return result;
}

std::string ToUtf8(TextView text) {
  std::string bytes;
  for (size_t i = 0; i < text.size(); ++i) {
    const char16_t c = text[i];
    if (IsHighSurrogate(c) && i + 1 < text.size() && IsLowSurrogate(text[i + 1])) {
      // D83D DE00 gives 10000 + F400 + 200 = 1F600 in hexadecimal; the increment consumes the low
      // half.
      AppendUtf8(bytes, 0x10000 + ((c - 0xD800) << 10) + (text[++i] - 0xDC00));
    } else {
      // UTF-8 has no form for half a pair, so a lone one is replaced.
      AppendUtf8(bytes, IsHighSurrogate(c) || IsLowSurrogate(c) ? kReplacement : c);
    }
  }
  return bytes;
}

bool IsWellFormedUtf8(std::string_view bytes) {
  while (!bytes.empty()) {
    const Utf8Sequence sequence = FrontSequence(bytes);
    if (!sequence.whole) return false;
    bytes.remove_prefix(sequence.length);
  }
  return true;
}

Text FromUtf8(std::string_view bytes) {
  Text text;
  while (!bytes.empty()) {
    const char32_t code = TakeUtf8(bytes);
    if (code < 0x10000) {
      text += static_cast<char16_t>(code);
    } else {
      text += static_cast<char16_t>(0xD800 + ((code - 0x10000) >> 10));
      // 0x10000 has no bits among the lowest ten, so it need not be subtracted here as it is
      // above.
      text += static_cast<char16_t>(0xDC00 + (code & 0x3FF));
    }
  }
  return text;
}

}  // namespace tarvelo
