// Storing a change of the preset list, together with what it means for the function keys.
#include "settings_dialogs/preset_changes.h"

#include <functional>
#include <optional>
#include <string>

#include "attributes/function_keys.h"
#include "core/session.h"
#include "forms/display.h"
#include "runtime/convert.h"
#include "runtime/scope.h"
#include "runtime/text_file.h"
#include "settings_dialogs/field_checks.h"

namespace tarvelo {
namespace {

// From here on a key's value is taken for a free key.
constexpr int32_t kFirstUnusedIndex = 899;

// A missing file stays missing. Only the keys' lines whose number changes are written anew: every
// other line, a user's note with a colon among them, keeps its bytes, and a file in which nothing
// changes is not written at all.
void ChangeKeys(Session& session, const std::function<int32_t(int32_t index)>& new_index) {
  FileSystem& files = session.system.Files();
  const Text path = FKeyList_Path(session);
  if (!files.FileExists(path)) return;
  std::vector<Text> lines = ReadLines(files, path);
  bool changed = false;
  for (Text& line : lines) {
    const size_t colon = line.find(u':');
    if (colon == Text::npos || !IsKeyLine(line)) continue;
    const std::optional<int32_t> index = WholeNumber(line.substr(colon + 1));
    if (!index || new_index(*index) == *index) continue;
    line = line.substr(0, colon + 1) + ToText(new_index(*index));
    changed = true;
  }
  if (changed) WriteLines(files, path, lines);
}

void NetWork_FKeyListRenumber(Session& session, int32_t deleted) {
  ChangeKeys(session, [deleted](int32_t index) -> int32_t {
    if (index == deleted || index >= kFirstUnusedIndex) return kFreeKey;
    return index > deleted ? index - 1 : index;
  });
}

void NetWork_FKeyListExchange(Session& session, int32_t first, int32_t second) {
  ChangeKeys(session, [=](int32_t index) {
    if (index == first) return second;
    return index == second ? first : index;
  });
}

bool Store(Session& session, const std::function<void()>& write) {
  const auto failure = CarryOn(write);
  if (!failure) return true;
  session.display.Message(NamingTheFile(u"データが保存出来ません。", failure), u"エラー");
  return false;
}

// `write` has to replace the preset file last, so that only the keys can need putting back.
bool StoreWithKeys(Session& session, const std::function<void()>& write) {
  return Store(session, [&] {
    FileSystem& files = session.system.Files();
    const Text path = FKeyList_Path(session);
    const auto keys = files.FileExists(path) ? std::optional{files.ReadBytes(path)} : std::nullopt;
    ScopeExit put_back{[&] { keys ? ReplaceBytes(files, path, *keys) : files.Remove(path); }};
    write();
    put_back.Dismiss();
  });
}

}  // namespace

bool NetWork_ZokuseiListSave(Session& session, const PresetTable& presets) {
  return Store(session, [&] { WritePresetFile(session, presets); });
}

// The deletion is made to the file as it is, so that a preset that another program wrote while the
// form was open stays. Where the preset has gone already, neither file changes.
bool DeletePreset(Session& session, PresetTable presets, size_t index) {
  const PresetTable opened = presets;
  presets.erase(presets.begin() + static_cast<std::ptrdiff_t>(index));
  return StoreWithKeys(session, [&] {
    const auto lines = PresetLinesWithChanges(session, opened, presets);
    if (!lines) return;
    NetWork_FKeyListRenumber(session, static_cast<int32_t>(index));
    WritePresetLines(session, *lines);
  });
}

bool ExchangePresets(Session& session, PresetTable presets, size_t first, size_t second) {
  std::swap(presets.at(first), presets.at(second));
  return StoreWithKeys(session, [&] {
    NetWork_FKeyListExchange(session, static_cast<int32_t>(first), static_cast<int32_t>(second));
    WritePresetFile(session, presets);
  });
}

bool RestoreBuiltInPresets(Session& session) {
  return StoreWithKeys(session, [&] {
    FKeyList_Clear(session, kAllKeys);
    Zokusei_WriteDefaults(session);
  });
}

bool IsAnyKeyAssigned(Session& session) {
  for (int key = 1; key <= kFunctionKeyCount; ++key) {
    if (FKeyList_Read(session, key) != kFreeKey) return true;
  }
  return false;
}

}  // namespace tarvelo
