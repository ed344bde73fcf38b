// The dialog that asks for the answers to prompt tags, and its two uses.
#pragma once

#include <vector>

#include "core/session.h"
#include "forms/form.h"
#include "text/prompt_tags.h"

namespace tarvelo {

// Made for one showing, with a row for each prompt. OK is the only way out.
class InteractiveForm : public forms::Form {
 public:
  InteractiveForm(Session& session, std::vector<Prompt> prompts);

  // One answer for each prompt.
  std::vector<Text> Ask();

  forms::ControlArray<forms::Label> Label1;
  forms::ControlArray<forms::TextBox> Text1;
  forms::Button Command1{*this, u"Command1"};

 private:
  void Design() override;
  // Returns the bottom of the row.
  int DesignRow(int index, int top);
  void Command1_Click();
  void Text1_KeyDown(int index, const forms::KeyEvent& key);

  Session& session_;
  std::vector<Prompt> prompts_;
  std::vector<Text> answers_;
};

// The text with the user's answers in the place of its prompt tags; also left in NowMode.
Text Utility_Interactive_Expand(Session& session, TextView text);
// Asks for a question and its default answer, and returns their tag.
Text Utility_Interactive_Tag_Make(Session& session);

}  // namespace tarvelo
