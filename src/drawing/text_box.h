// Text boxes for labels and other text: making one at a cell, and giving it the chosen look.
#pragma once

#include <optional>

#include "core/session.h"
#include "excel/range.h"
#include "excel/shape.h"

namespace tarvelo {

// A new text box takes no more characters than this.
inline constexpr size_t kTextBoxCapacity = 255;

// The value of FONT_FILL for a box that hides what is under it.
inline constexpr int32_t kOpaqueFill = 10;

// The values of Select_Shadow.
inline constexpr int32_t kShadowInFrameColor = 100;
inline constexpr int32_t kShadowInGray = 101;
inline constexpr int32_t kShadowInOwnColor = 102;

// Moves the active cell's text into a new text box, which is selected and returned. A text that is
// too long for the box stays in the cell as well. A selected text box is only aligned afresh.
std::optional<excel::Shape> Draw_CellText_TextBox(Session& session);

// A transparent, borderless box on the cell, just large enough for its text. The user is told when
// the text has to be cut. The cell and the selection are left alone, and a failure leaves no box.
excel::Shape AddTextBox(Session& session, const excel::Range& cell, TextView text);

// Gives a box the font, fill, frame and shadow of the settings.
void ApplyTextBoxLook(Session& session, const excel::Shape& box);

// How new lines and their labels follow the cells under them.
int32_t ChosenPlacement(Session& session);

}  // namespace tarvelo
