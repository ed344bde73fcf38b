// The three files of the holiday calendar in the data folder.
#include "sheets/holiday_files.h"

#include "core/folders.h"
#include "core/session.h"
#include "runtime/text_file.h"

namespace tarvelo {
namespace {

struct HolidayFile {
  TextView name;
  std::span<const TextView> defaults;
  // Whether the file's reader takes the line.
  bool (*is_entry)(TextView line);
};

// The second and fourth Saturday, and every Sunday.
constexpr TextView kDefaultWeekends[] = {u"0067", u"0087", u"0041"};
// The national holidays of today's law. The equinoxes are the days they fall on in most years.
constexpr TextView kDefaultPublicHolidays[] = {
    u"0101      元旦",        u"0162      成人の日",     u"0211      建国記念の日",
    u"0223      天皇誕生日",  u"0320      春分の日",     u"0429      昭和の日",
    u"0503      憲法記念日",  u"0504      みどりの日",   u"0505      子供の日",
    u"0772      海の日",      u"0811      山の日",       u"0923      秋分の日",
    u"0972      敬老の日",    u"1062      スポーツの日", u"1103      文化の日",
    u"1123      勤労感謝の日"};
constexpr TextView kDefaultSpecialLeave[] = {u"0707      創立記念日", u"1228-0103 現場休暇"};

bool IsWeekendRule(TextView line) {
  const Text text{line};
  const Weekends rule = ParseWeekends({&text, 1});
  return rule.SaturdayWeeks != Weeks{} || rule.SundayWeeks != Weeks{};
}

bool IsPublicHoliday(TextView line) {
  const Text text{line};
  return !ParsePublicHolidays({&text, 1}).empty();
}

bool IsSpecialLeave(TextView line) {
  const Text text{line};
  return !ParseSpecialLeave({&text, 1}).empty();
}

constexpr HolidayFile kWeekendFile{u"土日設定.ini", kDefaultWeekends, IsWeekendRule};
constexpr HolidayFile kPublicHolidayFile{u"祭日設定.ini", kDefaultPublicHolidays, IsPublicHoliday};
constexpr HolidayFile kSpecialLeaveFile{u"特休設定.ini", kDefaultSpecialLeave, IsSpecialLeave};

std::vector<Text> Read(Session& session, const HolidayFile& file) {
  return ReadLines(session.system.Files(), DataFilePath(session, file.name));
}

// Lines that the reader passed over go after the entries, which the calendar keeps in its own
// order.
void Write(Session& session, const HolidayFile& file, const std::vector<Text>& lines) {
  RewriteLines(session.system.Files(), DataFilePath(session, file.name), lines, file.is_entry,
               PassedOver::kAtTheEnd);
}

// An empty list is stored as one empty line.
template <class Entry>
void WriteList(Session& session, const HolidayFile& file, std::span<const Entry> entries) {
  std::vector<Text> lines;
  for (const Entry& entry : entries) lines.push_back(FileLine(entry));
  if (lines.empty()) lines.emplace_back();
  Write(session, file, lines);
}

void Holiday_INI_Default_Create(Session& session) {
  for (const HolidayFile& file : {kWeekendFile, kPublicHolidayFile, kSpecialLeaveFile}) {
    if (session.system.Files().FileExists(DataFilePath(session, file.name))) continue;
    Write(session, file, std::vector<Text>(file.defaults.begin(), file.defaults.end()));
  }
}

}  // namespace

HolidayCalendar Holiday_INI_Load(Session& session) {
  Holiday_INI_Default_Create(session);
  return {ParseWeekends(Read(session, kWeekendFile)),
          ParsePublicHolidays(Read(session, kPublicHolidayFile)),
          ParseSpecialLeave(Read(session, kSpecialLeaveFile))};
}

void DONICHI_DATA_SAVE(Session& session, const Weekends& weekends) {
  const bool exists = session.system.Files().FileExists(DataFilePath(session, kWeekendFile.name));
  const std::vector<Text> present = exists ? Read(session, kWeekendFile) : std::vector<Text>{};
  Write(session, kWeekendFile, WeekendRuleLines(weekends, present));
}

void SAIJITU_DATA_SAVE(Session& session, std::span<const PublicHoliday> holidays) {
  WriteList(session, kPublicHolidayFile, holidays);
}

void TOKUKYU_DATA_SAVE(Session& session, std::span<const SpecialLeave> leave) {
  WriteList(session, kSpecialLeaveFile, leave);
}

}  // namespace tarvelo
