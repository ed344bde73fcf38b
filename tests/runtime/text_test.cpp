// Character widths, encodings and data files.
#include "runtime/text.h"

#include <functional>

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

const std::string kUtf8Mark = "\xEF\xBB\xBF";

TEST_F(TextFile, ReadsEachLineAsWhatItWasWrittenIn) {
  struct Case {
    std::string bytes;
    std::vector<Text> lines;
  };
  const Case cases[] = {
      // Code page 932 whose half-width katakana is also well-formed UTF-8.
      {ToCp932(u"1,ﾚｲﾔｰ1\r\n1,ﾚｲﾔｰ2\r\n"), {u"1,ﾚｲﾔｰ1", u"1,ﾚｲﾔｰ2"}},
      {ToCp932(u"1,ﾏｽ\r\n0,ﾒｼ\r\n1,ﾜｲﾔｰ\r\n1,ﾐｽ\r\n"), {u"1,ﾏｽ", u"0,ﾒｼ", u"1,ﾜｲﾔｰ", u"1,ﾐｽ"}},
      {ToCp932(u"1,画層\r\n1,ﾎｱ\r\n"), {u"1,画層", u"1,ﾎｱ"}},
      {"1,abc\r\n", {u"1,abc"}},
      // UTF-8 without a mark, even where every line could also be code page 932.
      {ToUtf8(u"0101      元旦\n"), {u"0101      元旦"}},
      {ToUtf8(u"メモ\r\n画層"), {u"メモ", u"画層"}},
      {ToUtf8(u"1,100㎥\r\n# 〜memo 𠮷\r\n"), {u"1,100㎥", u"# 〜memo 𠮷"}},
      // Lines of both, with and without a mark.
      {kUtf8Mark + ToUtf8(u"0101      元旦\r\n") + ToCp932(u"# 元旦メモ\r\n"),
       {u"0101      元旦", u"# 元旦メモ"}},
      {ToUtf8(u"1,躯体工事\r\n") + ToCp932(u"1,ﾃｽﾄ\r\n") + ToUtf8(u"1,足場\r\n"),
       {u"1,躯体工事", u"1,ﾃｽﾄ", u"1,足場"}},
      {ToUtf8(u"1,100㎥\r\n") + ToCp932(u"0,躯体\r\n"), {u"1,100㎥", u"0,躯体"}},
      // Notepad's "Unicode", in both byte orders.
      {"\xFF\xFE" + Utf16Bytes(u"1,画層𠮷\r\n1,ﾚｲﾔｰ\r\n", false), {u"1,画層𠮷", u"1,ﾚｲﾔｰ"}},
      {"\xFE\xFF" + Utf16Bytes(u"1,㎥\n\n1,b", true), {u"1,㎥", u"", u"1,b"}},
      // A mark where two files were put together, and every Ctrl+Z at the end.
      {ToCp932(u"1,画層\r\n") + kUtf8Mark + "1,a\r\n" + kUtf8Mark + ToUtf8(u"1,足場") + "\x1A\x1A",
       {u"1,画層", u"1,a", u"1,足場"}},
  };
  for (const Case& each : cases) {
    files.Put(path, each.bytes);
    EXPECT_EQ(ReadLines(files, path), each.lines) << testing::PrintToString(each.bytes);
  }
}

// Words of an older version's files whose code page 932 is also well-formed UTF-8, of characters
// that Japanese does not use ("閾値" would read "臒l"), and UTF-8 lines that could be read both
// ways too: Japanese, names of the newer JIS set, words of other scripts, and a decomposed Korean
// word, whose bytes include the 0x80 that no Japanese set has.
TEST_F(TextFile, ReadsAnOlderVersionsRareKanjiAsItWroteThem) {
  const Text older[] = {u"茫然", u"閾値", u"眩惑",        u"縺れ込",    u"凜々",
                        u"蝟集", u"癸卯", u"茫然,縺れ込", u"縺れ込皓然"};
  const Text utf8[] = {u"㎥",      u"〜",           u"−",      u"剝",
                       u"𠮷",      u"剝離",         u"100㎥",  u"棟A",
                       u"容量l",   u"ビタミンA",    u"画層",   u"メモ 〜",
                       u"A〜B",    u"工区A〜C",     u"A−B",    u"承知しました.",
                       u"鷗A",     u"山㟢",         u"㐂寿司", u"工事㐂-部",
                       u"ὰ",       u"㐀",           u"สมชาย",  u"राम",
                       u"हल न चल", u"\u1100\u1161", u"测试A",  u"问题Q"};
  std::string older_file;
  std::vector<Text> older_lines;
  for (const Text& word : older) {
    files.Put(path, ToCp932(word) + "\r\n");
    EXPECT_THAT(ReadLines(files, path), ElementsAre(word));
    older_lines.push_back(u"1," + word);
    older_file += ToCp932(older_lines.back()) + "\r\n";
  }
  files.Put(path, older_file);
  EXPECT_EQ(ReadLines(files, path), older_lines);

  std::string utf8_file;
  std::vector<Text> utf8_lines;
  for (const Text& word : utf8) {
    files.Put(path, ToUtf8(word) + "\r\n");
    EXPECT_THAT(ReadLines(files, path), ElementsAre(word));
    utf8_lines.push_back(u"1," + word);
    utf8_file += ToUtf8(utf8_lines.back()) + "\r\n";
    // Added to the older version's file by another tool.
    files.Put(path, older_file + ToUtf8(utf8_lines.back()) + "\r\n");
    EXPECT_EQ(ReadLines(files, path).back(), utf8_lines.back());
  }
  files.Put(path, utf8_file);
  EXPECT_EQ(ReadLines(files, path), utf8_lines);
}

