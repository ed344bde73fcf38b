// The dialog that lists what the twelve function keys hold, and releases them.
#pragma once

#include "attributes/function_keys.h"
#include "core/session.h"
#include "forms/form.h"

namespace tarvelo {

// Row 0 is F1.
class IppatsuList : public forms::Form {
 public:
  static constexpr int kLastRow = kFunctionKeyCount - 1;
  // The index of the button that releases every key.
  static constexpr int kReleaseAll = kFunctionKeyCount;

  explicit IppatsuList(Session& session)
      : Form(session.display, u"IppatsuList"), session_(session) {}

  forms::Label Label1{*this, u"Label1"};
  forms::ControlArray<forms::Label> FLabel{*this, u"FLabel", 0, kLastRow};
  forms::ControlArray<forms::Label> ITI{*this, u"ITI", 0, kLastRow};
  forms::ControlArray<forms::Label> MEISHOW{*this, u"MEISHOW", 0, kLastRow};
  forms::ControlArray<forms::Button> kaijyo{*this, u"kaijyo", 0, kReleaseAll};
  forms::Button Command1{*this, u"Command1"};

 private:
  void Design() override;
  void DesignRow(int row);
  void OnLoad() override;
  void OnActivate() override { FillRows(); }
  void OnUnload() override;

  void FillRows();
  void Release(int key, TextView what);

  Session& session_;
};

// Shows the dialog modally, and then paints the toolbar's key boxes anew.
void ShowKeyList(Session& session);

}  // namespace tarvelo
