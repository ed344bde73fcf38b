// The grammar of the phrase file, and the tree that its lines make.
#include "text/phrase_tree.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace tarvelo {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

TEST(PhraseLines, SplitIntoPathAndList) {
  const std::vector<Text> lines = {u"# comment",    u"",           u" # data", u"＃data",
                                   u"A￥B￥x｜y｜", u"A\\B￥x｜y", u"A\\B\\",  u"A\\x￥y|"};
  EXPECT_THAT(ParsePhraseLines(lines),
              ElementsAre(PhraseEntry{u" # data\\", u""}, PhraseEntry{u"＃data\\", u""},
                          PhraseEntry{u"A\\B\\", u"x|y|"}, PhraseEntry{u"A\\B\\", u"x|y|"},
                          PhraseEntry{u"A\\B\\", u"|"}, PhraseEntry{u"A\\x\\", u"y|"}));
}

TEST(PhraseLines, ListsDropEmptyAndUnendedPhrases) {
  EXPECT_THAT(LtData(u"a||b|c"), ElementsAre(u"a", u"b"));
  EXPECT_THAT(LtData(u"|"), IsEmpty());
  EXPECT_THAT(LtData(u""), IsEmpty());
}

TEST(PhraseTree, MergesEqualPathsAndKeepsTheOrderOfFirstMention) {
  const std::vector<Text> lines = {u"A\\B\\x", u"C\\",  u"A\\B\\y",     u"C\\z",
                                   u"a\\B\\w", u"メモ", u"\\\\nameless"};
  EXPECT_THAT(PhraseTree{ParsePhraseLines(lines)}.Lines(),
              ElementsAre(u"A\\", u"A\\B\\x|y|", u"C\\z|", u"a\\", u"a\\B\\w|", u"メモ\\", u"\\",
                          u"\\\\nameless|"));
}

}  // namespace
}  // namespace tarvelo
