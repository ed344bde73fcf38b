// The phrase picker with its file, its editing commands and the two dialogs that it opens.
#include "support/call.h"
#include "support/fixture.h"
#include "support/user.h"
#include "text/edit_dialog.h"
#include "text/phrase_input.h"
#include "text/prompt_dialog.h"
#include "text/text_box_dialog.h"
#include "text/tree_form.h"

namespace tarvelo::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr TextView kFile = u"トリメア文字入力.txt";
const forms::MessageRequest kCannotSave{u"データが保存出来ません。",
                                        u"「トリメア文字入力.txt」ファイルが使用中？"};
constexpr TextView kRefused = u"「\\」、「#」、「|」の記号は使用出来ません。";

class Picker : public Fixture {
 protected:
  using Fixture::Fixture;

  // The nodes are K1 A, K2 B below it, and K3 C.
  void PutSmallFile() { PutDataFile(kFile, u"# 私のメモ\r\nA\\B\\x|y<BR>y|z|\r\nC\\c\r\n"); }

  // Returns the answer. A user who has not left by the end presses 無記入.
  Text Show(const std::function<void()>& play) {
    display.WhenModal<TreeForm>([&](TreeForm&) {
      play();
      if (form.IsVisible()) user::Click(form.NoInput);
    });
    Call(session, "Func.Show_Advanced_Input_form");
    return session.NowMode;
  }

  void WillEdit(TextView offered, TextView typed) {
    display.WhenModal<Dialog1>([=](Dialog1& dialog) {
      EXPECT_EQ(dialog.Text1.Value(), offered);
      user::Fill(dialog.Text1, typed);
      user::Click(dialog.OKButton);
    });
  }

  void WillAnswer(const std::vector<Text>& answers) {
    display.WhenModal<InteractiveForm>([answers](InteractiveForm& dialog) {
      int index = 0;
      for (const Text& answer : answers) user::Fill(dialog.Text1[index++], answer);
      user::Click(dialog.Command1);
    });
  }

  Text WriteTemporary(TextView typed) {
    return Show([&] {
      if (!form.ONOFF.Value()) user::Click(form.ONOFF);
      user::Fill(form.EditeBox, typed);
      user::Press(form, forms::kKeyEnter, forms::kShift);
    });
  }

  // Unloads the picker and gives the file's lines.
  std::vector<Text> Close() {
    Call(session, "Func.MOJI_FORM_CLOSE");
    std::vector<Text> lines = Split(DataFile(kFile), kCrLf);
    lines.pop_back();
    return lines;
  }

  TreeForm& form = session.The<TreeForm>();
};

// A file that is there keeps its lines, and one that has gone gets the header and a line for
// each node.
TEST_F(Picker, StartsWithTheSamplesAndKeepsThemAsWritten) {
  LoadPhrasePicker(session);
  const Text samples = DataFile(kFile);
  EXPECT_TRUE(samples.starts_with(u"#********　注意事項　***"));
  EXPECT_TRUE(samples.ends_with(
      u"\r\nこのｻﾝﾌﾟﾙﾃﾞｰﾀについて\\ﾃﾞｰﾀは「C:$Users$山田$Documents$ソルネア保存データ$"
      u"トリメア文字入力.txt」に保存されています。\r\n"));
  const auto add_node = [&] {
    Show([&] {
      EXPECT_EQ(form.TreeViewNodeCount.Caption(), u"データ数 : 22");
      user::Click(form.BaseTreeDataAdd);
    });
  };
  add_node();
  Close();
  EXPECT_EQ(DataFile(kFile), samples + u"新規項目(23)\\\r\n");

  PutDataFile(kFile, samples);
  add_node();
  system.files.Remove(DataPath(kFile));
  const std::vector<Text> lines = Close();
  ASSERT_EQ(lines.size(), 14U + 23U);
  EXPECT_EQ(lines[0], Split(samples, kCrLf)[0]);
  EXPECT_EQ(lines[14], u"工事概要\\");
  EXPECT_EQ(lines[17], u"工事概要\\面積\\建築面積\\1,000㎡|");
  EXPECT_EQ(lines[36], u"新規項目(23)\\");
}

