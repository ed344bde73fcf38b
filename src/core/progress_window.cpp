// The progress window and the routines that open and close it.
#include "core/progress_window.h"

#include "core/helpers.h"
#include "core/session.h"

namespace tarvelo {
namespace {

constexpr uint32_t kRepaintIntervalMs = 50;
constexpr int kLabelTopAlone = 300;
constexpr int kLabelTopOverBar = 150;

void Open(Session& session, TextView message, bool with_bar) {
  auto& window = session.The<frmSplash>();
  window.ProgressBar1.SetVisible(with_bar);
  window.Label1.Move(window.Label1.Left(), with_bar ? kLabelTopOverBar : kLabelTopAlone);
  window.Show();
  window.SetMessage(message);
}

}  // namespace

frmSplash::frmSplash(Session& session) : Form(session.display, u"frmSplash"), session_(session) {}

void frmSplash::SetMessage(TextView message) {
  if (message == Label1.Caption()) return;
  Label1.SetCaption(message);
  Repaint();
}

void frmSplash::SetProgress(int value) {
  const bool due = session_.system.TickCount() - painted_at_ >= kRepaintIntervalMs;
  const bool completes = value >= ProgressBar1.Max() && ProgressBar1.Value() < ProgressBar1.Max();
  if (!due && !completes) return;
  ProgressBar1.SetValue(value);
  Repaint();
}

void frmSplash::Design() {
  Describe({}, {3510, 915},
           {.frame = forms::WindowFrame::kBorderOnly, .role = forms::Role::kNotice});
  Place({{Frame1, {165, 45, 3200, 720}}});
  Place(Frame1, {{Label1, {105, 225, 2985, 255}}, {ProgressBar1, {75, 480, 3045, 195}}});
  Label1.Configure({.align = forms::Align::kCenter, .mnemonic = false});
}

void frmSplash::OnLoad() { Excel_Stop(session_); }
void frmSplash::OnUnload() { Excel_Start(session_); }

void frmSplash::Repaint() {
  GetDisplay().DoEvents();
  painted_at_ = session_.system.TickCount();
}

void NowMessage_Show(Session& session, TextView message) { Open(session, message, false); }
void NowMessage_ShowProgress(Session& session, TextView message) { Open(session, message, true); }

void NowMessage_Close(Session& session) {
  auto& window = session.The<frmSplash>();
  // Closing gives Excel its input back even if the window was not open.
  window.Load();
  window.Unload();
  session.display.DoEvents();
}

// These delegate, so that the destructor closes the window if opening it fails half-way.
NowMessage::NowMessage(Session& session, TextView message) : NowMessage(session) {
  NowMessage_Show(session, message);
}

NowMessage::NowMessage(Session& session, TextView message, int min, int max) : NowMessage(session) {
  NowMessage_ShowProgress(session, message);
  SetRange(min, max);
}

NowMessage::~NowMessage() {
  CarryOn([this] { TryTwice([this] { NowMessage_Close(session_); }); });
}

void NowMessage::SetMessage(TextView message) const {
  session_.The<frmSplash>().SetMessage(message);
}

void NowMessage::SetRange(int min, int max) const {
  auto& bar = session_.The<frmSplash>().ProgressBar1;
  bar.SetRange(min, max);
  bar.SetValue(min);
}

void NowMessage::SetProgress(int value) const { session_.The<frmSplash>().SetProgress(value); }

}  // namespace tarvelo
