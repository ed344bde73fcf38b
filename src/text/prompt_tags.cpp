// Prompt tags, <%question@default>: the blanks in a phrase that are filled in when it is used.
#include "text/prompt_tags.h"

#include <algorithm>

namespace tarvelo {
namespace {

// Cuts a phrase at its prompt tags and later joins the pieces with the answers between them. There
// is always one piece more than there are prompts: "a<%q@d>b" gives "a" and "b", and the answer
// "x" makes "axb".
constexpr TextView kOpener = u"<%";
constexpr TextView kWideOpener = u"＜％";

}  // namespace

Prompt SeparateSentence(TextView motobun) {
  // Only the first mark divides: "q@a@b" has the default "a@b".
  const size_t at = motobun.find_first_of(u"@＠");
  if (at == TextView::npos) return {Text{motobun}, u""};
  return {Text{motobun.substr(0, at)}, Text{motobun.substr(at + 1)}};
}

Text ToPromptTag(const Prompt& prompt) {
  return kOpener + prompt.QuestionText + u"@" + prompt.DefaultText + u">";
}

PromptedText::PromptedText(TextView text) {
  while (true) {
    // npos is the largest value, so min finds the earlier opener. With neither, the closer is not
    // found either and the loop ends.
    const size_t opener = std::min(text.find(kOpener), text.find(kWideOpener));
    const size_t closer = text.find_first_of(u">＞", opener);
    if (closer == TextView::npos) break;
    // Both openers are two characters long, so one size serves for both.
    const size_t inside = opener + kOpener.size();
    pieces_.emplace_back(text.substr(0, opener));
    prompts_.push_back(SeparateSentence(text.substr(inside, closer - inside)));
    text.remove_prefix(closer + 1);
  }
  pieces_.emplace_back(text);
}

Text PromptedText::Answered(std::span<const Text> answers) const {
  Text text = pieces_.front();
  for (size_t i = 0; i < answers.size(); ++i) text += answers[i] + pieces_.at(i + 1);
  return text;
}

}  // namespace tarvelo
