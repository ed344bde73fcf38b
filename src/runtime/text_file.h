// Data files: lines of code page 932 text that end in CR LF.
#pragma once

#include <functional>
#include <span>
#include <string_view>
#include <vector>

#include "runtime/file_replace.h"
#include "runtime/system.h"
#include "runtime/text.h"

namespace tarvelo {

Text JoinPath(TextView folder, TextView name);

// Whether bytes are to be read as UTF-8 rather than code page 932: they begin with its byte-order
// mark, or they are valid UTF-8 and hold at least one character beyond ASCII. Editors of today save
// that by default, and code page 932 text almost never passes for it.
bool IsUtf8Text(std::string_view bytes);

// Takes CR LF, CR or LF as the end of a line; the last line may lack one. Code page 932 or UTF-8.
std::vector<Text> ReadLines(FileSystem& files, TextView path);

// These go through a temporary file, so a failure leaves the old file as it was. They always write
// code page 932.
void WriteLines(FileSystem& files, TextView path, std::span<const Text> lines);
// Creates a missing file, and first ends a last line that has no line break. A file in UTF-8 is
// turned into code page 932 on the way.
void AppendLines(FileSystem& files, TextView path, std::span<const Text> lines);

// Where a rewrite puts the lines of the old file that its reader passed over.
enum class PassedOver {
  // After as many new lines as there were data lines before them in the old file.
  kInTheirPlace,
  kAtTheEnd,
};

// Replaces the file with `lines`, keeping every non-empty line of the present file that `is_data`
// refuses, byte for byte when the file is code page 932. A missing file is simply written.
void RewriteLines(FileSystem& files, TextView path, std::span<const Text> lines,
                  const std::function<bool(TextView line)>& is_data, PassedOver where);

// Replaces the file with `lines`. A line that reads as one of the present file's lines is written
// as that line's own bytes when the file is code page 932, so that bytes which the code page leaves
// unused survive a rewrite that moved, kept or dropped the lines around it.
void RewriteKeepingBytes(FileSystem& files, TextView path, std::span<const Text> lines);

}  // namespace tarvelo
