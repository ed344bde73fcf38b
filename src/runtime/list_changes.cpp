// Making the changes that a user made to a list of entries to a file that another program may
// have changed meanwhile.
#include "runtime/list_changes.h"

#include <algorithm>
#include <deque>
#include <limits>
#include <map>

namespace tarvelo {
namespace {

// Compares the entries as the user opened them with the entries as they are now, and carries just
// the differences over to the lines the file holds at present. MarkCommon first parts the entries
// that stayed from those removed, added or moved. WithTheUsersChanges then marks lines to take
// out, ties the staying entries to lines, and queues new lines around those. The result is put
// together last, so that indexes into `present` hold until then.
constexpr size_t kNone = std::numeric_limits<size_t>::max();

// Marks the entries of each list that a longest run common to both holds: what the user left
// where it was.
void MarkCommon(std::span<const Text> a, std::span<const Text> b, std::vector<bool>& in_a,
                std::vector<bool>& in_b) {
  const size_t width = b.size() + 1;
  // Each cell holds the length of the longest common run of `a` from i and `b` from j. The extra
  // row and column stay zero, for a list that has run out, so the table is filled from the end.
  std::vector<size_t> longest((a.size() + 1) * width);
  const auto at = [&](size_t i, size_t j) -> size_t& { return longest[i * width + j]; };
  for (size_t i = a.size(); i-- > 0;) {
    for (size_t j = b.size(); j-- > 0;) {
      at(i, j) = a[i] == b[j] ? at(i + 1, j + 1) + 1 : std::max(at(i + 1, j), at(i, j + 1));
    }
  }
  in_a.assign(a.size(), false);
  in_b.assign(b.size(), false);
  for (size_t i = 0, j = 0; i < a.size() && j < b.size();) {
    if (a[i] == b[j]) {
      in_a[i++] = true;
      in_b[j++] = true;
    } else if (at(i + 1, j) >= at(i, j + 1)) {
      // A tie passes over the entry of `a`: X Y against Y X keeps Y and counts X as moved.
      ++i;
    } else {
      ++j;
    }
  }
}

}  // namespace

std::optional<std::vector<Text>> WithTheUsersChanges(std::span<const Text> present,
                                                     std::span<const Text> opened,
                                                     std::span<const Text> now,
                                                     const EntryOfLine& entry) {
  if (std::ranges::equal(opened, now)) return std::nullopt;
  std::vector<bool> stays_opened;
  std::vector<bool> stays_now;
  MarkCommon(opened, now, stays_opened, stays_now);

  std::vector<std::optional<Text>> says(present.size());
  for (size_t at = 0; at < present.size(); ++at) says[at] = entry(present[at]);
  const auto find_line = [&](const Text& wanted, const std::vector<bool>& passed) {
    for (size_t at = 0; at < present.size(); ++at) {
      if (!passed[at] && says[at] == wanted) return at;
    }
    return kNone;
  };

  std::vector<bool> taken_out(present.size());
  std::map<Text, std::deque<Text>> freed;
  for (size_t from = 0; from < opened.size(); ++from) {
    if (stays_opened[from]) continue;
    if (const size_t at = find_line(opened[from], taken_out); at != kNone) {
      taken_out[at] = true;
      freed[opened[from]].push_back(present[at]);
    }
  }
  // The line of each entry that stays, where the file still has one.
  std::vector<size_t> line_of(now.size(), kNone);
  // Lines taken out count as used, so that a staying entry cannot claim one. If A stands twice and
  // one is taken away, the first line goes and the remaining A gets the second.
  std::vector<bool> used = taken_out;
  for (size_t to = 0; to < now.size(); ++to) {
    if (!stays_now[to]) continue;
    if (const size_t at = find_line(now[to], used); at != kNone) {
      line_of[to] = at;
      used[at] = true;
    }
  }

  std::map<Text, size_t> wanted;
  for (const Text& to : now) ++wanted[to];
  std::map<Text, size_t> held;
  for (size_t at = 0; at < present.size(); ++at) {
    if (says[at] && !taken_out[at]) ++held[*says[at]];
  }
  std::vector<std::vector<Text>> before(present.size());
  std::vector<std::vector<Text>> after(present.size());
  std::vector<Text> alone;
  const auto first_kept = std::ranges::find_if(line_of, [](size_t at) { return at != kNone; });
  size_t previous = kNone;
  for (size_t to = 0; to < now.size(); ++to) {
    if (line_of[to] != kNone) {
      previous = line_of[to];
      continue;
    }
    // A staying entry without a line was dropped from the file meanwhile, and is not put back. An
    // added X that the file already holds once, and `now` wants once, is not doubled.
    if (stays_now[to] || held[now[to]] >= wanted[now[to]]) continue;
    ++held[now[to]];
    std::deque<Text>& own = freed[now[to]];
    Text line = own.empty() ? now[to] : own.front();
    if (!own.empty()) own.pop_front();
    if (previous != kNone) {
      after[previous].push_back(std::move(line));
    } else if (first_kept != line_of.end()) {
      before[*first_kept].push_back(std::move(line));
    } else {
      alone.push_back(std::move(line));
    }
  }
  // This may be a line that is taken out, which still marks the place. Without any entry it is
  // present.size(), and the lines go at the end.
  const size_t alone_at = static_cast<size_t>(
      std::ranges::find_if(says, [](const auto& said) { return said.has_value(); }) - says.begin());

  std::vector<Text> lines;
  const auto put = [&](const std::vector<Text>& added) {
    lines.insert(lines.end(), added.begin(), added.end());
  };
  for (size_t at = 0; at < present.size(); ++at) {
    if (at == alone_at) put(alone);
    put(before[at]);
    if (!taken_out[at]) lines.push_back(present[at]);
    put(after[at]);
  }
  if (alone_at == present.size()) put(alone);
  // Removing an entry that the file had already lost, for one, ends here.
  if (std::ranges::equal(lines, present)) return std::nullopt;
  return lines;
}

}  // namespace tarvelo
