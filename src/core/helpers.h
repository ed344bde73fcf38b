// Small routines that every subsystem uses.
#pragma once

#include <cstdint>

#include "runtime/system.h"
#include "runtime/text.h"
#include "runtime/variant.h"

namespace tarvelo {

namespace excel {
class Sheets;
}  // namespace excel
class Session;

// What HexText_ToLong gives for a text typed in double-byte characters.
inline constexpr int32_t kNotAColor = 999999999;

// Colours are stored as the hexadecimal text of their Windows value, red in the low byte.
int32_t HexText_ToLong(TextView text);
Text Long_ToHexText(int32_t color);

// The version text up to its first point: "8" for Excel 97, "12" for Excel 2007.
Text Excel_MajorVersion(Session& session);
int32_t Windows_PlatformId(Session& session);

// Switch Excel's interactivity off and on, for dialogs that do so as they load and unload.
void Excel_Stop(Session& session);
void Excel_Start(Session& session);

void Sound_Beep(Session& session, Sound sound);

// From 1 for Sunday; empty for any other number.
Text Weekday_Name_Get(int day);
// Empty for a text that is no date.
Variant Date_Weekday_Name(Session& session, TextView text);

// A sheet counts by the narrow form of its name, and takes that form when it is found so.
bool Item_Name_Exists(const excel::Sheets& sheets, TextView name);

}  // namespace tarvelo
