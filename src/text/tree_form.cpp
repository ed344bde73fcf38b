// The phrase picker's life, from reading its file to rewriting it, and its ways out.
#include "text/tree_form.h"

#include "core/folders.h"
#include "core/helpers.h"
#include "core/settings.h"
#include "drawing/tags.h"
#include "runtime/scope.h"
#include "runtime/text_file.h"
#include "text/phrase_file.h"
#include "text/prompt_dialog.h"

namespace tarvelo {
namespace {

constexpr TextView kTemporaryInputNode = u"臨時入力";

PhraseFile FileOf(Session& session) {
  return {session.system.Files(), HozonData_Folder_Get(session)};
}

// Names the file when the failure does.
void ReportFileTrouble(Session& session, const std::optional<Error>& failure) {
  session.display.Message(NamingTheFile(u"データが保存出来ません。", failure),
                          u"「トリメア文字入力.txt」ファイルが使用中？");
}

}  // namespace

void TreeForm::OnLoad() {
  contents_ = {};
  // A file without data lines is no trouble: it reads as an empty tree.
  const auto failure = CarryOn([&] {
    ShowFontSizes();
    FileOf(session_).CreateIfMissing();
    CreatList_Form_File();
  });
  if (failure) ReportFileTrouble(session_, failure);
}

std::vector<PhraseEntry> TreeForm::CreatList_Form_File() const { return FileOf(session_).Read(); }

// All this is not left to OnActivate, which also runs when the edit dialog closes and would then
// undo the user's choice of alignment.
void TreeForm::Pick() {
  // A picker that loads now says itself when its file cannot be read.
  if (IsLoaded()) DataFolder_Check(session_);
  Load();
  CarryOn([&] { StopDraw.SetEnabled(BaseGet_FormProg(session_) != 0); });
  CarryOn([&] { BaseSet_LIDATA(session_, u""); });
  CarryOn([&] { Excel_Stop(session_); });
  const ScopeExit give_back{[&] { Excel_Start(session_); }};
  ShowOptions();
  if (contents_.TreeFirstActivate) BuildTree();
  ShowModal();
}

// The file is read afresh, since it may have been edited by hand after the start-up.
void TreeForm::BuildTree() {
  contents_.TreeFirstActivate = false;
  CarryOn([&] {
    contents_.tree = PhraseTree{CreatList_Form_File()};
    contents_.opened = contents_.tree;
    contents_.file_was_read = true;
  });
  const auto& nodes = contents_.tree.Nodes();
  for (const auto& [number, node] : nodes) ShowNode(number);
  if (!nodes.empty()) MakeCurrent(nodes.begin()->first);
  TreeForm_Button_Refresh();
}

void TreeForm::OnUnload() {
  if (contents_.TreeDataChanged) Do_Data_Save();
  session_.NowMode.clear();
  if (!session_.settings_were_reset) CarryOn([&] { BaseSet_LIDATA(session_, u""); });
  CarryOn([&] { Excel_Start(session_); });
}

void TreeForm::Do_Data_Save() {
  if (!contents_.file_was_read) {
    ReportFileTrouble(session_, std::nullopt);
  } else if (const auto failure =
                 CarryOn([&] { FileOf(session_).Save(contents_.opened, contents_.tree); })) {
    ReportFileTrouble(session_, failure);
  }
}

// Nothing here may fail, or the caller would take an old NowMode for the answer.
void TreeForm::TreeForm_Choice_Close() {
  Hide();
  CarryOn([&] { SaveAlignment(); });
  CarryOn([&] { Excel_Start(session_); });
}

void TreeForm::Leave(TextView answer) {
  session_.NowMode = answer;
  TreeForm_Choice_Close();
}

void TreeForm::Choose(TextView phrase) {
  Leave(u"");
  Deliver(phrase);
}

void TreeForm::Deliver(TextView phrase) {
  session_.NowMode =
      Utility_BR_To_NewLine(Utility_Interactive_Expand(session_, phrase), LineBreak::kForCells);
  BaseSet_LIDATA(session_, u"ok");
  ONOFF.SetValue(false);
}

void TreeForm::TreeForm_Rinji_Write() {
  const Text typed = EditeBox.Value();
  Leave(typed);
  if (typed.empty()) {
    ONOFF.SetValue(false);
  } else if (HasRefusedCharacter(typed)) {
    session_.display.Message(u"「\\」、「#」、「|」の文字が混じる文字列は保存出来ません。",
                             u"注意");
  } else if (HoldsHalfCharacter(typed)) {
    // Unlike a line break, half a character cannot be written as a tag.
    session_.display.Message(HalfCharacterError(typed).Description(), u"注意");
  } else {
    // A lone CR, as pasted from some programs, is a line break like the others.
    const Text phrase = ReplaceAll(Utility_NewLine_To_BR(typed), u"\r", u"<BR>");
    KeepTemporaryInput(phrase);
    Deliver(phrase);
  }
}

void TreeForm::KeepTemporaryInput(const Text& phrase) {
  const auto known = contents_.tree.ExistNode(kTemporaryInputNode);
  const NodeNumber node =
      known ? *known : AddNode(PhraseTree::kTopLevel, Text{kTemporaryInputNode});
  MakeCurrent(node);
  if (ListBox1.Find(phrase) == forms::kNoItem) PrependPhrase(node, phrase);
  SelectPhrase(ListBox1.Find(phrase));
}

}  // namespace tarvelo
