// The three data files, and presets to test with.
#pragma once

#include <initializer_list>
#include <utility>

#include "attributes/preset_file.h"
#include "support/fixture.h"

namespace tarvelo::test {

inline constexpr TextView kPresetFile = u"トリメアライン属性.txt";
inline constexpr TextView kLayerFile = u"トリメア画層リスト.txt";
inline constexpr TextView kKeyFile = u"ファンクションキーリスト.txt";

// Every number differs from its key's default, and from its neighbours where the field allows.
inline constexpr TextView kFullPreset =
    u"表ソ,FF,-1,1,-1,0,0,0,20,2.25,3,1,15,-1,0,0,9,4.5,2,1,1,-1,0,2,3,2,0,5,30,4,-1,12,2.5,0,6,"
    u"0,FF00,1,-1,0,FF0000,2,1,17,0,Arial,14,躯体,4,1,7,102,808080,1,1.25,C0FFFF,-1,2,";

using FieldValues = std::initializer_list<std::pair<int, TextView>>;

// The full preset up to a field, with some fields replaced.
inline Text PresetLine(FieldValues changes = {}, size_t last_field = 58) {
  std::vector<Text> fields = Split(kFullPreset, u",");
  fields.resize(last_field);
  for (const auto& [number, value] : changes) fields.at(number - 1) = value;
  return Join(fields, u",") + u",";
}

inline Text Lines(std::initializer_list<TextView> lines) {
  Text text;
  for (const TextView line : lines) text += line + kCrLf;
  return text;
}

inline forms::MessageRequest Said(TextView text, TextView title,
                                  forms::Buttons buttons = forms::Buttons::kOk) {
  return {Text{text}, Text{title}, buttons};
}

inline forms::MessageRequest CommaRefusal() {
  return Said(u"「,」の文字は使用出来ません。", u"注意");
}

// The line breaks of `text` are shown as CR LF.
inline forms::MessageRequest LineBreakRefusal(TextView text) {
  return Said(u"改行を含む文字列は保存出来ません。\r\n\r\n「" + text + u"」", u"注意");
}

// `shown` is the text as the message shows it, with 〓 for each half of a character.
inline forms::MessageRequest HalfCharacterRefusal(TextView shown) {
  return Said(u"欠けた文字（〓の所）を含む文字列は保存出来ません。\r\n\r\n「" + shown + u"」",
              u"注意");
}

class AttributesFixture : public Fixture {
 protected:
  using Fixture::Fixture;

  std::vector<Text> PresetLines() {
    std::vector<Text> lines;
    for (const ZokuseiRecord& preset : ReadPresetFile(session)) lines.push_back(preset.Format());
    return lines;
  }
};

}  // namespace tarvelo::test
