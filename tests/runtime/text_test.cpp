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
  EXPECT_EQ(ToCp932(u"a𠮷b\xD842"), "a?b?");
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

TEST_F(TextFile, ReadsUtf8AndWritesCodePage932) {
  struct Case {
    std::string_view bytes;
    std::vector<Text> lines;
  };
  const Case cases[] = {
      {"\xEF\xBB\xBF画層1\r\n𠮷\r\n", {u"画層1", u"𠮷"}},
      {"1,\xE7\x94\xBB\xE5\xB1\xA4\n", {u"1,画層"}},
      {"\xEF\xBB\xBF"
       "abc",
       {u"abc"}},
      // Plain ASCII, and code page 932 that is no valid UTF-8 or only looks like an overlong form.
      {"1,abc\r\n", {u"1,abc"}},
      {"\x89\xE6\x91\x77\r\n", {u"画層"}},
      {"\xE0\x80\xAF\r\n", {u"烙ｯ"}},
  };
  for (const Case& each : cases) {
    files.Put(path, each.bytes);
    EXPECT_EQ(ReadLines(files, path), each.lines) << each.bytes;
  }
  WriteLines(files, path, cases[0].lines);
  EXPECT_EQ(files.Peek(path), "\x89\xE6\x91\x77\x31\r\n?\r\n");
  files.Put(path, "\xEF\xBB\xBF表");
  AppendLines(files, path, cases[0].lines);
  EXPECT_EQ(files.Peek(path), "\x95\x5C\r\n\x89\xE6\x91\x77\x31\r\n?\r\n");
}

TEST_F(TextFile, ARewriteKeepsWhatItsReaderPassedOver) {
  const auto is_data = [](TextView line) { return line.starts_with(u"1,"); };
  const std::vector<Text> data{u"1,a", u"1,b"};
  files.Put(path,
            "\xFF\x83\r\n1,x\r\n\r\n\x83\xFF\r\n1,y\r\n1,z\r"
            "last");
  RewriteLines(files, path, data, is_data, PassedOver::kInTheirPlace);
  EXPECT_EQ(files.Peek(path), "\xFF\x83\r\n1,a\r\n\x83\xFF\r\n1,b\r\nlast\r\n");
  RewriteLines(files, path, data, is_data, PassedOver::kAtTheEnd);
  EXPECT_EQ(files.Peek(path), "1,a\r\n1,b\r\n\xFF\x83\r\n\x83\xFF\r\nlast\r\n");
  files.Put(path, "\xEF\xBB\xBF画層,1\r\n");
  RewriteLines(files, path, data, is_data, PassedOver::kInTheirPlace);
  EXPECT_EQ(files.Peek(path), "\x89\xE6\x91\x77,1\r\n1,a\r\n1,b\r\n");
  files.Remove(path);
  RewriteLines(files, path, data, is_data, PassedOver::kInTheirPlace);
  EXPECT_EQ(files.Peek(path), "1,a\r\n1,b\r\n");
}

// A file whose path just fits can be replaced, and nothing is left beside it.
TEST_F(TextFile, ReplacesAFileWhosePathJustFits) {
  const Text folder = u"C:\\" + Text(259 - 3 - 9, u'a');
  const Text deep = folder + u"\\祭日設定.ini";
  ASSERT_EQ(deep.size(), 259U);
  files.PutFolder(folder);
  WriteLines(files, deep, lines);
  WriteLines(files, deep, lines);
  EXPECT_EQ(files.Peek(deep), "\x95\x5C\r\n\r\n");
  EXPECT_THAT(files.Paths(), ElementsAre(ToLower(deep)));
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
