// Reading and writing the layer list file.
#include "attributes/layer_file.h"

#include <algorithm>

#include "core/folders.h"
#include "core/session.h"
#include "runtime/convert.h"
#include "runtime/error.h"
#include "runtime/list_changes.h"
#include "runtime/text_file.h"

namespace tarvelo {
namespace {

// Turns the layer list into text lines and back, and merges a dialog's edits into a file that may
// have changed meanwhile. IsLayerLine recognises the form that Format writes, so the two must
// change together. SaveLayerChanges compares layers as formatted lines, which makes a changed flag
// count as a change just like a new name.
constexpr TextView kFileName = u"トリメア画層リスト.txt";
constexpr int32_t kDefaultLayerCount = 5;
constexpr char16_t kSeparator = u',';

Text LayerFilePath(Session& session) { return DataFilePath(session, kFileName); }

// The flag is a single character, so the comma must come second. "1," is a layer with an empty
// name and "1,a,b" one named "a,b", but "10,a" is no layer line.
bool IsLayerLine(TextView line) { return line.size() >= 2 && line[1] == kSeparator; }

// The braces make a text of two characters; round brackets would take the flag as a repeat count.
Text Format(const LayerListLine& layer) { return Text{layer.flag, kSeparator} + layer.name; }

std::vector<Text> Formatted(std::span<const LayerListLine> layers) {
  std::vector<Text> lines;
  for (const LayerListLine& layer : layers) lines.push_back(Format(layer));
  return lines;
}

// The line that the dialog would write for the layer, whatever digit its flag is.
std::optional<Text> LayerOfLine(TextView line) {
  if (!IsLayerLine(line)) return std::nullopt;
  LayerListLine layer{line[0], Text{line.substr(2)}};
  // A line "5,a" becomes "1,a" and so matches what the dialog holds. A flag that is no digit stays
  // as it is.
  if (const auto shown = layer.Shown()) layer.flag = LayerListLine::Flag(*shown);
  return Format(layer);
}

std::vector<LayerListLine> DefaultLayers() {
  std::vector<LayerListLine> layers;
  for (int32_t number = 1; number <= kDefaultLayerCount; ++number) {
    layers.push_back({.name = u"画層" + ToText(number)});
  }
  return layers;
}

}  // namespace

std::optional<bool> LayerListLine::Shown() const {
  const Text digit(1, flag);
  // Tested first so that a flag such as x gives nothing instead of a conversion error.
  if (!IsNumeric(digit)) return std::nullopt;
  return ToBool(digit);
}

bool LayerFileExists(Session& session) {
  return session.system.Files().FileExists(LayerFilePath(session));
}

std::vector<LayerListLine> ReadLayerFile(Session& session) {
  // Reading can thus write to the disk, and it fails if the file cannot be created.
  if (!LayerFileExists(session)) WriteLayerFile(session, DefaultLayers());
  std::vector<LayerListLine> layers;
  for (const Text& line : ReadLines(session.system.Files(), LayerFilePath(session))) {
    // The flag is not checked here: "x,a" is returned with the flag x, and the caller has to ask
    // Shown.
    if (IsLayerLine(line)) layers.push_back({line[0], line.substr(2)});
  }
  return layers;
}

void WriteLayerFile(Session& session, std::span<const LayerListLine> layers) {
  RewriteLines(session.system.Files(), LayerFilePath(session), Formatted(layers), IsLayerLine,
               PassedOver::kInTheirPlace);
}

void SaveLayerChanges(Session& session, std::span<const LayerListLine> opened,
                      std::span<const LayerListLine> now) {
  // With no file there is nothing to merge with, so the layers of `now` are written even if they
  // equal `opened`.
  if (!LayerFileExists(session)) return WriteLayerFile(session, now);
  // Nothing to save: the file is not even read, so that one held open is no failure.
  if (std::ranges::equal(Formatted(opened), Formatted(now))) return;
  FileSystem& files = session.system.Files();
  const Text path = LayerFilePath(session);
  std::vector<Text> present;
  try {
    present = ReadLines(files, path);
  } catch (...) {
    // A file held open by another program is named, as a failure to write it is.
    throw CurrentError().WithFile(path);
  }
  // If `opened` held a and b, `now` holds only a, and another program has added c, the file ends
  // up with a and c. Nothing is returned when no line changes.
  const auto lines = WithTheUsersChanges(present, Formatted(opened), Formatted(now), LayerOfLine);
  if (lines) WriteLines(files, path, *lines);
}

// Does not look for a layer of the same name, so the caller must rule out duplicates.
void AppendToLayerFile(Session& session, TextView name) {
  const Text lines[] = {Format({.name = Text{name}})};
  AppendLines(session.system.Files(), LayerFilePath(session), lines);
}

}  // namespace tarvelo
