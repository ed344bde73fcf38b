// The settings store in the registry, where the SaveSetting of Excel's macros keeps it too.
#include "win32/registry_settings.h"

#include "runtime/error.h"
#include "win32/registry.h"

namespace tarvelo::win32 {
namespace {

// An empty name would address the key above, and deleting that takes other programs' settings.
Text Name(TextView name) {
  // Names end up as C strings, so one that starts with NUL would act as an empty one.
  if (name.empty() || name.front() == u'\0') throw Error(kInvalidArgument);
  return Text{name};
}

// As Name refuses an empty application, DeleteApplication cannot reach the key that all
// applications share.
Text ApplicationPath(TextView application) {
  return u"Software\\VB and VBA Program Settings\\" + Name(application);
}

// "App" and "Main" give Software\VB and VBA Program Settings\App\Main.
Text SectionPath(TextView application, TextView section) {
  return ApplicationPath(application) + u"\\" + Name(section);
}

}  // namespace

std::optional<Text> RegistrySettings::Read(TextView application, TextView section, TextView key) {
  // An empty key is refused here, or it would read the section's default value.
  const Text name = Name(key);
  const auto values = RegistryKey::Open(HKEY_CURRENT_USER, SectionPath(application, section));
  return values ? values->Read(name) : std::nullopt;
}

void RegistrySettings::Save(TextView application, TextView section, TextView key, TextView value) {
  // Checked before Create runs, so that a refused name leaves no new, empty section behind.
  const Text name = Name(key);
  RegistryKey::Create(HKEY_CURRENT_USER, SectionPath(application, section))
      .Write(name, Text{value});
}

void RegistrySettings::DeleteSection(TextView application, TextView section) {
  RegistryKey::DeleteTree(HKEY_CURRENT_USER, SectionPath(application, section));
}

void RegistrySettings::DeleteApplication(TextView application) {
  RegistryKey::DeleteTree(HKEY_CURRENT_USER, ApplicationPath(application));
}

std::vector<Setting> RegistrySettings::ListSection(TextView application, TextView section) {
  std::vector<Setting> settings;
  const auto values = RegistryKey::Open(HKEY_CURRENT_USER, SectionPath(application, section));
  // A section that does not exist lists as empty and is no error.
  if (!values) return settings;
  for (const Text& name : values->ValueNames()) {
    // Values that are not text, or that were deleted since the names were listed, are left out.
    if (const auto value = values->Read(name)) settings.push_back({name, *value});
  }
  return settings;
}

}  // namespace tarvelo::win32
