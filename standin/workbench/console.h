// What the workbench tells whoever started it.
#pragma once

#include "runtime/text.h"

namespace tarvelo::workbench {

// One line of UTF-8 on the standard output, or on the standard error.
void PrintLine(TextView text);
void PrintError(TextView text);

}  // namespace tarvelo::workbench
