// The dialog for the ruled lines of new chart sheets.
#include "settings_dialogs/keisen_dialog.h"

#include <algorithm>

#include "core/services.h"
#include "core/session.h"
#include "runtime/convert.h"
#include "settings_dialogs/stored_choice.h"

namespace tarvelo {
namespace {

// Lets the user pick a style and a weight for six kinds of ruled line. Design places two combo
// boxes in each row, OnLoad fills them and shows the stored choices, and OK_Click saves the list
// positions of the whole form at once. Leaving by either button unloads the form and shows the
// settings again.
constexpr TextView kCaption = u"罫線設定";
constexpr TextView kKindsOfLine[] = {u"①外枠",   u"②基本列", u"③分割列",
                                     u"④水平線", u"⑤区切線", u"⑥月/年変"};

}  // namespace

Keisen::Keisen(Session& session) : Form(session.display, u"Keisen"), session_(session) {}

void Keisen::Design() {
  Describe(kCaption, {8100, 4050}, {.close_command = false});
  SetFont({forms::kProportionalGothic, 9});
  forms::Label& heading = Add();
  Place({
      {heading, {180, 150, 2400, 300}, kCaption},
      {Add(), {1260, 585, 1560, 210}, u"線種"},
      {Add(), {2940, 585, 1200, 210}, u"太さ"},
  });
  heading.SetFont(forms::Font{forms::kProportionalGothic, 12}.Bold());
  for (size_t row = 0; row < std::size(kKindsOfLine); ++row) {
    // Rows lie 435 apart, so the sixth starts at 840 + 435 * 5 = 3015 and holds Boxes[10] and
    // Boxes[11].
    const int top = 840 + 435 * static_cast<int>(row);
    Place({
        {Add(), {180, top + 60, 1020, 210}, kKindsOfLine[row]},
        {Boxes[2 * row], {1260, top, 1560, 300}},
        {Boxes[2 * row + 1], {2940, top, 1200, 300}},
    });
  }
  Place({
      {Add<forms::Picture>(), {4320, 615, 3600, 2700}, u"settings/ruled_lines"},
      {OK, {5520, 3555, 1140, 345}, u"OK"},
      {Command2, {6780, 3555, 1140, 345}, u"Cancel"},
  });
  SetDefaultButton(OK);
  SetCancelButton(Command2);
  OK.on_click = [this] { OK_Click(); };
  Command2.on_click = [this] { Command2_Click(); };
}

void Keisen::OnLoad() {
  for (size_t key = 0; key < Boxes.size(); ++key) {
    // The list comes first, since the stored choice is shown as one of its entries.
    for (const KeisenChoice& choice : KeisenChoices(key)) Boxes[key].Add(choice.list_text);
    // The box's position is its key: Boxes[3], the weight of the second kind, is stored under "3".
    // Reordering Boxes would give stored values to other lines.
    const Text name = ToText(static_cast<int32_t>(key));
    ShowStoredChoice(session_, {kKeisenSection, name, ToText(kDefaultKeisen[key])}, Boxes[key]);
  }
}

void Keisen::OK_Click() {
  KeisenIndexes indexes{};
  // The positions are read while the form is still loaded.
  std::ranges::transform(Boxes, indexes.begin(), &forms::ComboBox::Index);
  Keisen_Save(session_, indexes);
  Command2_Click();
}

void Keisen::Command2_Click() {
  // The form object must outlive Unload, as session_ is read after it.
  Unload();
  session_.services.dialogs.ShowSettings();
}

}  // namespace tarvelo
