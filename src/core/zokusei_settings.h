// The settings that a preset record carries. Every field but the name and the fixed flag has one.
#pragma once

#include <vector>

#include "core/settings.h"
#include "core/zokusei_record.h"

namespace tarvelo {

// The fields from `first` to `last` that carry a setting, in their stored order.
std::vector<ZokuseiField> SettingFields(ZokuseiField first = kFirstZokuseiValue,
                                        ZokuseiField last = kLastZokuseiField);
const SettingKey& KeyOfField(ZokuseiField field);

// Like the key's own reader and writer, these fail for a value that is not of the key's type.
Text ReadFieldSetting(Session& session, ZokuseiField field);
void SaveFieldSetting(Session& session, ZokuseiField field, TextView value);

}  // namespace tarvelo
