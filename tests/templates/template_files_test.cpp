// The three files of the template dialogs.
#include "templates/template_files.h"

#include "support/fixture.h"

namespace tarvelo::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

// Loads the month and week template data through INI_DATA_CHEAK_AND_CREATE and compares the
// returned fields and goals, the messages shown and the files left behind. Month() and Week() work
// on one session, so files made by one load are there for the next, and the order of steps within
// a test counts. The tests put older, short or missing files in place, or make writing fail,
// before they load.
constexpr TextView kMonthFile = u"月間工程表.ini";
constexpr TextView kWeekFile = u"週間工程表.ini";
constexpr TextView kGoalFile = u"安全衛生目標.ini";
// Each line holds its own position, so a week field of 5 shows that it was taken from the fifth
// month line.
constexpr TextView kFifteenLines =
    u"1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n8\r\n9\r\n10\r\n11\r\n12\r\n13\r\n14\r\n15\r\n";

class TemplateFiles : public Fixture {
 protected:
  TemplateData Month() { return INI_DATA_CHEAK_AND_CREATE(session, TemplateKind::kMonth); }
  TemplateData Week() { return INI_DATA_CHEAK_AND_CREATE(session, TemplateKind::kWeek); }
};

TEST_F(TemplateFiles, FirstUseWritesTheDefaults) {
  // Loading the week alone writes both files, fifteen lines for the month and ten for the week.
  EXPECT_THAT(Week().goals, SizeIs(7));
  EXPECT_EQ(DataFile(kMonthFile),
            u"㈱ｱﾙﾒﾀﾞ工程表建設\r\nＡＢＣ商事本店新築工事\r\n2003/10/1\r\n2006/9/1\r\n"
            u"ＡＢＣ商事本店工事事務所\r\n所長\r\n工事長\r\n係員\r\n2026/12/15\r\n2003/10/1\r\n"
            u"999999\r\n0\r\n0\r\n0\r\n2026/12/1\r\n");
  EXPECT_EQ(DataFile(kWeekFile),
            u"㈱ｱﾙﾒﾀﾞ工程表建設\r\nＡＢＣ商事本店新築工事\r\nＡＢＣ商事本店工事事務所\r\n"
            u"所長\r\n工事長\r\n係員\r\n0\r\n2026/12/15\r\n2003/10/1\r\n2006/9/1\r\n");
}

TEST_F(TemplateFiles, AnOlderMonthFileIsSplitWithoutRiskToItsGoals) {
  const Text older = kFifteenLines + u"甲\r\n\r\n乙\r\n";
  // The message names the file that was in the way, or the folder when no file could be made.
  const auto expect_read_as_it_was = [&](TextView refusal, TextView blocker) {
    const TemplateData month = Month();
    EXPECT_THAT(month.fields, SizeIs(15));
    EXPECT_THAT(month.goals, ElementsAre(u"甲", u"乙"));
    EXPECT_THAT(display.messages,
                ElementsAre(forms::MessageRequest{refusal + u"\r\n\r\n" + blocker, u"エラー",
                                                  forms::Buttons::kOk, forms::Icon::kError}));
    // Whichever write failed, the goals must still be in the month file.
    EXPECT_EQ(DataFile(kMonthFile), older);
    display.messages.clear();
  };
  // Alone, and read-only: the other two files are made, and the dialog still opens.
  PutDataFile(kMonthFile, older);
  system.files.SetReadOnly(DataPath(kMonthFile));
  expect_read_as_it_was(u"書き込みできません。", DataPath(kMonthFile));
  EXPECT_EQ(DataFile(kGoalFile), u"甲\r\n乙\r\n");
  // The goals now stand in both files, yet each is returned once and nothing is reported again.
  EXPECT_THAT(Month().goals, ElementsAre(u"甲", u"乙"));
  EXPECT_THAT(display.messages, IsEmpty());

  system.files.SetReadOnly(DataPath(kMonthFile), false);
  // Both new files go, so that the full disk is met with the split still to be done.
  system.files.Remove(DataPath(kGoalFile));
  system.files.Remove(DataPath(kWeekFile));
  system.files.disk_full = true;
  expect_read_as_it_was(u"ファイルにアクセスできません。", DataFolder());

  system.files.disk_full = false;
  EXPECT_THAT(Week().fields,
              ElementsAre(u"1", u"2", u"5", u"6", u"7", u"8", u" 0 ", u"2026/12/15", u"3", u"4"));
  EXPECT_EQ(DataFile(kMonthFile), kFifteenLines);
  EXPECT_EQ(DataFile(kGoalFile), u"甲\r\n乙\r\n");
}

TEST_F(TemplateFiles, AShortOlderFileIsPaddedAndHasNoGoals) {
  PutDataFile(kMonthFile, u"会社\r\n");
  EXPECT_THAT(Month().goals, IsEmpty());
  // Fifteen lines that each end in CR LF split into sixteen pieces, the last one empty.
  EXPECT_EQ(Split(DataFile(kMonthFile), kCrLf).size(), 16U);
  EXPECT_FALSE(system.files.FileExists(DataPath(kGoalFile)));
}

TEST_F(TemplateFiles, AMissingTemplateFileReadsAsItsDefaults) {
  PutDataFile(kGoalFile, u"\r\n甲\r\n");
  EXPECT_EQ(Month().fields.at(14), u"2026/12/1");
  EXPECT_EQ(Week().fields.at(3), u"所長");
  EXPECT_THAT(Week().goals, ElementsAre(u"甲"));
  // Still only the goal file: reading defaults in this state writes nothing.
  EXPECT_THAT(system.files.Paths(), SizeIs(1));
}

TEST_F(TemplateFiles, ExtraLinesAreGoalsOnlyInTheMonthFile) {
  PutDataFile(kMonthFile, kFifteenLines + u"乙\r\n\r\n甲\r\n乙\r\n");
  PutDataFile(kWeekFile, kFifteenLines);
  PutDataFile(kGoalFile, u"甲\r\n");
  EXPECT_THAT(Month().fields, SizeIs(15));
  // 甲 from the goal file comes first, then 乙 from the month file; the blank line and the repeats
  // are dropped.
  EXPECT_THAT(Month().goals, ElementsAre(u"甲", u"乙"));
  EXPECT_THAT(Week().fields, SizeIs(10));
  EXPECT_THAT(Week().goals, ElementsAre(u"甲"));
}

}  // namespace
}  // namespace tarvelo::test
