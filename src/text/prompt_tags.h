// Prompt tags, <%question@default>: the blanks in a phrase that are filled in when it is used.
#pragma once

#include <span>
#include <vector>

#include "runtime/text.h"

namespace tarvelo {

struct Prompt {
  Text QuestionText;
  Text DefaultText;
  bool operator==(const Prompt&) const = default;
};

// Splits what stands inside a tag at its first "@" of either width.
Prompt SeparateSentence(TextView motobun);
Text ToPromptTag(const Prompt& prompt);

// A text taken apart at its prompt tags.
class PromptedText {
 public:
  explicit PromptedText(TextView text);

  const std::vector<Prompt>& Prompts() const { return prompts_; }
  // The text with one answer, exactly as typed, in the place of each tag.
  Text Answered(std::span<const Text> answers) const;

 private:
  std::vector<Prompt> prompts_;
  // What stands before each tag, and after the last.
  std::vector<Text> pieces_;
};

}  // namespace tarvelo
