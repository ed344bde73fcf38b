// The three files of the holiday calendar in the data folder.
#include "sheets/holiday_files.h"

#include <algorithm>
#include <deque>
#include <limits>
#include <map>
#include <optional>

#include "core/folders.h"
#include "core/session.h"
#include "runtime/error.h"
#include "runtime/text_file.h"
#include "sheets/holiday_entries.h"

namespace tarvelo {
namespace {

// What a line says, the same for each line that says it; nothing for a line that is no entry.
using EntryKey = std::optional<Text> (*)(TextView line);

struct HolidayFile {
  TextView name;
  std::span<const TextView> defaults;
  EntryKey key;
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

// Its own text, since the rules' lines are kept whole.
std::optional<Text> WeekendRuleKey(TextView line) {
  const Text text{line};
  const Weekends rule = ParseWeekends({&text, 1});
  if (rule == Weekends{}) return std::nullopt;
  return text;
}

// The line that the add-in would write for the entry.
template <class Entry, std::vector<Entry> (*parse)(std::span<const Text>)>
std::optional<Text> EntryLineKey(TextView line) {
  const Text text{line};
  const std::vector<Entry> entries = parse({&text, 1});
  if (entries.empty()) return std::nullopt;
  return FileLine(entries.front());
}

constexpr HolidayFile kWeekendFile{u"土日設定.ini", kDefaultWeekends, WeekendRuleKey};
constexpr HolidayFile kPublicHolidayFile{u"祭日設定.ini", kDefaultPublicHolidays,
                                         EntryLineKey<PublicHoliday, ParsePublicHolidays>};
constexpr HolidayFile kSpecialLeaveFile{u"特休設定.ini", kDefaultSpecialLeave,
                                        EntryLineKey<SpecialLeave, ParseSpecialLeave>};

// A failure names the file and says whether it was the reading or the writing that failed, since
// a file held open by another program refuses either with the same number.
template <class Step>
auto Naming(const Text& path, TextView failed, Step&& step) {
  try {
    return step();
  } catch (...) {
    const Error failure = CurrentError();
    throw Error(failure.Number(), Text{failed})
        .WithFile(failure.File().empty() ? path : failure.File());
  }
}

bool Exists(Session& session, const HolidayFile& file) {
  return session.system.Files().FileExists(DataFilePath(session, file.name));
}

std::vector<Text> Read(Session& session, const HolidayFile& file) {
  const Text path = DataFilePath(session, file.name);
  return Naming(path, u"読み込みできません。",
                [&] { return ReadLines(session.system.Files(), path); });
}

void Write(Session& session, const HolidayFile& file, std::span<const Text> lines) {
  const Text path = DataFilePath(session, file.name);
  Naming(path, u"書き込みできません。", [&] { WriteLines(session.system.Files(), path, lines); });
}

// The file's lines once its entries are `entries`, given in the calendar's order, or nothing when
// they are the entries it holds. Every line stays where it is, with its text, unless its entry
// has gone: a line that is no entry, comments and empty lines included, and each line that says
// what one of the entries says. A new entry goes after the one that comes before it in the
// calendar's order, or else before the first that is kept, or else where the file's first entry
// was.
std::optional<std::vector<Text>> Merged(std::span<const Text> present,
                                        std::span<const Text> entries, const HolidayFile& file) {
  constexpr size_t kNew = std::numeric_limits<size_t>::max();
  // A file of nothing but empty lines stands for an empty list.
  if (std::ranges::all_of(present, &Text::empty)) present = {};

  std::map<Text, std::deque<size_t>> entry_lines;
  std::vector<bool> is_entry(present.size());
  for (size_t at = 0; at < present.size(); ++at) {
    const std::optional<Text> key = file.key(present[at]);
    is_entry[at] = key.has_value();
    if (key) entry_lines[*key].push_back(at);
  }
  std::vector<size_t> kept_at(entries.size(), kNew);
  std::vector<bool> kept(present.size());
  bool changed = false;
  for (size_t entry = 0; entry < entries.size(); ++entry) {
    std::deque<size_t>* same = nullptr;
    const std::optional<Text> key = file.key(entries[entry]);
    if (const auto found = entry_lines.find(key.value_or(entries[entry]));
        found != entry_lines.end()) {
      same = &found->second;
    }
    if (same == nullptr || same->empty()) {
      changed = true;
      continue;
    }
    kept_at[entry] = same->front();
    kept[same->front()] = true;
    same->pop_front();
  }
  for (const auto& [line, left] : entry_lines) changed = changed || !left.empty();
  if (!changed) return std::nullopt;

  // The new entries to put before and after each kept line, and those that have no kept neighbour.
  std::vector<std::vector<size_t>> before(present.size());
  std::vector<std::vector<size_t>> after(present.size());
  std::vector<size_t> alone;
  const auto first_kept = std::ranges::find_if(kept_at, [](size_t at) { return at != kNew; });
  size_t previous = kNew;
  for (size_t entry = 0; entry < entries.size(); ++entry) {
    if (kept_at[entry] != kNew) {
      previous = kept_at[entry];
    } else if (previous != kNew) {
      after[previous].push_back(entry);
    } else if (first_kept != kept_at.end()) {
      before[*first_kept].push_back(entry);
    } else {
      alone.push_back(entry);
    }
  }
  const size_t alone_at = static_cast<size_t>(std::ranges::find(is_entry, true) - is_entry.begin());

  std::vector<Text> lines;
  const auto put = [&](const std::vector<size_t>& added) {
    for (const size_t entry : added) lines.push_back(entries[entry]);
  };
  for (size_t at = 0; at < present.size(); ++at) {
    if (at == alone_at) put(alone);
    if (!is_entry[at]) {
      lines.push_back(present[at]);
    } else if (kept[at]) {
      put(before[at]);
      lines.push_back(present[at]);
      put(after[at]);
    }
  }
  if (alone_at == present.size()) put(alone);
  return lines;
}

// Writes the lines of a list, where an empty list is one empty line.
void WriteList(Session& session, const HolidayFile& file, std::vector<Text> lines) {
  if (lines.empty()) lines.emplace_back();
  Write(session, file, lines);
}

template <class Entry>
std::map<Text, int> CountByLine(std::span<const Entry> entries) {
  std::map<Text, int> counts;
  for (const Entry& entry : entries) ++counts[FileLine(entry)];
  return counts;
}

template <class Entry>
int CountOf(const std::map<Text, int>& counts, const Entry& entry) {
  const auto found = counts.find(FileLine(entry));
  return found == counts.end() ? 0 : found->second;
}

// The entries that the file should hold once the user's changes, from `opened` to `listed` (in
// the calendar's order), are made to those that it holds now. An entry the user added is there at
// least as often as in the list, one the user took away at most as often, and every other entry
// as often as the file has it now, so that another program's entries stay. Those come in the
// calendar's order.
template <class Entry>
std::vector<Entry> WithTheUsersChanges(std::span<const Entry> present,
                                       std::span<const Entry> opened,
                                       std::span<const Entry> listed) {
  const std::map<Text, int> now = CountByLine(present);
  const std::map<Text, int> before = CountByLine(opened);
  const std::map<Text, int> after = CountByLine(listed);
  const auto wanted = [&](const Entry& entry) {
    const int in_file = CountOf(now, entry);
    const int in_list = CountOf(after, entry);
    const int at_opening = CountOf(before, entry);
    if (in_list > at_opening) return std::max(in_file, in_list);
    if (in_list < at_opening) return std::min(in_file, in_list);
    return in_file;
  };
  std::vector<Entry> entries;
  std::map<Text, int> taken;
  for (const Entry& entry : listed) {
    if (taken[FileLine(entry)]++ < wanted(entry)) entries.push_back(entry);
  }
  for (const Entry& entry : present) {
    if (taken[FileLine(entry)]++ >= wanted(entry)) continue;
    const auto next = std::ranges::upper_bound(entries, ListRow(entry), {},
                                               [](const Entry& in) { return ListRow(in); });
    entries.insert(next, entry);
  }
  return entries;
}

template <class Entry>
void SaveList(Session& session, const HolidayFile& file, std::span<const Entry> opened,
              std::span<const Entry> listed, std::vector<Entry> (*parse)(std::span<const Text>)) {
  const auto lines_of = [](std::span<const Entry> entries) {
    std::vector<Text> lines;
    for (const Entry& entry : entries) lines.push_back(FileLine(entry));
    return lines;
  };
  if (!Exists(session, file)) return WriteList(session, file, lines_of(listed));
  if (CountByLine(opened) == CountByLine(listed)) return;
  const std::vector<Text> present = Read(session, file);
  const std::vector<Entry> entries = WithTheUsersChanges<Entry>(parse(present), opened, listed);
  if (auto lines = Merged(present, lines_of(entries), file)) {
    WriteList(session, file, std::move(*lines));
  }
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

void DONICHI_DATA_SAVE(Session& session, const Weekends& opened, const Weekends& chosen) {
  if (!Exists(session, kWeekendFile)) return Write(session, kWeekendFile, WeekendRuleLines(chosen));
  if (opened == chosen) return;
  const std::vector<Text> present = Read(session, kWeekendFile);
  const auto lines = WeekendRuleLines(present, opened, chosen);
  if (lines && *lines != present) Write(session, kWeekendFile, *lines);
}

void SAIJITU_DATA_SAVE(Session& session, std::span<const PublicHoliday> opened,
                       std::span<const PublicHoliday> holidays) {
  SaveList(session, kPublicHolidayFile, opened, holidays, ParsePublicHolidays);
}

void TOKUKYU_DATA_SAVE(Session& session, std::span<const SpecialLeave> opened,
                       std::span<const SpecialLeave> leave) {
  SaveList(session, kSpecialLeaveFile, opened, leave, ParseSpecialLeave);
}

}  // namespace tarvelo
