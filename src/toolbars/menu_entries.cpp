// Adds entries to Excel's context menus.
#include "toolbars/menu_entries.h"

namespace tarvelo {
namespace {

// Turns MenuEntry tables into Office controls. RebuildMenu adds the top-level entries and Describe
// fills in each one, calling itself for the items of a submenu; CheckOnly later marks one item of
// such a submenu.
constexpr int32_t kNoFace = 0;
constexpr int32_t kCheckMarkFace = 1664;
constexpr int32_t kAsWideAsItsItems = -1;

int32_t TypeOf(const MenuEntry& entry) {
  return entry.items.empty() ? entry.type : excel::msoControlPopup;
}

void Describe(const excel::CommandBarControl& control, const MenuEntry& entry) {
  if (!entry.caption.empty()) control.SetCaption(entry.caption);
  if (!entry.macro.empty()) control.SetOnAction(entry.macro);
  if (entry.face != kNoFace) control.SetFaceId(entry.face);
  if (!entry.tip.empty()) control.SetTooltipText(entry.tip);
  if (entry.begins_group) control.SetBeginGroup(true);
  if (entry.type == excel::msoControlComboBox) control.SetDropDownWidth(kAsWideAsItsItems);
  if (entry.items.empty()) return;
  const excel::CommandBarControls items = control.Controls();
  for (const MenuEntry& item : entry.items) Describe(items.Add(TypeOf(item)), item);
}

}  // namespace

void RebuildMenu(const excel::CommandBar& menu, std::span<const MenuEntry> entries) {
  // Goes back to Excel's built-in entries first, so that a second call does not add ours twice.
  menu.Reset();
  const excel::CommandBarControls controls = menu.Controls();
  // Done while Excel's first entry is still at 1; afterwards ours stand there, and the dividing
  // line falls between the two.
  controls.Item(1).SetBeginGroup(true);
  int32_t position = 0;
  for (const MenuEntry& entry : entries) Describe(controls.Add(TypeOf(entry), ++position), entry);
}

void CheckOnly(const excel::CommandBarControl& submenu, int32_t chosen) {
  const excel::CommandBarControls items = submenu.Controls();
  const int32_t count = items.Count();
  for (int32_t at = 0; at < count; ++at) {
    // The chosen index counts from 0; one outside the list, such as -1, leaves no item marked.
    items.Item(at + 1).SetFaceId(at == chosen ? kCheckMarkFace : kNoFace);
  }
}

}  // namespace tarvelo
