// A command bar as a context menu.
#include "window/menu.h"

#include "excel/constants.h"
#include "runtime/convert.h"
#include "runtime/scope.h"
#include "user/windows.h"
#include "win32/wide.h"

namespace tarvelo::workbench {
namespace {

// The only face that is shown.
constexpr int32_t kCheckMarkFace = 1664;

// Turns the items into a submenu and adds the chosen one to the caption: "Size " with "10" chosen
// reads "Size 10".
void AddItems(MenuEntry& entry) {
  const standin::Control& box = *entry.control;
  for (int32_t item = 1; item <= std::ssize(box.items); ++item) {
    // A single ampersand would be taken for a mnemonic, so "R&D" becomes "R&&D".
    const Text caption = ReplaceAll(box.items[item - 1], u"&", u"&&");
    entry.submenu.push_back({caption, entry.control, item, item == box.list_index});
    if (item == box.list_index) entry.caption += caption;
  }
  if (entry.caption.empty()) entry.caption = u"…";
  entry.enabled = entry.enabled && !box.items.empty();
}

// The id of each command is its position in `commands`, from 1.
HMENU Build(const std::vector<MenuEntry>& entries, std::vector<const MenuEntry*>& commands) {
  HMENU menu = CreatePopupMenu();
  for (const MenuEntry& entry : entries) {
    // A group that begins with the first entry gets no separator, as there is nothing above it.
    if (entry.begins_group && &entry != entries.data()) AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
    const UINT flags = (entry.checked ? MF_CHECKED : 0) | (entry.enabled ? 0 : MF_GRAYED);
    if (entry.submenu.empty()) {
      // The list is shared with the submenus, so ids stay unique across the whole tree. It holds
      // pointers into `entries`, which must therefore outlive it. Ids start at 1 because 0 means
      // that nothing was chosen.
      commands.push_back(&entry);
      AppendMenuW(menu, flags, commands.size(), win32::Wide(entry.caption));
    } else {
      // The submenu's handle takes the place of an id, and the parent menu owns it from here on.
      AppendMenuW(menu, flags | MF_POPUP,
                  reinterpret_cast<UINT_PTR>(Build(entry.submenu, commands)),
                  win32::Wide(entry.caption));
    }
  }
  return menu;
}

}  // namespace

std::vector<MenuEntry> MenuOf(const standin::ControlList& controls) {
  std::vector<MenuEntry> menu;
  for (const standin::ControlPtr& control : controls) {
    // Hidden controls are left out here, so they do not count in the positions that FindEntry
    // takes.
    if (!control->visible) continue;
    menu.push_back(
        {.caption = control->caption,
         .control = control,
         .checked = control->face_id == kCheckMarkFace || control->state == excel::msoButtonDown,
         .enabled = control->enabled,
         .begins_group = control->begin_group,
         .submenu = MenuOf(control->controls)});
    if (control->type == standin::ControlType::kComboBox) AddItems(menu.back());
  }
  return menu;
}

// The path must not be empty. The result refers into `menu` and lives no longer than that. For the
// path {"Format", 2}, the caption picks a submenu and the second call takes its second entry. The
// first match is final, even if the rest of the path fails below it.
const MenuEntry& FindEntry(const std::vector<MenuEntry>& menu, std::span<const Variant> path) {
  const Variant& wanted = path.front();
  std::vector<Text> captions;
  for (const MenuEntry& entry : menu) {
    // Added before the test, because the number of captions so far is also the position of this
    // entry.
    captions.push_back(entry.caption);
    if (wanted.IsText() ? CaptionMatches(entry.caption, ToText(wanted))
                        : std::ssize(captions) == ToInt32(wanted)) {
      return path.size() == 1 ? entry : FindEntry(entry.submenu, path.subspan(1));
    }
  }
  throw Error(kInvalidArgument, u"There is no menu entry \"" + ToText(wanted) + u"\" among: " +
                                    Join(captions, u" | "));
}

std::optional<MenuEntry> TrackMenu(const std::vector<MenuEntry>& menu, HWND owner, POINT position) {
  std::vector<const MenuEntry*> commands;
  HMENU popup = Build(menu, commands);
  // Destroys the submenus as well.
  const ScopeExit destroy{[popup] { DestroyMenu(popup); }};
  // TPM_RETURNCMD makes the call return the chosen id instead of sending the owner a command.
  const int chosen = TrackPopupMenu(popup, TPM_RETURNCMD | TPM_RIGHTBUTTON, position.x, position.y,
                                    0, owner, nullptr);
  if (chosen == 0) return std::nullopt;
  // A copy, so the result does not depend on `menu`.
  return *commands[chosen - 1];
}

}  // namespace tarvelo::workbench
