// The dialog for the shadow of text boxes.
#include "settings_dialogs/shadow_dialog.h"

#include "core/helpers.h"
#include "core/session.h"
#include "core/settings.h"
#include "drawing/text_box.h"
#include "runtime/convert.h"

namespace tarvelo {
namespace {

// Lets the user choose one of twenty shadow shapes and one of three colour modes, with a colour of
// their own and semi-transparency where the mode allows them. OnLoad fills the controls from the
// stored settings, clicks change only the controls, and OKButton_Click alone writes them back, so
// Cancel just unloads.
constexpr int kShapesInRow = 4;

}  // namespace

ShadowSetting::ShadowSetting(Session& session)
    : Form(session.display, u"ShadowSetting"), session_(session) {}

forms::OptionButton& ShadowSetting::ShapeOption(int number) {
  // Loading comes first because shapes_ stays empty until Design has run. Numbers start at 1, and
  // one outside 1 to kShapeCount makes at() throw.
  Load();
  return *shapes_.at(number - 1);
}

void ShadowSetting::Design() {
  Describe(u"影の設定", {6240, 3990}, {.close_command = false});
  auto& shape = Add<forms::Frame>();
  auto& color = Add<forms::Frame>();
  Place({
      {shape, {150, 120, 3375, 3720}, u"影の形"},
      {color, {3675, 120, 2415, 2070}, u"影の色"},
      {OKButton, {3675, 3495, 1140, 345}, u"OK"},
      {CancelButton, {4950, 3495, 1140, 345}, u"ｷｬﾝｾﾙ"},
  });
  LayOutShapes(shape);
  Place(color, {
                   {Option100, {180, 315, 2100, 270}, u"枠と同じ色"},
                   {Option101, {180, 690, 2100, 270}, u"初期値（グレー）"},
                   {Option102, {180, 1065, 1080, 270}, u"色指定"},
                   {S_COLOR, {1320, 1020, 900, 360}},
                   {ck1, {180, 1605, 2100, 270}, u"半透明にする"},
               });
  SetDefaultButton(OKButton);
  SetCancelButton(CancelButton);

  for (forms::OptionButton* mode : {&Option100, &Option101, &Option102}) {
    mode->on_click = [this] { FollowColorMode(); };
  }
  S_COLOR.on_click = [this] { S_COLOR_Click(); };
  OKButton.on_click = [this] { OKButton_Click(); };
  CancelButton.on_click = [this] { Unload(); };
}

void ShadowSetting::LayOutShapes(forms::Frame& frame) {
  // Clearing drops the pointers of an earlier layout, so that number - 1 remains the right index.
  shapes_.clear();
  for (int index = 0; index < kShapeCount; ++index) {
    auto& option = Add<forms::OptionButton>(u"Option" + ToText(index + 1));
    // Index 5 falls in the second column of the second row: left 930, top 945, named Option6 with
    // picture shadow06.
    const int left = 150 + 780 * (index % kShapesInRow);
    const int top = 270 + 675 * (index / kShapesInRow);
    Place(frame, {{option, {left, top, 735, 630}}});
    option.SetPicture(u"settings/shadow" + ZeroPadded(index + 1, 2));
    shapes_.push_back(&option);
  }
}

// A stored value that stands for none of the options leaves them all off.
void ShadowSetting::OnLoad() {
  // The shape and the colour mode are carried on separately, so a shape that cannot be read does
  // not keep the mode from loading.
  CarryOn([this] {
    const int32_t shape = LineGet_ShadowDate(session_);
    if (shape >= 1 && shape <= kShapeCount) ShapeOption(shape).SetValue(true);
  });
  S_COLOR.SetBackColor(HexText_ToLong(LineGet_Shadow_COLOR(session_)));
  CarryOn([this] { LoadColorMode(); });
}

void ShadowSetting::LoadColorMode() {
  const int32_t mode = LineGet_Select_Shadow(session_);
  Option100.SetValue(mode == kShadowInFrameColor);
  Option101.SetValue(mode == kShadowInGray);
  Option102.SetValue(mode == kShadowInOwnColor);
  // Grey takes no transparency: it is neither read here nor stored on OK, so the stored value
  // outlasts a spell in grey.
  if (mode == kShadowInFrameColor || mode == kShadowInOwnColor)
    ck1.SetValue(LineGet_Shadow_Trans(session_) != 0);
}

void ShadowSetting::FollowColorMode() {
  S_COLOR.SetEnabled(Option102.Value());
  ck1.SetEnabled(!Option101.Value());
}

void ShadowSetting::S_COLOR_Click() {
  // Without a picked colour the swatch keeps its own.
  if (const auto color = GetDisplay().PickColor(S_COLOR.BackColor())) S_COLOR.SetBackColor(*color);
}

void ShadowSetting::OKButton_Click() {
  // If no shape is on, nothing is written and the stored value stays, even one that matches no
  // option. The mode below is treated likewise.
  for (int number = 1; number <= kShapeCount; ++number) {
    if (ShapeOption(number).Value()) LineSet_ShadowDate(session_, number);
  }
  if (Option101.Value()) {
    LineSet_Select_Shadow(session_, kShadowInGray);
  } else if (Option100.Value() || Option102.Value()) {
    LineSet_Select_Shadow(session_, Option100.Value() ? kShadowInFrameColor : kShadowInOwnColor);
    LineSet_Shadow_Trans(session_, ck1.Value() ? 1 : 0);
  }
  // A colour picked before switching to another mode is dropped.
  if (Option102.Value()) LineSet_Shadow_COLOR(session_, Long_ToHexText(S_COLOR.BackColor()));
  Unload();
}

}  // namespace tarvelo
