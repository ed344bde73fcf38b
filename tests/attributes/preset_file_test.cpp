// Creating, listing and rewriting the preset file.
#include "attributes/attributes_fixture.h"
#include "attributes/presets.h"
#include "core/folders.h"

namespace tarvelo::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// 32-bit FNV-1a: each byte is xored in, then the product wraps modulo 2^32, which uint32_t
// guarantees. The bytes must be read as unsigned, since a negative char would be sign-extended and
// flip the upper 24 bits. Each step is reversible, so changing a single byte of the input changes
// the result; empty input gives 2166136261.
uint32_t Fnv1a(std::string_view bytes) {
  uint32_t hash = 2166136261U;
  for (const unsigned char byte : bytes) hash = (hash ^ byte) * 16777619U;
  return hash;
}

TEST(BuiltInPresets, AreWrittenByteForByteForEachVersionOfExcel) {
  const struct {
    int version;
    uint32_t checksum;
    // Zero-based, so 41 is the last of the 42 presets.
    size_t sample_index;
    TextView sample;
  } cases[] = {
      {16, 0x41ED3A73, 41,
       u"青　＜～＞　 "
       u"文字(透),FF0000,0,0,-1,1,1,1,12,1,0,2,6,-1,0,0,12,1.5,0,0,0,0,1,1,2,1,1,2,6,2,"
       u"-1,8,3,1,4,-1,FF0000,0,0,0,FF0000,0,0,2,1,ＭＳ "
       u"ゴシック,11,画層1,0,0,14,100,0,1,0.75,FFFFFF,0,0,"},
      {12, 0x1ECF0BFF, 0,
       u"黒　○―○　 文字,0,0,0,0,1,1,1,12,1.5,0,0,6,0,1,1,12,1.5,0,0,0,0,1,1,0,1,1,2,6,2,"
       u"-1,8,3,1,4,1,0,0,0,0,FFFF00,0,1,8,1,ＭＳ "
       u"ゴシック,11,画層1,10,0,14,100,0,1,0.75,FFFFFF,0,0,"},
      {11, 0xC758621F, 20,
       u"赤　◎＝◎　 文字,FF,0,0,-1,-1,1,1,12,3,0,1,6,0,1,1,12,5,0,1,0,0,1,1,0,1,1,2,6,2,"
       u"-1,8,3,1,4,-1,FF,0,0,0,FF,0,0,8,1,ＭＳ "
       u"ゴシック,11,画層1,10,0,14,100,0,1,0.75,FFFFFF,0,0,"},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.version);
    // A new Rig starts without a preset file, so the load has to create it. With a shared one, the
    // second version would find the file of the first.
    Rig rig{each.version};
    const PresetTable presets = Zokusei_ListLoad(rig.session);

    ASSERT_EQ(presets.size(), 42U);
    EXPECT_EQ(presets[each.sample_index].Format(), each.sample);
    EXPECT_EQ(Fnv1a(rig.system.files.Peek(Rig::DataPath(kPresetFile))), each.checksum);
    EXPECT_THAT(rig.display.messages,
                ElementsAre(Said(u"ﾗｲﾝ属性のｻﾝﾌﾟﾙﾌｧｲﾙを「" + DataFolderPath(rig.session) +
                                     u"」ﾎﾙﾀﾞｰに作成しました。",
                                 u"メッセージ")));
    EXPECT_EQ(rig.session.NowMode, u"WinMain");
  }
}

class PresetFileTest : public AttributesFixture {
 protected:
  // Earlier versions kept one preset per key in the settings store, not in a file, so this writes
  // where the takeover looks.
  void SaveOldPreset(TextView key, TextView line) {
    settings.Save(kSettingsApplication, u"ZokuseiList", key, line);
  }
  size_t OldPresetCount() { return ReadSettingsSection(session, u"ZokuseiList").size(); }
};

