// Creating, reading and rewriting the preset file as a whole.
#include "attributes/preset_file.h"

#include <algorithm>

#include "attributes/builtin_presets.h"
#include "attributes/old_colors.h"
#include "core/folders.h"
#include "core/helpers.h"
#include "core/lists.h"
#include "core/session.h"
#include "core/settings.h"
#include "forms/display.h"
#include "runtime/convert.h"
#include "runtime/error.h"
#include "runtime/list_changes.h"
#include "runtime/text_file.h"

namespace tarvelo {
namespace {

constexpr TextView kFileName = u"トリメアライン属性.txt";
// Where earlier versions kept their presets.
constexpr TextView kOldSection = u"ZokuseiList";
// As the first line, it says that the colour fields hold colours and not palette numbers.
constexpr TextView kConvertedMarker = u"#2019.500";

enum class Marker { kWithout, kWith };

void Zokusei_WriteHeader(std::vector<Text>& lines) {
  lines.push_back(u"#" + Text(8, u'*') + u"　注意事項　" + Text(45, u'*'));
  lines.push_back(u"# 0.ファイル名は、必ず「トリメアライン属性.txt」でなければなりません。");
  lines.push_back(u"# 1.先頭の半角シャープ「#」はコメントとして無視されます。");
  lines.push_back(u"# 2.各項目の最後は半角文字の「,」で終了します。");
  lines.push_back(u"#" + Text(65, u'*'));
  lines.emplace_back();
}

// A damaged line is a record like the others, and goes back with the bytes that it was read from.
std::vector<Text> FileLines(std::span<const ZokuseiRecord> presets, Marker marker) {
  std::vector<Text> lines;
  if (marker == Marker::kWith) lines.emplace_back(kConvertedMarker);
  Zokusei_WriteHeader(lines);
  for (const ZokuseiRecord& preset : presets) lines.push_back(preset.Format());
  return lines;
}

void Rewrite(Session& session, std::span<const ZokuseiRecord> presets, Marker marker) {
  WritePresetLines(session, FileLines(presets, marker));
}

bool IsDataLine(TextView line) { return !line.empty() && !line.starts_with(kPresetCommentSign); }

PresetTable ParseDataLines(std::span<const Text> lines) {
  PresetTable presets;
  for (const Text& line : lines) {
    if (IsDataLine(line)) presets.push_back(ZokuseiRecord::Parse(line));
  }
  return presets;
}

std::vector<Text> Formatted(std::span<const ZokuseiRecord> presets) {
  std::vector<Text> lines;
  for (const ZokuseiRecord& preset : presets) lines.push_back(preset.Format());
  return lines;
}

// A data line says the preset that it is read as, in the form in which the list writes it.
std::optional<Text> PresetOfLine(TextView line) {
  if (!IsDataLine(line)) return std::nullopt;
  return ZokuseiRecord::Parse(line).Format();
}

// The marker of any version counts: only the first digit of its year is looked at.
bool IsConverted(std::span<const Text> lines) {
  return !lines.empty() && lines.front().size() >= 2 && lines.front()[1] == kConvertedMarker[1];
}

// The section goes last, so that a failure on the way loses no preset.
void TakeOverOldSection(Session& session, std::span<const Setting> old_presets) {
  PresetTable presets;
  for (const Setting& old : old_presets) {
    presets.push_back(ZokuseiRecord::Parse(ReplaceAll(old.value, u",-1", u",1")));
  }
  WritePresetFile(session, presets);
  Zokusei_ColorCodeConvert(session);
  DeleteSettingsSection(session, kOldSection);
}

// Says whether any preset held the layer.
bool RenameLayer(PresetTable& presets, TextView old_name, TextView new_name) {
  bool changed = false;
  for (ZokuseiRecord& preset : presets) {
    if (!HoldsLayer(preset, old_name)) continue;
    preset.Set(ZokuseiField::kLayer, new_name);
    changed = true;
  }
  return changed;
}

}  // namespace

Text PresetName(const ZokuseiRecord& preset) {
  return preset.Has(ZokuseiField::kName) ? preset.Get(ZokuseiField::kName) : Text{kNoItems};
}

Text PresetFilePath(Session& session) { return DataFilePath(session, kFileName); }

bool PresetFileExists(Session& session) {
  return session.system.Files().FileExists(PresetFilePath(session));
}

void EnsurePresetFile(Session& session) {
  if (PresetFileExists(session)) return;
  const std::vector<Setting> old_presets = ReadSettingsSection(session, kOldSection);
  if (old_presets.empty()) {
    Zokusei_WriteDefaults(session);
  } else {
    TakeOverOldSection(session, old_presets);
  }
}

PresetTable ReadPresetFile(Session& session) {
  return ParseDataLines(ReadLines(session.system.Files(), PresetFilePath(session)));
}

void WritePresetFile(Session& session, std::span<const ZokuseiRecord> presets) {
  Rewrite(session, presets, Marker::kWithout);
}

std::optional<std::vector<Text>> PresetLinesWithChanges(Session& session,
                                                        std::span<const ZokuseiRecord> opened,
                                                        std::span<const ZokuseiRecord> now) {
  if (!PresetFileExists(session)) return FileLines(now, Marker::kWithout);
  const Text path = PresetFilePath(session);
  std::vector<Text> present;
  try {
    present = ReadLines(session.system.Files(), path);
  } catch (...) {
    // A file held open by another program is named, as a failure to write it is.
    throw CurrentError().WithFile(path);
  }
  return WithTheUsersChanges(present, Formatted(opened), Formatted(now), PresetOfLine);
}

void WritePresetLines(Session& session, std::span<const Text> lines) {
  WriteLines(session.system.Files(), PresetFilePath(session), lines);
}

void AppendToPresetFile(Session& session, const ZokuseiRecord& preset) {
  const Text lines[] = {preset.Format()};
  AppendLines(session.system.Files(), PresetFilePath(session), lines);
}

void Zokusei_WriteDefaults(Session& session) {
  WritePresetFile(session, BuiltInPresets(ToInt32(Excel_MajorVersion(session))));
  session.display.Message(
      u"ﾗｲﾝ属性のｻﾝﾌﾟﾙﾌｧｲﾙを「" + HozonData_Folder_Get(session) + u"」ﾎﾙﾀﾞｰに作成しました。",
      u"メッセージ");
}

void Zokusei_ColorCodeConvert(Session& session) {
  if (!PresetFileExists(session)) return;
  const std::vector<Text> lines = ReadLines(session.system.Files(), PresetFilePath(session));
  if (IsConverted(lines)) return;
  PresetTable presets = ParseDataLines(lines);
  std::ranges::for_each(presets, ConvertOldColors);
  Rewrite(session, presets, Marker::kWith);
  session.display.Message(u"ライン属性データを新カラーコードに変換しました。", u"正常");
}

bool HoldsLayer(const ZokuseiRecord& preset, TextView layer) {
  return preset.Has(ZokuseiField::kLayer) && preset.Get(ZokuseiField::kLayer) == layer;
}

void Zokusei_LayerRename(Session& session, TextView old_name, TextView new_name) {
  PresetTable presets = ReadPresetFile(session);
  const bool changed = RenameLayer(presets, old_name, new_name);
  // A file that holds no such layer is left alone: it keeps its header, and may be read-only.
  if (changed) Rewrite(session, presets, Marker::kWith);
  // The settings form writes its table back, which would otherwise undo the change.
  RenameLayer(session.The<LoadedPresets>().ZokuseiTable, old_name, new_name);
  if (changed) {
    session.display.Message(u"属性データに保持されている画層名も変更しました。", u"メッセージ");
  }
}

}  // namespace tarvelo
