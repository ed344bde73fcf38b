// The files in which the template dialogs keep their fields and the safety goals they share.
#include "templates/template_files.h"

#include <algorithm>
#include <span>

#include "core/folders.h"
#include "core/session.h"
#include "forms/display.h"
#include "runtime/convert.h"
#include "runtime/error.h"
#include "runtime/list_changes.h"
#include "runtime/text_file.h"

namespace tarvelo {
namespace {

using Lines = std::vector<Text>;
// One line for each month_field, each week_field and each goal.
using MonthTemplateLines = Lines;
using WeekTemplateLines = Lines;
using SafetyGoalLines = Lines;

constexpr TextView kMonthFile = u"月間工程表.ini";
constexpr TextView kWeekFile = u"週間工程表.ini";
constexpr TextView kGoalFile = u"安全衛生目標.ini";

class DataFolder {
 public:
  explicit DataFolder(Session& session)
      : files_(session.system.Files()), path_(HozonData_Folder_Get(session)) {}

  bool Has(TextView name) const { return files_.FileExists(JoinPath(path_, name)); }
  Lines Read(TextView name) const { return ReadLines(files_, JoinPath(path_, name)); }
  // For saving: a file held open by another program is named, as a failure to write it is.
  Lines ReadToChange(TextView name) const {
    try {
      return Read(name);
    } catch (...) {
      throw CurrentError().WithFile(JoinPath(path_, name));
    }
  }
  void Write(TextView name, const Lines& lines) const {
    WriteLines(files_, JoinPath(path_, name), lines);
  }

