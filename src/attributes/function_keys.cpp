// Storing the function keys' presets, and showing them on the toolbar.
#include "attributes/function_keys.h"

#include <optional>
#include <vector>

#include "attributes/key_file.h"
#include "attributes/preset_file.h"
#include "core/folders.h"
#include "core/helpers.h"
#include "core/services.h"
#include "core/session.h"
#include "runtime/convert.h"
#include "runtime/error.h"
#include "runtime/text_file.h"

namespace tarvelo {
namespace {

// Keeps one preset index for each function key in a key:value file, with lines such as F3:7, and
// colours the toolbar's key boxes from it. A key without a line counts as free. Storing an index
// repaints nothing: FKeyLabels_Refresh must be called after a change to the keys or the presets
// for the boxes to follow.
constexpr TextView kFileName = u"ファンクションキーリスト.txt";

Text KeyName(int key) { return u"F" + ToText(key); }

// Nothing for a free key, and for one that points beyond the presets.
std::optional<int32_t> KeyColor(const PresetTable& presets, int16_t index) {
  // With 42 presets, 0 to 41 pass. kFreeKey needs its own test, since a table of 1000 presets or
  // more would have a real entry at 999.
  if (index == kFreeKey || index < 0 || index >= std::ssize(presets)) return std::nullopt;
  return HexText_ToLong(Zokusei_ColorField(presets[static_cast<size_t>(index)]));
}

}  // namespace

Text FKeyList_Path(Session& session) { return JoinPath(DataFolderPath(session), kFileName); }

int16_t FKeyList_Read(Session& session, int key) {
  const Text stored =
      KeyFile_Read(session.system.Files(), FKeyList_Path(session), KeyName(key), ToText(kFreeKey));
  int16_t index = kFreeKey;
  // If the conversion fails, `index` still holds kFreeKey and the file is corrected to match.
  // Reading can therefore write, and an error from that write reaches the caller.
  if (CarryOn([&] { index = ToInt16(stored); })) FKeyList_Write(session, key, kFreeKey);
  return index;
}

void FKeyList_Write(Session& session, int key, int16_t preset_index) {
  KeyFile_Write(session.system.Files(), FKeyList_Path(session), KeyName(key), ToText(preset_index));
}

void FKeyList_Clear(Session& session, int key) {
  // kAllKeys and kFreeKey are both 999, but the first stands in for a key number and the second
  // for a preset index.
  if (key != kAllKeys) {
    FKeyList_Write(session, key, kFreeKey);
    return;
  }
  // One rewrite, so that a failure cannot leave some keys released and others not.
  std::vector<KeyValue> released;
  for (int each = 1; each <= kFunctionKeyCount; ++each) {
    released.push_back({KeyName(each), ToText(kFreeKey)});
  }
  KeyFile_Write(session.system.Files(), FKeyList_Path(session), released);
}

// Without a colon the whole line is taken as the key, so F5 and F5:3 both count, while F13:1 does
// not.
bool IsKeyLine(TextView line) {
  const TextView key = line.substr(0, line.find(u':'));
  for (int each = 1; each <= kFunctionKeyCount; ++each) {
    if (key == KeyName(each)) return true;
  }
  return false;
}

void FKeyLabels_Refresh(Session& session) {
  // Without a preset file, or with an empty one, the boxes keep the colours they have.
  if (!PresetFileExists(session)) return;
  const PresetTable presets = ReadPresetFile(session);
  if (presets.empty()) return;
  for (int key = 1; key <= kFunctionKeyCount; ++key) {
    session.services.toolbar.PaintFunctionKey(key, KeyColor(presets, FKeyList_Read(session, key)));
  }
}

Text Zokusei_ColorField(const ZokuseiRecord& preset) {
  return preset.Has(ZokuseiField::kColorIndex) ? preset.Get(ZokuseiField::kColorIndex) : Text{};
}

}  // namespace tarvelo
