// The companion's macros, in a script engine of their own.
#pragma once

#include <optional>

#include "script/engine.h"
#include "user/keys.h"

namespace tarvelo::workbench {

class Companion {
 public:
  Companion(Exposer& exposer, Text file) : exposer_(exposer), file_(std::move(file)) {}

  // Loads the macros and calls Ordelix_Start, unless that has been done.
  void Start(Engine::Settings settings);
  // Calls a handler if the macros have it. Says whether it returned True.
  bool Raise(TextView handler, const std::vector<Variant>& arguments = {});
  // The name may begin with a workbook's, as in "Ordelix.xla!Ctrl_E".
  Variant Run(TextView macro, const std::vector<Variant>& arguments = {});

  // As Application.OnKey: "" makes the key do nothing, and no macro gives it back.
  void Assign(TextView key, const std::optional<Text>& macro);
  // Says whether the key is assigned.
  bool RunShortcut(const Keystroke& key);

 private:
  Exposer& exposer_;
  Text file_;
  std::optional<Engine> engine_;
  std::map<Keystroke, Text> shortcuts_;
};

}  // namespace tarvelo::workbench
