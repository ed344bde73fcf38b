// The preset editor, worked as a user would.
#include "attributes/preset_editor.h"

#include "attributes/attributes_fixture.h"
#include "attributes/builtin_presets.h"
#include "attributes/layer_form.h"
#include "runtime/convert.h"
#include "support/user.h"

namespace tarvelo::test {
namespace {

using forms::Button;
using forms::CheckBox;
using forms::ComboBox;
using forms::TextBox;
using testing::ElementsAre;
using testing::IsEmpty;

// As the editor saves it: it writes every flag that is on as 1.
Text Saved(FieldValues changes = {}) { return ReplaceAll(PresetLine(changes), u",-1", u",1"); }

class PresetEditorTest : public AttributesFixture {
 protected:
  // 非表示 is unticked: it is in the layer file, but the editor's layer box does not offer it.
  PresetEditorTest() { PutDataFile(kLayerFile, Lines({u"1,仮設", u"0,非表示", u"1,躯体"})); }

  // Lets `work` play the user, saves unless the editor has closed, and returns the row.
  Text Edit(
      TextView line, const std::function<void()>& work = [] {}) {
    // The edited preset is row 1, behind a neighbour. Checking the neighbour afterwards shows that
    // the editor writes to the row at the index and not to the first one.
    loaded = {{ZokuseiRecord::Parse(u"前,"), ZokuseiRecord::Parse(line)}, 1};
    display.WhenModal<Zksi_CHG>([&](Zksi_CHG&) {
      work();
      // `work` may have closed the editor by cancelling or by Enter; a click on the save button
      // would then have no open editor to act on.
      if (editor.IsVisible()) user::Click(editor.Command1);
    });
    editor.ShowModal();
    EXPECT_EQ(loaded.ZokuseiTable[0].Format(), u"前,");
    return loaded.ZokuseiTable[1].Format();
  }

  // The control of a field, with its page in front.
  template <class T = forms::Control>
  T& F(int field) {
    const auto& controls = editor.Placed();
    // For a name that is not there the position is the size of the list, so at() throws instead of
    // reading past the end.
    forms::Control* const control =
        controls.at(std::ranges::find(controls, u"F" + ToText(field), &forms::Control::Name) -
                    controls.begin());
    // A control may sit inside a container on the tab, so the page is asked of whichever container
    // lies directly in the tab, not of the control itself.
    for (const forms::Control* inner = control; inner->Container(); inner = inner->Container()) {
      if (inner->Container() == &editor.SSTab1) editor.SSTab1.SetCurrent(inner->Page());
    }
    return dynamic_cast<T&>(*control);
  }

  // The names of the greyed-out controls, labels apart.
  Text Disabled() {
    // A set puts the names in text order, not in the order of field numbers. Controls without a
    // name are left out, so tests that care about them count them.
    std::set<Text> names;
    for (const forms::Control* control : editor.Placed()) {
      if (!control->Enabled() && !control->Name().empty()) names.insert(control->Name());
    }
    return Join(std::vector<Text>{names.begin(), names.end()}, u" ");
  }

  void RenameLayerFromEditor(TextView old_name, const Text& new_name) {
    // Set before the click on Command4, which opens this dialog on top of the editor.
    display.WhenModal<LayerForm>([&](LayerForm& layers) {
      user::Choose(layers.ListLayer, old_name);
      display.AnswerInput(new_name);
      user::Click(layers.Command2);
      user::Click(layers.OKButton);
    });
    user::Click(editor.Command4);
  }

