// Variations of a font.
#include "forms/look.h"

namespace tarvelo::forms {

Font Font::Bold() const {
  Font font = *this;
  font.bold = true;
  return font;
}

Font Font::Underlined() const {
  Font font = *this;
  font.underline = true;
  return font;
}

}  // namespace tarvelo::forms