TEST_F(Picker, EachWayOutLeavesItsAnswer) {
  WillAnswer({u"3", u"12"});
  EXPECT_EQ(Show([&] {
              EXPECT_FALSE(host.Model().interactive);
              user::Choose(form.TreeView1, u"K12");
              user::Click(form.O_R);
              user::DoubleClick(form.ListBox1, 2);
            }),
            u"第3節 鉄骨建方\n12ピース");
  EXPECT_EQ(BaseGet_LIDATA(session), u"ok");
  EXPECT_EQ(BaseGet_TextBOX(session), u"R");
  EXPECT_TRUE(host.Model().interactive);

  EXPECT_EQ(Show([&] { user::Click(form.StopDraw); }), u"Delete_Now_Drawing_Line");
  EXPECT_EQ(BaseGet_LIDATA(session), u"");
  EXPECT_EQ(Show([&] { user::DoubleClick(form.TreeView1, u"K7"); }), u"仮設工事");

  BaseSet_FormProg(session, 0);
  EXPECT_EQ(Show([&] { EXPECT_FALSE(form.StopDraw.Enabled()); }), u"");
  EXPECT_EQ(BaseGet_LIDATA(session), u"");
}

TEST_F(Picker, ComesBackAfterTheTextBoxSettings) {
  display.WhenModal<TreeForm>([](TreeForm& picker) { user::Click(picker.Show_TEXTBOX_FORM); });
  display.WhenModal<Moji_TO_TEXTBOX>([](Moji_TO_TEXTBOX& dialog) { user::Click(dialog.OKButton); });
  EXPECT_EQ(Show([&] { user::DoubleClick(form.TreeView1, u"K1"); }), u"工事概要");
}

TEST_F(Picker, OptionsActAtOnceAndOutlastTheEditDialog) {
  PutSmallFile();
  BaseSet_TreeFont(session, 15);
  int refreshes = 0;
  services.toolbar.Refresh_MojiPosition = [&] { ++refreshes; };
  WillEdit(u"", u"");
  Show([&] {
    EXPECT_EQ(form.Check1.Caption(), u"位置:ﾗｲﾝの上");
    user::Click(form.Check1);
    user::Click(form.ToggleButton1);
    for (int twice = 0; twice < 2; ++twice) {
      user::Down(form.UpDown1);
      user::Up(form.UpDown2);
    }
    user::Click(form.O_D);
    user::Click(form.ListDataAdd);
    user::Click(form.Command1);
  });
  EXPECT_EQ(refreshes, 1);
  EXPECT_EQ(BaseGet_MojiPosition(session), 0);
  EXPECT_EQ(BaseGet_TreeViewShow1(session), 0);
  EXPECT_EQ(BaseGet_TreeFont(session), 16);
  EXPECT_EQ(BaseGet_ListFont(session), 8);
  EXPECT_EQ(BaseGet_TextBOX(session), u"D");
  EXPECT_FALSE(form.TreeView1.Options().root_lines);
  EXPECT_TRUE(form.TreeView1.Node(u"K1").expanded);
  const Text before = DataFile(kFile);
  Close();
  EXPECT_EQ(DataFile(kFile), before);
}

