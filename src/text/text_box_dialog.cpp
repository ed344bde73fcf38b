// The dialog that sets how the add-in's text boxes look, and where labels stand.
#include "text/text_box_dialog.h"

#include <algorithm>

#include "attributes/text_box_fields.h"
#include "core/helpers.h"
#include "core/services.h"
#include "core/settings.h"
#include "drawing/text_box.h"
#include "runtime/convert.h"

namespace tarvelo {
namespace {

// A shadow would show through a weaker fill.
constexpr int kWeakestFillWithShadow = 8;
// The sample keeps this size whatever the size box holds, so ShowFont changes only its name,
// weight and slant.
constexpr float kSamplePoints = 14;

// These limits are inclusive and are tested in CheckFields. Its messages spell the same numbers
// out, so a change here needs a change there.
constexpr double kSmallestFont = 5;
constexpr double kLargestFont = 20;
constexpr double kLargestDistance = 20;
constexpr double kThinnestFrame = 0.5;
constexpr double kThickestFrame = 6;

// The sample shows the strength of the fill as a yellow, whatever the chosen colour.
forms::Color SampleColor(int fill) {
  // The first limit that holds decides: 3 gives white, 4 and 5 the palest yellow, 6 and 7 a
  // stronger one, 8 and above the strongest. That last step begins where a shadow may stay ticked.
  if (fill <= 3) return forms::kWhite;
  if (fill <= 5) return forms::Rgb(255, 255, 192);
  if (fill <= 7) return forms::Rgb(255, 255, 128);
  return forms::Rgb(255, 255, 1);
}

// Works on a copy of the widget's whole font, so that its name and size survive the change of
// style.
void SetFontStyle(forms::Widget& widget, bool bold, bool italic) {
  forms::Font font = widget.GetFont();
  font.bold = bold;
  font.italic = italic;
  widget.SetFont(font);
}

// The handler keeps a reference to the next control, which must therefore live as long as the
// handler. Here both belong to the same form. Writing 0 into the character swallows the key before
// the focus moves.
forms::CharacterHandler EnterLeadsTo(forms::Control& next) {
  return [&next](char16_t& character) {
    if (character != forms::kKeyEnter) return;
    character = 0;
    next.SetFocus();
  };
}

// A preset may hold a position that the list does not have.
void ChooseNearest(forms::ComboBox& list, int32_t index) {
  // With three items, 7 becomes 2 and -1 becomes 0. The list must already hold an item, because
  // clamp needs a lower bound that is not above the upper one.
  list.SetIndex(std::clamp(index, 0, list.Count() - 1));
}

// These two give the forms in which the settings are kept. ReadSettings turns them back with "!=
// 0" and HexText_ToLong, so both sides must change together.
int32_t Stored(const forms::CheckBox& box) { return box.Value() ? 1 : 0; }
Text Stored(const forms::Picture& swatch) { return Long_ToHexText(swatch.BackColor()); }

// Both ends belong to the range, and a NaN lies in none.
bool IsWithin(double value, double least, double most) { return least <= value && value <= most; }

}  // namespace

void Moji_TO_TEXTBOX::Design() {
  Describe(u"テキストボックス設定", {7320, 4680}, {.close_command = false});
  DesignFont();
  DesignFrame();
  DesignDistance();
  Place({{OKButton, {5880, 4170, 1320, 390}, u"OK"}});
  SetDefaultButton(OKButton);
  OKButton.on_click = [this] { OKButton_Click(); };
}

void Moji_TO_TEXTBOX::DesignFont() {
  Place({{FontFrame, {120, 120, 4800, 2310}, u"フォント設定"}});
  Place(FontFrame,
        {
            {Add(), {150, 345, 780, 210}, u"フォント"},
            {FONT_NAME, {960, 300, 3690, 300}},
            {Add(), {150, 750, 780, 210}, u"サイズ"},
            {Font_SIZE_TEXTBOX, {960, 705, 540, 300}},
            {FONT_BOLD, {1620, 735, 720, 255}, u"太字"},
            {FONT_ITALIC, {2370, 735, 720, 255}, u"斜体"},
            {Add(), {3120, 750, 390, 210}, u"文字"},
            {Moji_Color_PX, {3510, 705, 315, 300}},
            {Add(), {3945, 750, 390, 210}, u"背景"},
            {BACK_Color_PX, {4335, 705, 315, 300}},
            {Add(), {150, 1215, 690, 210}, u"塗潰し"},
            {FONT_Slider, {870, 1125, 2970, 450}, {}, kFillSliderTip},
            {Shadow, {3945, 1185, 705, 255}, u"影", u"塗潰しの値が１０の時（一番右に設定）有効"},
            {SampleText, {960, 1740, 2880, 375}, u"工程 ABC123"},
        });
  // The top of the range is the value that Shadow_Click and ReadSettings set for a shadow.
  FONT_Slider.SetRange(0, kOpaqueFill);
  DesignSwatch(Moji_Color_PX);
  DesignSwatch(BACK_Color_PX);

  // One handler serves all three, since ShowFont reads every one of them afresh.
  FONT_NAME.on_click = FONT_BOLD.on_click = FONT_ITALIC.on_click = [this] { ShowFont(); };
  Font_SIZE_TEXTBOX.SetTakesEnter(true);
  // Enter leads from the distance box to this one, and from here on to Yes_OR_No.
  Font_SIZE_TEXTBOX.on_key_press = EnterLeadsTo(Yes_OR_No);
  FONT_Slider.on_change = [this] { FONT_Slider_Change(); };
  Shadow.on_click = [this] { Shadow_Click(); };
}

void Moji_TO_TEXTBOX::DesignFrame() {
  Place({{WakuFrame, {5040, 120, 2160, 2310}, u"枠設定"}});
  // Places inside a frame count from the frame: 690 here lies within WakuFrame, though the frame
  // itself begins at 5040 on the dialog.
  Place(WakuFrame, {
                       {WAKU_UMU, {150, 315, 1200, 255}},
                       {Add(), {150, 705, 480, 210}, u"枠色"},
                       {WAKU_COLOR, {690, 660, 1320, 300}},
                       {Add(), {150, 1095, 480, 210}, u"線種"},
                       {WAKU_SENSHU, {690, 1050, 1320, 300}},
                       {Add(), {150, 1485, 480, 210}, u"本数"},
                       {WAKU_HONSU, {690, 1440, 1320, 300}},
                       {Add(), {150, 1875, 480, 210}, u"太さ"},
                       {WAKU_Weight, {690, 1830, 1320, 300}},
                   });
  // Settings keep the position in these lists and not the text, so reordering either list would
  // change what stored settings mean. Filling them here also gives ChooseNearest the items it
  // needs.
  WAKU_SENSHU.SetItems(FrameDashes());
  WAKU_HONSU.SetItems(FrameLineCounts());
  DesignSwatch(WAKU_COLOR);
  WAKU_UMU.on_click = [this] { WAKU_UMU_Click(); };
}

void Moji_TO_TEXTBOX::DesignDistance() {
  // pic1 and pic2 share one place, and Yes_OR_No_Click shows one of them at a time.
  Place({
      {Picture1, {120, 2580, 3300, 900}, u"text/process_line"},
      {pic1, {120, 3540, 3300, 1020}, u"text/distance_from_line"},
      {pic2, {120, 3540, 3300, 1020}, u"text/distance_from_joint"},
      {Add(), {3600, 2925, 1650, 210}, u"ラインからの距離 h"},
      {Offset_Value_BOX, {5310, 2880, 540, 300}},
      {Add(), {5925, 2925, 900, 210}, u"ピクセル"},
      {Add(),
       {3600, 3540, 3600, 600},
       u"工程名称の長さが工程ラインの長さを超えると、連結点からの距離ｈの位置に文字を移動させますか"
       u"？"},
      {Yes_OR_No, {3600, 4245, 1200, 255}},
  });
  Offset_Value_BOX.SetTakesEnter(true);
  Offset_Value_BOX.on_key_press = EnterLeadsTo(Font_SIZE_TEXTBOX);
  Yes_OR_No.on_click = [this] { Yes_OR_No_Click(); };
}

// The swatch's background is itself the chosen colour: nothing else holds it until SaveSettings
// reads it back. When PickColor gives no colour, the old one stays.
void Moji_TO_TEXTBOX::DesignSwatch(forms::Picture& swatch) {
  swatch.Configure({.border = forms::Border::kSunken});
  swatch.on_click = [this, &swatch] {
    if (const auto color = session_.display.PickColor(swatch.BackColor())) {
      swatch.SetBackColor(*color);
    }
  };
}

void Moji_TO_TEXTBOX::OnLoad() {
  // While screen updating is off, Excel does not redraw its windows, and they would stay stale
  // behind the dialog.
  session_.XlApp.SetScreenUpdating(true);
  ListScreenFonts(session_, FONT_NAME);
}

// Needs a loaded dialog, because OnLoad fills the font list from which ChooseFont picks. It must
// also run while the dialog is hidden: Shadow_Click would take a stored shadow for the user's tick
// if the dialog were visible.
void Moji_TO_TEXTBOX::ReadSettings() {
  Offset_Value_BOX.SetValue(ToText(BaseGet_TBOX_Offset_Value(session_)));
  Font_SIZE_TEXTBOX.SetValue(ToText(BaseGet_MOJI_FONT_SIZE(session_)));
  Moji_Color_PX.SetBackColor(HexText_ToLong(LineGet_FONT_COLOR(session_)));
  BACK_Color_PX.SetBackColor(HexText_ToLong(LineGet_BACK_COLOR(session_)));
  WAKU_COLOR.SetBackColor(HexText_ToLong(LineGet_WAKU_COLOR(session_)));
  FONT_BOLD.SetValue(LineGet_FONT_BOLD(session_) != 0);
  FONT_ITALIC.SetValue(LineGet_FONT_ITALIC(session_) != 0);
  const bool shadow = LineGet_ShowShadow(session_) != 0;
  // A stored shadow overrides the stored fill: fill 3 with a shadow shows the slider at
  // kOpaqueFill. FONT_Slider_Change, run at the end, would otherwise clear the tick.
  FONT_Slider.SetValue(shadow ? kOpaqueFill : ToInt32(LineGet_FONT_FILL(session_)));
  Shadow.SetValue(shadow);
  Yes_OR_No.SetValue(BaseGet_MojiIchi_Saiteki(session_) != 0);
  WAKU_UMU.SetValue(LineGet_WAKU_UMU(session_) != 0);
  ChooseNearest(WAKU_SENSHU, LineGet_WAKU_SENSHU(session_));
  ChooseNearest(WAKU_HONSU, LineGet_WAKU_SENHONSUU(session_));
  WAKU_Weight.SetValue(ToText(BaseGet_TBXW(session_)));
  ChooseFont(FONT_NAME, LineGet_FONT_NAME(session_));

  // A control that already had its value has raised nothing.
  Yes_OR_No_Click();
  WAKU_UMU_Click();
  ShowFont();
  FONT_Slider_Change();
}

bool Moji_TO_TEXTBOX::ShowUntilOkOrShadow() {
  // Cleared before each showing, since only Shadow_Click sets it. Left over from an earlier round,
  // it would make OK open the shadow settings again.
  ShadowFormRequest = false;
  ShowModal();
  return ShadowFormRequest;
}

// Each check box wears only its own style, while the sample wears both. SetFont replaces the
// sample's whole font, so the styles have to be put on after it.
void Moji_TO_TEXTBOX::ShowFont() {
  SetFontStyle(FONT_BOLD, FONT_BOLD.Value(), false);
  SetFontStyle(FONT_ITALIC, false, FONT_ITALIC.Value());
  SampleText.SetFont({FONT_NAME.Value(), kSamplePoints});
  SetFontStyle(SampleText, FONT_BOLD.Value(), FONT_ITALIC.Value());
}

void Moji_TO_TEXTBOX::FONT_Slider_Change() {
  // A slider at 7 clears the tick, and one at 8 leaves it. If clearing runs Shadow_Click, that
  // stops at its test for an empty box.
  if (FONT_Slider.Value() < kWeakestFillWithShadow) Shadow.SetValue(false);
  SampleText.SetBackColor(SampleColor(FONT_Slider.Value()));
}

void Moji_TO_TEXTBOX::Shadow_Click() {
  SetFontStyle(Shadow, Shadow.Value(), false);
  // While the dialog is hidden, the tick comes from the settings and not from the user.
  if (!Shadow.Value() || !IsVisible()) return;
  FONT_Slider.SetValue(kOpaqueFill);
  // Set before Hide, because hiding ends ShowModal and ShowUntilOkOrShadow then returns this flag.
  ShadowFormRequest = true;
  Hide();
}

// The disabled controls keep their values and are still saved, so they return when the frame does.
// WAKU_Weight stays enabled, since CheckFields tests it with or without a frame and the user must
// be able to correct it.
void Moji_TO_TEXTBOX::WAKU_UMU_Click() {
  const bool framed = WAKU_UMU.Value();
  WAKU_UMU.SetCaption(framed ? u"枠あり" : u"枠なし");
  WAKU_COLOR.SetEnabled(framed);
  WAKU_SENSHU.SetEnabled(framed);
  WAKU_HONSU.SetEnabled(framed);
  SampleText.Configure({.align = forms::Align::kCenter,
                        .border = framed ? forms::Border::kLine : forms::Border::kNone});
}

void Moji_TO_TEXTBOX::Yes_OR_No_Click() {
  const bool moves = Yes_OR_No.Value();
  Yes_OR_No.SetCaption(moves ? u"する" : u"しない");
  pic1.SetVisible(!moves);
  pic2.SetVisible(moves);
  // Stored on the click itself and not in SaveSettings, so the choice stays even if the user
  // leaves for the shadow settings before pressing OK.
  BaseSet_MojiIchi_Saiteki(session_, Stored(Yes_OR_No));
}

void Moji_TO_TEXTBOX::OKButton_Click() {
  // A refused field leaves the dialog open, with the focus on that field and none of SaveSettings
  // done.
  if (!CheckFields()) return;
  SaveSettings();
  Hide();
  Excel_Start(session_);
}

bool Moji_TO_TEXTBOX::CheckFields() {
  const auto require = [this](bool holds, forms::TextBox& field, TextView message,
                              TextView title = u"注意") {
    if (holds) return true;
    session_.display.Message(message, title);
    field.SetFocus();
    return false;
  };
  const Text size = Font_SIZE_TEXTBOX.Value();
  const Text distance = Offset_Value_BOX.Value();
  const Text weight = WAKU_Weight.Value();
  // The size is rounded before its test, half to even: 20.5 becomes 20 and passes, 4.5 becomes 4
  // and is refused. The distance is tested unrounded, so 20.4 is refused.
  return require(IsNumeric(size), Font_SIZE_TEXTBOX, u"フォントサイズの設定値が不正です。") &&
         require(IsNumeric(distance), Offset_Value_BOX,
                 u"ラインからの距離 hの設定値が不正です。") &&
         require(IsNumeric(weight), WAKU_Weight, u"0.5以上、6.0以下の数値を入力して下さい。",
                 forms::kDefaultTitle) &&
         require(IsWithin(RoundHalfEven(ToDouble(size)), kSmallestFont, kLargestFont),
                 Font_SIZE_TEXTBOX, u"フォントサイズは、5以上20以下に設定して下さい") &&
         require(IsWithin(ToDouble(distance), 0, kLargestDistance), Offset_Value_BOX,
                 u"ラインからの距離 hは、0以上20以下に設定して下さい") &&
         require(IsWithin(ToDouble(weight), kThinnestFrame, kThickestFrame), WAKU_Weight,
                 u"0.5以上、6.0以下の値を入力して下さい。", forms::kDefaultTitle);
}

// Relies on CheckFields having passed, since the three boxes are converted here without another
// test.
void Moji_TO_TEXTBOX::SaveSettings() {
  BaseSet_MOJI_FONT_SIZE(session_, ToInt32(Font_SIZE_TEXTBOX.Value()));
  BaseSet_TBOX_Offset_Value(session_, ToInt32(Offset_Value_BOX.Value()));
  BaseSet_TBXW(session_, ToSingle(WAKU_Weight.Value()));
  LineSet_FONT_NAME(session_, FONT_NAME.Value());
  LineSet_FONT_COLOR(session_, Stored(Moji_Color_PX));
  // The toolbar shows the text colour too, so it is repainted whenever the colour is stored.
  session_.services.toolbar.PaintTextColor(Moji_Color_PX.BackColor());
  LineSet_BACK_COLOR(session_, Stored(BACK_Color_PX));
  LineSet_FONT_BOLD(session_, Stored(FONT_BOLD));
  LineSet_FONT_ITALIC(session_, Stored(FONT_ITALIC));
  LineSet_FONT_FILL(session_, FONT_Slider.Value());
  LineSet_ShowShadow(session_, Stored(Shadow));
  LineSet_WAKU_UMU(session_, Stored(WAKU_UMU));
  LineSet_WAKU_COLOR(session_, Stored(WAKU_COLOR));
  LineSet_WAKU_SENSHU(session_, WAKU_SENSHU.Index());
  LineSet_WAKU_SENHONSUU(session_, WAKU_HONSU.Index());
}

// The settings are read once, before the loop. Read inside it, they would wipe out unsaved entries
// each time the user came back from the shadow settings. The inner CarryOn lets the dialog return
// even when the shadow settings fail.
void MojiForm_Show_Loop(Session& session) {
  CarryOn([&] {
    auto& dialog = session.The<Moji_TO_TEXTBOX>();
    dialog.Load();
    dialog.ReadSettings();
    while (dialog.ShowUntilOkOrShadow()) CarryOn(session.services.dialogs.ShowShadowSettings);
  });
}

}  // namespace tarvelo
