// The companion's macros.
#include "companion.h"

#include "runtime/error.h"

namespace tarvelo::workbench {

void Companion::Start(Engine::Settings settings) {
  if (engine_) return;
  // The engine is in place before the file runs, so macros called while it loads can already reach
  // Raise and Run.
  engine_.emplace(exposer_, std::move(settings));
  engine_->RunFile(file_);
  Raise(u"Ordelix_Start");
}

// A missing engine or handler counts as false, whereas Run fails.
bool Companion::Raise(TextView handler, const std::vector<Variant>& arguments) {
  return engine_ && engine_->Has(handler) && engine_->Call(handler, arguments) == Variant{true};
}

Variant Companion::Run(TextView macro, const std::vector<Variant>& arguments) {
  if (!engine_)
    throw Error(kApplicationError, u"The add-in is not started, so \"" + macro + u"\" cannot run");
  // Without a "!" find gives npos, and adding 1 wraps to 0, which keeps the whole name.
  return engine_->Call(macro.substr(macro.find(u'!') + 1), arguments);
}

void Companion::Assign(TextView key, const std::optional<Text>& macro) {
  const std::vector<Keystroke> strokes = ParseKeys(key);
  if (strokes.size() != 1) throw Error(kApplicationError, u"\"" + key + u"\" is not one key");
  // Erased first, because emplace would keep an old entry. An empty macro is stored as well, so
  // RunShortcut claims the key but runs nothing.
  shortcuts_.erase(strokes.front());
  if (macro) shortcuts_.emplace(strokes.front(), *macro);
}

bool Companion::RunShortcut(const Keystroke& key) {
  const auto shortcut = shortcuts_.find(key);
  if (shortcut == shortcuts_.end()) return false;
  // A copy, since the macro may assign the key again.
  if (const Text macro = shortcut->second; !macro.empty()) Run(macro);
  return true;
}

}  // namespace tarvelo::workbench