 private:
  FileSystem& files_;
  Text path_;
};

TextView FileOf(TemplateKind kind) { return kind == TemplateKind::kMonth ? kMonthFile : kWeekFile; }

SafetyGoalLines DefaultGoals() {
  return {u"重機の旋回範囲、吊り荷の下に入らない。",
          u"高所作業での安全帯の使用の徹底",
          u"工具類の使用前点検の実施",
          u"飛来落下災害の防止",
          u"墜落・転落災害の防止",
          u"重機災害の防止",
          u"飛来落下・土砂崩壊災害防止"};
}

MonthTemplateLines DefaultMonthFields(Date today) {
  return {u"㈱ｱﾙﾒﾀﾞ工程表建設",
          u"ＡＢＣ商事本店新築工事",
          u"2003/10/1",
          u"2006/9/1",
          u"ＡＢＣ商事本店工事事務所",
          u"所長",
          u"工事長",
          u"係員",
          ToText(today),
          u"2003/10/1",
          u"999999",
          u"0",
          u"0",
          u"0",
          ToText(today.Year()) + u"/" + ToText(today.Month()) + u"/1"};
}

WeekTemplateLines WeekFieldsFrom(const MonthTemplateLines& month, TextView serial_number,
                                 Date today) {
  using namespace month_field;
  return {month[kCompany],     month[kProject],    month[kDepartment],  month[kLeftStamp],
          month[kCenterStamp], month[kRightStamp], Text{serial_number}, ToText(today),
          month[kPeriodStart], month[kPeriodEnd]};
}

Lines DefaultFields(TemplateKind kind, Date today) {
  const MonthTemplateLines month = DefaultMonthFields(today);
  return kind == TemplateKind::kMonth ? month : WeekFieldsFrom(month, u"0", today);
}

Lines WithoutEmpty(Lines lines) {
  std::erase(lines, u"");
  return lines;
}

// Cuts or pads the lines to one for each field, and returns the non-empty ones that were too many.
Lines TakeSurplus(Lines& lines, size_t field_count) {
  const auto surplus = std::span{lines}.subspan(std::min(field_count, lines.size()));
  Lines taken = WithoutEmpty({surplus.begin(), surplus.end()});
  lines.resize(field_count);
  return taken;
}

// The month file is shortened last, when its goals are safe in their own file.
void SplitOlderMonthFile(const DataFolder& folder, Date today) {
  MonthTemplateLines month = folder.Read(kMonthFile);
  const SafetyGoalLines goals = TakeSurplus(month, month_field::kCount);
  if (!goals.empty()) folder.Write(kGoalFile, goals);
  folder.Write(kWeekFile, WeekFieldsFrom(month, u" 0 ", today));
  folder.Write(kMonthFile, month);
}

void HINAGATA_INI_CREATE(const DataFolder& folder, Date today) {
  if (folder.Has(kWeekFile) || folder.Has(kGoalFile)) return;
  if (folder.Has(kMonthFile)) {
    SplitOlderMonthFile(folder, today);
    return;
  }
  folder.Write(kMonthFile, DefaultFields(TemplateKind::kMonth, today));
  folder.Write(kGoalFile, DefaultGoals());
  folder.Write(kWeekFile, DefaultFields(TemplateKind::kWeek, today));
}

std::optional<Text> GoalOfLine(TextView line) {
  if (line.empty()) return std::nullopt;
  return Text{line};
}

void SaveGoals(const DataFolder& folder, const Lines& opened, const Lines& now) {
  if (!folder.Has(kGoalFile)) return folder.Write(kGoalFile, now);
  const auto lines = WithTheUsersChanges(folder.ReadToChange(kGoalFile), opened, now, GoalOfLine);
  if (lines) folder.Write(kGoalFile, *lines);
}

// Line k is field k: only the fields that the user changed are written, each on its own line.
// Lines below the week's fields have no field to show them and stay; those below the month's were
// shown as goals, which are in their own file by now.
void SaveFields(const DataFolder& folder, TemplateKind kind, const Lines& opened,
                const Lines& now) {
  const TextView name = FileOf(kind);
  if (!folder.Has(name)) return folder.Write(name, now);
  const Lines present = folder.ReadToChange(name);
  Lines lines = present;
  for (size_t field = 0; field < now.size(); ++field) {
    if (field < opened.size() && now[field] == opened[field]) continue;
    if (lines.size() <= field) lines.resize(field + 1);
    lines[field] = now[field];
  }
  if (kind == TemplateKind::kMonth && lines.size() > month_field::kCount) {
    lines.resize(month_field::kCount);
  }
  if (lines != present) folder.Write(name, lines);
}

}  // namespace

TemplateData INI_DATA_CHEAK_AND_CREATE(Session& session, TemplateKind kind) {
  const DataFolder folder{session};
  const Date today = session.system.Today();
  // The dialog can still open from what is there: the defaults, or an older month file.
  if (const auto failure = CarryOn([&] { HINAGATA_INI_CREATE(folder, today); })) {
    session.display.Message(NamingTheFile(failure->Description(), failure), u"エラー",
                            forms::Icon::kError);
  }

  TemplateData data{
      folder.Has(FileOf(kind)) ? folder.Read(FileOf(kind)) : DefaultFields(kind, today),
      folder.Has(kGoalFile) ? WithoutEmpty(folder.Read(kGoalFile)) : Lines{}};
  data.filed_goals = data.goals;
  if (kind == TemplateKind::kWeek) {
    data.fields.resize(week_field::kCount);
    return data;
  }
  // An older month file may have been put back beside the newer files.
  for (const Text& goal : TakeSurplus(data.fields, month_field::kCount)) {
    if (std::count(data.goals.begin(), data.goals.end(), goal) == 0) data.goals.push_back(goal);
  }
  return data;
}

// The goals go first, since the month file may still hold the only copy of some.
void INI_DATA_SAVE(Session& session, TemplateKind kind, const TemplateData& opened,
                   const TemplateData& now) {
  const DataFolder folder{session};
  SaveGoals(folder, opened.filed_goals, now.goals);
  SaveFields(folder, kind, opened.fields, now.fields);
}

}  // namespace tarvelo
