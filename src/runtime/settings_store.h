// The port to the per-user settings: application, section, key, text.
#pragma once

#include <optional>
#include <vector>

#include "runtime/text.h"

namespace tarvelo {

struct Setting {
  Text key;
  Text value;
  bool operator==(const Setting&) const = default;
};

// Names match in any letter case. Reading or deleting what is not there is no error; an empty
// name is an invalid argument.
class SettingsStore {
 public:
  virtual ~SettingsStore() = default;

  virtual std::optional<Text> Read(TextView application, TextView section, TextView key) = 0;
  virtual void Save(TextView application, TextView section, TextView key, TextView value) = 0;
  virtual void DeleteSection(TextView application, TextView section) = 0;
  virtual void DeleteApplication(TextView application) = 0;

  // Numbered keys come first, in numeric order, whichever order the platform lists them in.
  std::vector<Setting> ReadSection(TextView application, TextView section);

 private:
  virtual std::vector<Setting> ListSection(TextView application, TextView section) = 0;
};

}  // namespace tarvelo
