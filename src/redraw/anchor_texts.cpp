// Moves the names in the anchor cells without losing one.
#include "redraw/anchor_texts.h"

#include <map>
#include <set>

#include "excel/range.h"

namespace tarvelo {
namespace {

struct Name {
  size_t move;
  Cell from;
  std::optional<Cell> to;
  Variant value;

  bool Stays() const { return to == from; }
};

bool IsBlank(const Variant& value) { return value.IsEmpty() || value == Variant{u""}; }

// A cell that cannot be read is left alone.
std::vector<Name> ReadNames(const excel::Sheet& sheet, std::span<const AnchorMove> moves,
                            FirstError& errors) {
  std::vector<Name> names;
  std::set<Cell> taken;
  for (size_t i = 0; i < moves.size(); ++i) {
    const AnchorMove& move = moves[i];
    if (!taken.insert(move.from).second) continue;
    Variant value;
    errors.CarryOn(
        [&] { TryTwice([&] { value = sheet.Cells(move.from.row, move.from.column).Value(); }); });
    if (!IsBlank(value)) names.push_back({i, move.from, move.to, value});
  }
  return names;
}

// A name whose new cell is spoken for stays, and so may hold back the one that wanted its cell.
void HoldBackClashes(std::vector<Name>& names) {
  std::map<Cell, Name*> owners;
  for (Name& name : names) {
    if (name.Stays()) owners[name.from] = &name;
  }
  for (Name& name : names) {
    if (!name.to || name.Stays() || owners.emplace(*name.to, &name).second) continue;
    for (Name* held = &name; held != nullptr;) {
      held->to = held->from;
      std::swap(owners[held->from], held);
    }
  }
}

void Write(const excel::Sheet& sheet, Cell cell, const Variant& value) {
  TryTwice([&] {
    // Of merged cells only the first shows a value.
    const excel::Range target = sheet.Cells(cell.row, cell.column).MergeArea().Cells(1, 1);
    const Text* text = value.If<Text>();
    target.SetValue(text != nullptr ? excel::Literal(*text) : value);
    // A line break makes Excel wrap the cell, which would fold the name into one narrow column.
    if (text != nullptr && Contains(*text, u"\n")) target.SetWrapText(false);
  });
}

}  // namespace

std::vector<size_t> MoveAnchorTexts(const excel::Sheet& sheet, std::span<const AnchorMove> moves,
                                    FirstError& errors) {
  std::vector<Name> names = ReadNames(sheet, moves, errors);
  HoldBackClashes(names);

  for (const Name& name : names) {
    if (!name.Stays()) errors.CarryOn([&] { Write(sheet, name.from, u""); });
  }
  std::vector<size_t> stayed;
  for (Name& name : names) {
    if (name.to && !name.Stays() && !errors.CarryOn([&] { Write(sheet, *name.to, name.value); })) {
      name.to = name.from;
      errors.CarryOn([&] { Write(sheet, name.from, name.value); });
    }
    if (name.to != moves[name.move].to) stayed.push_back(name.move);
  }
  return stayed;
}

}  // namespace tarvelo
