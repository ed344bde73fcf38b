// Naming a new chart sheet, and renaming one.
#include "sheets/sheet_name.h"

#include <algorithm>

#include "core/helpers.h"
#include "core/session.h"
#include "drawing/history.h"
#include "excel/sheet.h"
#include "forms/display.h"
#include "runtime/cp932.h"

namespace tarvelo {
namespace {

constexpr size_t kLongestNameBytes = 31;

bool SheetName_Check(Session& session, TextView name) {
  if (name.find_first_of(u":\\?/*[]") == TextView::npos) return true;
  session.display.Message(u"シート名に \\、:、?、/、*、[、] の文字は使えません。", u"エラー");
  return false;
}

// Excel tells sheet names apart neither by letter case nor by character width.
bool IsNameOfAnotherSheet(Session& session, TextView name, TextView own_name) {
  const std::vector<excel::Sheet> sheets = session.XlApp.Sheets().All();
  return std::any_of(sheets.begin(), sheets.end(), [&](const excel::Sheet& sheet) {
    const Text other = sheet.Name();
    return other != own_name && EqualsIgnoreCase(ToNarrow(other), ToNarrow(name));
  });
}

// Empty when the user gives none.
Text AskForFirstName(Session& session, TextView given) {
  for (;;) {
    Text name =
        session.display.InputBox(u"新規工程表のシート名を入力して下さい。", u"シート名入力", given)
            .value_or(u"");
    if (!SheetName_Check(session, name)) continue;
    if (name.empty() || name == given) return name;
    if (!Item_Name_Exists(session.XlApp.Sheets(), name) &&
        !IsNameOfAnotherSheet(session, name, given)) {
      return name;
    }
    session.display.Message(u"すでにシート名「 " + name + u" 」存在します。", u"重複");
  }
}

void NameActiveSheet(Session& session) {
  const excel::Sheet sheet = session.XlApp.ActiveSheet();
  const Text given = sheet.Name();
  Sound_Beep(session, Sound::kAsterisk);
  Text name;
  const auto refusal = CarryOn([&] {
    name = AskForFirstName(session, given);
    if (!name.empty()) sheet.SetName(name);
  });
  if (refusal || name.empty()) {
    session.display.Message(u"初期値「 " + given + u" 」を使用します。", u"メッセージ");
  }
}

bool IsLowSurrogate(char16_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

// A character that the code page lacks counts as a wide one.
Text CutToNameLength(TextView name) {
  size_t bytes = 0;
  for (size_t at = 0; at < name.size(); ++at) {
    if (IsLowSurrogate(name[at])) continue;
    bytes += Cp932Code(name[at]) && !IsDoubleByte(name[at]) ? 1 : 2;
    if (bytes > kLongestNameBytes) return Text{name.substr(0, at)};
  }
  return Text{name};
}

// Empty when the user gives none.
Text AskForNewName(Session& session, const Text& old_name) {
  const Text prompt = u"この工程表シート名 『 " + old_name + u" 』 を変更します。\r\n\r\n" +
                      u"新しい工程表のシート名を入力して下さい。";
  for (;;) {
    Text name = CutToNameLength(ToNarrow(
        session.display.InputBox(prompt, u"工程表シート名　変更", old_name).value_or(u"")));
    if (!SheetName_Check(session, name)) continue;
    if (name == old_name) {
      session.display.Message(u"名前が変更されていません。", u"注意");
    } else if (name == ToNarrow(old_name) || IsNameOfAnotherSheet(session, name, old_name)) {
      session.display.Message(u"シート名 『 " + name + u" 』 は既に使用されています。", u"注意");
    } else {
      return name;
    }
  }
}

}  // namespace

void SheetName_Input(Session& session, const excel::Area& chart_range) {
  // A chart can do without its name, but not without its history.
  session.display.Attempt([&] { NameActiveSheet(session); });
  OpenHistory(session, IfMissing::kCreate).value().SetChartRange(chart_range);
}

void Kouteihyo_Sheet_Rename(Session& session) {
  // The menu entry that runs this cannot tell the user why nothing changed.
  session.display.Attempt([&] {
    const excel::Sheet sheet = session.XlApp.ActiveSheet();
    const Text name = AskForNewName(session, sheet.Name());
    if (!name.empty()) sheet.SetName(name);
  });
}

}  // namespace tarvelo
