// Calling the public methods.
#pragma once

#include <span>

#include "addin/handler.h"

namespace tarvelo::automation {

struct Method;

// Takes one argument for each parameter, Missing where the caller gave none, and converts them and
// the result to the method's types. `method` is a row of kMethods.
Variant Invoke(Session& session, const Method& method, std::span<Argument> arguments);

// Calls a method by a name such as "Func.MojiRange". What it writes into its parameters arrives in
// `variables`, even if it then fails.
Variant CallByName(Session& session, TextView name, std::span<Variant> variables);

}  // namespace tarvelo::automation
