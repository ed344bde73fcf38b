// The tall style of the toolbar, which shows every control at once and has colour themes.
#pragma once

#include "toolbars/toolbar.h"

namespace tarvelo {

class ToolBarForm1 : public Toolbar {
 public:
  // The lines up to this one frame the rows, as a wallpaper does itself.
  static constexpr int kLastFrameLine = 10;
  static constexpr int kLastLine = 13;

  explicit ToolBarForm1(Session& session) : Toolbar(session, u"ToolBarForm1") {}

  void ScreenCheak() override;
  // Also applies the stored theme.
  void ShowRightClickForms(bool shown) override;

  forms::Picture kabegami{*this, u"kabegami"};
  forms::ControlArray<forms::Line> Line1{*this, u"Line1", 1, kLastLine};
  forms::Button Command12{*this, u"Command12"};

 private:
  void Design() override;
  void DesignRows();
  void DesignKeyBoxes();
  void ShowActiveLook() override;
  bool Consumes(int key) const override;
  bool OffersLimit() const override { return true; }

  void Command12_Click();
  void ApplyTheme();
  void SetButtonColor(forms::Color color);
  void SetDecorationColor(forms::Color color);
  void UserColor_Pick();

  // The user's own colour is to be asked for when its theme is next applied.
  bool ThemeColorAsk = false;
};

}  // namespace tarvelo
