// Applying presets to the settings, and registering the settings as a preset.
#include "attributes/presets.h"

#include "attributes/attributes_fixture.h"
#include "support/call.h"

namespace tarvelo::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Presets reach the settings in two ways here: Apply parses a line directly, while the
// LoadProperty command picks one from the preset file by its index. Stored then shows what was
// written, and a setting that was not written is missing from it.
class PresetsTest : public AttributesFixture {
 protected:
  // Gives 0 on success, else the error number. Parsing happens inside the lambda, so a line that
  // cannot be parsed is reported the same way as one that cannot be applied.
  int32_t Apply(TextView line) {
    return ErrorOf([&] { Zokusei_Apply(session, ZokuseiRecord::Parse(line)); });
  }
  void Register() { Call(session, "One_Click.SaveProperty"); }

  // "key=value" for all that has been stored in a section, in the order of writing.
  Text Stored(TextView section) {
    std::vector<Text> pairs;
    for (const Setting& setting : ReadSettingsSection(session, section)) {
      pairs.push_back(setting.key + u"=" + setting.value);
    }
    return Join(pairs, u" ");
  }

  // Five settings that sit late in the line, at fields 50 and 55 to 58, so shorter layouts lack
  // some or all of them. The order is fixed by the list: "1 1.25 C0FFFF -1 2" means ShowShadow 1,
  // TBXW 1.25, BACK_COLOR C0FFFF, KouteiDumy -1 and K_D 2.
  Text LateSettings() {
    std::vector<Text> values;
    for (const SettingKey& key :
         {keys::ShowShadow, keys::TBXW, keys::BACK_COLOR, keys::KouteiDumy, keys::K_D}) {
      values.push_back(ReadSetting(session, key));
    }
    return Join(values, u" ");
  }
};

// The # line takes no index and the damaged line takes index 0, so index 1 is the full preset. The
// surplus "9,9," behind its last field is ignored.
TEST_F(PresetsTest, LoadingWritesEachFieldToItsKeyAndPaintsTheToolbar) {
  PutDataFile(kPresetFile,
              Lines({u"#", u"壊れた行", PresetLine({{12, u"2"}, {49, u"2.25"}}) + u"9,9,"}));
  std::vector<int32_t> painted;
  services.toolbar.PaintLineColor = [&](int32_t color) { painted.push_back(color); };
  // Text colours are recorded negated, so one list shows which painter ran, with what colour and
  // in which order.
  services.toolbar.PaintTextColor = [&](int32_t color) { painted.push_back(-color); };
  // Field 12 is LineNumLine, and its value 2 is a wave, which opens this dialog when the user
  // picks it on the toolbar.
  services.dialogs.ShowWaveSettings = [] { ADD_FAILURE() << "A preset opens no dialog."; };

  Call(session, "One_Click.LoadProperty", 1);

  EXPECT_EQ(Stored(kBaseSection),
            u"ColorIndex=FF RLine=-1 Taikaku=1 ForwardBackward=-1 MojiPosition=0 HolidayDot=0 "
            u"ListInput=0 ArrowStartLength=0 ArrowStartWidth=2 ArrowStartHeadStyle=3 "
            u"ArrowEndLength=2 ArrowEndWidth=0 ArrowEndHeadStyle=5 Cell_OR_TBOX=0 "
            u"TBOX_Offset_Value=17 MojiIchi_Saiteki=0 MOJI_FONT_SIZE=14 TBXW=1.25 KouteiDumy=-1");
  // Entries appear in the order of writing, so this pins the order of the writes within the
  // section too. Field 49 goes in as 2.25 and is stored as FONT_FILL 2.2.
  EXPECT_EQ(
      Stored(kLineSection),
      u"CornerSize=20 LineWeight=2.25 LineStyleLine=3 LineNumLine=2 Kakudo=15 FinishKakudo=30 "
      u"Line_Yohaku=4 SinCurve_Height=12 SinCurve_k=2.5 SinHikidasiSen=0 SinBunkatu=6 "
      u"FONT_COLOR=FF00 FONT_BOLD=1 FONT_ITALIC=-1 WAKU_UMU=0 WAKU_COLOR=FF0000 WAKU_SENSHU=2 "
      u"WAKU_SENHONSUU=1 FONT_NAME=Arial Layer=躯体 FONT_FILL=2.2 ShowShadow=1 ShadowDate=7 "
      u"Select_Shadow=102 Shadow_COLOR=808080 Shadow_Trans=1 BACK_COLOR=C0FFFF K_D=2");
  EXPECT_EQ(Stored(kJointSection),
            u"Arrow=-1 StartJoint=0 EndJoint=0 JointSize=9 JointWeight=4.5 LineStyleJoint=2 "
            u"LineNumJoint=1 StartHalfJoint=1 EndHalfJoint=-1");
  EXPECT_THAT(painted, ElementsAre(0xFF, -0xFF00));
  EXPECT_EQ(session.NowMode, u"");
}

