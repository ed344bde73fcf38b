// Showing, hiding, reassigning and deleting drawn lines by their layer.
#include "attributes/layers.h"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>

#include "attributes/layer_form.h"
#include "attributes/presets.h"
#include "core/folders.h"
#include "core/services.h"
#include "core/session.h"
#include "core/settings.h"
#include "drawing/history.h"
#include "excel/excel.h"
#include "runtime/scope.h"

namespace tarvelo {
namespace {

// The layer dialog can be opened while no workbook is.
std::vector<Rireki_Row> ActiveSheetLines(Session& session) {
  if (!session.XlApp.ActiveSheet()) return {};
  const auto history = OpenHistory(session, IfMissing::kLeave);
  return history ? history->ReadAll() : std::vector<Rireki_Row>{};
}

// Excel names a group by the language it runs in.
bool IsGroupName(TextView name) {
  return name.starts_with(u"Group") || name.starts_with(u"グループ化");
}

std::vector<Text> SelectedGroups(const excel::Selection& selection, int32_t count) {
  const excel::ShapeRange shapes = selection.ShapeRange();
  std::vector<Text> groups;
  for (int32_t index = 1; index <= count; ++index) {
    Text name = shapes.Item(index).Name();
    if (IsGroupName(name)) groups.push_back(std::move(name));
  }
  return groups;
}

Text CurrentLayerNote(std::span<const Rireki_Row> lines, const Text& group) {
  const auto line = std::ranges::find(lines, group, &Rireki_Row::group);
  return line == lines.end() ? Text{} : u"現在の画層は 『 " + line->layer + u" 』です。";
}

// Empty when none was chosen.
Text AskForLayer(Session& session, TextView note) {
  const ScopeExit clear{[&] { LineSet_CLayer(session, {}); }};
  LineSet_CLayer(session, Text{kLayerWanted});
  auto& dialog = session.The<LayerForm>();
  dialog.SetCaption(u"新しい画層を選択して下さい。");
  dialog.NowLayerTextBox.SetCaption(note);
  Layer_Form_Show(session);
  const Text chosen = LineGet_CLayer(session);
  return chosen == kLayerWanted ? Text{} : chosen;
}

void MoveToLayer(Session& session, std::span<const Text> groups, TextView layer) {
  const auto history = OpenHistory(session, IfMissing::kLeave);
  if (!history) return;
  std::unordered_set<Text> waiting{groups.begin(), groups.end()};
  for (const Rireki_Row& line : history->ReadAll()) {
    if (waiting.erase(line.group) != 0) history->SetLayer(line.row, layer);
  }
}

void EraseLayer(Session& session, const Rireki_Sheet& history, TextView layer) {
  const std::vector<Rireki_Row> lines = history.ReadAll();
  for (auto line = lines.rbegin(); line != lines.rend(); ++line) {
    if (line->layer == layer) EraseLine(session, history, *line, AnchorText::kClear);
  }
}

}  // namespace

void Layer_Form_Show(Session& session) { session.The<LayerForm>().ShowModal(); }

void Layer_Combo_Select(Session& session) {
  LineSet_Layer(session, session.services.toolbar.CurrentLayer());
}

void Layer_Select(Session& session) {
  CarryOn([&] { Layer_Combo_Select(session); });
  CarryOn([&] {
    if (!PresetsCarryLayer(session)) return;
    BaseSet_ChangeZokusei(session, kPresetChanged);
    DataFolder_Check(session);
    session.services.toolbar.ZokuseiCombo_Load(/*select_last=*/false);
  });
}

void Layer_Change_Selected(Session& session) {
  session.display.Attempt([&] {
    const std::vector<Rireki_Row> lines = ActiveSheetLines(session);
    const excel::Selection selection = session.XlApp.Selection();
    const Text type = selection.TypeName();
    if (type == excel::kTextBoxType) {
      session.display.Message(u"テキストボックスに画層は設定出来ません。", u"注意");
      return;
    }
    // Cells, or one shape that is no line: there is nothing to give a layer.
    const bool one_group = type == excel::kGroupType;
    if (!one_group && type != excel::kSeveralShapesType) return;
    const std::vector<Text> groups = SelectedGroups(selection, one_group ? 1 : selection.Count());
    const Text note =
        one_group ? CurrentLayerNote(lines, selection.Name()) : u"複数選択されています。";

    const Text layer = AskForLayer(session, note);
    if (layer.empty()) return;
    MoveToLayer(session, groups, layer);
    Layer_Visible_Apply(session);
  });
}

void Layer_Visible_Apply(Session& session) {
  if (LayerFileExists(session)) ShowLinesByLayer(session, ReadLayerFile(session));
}

bool Layer_Lines_Delete(Session& session, TextView layer) {
  if (layer.empty()) return false;
  const ScopeExit recount{[&] { Rireki_Sheet_Open(session, IfMissing::kLeave); }};
  try {
    if (!session.XlApp.ActiveSheet()) return false;
    const auto history = OpenHistory(session, IfMissing::kLeave);
    if (!session.display.AskOkCancel(
            u"シート『 " + session.SheetCodeName + u" 』 内に描かれているラインを消去しますか？",
            u"削除対象は画層『 " + layer + u" 』のライン")) {
      return false;
    }
    if (history) EraseLayer(session, *history, layer);
    return true;
  } catch (const Error&) {
    session.display.Message(u"エラーコード：H555", u"エラー");
    return false;
  }
}

std::vector<LayerListLine> DrawnLayers(Session& session) {
  const std::vector<Rireki_Row> lines = ActiveSheetLines(session);
  if (lines.empty()) return {};
  const excel::Shapes shapes = session.XlApp.ActiveSheet().Shapes();
  std::vector<LayerListLine> layers;
  std::unordered_set<Text> listed;
  for (const Rireki_Row& line : lines) {
    if (line.layer.empty() || listed.contains(line.layer)) continue;
    if (const auto group = shapes.Find(line.group)) {
      layers.push_back({LayerListLine::Flag(group->Visible()), line.layer});
      listed.insert(line.layer);
    }
  }
  return layers;
}

void ShowLinesByLayer(Session& session, std::span<const LayerListLine> layers) {
  std::unordered_map<Text, bool> shown;
  for (const LayerListLine& layer : layers) {
    if (layer.Shown() && !layer.name.empty()) shown.emplace(layer.name, *layer.Shown());
  }
  const std::vector<Rireki_Row> lines = ActiveSheetLines(session);
  if (lines.empty()) return;
  const excel::Shapes shapes = session.XlApp.ActiveSheet().Shapes();
  const excel::ScreenUpdatingOff quiet{session.XlApp};
  for (const Rireki_Row& line : lines) {
    const auto layer = shown.find(line.layer);
    if (layer == shown.end()) continue;
    // The user may have deleted either shape by hand.
    for (const Text& name : {line.group, line.text_box}) {
      if (const auto shape = shapes.Find(name)) shape->SetVisible(layer->second);
    }
  }
}

bool RenameLayerOfLines(Session& session, TextView old_name, TextView new_name) {
  // Lines without a layer do not belong to a layer without a name.
  if (old_name.empty() || !session.XlApp.ActiveWorkbook()) return false;
  bool changed = false;
  for (const excel::Sheet& sheet : session.XlApp.Worksheets().All()) {
    if (!HistorySheetOwner(sheet.Name())) continue;
    const Rireki_Sheet history{sheet};
    for (const Rireki_Row& line : history.ReadAll()) {
      if (line.layer != old_name) continue;
      history.SetLayer(line.row, new_name);
      changed = true;
    }
  }
  return changed;
}

}  // namespace tarvelo
