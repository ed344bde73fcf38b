// Deleting, moving, editing and resetting presets on the settings form.
#include "attributes/function_keys.h"
#include "attributes/preset_editor.h"
#include "core/services.h"
#include "core/zokusei_settings.h"
#include "runtime/convert.h"
#include "runtime/cp932.h"
#include "settings_fixture.h"
#include "toolbars/preset_list.h"
#include "toolbars/toolbar.h"

namespace tarvelo::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class PresetPage : public SettingsFixture {
 protected:
  PresetPage() {
    PutDataFile(kKeyFile, keys);
    PutDataFile(kLayerFile, Lines({u"1,躯体"}));
  }

  void Select(int index) {
    Open(NetWork::kPresetPage);
    user::Choose(form.ListBox2, index);
  }

  void Delete(int index) {
    Select(index);
    display.Answer(true);
    user::Click(form.del);
  }

  void Reset(TextView code) {
    display.Answer(true);
    display.Answer(true);
    display.AnswerInput(Text{code});
    user::Click(form.Command8);
  }

  // Opens the editor, and leaves the form after `afterwards` has looked at it.
  void Edit(int index, TextView new_name, const std::function<void()>& afterwards) {
    display.WhenModal<Zksi_CHG>([&](Zksi_CHG& editor) {
      EXPECT_FALSE(form.IsVisible());
      user::Fill(dynamic_cast<forms::TextBox&>(*editor.ActiveControl()), new_name);
      user::Click(editor.Command1);
    });
    display.WhenModal<NetWork>([&](NetWork&) {
      afterwards();
      user::Click(form.Cancel);
    });
    user::DoubleClick(form.ListBox2, index);
  }

  Text Listed() { return Join(form.ListBox2.Items(), u" ") + u" @" + form.ListBox2.Value(); }

  // What the presets carry, as it is stored.
  std::vector<Text> PresetSettings() {
    std::vector<Text> values;
    for (const ZokuseiField field : SettingFields()) {
      values.push_back(ReadSetting(session, KeyOfField(field)));
    }
    return values;
  }

  // Chooses it in the toolbar's list.
  void UsePreset(int index) {
    ZokuseiCombo_Load(session);
    SelectPreset(session, index);
  }

  // Then changes some options on the toolbar's behalf: its list shows "任意".
  void UseOwnSettings() {
    UsePreset(0);
    LineSet_LineWeight(session, 4.5F);
    BaseSet_ListInput(session, -1);
    LineSet_K_D(session, 0);
    MarkChangedByHand(session);
  }

  const Text keys = Lines({u"F1:0", u"F2:1", u"F3:2", u"F4:898", u"F5:899", u"F6:?"});
};

TEST_F(PresetPage, DeletingRenumbersTheKeysAndAppliesTheNeighbour) {
  BaseSet_ChangeZokusei(session, kPresetChanged);
  Delete(1);
  EXPECT_THAT(Told(), ElementsAre(Said(u"属性名「 2 」を削除しても良いですか？",
                                       u"やり直しは出来ません", forms::Buttons::kYesNo)));
  EXPECT_EQ(Listed(), u"1 3 4 @3");
  EXPECT_TRUE(
      DataFile(kKeyFile).starts_with(Lines({u"F1:0", u"F2:999", u"F3:1", u"F4:897", u"F5:999"})));
  EXPECT_EQ(LineGet_LineWeight(session), 3);

  Delete(2);
  EXPECT_EQ(Listed(), u"1 3 @3");
  display.Answer(false);
  user::Click(form.del);
  Delete(0);
  user::Click(form.del);
  EXPECT_EQ(Told().back(), Said(u"最低一つの属性データが必要です。", u"削除出来ません。"));
  EXPECT_THAT(PresetLines(), ElementsAre(NumberedPreset(u"3")));
}

