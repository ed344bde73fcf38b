// The add-in's options: a key, a reader and a writer for each row of core/settings_keys.inc.
// Nothing is cached. A stored text that is not of its key's type fails the reader.
#pragma once

#include <cstdint>
#include <vector>

#include "runtime/date.h"
#include "runtime/settings_store.h"
#include "runtime/text.h"

namespace tarvelo {

class Session;

inline constexpr TextView kSettingsApplication = u"vantorel2000";
inline constexpr TextView kBaseSection = u"BASE";
inline constexpr TextView kLineSection = u"LINE";
inline constexpr TextView kJointSection = u"JOINT";

// The value of ReDrawMSG while the redraw is moving lines.
inline constexpr TextView kRedrawMoving = u"AI";
// The value of ChangeZokusei once an option of the current preset has been changed by hand.
inline constexpr int32_t kPresetChanged = -1;

struct SettingKey {
  TextView section;
  TextView name;
  TextView fallback;
};

// For tables that name keys: keys::LineWeight, keys::StartJoint, ...
namespace keys {
#define SPECIAL_KEY(section, name, fallback) \
  inline constexpr SettingKey name{k##section##Section, u## #name, fallback};
#define KEY(section, name, Type, fallback) SPECIAL_KEY(section, name, fallback)
#include "core/settings_keys.inc"
}  // namespace keys

// The stored text as it stands, without a reader's conversion or a writer's side effects.
Text ReadSetting(Session& session, const SettingKey& key);
void SaveSetting(Session& session, const SettingKey& key, TextView value);
std::vector<Setting> ReadSettingsSection(Session& session, TextView section);
void DeleteSettingsSection(Session& session, TextView section);

// BaseGet_ULine, BaseSet_ULine, LineGet_Kakudo, JointSet_Arrow, ...
#define SPECIAL_KEY(section, name, fallback)
#define KEY(section, name, Type, fallback)    \
  Type section##Get_##name(Session& session); \
  void section##Set_##name(Session& session, const Type& value);
#include "core/settings_keys.inc"

Date NextMonthFirstDay(Date today);
Date BaseGet_StartDate(Session& session);
void BaseSet_StartDate(Session& session, Date value);

bool BaseGet_TBS(Session& session);
void BaseSet_TBS(Session& session, bool tab_style);

Text BaseGet_LIDATA(Session& session);
// Puts an apostrophe before a text that would be a formula. Returns what it stored.
Text BaseSet_LIDATA(Session& session, TextView value);

int16_t BaseGet_ANGOKETA(Session& session);
// Answers anything but a number of at most 20 with a message, and stores nothing then.
void BaseSet_ANGOKETA(Session& session, TextView value);

void BaseSet_NetWorkMSG(Session& session, TextView value);

int32_t LineGet_LineNumLine(Session& session);
// Choosing a wave opens the wave dialog, unless a preset or the redraw is doing the choosing.
void LineSet_LineNumLine(Session& session, int32_t value);

bool LineGet_OrvaniSakuzu(Session& session);
void LineSet_OrvaniSakuzu(Session& session, bool value);

double LineGet_FONT_FILL(Session& session);
// Keeps one decimal place.
void LineSet_FONT_FILL(Session& session, double value);

// Keeps the stored text of some keys, and stores it again when the scope ends.
class [[nodiscard]] BorrowedSettings {
 public:
  BorrowedSettings(Session& session, std::initializer_list<SettingKey> borrowed);
  BorrowedSettings(const BorrowedSettings&) = delete;
  BorrowedSettings& operator=(const BorrowedSettings&) = delete;
  ~BorrowedSettings();

 private:
  struct Kept {
    SettingKey key;
    Text value;
  };

  Session& session_;
  std::vector<Kept> kept_;
};

}  // namespace tarvelo