// Letters and signs of two bytes in UTF-8, whose bytes code page 932 would read as half-width
// katakana around a stray kanji or a lone 0x80 ("Сергей" as "ﾐ｡ﾐｵﾑ", U+0080, "ﾐｳﾐｵﾐｹ"), and
// half-width katakana of code page 932 whose bytes are also well-formed UTF-8 ("ﾎｼ" would be "μ").
// Each is read alone in a file, and as a layer or a holiday added to a code page 932 file.
TEST_F(TextFile, ReadsTwoByteLettersOfUtf8AndHalfWidthKatakanaAsWritten) {
  struct Case {
    Text line;
    bool in_utf8;
  };
  const Case cases[] = {
      {u"Сергей", true},     {u"Lê Văn Đức", true}, {u"Μαρία", true}, {u"角度90°", true},
      {u"床レベル±0", true}, {u"工事×部", true},    {u"β線", true},   {u"膜厚30μ", true},
      {u"ﾚｲﾔｰ1", false},     {u"ｺﾝｸﾘｰﾄ", false},    {u"ﾎｼ", false},   {u"1ﾎｼ", false},
      {u"ﾎｼl", false},       {u"10mﾄｼ", false},     {u"ﾃｱﾗｩ", false}, {u"ﾂｰ", false},
      {u"eﾂｲﾄｳ", false},
  };
  const std::string layers = ToCp932(u"1,画層1\r\n1,躯体工事\r\n");
  const std::string holidays = ToCp932(u"; 祝日\r\n0101      元旦\r\n");
  for (const auto& [line, in_utf8] : cases) {
    const auto bytes = [&](const Text& text) { return in_utf8 ? ToUtf8(text) : ToCp932(text); };
    files.Put(path, bytes(line) + "\r\n");
    EXPECT_THAT(ReadLines(files, path), ElementsAre(line));
    files.Put(path, layers + bytes(u"1," + line) + "\r\n");
    EXPECT_EQ(ReadLines(files, path).back(), u"1," + line);
    files.Put(path, holidays + bytes(u"0505      " + line) + "\r\n");
    EXPECT_EQ(ReadLines(files, path).back(), u"0505      " + line);
  }
  // A line of Japanese in UTF-8 that another tool added leaves an older version's words as they
  // were, even where each of them could be either.
  files.Put(path, ToCp932(u"1,茫然\r\n1,ﾎｼ\r\n") + ToUtf8(u"1,画層\r\n"));
  EXPECT_THAT(ReadLines(files, path), ElementsAre(u"1,茫然", u"1,ﾎｼ", u"1,画層"));
}

// Overlong forms, surrogates and codes beyond U+10FFFF are no UTF-8, not even after a mark.
TEST_F(TextFile, TakesNoIllFormedUtf8) {
  // A byte that cannot go on a sequence ends it and starts the next.
  EXPECT_EQ(FromUtf8("a\xE0\x80\xAF\xED\xA0\x80\xF4\x90\x80\x80z"),
            u"a" + Text(10, u'\uFFFD') + u"z");
  for (const std::string_view bytes :
       {"\xE0\x80\xAF", "\xE0\x80\x80", "\xC0\xAF", "\xED\xA0\x80"}) {
    files.Put(path, kUtf8Mark + "1,a" + std::string{bytes} + "b\r\n");
    const std::vector<Text> read = ReadLines(files, path);
    ASSERT_EQ(read.size(), 1U);
    EXPECT_FALSE(Contains(read[0], u"/") || Contains(read[0], Text(1, u'\0')) ||
                 Contains(read[0], u"\uFFFD"))
        << ToUtf8(read[0]);
    EXPECT_TRUE(read[0].starts_with(u"1,a") && read[0].ends_with(u"b"));
  }
  files.Put(path, kUtf8Mark + "\xE0\x80\xAF\r\n");
  EXPECT_THAT(ReadLines(files, path), ElementsAre(u"烙ｯ"));
}

