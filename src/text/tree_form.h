// The phrase picker. tree_form.cpp holds its life and its ways out, tree_form_layout.cpp its
// controls and options, and tree_form_editing.cpp the commands that change the phrases.
#pragma once

#include <optional>
#include <vector>

#include "core/session.h"
#include "forms/form.h"
#include "text/phrase_tree.h"

namespace tarvelo {

// The picker's answer when the user wants the text-box settings first.
inline constexpr TextView kModeTextBoxSettings = u"TextBox_Shosiki_hyouji_ON_14C592";

// It stays loaded between its showings, and edits reach the file only when it is unloaded.
class TreeForm : public forms::Form {
 public:
  explicit TreeForm(Session& session) : Form(session.display, u"TreeForm"), session_(session) {}

  // Shows the picker modally. NowMode is then the chosen text, "" or one of the two markers, and
  // the setting LIDATA is "ok" for a chosen text.
  void Pick();

  forms::Tree TreeView1{*this, u"TreeView1"};
  forms::Label TreeViewNodeCount{*this, u"TreeViewNodeCount"};
  forms::Button Command1{*this, u"Command1"};
  forms::Button Command2{*this, u"Command2"};
  forms::CheckBox ToggleButton1{*this, u"ToggleButton1"};
  forms::Button BaseTreeDataAdd{*this, u"BaseTreeDataAdd"};
  forms::Button TreeDataAdd{*this, u"TreeDataAdd"};
  forms::Button TreeDataDelete{*this, u"TreeDataDelete"};
  forms::TextBox FontShow1{*this, u"FontShow1"};
  forms::UpDown UpDown1{*this, u"UpDown1"};

  forms::ListBox ListBox1{*this, u"ListBox1"};
  forms::Label ListdataCount{*this, u"ListdataCount"};
  forms::Button ListDataAdd{*this, u"ListDataAdd"};
  forms::Button NameChange{*this, u"NameChange"};
  forms::Button ListDataDelete{*this, u"ListDataDelete"};
  forms::UpDown ListUpDown{*this, u"ListUpDown"};
  forms::TextBox FontShow2{*this, u"FontShow2"};
  forms::UpDown UpDown2{*this, u"UpDown2"};

  forms::CheckBox ONOFF{*this, u"ONOFF"};
  forms::TextBox EditeBox{*this, u"EditeBox"};
  forms::Button Command3{*this, u"Command3"};
  forms::Button Command4{*this, u"Command4"};
  forms::Button WriteTextBox{*this, u"WriteTextBox"};

  forms::Frame Frame1{*this, u"Frame1"};
  forms::OptionButton O_C{*this, u"O_C"};
  forms::OptionButton O_L{*this, u"O_L"};
  forms::OptionButton O_R{*this, u"O_R"};
  forms::OptionButton O_D{*this, u"O_D"};
  forms::CheckBox Check1{*this, u"Check1"};
  forms::Button Show_TEXTBOX_FORM{*this, u"Show_TEXTBOX_FORM"};
  forms::Button NoInput{*this, u"NoInput"};
  forms::Button StopDraw{*this, u"StopDraw"};
  forms::TextBox Text2{*this, u"Text2"};

 private:
  using NodeNumber = PhraseTree::Number;

  // What lasts from one loading to the unloading.
  struct Contents {
    PhraseTree tree;
    // The tree as read, against which the user's changes are told.
    PhraseTree opened;
    // The tree is built when the picker is first shown.
    bool TreeFirstActivate = true;
    // A tree that was not read from the file must never take the file's place.
    bool file_was_read = false;
    bool TreeDataChanged = false;
    // The node whose phrases are listed.
    std::optional<NodeNumber> CurrentNodeNo;
  };

  struct Alignment {
    forms::OptionButton* option;
    TextView code;
  };

  struct FontSizer;

  // Life and ways out.
  void OnLoad() override;
  void OnActivate() override { ONOFF_Click(); }
  void OnUnload() override;
  std::vector<PhraseEntry> CreatList_Form_File() const;
  void BuildTree();
  void Do_Data_Save();
  void Leave(TextView answer);
  void Choose(TextView phrase);
  void Deliver(TextView phrase);
  void TreeForm_Choice_Close();
  void TreeForm_Rinji_Write();
  void KeepTemporaryInput(const Text& phrase);

  // Controls and options.
  void Design() override;
  void DesignTree();
  void DesignList();
  void DesignTemporaryInput();
  void DesignOptionsAndExits();
  void ConnectFontSizer(const FontSizer& sizer);
  std::vector<Alignment> Alignments();
  void ShowFontSizes();
  void ShowOptions();
  void SaveAlignment();
  void Check1_Click();
  void ToggleButton1_Click();
  void ExpandAll(bool expanded);
  void ONOFF_Click();
  void EditeBox_GotFocus();
  void AppendToTemporaryInput(TextView text);

  // The tree and the list.
  std::optional<NodeNumber> SelectedNode() const;
  void ShowNode(NodeNumber number);
  NodeNumber AddNode(NodeNumber parent, Text name);
  void MakeCurrent(NodeNumber number);
  void TreeForm_List_Show(NodeNumber number);
  void TreeForm_Button_Refresh();
  void SelectPhrase(int index);
  void PrependPhrase(NodeNumber number, TextView phrase);
  void StoreListedPhrases();
  bool Accepts(TextView text);
  void AddNewNode(NodeNumber parent);
  void TreeDataDelete_Click();
  void AskForNodeName();
  bool RenameSelectedNode(const Text& name);
  void ListBox1_Click();
  void ListDataAdd_Click();
  void NameChange_Click();
  void ListDataDelete_Click();
  void MovePhrase(int step);

  Session& session_;
  Contents contents_;
  // The list's selection is being set by a command, not by the user's click.
  bool selecting_ = false;
};

}  // namespace tarvelo
