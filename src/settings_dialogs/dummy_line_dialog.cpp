// The dialog that asks how a dummy line meets its process line, and closes by itself.
#include "settings_dialogs/dummy_line_dialog.h"

#include "core/session.h"
#include "core/settings.h"
#include "runtime/convert.h"
#include "settings_dialogs/stored_choice.h"

namespace tarvelo {
namespace {

// Offers the shapes as option buttons and closes on OK or when the countdown ends. OnLoad selects
// the stored shape. A click on an option stores it at once, so OK has nothing left to save, and
// starts the countdown that Timer1 carries on.
constexpr int kCountdownSeconds = 5;
constexpr int kSecondMs = 1000;

// In the order of kDummyLineShapes, since one index picks the label, the picture and the stored
// value.
constexpr TextView kPictures[] = {u"settings/dummy_middle", u"settings/dummy_end",
                                  u"settings/dummy_diagonal"};

Text CountdownCaption(int seconds) {
  return u"工程ライン高さ設定 (自動的に閉じます " + ToWide(ToText(seconds)) + u" 秒)";
}

}  // namespace

K_D_Line_Form::K_D_Line_Form(Session& session)
    : Form(session.display, u"K_D_Line_Form"), session_(session) {}

void K_D_Line_Form::Design() {
  Describe(CountdownCaption(kCountdownSeconds), {5100, 4185}, {.close_command = false});
  Place({{Frame5, {150, 120, 4800, 1350}, u"形状を選んでください"}});
  for (int index = 0; index < kDummyLineShapeCount; ++index) {
    // The left edges are 150, 1680 and 3210, so the last button ends at 4650, inside the frame's
    // 4800.
    Place(Frame5,
          {{K_D_Option[index], {150 + 1530 * index, 285, 1440, 915}, kDummyLineShapes[index]}});
    K_D_Option[index].SetPicture(kPictures[index] + u"_small");
    K_D_Option[index].on_click = [this, index] { K_D_Option_Click(index); };
    Place({{Picture1[index], {150, 1590, 4800, 1950}, kPictures[index]}});
  }
  Place({{OKButton, {3810, 3690, 1140, 345}, u"OK"}});
  SetDefaultButton(OKButton);
  OKButton.on_click = [this] { Unload(); };
  Timer1.on_tick = [this] { Timer1_Timer(); };
}

void K_D_Line_Form::OnLoad() {
  K_D_Option[StoredIndex(session_, keys::K_D, kDummyLineShapeCount)].SetValue(true);
}

void K_D_Line_Form::K_D_Option_Click(int index) {
  // The large pictures share one place, so just the chosen one may be visible.
  for (int each = 0; each < kDummyLineShapeCount; ++each) Picture1[each].SetVisible(each == index);
  // A new choice gets the full countdown again.
  ticks_ = 0;
  SetCaption(CountdownCaption(kCountdownSeconds));
  Timer1.Start(kSecondMs);
  LineSet_K_D(session_, index);
}

void K_D_Line_Form::Timer1_Timer() {
  // Read before it is raised: the ticks after a click give 5, 4, 3, 2, 1 and 0, and the sixth
  // closes the form.
  const int seconds_left = kCountdownSeconds - ticks_++;
  SetCaption(CountdownCaption(seconds_left));
  if (seconds_left == 0) Unload();
}

}  // namespace tarvelo