// Cancel gives back what a deletion applied, and the toolbar shows the settings as before: made by
// hand, or the same preset at its new place, or made by hand once their preset has gone.
TEST_F(PresetPage, CancelAfterADeletionLeavesTheSettingsInUse) {
  const struct {
    const char* what;
    int in_use;  // -1 for settings made by hand
    int deleted;
    bool then_moved;  // the first preset, one place down
    TextView shown;
    int shown_at;
  } cases[] = {
      {"own settings", -1, 1, false, u"任意", 3},
      {"own settings, then a move", -1, 3, true, u"任意", 3},
      {"a preset after the deleted one", 2, 0, false, u"3", 1},
      {"that preset, then moved", 2, 0, true, u"3", 0},
      {"the deleted preset", 1, 1, false, u"任意", 3},
  };
  for (const auto& each : cases) {
    PutPresets(
        {NumberedPreset(u"1"), NumberedPreset(u"2"), NumberedPreset(u"3"), NumberedPreset(u"4")});
    each.in_use < 0 ? UseOwnSettings() : UsePreset(each.in_use);
    const std::vector<Text> in_use = PresetSettings();

    Delete(each.deleted);
    if (each.then_moved) {
      user::Choose(form.ListBox2, 0);
      user::Down(form.SB);
    }
    EXPECT_NE(PresetSettings(), in_use) << each.what;
    user::Click(form.Cancel);

    const Toolbar& toolbar = ToolbarInUse(session);
    EXPECT_EQ(PresetSettings(), in_use) << each.what;
    EXPECT_EQ(toolbar.Combo1.Value(), each.shown) << each.what;
    EXPECT_EQ(toolbar.Combo1.Index(), each.shown_at) << each.what;
    EXPECT_EQ(BaseGet_ZokuseiIndex(session), each.shown_at) << each.what;
    EXPECT_EQ(BaseGet_ChangeZokusei(session) == kPresetChanged, each.shown == u"任意") << each.what;
    EXPECT_EQ(toolbar.Text4.Value(), ToText(LineGet_LineWeight(session))) << each.what;
    EXPECT_EQ(form.ListBox2.Count(), 0) << each.what;
  }
}

// The dummy-line shape is stored as it is chosen, and Cancel keeps it.
TEST_F(PresetPage, ADummyLineShapeChosenAfterADeletionOutlastsCancel) {
  UseOwnSettings();
  Delete(0);
  user::Choose(form.SSTab, NetWork::kLinePage);
  EXPECT_TRUE(form.K_D_Option[2].Value());
  user::Click(form.K_D_Option[1]);
  user::Click(form.Cancel);
  EXPECT_EQ(LineGet_K_D(session), 1);
  EXPECT_EQ(LineGet_LineWeight(session), 4.5F);
}

TEST_F(PresetPage, SettingsThatCannotBeGivenBackAreToldOfAndTheFormStillCloses) {
  UseOwnSettings();
  Delete(0);
  Told();
  display.expect_handler_errors = true;
  settings.read_only = true;
  user::Click(form.Cancel);
  EXPECT_FALSE(form.IsLoaded());
  EXPECT_TRUE(host.Model().interactive);
  EXPECT_THAT(Told(), ElementsAre(testing::Field(&forms::MessageRequest::title, u"エラー")));
}

TEST_F(PresetPage, OkKeepsTheArrowheadsOfThePresetJustApplied) {
  Delete(0);
  EXPECT_TRUE(form.K_D_Option[2].Value());
  user::Click(form.OK);
  EXPECT_EQ(BaseGet_ArrowEndHeadStyle(session), 5);
}

TEST_F(PresetPage, MovingTakesTheKeysAlong) {
  Select(0);
  user::Up(form.SB);
  EXPECT_EQ(DataFile(kKeyFile), keys);
  user::Down(form.SB);
  user::Down(form.SB);
  EXPECT_EQ(Listed(), u"2 3 1 4 @1");
  EXPECT_TRUE(DataFile(kKeyFile).starts_with(Lines({u"F1:2", u"F2:0", u"F3:1", u"F4:898"})));
  EXPECT_EQ(BaseGet_ZokuseiIndex(session), 2);
  EXPECT_EQ(LineGet_LineWeight(session), 1);

  // Options changed by hand outlast a move, and no key file is made.
  system.files.Remove(DataPath(kKeyFile));
  LineSet_LineWeight(session, 6);
  BaseSet_ChangeZokusei(session, kPresetChanged);
  user::Down(form.SB);
  user::Down(form.SB);
  EXPECT_EQ(Listed(), u"2 3 4 1 @1");
  EXPECT_EQ(LineGet_LineWeight(session), 6);
  EXPECT_FALSE(system.files.FileExists(DataPath(kKeyFile)));
}

