// The phrase picker's tree and list: showing the phrases, and the commands that change them.
#include <algorithm>
#include <utility>

#include "drawing/tags.h"
#include "runtime/convert.h"
#include "runtime/scope.h"
#include "text/edit_dialog.h"
#include "text/tree_form.h"

namespace tarvelo {
namespace {

// Node 12 has the key "K12". The top level has an empty key, which ShowNode passes as the parent
// of a basic item.
Text NodeKey(PhraseTree::Number number) {
  return number == PhraseTree::kTopLevel ? Text{} : u"K" + ToText(number);
}

Text CountCaption(size_t count) { return u"データ数 : " + ToText(static_cast<int32_t>(count)); }

Text OnSeveralLines(TextView phrase) {
  return Utility_BR_To_NewLine(phrase, LineBreak::kForDialogs);
}

}  // namespace

// An empty key means that nothing is selected. Otherwise the letter put there by NodeKey is
// dropped, so "K12" gives 12.
std::optional<TreeForm::NodeNumber> TreeForm::SelectedNode() const {
  const Text key = TreeView1.Selected();
  if (key.empty()) return std::nullopt;
  return ToInt32(key.substr(1));
}

// The node goes in under its parent's key, so the parent has to be shown first.
void TreeForm::ShowNode(NodeNumber number) {
  const PhraseTree::Node& node = contents_.tree.At(number);
  TreeView1.Add(NodeKey(number), node.name, NodeKey(node.parent));
}

// The tree hands out the number, so the node is stored before it is shown. It is not selected
// here; callers follow with MakeCurrent.
TreeForm::NodeNumber TreeForm::AddNode(NodeNumber parent, Text name) {
  const NodeNumber number = contents_.tree.Add(parent, std::move(name));
  contents_.TreeDataChanged = true;
  ShowNode(number);
  return number;
}

// The buttons come last, because their state is worked out from the selection and the list that
// the first two steps set.
void TreeForm::MakeCurrent(NodeNumber number) {
  TreeView1.Select(NodeKey(number));
  TreeForm_List_Show(number);
  TreeForm_Button_Refresh();
}

void TreeForm::TreeForm_List_Show(NodeNumber number) {
  // This number must change together with the list's items. StoreListedPhrases writes the list box
  // back to this node, and a stale number would overwrite another node's phrases.
  contents_.CurrentNodeNo = number;
  ListBox1.SetItems(LtData(contents_.tree.At(number).list));
}

void TreeForm::TreeForm_Button_Refresh() {
  const PhraseTree& tree = contents_.tree;
  const auto node = SelectedNode();
  TreeDataDelete.SetEnabled(node && !tree.HasChildren(*node) && !tree.IsFirst(*node));
  TreeViewNodeCount.SetCaption(CountCaption(tree.Nodes().size()));

  const int count = ListBox1.Count();
  ListDataDelete.SetEnabled(count > 0);
  NameChange.SetEnabled(count > 0);
  // Moving needs a second phrase to change places with, and a selected one to move.
  ListUpDown.SetEnabled(count > 1 && ListBox1.Index() != forms::kNoItem);
  ListdataCount.SetCaption(CountCaption(count));
}

// Setting the index may raise a click, which would copy the phrase into the temporary input. The
// flag makes ListBox1_Click return at once, so the buttons are refreshed here instead. ScopeExit
// lowers the flag even when a step throws.
void TreeForm::SelectPhrase(int index) {
  selecting_ = true;
  const ScopeExit done{[this] { selecting_ = false; }};
  ListBox1.SetIndex(index);
  TreeForm_Button_Refresh();
}

void TreeForm::ListBox1_Click() {
  if (selecting_) return;
  TreeForm_Button_Refresh();
  AppendToTemporaryInput(OnSeveralLines(ListBox1.Value()));
}

void TreeForm::PrependPhrase(NodeNumber number, TextView phrase) {
  // Each phrase in the stored text ends with "|": putting "a" before "b|" gives "a|b|". A phrase
  // containing that sign would fall into two, which is why callers check it first.
  contents_.tree.At(number).list.insert(0, phrase + u"|");
  contents_.TreeDataChanged = true;
  MakeCurrent(number);
}

void TreeForm::StoreListedPhrases() {
  // The whole list is rewritten from the list box, so its order there becomes the stored order. A
  // node must be listed, or value() throws.
  contents_.tree.At(contents_.CurrentNodeNo.value()).list = ToPhraseList(ListBox1.Items());
  contents_.TreeDataChanged = true;
}

// Tells the user when the file could not hold a name or a phrase.
bool TreeForm::Accepts(TextView text) {
  if (!HasRefusedCharacter(text)) return forms::AcceptsAsOneLine(session_.display, text);
  session_.display.Message(u"「\\」、「#」、「|」の記号は使用出来ません。", u"注意");
  return false;
}

void TreeForm::AddNewNode(NodeNumber parent) {
  // The name is put together before AddNode runs, so it carries NextNumber as it stood before the
  // addition.
  MakeCurrent(AddNode(parent, u"新規項目(" + ToText(contents_.tree.NextNumber()) + u")"));
  TreeView1.SetFocus();
}

// Refusing a node with children keeps every remaining node attached to a parent.
// TreeForm_Button_Refresh disables the button under the same conditions.
void TreeForm::TreeDataDelete_Click() {
  const auto node = SelectedNode();
  if (!node) return;
  PhraseTree& tree = contents_.tree;
  if (tree.HasChildren(*node)) {
    session_.display.Message(u"サブ項目を最初に削除して下さい。", u"警告");
  } else if (tree.IsFirst(*node)) {
    session_.display.Message(u"全てのデータを削除する事は出来ません。", u"警告");
  } else {
    const Text name = OnSeveralLines(tree.At(*node).name);
    if (!session_.display.AskYesNo(name, u"削除してよろしいですか？")) return;
    tree.Remove(*node);
    TreeView1.Remove(NodeKey(*node));
  }
  contents_.TreeDataChanged = true;
  TreeView1.SetFocus();
  // The first node is never removed, so the selection has somewhere to go.
  MakeCurrent(SelectedNode().value());
}

void TreeForm::AskForNodeName() {
  const auto node = SelectedNode();
  if (!node) return;
  const Text name =
      session_.display.InputBox(u"名称を変更します。", u"データ変更", contents_.tree.At(*node).name)
          .value_or(u"");
  // RenameSelectedNode changes only the stored name, because in-place editing uses it as well. The
  // text in the view is therefore set here.
  if (!name.empty() && RenameSelectedNode(name)) TreeView1.SetText(NodeKey(*node), name);
}

bool TreeForm::RenameSelectedNode(const Text& name) {
  contents_.TreeDataChanged = true;
  const auto node = SelectedNode();
  if (!node || name.empty() || !Accepts(name)) return false;
  contents_.tree.At(*node).name = name;
  return true;
}

void TreeForm::ListDataAdd_Click() {
  if (!contents_.CurrentNodeNo) return;
  Text phrase;
  // A refused phrase is asked for again from an empty box. Empty input is the way out.
  do {
    phrase = session_.The<Dialog1>().Edit(Dialog1::kNewPhraseCaption, u"");
    if (phrase.empty()) return;
  } while (!Accepts(phrase));
  PrependPhrase(*contents_.CurrentNodeNo, phrase);
  SelectPhrase(0);
}

void TreeForm::NameChange_Click() {
  const int index = ListBox1.Index();
  if (index == forms::kNoItem) return;
  const Text before = ListBox1.Item(index);
  const Text phrase = session_.The<Dialog1>().Edit(Dialog1::kChangeCaption, before);
  // An unchanged phrase is not stored, and a refused one ends the command without asking again.
  if (phrase.empty() || phrase == before || !Accepts(phrase)) return;
  ListBox1.SetItem(index, phrase);
  StoreListedPhrases();
}

void TreeForm::ListDataDelete_Click() {
  const int index = ListBox1.Index();
  if (index == forms::kNoItem) return;
  const Text question =
      u"下記データを削除してよろしいですか？\r\n\r\n" + OnSeveralLines(ListBox1.Item(index));
  const Text title =
      u"[ " + contents_.tree.At(contents_.CurrentNodeNo.value()).name + u" ] 内のデータ削除";
  if (!session_.display.AskYesNo(question, title)) return;
  ListBox1.Remove(index);
  StoreListedPhrases();
  // Deleting item 3 selects item 2, and deleting item 0 selects the new item 0. An emptied list
  // still passes through SelectPhrase, which disables the buttons.
  SelectPhrase(ListBox1.Count() > 0 ? std::max(index - 1, 0) : forms::kNoItem);
}

void TreeForm::MovePhrase(int step) {
  const int from = ListBox1.Index();
  if (from == forms::kNoItem) return;
  // At either end the phrase changes places with itself: from 0, a step of -1 gives 0 again. A
  // selected item means the list is not empty, so the range is valid.
  const int to = std::clamp(from + step, 0, ListBox1.Count() - 1);
  ListBox1.ExchangeItems(from, to);
  StoreListedPhrases();
  SelectPhrase(to);
}

}  // namespace tarvelo
