// The layer dialog and the layer commands, on a sheet with drawn lines.
#include "attributes/layers.h"

#include "attributes/attributes_fixture.h"
#include "attributes/layer_form.h"
#include "runtime/cp932.h"
#include "runtime/text_file.h"
#include "support/call.h"
#include "support/layered_lines.h"
#include "support/user.h"

namespace tarvelo::test {
namespace {

using forms::Buttons;
using testing::ElementsAre;
using testing::IsEmpty;

// A failure to write names the file that was in the way; one to read does not.
forms::MessageRequest FileTrouble(TextView blocker = {}) {
  return Said(u"データが保存出来ません。" + (blocker.empty() ? u"" : u"\r\n\r\n" + blocker),
              u"「トリメア画層リスト.txt」ファイルが使用中？");
}

// The quoted sheet name is not the sheet's `name`: the question still says Sheet1 where a test has
// renamed the sheet to 工程表.
forms::MessageRequest EraseQuestion(TextView layer) {
  return Said(u"シート『 Sheet1 』 内に描かれているラインを消去しますか？",
              u"削除対象は画層『 " + layer + u" 』のライン", Buttons::kOkCancel);
}

// Each test starts from three layers, A and C ticked and B not, and works on the session's one
// LayerForm. Tests that need other files put them before they open the dialog.
class LayersTest : public AttributesFixture {
 protected:
  // `layer_file` is declared further down, but members are initialised before the constructor's
  // body runs, so it is filled by now.
  LayersTest() { PutDataFile(kLayerFile, layer_file); }

  // Opens the dialog by a public method, lets `work` play the user, and presses OK.
  void InDialog(const std::function<void()>& work, std::string_view method = "Func.Layer_Show") {
    // The handler is set before the call because the dialog is modal: Call does not return until
    // it has closed. OK is pressed after `work`, so checks inside `work` see the state before OK
    // saves, and checks after InDialog see the state after it.
    display.WhenModal<LayerForm>([&](LayerForm&) {
      work();
      user::Click(dialog.OKButton);
    });
    Call(session, method);
  }

  // The answer is queued before the click, since the click itself opens the input box. An answer
  // of nullopt stands for a box left without a name.
  void Rename(TextView old_name, std::optional<Text> new_name) {
    user::Choose(dialog.ListLayer, old_name);
    display.AnswerInput(std::move(new_name));
    user::Click(dialog.Command2);
  }

  // Appends to `lines`, so indexes and the letters of Shapes() follow the order of drawing, across
  // sheets too.
  void Draw(std::initializer_list<TextView> layers) {
    for (const TextView layer : layers) lines.push_back(PutLayeredLine(*this, layer));
  }

  // A letter for each group and each label: shown, hidden or deleted.
  std::string Shapes() const {
    std::string states;
    for (const LayeredLine& line : lines) {
      if (!states.empty()) states += ' ';
      // The group's letter comes first, then the label's, and deleted outweighs hidden: "dh" is a
      // deleted group with a hidden label.
      for (const auto& shape : {line.group, line.label}) {
        states += shape->deleted ? 'd' : shape->visible ? 's' : 'h';
      }
    }
    return states;
  }

  // Goes by the history of the active sheet, in the order of its lines. To look at another sheet's
  // lines, a test activates that sheet first.
  std::vector<Text> LayersOfLines() {
    std::vector<Text> layers;
    for (const auto& line : OpenHistory(session, IfMissing::kLeave)->ReadAll()) {
      layers.push_back(line.layer);
    }
    return layers;
  }

