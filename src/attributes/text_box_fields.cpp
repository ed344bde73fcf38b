// The lists of fonts and of frame styles.
#include "attributes/text_box_fields.h"

#include "core/progress_window.h"
#include "core/session.h"

namespace tarvelo {
namespace {

// The names of fonts for vertical writing begin with it.
constexpr TextView kVerticalFontSign = u"@";

}  // namespace

std::vector<Text> FrameDashes() { return {u"実線", u"破線", u"長破線"}; }

std::vector<Text> FrameLineCounts() { return {u"1本線", u"2本線", u"3本線"}; }

void ListScreenFonts(Session& session, forms::ComboBox& list) {
  const NowMessage progress{session, u"フォント読込み中", 0, 0};
  const std::vector<Text> fonts = session.display.FontNames();
  progress.SetRange(0, static_cast<int>(fonts.size()) - 1);
  int index = 0;
  for (const Text& font : fonts) {
    if (!font.starts_with(kVerticalFontSign)) list.Add(font);
    progress.SetProgress(index++);
  }
}

void ChooseFont(forms::ComboBox& list, TextView name) {
  if (list.Find(name) == forms::kNoItem) list.Add(name);
  list.SetValue(name);
}

}  // namespace tarvelo
