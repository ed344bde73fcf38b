// What a run with a failing call leaves behind.
#include "support/failing_calls.h"

#include <algorithm>
#include <ostream>

#include "excel/excel.h"

namespace tarvelo::test {

// The facts are plain texts in a fixed order, so two snapshots can be compared directly and a
// difference is readable. Only filled cells count, so a change of format alone goes unnoticed.
std::vector<Text> BookContents(const Rig& rig) {
  std::vector<Text> facts;
  for (const standin::SheetPtr& sheet : rig.host.ActiveWorkbook().sheets) {
    facts.push_back(sheet->name + (sheet->visible ? u"" : u" hidden"));
    const standin::Area used = sheet->UsedArea();
    for (const auto [row, column] : sheet->FilledCells(used)) {
      facts.push_back(excel::CellAddress(row, column) + u" " + sheet->TextAt(row, column));
    }
    for (const standin::ShapePtr& shape : sheet->shapes.All()) {
      facts.push_back(shape->name + (shape->visible ? u" " : u" hidden ") + shape->text_frame.text);
    }
  }
  return facts;
}

// Reads the model and not the automation interface, so that a snapshot is no call that
// FailEachCall would count. The values fill Switches by position, and as all are bool, a wrong
// order would still compile.
Switches SwitchesOf(const Rig& rig) {
  const standin::Application& excel = rig.host.Model();
  return {excel.interactive, excel.enable_events, excel.screen_updating, excel.display_alerts,
          rig.session.ZokuseiLoading};
}

void PrintTo(const Switches& switches, std::ostream* out) {
  *out << "interactive " << switches.interactive << ", events " << switches.events << ", updating "
       << switches.updating << ", alerts " << switches.alerts << ", toolbar guard "
       << switches.toolbar_guard;
}

int64_t MessagesTitled(const Rig& rig, TextView title) {
  return std::ranges::count(rig.display.messages, title, &forms::MessageRequest::title);
}

}  // namespace tarvelo::test