// Only the keys' own lines are renumbered; a note that a user or an older version left with a
// colon in it keeps its bytes. Deleting preset 0, then moving the new preset 0 down.
TEST_F(PresetPage, OnlyTheKeysLinesFollowTheirPresets) {
  const auto cp932 = [](std::initializer_list<TextView> lines) { return ToCp932(Lines(lines)); };
  const auto utf8 = [](std::initializer_list<TextView> lines) {
    return "\xEF\xBB\xBF" + ToUtf8(Lines(lines));
  };
  struct Case {
    const char* what;
    std::string before, deleted, moved;
  };
  const Case cases[] = {
      {"the add-in's own", "", cp932({u"F3:3", u"F1:1", u"F2:0"}),
       cp932({u"F3:3", u"F1:0", u"F2:1"})},
      {"UTF-8 notes", utf8({u"F1:2", u"ﾒﾓ:1", u"𠮷:0", u"F2:1"}),
       utf8({u"F1:1", u"ﾒﾓ:1", u"𠮷:0", u"F2:0"}), utf8({u"F1:0", u"ﾒﾓ:1", u"𠮷:0", u"F2:1"})},
      {"an older version's", cp932({u"F1:2", u"注:5", u"F2:1", u"F3:4", u"F13:4"}),
       cp932({u"F1:1", u"注:5", u"F2:0", u"F3:3", u"F13:4"}),
       cp932({u"F1:0", u"注:5", u"F2:1", u"F3:3", u"F13:4"})},
  };
  for (const Case& each : cases) {
    PutPresets({NumberedPreset(u"1"), NumberedPreset(u"2"), NumberedPreset(u"3"),
                NumberedPreset(u"4"), NumberedPreset(u"5")});
    const Text path = DataPath(kKeyFile);
    system.files.Remove(path);
    if (each.before.empty()) {
      for (const auto& [key, index] : {std::pair{3, 4}, {1, 2}, {2, 1}}) {
        FKeyList_Write(session, key, static_cast<int16_t>(index));
      }
    } else {
      system.files.Put(path, each.before);
    }
    Delete(0);
    EXPECT_EQ(system.files.Peek(path), each.deleted) << each.what;
    user::Down(form.SB);
    EXPECT_EQ(system.files.Peek(path), each.moved) << each.what;
  }
  // Nothing but the questions whether to delete.
  const auto question = testing::Field(&forms::MessageRequest::buttons, forms::Buttons::kYesNo);
  EXPECT_THAT(Told(), testing::Each(question));

  // Where no key's preset moves, the file is not written, and may be read-only.
  const std::string notes = cp932({u"注:1", u"F1:999"});
  system.files.Put(DataPath(kKeyFile), notes);
  system.files.SetReadOnly(DataPath(kKeyFile));
  Delete(1);
  user::Up(form.SB);
  EXPECT_EQ(Listed(), u"4 3 5 @4");
  EXPECT_EQ(system.files.Peek(DataPath(kKeyFile)), notes);
  EXPECT_THAT(Told(), ElementsAre(question));
}

TEST_F(PresetPage, ComesBackFromTheEditorAsItWasLeft) {
  Open(NetWork::kSheetPage);
  user::Fill(form.行数, u"33");
  user::Choose(form.SSTab, NetWork::kPresetPage);
  Edit(3, u"改", [&] {
    EXPECT_EQ(Listed(), u"1 2 3 改 @改");
    EXPECT_EQ(form.行数.Value(), u"33");
    EXPECT_FALSE(host.Model().interactive);
  });
  EXPECT_EQ(LineGet_LineWeight(session), 4);
  form.Show();
  EXPECT_EQ(Listed(), u"1 2 3 改 @改");
  EXPECT_EQ(form.行数.Value(), u"100");
}

TEST_F(PresetPage, ALineWithoutACommaKeepsItsPlaceAndItsText) {
  PutPresets({NumberedPreset(u"1"), u"メモ", NumberedPreset(u"3"), NumberedPreset(u"4")});
  Select(1);
  user::Click(form.del);
  user::Click(form.Rename);
  Delete(2);
  EXPECT_THAT(PresetLines(), ElementsAre(NumberedPreset(u"1"), u"メモ", NumberedPreset(u"4")));
}

