// The narrow style of the toolbar, with each row of controls on a tab of its own.
#pragma once

#include "toolbars/toolbar.h"

namespace tarvelo {

class ToolBarForm : public Toolbar {
 public:
  enum Page { kBasicPage, kLinePage, kJointPage, kRedrawPage, kRightClickPage };
  // While the padlock is open, pointing at a tab selects it.
  enum Padlock { kClosedLock, kOpenLock };

  explicit ToolBarForm(Session& session) : Toolbar(session, u"ToolBarForm") {}

  void ShowRightClickForms(bool shown) override;
  void OnThreeClickMode() override { ShowRightClickForms(false); }

  forms::Tabs SSTab1{*this, u"SSTab1"};
  forms::ControlArray<forms::CheckBox> TOOLBLK{*this, u"TOOLBLK", kClosedLock, kOpenLock};

 private:
  void Design() override;
  void DesignPages();
  void DesignKeyBoxes();
  void DesignTabOrder();
  void ConnectTabs();
  void OnLoad() override;
  bool Consumes(int key) const override;
  bool OffersLimit() const override { return false; }

  void Tint(bool active);
  void SSTab1_MouseMove(const forms::MouseEvent& mouse);
  void ShowLock(bool locked);
  void ToggleLock();

  bool LockBusy = false;
};

}  // namespace tarvelo
