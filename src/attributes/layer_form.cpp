// The layer dialog's layout and commands.
#include "attributes/layer_form.h"

#include <algorithm>

#include "attributes/layers.h"
#include "attributes/presets.h"
#include "core/services.h"
#include "core/session.h"
#include "core/settings.h"
#include "runtime/convert.h"
#include "runtime/cp932.h"
#include "runtime/scope.h"

namespace tarvelo {
namespace {

constexpr TextView kCannotSave = u"データが保存出来ません。";
constexpr TextView kDrawnListHelp =
    u"選択しているシートに描かれている工程の画層リストです。\r\n\r\n"
    u"◎表示・非表示の切り替えが出来ます。";

constexpr int kListHeight = 2160;
// Reaches into the place of the switch button while that is hidden.
constexpr int kTallListHeight = 2370;
// The list's font has a fixed pitch, and a character is as wide as it has bytes.
constexpr double kPixelsPerByte = 6.5;

bool AnyPresetHolds(Session& session, TextView layer) {
  const auto holds = [&](const ZokuseiRecord& preset) { return HoldsLayer(preset, layer); };
  return PresetFileExists(session) && std::ranges::any_of(ReadPresetFile(session), holds);
}

}  // namespace

LayerForm::LayerForm(Session& session) : Form(session.display, u"LayerForm"), session_(session) {}

void LayerForm::Design() {
  Describe(u"画層管理", {4755, 3345}, {.close_command = false});
  Place({
      {Label1, {210, 210, 2520, 270}, u"表示　　　　画層名"},
      {Label2, {3000, 600, 1695, 1455}},
      {NowLayerTextBox, {210, 3015, 4350, 300}},
      {ListLayer, {240, 525, 2535, kListHeight}},
      {SB, {2880, 1080, 240, 1155}},
      {Command1, {3315, 480, 1215, 375}, u"新規追加"},
      {Command2, {3330, 900, 1215, 375}, u"名前変更"},
      {DeleteCommand, {3315, 1320, 1215, 375}, u"削除"},
      {OKButton, {3315, 2475, 1215, 375}, u"OK"},
      {SOL, {240, 2760, 2535, 375}, u"現シート描画済み画層"},
  });
  SetTabOrder({&OKButton, &ListLayer});
  ListLayer.Configure({.style = forms::ListStyle::kTicked});
  ListLayer.SetFont({forms::kGothic, 9});
  NowLayerTextBox.Configure({.mnemonic = false});

  SB.on_up = [this] { MoveLayer(-1); };
  SB.on_down = [this] { MoveLayer(+1); };
  Command1.on_click = [this] { Command1_Click(); };
  Command2.on_click = [this] { Command2_Click(); };
  DeleteCommand.on_click = [this] { DeleteCommand_Click(); };
  SOL.on_click = [this] { SOL_Click(); };
  // The dialog has no way out but OK, so Escape does nothing.
  SetDefaultButton(OKButton);
  OKButton.on_click = [this] { OKButton_Click(); };
  ListLayer.SetTip(forms::Tip{.balloon = true, .delay_ms = 100, .visible_ms = 1000});
  ListLayer.item_tip = [this](int index) { return ListLayer.Item(index); };
}

void LayerForm::OnLoad() {
  mode_ = Mode::kRegistered;
  choosing_ = LineGet_CLayer(session_) == kLayerWanted;
  SOL.SetVisible(!choosing_);
  if (!Listdata_Form_File()) {
    ReportFileTrouble(read_failure_);
  } else if (const auto failure = CarryOn([this] { Hyouji_Kirikae(); })) {
    ReportFileTrouble(failure);
  }
}

// Lists the file's layers, as far as they can be read. Says whether that gave a usable list.
bool LayerForm::Listdata_Form_File() {
  ListLayer.Clear();
  read_failure_ = CarryOn([this] {
    for (const LayerListLine& layer : ReadLayerFile(session_)) {
      if (!layer.Shown()) throw Error(kTypeMismatch);
      List(layer.name, *layer.Shown());
    }
  });
  read_whole_file_ = !read_failure_;
  if (read_whole_file_) saved_ = Listed();
  Scroll_Bar_Reset();
  if (!read_whole_file_ || ListLayer.Count() == 0) return false;
  ListLayer.SetIndex(0);
  return true;
}

// Says whether the file now holds these layers, and tells the user if not.
bool LayerForm::ListData_SAVE(std::span<const LayerListLine> layers) {
  if (!read_whole_file_) {
    ReportFileTrouble();
    return false;
  }
  const auto failure = CarryOn([&] { SaveLayerChanges(session_, saved_, layers); });
  if (failure) {
    ReportFileTrouble(failure);
  } else {
    saved_.assign(layers.begin(), layers.end());
  }
  return !failure;
}

void LayerForm::Sheet_Only_Layer() {
  const std::vector<LayerListLine> layers = DrawnLayers(session_);
  ListLayer.Clear();
  for (const LayerListLine& layer : layers) List(layer.name, layer.Shown() == true);
  Scroll_Bar_Reset();
  if (!layers.empty()) ListLayer.SetIndex(0);
}

void LayerForm::Hyouji_Kirikae() {
  const bool registered = mode_ == Mode::kRegistered;
  for (forms::Control* control :
       std::initializer_list<forms::Control*>{&Command1, &Command2, &DeleteCommand, &SB}) {
    control->SetVisible(registered);
  }
  Label2.SetCaption(registered ? u"" : kDrawnListHelp);
  SOL.SetCaption(registered ? u"描画済み画層リストに切替" : u"登録画層リストに切替");

  const bool has_other_list = !registered || !DrawnLayers(session_).empty();
  SOL.SetVisible(has_other_list && !choosing_);
  ListLayer.Resize(ListLayer.Width(), has_other_list ? kListHeight : kTallListHeight);
}

void LayerForm::Scroll_Bar_Reset() {
  size_t longest = 0;
  for (const Text& name : ListLayer.Items()) longest = std::max(longest, ToCp932(name).size());
  ListLayer.SetScrollWidthPixels(ToInt32(static_cast<double>(longest) * kPixelsPerByte));
}

void LayerForm::ReportFileTrouble(const std::optional<Error>& failure) {
  GetDisplay().Message(NamingTheFile(kCannotSave, failure),
                       u"「トリメア画層リスト.txt」ファイルが使用中？");
}

std::vector<LayerListLine> LayerForm::Listed() const {
  std::vector<LayerListLine> layers;
  for (int index = 0; index < ListLayer.Count(); ++index) {
    layers.push_back({LayerListLine::Flag(ListLayer.IsTicked(index)), ListLayer.Item(index)});
  }
  return layers;
}

void LayerForm::List(TextView name, bool ticked) {
  ListLayer.SetTicked(ListLayer.Add(name), ticked);
}

// Empty when the user cancels, or gives a name that the file could not keep.
Text LayerForm::AskName(TextView prompt, TextView title, TextView initial) {
  const Text name = GetDisplay().InputBox(prompt, title, initial).value_or(u"");
  return forms::AcceptsAsOneLine(GetDisplay(), name) ? name : Text{};
}

void LayerForm::SOL_Click() {
  if (mode_ == Mode::kRegistered) {
    Sheet_Only_Layer();
    mode_ = Mode::kDrawn;
  } else {
    if (!Listdata_Form_File()) ReportFileTrouble(read_failure_);
    mode_ = Mode::kRegistered;
  }
  Hyouji_Kirikae();
}

// Adds a layer at the end.
void LayerForm::Command1_Click() {
  const Text name = AskName(u"新規画層名を入力して下さい。", u"画層追加");
  if (RefuseListedName(name)) return;
  std::vector<LayerListLine> layers = Listed();
  if (!name.empty()) layers.push_back({.name = name});
  if (!ListData_SAVE(layers) || name.empty()) return;
  List(name, /*ticked=*/true);
  Scroll_Bar_Reset();
}

// Renames the highlighted layer, also in the presets and on the lines of the whole workbook.
void LayerForm::Command2_Click() {
  const int index = ListLayer.Index();
  const Text old_name = ListLayer.Value();
  const Text new_name = index == forms::kNoItem
                            ? u""
                            : AskName(u"新しい画層名を入力して下さい。", u"画層名変更", old_name);
  if (new_name.empty() || new_name == old_name) {
    ListData_SAVE(Listed());
    return;
  }
  if (RefuseListedName(new_name) || !RenameInFiles(index, new_name)) return;
  ListLayer.SetItem(index, new_name);
  Scroll_Bar_Reset();
  if (RenameLayerOfLines(session_, old_name, new_name)) {
    GetDisplay().Message(u"このブックに含まれる画層名『 " + old_name + u" 』のラインを画層名『 " +
                             new_name + u" 』に変更しました。",
                         u"処理完了");
  }
}

// Lines are told to their layer by its name alone, so a second layer of a name would take the
// first one's lines. The file and the list stay as they are.
bool LayerForm::RefuseListedName(TextView name) {
  const std::vector<Text> names = ListLayer.Items();
  if (name.empty() || std::ranges::find(names, name) == names.end()) return false;
  GetDisplay().Message(u"画層名『 " + name + u" 』は既に定義されています", u"重複エラー");
  return true;
}

// In the layer file and in the presets, or else in neither.
bool LayerForm::RenameInFiles(int index, const Text& new_name) {
  const Text old_name = ListLayer.Item(index);
  if (AnyPresetHolds(session_, old_name) && !AcceptPresetValue(session_, new_name)) return false;
  std::vector<LayerListLine> renamed = Listed();
  renamed[static_cast<size_t>(index)].name = new_name;
  if (!ListData_SAVE(renamed)) return false;
  if (!PresetFileExists(session_)) return true;
  if (const auto failure = CarryOn([&] { Zokusei_LayerRename(session_, old_name, new_name); })) {
    ListData_SAVE(Listed());
    GetDisplay().Message(NamingTheFile(kCannotSave, failure), u"エラー");
    return false;
  }
  return true;
}

void LayerForm::DeleteCommand_Click() {
  const int index = ListLayer.Index();
  const Text name = ListLayer.Value();
  if (ListLayer.Count() == 1) {
    GetDisplay().Message(u"最低１つの画層は必要です。", u"削除出来ません。");
  }
  const bool remove =
      ListLayer.Count() > 1 && index != forms::kNoItem &&
      GetDisplay().AskOkCancel(u"画層名 『 " + name + u" 』 を削除してもいいですか？", u"再確認");

  std::vector<LayerListLine> layers = Listed();
  if (remove) layers.erase(layers.begin() + index);
  if (!ListData_SAVE(layers)) return;
  if (remove) ListLayer.Remove(index);
  Scroll_Bar_Reset();
  // Offered also when the layer stays: this is how a layer is emptied.
  Layer_Lines_Delete(session_, name);
}

void LayerForm::MoveLayer(int step) {
  const int from = ListLayer.Index();
  const int to = from + step;
  if (from == forms::kNoItem || to < 0 || to >= ListLayer.Count()) return;
  const Text name = ListLayer.Item(from);
  const bool ticked = ListLayer.IsTicked(from);
  ListLayer.Remove(from);
  ListLayer.Insert(to, name);
  ListLayer.SetTicked(to, ticked);
  ListLayer.SetIndex(to);
}

void LayerForm::OKButton_Click() {
  // There is no other way out, so the dialog closes whatever fails.
  const ScopeExit close{[this] { LayerForm_Close(); }};
  FirstError steps;
  if (mode_ == Mode::kDrawn) {
    steps.CarryOn([this] { ShowLinesByLayer(session_, Listed()); });
  } else {
    if (read_whole_file_) ListData_SAVE(Listed());
    const Text chosen = ListLayer.Value();
    if (choosing_) return LineSet_CLayer(session_, chosen);
    if (read_whole_file_ || !chosen.empty()) LineSet_Layer(session_, chosen);
    steps.CarryOn([this] { Layer_Visible_Apply(session_); });
  }
  steps.CarryOn(session_.services.toolbar.LayerCombo_Load);
  // That the file cannot be read has been said already.
  if (steps.Get() && read_whole_file_) GetDisplay().ReportError(*steps.Get());
}

}  // namespace tarvelo
