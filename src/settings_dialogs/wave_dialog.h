// The dialog for the wave of sine and zigzag lines.
#pragma once

#include "forms/form.h"

namespace tarvelo {

class Session;

// It closes only through OK, with valid entries.
class SinCurve_ZiZuZaGu : public forms::Form {
 public:
  explicit SinCurve_ZiZuZaGu(Session& session);

  forms::TextBox YamanoTakasa{*this, u"YamanoTakasa"};  // the height of a peak
  forms::TextBox Baisu{*this, u"Baisu"};                // the number of peaks, as a multiple
  forms::TextBox Bunkatu{*this, u"Bunkatu"};            // the divisions of a wave
  forms::ComboBox Combo1{*this, u"Combo1"};             // whether the whole line is waved
  forms::Label Label7{*this, u"Label7"};
  forms::Button OK{*this, u"OK"};

 private:
  void Design() override;
  void OnLoad() override;
  void OnActivate() override;
  void HikidasiNote_Refresh();
  bool AcceptEntries();
  void OK_Click();

  Session& session_;
};

}  // namespace tarvelo
