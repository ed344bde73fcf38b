// Character widths, encodings and data files.
#include "runtime/text.h"

#include "runtime/cp932.h"
#include "runtime/text_file.h"
#include "support/expect.h"
#include "support/memory_ports.h"

namespace tarvelo::test {
namespace {

using testing::ElementsAre;

TEST(Text, ChangesWidthWithVoicedKatakana) {
  EXPECT_EQ(ToNarrow(u"Ｓｈｅｅｔ１\u3000ガパーヴ（工程）がぱ"), u"Sheet1 ｶﾞﾊﾟｰｳﾞ(工程)がぱ");
  EXPECT_EQ(ToWide(u"A1 ｶﾞﾊﾟｱﾞ"), u"Ａ１\u3000ガパア゛");
}

TEST(Text, SurvivesUtf8) {
  EXPECT_EQ(ToUtf8(u"aé表𠮷"), "aé表𠮷");
  EXPECT_EQ(FromUtf8("aé表𠮷"), u"aé表𠮷");
  EXPECT_EQ(FromUtf8("\xE8\xA1z"), u"\uFFFDz");
}

TEST(Cp932, FollowsWindowsWithoutBestFit) {
  EXPECT_EQ(ToCp932(u"表ｿ\\～①髙Ⅰ∵"), "\x95\x5C\xBF\x5C\x81\x60\x87\x40\xFB\xFC\x87\x54\x81\xE6");
  EXPECT_EQ(FromCp932("\x83\x5C\xEE\xE0\xF0\x40"), u"ソ髙\uE000");
  EXPECT_EQ(ToCp932(u"é¥"), "??");
  EXPECT_EQ(FromCp932("\x83,\x83"), u"・,・");
}

struct TextFile : testing::Test {
  MemoryFiles files;
  const Text path = u"\\土日設定.ini";
  const std::vector<Text> lines{u"表", u""};
};

TEST_F(TextFile, ReadsEveryKindOfLineEnd) {
  files.Put(u"\\土日設定.INI", "a\r\n\r\nb\nc\rd\x1A");
  EXPECT_THAT(ReadLines(files, path), ElementsAre(u"a", u"", u"b", u"c", u"d"));
}

TEST_F(TextFile, AppendsAfterAnUnfinishedLine) {
  files.Put(path, "a");
  AppendLines(files, path, lines);
  EXPECT_EQ(files.Peek(path), "a\r\n\x95\x5C\r\n\r\n");
}

TEST_F(TextFile, StaysWholeWhenAWriteFails) {
  files.Put(path, "old\r\n");
  files.disk_full = true;
  EXPECT_NE(ErrorOf([&] { WriteLines(files, path, lines); }), 0);
  files.disk_full = false;
  files.SetReadOnly(path);
  EXPECT_EQ(ErrorOf([&] { AppendLines(files, path, lines); }), kPermissionDenied);
  EXPECT_EQ(files.Peek(path), "old\r\n");
  EXPECT_THAT(files.Paths(), ElementsAre(path));
}

}  // namespace
}  // namespace tarvelo::test