// Blank lines and lines that start with # take no index. A line without a comma still takes one,
// under the placeholder name, and so does a line with an empty name; dropping them would shift the
// presets behind them.
TEST_F(PresetFileTest, ListsEveryDataLineAtItsIndex) {
  PutDataFile(kPresetFile, Lines({u"#2019.500", u"", u"表,FF,", u"#メモ,0,", u"壊れた行", u",0,"}));

  std::vector<Text> names;
  for (const ZokuseiRecord& preset : Zokusei_ListLoad(session)) names.push_back(PresetName(preset));
  EXPECT_THAT(names, ElementsAre(u"表", u"設定項目なし", u""));

  system.files.SetUnreadable(DataPath(kPresetFile));
  EXPECT_THAT(Zokusei_ListLoad(session), IsEmpty());
  EXPECT_THAT(display.messages, IsEmpty());
}

TEST_F(PresetFileTest, TakesOverThePresetsOfAnEarlierVersion) {
  SaveOldPreset(u"0", PresetLine({{2, u"4"}, {37, u"4"}, {41, u"9"}, {53, u"A"}, {56, u"1"}}));
  SaveOldPreset(u"1", u"短い,1,0,-1,1,-1,");

  Zokusei_Load(session, 0, /*only_ensure_file=*/true);

  // The same old number can stand for different colours: 4 becomes FF in field 2 but FF0000 in
  // field 37. Field 53 keeps its A, and -1 becomes 1 throughout. The second preset has just six
  // fields and is converted as far as it goes.
  const Text converted =
      ReplaceAll(PresetLine({{2, u"FF"}, {37, u"FF0000"}, {41, u"0"}, {53, u"A"}, {56, u"FFFFFF"}}),
                 u"-1", u"1");
  EXPECT_THAT(PresetLines(), ElementsAre(converted, u"短い,FF0000,0,1,1,1,"));
  EXPECT_TRUE(DataFile(kPresetFile).starts_with(u"#2019.500\r\n#********　注意事項"));
  EXPECT_EQ(OldPresetCount(), 0U);

  // The marker keeps it from being converted twice.
  Zokusei_ColorCodeConvert(session);
  // A single message for two calls proves that the second conversion did nothing.
  EXPECT_THAT(display.messages,
              ElementsAre(Said(u"ライン属性データを新カラーコードに変換しました。", u"正常")));
}

TEST_F(PresetFileTest, KeepsTheOldPresetsUnlessTheyWereTakenOver) {
  SaveOldPreset(u"0", u"旧,4,");
  system.files.disk_full = true;
  // No file may remain after the failed write. The next run would take it for a finished one and
  // leave the old presets behind, as the second half of the test shows for a file that already
  // exists.
  EXPECT_NE(ErrorOf([&] { EnsurePresetFile(session); }), 0);
  EXPECT_FALSE(PresetFileExists(session));

  PutDataFile(kPresetFile, Lines({u"新,FF,"}));
  EnsurePresetFile(session);
  EXPECT_THAT(PresetLines(), ElementsAre(u"新,FF,"));
  // Counted last, so it covers both the failed takeover and the skipped one.
  EXPECT_EQ(OldPresetCount(), 1U);
}

// The layer is field 48 and is compared as a whole: renaming 1 leaves layer 10 alone, and also the
// other fields that hold a 1. Text after the last field survives, so the line is not rebuilt from
// the known fields alone.
TEST_F(PresetFileTest, RenamingALayerChangesOnlyTheLayerFieldAndKeepsDamagedLines) {
  const Text presets =
      Lines({PresetLine({{48, u"1"}}) + u"余り", u"壊れた行", PresetLine({{48, u"10"}})});
  PutDataFile(kPresetFile, presets);

  Zokusei_LayerRename(session, u"無い", u"新");
  EXPECT_EQ(DataFile(kPresetFile), presets);
  EXPECT_THAT(display.messages, IsEmpty());

  Zokusei_LayerRename(session, u"1", u"新");
  EXPECT_THAT(PresetLines(), ElementsAre(PresetLine({{48, u"新"}}) + u"余り", u"壊れた行",
                                         PresetLine({{48, u"10"}})));
  EXPECT_THAT(
      display.messages,
      ElementsAre(Said(u"属性データに保持されている画層名も変更しました。", u"メッセージ")));
}

}  // namespace
}  // namespace tarvelo::test
