// The form behind the input box and the password box.
#pragma once

#include <optional>

#include "forms/form.h"

namespace tarvelo::forms {

class InputForm : public Form {
 public:
  InputForm(Display& display, InputRequest request);

  // Nothing when the user cancels.
  std::optional<Text> Ask();

  Label Prompt{*this, u"Prompt"};
  TextBox Answer{*this, u"Answer"};
  Button OK{*this, u"OK"};
  Button Cancel{*this, u"Cancel"};

 private:
  void Design() override;
  int PromptHeight() const;

  InputRequest request_;
  std::optional<Text> answer_;
};

}  // namespace tarvelo::forms
