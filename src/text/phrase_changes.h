// The changes that the user made to the picker's tree, made to the phrase file as it is now.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "runtime/text.h"
#include "text/phrase_tree.h"

namespace tarvelo {

// The lines of the phrase file `present` once the changes from the tree `opened` to the tree `now`
// (the same tree, edited, so that a node keeps its number) are made to them, or nothing where that
// changes no line. A renamed node renames every line of its own and below it; a deleted node takes
// its own lines; a node whose phrases changed gets them on its first line, as another program's
// changes to them and the user's together make them, and its other lines go; a new node comes
// after the last line of its parent, or at the end. Every other line stays, with its text.
std::optional<std::vector<Text>> WithThePhraseChanges(std::span<const Text> present,
                                                      const PhraseTree& opened,
                                                      const PhraseTree& now);

}  // namespace tarvelo
