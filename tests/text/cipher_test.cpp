// The text cipher. The Windows builds of both widths run these tests too.
#include "text/cipher.h"

#include <gtest/gtest.h>

#include "text/cipher_passes.h"

namespace tarvelo::cipher {
namespace {

constexpr Script kLetters = Script::kLettersAndDigits;
constexpr Script kKanji = Script::kKanji;

TEST(Cipher, KeysNeverChange) {
  EXPECT_EQ(KeyOf(u"abc"), 136134U);
  EXPECT_EQ(KeyOf(u"工程表既定暗号"), 330250U);
  EXPECT_EQ(KeyOf(Text(255, u'鍵')), 131811301U);
  EXPECT_EQ(KeyOf(Text(300, u'鍵')), 131811301U);
}

TEST(Cipher, StoredTextsNeverChange) {
  const struct {
    TextView text, password, filler;
    Script script;
    TextView stored;
  } cases[] = {
      {u"A", u"abc", u"", kLetters, u"QkuxRxuBu"},
      {u"A", u"abc", u"", kKanji, u"涜涜易棺失涜"},
      {u"0.00\017=A2*2", u"abc", u"", kLetters, u"k7xufBxMuuxu1f7KueQQuquRfuu"},
      {u"鉄骨ｱ1", u"合言葉", u"992i1l", kLetters,
       u"rcaUYY6YYUIY6tCgVHYCHYHmYHzI8IMYrHMdH61d6F5SY66jH"},
      {u"鉄骨ｱ1", u"合言葉", u"992i1l", kKanji,
       u"威沓酔威耕鰯胆沓沓伺沓沓棄技竃斥胆沓薪唄斥沓沓胆威簡威沓誌嬢夙伺威沓胆詐嬢威"},
  };
  for (const auto& known : cases) {
    SCOPED_TRACE(ToUtf8(known.stored));
    Crypton crypton{known.password};
    EXPECT_EQ(crypton.Ango_Encode(known.text, known.script, known.filler), known.stored);
    EXPECT_EQ(crypton.Ango_Decode(known.stored, ScriptOf(known.stored)), known.text);
    EXPECT_EQ(Crypton{u"wrong"}.Ango_Decode(known.stored, known.script), u"");
  }
}

TEST(Cipher, AwkwardTextsComeBack) {
  Crypton crypton{u"合言葉"};
  for (const Text& text :
       {Text{}, Text{u"表ソ\\~ｱ\n\t㎡髙"}, Text(3000, u'a'), Text{u"前龕龠中黹黻"},
        Text{u"龕龠黹黻"}, Text{u"龕龠"}, Text{u"黹黻"}}) {
    for (const Script script : {kLetters, kKanji}) {
      for (const TextView filler : {u"", u"x y"}) {
        const Text stored = crypton.Ango_Encode(text, script, filler);
        EXPECT_GE(stored.size(), 4U);
        EXPECT_EQ(crypton.Ango_Decode(stored, script), text);
      }
    }
  }
  EXPECT_EQ(crypton.Ango_Decode(crypton.Ango_Encode(u"é", kKanji), kKanji), u"?");
}

TEST(Cipher, StreamHoldsAtMost32767Characters) {
  // In kanji a single-byte character takes two places in the stream, and a double-byte one three.
  Crypton crypton{u"abc"};
  const Text longest = Text(16380, u'a') + u"鉄";
  EXPECT_EQ(crypton.Ango_Decode(crypton.Ango_Encode(longest, kKanji), kKanji), longest);
  EXPECT_EQ(crypton.Ango_Encode(Text(16382, u'a'), kKanji), u"");
}

// With the password "abc" the letters begin "upKkxQi": two signs, the run marker, then 0, 1, 2, 3.
TEST(Cipher, PacksRunsThatOneDigitCanCount) {
  const AngoAlphabet alphabet{kLetters, KeyOf(u"abc")};
  const Text stream = u"AABBB" + Text(58, u'C') + Text(59, u'D');
  const Text packed = u"AAKBiKCJ" + Text(59, u'D');
  EXPECT_EQ(alphabet.PackRuns(stream), packed);
  EXPECT_EQ(alphabet.UnpackRuns(packed, stream.size()), stream);
  EXPECT_EQ(alphabet.UnpackRuns(packed, stream.size() - 1), std::nullopt);
}

TEST(Cipher, PlainTextsDecipherToNothing) {
  Crypton crypton{u"abc"};
  for (const TextView plain : {u"KAku", u"KAxu", u"KKiu", u"abcK", u"abKc", u"aKbu", u"ABCD",
                               u"u-u-", u"uuuu", u"uJJJJJJJJJJJJJJJJJJJJ"}) {
    EXPECT_EQ(crypton.Ango_Decode(plain, kLetters), u"") << ToUtf8(plain);
  }
  EXPECT_EQ(crypton.Ango_Decode(u"abc", kLetters), u"abc");
}

TEST(Cipher, FillersFollowTheTickCountAndTheSetting) {
  Ango_Filler filler{5, 9'012'345};
  EXPECT_EQ(filler.Next(), u"992i1l");
  EXPECT_EQ(filler.Next(), u"4{bM`B");
  EXPECT_EQ(filler.Next(), u"s$X7d%");
  for (const auto& [size, length] : {std::pair{-3, 0U}, {0, 0U}, {1, 1U}, {15, 20U}, {20, 26U}}) {
    EXPECT_EQ(Ango_Filler(size, 1).Next().size(), length) << size;
  }
}

}  // namespace
}  // namespace tarvelo::cipher