TEST_F(TextFile, WritesBackInTheEncodingItWasReadIn) {
  const auto is_data = [](TextView line) { return line.starts_with(u"1,"); };
  struct Case {
    std::string bytes;
    std::vector<Text> data;
    std::string written;
  };
  const std::string mixed = ToUtf8(u"1,躯体\r\n") + ToCp932(u"# 元旦メモ\r\n");
  const Case cases[] = {
      {ToCp932(u"1,ﾚｲﾔｰ1\r\n# ﾒﾓ\r\n"),
       {u"1,ﾚｲﾔｰ1", u"1,ﾏｽ"},
       ToCp932(u"1,ﾚｲﾔｰ1\r\n# ﾒﾓ\r\n1,ﾏｽ\r\n")},
      {ToUtf8(u"1,100㎥\r\n# 〜memo 𠮷\r\n"),
       {u"1,100㎥", u"1,−"},
       ToUtf8(u"1,100㎥\r\n# 〜memo 𠮷\r\n1,−\r\n")},
      {kUtf8Mark + mixed, {u"1,躯体", u"1,ﾃｽﾄ"}, kUtf8Mark + mixed + ToUtf8(u"1,ﾃｽﾄ\r\n")},
      {mixed + ToUtf8(u"1,足場\n"),
       {u"1,足場", u"1,躯体"},
       ToUtf8(u"1,足場\r\n") + ToCp932(u"# 元旦メモ\r\n") + ToUtf8(u"1,躯体\r\n")},
      {"\xFF\xFE" + Utf16Bytes(u"1,a\r\n# 𠮷\r\n", false),
       {u"1,a", u"1,㎥"},
       "\xFF\xFE" + Utf16Bytes(u"1,a\r\n# 𠮷\r\n1,㎥\r\n", false)},
      {"\xFE\xFF" + Utf16Bytes(u"# 𠮷\n1,a", true),
       {u"1,b"},
       "\xFE\xFF" + Utf16Bytes(u"# 𠮷\r\n1,b\r\n", true)},
      // Unused codes and a mark between two files stay as they were.
      {"\xFF\x83\r\n1,x\r\n" + kUtf8Mark + "1,a\r\n\x83\xFF\r\n",
       {u"1,x", u"1,a"},
       "\xFF\x83\r\n1,x\r\n" + kUtf8Mark + "1,a\r\n\x83\xFF\r\n"},
  };
  for (const Case& each : cases) {
    files.Put(path, each.bytes);
    RewriteLines(files, path, each.data, is_data, PassedOver::kInTheirPlace);
    EXPECT_EQ(files.Peek(path), each.written) << testing::PrintToString(each.bytes);
    // Saved again unchanged, nothing moves.
    WriteLines(files, path, ReadLines(files, path));
    EXPECT_EQ(files.Peek(path), each.written) << testing::PrintToString(each.bytes);
  }
}

TEST_F(TextFile, TakesUtf8WithAMarkForWhatCodePage932Lacks) {
  files.Put(path, ToCp932(u"1,画層\r\n") + "\x83\xFF\r\n");
  const std::vector<Text> added{u"1,100㎥"};
  AppendLines(files, path, added);
  EXPECT_EQ(files.Peek(path),
            kUtf8Mark + ToUtf8(u"1,画層\r\n") + "\x83\xFF\r\n" + ToUtf8(u"1,100㎥\r\n"));
  EXPECT_THAT(ReadLines(files, path), ElementsAre(u"1,画層", u"・", u"1,100㎥"));

  // Code page 932 that a reader would take for UTF-8 is no code page 932 to write.
  const std::vector<Text> looks_like_utf8{u"繝ア"};
  files.Remove(path);
  WriteLines(files, path, looks_like_utf8);
  EXPECT_EQ(ReadLines(files, path), looks_like_utf8);
  EXPECT_TRUE(files.Peek(path).starts_with(kUtf8Mark));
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
  files.Remove(path);
  RewriteLines(files, path, data, is_data, PassedOver::kInTheirPlace);
  EXPECT_EQ(files.Peek(path), "1,a\r\n1,b\r\n");
}

