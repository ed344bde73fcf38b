// Comma fields, and the two-level lists that the companion keeps in the settings store.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "runtime/settings_store.h"
#include "runtime/variant.h"

namespace tarvelo {

// Stands in for a list that would be empty.
inline constexpr TextView kNoItems = u"設定項目なし";

// Every field is followed by a comma; text after the last comma belongs to none.
std::vector<Text> SplitFields(TextView text);
Text JoinFields(std::span<const Text> fields);

// Fields `from` to `to`, counted from 1, or kNoItems alone. Lowers `to` to the number of fields.
std::vector<Text> Comma_Fields(TextView text, int32_t from, int32_t& to);

// The texts as the zero-based list that a macro receives.
Variant ToVariantList(const std::vector<Text>& texts);

// A list is a section with numbered keys. Each value holds an entry's name and then its sub-items,
// as comma fields. Entries are addressed by position, counted from 0.
struct SaveList {
  SettingsStore& store;
  Text application;
  Text section;
};

void SaveList_Add_Entry(const SaveList& list, TextView name);
// Returns the entry's new value.
Text SaveList_Append_Field(const SaveList& list, TextView item, int32_t position);
// A zero-based table of key and value, or Empty.
Variant SaveList_Get_All(const SaveList& list);
// The names of all entries.
Variant SaveList_First_Fields(const SaveList& list);
// One entry's sub-items; Empty when a list that has entries has none at that position.
Variant SaveList_Rest_Fields(const SaveList& list, int32_t position);

}  // namespace tarvelo
