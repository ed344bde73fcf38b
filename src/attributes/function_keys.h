// The function-key file, which says which preset each of F1 to F12 recalls.
#pragma once

#include <cstdint>

#include "core/zokusei_record.h"
#include "runtime/text.h"

namespace tarvelo {

class Session;

inline constexpr int kFunctionKeyCount = 12;
// What a key holds when it recalls no preset.
inline constexpr int16_t kFreeKey = 999;
// Stands for every key in FKeyList_Clear.
inline constexpr int kAllKeys = 999;

// Neither the file nor the data folder need exist.
Text FKeyList_Path(Session& session);

// The preset index that a key from 1 to 12 holds, or kFreeKey. A damaged value frees the key.
int16_t FKeyList_Read(Session& session, int key);
void FKeyList_Write(Session& session, int key, int16_t preset_index);
void FKeyList_Clear(Session& session, int key);

// Whether the line of the function-key file is that of one of the twelve keys. Other lines, such
// as a user's notes, are no business of the add-in.
bool IsKeyLine(TextView line);

// Paints the toolbar's twelve key boxes in the line colours of their presets.
void FKeyLabels_Refresh(Session& session);

// The line colour as colour text; empty for a damaged record.
Text Zokusei_ColorField(const ZokuseiRecord& preset);

}  // namespace tarvelo
