// A way round the garbled Japanese input of text fields under Excel 97 on Windows 95, 98 and Me.
#pragma once

#include <optional>

#include "runtime/text.h"

namespace tarvelo {

class Session;

// For a prompt that adds nothing to the box's own.
inline constexpr TextView kNoExtraPrompt = u"NULL";

// Where fields are affected, asks for the text in an input box; an empty answer or Cancel keeps the
// initial text. Everywhere else it asks nothing and gives nothing.
std::optional<Text> Excel97_InputBox(Session& session, TextView initial, TextView prompt);

}  // namespace tarvelo
