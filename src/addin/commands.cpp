// The commands that take their settings from Excel's input box, and two small switches.
#include "addin/commands.h"

#include "core/helpers.h"
#include "core/session.h"
#include "core/settings.h"
#include "drawing/stored_clicks.h"
#include "drawing/tags.h"
#include "forms/display.h"
#include "runtime/convert.h"
#include "toolbars/preset_list.h"
#include "toolbars/refreshers.h"

namespace tarvelo {
namespace {

// Turns typed digits into stored settings, and flips or shows a few others. Both prompts repeat
// until the input is right or the user cancels, and both store the colour through StoreColor:
// digit to colour word, word to RGB, RGB to hexadecimal text.
constexpr TextView kColorOfDigit[] = {u"黒", u"青", u"緑", u"水", u"赤", u"紫", u"黄", u"白"};
constexpr TextView kColorPrompt =
    u"変更する色を入力して下さい。\r\n\r\n"
    u"      黒--0  青  --  1  緑--2  ｼｱﾝ--3\r\n\r\n"
    u"      赤--4  ﾏｾﾞﾝﾀ--5  黄--6  白 --7";

// The switches of the five-digit command; its last digit is the colour.
constexpr SettingKey kSwitches[] = {keys::StartEnd, keys::UpDown, keys::StartJoint, keys::EndJoint};
constexpr size_t kCommandLength = std::size(kSwitches) + 1;

// Says whether the number names a colour.
bool StoreColor(Session& session, double number) {
  const double digit = RoundHalfEven(number);
  // Checked while still a double, so a huge number never reaches the cast. 7.4 rounds to 7 and
  // passes; 7.5 rounds to 8 and is refused.
  if (digit < 0 || digit >= std::size(kColorOfDigit)) return false;
  const TextView word = kColorOfDigit[static_cast<size_t>(digit)];
  BaseSet_ColorIndex(session, Long_ToHexText(Utility_ColorName_To_RGB(word)));
  return true;
}

// Stores digit by digit, as far as the command is right. Says whether all of it was.
bool StoreCommand(Session& session, TextView command) {
  // 11015 stores 1, 1, 0, 1 and then colour 5. 01291 stops at the 2, and the 0 and 1 before it
  // stay stored. The caller must have checked the length.
  for (size_t at = 0; at < std::size(kSwitches); ++at) {
    const TextView digit = command.substr(at, 1);
    if (digit != u"0" && digit != u"1") return false;
    // A failed save does not end the loop; only a wrong digit makes the command count as mistaken.
    CarryOn([&] { SaveSetting(session, kSwitches[at], digit); });
  }
  const TextView color = command.substr(kCommandLength - 1);
  return IsNumeric(color) && StoreColor(session, ToDouble(color));
}

void ReportMistake(Session& session) {
  session.display.Message(u"入力コマンドにミスがあります。", u"エラー");
}

}  // namespace

void CH_Color(Session& session) {
  while (const auto number = session.XlApp.InputNumber(kColorPrompt, u"ラインカラー変更")) {
    if (StoreColor(session, *number)) return;
    ReportMistake(session);
  }
}

void Five_Command(Session& session) {
  session.NowMode = kModeMirrorOnly;
  while (true) {
    const auto command =
        session.XlApp.InputText(u"５桁のコマンドを入力して下さい", u"ライン設定変更 ");
    // Cancelling can also arrive as the text False, which has five characters and would pass the
    // length check below.
    if (!command || *command == u"False") return;
    // A wrong length asks again without a message; wrong digits are reported first.
    if (command->size() != kCommandLength) continue;
    if (StoreCommand(session, *command)) break;
    ReportMistake(session);
  }
  CarryOn([&] { ToolBar_RefreshAll(session); });
  MarkChangedByHand(session);
}

void DClick(Session& session) {
  CarryOn([&] { TP_ClearPoints(session); });
  CarryOn([&] {
    // Writes only when there is something to switch off.
    if (BaseGet_ULine(session) != 0) BaseSet_ULine(session, 0);
  });
  CarryOn([&] { Refresh_MouseMode(session); });
  CarryOn([&] { Refresh_ULine(session); });
  // Not wrapped like the steps above, so a failure here reaches the caller.
  BaseSet_DClickPattern(session, StoredFlag(BaseGet_DClickPattern(session) == 0));
}

void Line3(Session& session) {
  Refresh_FinishKakudo(session);
  MarkChangedByHand(session);
}

void ToolBarNow(Session& session) { ToolBar_RefreshAll(session); }

}  // namespace tarvelo
