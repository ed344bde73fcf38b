// Data files: lines of code page 932 text that end in CR LF.
#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "runtime/system.h"
#include "runtime/text.h"

namespace tarvelo {

Text JoinPath(TextView folder, TextView name);

// Takes CR LF, CR or LF as the end of a line; the last line may lack one.
std::vector<Text> ReadLines(FileSystem& files, TextView path);

// These go through a temporary file, so a failure leaves the old file as it was.
void WriteLines(FileSystem& files, TextView path, std::span<const Text> lines);
// Creates a missing file, and first ends a last line that has no line break.
void AppendLines(FileSystem& files, TextView path, std::span<const Text> lines);
void ReplaceBytes(FileSystem& files, TextView path, std::string_view bytes);

}  // namespace tarvelo