TEST_F(PresetPage, DamagedLinesMoveLikeTheOthers) {
  const Text short_line = PresetLine({{1, u"短"}, {10, u"x"}});
  PutPresets({NumberedPreset(u"1"), u"メモ", short_line, NumberedPreset(u"4")});
  Select(0);
  for (int step = 0; step < 3; ++step) user::Down(form.SB);
  EXPECT_THAT(PresetLines(),
              ElementsAre(u"メモ", short_line, NumberedPreset(u"4"), NumberedPreset(u"1")));
  EXPECT_TRUE(DataFile(kKeyFile).starts_with(Lines({u"F1:3", u"F2:0", u"F3:1", u"F4:898"})));
  user::Choose(form.ListBox2, 1);
  user::Up(form.SB);
  user::Down(form.SB);
  user::Down(form.SB);
  EXPECT_THAT(PresetLines(),
              ElementsAre(u"メモ", NumberedPreset(u"4"), short_line, NumberedPreset(u"1")));
  EXPECT_EQ(Listed(), u"設定項目なし 4 短 1 @短");
  EXPECT_THAT(Told(), IsEmpty());
}

TEST_F(PresetPage, ADamagedLineKeepsItsBytesWhateverHappensAroundIt) {
  // Bytes that code page 932 gives no character, in a line without a comma.
  const std::string damaged = ToCp932(u"メモ") + "\x80\xA0\xFD\x81\x7F";
  const auto holds_it = [&] {
    return system.files.Peek(DataPath(kPresetFile)).find("\r\n" + damaged + "\r\n") !=
           std::string::npos;
  };
  system.files.Put(DataPath(kPresetFile),
                   ToCp932(Lines({NumberedPreset(u"1"), NumberedPreset(u"2")})) + damaged + "\r\n" +
                       ToCp932(Lines({NumberedPreset(u"4")})));
  Select(1);
  user::Down(form.SB);
  EXPECT_TRUE(holds_it());
  Delete(3);
  EXPECT_TRUE(holds_it());
  Edit(0, u"改", [] {});
  EXPECT_TRUE(holds_it());
  const std::vector<Text> lines = PresetLines();
  EXPECT_EQ(lines.size(), 3);
  EXPECT_TRUE(lines.at(0).starts_with(u"改,"));
}

TEST_F(PresetPage, OnlyTheResetWorksOnAnEmptyFile) {
  PutPresets({});
  Open(NetWork::kPresetPage);
  EXPECT_THAT(form.ListBox2.Items(), ElementsAre(u"設定項目なし"));
  EXPECT_FALSE(form.del.Enabled() || form.Rename.Enabled() || form.SB.Enabled());
  user::DoubleClick(form.ListBox2, 0);
  EXPECT_THAT(PresetLines(), IsEmpty());

  Reset(u"１１４");
  EXPECT_EQ(display.messages.front().text,
            u"全属性データを初期データに戻してもいいですか？\r\n\r\n"
            u"( ファンクションキーの設定も解除されます。)");
  EXPECT_EQ(Told().back(), Said(u"中止しました。", u"メッセージ"));
  EXPECT_THAT(PresetLines(), IsEmpty());

  Reset(u"114");
  EXPECT_EQ(form.ListBox2.Count(), 42);
  EXPECT_TRUE(form.del.Enabled());
  EXPECT_EQ(FKeyList_Read(session, 2), kFreeKey);
  EXPECT_EQ(BaseGet_ZokuseiIndex(session), 0);
  Told();
  display.Answer(false);
  user::Click(form.Command8);
  EXPECT_EQ(Told().front().text, u"全属性データを初期データに戻してもいいですか？");
}

TEST_F(PresetPage, AFileErrorLeavesBothFilesAsTheyWere) {
  const Text presets = DataFile(kPresetFile);
  const Text readable_keys = Lines({u"F1:1", u"F2:2"});
  PutDataFile(kKeyFile, readable_keys);
  const auto expect_refused = [&](TextView locked) {
    EXPECT_EQ(Told().back(),
              Said(u"データが保存出来ません。\r\n\r\n" + DataPath(locked), u"エラー"));
    EXPECT_EQ(DataFile(kPresetFile), presets);
    EXPECT_EQ(DataFile(kKeyFile), readable_keys);
    EXPECT_EQ(Listed(), u"1 2 3 4 @2");
  };
  for (const TextView locked : {kKeyFile, kPresetFile}) {
    system.files.SetReadOnly(DataPath(kKeyFile), false);
    system.files.SetReadOnly(DataPath(locked));
    Delete(1);
    expect_refused(locked);
    user::Down(form.SB);
    expect_refused(locked);
    Reset(u"114");
    expect_refused(locked);
  }
  Edit(1, u"改", [&] { expect_refused(kPresetFile); });
}

