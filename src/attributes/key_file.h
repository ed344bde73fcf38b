// Text files of key:value lines. Keys match exactly.
#pragma once

#include <span>

#include "runtime/system.h"
#include "runtime/text.h"

namespace tarvelo {

// The value of the first line with the key, or `fallback` when there is no such line or no file.
Text KeyFile_Read(FileSystem& files, TextView path, TextView key, TextView fallback);

// Leaves exactly one line for the key: in the place of its first one, or else at the end.
void KeyFile_Write(FileSystem& files, TextView path, TextView key, TextView value);

struct KeyValue {
  Text key;
  Text value;
};

// The same for each entry in turn, with the file replaced once: it takes either all or none.
void KeyFile_Write(FileSystem& files, TextView path, std::span<const KeyValue> entries);

}  // namespace tarvelo
