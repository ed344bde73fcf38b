// The input box that stands in for a text field under Excel 97.
#include "core/excel97_input.h"

#include "core/helpers.h"
#include "core/session.h"
#include "forms/display.h"

namespace tarvelo {
namespace {

constexpr int32_t kWindowsNtFamily = 2;

}  // namespace

std::optional<Text> Excel97_InputBox(Session& session, TextView initial, TextView prompt) {
  if (Windows_PlatformId(session) == kWindowsNtFamily || Excel_MajorVersion(session) != u"8") {
    return std::nullopt;
  }
  Text message = u"Excel97は、こちらから入力して下さい。";
  if (prompt != kNoExtraPrompt) message += u"\r\n\r\n" + prompt;
  const auto answer = session.display.InputBox(message, u"Excel97のバグ（文字化け）対策", initial);
  return answer && !answer->empty() ? *answer : Text{initial};
}

}  // namespace tarvelo