// Another program writes to the preset file while the form is open: a deletion takes the deleted
// preset's line out of the file as it is then, and every other line keeps its place and its bytes.
TEST_F(PresetPage, ADeletionKeepsWhatAnotherProgramWroteMeanwhile) {
  const Text path = DataPath(kPresetFile);
  const Text others = PresetLine({{1, u"他社"}, {10, u"2"}});
  const auto delete_second = [&](const std::function<void()>& meanwhile) {
    PutDataFile(kKeyFile, keys);
    Select(1);
    meanwhile();
    display.Answer(true);
    user::Click(form.del);
  };
  const Text first = NumberedPreset(u"1");
  const Text second = NumberedPreset(u"2");
  const Text rest = Lines({NumberedPreset(u"3"), NumberedPreset(u"4")});
  const std::string appended = ToCp932(Lines({others}));
  const auto append = [&] { system.files.Put(path, system.files.Peek(path) + appended); };

  // Code page 932 under a user's note, and UTF-8 with a mark, to which the other program adds a
  // line of code page 932.
  const std::string note = ToCp932(Lines({u"# 自分のメモ", u""}));
  const std::string thai = "\xEF\xBB\xBF" + ToUtf8(Lines({PresetLine({{1, u"สมชาย"}})}));
  const std::string second_and_rest = ToCp932(Lines({second}) + rest);
  const std::string rest_and_appended = ToCp932(rest) + appended;
  for (const std::string& kept : {note + ToCp932(Lines({first})), thai}) {
    system.files.Put(path, kept + second_and_rest);
    delete_second(append);
    EXPECT_EQ(system.files.Peek(path), kept + rest_and_appended);
    EXPECT_EQ(form.ListBox2.Items().back(), u"他社");
    EXPECT_TRUE(DataFile(kKeyFile).starts_with(Lines({u"F1:0", u"F2:999", u"F3:1", u"F4:897"})));
  }
  EXPECT_EQ(Listed(), u"สมชาย 3 4 他社 @3");
  EXPECT_EQ(LineGet_LineWeight(session), 3);

  // The file as the add-in writes it, read back and written again, is the one it would write.
  WritePresetFile(session, ReadPresetFile(session));
  const std::string own = system.files.Peek(path);
  delete_second([] {});
  const std::string deleted = system.files.Peek(path);
  WritePresetFile(session, ReadPresetFile(session));
  EXPECT_EQ(system.files.Peek(path), deleted);
  EXPECT_NE(deleted, own);

  const auto question = testing::Field(&forms::MessageRequest::buttons, forms::Buttons::kYesNo);
  EXPECT_THAT(Told(), testing::Each(question));

  // The other program took the preset away already: the file is left alone, read-only here, and
  // so are the keys.
  PutPresets({first, second, NumberedPreset(u"3")});
  delete_second([&] {
    PutPresets({first, NumberedPreset(u"3")});
    system.files.SetReadOnly(path);
  });
  system.files.SetReadOnly(path, false);
  EXPECT_EQ(DataFile(kPresetFile), Lines({first, NumberedPreset(u"3")}));
  EXPECT_TRUE(DataFile(kKeyFile).starts_with(Lines({u"F1:0", u"F2:1", u"F3:2", u"F4:898"})));
  EXPECT_EQ(Listed(), u"1 3 @3");
  EXPECT_THAT(Told(), ElementsAre(question));

  // A file deleted meanwhile is written anew from the list.
  PutPresets({first, second, NumberedPreset(u"3")});
  delete_second([&] { system.files.Remove(path); });
  EXPECT_THAT(PresetLines(), ElementsAre(first, NumberedPreset(u"3")));
  EXPECT_EQ(Listed(), u"1 3 @3");
  EXPECT_THAT(Told(), ElementsAre(question));

  // One that cannot be read at saving is named, and both files stay as they were.
  PutPresets({first, second, NumberedPreset(u"3")});
  delete_second([&] { system.files.SetUnreadable(path); });
  system.files.SetUnreadable(path, false);
  EXPECT_EQ(DataFile(kPresetFile), Lines({first, second, NumberedPreset(u"3")}));
  EXPECT_EQ(DataFile(kKeyFile), keys);
  EXPECT_THAT(Told(),
              ElementsAre(question, Said(u"データが保存出来ません。\r\n\r\n" + path, u"エラー")));
}

}  // namespace
}  // namespace tarvelo::test
