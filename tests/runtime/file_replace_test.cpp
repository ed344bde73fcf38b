// Replacing a data file whole, whatever an earlier program left beside it.
#include "runtime/file_replace.h"

#include "support/expect.h"
#include "support/memory_ports.h"

namespace tarvelo::test {
namespace {

using testing::UnorderedElementsAre;

struct FileReplace : testing::Test {
  FileReplace() { files.Put(path, "old\r\n"); }

  // The failure of replacing the file, which must fail.
  Error Refusal() {
    const auto failure = CarryOn([&] { ReplaceBytes(files, path, "new\r\n"); });
    EXPECT_TRUE(failure);
    return failure.value_or(Error(0));
  }

  MemoryFiles files;
  const Text folder = u"C:\\データ";
  const Text path = folder + u"\\土日設定.ini";
};

// A temporary that a program left behind when it was stopped half way, in the old name.
TEST_F(FileReplace, NoStaleTemporaryStandsInTheWay) {
  const Text stale = folder + u"\\~tv.tmp";
  files.Put(stale, "stale");
  files.SetReadOnly(stale);
  ReplaceBytes(files, path, "new\r\n");
  EXPECT_EQ(files.Peek(path), "new\r\n");
  EXPECT_EQ(files.Attributes(path), FileAttributes{});
  EXPECT_EQ(files.Peek(stale), "stale");

  files.SetReadOnly(stale, false);
  files.Remove(stale);
  files.PutFolder(stale);
  ReplaceBytes(files, path, "newer\r\n");
  EXPECT_EQ(files.Peek(path), "newer\r\n");
  EXPECT_TRUE(files.FolderExists(stale));
  EXPECT_THAT(files.Paths(), UnorderedElementsAre(ToLower(path)));
}

TEST_F(FileReplace, KeepsTheHiddenAndSystemMarks) {
  const FileAttributes cases[] = {
      {.hidden = true}, {.system = true}, {.hidden = true, .system = true}};
  for (const FileAttributes& marks : cases) {
    files.SetAttributes(path, marks);
    ReplaceBytes(files, path, "new\r\n");
    EXPECT_EQ(files.Peek(path), "new\r\n");
    EXPECT_EQ(files.Attributes(path), marks) << marks.hidden << marks.system;
  }
  EXPECT_THAT(files.Paths(), UnorderedElementsAre(ToLower(path)));
}

// Other programs writing in the same folder at the same moment.
TEST_F(FileReplace, TriesOtherNamesWhileOthersTakeThem) {
  files.names_taken = 10;
  ReplaceBytes(files, path, "new\r\n");
  EXPECT_EQ(files.Peek(path), "new\r\n");

  files.names_taken = 1'000;
  const Error refusal = Refusal();
  EXPECT_EQ(refusal.Number(), kFileAlreadyExists);
  EXPECT_EQ(refusal.File(), folder);
  EXPECT_GT(files.names_taken, 0);
  EXPECT_EQ(files.Peek(path), "new\r\n");
  EXPECT_THAT(files.Paths(), UnorderedElementsAre(ToLower(path)));
}

// A message about the failure can then say what to look at.
TEST_F(FileReplace, AFailureNamesWhatWasInTheWay) {
  files.SetAttributes(path, {.read_only = true, .hidden = true});
  Error refusal = Refusal();
  EXPECT_EQ(refusal.Number(), kPermissionDenied);
  EXPECT_EQ(refusal.File(), path);
  EXPECT_EQ(files.Attributes(path), (FileAttributes{.read_only = true, .hidden = true}));
  files.SetAttributes(path, {});

  // The rename fails: the temporary is written, and taken away again.
  files.failing_change = 2;
  refusal = Refusal();
  EXPECT_EQ(refusal.File(), path);

  files.disk_full = true;
  refusal = Refusal();
  EXPECT_EQ(refusal.Number(), kFileAccessError);
  EXPECT_EQ(refusal.File(), folder);
  files.disk_full = false;
  EXPECT_EQ(files.Peek(path), "old\r\n");
  EXPECT_THAT(files.Paths(), UnorderedElementsAre(ToLower(path)));

  const Text missing = u"C:\\無い\\土日設定.ini";
  const auto failure = CarryOn([&] { ReplaceBytes(files, missing, "new\r\n"); });
  ASSERT_TRUE(failure);
  EXPECT_EQ(failure->Number(), kPathNotFound);
  EXPECT_EQ(failure->File(), u"C:\\無い");
}

}  // namespace
}  // namespace tarvelo::test
