// The line that the user has marked to be replaced by the next one drawn.
#include "drawing/marked_line.h"

#include "core/settings.h"
#include "drawing/history.h"

namespace tarvelo {
namespace {

struct Mark {
  Text group;
  Text book;
  Text sheet_code_name;
  bool operator==(const Mark&) const = default;
};

Mark OnActiveSheet(Session& session, TextView group) {
  return {Text{group}, session.XlApp.ActiveWorkbook().Name(), ActiveSheet_CodeName(session)};
}

}  // namespace

void MarkForReplacement(Session& session, TextView group) {
  session.The<Mark>() = OnActiveSheet(session, group);
  BaseSet_ReDrawMSG(session, Text{group});
}

int32_t FindMarkedLine(Session& session) {
  session.EditRow = 0;
  const Text group = BaseGet_ReDrawMSG(session);
  const auto history = OpenHistory(session, IfMissing::kLeave);
  if (history && session.The<Mark>() == OnActiveSheet(session, group)) {
    session.EditRow = history->Find(group, session.HistLastRow);
  }
  return session.EditRow;
}

}  // namespace tarvelo