// With one preset in the file, index 0 is the sole valid one; -1 and 1 lie just outside on either
// side.
TEST_F(PresetsTest, AnIndexWithoutAPresetAppliesNothing) {
  PutDataFile(kPresetFile, Lines({kFullPreset}));
  for (const int32_t index : {-1, 1}) {
    Zokusei_Load(session, index);
    EXPECT_EQ(Stored(kBaseSection), u"");
    EXPECT_EQ(session.NowMode, u"");
  }
}

// Fields are applied in order and nothing is rolled back. Field 8 is written and reads back as 2,
// then field 9 is no number and raises the error. Field 9 would have been the first entry of the
// line section, so that section stays empty.
TEST_F(PresetsTest, ADamagedValueStopsTheLoadingThere) {
  PutDataFile(kPresetFile, Lines({PresetLine({{8, u"2.5"}, {9, u"丸"}})}));

  EXPECT_EQ(ErrorOf([&] { Call(session, "One_Click.LoadProperty", 0); }), kTypeMismatch);

  EXPECT_EQ(BaseGet_ListInput(session), 2);
  EXPECT_EQ(Stored(kLineSection), u"");
  // The flag must be cleared on the error path too, or the session would count as still loading
  // afterwards.
  EXPECT_FALSE(session.ZokuseiLoading);
}

TEST_F(PresetsTest, OnlyTheLengthsOfEarlierLayoutsAreAccepted) {
  std::vector<size_t> accepted;
  // Tries each length from 1 to 58 fields. A length that matches no known layout has to fail with
  // the subscript error and no other, so a new layout needs its length added to the list below.
  for (size_t last_field = 1; last_field <= 58; ++last_field) {
    const int32_t error = Apply(PresetLine({}, last_field));
    if (error == 0) accepted.push_back(last_field);
    EXPECT_THAT(error, testing::AnyOf(0, kSubscriptOutOfRange));
  }
  EXPECT_THAT(accepted, ElementsAre(28, 30, 31, 47, 48, 49, 54, 55, 56, 58));
}

TEST_F(PresetsTest, EarlierLayoutsLookAsTheyDid) {
  // The full preset goes first, so that a setting which a shorter one leaves alone can be told
  // from one it resets.
  Apply(kFullPreset);

  // With 28 fields, FinishKakudo is missing and drops from 30 to 15, the value of Kakudo, while
  // Line_Yohaku falls back to 0. The late settings keep what the full preset gave them.
  Apply(PresetLine({}, 28));
  EXPECT_EQ(LineGet_FinishKakudo(session), 15);
  EXPECT_EQ(LineGet_Line_Yohaku(session), 0);
  EXPECT_EQ(LateSettings(), u"1 1.25 C0FFFF -1 2");

  // 55 fields reach up to TBXW, so ShowShadow and TBXW come from the line, and the three settings
  // behind them are reset.
  Apply(PresetLine({}, 55));
  EXPECT_EQ(LateSettings(), u"1 1.25 FFFFFF 0 0");

  // 47 fields end just before the layer. The five late settings are reset, but the layer is left
  // as it was.
  Apply(PresetLine({}, 47));
  EXPECT_EQ(LateSettings(), u"0 0.75 FFFFFF 0 0");
  EXPECT_EQ(LineGet_Layer(session), u"躯体");
  EXPECT_EQ(LineGet_FONT_FILL(session), 4);
}

TEST_F(PresetsTest, TheLayerStaysWhenPresetsDoNotCarryIt) {
  // Must be set before the preset is applied, because it decides whether the layer is written at
  // all.
  LineSet_ILayer(session, 2);
  Apply(kFullPreset);
  EXPECT_EQ(LineGet_Layer(session), u"");
}

TEST_F(PresetsTest, AMovedLineLeavesTheLabelSettingsAlone) {
  Apply(kFullPreset);
  BaseSet_ReDrawMSG(session, u"AI");
  services.toolbar.PaintTextColor = [](int32_t) { ADD_FAILURE(); };
  // The attribute string runs from field 2 to field 35, so it has neither the name nor the label's
  // fields. The expected text is built with an empty name, and substr(1) drops the comma which
  // that leaves in front.
  const Text attributes = ZokuseiRecord::Parse(PresetLine({{35, u"10"}})).LineAttrString();
  EXPECT_EQ(attributes, PresetLine({{1, u""}, {31, u"1"}, {35, u"10"}}, 35).substr(1));

  Zokusei_Apply(session, ZokuseiRecord::ParseLineAttrString(attributes));

  EXPECT_EQ(LineGet_SinBunkatu(session), 10);
  EXPECT_EQ(LineGet_FONT_NAME(session), u"Arial");
  // Of these five, KouteiDumy alone changes, from -1 to 0.
  EXPECT_EQ(LateSettings(), u"1 1.25 C0FFFF 0 2");
}

