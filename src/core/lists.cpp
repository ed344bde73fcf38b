// Comma fields and the companion's lists.
#include "core/lists.h"

#include <algorithm>
#include <utility>

#include "runtime/convert.h"
#include "runtime/error.h"

namespace tarvelo {
namespace {

constexpr int32_t kLastSubItemField = 1000;

std::vector<Setting> Entries(const SaveList& list) {
  return list.store.ReadSection(list.application, list.section);
}

// The readers that the companion fills its menus from answer a failure with an empty list.
std::vector<Setting> EntriesOrNone(const SaveList& list) {
  std::vector<Setting> entries;
  CarryOn([&] { entries = Entries(list); });
  return entries;
}

bool HasPosition(const std::vector<Setting>& entries, int32_t position) {
  return position >= 0 && std::cmp_less(position, entries.size());
}

Variant NoItems() { return Array::List({kNoItems}); }

}  // namespace

std::vector<Text> SplitFields(TextView text) {
  std::vector<Text> fields = Split(text, u",");
  if (!fields.empty()) fields.pop_back();
  return fields;
}

Text JoinFields(std::span<const Text> fields) {
  return fields.empty() ? Text{} : Join(fields, u",") + u",";
}

std::vector<Text> Comma_Fields(TextView text, int32_t from, int32_t& to) {
  if (from < 1) throw Error(kSubscriptOutOfRange);
  const std::vector<Text> fields = SplitFields(text);
  to = std::min(to, static_cast<int32_t>(fields.size()));
  if (to < from) return {Text(kNoItems)};
  return {fields.begin() + from - 1, fields.begin() + to};
}

Variant ToVariantList(const std::vector<Text>& texts) {
  return Array::List({texts.begin(), texts.end()});
}

void SaveList_Add_Entry(const SaveList& list, TextView name) {
  // The companion may have deleted entries, so the count itself can be a key in use.
  auto number = static_cast<int32_t>(Entries(list).size());
  while (list.store.Read(list.application, list.section, ToText(number))) ++number;
  list.store.Save(list.application, list.section, ToText(number), name + u",");
}

Text SaveList_Append_Field(const SaveList& list, TextView item, int32_t position) {
  const std::vector<Setting> entries = Entries(list);
  if (!HasPosition(entries, position)) throw Error(kSubscriptOutOfRange);
  const Setting& entry = entries[position];
  Text value = entry.value + item + u",";
  list.store.Save(list.application, list.section, entry.key, value);
  return value;
}

Variant SaveList_Get_All(const SaveList& list) {
  const std::vector<Setting> entries = Entries(list);
  if (entries.empty()) return Empty{};
  Array table = Array::Table(static_cast<int>(entries.size()), 2, 0);
  for (int row = 0; row < table.Rows(); ++row) {
    table.At(row, 0) = entries[row].key;
    table.At(row, 1) = entries[row].value;
  }
  return table;
}

Variant SaveList_First_Fields(const SaveList& list) {
  std::vector<Text> names;
  for (const Setting& entry : EntriesOrNone(list)) {
    int32_t last = 1;
    names.push_back(Comma_Fields(entry.value, 1, last).front());
  }
  return names.empty() ? NoItems() : ToVariantList(names);
}

Variant SaveList_Rest_Fields(const SaveList& list, int32_t position) {
  const std::vector<Setting> entries = EntriesOrNone(list);
  if (entries.empty()) return NoItems();
  if (!HasPosition(entries, position)) return Empty{};
  int32_t last = kLastSubItemField;
  return ToVariantList(Comma_Fields(entries[position].value, 2, last));
}

}  // namespace tarvelo
