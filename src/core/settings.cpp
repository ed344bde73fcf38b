// Readers and writers of the options.
#include "core/settings.h"

#include <type_traits>

#include "core/services.h"
#include "core/session.h"
#include "forms/display.h"
#include "runtime/convert.h"
#include "runtime/error.h"

namespace tarvelo {
namespace {

// Converts stored option texts to typed values and back, going to the session's settings store on
// every call. ReadSetting substitutes a key's fallback when the store has no value, so the typed
// readers convert a fallback exactly as they convert a stored text. The accessors generated from
// the key table go through Read and Write, while those written out by hand add a rule of their
// own, such as a limit, a rounding or a dialog. BorrowedSettings works on the raw texts, so
// restoring triggers none of those rules.
constexpr int32_t kLongestFiller = 20;
constexpr int32_t kFirstWaveForm = 2;

template <class Type>
Type Read(Session& session, const SettingKey& key) {
  if constexpr (std::is_same_v<Type, int32_t>) {
    return ToInt32(ReadSetting(session, key));
  } else if constexpr (std::is_same_v<Type, float>) {
    return ToSingle(ReadSetting(session, key));
  } else {
    return ReadSetting(session, key);
  }
}

void Write(Session& session, const SettingKey& key, const Variant& value) {
  SaveSetting(session, key, ToText(value));
}

}  // namespace

Text ReadSetting(Session& session, const SettingKey& key) {
  // Only an absent value is replaced. A malformed text is passed on as it is, for the caller's
  // conversion to deal with.
  return session.settings.Read(kSettingsApplication, key.section, key.name)
      .value_or(Text(key.fallback));
}

void SaveSetting(Session& session, const SettingKey& key, TextView value) {
  session.settings.Save(kSettingsApplication, key.section, key.name, value);
}

std::vector<Setting> ReadSettingsSection(Session& session, TextView section) {
  return session.settings.ReadSection(kSettingsApplication, section);
}

void DeleteSettingsSection(Session& session, TextView section) {
  session.settings.DeleteSection(kSettingsApplication, section);
}

#define SPECIAL_KEY(section, name, fallback)
// SPECIAL_KEY rows expand to nothing here, so each of their accessors needs a body written by
// hand.
#define KEY(section, name, Type, fallback)                                               \
  Type section##Get_##name(Session& session) { return Read<Type>(session, keys::name); } \
  void section##Set_##name(Session& session, const Type& value) {                        \
    Write(session, keys::name, value);                                                   \
  }
#include "core/settings_keys.inc"

// In December the month passed is 13, so the result relies on FromYmd carrying it into January of
// the next year.
Date NextMonthFirstDay(Date today) { return Date::FromYmd(today.Year(), today.Month() + 1, 1); }

Date BaseGet_StartDate(Session& session) {
  const Date today = session.system.Today();
  // SettingKey holds only views, so this text needs a name that outlives the read below.
  const Text fallback = ToText(NextMonthFirstDay(today));
  const SettingKey key{keys::StartDate.section, keys::StartDate.name, fallback};
  return ToDate(ReadSetting(session, key), today.Year());
}

void BaseSet_StartDate(Session& session, Date value) { Write(session, keys::StartDate, value); }

bool BaseGet_TBS(Session& session) { return ToInt16(ReadSetting(session, keys::TBS)) != 0; }

void BaseSet_TBS(Session& session, bool tab_style) { Write(session, keys::TBS, tab_style ? 1 : 0); }

Text BaseGet_LIDATA(Session& session) { return ReadSetting(session, keys::LIDATA); }

Text BaseSet_LIDATA(Session& session, TextView value) {
  // Both the ordinary and the full-width equals sign count, so =A1 is stored as '=A1. Saving the
  // returned text again adds no second apostrophe.
  const bool is_formula = value.starts_with(u'=') || value.starts_with(u'＝');
  Text stored = is_formula ? u"'" + value : Text(value);
  SaveSetting(session, keys::LIDATA, stored);
  return stored;
}

int16_t BaseGet_ANGOKETA(Session& session) { return ToInt16(ReadSetting(session, keys::ANGOKETA)); }

void BaseSet_ANGOKETA(Session& session, TextView value) {
  if (IsNumeric(value) && RoundHalfEven(ToDouble(value)) <= kLongestFiller) {
    Write(session, keys::ANGOKETA, ToInt16(value));
  } else {
    session.display.Message(u"20以下の整数値を入力して下さい", u"エラー");
  }
}

void BaseSet_NetWorkMSG(Session& session, TextView value) {
  SaveSetting(session, keys::NetWorkMSG, value);
}

int32_t LineGet_LineNumLine(Session& session) { return Read<int32_t>(session, keys::LineNumLine); }

void LineSet_LineNumLine(Session& session, int32_t value) {
  Write(session, keys::LineNumLine, value);
  // The form is already stored when the dialog opens.
  if (value >= kFirstWaveForm && !session.ZokuseiLoading &&
      BaseGet_ReDrawMSG(session) != kRedrawMoving) {
    session.services.dialogs.ShowWaveSettings();
  }
}

bool LineGet_OrvaniSakuzu(Session& session) {
  return ToBool(ReadSetting(session, keys::OrvaniSakuzu));
}

void LineSet_OrvaniSakuzu(Session& session, bool value) {
  Write(session, keys::OrvaniSakuzu, StoredFlag(value));
}

double LineGet_FONT_FILL(Session& session) {
  return ToDouble(ReadSetting(session, keys::FONT_FILL));
}

void LineSet_FONT_FILL(Session& session, double value) {
  // Halves go to the even digit: 0.25 is stored as 0.2, and 0.75 as 0.8.
  Write(session, keys::FONT_FILL, RoundHalfEven(value, 1));
}

BorrowedSettings::BorrowedSettings(Session& session, std::initializer_list<SettingKey> borrowed)
    : session_(session) {
  // A key with no stored value is kept with its fallback, which the destructor then writes as a
  // real entry. The keys are views, so their texts must outlive this object.
  for (const SettingKey& key : borrowed) kept_.push_back({key, ReadSetting(session, key)});
}

BorrowedSettings::~BorrowedSettings() {
  // An exception leaving a destructor would end the program, so each save is wrapped separately.
  for (const Kept& kept : kept_) CarryOn([&] { SaveSetting(session_, kept.key, kept.value); });
}

}  // namespace tarvelo
