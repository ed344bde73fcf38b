// Making the changes that a user made to a list of entries to a file that another program may
// have changed meanwhile.
#pragma once

#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "runtime/text.h"

namespace tarvelo {

// What a line says as an entry, the same for every line that says it; nothing for a line that is
// no entry.
using EntryOfLine = std::function<std::optional<Text>(TextView line)>;

// The lines of a file that holds `present` once the changes that turned the entries `opened`
// into `now` (each in its order, as `entry` gives them) are made to it, or nothing when that
// changes no line. An entry that the user took away, or moved, takes one line that says it out of
// the file. One that the user added or moved comes after the entry before it in `now`, or else
// before the first one after it, or else where the file's first entry was, with the bytes of a
// line that said it if one was taken out; it does not come where the file holds it already as
// often as `now` does. Every other line stays where it is, with its text: lines that are no
// entry, and entries that the user did not touch, another program's among them.
std::optional<std::vector<Text>> WithTheUsersChanges(std::span<const Text> present,
                                                     std::span<const Text> opened,
                                                     std::span<const Text> now,
                                                     const EntryOfLine& entry);

}  // namespace tarvelo
