// Colour texts, versions, sounds, weekdays and name tests.
#include "core/helpers.h"

#include <algorithm>

#include "core/session.h"
#include "excel/sheet.h"
#include "runtime/convert.h"
#include "runtime/cp932.h"
#include "runtime/error.h"

namespace tarvelo {

int32_t HexText_ToLong(TextView text) {
  const int32_t color = FromHex(text);
  return color == 0 && std::any_of(text.begin(), text.end(), IsDoubleByte) ? kNotAColor : color;
}

Text Long_ToHexText(int32_t color) { return ToHex(color); }

Text Excel_MajorVersion(Session& session) {
  const Text version = session.XlApp.Version();
  return version.substr(0, version.find(u'.'));
}

int32_t Windows_PlatformId(Session& session) { return session.system.PlatformId(); }

void Excel_Stop(Session& session) { session.XlApp.SetInteractive(false); }

void Excel_Start(Session& session) {
  TryTwice([&] { session.XlApp.SetInteractive(true); });
}

void Sound_Beep(Session& session, Sound sound) { session.system.PlayBeep(sound); }

Text Weekday_Name_Get(int day) {
  constexpr TextView kNames[] = {u"日曜日", u"月曜日", u"火曜日", u"水曜日",
                                 u"木曜日", u"金曜日", u"土曜日"};
  return day >= 1 && day <= 7 ? Text(kNames[day - 1]) : Text{};
}

Variant Date_Weekday_Name(Session& session, TextView text) {
  const int year = session.system.Today().Year();
  if (!IsDate(text, year)) return Empty{};
  return Weekday_Name_Get(ToDate(text, year).Weekday());
}

bool Item_Name_Exists(const excel::Sheets& sheets, TextView name) {
  if (ToNarrow(name) != name) return false;
  if (const auto sheet = sheets.Find(name); sheet && sheet->Name() == name) return true;
  for (const excel::Sheet& sheet : sheets.All()) {
    if (ToNarrow(sheet.Name()) == name) {
      sheet.SetName(name);
      return true;
    }
  }
  return false;
}

}  // namespace tarvelo
