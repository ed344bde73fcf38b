// Keystrokes in the notation of Application.OnKey.
#include "user/keys.h"

#include <windows.h>

#include <utility>

#include "runtime/convert.h"
#include "runtime/error.h"

namespace tarvelo::workbench {
namespace {

// Turns a text such as "^e" into keystrokes. ParseKeys collects modifiers in a pending stroke
// until a key completes it, and SetKey finds that key among the names, then the function keys,
// then in the keyboard layout. An unknown key throws, so no partial list is returned.
constexpr std::pair<TextView, int> kNamedKeys[] = {
    {u"~", VK_RETURN},    {u"ENTER", VK_RETURN},  {u"RETURN", VK_RETURN}, {u"TAB", VK_TAB},
    {u"ESC", VK_ESCAPE},  {u"ESCAPE", VK_ESCAPE}, {u"BS", VK_BACK},       {u"BACKSPACE", VK_BACK},
    {u"DEL", VK_DELETE},  {u"DELETE", VK_DELETE}, {u"INSERT", VK_INSERT}, {u"HOME", VK_HOME},
    {u"END", VK_END},     {u"PGUP", VK_PRIOR},    {u"PGDN", VK_NEXT},     {u"LEFT", VK_LEFT},
    {u"RIGHT", VK_RIGHT}, {u"UP", VK_UP},         {u"DOWN", VK_DOWN},     {u"SPACE", VK_SPACE}};
constexpr int kFunctionKeys = 15;

void SetKey(Keystroke& stroke, TextView name) {
  for (const auto& [known, key] : kNamedKeys) {
    if (EqualsIgnoreCase(name, known)) stroke.virtual_key = key;
  }
  for (int number = 1; number <= kFunctionKeys; ++number) {
    if (EqualsIgnoreCase(name, u"F" + ToText(number))) stroke.virtual_key = VK_F1 + number - 1;
  }
  if (stroke.virtual_key != 0) return;

  // Depends on the current keyboard layout. A longer name that was not found above counts as no
  // key.
  const SHORT key = name.size() == 1 ? VkKeyScanW(name.front()) : SHORT{-1};
  if (key == -1) throw Error(kInvalidArgument, u"There is no key \"" + name + u"\"");
  stroke.virtual_key = LOBYTE(key);
  // The high byte tells which modifiers the character needs; bit 0 is Shift, so "A" becomes the
  // key A with Shift.
  if ((HIBYTE(key) & 1) != 0) stroke.shift = true;
}

}  // namespace

std::vector<Keystroke> ParseKeys(TextView notation) {
  std::vector<Keystroke> strokes;
  Keystroke stroke;
  for (size_t at = 0; at < notation.size(); ++at) {
    if (notation[at] == u'+') {
      stroke.shift = true;
    } else if (notation[at] == u'^') {
      stroke.control = true;
    } else if (notation[at] == u'%') {
      stroke.alt = true;
    } else {
      // Searching from at + 2 lets "{}}" name the closing brace itself. A "{" that is never closed
      // is taken as a plain character.
      const size_t close = notation[at] == u'{' ? notation.find(u'}', at + 2) : TextView::npos;
      const bool named = close != TextView::npos;
      SetKey(stroke, named ? notation.substr(at + 1, close - at - 1) : notation.substr(at, 1));
      // Starts the next stroke without modifiers: in "+ab" only the a is shifted.
      strokes.push_back(std::exchange(stroke, {}));
      if (named) at = close;
    }
  }
  return strokes;
}

}  // namespace tarvelo::workbench
