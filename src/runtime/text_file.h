// Data files: lines of text, read in whichever encoding they were saved in and written back in it.
#pragma once

#include <functional>
#include <span>
#include <string_view>
#include <vector>

#include "runtime/error.h"
#include "runtime/file_replace.h"
#include "runtime/system.h"
#include "runtime/text.h"

namespace tarvelo {

Text JoinPath(TextView folder, TextView name);

// A line break can be no part of a line. The writers refuse a new line that holds one, with this
// error, and write nothing; where such text comes from the user, tell them with it beforehand.
bool HoldsLineBreak(TextView text);
Error LineBreakError(TextView text);

// Half of a surrogate pair, as Excel's LEFT can leave of a character beyond the basic plane, is no
// character at all: a file in code page 932 or UTF-8 cannot keep it, and a message box cannot show
// it. Its error marks where it stands; the writers give it for a new line that would lose one.
bool HoldsHalfCharacter(TextView text);
Error HalfCharacterError(TextView text);

// Takes CR LF, CR or LF as the end of a line; the last line may lack one. Code page 932, UTF-8 with
// or without a byte-order mark, UTF-16 with one, or lines of code page 932 and UTF-8 mixed.
std::vector<Text> ReadLines(FileSystem& files, TextView path);

// Each of these goes through a temporary file, so a failure leaves the old file as it was. A file
// is written back in the encoding it was read in, and a new one in code page 932; either becomes
// UTF-8 with a byte-order mark when code page 932 cannot hold a new line, or when the file would
// not read back as the lines it is given. Lines end in CR LF.

// Replaces the file with `lines`. A line that reads as one of the present file's lines is written
// as that line's own bytes, so that bytes which the encoding leaves unused survive a rewrite that
// moved, kept or dropped the lines around it.
void WriteLines(FileSystem& files, TextView path, std::span<const Text> lines);
// Creates a missing file, and first ends a last line that has no line break.
void AppendLines(FileSystem& files, TextView path, std::span<const Text> lines);

// Where a rewrite puts the lines of the old file that its reader passed over.
enum class PassedOver {
  // After as many new lines as there were data lines before them in the old file.
  kInTheirPlace,
  kAtTheEnd,
};

// Replaces the file with `lines`, as WriteLines does, keeping every non-empty line of the present
// file that `is_data` refuses, with its own bytes. A missing file is simply written.
void RewriteLines(FileSystem& files, TextView path, std::span<const Text> lines,
                  const std::function<bool(TextView line)>& is_data, PassedOver where);

}  // namespace tarvelo
