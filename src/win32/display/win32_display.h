// The display of real windows.
#pragma once

#include <array>

#include "forms/display.h"
#include "win32/display/desktop.h"

namespace tarvelo::win32 {

class Win32Display : public forms::Display {
 public:
  Win32Display();

  std::optional<forms::Color> PickColor(forms::Color start) override;
  void DoEvents() override;
  forms::Size ScreenSize() override;
  double TwipsPerPixel() override;
  int TextWidthPixels(TextView text, const forms::Font& font) override;
  int ScrollBarWidthPixels() override;
  int DialogBaseUnitPixels() override;
  forms::Color ResolveColor(forms::Color color) override;
  std::vector<Text> FontNames() override;
  Text ForegroundTitle() override;

 private:
  bool ShowMessage(const forms::MessageRequest& request) override;
  std::shared_ptr<forms::Window> OpenWindow(forms::Form& form) override;

  Desktop desktop_;
  // The colours that the user has mixed in the colour box.
  std::array<COLORREF, 16> custom_colors_{};
};

}  // namespace tarvelo::win32
