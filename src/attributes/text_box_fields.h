// The controls for a text box's look that the preset editor and the text-box dialog both have.
#pragma once

#include <vector>

#include "forms/lists.h"

namespace tarvelo {

class Session;

inline constexpr TextView kFillSliderTip = u"塗り潰し設定   透明 <--> 塗潰";

// The entries of the frame's lists, in the order of their stored values.
std::vector<Text> FrameDashes();
std::vector<Text> FrameLineCounts();

// Adds the fonts for horizontal writing. That is slow, so the progress window is shown meanwhile.
void ListScreenFonts(Session& session, forms::ComboBox& list);
// A font that this machine lacks is added to the list, so that saving keeps it.
void ChooseFont(forms::ComboBox& list, TextView name);

}  // namespace tarvelo
