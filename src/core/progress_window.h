// The small window that says what is being worked on, and how far it has come.
#pragma once

#include <cstdint>

#include "forms/form.h"

namespace tarvelo {

class Session;

// Excel takes no input from the time it loads until it unloads.
class frmSplash : public forms::Form {
 public:
  explicit frmSplash(Session& session);

  // A new text is painted at once.
  void SetMessage(TextView message);
  // Cheap enough for every round of a loop: the bar moves only some twenty times a second, and at
  // its end. A value outside the bar's range is clamped.
  void SetProgress(int value);

  forms::Frame Frame1{*this, u"Frame1"};
  forms::Label Label1{*this, u"Label1"};
  forms::ProgressBar ProgressBar1{*this, u"ProgressBar1"};

 private:
  void Design() override;
  void OnLoad() override;
  void OnUnload() override;
  void Repaint();

  Session& session_;
  uint32_t painted_at_ = 0;
};

// While the window is open these only change its text and its bar.
void NowMessage_Show(Session& session, TextView message);
void NowMessage_ShowProgress(Session& session, TextView message);
void NowMessage_Close(Session& session);

// Shows the window for a scope.
class [[nodiscard]] NowMessage {
 public:
  // Without a bar.
  NowMessage(Session& session, TextView message);
  // With a bar that runs from `min` to `max`.
  NowMessage(Session& session, TextView message, int min, int max);
  NowMessage(const NowMessage&) = delete;
  NowMessage& operator=(const NowMessage&) = delete;
  ~NowMessage();

  void SetMessage(TextView message) const;
  // Also takes the bar back to its start.
  void SetRange(int min, int max) const;
  void SetProgress(int value) const;

 private:
  explicit NowMessage(Session& session) : session_(session) {}

  Session& session_;
};

}  // namespace tarvelo