TEST_F(Picker, EditsPhrases) {
  PutSmallFile();
  Show([&] {
    user::Choose(form.TreeView1, u"K2");
    EXPECT_EQ(user::Hover(form.ListBox1, 1), u"y\r\ny");
    EXPECT_FALSE(form.ListUpDown.Enabled());
    WillEdit(u"", u"p|q");
    WillEdit(u"", u"p");
    user::RightClick(form.ListBox1);
    user::Up(form.ListUpDown);
    user::Down(form.ListUpDown);
    EXPECT_THAT(form.ListBox1.Items(), ElementsAre(u"x", u"p", u"y<BR>y", u"z"));

    WillEdit(u"p", u"#");
    user::Click(form.NameChange);
    WillEdit(u"p", u"＃");
    user::RightClick(form.ListBox1);

    user::Choose(form.ListBox1, 2);
    for (const bool yes : {false, true}) {
      display.Answer(yes);
      user::Click(form.ListDataDelete);
    }
    EXPECT_EQ(display.messages.back().title, u"[ B ] 内のデータ削除");
    EXPECT_EQ(form.ListBox1.Value(), u"＃");

    user::Choose(form.TreeView1, u"K3");
    user::Choose(form.ListBox1, 0);
    display.Answer(true);
    user::Click(form.ListDataDelete);
    EXPECT_FALSE(form.NameChange.Enabled());
  });
  const Text question = u"下記データを削除してよろしいですか？\r\n\r\n";
  EXPECT_THAT(display.MessageTexts(), ElementsAre(kRefused, kRefused, question + u"y\r\ny",
                                                  question + u"y\r\ny", question + u"c"));
  EXPECT_THAT(Close(), ElementsAre(u"# 私のメモ", u"A\\B\\x|＃|z|", u"C\\|"));
}

TEST_F(Picker, EditsNodes) {
  PutSmallFile();
  Show([&] {
    EXPECT_FALSE(form.TreeDataDelete.Enabled());
    user::Choose(form.TreeView1, u"K2");
    // Closing the branch moves the selection to its parent, with the button still enabled.
    user::Click(form.Command2);
    user::Click(form.TreeDataDelete);
    EXPECT_THAT(display.MessageTexts(), ElementsAre(u"サブ項目を最初に削除して下さい。"));

    user::Choose(form.TreeView1, u"K2");
    display.Answer(true);
    user::Click(form.TreeDataDelete);
    EXPECT_THAT(form.ListBox1.Items(), IsEmpty());
    EXPECT_FALSE(form.TreeDataDelete.Enabled());

    user::Choose(form.TreeView1, u"K3");
    user::Click(form.TreeDataAdd);
    WillEdit(u"", u"n");
    user::Click(form.ListDataAdd);
    user::Rename(form.TreeView1, u"K1", u"甲");
    user::Rename(form.TreeView1, u"K1", u"a\\b");
    user::Rename(form.TreeView1, u"K1", u"");
    user::Choose(form.TreeView1, u"K3");
    for (const TextView name : {u"乙", u"￥"}) {
      display.AnswerInput(Text{name});
      user::RightClick(form.TreeView1);
    }
    EXPECT_EQ(form.TreeView1.FullPath(u"K4"), u"乙\\新規項目(4)");
  });
  // A takes the place of the line of the deleted B, its only line.
  EXPECT_THAT(Close(), ElementsAre(u"# 私のメモ", u"甲\\", u"乙\\c|", u"乙\\新規項目(4)\\n|"));
}