  LoadedPresets& loaded = session.The<LoadedPresets>();
  Zksi_CHG& editor = session.The<Zksi_CHG>();
};

TEST_F(PresetEditorTest, APresetSavedUnchangedKeepsItsValues) {
  for (const ZokuseiRecord& preset : BuiltInPresets(16)) {
    EXPECT_EQ(Edit(preset.Format()), ReplaceAll(preset.Format(), u",-1", u",1"));
  }
  // Field 49 is a slider of whole steps, so 5.5 comes back as 6. The text behind field 58 is
  // dropped.
  EXPECT_EQ(Edit(PresetLine({{49, u"5.5"}}) + u"余り,"), Saved({{49, u"6"}}));
  EXPECT_THAT(display.messages, IsEmpty());
  EXPECT_TRUE(host.Model().interactive);
}

TEST_F(PresetEditorTest, AValueThatCannotBeShownStaysUntilTheUserSetsAnother) {
  const FieldValues odd = {{2, u"赤"},      {3, u"2"},   {10, u"99"}, {11, u"7"},
                           {46, u"未導入"}, {49, u"11"}, {51, u"x"}};
  // Saved without being touched, each odd value goes back as it was read, and not as whatever its
  // control shows instead.
  EXPECT_EQ(Edit(PresetLine(odd)), Saved(odd));

  const Text edited = Edit(PresetLine(odd), [&] {
    display.AnswerColor(0xFF);
    user::Click(F(2));
    user::Click(F(3));
    user::Choose(F<ComboBox>(11), u"2点鎖線");
    // The font that is not among the usual ones is added at the end, so the box can show it.
    EXPECT_THAT(F<ComboBox>(46).Items(), ElementsAre(u"ＭＳ Ｐゴシック", u"ＭＳ ゴシック",
                                                     u"ＭＳ 明朝", u"Arial", u"未導入"));
    user::Choose(F<ComboBox>(46), u"Arial");
    user::Slide(F<forms::Slider>(49), 4);
  });
  // The fields that were set now hold the full preset's values again, for example 3 for 2点鎖線 in
  // field 11. Fields 10 and 51 were not touched and keep 99 and x.
  EXPECT_EQ(edited, Saved({{10, u"99"}, {51, u"x"}}));
}

// The record stops at field 28. Saving fills fields 29 to 58 with their defaults, among them an
// empty layer in field 48.
TEST_F(PresetEditorTest, AShortRecordIsCompleted) {
  EXPECT_EQ(
      Edit(PresetLine({}, 28)),
      ReplaceAll(PresetLine({}, 28), u",-1", u",1") +
          u"15,0,1,8,3,1,4,1,0,0,0,1,0,0,0,8,1,ＭＳ ゴシック,11,,10,0,14,101,0,0,0.75,FFFFFF,0,0,");
}

TEST_F(PresetEditorTest, OnlyTheButtonsCloseItAndCancelKeepsTheRow) {
  for (const bool by_escape : {false, true}) {
    const Text row = Edit(kFullPreset, [&] {
      user::Fill(F<TextBox>(1), u"変更");
      // Closing the window in this way has no effect; Escape and Command2 cancel.
      user::Close(editor);
      EXPECT_TRUE(editor.IsVisible());
      if (by_escape) {
        user::Press(editor, forms::kKeyEscape);
      } else {
        user::Click(editor.Command2);
      }
    });
    // Saving would have turned each -1 into 1, so an unchanged row also shows that no save took
    // place.
    EXPECT_EQ(row, kFullPreset);
  }
}

TEST_F(PresetEditorTest, EnterSavesFromAFieldWithoutAUseForIt) {
  const Text row = Edit(PresetLine({{40, u"1"}}), [&] {
    user::Fill(F<TextBox>(33), u"3");
    user::Press(editor, forms::kKeyEnter);
    // Enter has saved and unloaded the editor, so Edit does not press the save button again.
    EXPECT_FALSE(editor.IsLoaded());
  });
  EXPECT_EQ(row, Saved({{40, u"1"}, {33, u"3"}}));
}

TEST_F(PresetEditorTest, RefusesWhatTheFileCannotHold) {
  const Text row = Edit(kFullPreset, [&] {
    // In turn: the comma parts fields, # starts a header line, a lone LF is shown as CR LF, and a
    // high surrogate without its partner is shown as 〓.
    for (const TextView name : {u"a,b", u"#1", u"a\nb", u"a\xD842"}) {
      user::Fill(F<TextBox>(1), name);
      user::Click(editor.Command1);
    }
    user::Fill(F<TextBox>(1), u"");
    user::Fill(F<ComboBox>(48), u"1,2階");
    // The click first takes the focus out of the layer box, which registers "1,2階" in the layer
    // file. After that the save is refused because of the comma.
    user::Click(editor.Command1);
    // A typed layer goes to the layer file as the field is left, and is turned away there first.
    user::Fill(F<ComboBox>(48), u"2\r階");
    user::Press(editor, forms::kKeyEnter);
    // Refused a second time, now by the save itself, which is why the message for this layer is
    // expected twice.
    user::Click(editor.Command1);
    user::Fill(F<ComboBox>(48), u"2\xDFB7階");
    user::Press(editor, forms::kKeyEnter);
    // Not one of the refused saves may have changed the row, not even in the fields that were
    // valid.
    EXPECT_EQ(loaded.ZokuseiTable[1].Format(), kFullPreset);
    user::Choose(F<ComboBox>(48), u"仮設");
  });
  EXPECT_THAT(display.messages,
              ElementsAre(CommaRefusal(), Said(u"「#」の文字は使用出来ません。", u"注意"),
                          LineBreakRefusal(u"a\r\nb"), HalfCharacterRefusal(u"a〓"), CommaRefusal(),
                          LineBreakRefusal(u"2\r\n階"), LineBreakRefusal(u"2\r\n階"),
                          HalfCharacterRefusal(u"2〓階")));
  EXPECT_EQ(row, Saved({{1, u""}, {48, u"仮設"}}));
  // A comma is no trouble to the layer file: only that typed layer reached it.
  EXPECT_EQ(DataFile(kLayerFile), Lines({u"1,仮設", u"0,非表示", u"1,躯体", u"1,1,2階"}));
}

TEST_F(PresetEditorTest, ANumberOutsideItsRangeHoldsTheFocusAgainstTheSaveButton) {
  const auto weight = Said(u"設定値は、0.25以上　6以下で入力して下さい。", u"入力エラー");
  const auto angle = Said(u"0°～45°で入力して下さい。", u"入力エラー");
  const auto no_number = Said(u"数値を入力して下さい。", u"入力エラー");
  // The last accepted value of each case is the one saved, exactly as typed. The fractions show
  // where the checks fall: in field 32, 4.5 is refused and 20.5 passes; in field 35, 4.5 passes as
  // an even number; in field 44, 50.4 passes and 50.6 does not.
  const struct {
    int field;
    std::vector<TextView> refused;
    forms::MessageRequest message;
    std::vector<TextView> accepted;
  } cases[] = {
      {9,
       {u"-1", u"40.1", u"1E99"},
       Said(u"0～40で入力して下さい。", u"入力エラー"),
       {u"0", u"40"}},
      {10, {u"0.24", u"6.1"}, weight, {u"0.25", u"6"}},
      {13, {u"-1", u"46"}, angle, {u"0", u"45"}},
      {17,
       {u"4.9", u"51"},
       Said(u"設定値は、5以上　50以下で入力して下さい。", u"入力エラー"),
       {u"5", u"50"}},
      {17, {u"1,5", u""}, no_number, {u"15"}},
      {18, {u"0.24", u"6.1"}, weight, {u"0.25", u"6"}},
      {29, {u"-1", u"46"}, angle, {u"0", u"45"}},
      {32,
       {u"4.5", u"21"},
       Said(u"山の高さは、5以上20以下に設定して下さい", u"注意"),
       {u"5", u"20.5"}},
      {33,
       {u"0.4", u"5.6"},
       Said(u"山の個数は、0.5以上5.5以下に設定して下さい", u"注意"),
       {u"0.5", u"5.5"}},
      {33, {u"abc"}, no_number, {u"3"}},
      {35,
       {u"2", u"5", u"12"},
       Said(u"分割数は、4以上10以下の偶数にして下さい", u"注意"),
       {u"10", u"4.5"}},
      {44,
       {u"-1", u"50.6"},
       Said(u"設定値は0以上50以下に設定して下さい", u"注意"),
       {u"0", u"50.4"}},
      {47,
       {u"4", u"101"},
       Said(u"フォントサイズは5以上100以下に設定して下さい", u"注意"),
       {u"5", u"100"}},
      {55, {u"0.24", u"6.1"}, weight, {u"0.25", u"6"}},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.field);
    display.messages.clear();
    const Text row = Edit(PresetLine({{40, u"1"}}), [&] {
      auto& box = F<TextBox>(each.field);
      for (const TextView typed : each.refused) {
        user::Fill(box, typed);
        user::Click(editor.Command1);
        // The refused box keeps the focus, so the click never gets as far as saving and the editor
        // stays open.
        EXPECT_TRUE(editor.IsVisible() && box.HasFocus());
      }
      // Enter moves on from most fields; from the wave's it saves, which comes below.
      const bool enter_moves_on = each.field < 32 || each.field > 35;
      for (const TextView typed : each.accepted) {
        user::Fill(box, typed);
        user::Press(editor, enter_moves_on ? forms::kKeyEnter : forms::kKeyTab);
        EXPECT_FALSE(box.HasFocus());
        // Takes the focus away from wherever the key has moved it, so the next value again starts
        // by entering the box.
        user::Focus(editor.Command1);
      }
    });
    // One message for each refused value and none for an accepted one.
    EXPECT_EQ(display.messages, std::vector(each.refused.size(), each.message));
    EXPECT_EQ(row, Saved({{40, u"1"}, {each.field, each.accepted.back()}}));
  }
}

TEST_F(PresetEditorTest, CheckBoxesGreyOutWhatDependsOnThem) {
  Edit(PresetLine({{14, u"0"}, {50, u"0"}, {57, u"0"}}), [&] {
    // The text-box check is off too, but its rule waits for a click.
    EXPECT_EQ(Disabled(), u"Command3 F21 F22 F23 F24 F25 F26 F27 F28 F41 F42 F43 F55 F58");
    // The 14 are the names listed above; the other 13 are controls without a name, which
    // Disabled() leaves out.
    EXPECT_EQ(std::ranges::count(editor.Placed(), false, &forms::Control::Enabled), 14 + 8 + 4 + 1);
    for (const int field : {14, 15, 16, 57, 36}) user::Click(F(field));
    EXPECT_EQ(std::ranges::count(editor.Placed(), false, &forms::Control::Enabled), 0);
    // The second click on field 36 turns the text box off again, and now its rule applies. At the
    // start it was off as well, but had greyed out nothing by itself.
    user::Click(F(36));
    EXPECT_EQ(Disabled(), u"Command3 F40 F41 F42 F43 F44 F45 F49 F50 F55 F56");
  });
}

TEST_F(PresetEditorTest, TheColourBoxAlwaysStartsFromThePresetsColour) {
  const Text row = Edit(kFullPreset, [&] {
    // The last answer is a cancelled colour box: it must keep AB00 from the answer before. The box
    // opens with the preset's FF00 each time, not with the colour chosen last.
    for (const auto answer : {std::optional{1}, std::optional{0xAB00}, std::optional<int>{}}) {
      display.AnswerColor(answer);
      user::Click(F(37));
    }
  });
  EXPECT_THAT(display.color_box_starts, ElementsAre(0xFF00, 0xFF00, 0xFF00));
  EXPECT_EQ(row, Saved({{37, u"AB00"}}));
}

TEST_F(PresetEditorTest, TheShadowDialogEditsThePresetAndNotTheCurrentSettings) {
  LineSet_ShadowDate(session, 3);
  services.dialogs.ShowShadowSettings = [&] {
    // While the shadow dialog is open, the current settings hold the preset's values: 7 from field
    // 51, and 101 for field 52, whose x is no number.
    EXPECT_EQ(LineGet_ShadowDate(session), 7);
    EXPECT_EQ(LineGet_Select_Shadow(session), 101);
    LineSet_ShadowDate(session, 20);
    LineSet_Shadow_COLOR(session, u"FF");
  };
  const Text row = Edit(PresetLine({{52, u"x"}}), [&] {
    // Called only to bring the page with Command3 to the front.
    F(50);
    user::Click(editor.Command3);
  });
  // What the dialog changed goes to the preset. Field 52 was left alone and keeps its x rather
  // than the 101 that stood in for it. The current settings are put back to 3 and "0".
  EXPECT_EQ(row, Saved({{51, u"20"}, {52, u"x"}, {53, u"FF"}}));
  EXPECT_EQ(LineGet_ShadowDate(session), 3);
  EXPECT_EQ(LineGet_Shadow_COLOR(session), u"0");
}

TEST_F(PresetEditorTest, ATypedLayerIsRegisteredOnce) {
  Edit(kFullPreset, [&] {
    // 外構 is new once and known the second time. 非表示 is in the file already, so it is neither added
    // again nor ticked, and the empty name registers nothing.
    for (const TextView name : {u"外構", u"外構", u"非表示", u""}) {
      user::Fill(F<ComboBox>(48), name);
      user::Press(editor, forms::kKeyEnter);
    }
    EXPECT_THAT(F<ComboBox>(48).Items(), ElementsAre(u"仮設", u"躯体", u"外構"));
  });
  EXPECT_EQ(DataFile(kLayerFile), Lines({u"1,仮設", u"0,非表示", u"1,躯体", u"1,外構"}));
  EXPECT_THAT(display.dropped_lists, testing::Contains(u"F48"));
}

TEST_F(PresetEditorTest, ALayerRenamedFromTheEditorStaysRenamed) {
  // 躯体 is in the editor's list and 非表示 is not. Both must follow the rename, or the save would
  // write the old name back over it.
  for (const Text layer : {u"躯体", u"非表示"}) {
    const Text line = PresetLine({{48, layer}});
    PutDataFile(kPresetFile, Lines({line}));
    EXPECT_EQ(Edit(line, [&] { RenameLayerFromEditor(layer, layer + u"2"); }),
              Saved({{48, layer + u"2"}}));
  }
  const Text cancelled = Edit(PresetLine({{48, u"仮設"}}), [&] {
    RenameLayerFromEditor(u"仮設", u"準備");
    user::Click(editor.Command2);
  });
  // Cancelling does not undo the rename, which the layer file already holds. The flags are still
  // -1, so nothing else in the row was saved.
  EXPECT_EQ(cancelled, PresetLine({{48, u"準備"}}));
}

TEST_F(PresetEditorTest, AnUnreadableLayerFileDoesNotCostThePresetItsLayer) {
  system.files.SetUnreadable(DataPath(kLayerFile));
  display.expect_handler_errors = true;
  // Entering the layer box meets the unreadable file and brings up a message. The box must still
  // keep 躯体, so that saving does not empty field 48.
  EXPECT_EQ(Edit(kFullPreset, [&] { user::Focus(F(48)); }), Saved());
  EXPECT_THAT(display.messages, testing::Not(IsEmpty()));
  EXPECT_EQ(DataFile(kLayerFile), Lines({u"1,仮設", u"0,非表示", u"1,躯体"}));
}

}  // namespace
}  // namespace tarvelo::test
