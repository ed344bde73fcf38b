// The settings store in the registry, where the SaveSetting of Excel's macros keeps it too.
#pragma once

#include "runtime/settings_store.h"

namespace tarvelo::win32 {

class RegistrySettings final : public SettingsStore {
 public:
  std::optional<Text> Read(TextView application, TextView section, TextView key) override;
  void Save(TextView application, TextView section, TextView key, TextView value) override;
  void DeleteSection(TextView application, TextView section) override;
  void DeleteApplication(TextView application) override;

 private:
  std::vector<Setting> ListSection(TextView application, TextView section) override;
};

}  // namespace tarvelo::win32