// Lines kept with their bytes, put in a new order: the file reads as before, whatever the line that
// now comes first begins with.
TEST_F(TextFile, ARewriteChangesNoOtherLine) {
  const auto is_entry = [](TextView line) { return line.size() > 10 && line[4] == u' '; };
  // An older version's holiday file with a piece of a UTF-8 file joined into it, mark and all.
  files.Put(path, ToCp932(u"0211      建国記念の日\r\n0429      昭和の日\r\n") + kUtf8Mark +
                      ToUtf8(u"0101      元旦\r\n") +
                      ToCp932(u"0811      ﾜｲﾔｰ\r\n1103      文化の日\r\n"));
  const std::vector<Text> days{u"0101      元旦", u"0211      建国記念の日", u"0429      昭和の日",
                               u"0811      ﾜｲﾔｰ", u"1103      文化の日"};
  RewriteLines(files, path, days, is_entry, PassedOver::kAtTheEnd);
  EXPECT_EQ(ReadLines(files, path), days);
  EXPECT_FALSE(files.Peek(path).starts_with(kUtf8Mark));
  WriteLines(files, path, ReadLines(files, path));
  EXPECT_EQ(ReadLines(files, path), days);

  // The layer list, with the joined line moved to the top.
  const auto is_layer = [](TextView line) { return line.starts_with(u"1,"); };
  files.Put(path, ToCp932(u"1,画層1\r\n") + kUtf8Mark + ToUtf8(u"1,ﾃｽﾄ\r\n") +
                      ToCp932(u"1,画層2\r\n1,ﾚｲﾔｰ1\r\n"));
  const std::vector<Text> layers{u"1,ﾃｽﾄ", u"1,画層1", u"1,画層2", u"1,ﾚｲﾔｰ1"};
  RewriteLines(files, path, layers, is_layer, PassedOver::kInTheirPlace);
  EXPECT_EQ(ReadLines(files, path), layers);
  EXPECT_FALSE(files.Peek(path).starts_with(kUtf8Mark));

  // A damaged line that begins as UTF-16 does, moved to the top.
  files.Put(path, ToCp932(u"1,画層1\r\n") + "\xFF\xFE#\r\n" + ToCp932(u"1,ﾚｲﾔｰ1\r\n"));
  std::vector<Text> read = ReadLines(files, path);
  ASSERT_EQ(read.size(), 3U);
  std::swap(read[0], read[1]);
  WriteLines(files, path, read);
  EXPECT_EQ(ReadLines(files, path), read);
  EXPECT_FALSE(files.Peek(path).starts_with("\xFF\xFE"));
}

// No file can hold a line break inside a line: every writer refuses it, names the text, and leaves
// the file as it was.
TEST_F(TextFile, RefusesANewLineWithALineBreak) {
  const std::string old_file = ToCp932(u"1,画層1\r\n");
  const auto is_layer = [](TextView line) { return line.size() >= 2 && line[1] == u','; };
  const std::vector<Text> broken_lf{u"1,画層1", u"1,A\nB"};
  const std::vector<Text> broken_cr{u"1,A\rB"};
  const std::vector<Text> broken_crlf{u"1,A\r\nB"};
  const std::function<void()> writes[] = {
      [&] { WriteLines(files, path, broken_lf); },
      [&] { AppendLines(files, path, broken_cr); },
      [&] { RewriteLines(files, path, broken_crlf, is_layer, PassedOver::kInTheirPlace); },
  };
  for (const auto& write : writes) {
    files.Put(path, old_file);
    const std::optional<Error> failure = CarryOn(write);
    ASSERT_TRUE(failure.has_value());
    EXPECT_EQ(failure->Number(), kInvalidArgument);
    EXPECT_EQ(failure->Description(), u"改行を含む文字列は保存出来ません。\r\n\r\n「1,A\r\nB」");
    EXPECT_EQ(failure->File(), path);
    EXPECT_EQ(files.Peek(path), old_file);
  }
  // Half a pair of surrogates, which only UTF-16 holds, is no line that a code page 932 file or
  // UTF-8 can give back.
  const std::vector<Text> half{u"1,a\xD842"};
  const std::optional<Error> failure = CarryOn([&] { AppendLines(files, path, half); });
  ASSERT_TRUE(failure.has_value());
  EXPECT_EQ(failure->Number(), kInvalidArgument);
  EXPECT_EQ(failure->Description(),
            u"欠けた文字（〓の所）を含む文字列は保存出来ません。\r\n\r\n「1,a〓」");
  EXPECT_EQ(failure->File(), path);
  EXPECT_EQ(files.Peek(path), old_file);
}

