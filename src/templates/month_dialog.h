// The dialog that collects what is printed on a month schedule.
#pragma once

#include "templates/template_dialog.h"

namespace tarvelo {

class HINAGATA_Month : public TemplateDialog {
 public:
  explicit HINAGATA_Month(Session& session);

  forms::ListBox List1{*this, u"List1"};

 private:
  void DesignSafetyPage() override;
  Text NextStartDate(Date start) const override;
  bool ConfirmGoals() override;
  void Build(std::span<const Text> fields) override;
};

void ShowMonthDialog(Session& session);

}  // namespace tarvelo