// Another program adds a node, and a phrase to B, while the picker is open. Each change is made
// around them, and a picker that changed nothing writes nothing, here to a file that it could not
// write.
TEST_F(Picker, AnotherProgramsLinesStayWhateverTheUserChanges) {
  struct Case {
    const char* what;
    std::function<void()> work;
    std::vector<Text> written;
  };
  const auto choose_b = [&](int phrase) {
    user::Choose(form.TreeView1, u"K2");
    user::Choose(form.ListBox1, phrase);
  };
  const Case cases[] = {
      {"a move that moves nothing",
       [&] {
         choose_b(2);
         user::Down(form.ListUpDown);
       },
       {}},
      {"an added phrase",
       [&] {
         user::Choose(form.TreeView1, u"K2");
         WillEdit(u"", u"p");
         user::Click(form.ListDataAdd);
       },
       {u"# 私のメモ", u"A\\B\\p|x|y<BR>y|z|w|", u"C\\c", u"他社工事\\他社項目|"}},
      {"an edited phrase",
       [&] {
         choose_b(0);
         WillEdit(u"x", u"q");
         user::Click(form.NameChange);
       },
       {u"# 私のメモ", u"A\\B\\q|y<BR>y|z|w|", u"C\\c", u"他社工事\\他社項目|"}},
      {"a deleted phrase",
       [&] {
         choose_b(2);
         display.Answer(true);
         user::Click(form.ListDataDelete);
       },
       {u"# 私のメモ", u"A\\B\\x|y<BR>y|w|", u"C\\c", u"他社工事\\他社項目|"}},
      {"a renamed node",
       [&] { user::Rename(form.TreeView1, u"K1", u"甲"); },
       {u"# 私のメモ", u"甲\\B\\x|y<BR>y|z|", u"C\\c", u"甲\\B\\w|", u"他社工事\\他社項目|"}},
      {"a deleted node",
       [&] {
         user::Choose(form.TreeView1, u"K3");
         display.Answer(true);
         user::Click(form.TreeDataDelete);
       },
       {u"# 私のメモ", u"A\\B\\x|y<BR>y|z|", u"A\\B\\w|", u"他社工事\\他社項目|"}},
      {"an added node",
       [&] {
         user::Choose(form.TreeView1, u"K1");
         user::Click(form.TreeDataAdd);
       },
       {u"# 私のメモ", u"A\\B\\x|y<BR>y|z|", u"C\\c", u"A\\B\\w|", u"A\\新規項目(4)\\",
        u"他社工事\\他社項目|"}},
  };
  for (const Case& each : cases) {
    PutSmallFile();
    const Text others = DataFile(kFile) + u"A\\B\\w|\r\n他社工事\\他社項目|\r\n";
    display.messages.clear();
    Show([&] {
      PutDataFile(kFile, others);
      if (each.written.empty()) system.files.SetReadOnly(DataPath(kFile));
      each.work();
    });
    const std::vector<Text> lines = Close();
    system.files.SetReadOnly(DataPath(kFile), false);
    if (each.written.empty()) {
      EXPECT_EQ(DataFile(kFile), others) << each.what;
      EXPECT_THAT(display.messages, IsEmpty()) << each.what;
    } else {
      EXPECT_EQ(lines, each.written) << each.what;
    }
  }
}

// A file held open by another program at closing is named and kept; one that it deleted gets the
// header and the tree.
TEST_F(Picker, AHeldFileIsNamedAndADeletedOneWrittenWhole) {
  PutSmallFile();
  const Text before = DataFile(kFile);
  Show([&] { user::Rename(form.TreeView1, u"K3", u"D"); });
  system.files.SetUnreadable(DataPath(kFile));
  Close();
  system.files.SetUnreadable(DataPath(kFile), false);
  EXPECT_EQ(DataFile(kFile), before);
  EXPECT_THAT(display.messages,
              ElementsAre(forms::MessageRequest{kCannotSave.text + u"\r\n\r\n" + DataPath(kFile),
                                                kCannotSave.title}));

  Show([&] { user::Rename(form.TreeView1, u"K3", u"D"); });
  system.files.Remove(DataPath(kFile));
  const std::vector<Text> lines = Close();
  ASSERT_EQ(lines.size(), 17U);
  EXPECT_THAT(std::vector(lines.begin() + 14, lines.end()),
              ElementsAre(u"A\\", u"A\\B\\x|y<BR>y|z|", u"D\\c|"));
}

