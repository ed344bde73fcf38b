// The phrase file in the data folder, which people also edit by hand.
#pragma once

#include <vector>

#include "runtime/system.h"
#include "runtime/text.h"
#include "text/phrase_tree.h"

namespace tarvelo {

class PhraseFile {
 public:
  static constexpr TextView kName = u"トリメア文字入力.txt";

  PhraseFile(FileSystem& files, TextView folder);

  // Writes the header and the samples, unless the file exists, however empty.
  void CreateIfMissing() const;
  std::vector<PhraseEntry> Read() const;
  // Makes the changes from the tree `opened`, as read, to `now` to the file as it is, so that what
  // another program wrote meanwhile stays, and writes nothing where they change no line. A missing
  // file gets the header and the tree. A failure leaves the old file as it was.
  void Save(const PhraseTree& opened, const PhraseTree& now) const;

 private:
  FileSystem& files_;
  Text path_;
};

}  // namespace tarvelo
