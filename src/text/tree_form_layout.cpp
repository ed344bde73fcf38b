// The phrase picker's controls, and the options that act at once.
#include "core/excel97_input.h"
#include "core/services.h"
#include "core/settings.h"
#include "drawing/tags.h"
#include "runtime/convert.h"
#include "text/edit_dialog.h"
#include "text/tree_form.h"

namespace tarvelo {
namespace {

// Only the arrows keep to these limits. ShowFontSizes shows a stored size outside them as it is.
constexpr int32_t kSmallestFont = 8;
constexpr int32_t kLargestFont = 16;

constexpr TextView kFontSizeTip = u"フォントサイズを変更します";
constexpr TextView kDoubleClickHint = u"ダブルクリックで書き込まれます。";
constexpr TextView kAboveTheLine = u"位置:ﾗｲﾝの上";
constexpr TextView kBelowTheLine = u"位置:ﾗｲﾝの下";

forms::Tip Balloon(TextView title, TextView text = {}) {
  return {.text = Text{text},
          .title = Text{title},
          .icon = forms::TipIcon::kInformation,
          .balloon = true};
}

// Other mouse buttons are ignored, so the wrapped handler needs no test of its own.
forms::MouseHandler OnRightButton(forms::Handler handler) {
  return [handler = std::move(handler)](const forms::MouseEvent& mouse) {
    if (mouse.button == forms::kRightButton) handler();
  };
}

void ShowFontSize(forms::Control& control, forms::TextBox& display, int32_t points) {
  // Thrown before anything is touched, so the control and the displayed number stay in step.
  if (points <= 0) throw Error(kInvalidPropertyValue);
  control.SetFontSize(static_cast<float>(points));
  display.SetValue(ToText(points));
}

}  // namespace

// The arrows that change the font of the tree or of the list.
struct TreeForm::FontSizer {
  // The references point at members of the form, so copies of this struct, such as the one kept by
  // the arrows' handlers, still act on the same controls.
  forms::UpDown& arrows;
  forms::TextBox& display;
  forms::Control& control;
  void (*save)(Session&, const int32_t&);
};

void TreeForm::Design() {
  // The close command is off, so the user leaves by the controls connected below. Each of those
  // ways goes through Leave, which sets NowMode.
  Describe(u"定型文字入力", {9240, 6000}, {.close_command = false});
  DesignTree();
  DesignList();
  DesignTemporaryInput();
  DesignOptionsAndExits();
}

void TreeForm::DesignTree() {
  Place({
      {TreeView1, {120, 540, 3480, 2940}},
      {TreeViewNodeCount, {120, 3525, 3480, 210}},
      {Command1, {120, 120, 1020, 345}, u"全て展開"},
      {Command2, {1170, 120, 1020, 345}, u"全て閉じる"},
      {ToggleButton1, {2220, 120, 1380, 345}, u"ツリー表示切替"},
      {BaseTreeDataAdd, {3660, 540, 1290, 345}, u"基本項目追加"},
      {TreeDataAdd, {3660, 945, 1290, 345}, u"サブ項目追加"},
      {TreeDataDelete, {3660, 1350, 1290, 345}, u"項目削除"},
      {Add(), {3660, 2940, 1290, 210}, u"文字サイズ"},
      {FontShow1, {3660, 3180, 450, 300}, {}, kFontSizeTip},
      {UpDown1, {4110, 3180, 255, 300}, {}, kFontSizeTip},
  });
  ToggleButton1.MakeButtonLike();
  TreeView1.Configure({.editable = true});
  TreeView1.SetTip(
      Balloon(u"名称を変更する方法", u"変更したい名称を選択してから、\r\n右クリックして下さい。"));
  ConnectFontSizer({UpDown1, FontShow1, TreeView1, BaseSet_TreeFont});

  TreeView1.on_got_focus = [this] { Text2.SetValue(kDoubleClickHint); };
  // This click lists the node's phrases, while on_click below adds the node's name to the
  // temporary input.
  TreeView1.on_node_click = [this](const Text&) { MakeCurrent(SelectedNode().value()); };
  TreeView1.on_click = [this] {
    if (const auto node = SelectedNode()) AppendToTemporaryInput(contents_.tree.At(*node).name);
  };
  // A node's name can itself be the chosen text, in the same way as a phrase from the list.
  TreeView1.on_double_click = [this] {
    if (const auto node = SelectedNode()) Choose(contents_.tree.At(*node).name);
  };
  // There are two ways to rename: the right button asks in an input box, and on_rename serves
  // editing inside the tree, where false refuses the new name.
  TreeView1.on_mouse_up = OnRightButton([this] { AskForNodeName(); });
  TreeView1.on_rename = [this](const Text& name) { return RenameSelectedNode(name); };
  Command1.on_click = [this] { ExpandAll(true); };
  Command2.on_click = [this] { ExpandAll(false); };
  ToggleButton1.on_click = [this] { ToggleButton1_Click(); };
  BaseTreeDataAdd.on_click = [this] { AddNewNode(PhraseTree::kTopLevel); };
  // A sub-item needs a selected node as its parent, while a basic item goes to the top level and
  // needs none.
  TreeDataAdd.on_click = [this] {
    if (const auto node = SelectedNode()) AddNewNode(*node);
  };
  TreeDataDelete.on_click = [this] { TreeDataDelete_Click(); };
}

void TreeForm::DesignList() {
  Place({
      {ListBox1, {5220, 540, 2700, 2940}},
      {ListdataCount, {5220, 3525, 2700, 210}},
      {ListDataAdd, {7980, 540, 1140, 345}, u"項目追加"},
      {NameChange, {7980, 945, 1140, 345}, u"名称変更"},
      {ListDataDelete, {7980, 1350, 1140, 345}, u"項目削除"},
      {ListUpDown, {7980, 1860, 300, 600}},
      {Add(), {8340, 2055, 780, 210}, u"並べ替え"},
      {Add(), {7980, 2940, 1140, 210}, u"文字サイズ"},
      {FontShow2, {7980, 3180, 450, 300}, {}, kFontSizeTip},
      {UpDown2, {8430, 3180, 255, 300}, {}, kFontSizeTip},
  });
  ListBox1.Configure({.scrolls_to_widest = true});
  ListBox1.SetTip(Balloon(u"この項目を選択し、右クリックで名称変更できます"));
  ConnectFontSizer({UpDown2, FontShow2, ListBox1, BaseSet_ListFont});

  // The list shows a phrase on one line with its <BR> tags, and the tip shows it with real line
  // breaks.
  ListBox1.item_tip = [this](int index) {
    return Utility_BR_To_NewLine(ListBox1.Item(index), LineBreak::kForDialogs);
  };
  ListBox1.on_got_focus = [this] { Text2.SetValue(kDoubleClickHint); };
  ListBox1.on_click = [this] { ListBox1_Click(); };
  ListBox1.on_double_click = [this] {
    // A double click without a selected phrase does nothing, so the picker is not closed by
    // accident.
    if (ListBox1.Index() != forms::kNoItem) Choose(ListBox1.Value());
  };
  // Without a selected phrase the right button adds a new one; otherwise it changes the selected
  // one.
  ListBox1.on_mouse_up = OnRightButton(
      [this] { ListBox1.Index() == forms::kNoItem ? ListDataAdd_Click() : NameChange_Click(); });
  ListDataAdd.on_click = [this] { ListDataAdd_Click(); };
  NameChange.on_click = [this] { NameChange_Click(); };
  ListDataDelete.on_click = [this] { ListDataDelete_Click(); };
  ListUpDown.on_up = [this] { MovePhrase(-1); };
  ListUpDown.on_down = [this] { MovePhrase(1); };
}

void TreeForm::DesignTemporaryInput() {
  Place({
      {ONOFF, {120, 3840, 1020, 900}},
      {EditeBox, {1200, 3840, 5100, 900}},
      {Command3, {6360, 3840, 1560, 420}, u"置換タグ　挿入"},
      {Command4, {6360, 4320, 1560, 420}, u"配色タグ　挿入"},
      {WriteTextBox, {7980, 3840, 1140, 900}, u"書込"},
  });
  ONOFF.MakeButtonLike();
  EditeBox.Configure({.multi_line = true, .scroll_bar = true});

  ONOFF.on_click = [this] { ONOFF_Click(); };
  EditeBox.on_got_focus = [this] { EditeBox_GotFocus(); };
  EditeBox.on_double_click = [this] { TreeForm_Rinji_Write(); };
  // The confirming key, a double click and the button all lead to the same method. The hint in
  // EditeBox_GotFocus names the key and must agree with IsConfirmKey.
  EditeBox.on_key_down = [this](forms::KeyEvent& key) {
    if (IsConfirmKey(key)) TreeForm_Rinji_Write();
  };
  Command3.on_click = [this] { InsertPromptTag(session_, EditeBox); };
  Command4.on_click = [this] { InsertColorTag(session_, EditeBox); };
  WriteTextBox.on_click = [this] { TreeForm_Rinji_Write(); };
}

void TreeForm::DesignOptionsAndExits() {
  Place({
      {Frame1, {120, 4860, 4560, 600}, u"文字の配置"},
      {Check1, {4830, 5085, 1380, 255}, kBelowTheLine},
      {Show_TEXTBOX_FORM, {6240, 5010, 930, 420}, u"書式設定", u"テキストボックスの書式設定"},
      {NoInput, {7215, 5010, 930, 420}, u"無記入"},
      {StopDraw, {8190, 5010, 930, 420}, u"作図取止"},
      {Text2, {120, 5580, 9000, 300}, kDoubleClickHint},
  });
  Place(Frame1, {
                    {O_C, {150, 225, 1110, 255}, u"中央揃え"},
                    {O_L, {1320, 225, 960, 255}, u"左揃え"},
                    {O_R, {2340, 225, 960, 255}, u"右揃え"},
                    {O_D, {3360, 225, 1110, 255}, u"均等割付"},
                });
  // Text2 serves as a hint line: locked, out of the tab order and coloured like the form, so that
  // it is not taken for an input box.
  Text2.Configure({.locked = true});
  Text2.SetTabStop(false);
  Text2.SetBackColor(forms::kButtonFace);

  Check1.on_click = [this] { Check1_Click(); };
  Check1.on_mouse_move = [this](const forms::MouseEvent&) {
    Text2.SetValue(u"文字位置をラインの上または下に変更します。");
  };
  // These three exits leave LIDATA as Pick cleared it. Only Deliver sets it to "ok", and that
  // tells an empty answer or a marker from a chosen text.
  Show_TEXTBOX_FORM.on_click = [this] { Leave(kModeTextBoxSettings); };
  NoInput.on_click = [this] { Leave(u""); };
  StopDraw.on_click = [this] { Leave(kModeStopDrawing); };
}

// The lower arrow enlarges, and the upper one reduces.
void TreeForm::ConnectFontSizer(const FontSizer& sizer) {
  sizer.display.Configure({.locked = true, .align = forms::Align::kCenter});
  sizer.display.SetTabStop(false);
  const auto resize = [this, sizer](int32_t step) {
    const int32_t points = ToInt32(sizer.control.GetFont().points);
    // Each direction tests only its own limit. At 16 the size no longer grows and at 8 it no
    // longer shrinks, but a stored 20 can still be brought down to 19.
    if (step > 0 ? points >= kLargestFont : points <= kSmallestFont) return;
    // Shown before it is saved, so a size that cannot be shown is not stored.
    ShowFontSize(sizer.control, sizer.display, points + step);
    sizer.save(session_, points + step);
  };
  sizer.arrows.on_down = [resize] { resize(1); };
  sizer.arrows.on_up = [resize] { resize(-1); };
}

void TreeForm::ShowFontSizes() {
  ShowFontSize(TreeView1, FontShow1, BaseGet_TreeFont(session_));
  ShowFontSize(ListBox1, FontShow2, BaseGet_ListFont(session_));
}

// ShowOptions and SaveAlignment both use this table, so a code means the same when read and when
// written. The pointers lead to the form's own buttons.
std::vector<TreeForm::Alignment> TreeForm::Alignments() {
  return {{&O_C, u"C"}, {&O_L, u"L"}, {&O_R, u"R"}, {&O_D, u"D"}};
}

// Each setting has its own CarryOn, so one that cannot be read leaves the others to be shown. A
// stored code that is not in the table changes no button.
void TreeForm::ShowOptions() {
  CarryOn([&] {
    const Text stored = BaseGet_TextBOX(session_);
    for (const auto& [option, code] : Alignments()) {
      if (code == stored) option->SetValue(true);
    }
  });
  CarryOn([&] { Check1.SetValue(BaseGet_MojiPosition(session_) != 0); });
  // Pick calls this before BuildTree, so the flag is still up at the first showing. Later showings
  // keep the tree's look as the user left it.
  if (!contents_.TreeFirstActivate) return;
  CarryOn([&] { ToggleButton1.SetValue(BaseGet_TreeViewShow1(session_) != 1); });
}

// Runs on each way out, through TreeForm_Choice_Close. If no option is on, the stored code stays.
void TreeForm::SaveAlignment() {
  for (const auto& [option, code] : Alignments()) {
    if (option->Value()) BaseSet_TextBOX(session_, Text{code});
  }
}

void TreeForm::Check1_Click() {
  Check1.SetCaption(Check1.Value() ? kAboveTheLine : kBelowTheLine);
  // Until the tree is built, the tick comes from ShowOptions and not from the user, so only the
  // caption follows it. Storing it and refreshing the toolbar would then be needless.
  if (contents_.TreeFirstActivate) return;
  BaseSet_MojiPosition(session_, Check1.Value() ? 1 : 0);
  session_.services.toolbar.Refresh_MojiPosition();
}

void TreeForm::ToggleButton1_Click() {
  // The button works in reverse: pressed means no root lines and stores 0, released means root
  // lines and stores 1. ShowOptions therefore presses it for a stored value other than 1.
  const bool root_lines = !ToggleButton1.Value();
  TreeView1.Configure({.root_lines = root_lines, .editable = true});
  BaseSet_TreeViewShow1(session_, root_lines ? 1 : 0);
}

void TreeForm::ExpandAll(bool expanded) {
  for (const forms::TreeNode& node : TreeView1.Nodes()) TreeView1.SetExpanded(node.key, expanded);
}

// Also runs on each activation, so the focus returns to the box when another dialog closes, and
// typed text is kept while the button is on. Switching off empties the box, which is why
// TreeForm_Rinji_Write copies the text before anything else.
void TreeForm::ONOFF_Click() {
  const bool on = ONOFF.Value();
  ONOFF.SetCaption(on ? u"臨時入力\r\n\r\nON" : u"臨時入力\r\n\r\nOFF");
  for (forms::Button* button : {&WriteTextBox, &Command3, &Command4}) button->SetEnabled(on);
  EditeBox.SetEnabled(on);
  EditeBox.SetBackColor(on ? forms::kWindowBackground : forms::kButtonFace);
  if (on) {
    EditeBox.SetFocus();
  } else {
    EditeBox.SetValue(u"");
  }
}

void TreeForm::EditeBox_GotFocus() {
  Text2.SetValue(u"ダブルクリック または [Shift]キー＋[Return]キーで書き込まれます。");
  // Line breaks travel through Excel97_InputBox as tags and are turned back afterwards. When it
  // returns nothing, the box keeps its text.
  const Text tagged = Utility_NewLine_To_BR(EditeBox.Value());
  if (const auto typed = Excel97_InputBox(session_, tagged, kNoExtraPrompt)) {
    EditeBox.SetValue(Utility_BR_To_NewLine(*typed, LineBreak::kForDialogs));
  }
}

void TreeForm::AppendToTemporaryInput(TextView text) {
  if (!ONOFF.Value()) return;
  // Putting the cursor behind the last character makes ReplaceSelection append; otherwise it would
  // overwrite whatever the user had marked.
  EditeBox.Select(static_cast<int>(EditeBox.Value().size()));
  EditeBox.ReplaceSelection(text);
}

}  // namespace tarvelo
