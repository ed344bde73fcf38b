// Replacing a file whole, so that a failure leaves the old one as it was.
#pragma once

#include <string_view>

#include "runtime/system.h"
#include "runtime/text.h"

namespace tarvelo {

// Writes a temporary file of its own beside the file, then puts it in the file's place with the
// hidden and system marks the file had. A read-only file is refused. A failure names the file or
// folder that was in the way (Error::File).
void ReplaceBytes(FileSystem& files, TextView path, std::string_view bytes);

}  // namespace tarvelo
