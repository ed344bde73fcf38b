// The small square that stands in for the toolbar while that is put away.
#pragma once

#include "core/session.h"
#include "forms/form.h"

namespace tarvelo {

class ToolBarForm_mini : public forms::Form {
 public:
  explicit ToolBarForm_mini(Session& session)
      : Form(session.display, u"ToolBarForm_mini"), session_(session) {}

  forms::Picture Image1{*this, u"Image1"};

 private:
  void Design() override;
  void OnLoad() override;
  void OnActivate() override { TakeStoredPlace(); }
  void OnDeactivate() override;

  void TakeStoredPlace();
  void Drag();
  void BringToolbarBack();

  Session& session_;
};

// Shows the toolbar, modeless, in the place of the mini toolbar if that is up.
void ShowToolbar(Session& session);
// Shows whichever of the toolbar and the mini toolbar is hidden, and hides the other.
void ToolBar_MiniToggle(Session& session);
// Puts the toolbar away while another program is in front, and brings it back when Excel is.
void ToolBar_HideIfExcelInactive(Session& session);

}  // namespace tarvelo
