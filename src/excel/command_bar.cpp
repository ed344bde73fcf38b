// Excel's menus and their entries.
#include "excel/command_bar.h"

namespace tarvelo::excel {

Text CommandBarControl::Caption() const { return GetText("Caption"); }
void CommandBarControl::SetCaption(TextView caption) const { Put("Caption", caption); }
void CommandBarControl::SetOnAction(TextView macro) const { Put("OnAction", macro); }
void CommandBarControl::SetTooltipText(TextView text) const { Put("TooltipText", text); }
void CommandBarControl::SetBeginGroup(bool on) const { Put("BeginGroup", on); }
void CommandBarControl::SetVisible(bool visible) const { Put("Visible", visible); }
void CommandBarControl::SetEnabled(bool enabled) const { Put("Enabled", enabled); }

void CommandBarControl::SetFaceId(int32_t face) const { Put("FaceId", face); }
void CommandBarControl::SetState(int32_t state) const { Put("State", state); }

CommandBarControls CommandBarControl::Controls() const {
  return GetObjectAs<CommandBarControls>("Controls");
}

void CommandBarControl::SetDropDownWidth(int32_t pixels) const { Put("DropDownWidth", pixels); }
void CommandBarControl::Clear() const { Call("Clear"); }
void CommandBarControl::AddItem(TextView text) const { Call("AddItem", {text}); }
Text CommandBarControl::List(int32_t index) const { return GetText("List", {index}); }
int32_t CommandBarControl::ListIndex() const { return GetInt("ListIndex"); }
void CommandBarControl::SetListIndex(int32_t index) const { Put("ListIndex", index); }

int32_t CommandBarControls::Count() const { return GetInt("Count"); }

CommandBarControl CommandBarControls::Item(int32_t index) const {
  return GetObjectAs<CommandBarControl>("Item", {index});
}

CommandBarControl CommandBarControls::Item(TextView caption) const {
  return GetObjectAs<CommandBarControl>("Item", {caption});
}

CommandBarControl CommandBarControls::Add(int32_t type) const {
  return GetObjectAs<CommandBarControl>("Add", {type});
}

CommandBarControl CommandBarControls::Add(int32_t type, int32_t before) const {
  return GetObjectAs<CommandBarControl>("Add", {type, Missing{}, Missing{}, before});
}

CommandBarControls CommandBar::Controls() const {
  return GetObjectAs<CommandBarControls>("Controls");
}

int32_t CommandBar::Left() const { return GetInt("Left"); }
int32_t CommandBar::Top() const { return GetInt("Top"); }
void CommandBar::ShowPopup() const { Call("ShowPopup"); }
void CommandBar::ShowPopup(int32_t left, int32_t top) const { Call("ShowPopup", {left, top}); }
void CommandBar::Reset() const { Call("Reset"); }
void CommandBar::Delete() const { Call("Delete"); }

CommandBar CommandBars::Item(TextView name) const {
  return GetObjectAs<CommandBar>("Item", {name});
}

std::optional<CommandBar> CommandBars::Find(TextView name) const {
  CommandBar bar{FindItem(name)};
  if (!bar) return std::nullopt;
  return bar;
}

}  // namespace tarvelo::excel