TEST_F(Picker, KeepsEachTemporaryInputOnce) {
  PutSmallFile();
  EXPECT_EQ(WriteTemporary(u"一\r\n二"), u"一\n二");
  EXPECT_EQ(WriteTemporary(u"一"), u"一");
  EXPECT_EQ(WriteTemporary(u"a#b"), u"a#b");
  EXPECT_EQ(BaseGet_LIDATA(session), u"");
  EXPECT_THAT(display.MessageTexts(),
              ElementsAre(u"「\\」、「#」、「|」の文字が混じる文字列は保存出来ません。"));
  EXPECT_EQ(WriteTemporary(u""), u"");

  // A repeated input must not leave another node's phrases in the list.
  Show([&] { user::Choose(form.TreeView1, u"K2"); });
  EXPECT_EQ(WriteTemporary(u"一"), u"一");
  EXPECT_EQ(BaseGet_LIDATA(session), u"ok");
  Show([&] {
    EXPECT_FALSE(form.EditeBox.Enabled());
    user::Choose(form.ListBox1, 0);
    user::Down(form.ListUpDown);
  });
  EXPECT_THAT(Close(),
              ElementsAre(u"# 私のメモ", u"A\\B\\x|y<BR>y|z|", u"C\\c", u"臨時入力\\一<BR>二|一|"));
}

// A pasted text can hold a line break, or half of a character. A name or a phrase with either is
// turned away, as the file could not keep it; in the temporary input every line break becomes a
// tag, a lone CR too, and only half a character is turned away.
TEST_F(Picker, NoLineBreakNorHalfACharacterReachesTheFile) {
  PutSmallFile();
  Show([&] {
    user::Choose(form.TreeView1, u"K2");
    WillEdit(u"", u"p\nq");
    WillEdit(u"", u"p\xD842");
    WillEdit(u"", u"p");
    user::Click(form.ListDataAdd);
    WillEdit(u"p", u"p\rq");
    user::Click(form.NameChange);
    user::Rename(form.TreeView1, u"K3", u"C\rD");
    display.AnswerInput(u"E\r\nF");
    user::RightClick(form.TreeView1);
  });
  EXPECT_EQ(WriteTemporary(u"一\r二"), u"一\n二");
  WriteTemporary(u"一\r\xDFB7");
  EXPECT_EQ(BaseGet_LIDATA(session), u"");
  const Text why = u"改行を含む文字列は保存出来ません。\r\n\r\n";
  const Text half = u"欠けた文字（〓の所）を含む文字列は保存出来ません。\r\n\r\n";
  EXPECT_THAT(display.MessageTexts(),
              ElementsAre(why + u"「p\r\nq」", half + u"「p〓」", why + u"「p\r\nq」",
                          why + u"「C\r\nD」", why + u"「E\r\nF」", half + u"「一\r\n〓」"));
  EXPECT_THAT(Close(),
              ElementsAre(u"# 私のメモ", u"A\\B\\p|x|y<BR>y|z|", u"C\\c", u"臨時入力\\一<BR>二|"));
}

TEST_F(Picker, ClicksAndTagButtonsBuildTheTemporaryInput) {
  PutSmallFile();
  Show([&] {
    user::Click(form.ONOFF);
    // Choosing by keyboard appends nothing.
    user::Choose(form.TreeView1, u"K2");
    user::Click(form.TreeView1);
    user::Choose(form.ListBox1, 1);
    user::Down(form.ListUpDown);
    display.AnswerColor(forms::kRed);
    user::Click(form.Command4);
    WillAnswer({});
    user::Click(form.Command3);
    EXPECT_EQ(form.EditeBox.Value(), u"By\r\ny<色赤><%質問文@初期値>");
    EXPECT_TRUE(form.EditeBox.HasFocus());
  });
}

TEST_F(Picker, AFileWithoutDataGivesAnEmptyTreeThatCanBeFilled) {
  PutDataFile(kFile, u"# 空\r\n");
  Show([&] {
    EXPECT_EQ(form.TreeViewNodeCount.Caption(), u"データ数 : 0");
    user::Click(form.TreeDataAdd);
    user::Click(form.ListDataAdd);
    user::RightClick(form.TreeView1);
    user::RightClick(form.ListBox1);
    user::DoubleClick(form.TreeView1);
    user::DoubleClick(form.ListBox1);
    user::Click(form.BaseTreeDataAdd);
  });
  WriteTemporary(u"t");
  EXPECT_THAT(Close(), ElementsAre(u"# 空", u"新規項目(1)\\", u"臨時入力\\t|"));
  EXPECT_THAT(display.messages, IsEmpty());
}