// A message box cannot show half of a character, so the refusal marks where each one stands.
TEST(HalfCharacter, IsFoundAndMarkedWhereverItStands) {
  const std::pair<TextView, TextView> cases[] = {
      {u"前\xD842後", u"前〓後"},     {u"\xDFB7前", u"〓前"},           {u"\xDFB7\xD842", u"〓〓"},
      {u"\xD842𠮷\xDFB7", u"〓𠮷〓"}, {u"\xD842\xD842\xDFB7", u"〓𠮷"}, {u"a\r\xD842", u"a\r\n〓"},
  };
  for (const auto& [text, shown] : cases) {
    SCOPED_TRACE(ToUtf8(shown));
    EXPECT_TRUE(HoldsHalfCharacter(text));
    EXPECT_EQ(HalfCharacterError(text).Description(),
              u"欠けた文字（〓の所）を含む文字列は保存出来ません。\r\n\r\n「" + shown + u"」");
  }
  for (const TextView whole : {u"", u"𠮷", u"前😀後", u"〓"}) {
    EXPECT_FALSE(HoldsHalfCharacter(whole));
  }
}

// A line that begins with a mark of its own and U+FEFF is passed over by a reader that looks for a
// comma in the second place. Kept, or moved to the top, it must not turn into a line of data.
TEST_F(TextFile, AKeptLineReadsBackWhereverItGoes) {
  const auto is_layer = [](TextView line) { return line.size() >= 2 && line[1] == u','; };
  const std::string passed_over = kUtf8Mark + kUtf8Mark + ToUtf8(u"1,鷗外");
  files.Put(path, kUtf8Mark + ToUtf8(u"1,画層1\r\n") + passed_over + "\r\n");
  EXPECT_THAT(ReadLines(files, path), ElementsAre(u"1,画層1", u"\uFEFF1,鷗外"));
  RewriteLines(files, path, {}, is_layer, PassedOver::kInTheirPlace);
  EXPECT_EQ(files.Peek(path), kUtf8Mark + passed_over + "\r\n");
  EXPECT_THAT(ReadLines(files, path), ElementsAre(u"\uFEFF1,鷗外"));

  // The same line, joined into a file without a mark and then moved to the top.
  files.Put(path, ToCp932(u"1,画層1\r\n") + passed_over + "\r\n");
  std::vector<Text> read = ReadLines(files, path);
  ASSERT_EQ(read.size(), 2U);
  std::swap(read[0], read[1]);
  WriteLines(files, path, read);
  EXPECT_EQ(ReadLines(files, path), read);

  // A new line that begins with U+FEFF, in each kind of file.
  const std::string kinds[] = {ToCp932(u"1,画層\r\n"), ToUtf8(u"1,画層\r\n"),
                               kUtf8Mark + ToUtf8(u"1,画層\r\n"),
                               "\xFF\xFE" + Utf16Bytes(u"1,画層\r\n", false)};
  const std::vector<Text> added{u"\uFEFF1,a", u"1,b"};
  for (const std::string& kind : kinds) {
    files.Put(path, kind);
    AppendLines(files, path, added);
    EXPECT_THAT(ReadLines(files, path), ElementsAre(u"1,画層", added[0], added[1]))
        << testing::PrintToString(kind);
    WriteLines(files, path, std::vector<Text>{added[0]});
    EXPECT_THAT(ReadLines(files, path), ElementsAre(added[0])) << testing::PrintToString(kind);
  }
}

// "copy a+b" ends a file with one Ctrl+Z byte, which leaves UTF-16 a byte too long.
TEST_F(TextFile, TakesALoneLastByteOfUtf16ForCtrlZ) {
  const std::string marked = "\xFF\xFE" + Utf16Bytes(u"1,ﾃｽﾄ\r\n", false);
  files.Put(path, marked + "\x1A");
  EXPECT_THAT(ReadLines(files, path), ElementsAre(u"1,ﾃｽﾄ"));
  const std::vector<Text> added{u"1,登録"};
  AppendLines(files, path, added);
  EXPECT_EQ(files.Peek(path), marked + Utf16Bytes(u"1,登録\r\n", false));

  files.Put(path, marked + "\x1A");
  const std::vector<Text> with_empty{u"1,ﾃｽﾄ", u"", u"1,登録"};
  WriteLines(files, path, with_empty);
  EXPECT_EQ(files.Peek(path), marked + Utf16Bytes(u"\r\n1,登録\r\n", false));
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

TEST_F(TextFile, ReplacesAFileThatCannotBeRead) {
  files.Put(path, "old\r\n");
  files.SetUnreadable(path);
  WriteLines(files, path, lines);
  EXPECT_EQ(files.Peek(path), "\x95\x5C\r\n\r\n");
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
