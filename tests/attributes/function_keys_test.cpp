// The function-key file and the toolbar's key boxes.
#include "attributes/function_keys.h"

#include "attributes/attributes_fixture.h"
#include "core/folders.h"

namespace tarvelo::test {
namespace {

using FunctionKeysTest = AttributesFixture;

// Reading needs no folder or file and gives kFreeKey, while a write fails with kPathNotFound until
// HozonData_Folder_Get has run. F3 is written twice and keeps its first line, with 7 in place of
// 5.
TEST_F(FunctionKeysTest, KeysAreFreeUntilWrittenAndKeepTheirLines) {
  EXPECT_EQ(FKeyList_Read(session, 3), kFreeKey);
  EXPECT_EQ(ErrorOf([&] { FKeyList_Write(session, 3, 5); }), kPathNotFound);

  HozonData_Folder_Get(session);
  FKeyList_Write(session, 3, 5);
  FKeyList_Write(session, 10, 4);
  FKeyList_Clear(session, 1);
  FKeyList_Write(session, 3, 7);
  EXPECT_EQ(DataFile(kKeyFile), Lines({u"F3:7", u"F10:4", u"F1:999"}));
  EXPECT_EQ(FKeyList_Read(session, 10), 4);

  // Keys that have a line are freed where they stand (F3, F10, F1); the missing ones are appended
  // in key order.
  FKeyList_Clear(session, kAllKeys);
  EXPECT_EQ(DataFile(kKeyFile),
            Lines({u"F3:999", u"F10:999", u"F1:999", u"F2:999", u"F4:999", u"F5:999", u"F6:999",
                   u"F7:999", u"F8:999", u"F9:999", u"F11:999", u"F12:999"}));
}

TEST_F(FunctionKeysTest, ADamagedLineFreesOnlyItsOwnKey) {
  for (const TextView damaged : {u"F4:", u"F4", u"F4:1:2", u"F4:40000"}) {
    PutDataFile(kKeyFile,
                Lines({u"", u"F1:0", u"", u"メモ", damaged, u"", u"f4:1", u"F4:2", u"F5:3"}));
    // The read itself repairs the file: the damaged line becomes F4:999 in place and the later
    // F4:2 goes, so the key cannot come back with 2. The lower-case f4:1 counts as no line of F4
    // and stays.
    EXPECT_EQ(FKeyList_Read(session, 4), kFreeKey);
    EXPECT_EQ(DataFile(kKeyFile), Lines({u"F1:0", u"", u"メモ", u"F4:999", u"f4:1", u"F5:3"}));
  }
}

TEST_F(FunctionKeysTest, AnUnreadableFileIsNotReplaced) {
  PutDataFile(kKeyFile, Lines({u"F1:0"}));
  system.files.SetUnreadable(DataPath(kKeyFile));
  EXPECT_NE(ErrorOf([&] { FKeyList_Write(session, 2, 1); }), 0);
  EXPECT_EQ(DataFile(kKeyFile), Lines({u"F1:0"}));
}

TEST_F(FunctionKeysTest, ReleasingEveryKeyReleasesAllOrNone) {
  const Text held = Lines({u"F2:4", u"メモ", u"", u"F11:0"});
  const Text released =
      Lines({u"F2:999", u"メモ", u"", u"F11:999", u"F1:999", u"F3:999", u"F4:999", u"F5:999",
             u"F6:999", u"F7:999", u"F8:999", u"F9:999", u"F10:999", u"F12:999"});
  bool failed = true;
  // Fails the first file change, then the second, and so on, until a run needs fewer changes than
  // `change` and succeeds. HasFailure() ends a loop that would otherwise not stop.
  for (int64_t change = 1; failed && !HasFailure(); ++change) {
    SCOPED_TRACE(change);
    PutDataFile(kKeyFile, held);
    system.files.failing_change = change;
    failed = ErrorOf([&] { FKeyList_Clear(session, kAllKeys); }) != 0;
    system.files.failing_change = 0;
    EXPECT_EQ(DataFile(kKeyFile), failed ? held : released);
    // No temporary file may stay behind, whichever change failed.
    EXPECT_THAT(system.files.Paths(), testing::ElementsAre(ToLower(DataPath(kKeyFile))));
  }
}

TEST_F(FunctionKeysTest, BoxesShowTheLineColourOfTheirPreset) {
  std::vector<std::optional<int32_t>> colors;
  services.toolbar.PaintFunctionKey = [&](int key, std::optional<int32_t> color) {
    colors.push_back(color);
    // Holds for one painting, as `colors` is not emptied: keys 1 to 12 must come in order. The
    // first two refreshes find no preset and paint nothing.
    EXPECT_EQ(key, std::ssize(colors));
  };
  PutDataFile(kKeyFile, Lines({u"F1:2", u"F2:3", u"F3:1", u"F4:-1", u"F12:0"}));
  FKeyLabels_Refresh(session);
  PutDataFile(kPresetFile, Lines({u"#", u""}));
  FKeyLabels_Refresh(session);
  EXPECT_THAT(colors, testing::IsEmpty());

  // Presets count from 0, without the header and the blank line: 赤 is 0, 壊れ is 1 and 青 is 2. So
  // F1:2 shows 0xFF0000, F3:1 shows 0 because 壊れ has no closing comma, and F2:3 and F4:-1 point at
  // no preset and get no colour.
  PutDataFile(kPresetFile, Lines({u"#a,1,", u"赤,FF,", u"", u"壊れ,FF", u"青,FF0000,"}));
  FKeyLabels_Refresh(session);
  std::vector<std::optional<int32_t>> expected(12);
  expected[0] = 0xFF0000;
  expected[2] = 0;
  expected[11] = 0xFF;
  EXPECT_EQ(colors, expected);
}

}  // namespace
}  // namespace tarvelo::test