  // One line for each layer: the tick, a comma and the name. 0 means unticked, which hides the
  // layer's lines.
  const Text layer_file = Lines({u"1,A", u"0,B", u"1,C"});
  LayerForm& dialog = session.The<LayerForm>();
  std::vector<LayeredLine> lines;
};

TEST_F(LayersTest, AMissingFileGetsFiveLayersFromTheDialogOnly) {
  system.files.Remove(DataPath(kLayerFile));
  // Applying the layers must not create the file; opening the dialog does. The current layer 画層3
  // then gives way to the first one, 画層1.
  Layer_Visible_Apply(session);
  EXPECT_FALSE(LayerFileExists(session));

  LineSet_Layer(session, u"画層3");
  InDialog([&] {
    EXPECT_FALSE(dialog.SOL.Visible());
    EXPECT_EQ(dialog.ListLayer.Height(), 2370);
    EXPECT_EQ(dialog.ListLayer.ScrollWidthPixels(), 32);
    EXPECT_EQ(user::Hover(dialog.ListLayer, 4), u"画層5");
    user::Close(dialog);
  });
  EXPECT_EQ(DataFile(kLayerFile),
            Lines({u"1,画層1", u"1,画層2", u"1,画層3", u"1,画層4", u"1,画層5"}));
  EXPECT_EQ(LineGet_Layer(session), u"画層1");
}

TEST_F(LayersTest, OkSavesOrderAndTicksAndShowsTheLinesByThem) {
  // Four of these lines are layers: A, whose 2 counts as a tick, "B,b", as the name is what
  // follows the first comma, the empty name, and C. The blank line and "10,x" are none.
  PutDataFile(kLayerFile, Lines({u"2,A", u"", u"10,x", u"0,B,b", u"1,", u"1,C"}));
  Draw({u"A", u"B,b", u"", u"他", u"C", u"C"});
  host.ActiveSheet().shapes.Delete(lines[4].group);
  int reloads = 0;
  services.toolbar.LayerCombo_Load = [&] { ++reloads; };

  InDialog([&] {
    // Up on the first layer and, below, Down on the last one must do nothing. Only the final Up
    // counts, and it takes C above the empty name.
    user::Up(dialog.SB);
    user::ToggleTick(dialog.ListLayer, 2);
    user::ToggleTick(dialog.ListLayer, 3);
    user::Choose(dialog.ListLayer, u"C");
    user::Down(dialog.SB);
    user::Up(dialog.SB);
  });

  // The lines that are no layer, and the layer that did not change, keep their place and text.
  EXPECT_EQ(DataFile(kLayerFile), Lines({u"2,A", u"", u"10,x", u"0,B,b", u"0,C", u"0,"}));
  // The lines without a layer stay shown although the empty name is now unticked, and so does 他,
  // which the file does not list. C's first line has lost its group, yet its label is still
  // hidden.
  EXPECT_EQ(Shapes(), "ss hh ss ss dh hh");
  EXPECT_EQ(LineGet_Layer(session), u"C");
  EXPECT_EQ(reloads, 1);
  EXPECT_THAT(display.messages, IsEmpty());
}

// The drawn list is built from the lines on the sheet. C's first line is deleted, so C takes its
// place from its last line and the order is 他, A, C; the line without a layer adds no entry. The
// tick comes from that first line too: 他 starts unticked because the group of lines[2] is hidden.
TEST_F(LayersTest, TheDrawnListFollowsEachLayersFirstLineAndLeavesTheFileAlone) {
  Draw({u"C", u"", u"他", u"A", u"他", u"C"});
  host.ActiveSheet().shapes.Delete(lines[0].group);
  lines[2].group->visible = false;

  InDialog([&] {
    // This move is not saved, and switching to the drawn list and back drops it: the list is A, B,
    // C again.
    user::Down(dialog.SB);
    user::Click(dialog.SOL);
    user::Click(dialog.SOL);
    EXPECT_THAT(dialog.ListLayer.Items(), ElementsAre(u"A", u"B", u"C"));
    // The caption names the list that a click leads to, not the one in view.
    EXPECT_EQ(dialog.SOL.Caption(), u"描画済み画層リストに切替");
    user::Click(dialog.SOL);
    EXPECT_THAT(dialog.ListLayer.Items(), ElementsAre(u"他", u"A", u"C"));
    EXPECT_FALSE(dialog.Command1.Visible() || dialog.SB.Visible());
    user::ToggleTick(dialog.ListLayer, 1);
  });

  // OK brings all lines of a layer to its tick. 他 was unticked by its first line, so its second,
  // still visible line is hidden as well; A was unticked by the user.
  EXPECT_EQ(Shapes(), "ds ss hh hh hh ss");
  EXPECT_EQ(DataFile(kLayerFile), layer_file);
  EXPECT_EQ(LineGet_Layer(session), u"");
}

TEST_F(LayersTest, AddingAndDeletingAreSavedAtOnce) {
  PutDataFile(kLayerFile, Lines({u"1,A"}));
  Draw({u"A", u"B", u"A"});
  InDialog([&] {
    // Used by the erase question, not by the refusal before it, which has only an OK button. The
    // last layer cannot be deleted, but the dialog still offers to erase its lines.
    display.Answer(false);
    user::Click(dialog.DeleteCommand);
    for (const Text name : {u"", u"B"}) {
      display.AnswerInput(name);
      user::Click(dialog.Command1);
    }
    // Read while the dialog is open, so this is not the work of OK. The empty name was passed over
    // without a message.
    EXPECT_EQ(DataFile(kLayerFile), Lines({u"1,A", u"1,B"}));

    // Two answers for one click: the first confirms deleting the layer, the second erasing its
    // lines.
    display.Answer(true);
    display.Answer(true);
    user::Click(dialog.DeleteCommand);
    EXPECT_EQ(DataFile(kLayerFile), Lines({u"1,B"}));
  });
  EXPECT_THAT(
      display.messages,
      ElementsAre(Said(u"最低１つの画層は必要です。", u"削除出来ません。"), EraseQuestion(u"A"),
                  Said(u"画層名 『 A 』 を削除してもいいですか？", u"再確認", Buttons::kOkCancel),
                  EraseQuestion(u"A")));
  EXPECT_EQ(Shapes(), "dd ss dd");
}

// The first two renames, one without an answer and one to the same name, must leave no message.
// The third takes "01", which has to stay text: as a number it would come back as 1.
TEST_F(LayersTest, RenamingReachesThePresetsAndEveryLineOfTheBook) {
  PutDataFile(kPresetFile, Lines({PresetLine({{48, u"A"}})}));
  Draw({u"A", u"", u"B", u"A"});
  const standin::SheetPtr first = host.Model().ActiveSheet();
  host.Model().AddSheet(host.ActiveWorkbook());
  Draw({u"A"});

  InDialog([&] {
    Rename(u"A", std::nullopt);
    Rename(u"A", u"A");
    Rename(u"A", u"01");
  });

  EXPECT_EQ(DataFile(kLayerFile), Lines({u"1,01", u"0,B", u"1,C"}));
  EXPECT_THAT(PresetLines(), ElementsAre(PresetLine({{48, u"01"}})));
  // The second sheet is still active here; the first is checked after it is activated. A rename
  // that went by the active sheet alone would leave A on the first.
  EXPECT_THAT(LayersOfLines(), ElementsAre(u"01"));
  host.Model().ActivateSheet(first);
  EXPECT_THAT(LayersOfLines(), ElementsAre(u"01", u"", u"B", u"01"));
  EXPECT_THAT(
      display.messages,
      ElementsAre(Said(u"属性データに保持されている画層名も変更しました。", u"メッセージ"),
                  Said(u"このブックに含まれる画層名『 A 』のラインを画層名『 01 』に変更しました。",
                       u"処理完了")));
}

// Two layers of one name could no longer be told apart, so the lines of both would become one
// layer's. Names are told apart exactly, as everywhere else: full-width or lower-case is another.
TEST_F(LayersTest, ANameThatTheListHoldsIsRefusedAndChangesNothing) {
  const Text layers = Lines({u"1,画層1", u"1,画層2", u"0,画層3", u"1,Ａ"});
  PutDataFile(kLayerFile, layers);
  const Text presets = Lines({PresetLine({{48, u"画層3"}})});
  PutDataFile(kPresetFile, presets);
  Draw({u"画層2", u"画層3"});
  const auto refusal = [](TextView name) {
    return Said(u"画層名『 " + name + u" 』は既に定義されています", u"重複エラー");
  };

  InDialog([&] {
    // Left pending on purpose. The refused names must neither save this untick, so the file still
    // equals `layers` below, nor lose it: it reaches the file with the first accepted change, as
    // "0,画層1".
    user::ToggleTick(dialog.ListLayer, 0);
    Rename(u"画層3", u"画層2");
    Rename(u"画層1", u"Ａ");
    display.AnswerInput(u"画層2");
    user::Click(dialog.Command1);
    EXPECT_THAT(dialog.ListLayer.Items(), ElementsAre(u"画層1", u"画層2", u"画層3", u"Ａ"));
    // The selection stays on the layer of the last refused rename.
    EXPECT_EQ(dialog.ListLayer.Value(), u"画層1");
    EXPECT_EQ(DataFile(kLayerFile), layers);
    EXPECT_THAT(display.messages,
                ElementsAre(refusal(u"画層2"), refusal(u"Ａ"), refusal(u"画層2")));

    // Both are accepted: 画層２ ends in a full-width digit and differs from 画層2, and "a" differs from
    // the full-width Ａ.
    Rename(u"画層3", u"画層２");
    display.AnswerInput(u"a");
    user::Click(dialog.Command1);
  });

  EXPECT_EQ(DataFile(kLayerFile), Lines({u"0,画層1", u"1,画層2", u"0,画層２", u"1,Ａ", u"1,a"}));
  EXPECT_THAT(LayersOfLines(), ElementsAre(u"画層2", u"画層２"));
  EXPECT_THAT(PresetLines(), ElementsAre(PresetLine({{48, u"画層２"}})));
}

// A pasted name can hold a line break or half of a character, which the file cannot keep: it is
// turned away, and nothing changes.
TEST_F(LayersTest, ANameWithALineBreakOrHalfACharacterIsTurnedAway) {
  PutDataFile(kPresetFile, Lines({PresetLine({{48, u"A"}})}));
  Draw({u"A"});
  InDialog([&] {
    display.AnswerInput(u"D\r\nE");
    user::Click(dialog.Command1);
    // A lone CR is refused just as CR LF is, and the message shows it as CR LF.
    Rename(u"A", u"A\rB");
    // The literal is split in two because A is a hexadecimal digit: in one piece, the escape would
    // run on and take it in. The name starts with the second half of a surrogate pair, without its
    // first.
    Rename(u"A",
           u"\xDFB7"
           u"A");
    EXPECT_EQ(dialog.ListLayer.Items(), (std::vector<Text>{u"A", u"B", u"C"}));
  });
  EXPECT_EQ(DataFile(kLayerFile), layer_file);
  EXPECT_THAT(PresetLines(), ElementsAre(PresetLine({{48, u"A"}})));
  EXPECT_THAT(LayersOfLines(), ElementsAre(u"A"));
  EXPECT_THAT(display.messages,
              ElementsAre(LineBreakRefusal(u"D\r\nE"), LineBreakRefusal(u"A\r\nB"),
                          HalfCharacterRefusal(u"〓A")));
}

// Code page 932 has no "㎥": both files take UTF-8 with a mark rather than a "?".
TEST_F(LayersTest, ANameBeyondCodePage932IsKeptWhole) {
  PutDataFile(kPresetFile, Lines({PresetLine({{48, u"A"}})}));
  Draw({u"A"});
  InDialog([&] { Rename(u"A", u"100㎥"); });
  EXPECT_THAT(LayersOfLines(), ElementsAre(u"100㎥"));
  for (const TextView file : {kLayerFile, kPresetFile}) {
    // Peek gives the raw bytes, so the mark can be seen here; ReadLines below takes it off and
    // gives the first line as "1,100㎥".
    EXPECT_TRUE(system.files.Peek(DataPath(file)).starts_with("\xEF\xBB\xBF")) << ToUtf8(file);
  }
  EXPECT_THAT(ReadLines(system.files, DataPath(kLayerFile)),
              ElementsAre(u"1,100㎥", u"0,B", u"1,C"));
  EXPECT_THAT(PresetLines(), ElementsAre(PresetLine({{48, u"100㎥"}})));
  // Opened again to show that the dialog reads back the UTF-8 it has written.
  InDialog([&] { EXPECT_EQ(dialog.ListLayer.Items(), (std::vector<Text>{u"100㎥", u"B", u"C"})); });
}

// Another program adds a layer while the dialog is open. Each change is made around it, and a
// dialog that changed nothing writes nothing, here to a file that it could not write.
TEST_F(LayersTest, AnotherProgramsLayerStaysWhateverTheUserChanges) {
  struct Case {
    const char* what;
    std::function<void()> work;
    // Nothing where the file stays as the other program left it.
    Text written;
  };
  // In each expected file 他社 keeps its tick and its place at the end. The added D goes behind C,
  // the last layer that the dialog knew, and so before 他社; the move swaps B and C and leaves 他社
  // alone.
  const Case cases[] = {
      {"nothing", [] {}, u""},
      {"an untick", [&] { user::ToggleTick(dialog.ListLayer, 0); },
       Lines({u"0,A", u"0,B", u"1,C", u"1,他社"})},
      {"a tick", [&] { user::ToggleTick(dialog.ListLayer, 1); },
       Lines({u"1,A", u"1,B", u"1,C", u"1,他社"})},
      {"an addition",
       [&] {
         display.AnswerInput(u"D");
         user::Click(dialog.Command1);
       },
       Lines({u"1,A", u"0,B", u"1,C", u"1,D", u"1,他社"})},
      {"a rename", [&] { Rename(u"B", u"X"); }, Lines({u"1,A", u"0,X", u"1,C", u"1,他社"})},
      {"a deletion",
       [&] {
         user::Choose(dialog.ListLayer, u"C");
         display.Answer(true);
         display.Answer(false);
         user::Click(dialog.DeleteCommand);
       },
       Lines({u"1,A", u"0,B", u"1,他社"})},
      {"a move",
       [&] {
         user::Choose(dialog.ListLayer, u"C");
         user::Up(dialog.SB);
       },
       Lines({u"1,A", u"1,C", u"0,B", u"1,他社"})},
  };
  const Text others = layer_file + Lines({u"1,他社"});
  for (const Case& each : cases) {
    PutDataFile(kLayerFile, layer_file);
    display.messages.clear();
    InDialog([&] {
      // Written after the dialog has read its list, so the dialog does not know 他社. Saving its own
      // list whole would lose that layer.
      PutDataFile(kLayerFile, others);
      // A write that changes nothing would leave the same text and go unseen; on a read-only file
      // it fails and leaves a message.
      if (each.written.empty()) system.files.SetReadOnly(DataPath(kLayerFile));
      each.work();
    });
    system.files.SetReadOnly(DataPath(kLayerFile), false);
    EXPECT_EQ(DataFile(kLayerFile), each.written.empty() ? others : each.written) << each.what;
    if (each.written.empty()) {
      EXPECT_THAT(display.messages, IsEmpty());
    }
  }
}

TEST_F(LayersTest, ARenameThatThePresetsCannotFollowChangesNothing) {
  PutDataFile(kPresetFile, Lines({PresetLine({{48, u"A"}})}));
  Draw({u"A"});
  InDialog([&] {
    // Refused because a preset holds A and commas part the fields of a preset. C is in no preset,
    // so "3,4階" is accepted: the layer file parts a line at its first comma.
    Rename(u"A", u"1,2階");
    Rename(u"C", u"3,4階");
    system.files.SetReadOnly(DataPath(kPresetFile));
    Rename(u"A", u"X");
    // The rename to X needs the preset file, which is read-only by now. The layer file must still
    // say A, or presets and layers would no longer match.
    EXPECT_EQ(DataFile(kLayerFile), Lines({u"1,A", u"0,B", u"1,3,4階"}));
  });
  EXPECT_THAT(
      display.messages,
      ElementsAre(CommaRefusal(),
                  Said(u"データが保存出来ません。\r\n\r\n" + DataPath(kPresetFile), u"エラー")));
  EXPECT_THAT(PresetLines(), ElementsAre(PresetLine({{48, u"A"}})));
  EXPECT_THAT(LayersOfLines(), ElementsAre(u"A"));
}

// The preset file is written only where a preset holds the layer: until then it keeps the user's
// header, and it may be read-only.
TEST_F(LayersTest, ARenameLeavesAPresetFileThatDoesNotHoldTheLayer) {
  // Put as bytes and compared as bytes below, so that a rewrite with the same presets but another
  // header would be noticed.
  const std::string presets =
      ToCp932(Lines({u"# 自分の属性", u"", PresetLine({{48, u"A"}}), PresetLine({{48, u"ｶﾞｿｳ"}})}));
  system.files.Put(DataPath(kPresetFile), presets);
  system.files.SetReadOnly(DataPath(kPresetFile));
  InDialog([&] { Rename(u"B", u"X"); });
  system.files.SetReadOnly(DataPath(kPresetFile), false);
  InDialog([&] { Rename(u"C", u"Y"); });
  EXPECT_THAT(display.messages, IsEmpty());
  EXPECT_EQ(DataFile(kLayerFile), Lines({u"1,A", u"0,X", u"1,Y"}));
  EXPECT_EQ(system.files.Peek(DataPath(kPresetFile)), presets);

  // This time a preset holds the layer, so the file is written: the user's header gives way to the
  // standard one, and the other preset keeps its half-width layer name.
  InDialog([&] { Rename(u"A", u"Z"); });
  EXPECT_TRUE(DataFile(kPresetFile).starts_with(u"#2019.500\r\n#********　注意事項"));
  EXPECT_THAT(PresetLines(), ElementsAre(PresetLine({{48, u"Z"}}), PresetLine({{48, u"ｶﾞｿｳ"}})));
}

TEST_F(LayersTest, AFileThatWasNotReadWholeIsNeverWritten) {
  const Text damaged = Lines({u"1,A", u"x,B", u"0,C"});
  PutDataFile(kLayerFile, damaged);
  Draw({u"B", u"C"});
  LineSet_Layer(session, u"C");

  InDialog([&] {
    // The list ends at the damaged line, so it lacks C. Saving this list would remove B and C from
    // the file.
    EXPECT_THAT(dialog.ListLayer.Items(), ElementsAre(u"A"));
    display.AnswerInput(u"D");
    user::Click(dialog.Command1);
  });
  // C's lines are hidden by the "0,C" behind the damaged line, although the dialog does not list
  // C. B, whose own line is damaged, stays shown.
  EXPECT_EQ(Shapes(), "ss hh");

  system.files.SetUnreadable(DataPath(kLayerFile));
  InDialog([] {});
  host.Model().SelectShapes({lines[0].group});
  InDialog([] {}, "Func.Change_Layer");

  // None of the four messages names a file in the way, since it is the reading that fails. The
  // second dialog and Change_Layer meet a file that cannot be read at all, and the current layer
  // and the lines' layers stay as they were.
  EXPECT_EQ(display.messages, std::vector(4, FileTrouble()));
  EXPECT_EQ(DataFile(kLayerFile), damaged);
  EXPECT_EQ(LineGet_Layer(session), u"C");
  EXPECT_EQ(LineGet_CLayer(session), u"");
  EXPECT_THAT(LayersOfLines(), ElementsAre(u"B", u"C"));
}

TEST_F(LayersTest, AFileThatCannotBeWrittenIsReportedAndTheDialogStillCloses) {
  Draw({u"A"});
  system.files.SetReadOnly(DataPath(kLayerFile));
  InDialog([&] {
    Rename(u"A", u"X");
    // The list goes back to A as soon as the rename fails, so it does not show a name that the
    // file lacks.
    EXPECT_THAT(dialog.ListLayer.Items(), ElementsAre(u"A", u"B", u"C"));
  });
  // OK has nothing left to save.
  EXPECT_THAT(display.messages, ElementsAre(FileTrouble(DataPath(kLayerFile))));
  EXPECT_THAT(LayersOfLines(), ElementsAre(u"A"));
}

// A file held open by another program as OK is pressed cannot be read to show the lines by their
// layers. A dialog that changed nothing has nothing to save, and does not say that it cannot.
TEST_F(LayersTest, AHeldFileIsNamedOnlyWhereThereIsAChangeToSave) {
  Draw({u"A"});
  // Showing the lines fails in OK's handler, which ends in the message with the error icon below.
  // This flag tells the display that such an error is expected.
  display.expect_handler_errors = true;
  const forms::MessageRequest unreadable{u"書き込みできません。", u"エラー", Buttons::kOk,
                                         forms::Icon::kError};
  for (const bool changes : {true, false}) {
    display.messages.clear();
    InDialog([&] {
      // Set after the dialog has read its list; had it been set earlier, opening would already
      // have failed.
      system.files.SetUnreadable(DataPath(kLayerFile));
      if (changes) user::ToggleTick(dialog.ListLayer, 1);
    });
    system.files.SetUnreadable(DataPath(kLayerFile), false);
    EXPECT_EQ(DataFile(kLayerFile), layer_file);
    if (changes) {
      // The order matters: saving comes first and names the file, then showing the lines fails.
      // Without a change the second message stands alone.
      EXPECT_THAT(display.messages, ElementsAre(FileTrouble(DataPath(kLayerFile)), unreadable));
    } else {
      EXPECT_THAT(display.messages, ElementsAre(unreadable));
    }
  }
}

// What a stopped program left in the folder, a file or a folder of the temporary's old name, and
// a file that the user hid.
TEST_F(LayersTest, NothingLeftBesideTheFileStopsASave) {
  const Text stale = DataPath(u"~tv.tmp");
  system.files.Put(stale, "");
  system.files.SetReadOnly(stale);
  system.files.SetAttributes(DataPath(kLayerFile), {.hidden = true});
  InDialog([&] {
    display.AnswerInput(u"D");
    user::Click(dialog.Command1);
    system.files.SetReadOnly(stale, false);
    system.files.Remove(stale);
    // The same name is now a folder, which can be neither overwritten nor deleted like a file. The
    // first save met a read-only file there.
    system.files.PutFolder(stale);
    display.AnswerInput(u"E");
    user::Click(dialog.Command1);
  });
  EXPECT_THAT(display.messages, IsEmpty());
  EXPECT_EQ(DataFile(kLayerFile), Lines({u"1,A", u"0,B", u"1,C", u"1,D", u"1,E"}));
  // The hidden attribute must survive both saves.
  EXPECT_EQ(system.files.Attributes(DataPath(kLayerFile)), FileAttributes{.hidden = true});
}

TEST_F(LayersTest, SelectedGroupsMoveToTheHighlightedLayer) {
  // "=x" would turn into a formula if it were entered in a cell as it stands, so it must come back
  // as text. It is unticked, so lines that move to it are hidden at once.
  PutDataFile(kLayerFile, Lines({u"1,A", u"0,=x"}));
  Draw({u"A", u"A", u"A"});
  lines.push_back(PutLayeredLine(*this, u"A", u"グループ化 9"));
  lines.push_back(PutLayeredLine(*this, u"A", u"基礎"));
  const auto choose = [&](TextView note, TextView layer) {
    InDialog(
        [&] {
          EXPECT_EQ(dialog.Caption(), u"新しい画層を選択して下さい。");
          EXPECT_EQ(dialog.NowLayerTextBox.Caption(), note);
          EXPECT_FALSE(dialog.SOL.Visible());
          user::Choose(dialog.ListLayer, layer);
        },
        "Func.Change_Layer");
  };

  host.Model().SelectShapes({lines[0].group});
  choose(u"現在の画層は 『 A 』です。", u"=x");
  // A mixed selection: two groups that move, a label, and the group put as 基礎. The label does not
  // bring its line along, and the 基礎 group stays in A although it is selected.
  host.Model().SelectShapes({lines[2].group, lines[1].label, lines[3].group, lines[4].group});
  choose(u"複数選択されています。", u"=x");

  EXPECT_THAT(LayersOfLines(), ElementsAre(u"=x", u"A", u"=x", u"=x", u"A"));
  EXPECT_EQ(Shapes(), "hh ss hh hh ss");
  EXPECT_EQ(LineGet_CLayer(session), u"");
  // Choosing a layer for the selection must not make it the current layer for new lines.
  EXPECT_EQ(LineGet_Layer(session), u"");
}

TEST_F(LayersTest, TheRequestForALayerNeverBecomesALayer) {
  Draw({u"A"});
  host.Model().SelectShapes({lines[0].group});
  // The handler unloads the dialog itself, as InDialog would press OK and so give an answer. The
  // line must keep A, and CLayer must be empty again afterwards.
  display.WhenModal<LayerForm>([](LayerForm& unanswered) { unanswered.Unload(); });
  Call(session, "Func.Change_Layer");
  EXPECT_THAT(LayersOfLines(), ElementsAre(u"A"));
  EXPECT_EQ(LineGet_CLayer(session), u"");
}

TEST_F(LayersTest, CellsAndLabelsHaveNoLayerToChange) {
  Draw({u"A"});
  // Nothing is selected but cells, so this call ends without a dialog or a message. The one
  // message expected below comes from the selected label.
  Call(session, "Func.Change_Layer");
  host.Model().SelectShapes({lines[0].label});
  Call(session, "Func.Change_Layer");
  EXPECT_THAT(display.messages,
              ElementsAre(Said(u"テキストボックスに画層は設定出来ません。", u"注意")));
}

TEST_F(LayersTest, PickingALayerChangesThePresetOnlyIfPresetsCarryIt) {
  services.toolbar.CurrentLayer = [] { return u"B"; };
  // 2 comes before 1, so that a change noted under 1 cannot be taken for one made under 2.
  for (const int32_t carried : {2, 1}) {
    LineSet_ILayer(session, carried);
    Call(session, "Func.Layer_Select");
    EXPECT_EQ(LineGet_Layer(session), u"B");
    EXPECT_EQ(BaseGet_ChangeZokusei(session) == kPresetChanged, carried == 1);
  }
}

TEST_F(LayersTest, DeletingALayersLinesGoesByTheActiveSheetsOwnHistory) {
  Draw({u"A", u"B", u"A"});
  const standin::SheetPtr first = host.Model().ActiveSheet();
  first->name = u"工程表";
  host.Model().AddSheet(host.ActiveWorkbook());
  // These have the names of the first sheet's shapes, and their history was opened last.
  Draw({u"B", u"A"});
  host.Model().ActivateSheet(first);

  // An empty layer name gives false before any question is asked; the only question below is the
  // one for A.
  EXPECT_FALSE(Layer_Lines_Delete(session, u""));
  display.Answer(true);
  EXPECT_TRUE(Layer_Lines_Delete(session, u"A"));

  EXPECT_THAT(display.messages, ElementsAre(EraseQuestion(u"A")));
  // The last two pairs are the second sheet's B and A. Looking shapes up by name on the wrong
  // sheet, or in the history opened last, would erase there.
  EXPECT_EQ(Shapes(), "dd ss dd ss ss");
  EXPECT_EQ(first->FilledCells(first->WholeSheet()).size(), 1U);
  EXPECT_EQ(session.HistLastRow, 2);
  EXPECT_THAT(LayersOfLines(), ElementsAre(u"B"));
}

TEST_F(LayersTest, ADeletionThatFailsSaysSoAndLeavesTheCountRight) {
  Draw({u"A", u"A"});
  display.Answer(true);
  // Each line takes two deletions, its group and its label. The lines are erased from the last one
  // up, so calls 1 and 2 remove lines[1] and call 3 fails on lines[0].
  host.Calls().FailCall("Shape.Delete", 3);

  EXPECT_FALSE(Layer_Lines_Delete(session, u"A"));

  EXPECT_THAT(display.messages,
              ElementsAre(EraseQuestion(u"A"), Said(u"エラーコード：H555", u"エラー")));
  EXPECT_EQ(Shapes(), "ss dd");
  // One line is left, so the last row of the history is 2, as in the test before: the line that
  // was erased before the failure is already off the count.
  EXPECT_EQ(session.HistLastRow, 2);
}

TEST(LayerCost, HidingTakesCallsInProportionToTheLines) {
  const auto calls_to_hide = [](int line_count) {
    Rig rig;
    PutLayeredLines(rig, u"A", line_count);
    rig.PutDataFile(kLayerFile, u"0,A");
    // Taken after the lines are drawn, so that the cost of drawing them is left out.
    const int64_t before = rig.host.Calls().Count();
    Layer_Visible_Apply(rig.session);
    EXPECT_FALSE(rig.host.ActiveSheet().shapes.All().back()->visible);
    return rig.host.Calls().Count() - before;
  };
  // Ten times the lines may take at most eleven times the calls. A fixed cost plus a cost for each
  // line stays within that; a search through all lines for each line would take about a hundred
  // times as many.
  EXPECT_LE(calls_to_hide(2000), 11 * calls_to_hide(200));
}

}  // namespace
}  // namespace tarvelo::test
