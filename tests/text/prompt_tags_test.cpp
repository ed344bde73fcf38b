// Finding the prompt tags of a text and putting answers in their place.
#include "text/prompt_tags.h"

#include <gtest/gtest.h>

namespace tarvelo {
namespace {

TEST(PromptTags, AreFoundAndReplacedByTheirAnswers) {
  const struct {
    TextView text;
    std::vector<Prompt> prompts;
    TextView answered;
  } cases[] = {
      {u"第<%節>節<BR><%数@3>個", {{u"節", u""}, {u"数", u"3"}}, u"第<%x>節<BR><%x>個"},
      {u"＜％a＠b＞<%c＞", {{u"a", u"b"}, {u"c", u""}}, u"<%x><%x>"},
      {u"<%a<%b>c", {{u"a<%b", u""}}, u"<%x>c"},
      {u"<%>y", {{u"", u""}}, u"<%x>y"},
      {u"<%幅@1@2>", {{u"幅", u"1@2"}}, u"<%x>"},
      {u"<％数量>個＜%数量>", {}, u"<％数量>個＜%数量>"},
      {u"a>b<%c", {}, u"a>b<%c"},
  };
  for (const auto& expected : cases) {
    SCOPED_TRACE(ToUtf8(expected.text));
    const PromptedText text{expected.text};
    ASSERT_EQ(text.Prompts(), expected.prompts);
    EXPECT_EQ(text.Answered(std::vector<Text>(expected.prompts.size(), u"<%x>")),
              expected.answered);
  }
}

}  // namespace
}  // namespace tarvelo
