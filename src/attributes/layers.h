// The layer commands on the lines of the active sheet. Each opens that sheet's history itself.
#pragma once

#include <span>
#include <vector>

#include "attributes/layer_file.h"
#include "runtime/text.h"

namespace tarvelo {

class Session;

// The value of CLayer that asks the layer dialog for a choice. Its OK puts the layer there.
inline constexpr TextView kLayerWanted = u"CHLayer_YES";

// Shows the layer dialog modally.
void Layer_Form_Show(Session& session);
// Makes the layer in the toolbar's box the one that new lines are drawn on.
void Layer_Combo_Select(Session& session);
// The same, and marks the settings as changed by hand if the layer is part of a preset. Never
// fails.
void Layer_Select(Session& session);
// Lets the user choose another layer for the selected lines. A failure is shown, not handed on.
void Layer_Change_Selected(Session& session);
// Shows and hides the lines as the layer file says; nothing happens when there is no file.
void Layer_Visible_Apply(Session& session);
// Asks, and deletes the layer's lines with their labels and rows. Says whether that was done; a
// failure is shown to the user and not handed on.
bool Layer_Lines_Delete(Session& session, TextView layer);

// The layers that lines carry, in the order of their first lines and shown if those are.
std::vector<LayerListLine> DrawnLayers(Session& session);
// The first of several layers of one name decides. Lines of any other layer are left alone.
void ShowLinesByLayer(Session& session, std::span<const LayerListLine> layers);
// In every history sheet of the active workbook. Says whether any line carried the layer.
bool RenameLayerOfLines(Session& session, TextView old_name, TextView new_name);

}  // namespace tarvelo
