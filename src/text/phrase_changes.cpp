// The changes that the user made to the picker's tree, made to the phrase file as it is now.
#include "text/phrase_changes.h"

#include <algorithm>
#include <map>
#include <utility>

#include "runtime/list_changes.h"

namespace tarvelo {
namespace {

using Number = PhraseTree::Number;

constexpr TextView kSeparator = u"\\";

struct FileLine {
  Text text;
  // The nodes that its path goes through, from the top, as far as the user's tree knows them.
  std::vector<Number> nodes;
  bool gone = false;
};

std::vector<Text> Phrases(const PhraseTree& tree, Number number) {
  return LtData(tree.Nodes().at(number).list);
}

std::vector<Number> Chain(const PhraseTree& tree, Number number) {
  std::vector<Number> chain;
  for (Number at = number; at != PhraseTree::kTopLevel; at = tree.Nodes().at(at).parent) {
    chain.insert(chain.begin(), at);
  }
  return chain;
}

class Changes {
 public:
  Changes(const PhraseTree& opened, const PhraseTree& now) : opened_(opened), now_(now) {
    for (const auto& [number, node] : opened.Nodes()) {
      child_.try_emplace({node.parent, node.name}, number);
    }
  }

  bool Kept(Number number) const { return now_.Nodes().contains(number); }
  bool Renamed(Number number) const {
    return Kept(number) && opened_.FullPath(number) != now_.FullPath(number);
  }
  bool Relisted(Number number) const {
    return Kept(number) && Phrases(opened_, number) != Phrases(now_, number);
  }

  bool Any() const {
    for (const auto& [number, node] : opened_.Nodes()) {
      if (!Kept(number) || Renamed(number) || Relisted(number)) return true;
    }
    return std::ranges::any_of(
        now_.Nodes(), [&](const auto& node) { return !opened_.Nodes().contains(node.first); });
  }

  std::vector<Text> Apply(std::span<const Text> present) {
    for (const Text& text : present) Take(text);
    for (const auto& [number, node] : opened_.Nodes()) {
      if (Relisted(number)) Relist(number);
    }
    for (const auto& [number, node] : now_.Nodes()) {
      if (opened_.Nodes().contains(number)) KeepMentioned(number);
    }
    for (const auto& [number, node] : now_.Nodes()) {
      if (!opened_.Nodes().contains(number)) {
        Insert(number, {now_.FullPath(number) + kSeparator + node.list, Chain(now_, number)});
      }
    }
    std::vector<Text> texts;
    for (const FileLine& line : lines_) {
      if (!line.gone) texts.push_back(line.text);
    }
    return texts;
  }

 private:
  // Takes a line of the file, renamed where its nodes were.
  void Take(const Text& text) {
    FileLine& line = lines_.emplace_back(FileLine{text});
    const auto entry = ParsePhraseLine(text);
    if (!entry) return;
    std::vector<Text> names = Split(entry->path, kSeparator);
    names.pop_back();
    Number at = PhraseTree::kTopLevel;
    for (const Text& name : names) {
      const auto found = child_.find({at, name});
      if (found == child_.end()) break;
      at = found->second;
      line.nodes.push_back(at);
    }
    const bool its_own = line.nodes.size() == names.size();
    size_t kept = line.nodes.size();
    while (kept > 0 && !Kept(line.nodes[kept - 1])) --kept;
    if (its_own && kept < line.nodes.size()) {
      line.gone = true;
      return;
    }
    if (kept > 0 && Renamed(line.nodes[kept - 1])) {
      Text path = now_.FullPath(line.nodes[kept - 1]);
      for (size_t rest = kept; rest < names.size(); ++rest) path += kSeparator + names[rest];
      line.text = path + kSeparator + entry->list;
    }
    if (its_own && !line.nodes.empty()) own_lines_[line.nodes.back()].push_back(lines_.size() - 1);
  }

  // The node's phrases as the file holds them now, on its lines in their order, with the user's
  // changes made to them.
  void Relist(Number number) {
    const std::vector<size_t>& own = own_lines_[number];
    PhraseList list;
    for (const size_t at : own) {
      if (list == u"|") list.clear();
      list += ParsePhraseLine(lines_[at].text)->list;
    }
    const std::vector<Text> present = LtData(list);
    const std::vector<Text> phrases =
        WithTheUsersChanges(present, Phrases(opened_, number), Phrases(now_, number),
                            [](TextView phrase) { return Text{phrase}; })
            .value_or(present);
    FileLine line{now_.FullPath(number) + kSeparator + ToPhraseList(phrases), Chain(now_, number)};
    if (own.empty()) return Insert(number, std::move(line));
    lines_[own.front()].text = std::move(line.text);
    for (size_t other = 1; other < own.size(); ++other) lines_[own[other]].gone = true;
  }

  // A node that stays, and that only lines which went named, gets a line of its own in the place
  // of the first of them. A parent comes before its children, as its number does.
  void KeepMentioned(Number number) {
    const auto through = [&](const FileLine& line) {
      return std::ranges::find(line.nodes, number) != line.nodes.end();
    };
    if (std::ranges::any_of(lines_,
                            [&](const FileLine& line) { return !line.gone && through(line); })) {
      return;
    }
    const auto first = std::ranges::find_if(lines_, through);
    if (first == lines_.end()) return;
    *first = {now_.FullPath(number) + kSeparator + now_.Nodes().at(number).list,
              Chain(now_, number)};
  }

  // After the last line that goes through the node, or else through the nearest node above it.
  void Insert(Number number, FileLine line) {
    for (Number at = number; at != PhraseTree::kTopLevel; at = now_.Nodes().at(at).parent) {
      for (size_t after = lines_.size(); after-- > 0;) {
        if (!lines_[after].gone &&
            std::ranges::find(lines_[after].nodes, at) != lines_[after].nodes.end()) {
          lines_.insert(lines_.begin() + static_cast<ptrdiff_t>(after) + 1, std::move(line));
          Reindex(after + 1);
          return;
        }
      }
    }
    lines_.push_back(std::move(line));
  }

  void Reindex(size_t inserted) {
    for (auto& [number, own] : own_lines_) {
      for (size_t& at : own) at += at >= inserted ? 1 : 0;
    }
  }

  const PhraseTree& opened_;
  const PhraseTree& now_;
  // The nodes of the opened tree by parent and name.
  std::map<std::pair<Number, Text>, Number> child_;
  std::vector<FileLine> lines_;
  // The lines that hold each node's phrases.
  std::map<Number, std::vector<size_t>> own_lines_;
};

}  // namespace

std::optional<std::vector<Text>> WithThePhraseChanges(std::span<const Text> present,
                                                      const PhraseTree& opened,
                                                      const PhraseTree& now) {
  Changes changes{opened, now};
  if (!changes.Any()) return std::nullopt;
  std::vector<Text> lines = changes.Apply(present);
  if (std::ranges::equal(lines, present)) return std::nullopt;
  return lines;
}

}  // namespace tarvelo
