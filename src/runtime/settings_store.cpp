// The order in which a section is listed.
#include "runtime/settings_store.h"

#include <algorithm>

namespace tarvelo {
namespace {

// Moves keys made wholly of digits to the front, sorts those, and leaves the others in their
// listed order.
bool IsNumbered(const Setting& setting) {
  return !setting.key.empty() && setting.key.find_first_not_of(u"0123456789") == Text::npos;
}

}  // namespace

std::vector<Setting> SettingsStore::ReadSection(TextView application, TextView section) {
  std::vector<Setting> settings = ListSection(application, section);
  const auto named = std::stable_partition(settings.begin(), settings.end(), IsNumbered);
  std::sort(settings.begin(), named, [](const Setting& a, const Setting& b) {
    // Length decides first, so 9 precedes 10 with no parsing that a long key could overflow.
    return a.key.size() != b.key.size() ? a.key.size() < b.key.size() : a.key < b.key;
  });
  return settings;
}

}  // namespace tarvelo
