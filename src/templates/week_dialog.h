// The dialog that collects what is printed on a week schedule.
#pragma once

#include "templates/template_dialog.h"

namespace tarvelo {

class HINAGATA_Week : public TemplateDialog {
 public:
  explicit HINAGATA_Week(Session& session);

  // The goals of the first and of the second week.
  forms::ControlArray<forms::ListBox> List1{*this, u"List1", 1, 2};

 private:
  void DesignSafetyPage() override;
  Text NextStartDate(Date start) const override;
  bool ConfirmGoals() override;
  void Build(std::span<const Text> fields) override;
};

void ShowWeekDialog(Session& session);

}  // namespace tarvelo
