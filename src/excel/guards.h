// Switching one of the application's settings for the length of a scope.
#pragma once

#include "excel/application.h"
#include "excel/constants.h"
#include "runtime/error.h"

namespace tarvelo::excel {

// Gives the setting back the value it had, so guards may nest.
template <auto Read, auto Write, auto kMeanwhile>
class [[nodiscard]] SettingGuard {
 public:
  explicit SettingGuard(Application application)
      : application_(std::move(application)), before_((application_.*Read)()) {
    (application_.*Write)(kMeanwhile);
  }
  SettingGuard(const SettingGuard&) = delete;
  SettingGuard& operator=(const SettingGuard&) = delete;

  // A busy Excel can reject a call, and being left frozen is worth a second try.
  ~SettingGuard() {
    const auto restore = [this] { (application_.*Write)(before_); };
    CarryOn([&] { TryTwice(restore); });
  }

 private:
  Application application_;
  decltype(kMeanwhile) before_;
};

using EventsOff = SettingGuard<&Application::EnableEvents, &Application::SetEnableEvents, false>;
using ScreenUpdatingOff =
    SettingGuard<&Application::ScreenUpdating, &Application::SetScreenUpdating, false>;
using ScreenUpdatingOn =
    SettingGuard<&Application::ScreenUpdating, &Application::SetScreenUpdating, true>;
using AlertsOff = SettingGuard<&Application::DisplayAlerts, &Application::SetDisplayAlerts, false>;
using InteractiveOff = SettingGuard<&Application::Interactive, &Application::SetInteractive, false>;
using ManualCalculation =
    SettingGuard<&Application::Calculation, &Application::SetCalculation, xlCalculationManual>;

}  // namespace tarvelo::excel