TEST_F(Picker, NeitherAFailedReadNorAFailedWriteHarmsTheFile) {
  PutSmallFile();
  const Text before = DataFile(kFile);
  LoadPhrasePicker(session);
  system.files.SetUnreadable(DataPath(kFile));
  WriteTemporary(u"t");
  system.files.SetUnreadable(DataPath(kFile), false);
  Close();
  EXPECT_EQ(DataFile(kFile), before);

  WriteTemporary(u"t");
  system.files.disk_full = true;
  Close();
  EXPECT_EQ(DataFile(kFile), before);
  // Only a write knows the file or folder that was in the way.
  const Text folder = DataFolder();
  EXPECT_THAT(
      display.messages,
      ElementsAre(kCannotSave, forms::MessageRequest{kCannotSave.text + u"\r\n\r\n" + folder,
                                                     kCannotSave.title}));
}

TEST_F(Picker, PromptDialogHasARowForEachTagAndEnterOnlyMovesOn) {
  display.WhenModal<InteractiveForm>([](InteractiveForm& dialog) {
    EXPECT_EQ(dialog.Label1[1].Caption(), u"幅");
    EXPECT_EQ(dialog.Label1[1].Top(), 965);
    EXPECT_EQ(dialog.Command1.Top(), 1880);
    user::Press(dialog, forms::kKeyEnter);
    user::Type(dialog.Text1[1], u"5");
    user::Press(dialog, forms::kKeyEnter);
    user::Close(dialog);
    ASSERT_TRUE(dialog.IsVisible() && dialog.Command1.HasFocus());
    user::Press(dialog, forms::kKeyEnter);
  });
  EXPECT_EQ(Utility_Interactive_Expand(session, u"<%階@3>階<%幅>m"), u"3階5m");
}

TEST_F(Picker, EditDialogInsertsTagsAtTheCaret) {
  display.WhenModal<Dialog1>([&](Dialog1& dialog) {
    dialog.Text1.Select(1, 1);
    user::Click(dialog.Command1);
    display.AnswerColor(std::nullopt);
    user::Click(dialog.Command3);
    display.AnswerColor(0x80);
    user::Click(dialog.Command3);
    WillAnswer({u"問", u"答"});
    user::Click(dialog.Command2);
    user::Press(dialog, forms::kKeyEnter);
    user::Press(dialog, forms::kKeyEnter, forms::kShift + forms::kCtrl);
    ASSERT_TRUE(dialog.IsVisible());
    user::Press(dialog, forms::kKeyEnter, forms::kShift);
  });
  EXPECT_EQ(session.The<Dialog1>().Edit(u"編集", u"abc"), u"a<BR><色80><%問@答>c");

  display.WhenModal<Dialog1>([](Dialog1& dialog) { user::Click(dialog.CancelButton); });
  EXPECT_EQ(session.The<Dialog1>().Edit(u"編集", u"abc"), u"");
}

class PickerInExcel97 : public Picker {
 protected:
  PickerInExcel97() : Picker(8) { system.platform = 1; }
};

TEST_F(PickerInExcel97, FieldsAreFilledThroughAnInputBox) {
  for (const TextView typed : {u"一<BR><%数>", u"二", u"三"}) display.AnswerInput(Text{typed});
  WillAnswer({});
  EXPECT_EQ(Show([&] {
              user::Click(form.ONOFF);
              EXPECT_EQ(form.EditeBox.Value(), u"一\r\n<%数>");
              user::Click(form.WriteTextBox);
            }),
            u"一\n二");
  display.WhenModal<Dialog1>([](Dialog1& dialog) { user::Click(dialog.OKButton); });
  EXPECT_EQ(session.The<Dialog1>().Edit(u"編集", u""), u"三");
}

}  // namespace
}  // namespace tarvelo::test