TEST_F(PresetsTest, RegisteringAppendsTheSettingsWithTheToolbarsLayer) {
  Apply(kFullPreset);
  // The last line has no line end. Registering must add one first, or the new record would run on
  // behind "改行なし,0,".
  PutDataFile(kPresetFile, u"改行なし,0,");
  services.toolbar.CurrentLayer = [] { return u"仕上"; };
  std::vector<bool> reloads;
  services.toolbar.ZokuseiCombo_Load = [&](bool select_last) { reloads.push_back(select_last); };
  // One Register call uses up all three answers, as a refused name is asked for again. A comma
  // would split the name into two fields, and a leading # would turn the record into a skipped
  // line; a # further back is accepted.
  for (const Text name : {u"a,b", u"#1", u"新#"}) display.AnswerInput(name);

  Register();

  EXPECT_EQ(DataFile(kPresetFile),
            Lines({u"改行なし,0,", PresetLine({{1, u"新#"}, {48, u"仕上"}})}));
  EXPECT_THAT(display.messages,
              ElementsAre(CommaRefusal(), Said(u"「#」の文字は使用出来ません。", u"注意")));
  EXPECT_EQ(display.input_boxes.at(0),
            (forms::InputRequest{u"登録名を入れて下さい。", u"ライン属性登録"}));
  EXPECT_THAT(reloads, ElementsAre(true));
}

// Neither the name nor a setting that the user gave by hand may break the record's line, or hold
// half of a character, which the file could not give back.
TEST_F(PresetsTest, RegisteringTurnsALineBreakOrHalfACharacterAway) {
  PutDataFile(kPresetFile, Lines({kFullPreset}));
  display.AnswerInput(u"新\n規");
  display.AnswerInput(u"新規");
  Register();
  const Text registered = DataFile(kPresetFile);
  EXPECT_TRUE(registered.starts_with(Lines({kFullPreset}) + u"新規,")) << ToUtf8(registered);

  // No name is asked for.
  services.toolbar.CurrentLayer = [] { return u"1階\r2階"; };
  Register();
  // 0xD842 is the first half of a surrogate pair and has no second half here; the message shows 〓
  // in its place.
  services.toolbar.CurrentLayer = [] { return u"1階\xD842"; };
  Register();
  EXPECT_EQ(DataFile(kPresetFile), registered);
  // A lone \n and a lone \r both count as line breaks, and both are shown as \r\n in the message.
  EXPECT_THAT(display.messages,
              ElementsAre(LineBreakRefusal(u"新\r\n規"), LineBreakRefusal(u"1階\r\n2階"),
                          HalfCharacterRefusal(u"1階〓")));
}

TEST_F(PresetsTest, RegisteringTakesDefaultsForMissingAndDamagedSettings) {
  // Text where a number belongs. Registering does not fail on it but writes the default 1.5 into
  // field 10.
  SaveSetting(session, keys::LineWeight, u"太い");
  display.AnswerInput(u"既定");
  Register();
  // The whole file is this one line, so registering into a missing file does not put the built-in
  // presets in first.
  EXPECT_EQ(
      DataFile(kPresetFile),
      u"既定,0,0,0,0,1,1,1,12,1.5,0,0,5,0,1,1,12,1.5,0,0,0,0,1,1,0,1,1,2,5,0,-1,8,3,1,4,1,0,0,0,"
      u"1,0,0,0,8,1,ＭＳ ゴシック,11,,10,0,14,101,0,0,0.75,FFFFFF,0,1,\r\n");
}

TEST_F(PresetsTest, ARegistrationThatFailsSaysSoAndChangesNothing) {
  PutDataFile(kPresetFile, Lines({kFullPreset}));
  services.toolbar.ZokuseiCombo_Load = [](bool) { ADD_FAILURE(); };

  // No answer stands for a cancelled input box, which ends the command without a message.
  display.AnswerInput(std::nullopt);
  Register();
  EXPECT_THAT(display.messages, IsEmpty());

  system.files.disk_full = true;
  display.AnswerInput(u"新");
  Register();
  // The disk must have room again, so that the comma in the layer name is the one reason left for
  // the last failure.
  system.files.disk_full = false;

  // No name is asked for.
  services.toolbar.CurrentLayer = [] { return u"1,2階"; };
  Register();

  EXPECT_THAT(display.messages,
              ElementsAre(Said(u"データが保存出来ません。\r\n\r\n" + DataFolder(), u"エラー"),
                          CommaRefusal()));
  EXPECT_EQ(DataFile(kPresetFile), Lines({kFullPreset}));
}

}  // namespace
}  // namespace tarvelo::test
