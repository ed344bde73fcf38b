// The full display's layout, and how a theme dresses it.
#include "toolbars/full_toolbar.h"

#include "core/helpers.h"
#include "core/settings.h"
#include "toolbars/refreshers.h"
#include "toolbars/themes.h"

namespace tarvelo {
namespace {

// Lays out the full toolbar from fixed coordinates and colours it from the stored theme. Design
// places the controls and connects the events; after that ApplyTheme, reached through
// ShowRightClickForms, repaints buttons, wallpaper, background and lines from the settings.
// Command12 moves the stored theme on and raises ThemeColorAsk, which makes ApplyTheme ask for a
// colour when the user's own theme is stored. ShowActiveLook handles the function key caption
// separately, as that also depends on the window being active.
constexpr forms::Size kSize{9885, 2445};

struct Stroke {
  forms::Point from;
  forms::Point to;
};

// Entry n - 1 draws Line1[n], so the order matters: the first ten are the frame that ApplyTheme
// hides under a wallpaper, and the last three stay visible.
constexpr Stroke kStrokes[ToolBarForm1::kLastLine] = {
    // The grip, and the rows beside it
    {{150, 0}, {150, 2610}},
    {{160, 450}, {9885, 450}},
    {{160, 960}, {9885, 960}},
    {{160, 1440}, {9885, 1440}},
    {{160, 1970}, {9885, 1970}},
    {{4275, 1440}, {4275, 1965}},
    // The edges
    {{0, 2430}, {9870, 2430}},
    {{0, 0}, {0, 2445}},
    {{9875, 0}, {9875, 2445}},
    {{0, 0}, {9885, 0}},
    // Before each four function keys
    {{6900, 1965}, {6900, 2430}},
    {{7905, 1970}, {7905, 2430}},
    {{8880, 1970}, {8880, 2430}},
};

forms::Color UserColor(Session& session) { return HexText_ToLong(BaseGet_TBCLRI(session)); }

}  // namespace

void ToolBarForm1::Design() {
  DesignShared(kSize);
  SetFont({forms::kProportionalGothic, 9});
  Place({{kabegami, {0, 0, kSize.width, kSize.height}}});
  kabegami.Configure({.stretch = true});
  for (int line = 1; line <= kLastLine; ++line) {
    const Stroke& stroke = kStrokes[line - 1];
    Place({{Line1[line], forms::Line::Between(stroke.from, stroke.to)}});
  }
  SetDecorationColor(forms::kBlack);
  DesignRows();
  DesignKeyBoxes();

  ConnectFace(kabegami);
  Command12.on_click = [this] { Command12_Click(); };
  // Losing activity hides the caption at once; regaining it goes through ShowActiveLook, which
  // also sets its colour again.
  on_window_active = [this](bool active) {
    if (!active) return Label1.SetVisible(false);
    CarryOn([this] { ShowActiveLook(); });
  };
}

void ToolBarForm1::DesignRows() {
  const auto at = [](int top, int left = 225) { return RowPlace{{left, top}, 380}; };
  const Row basic = BasicRow(2715);
  const Row line = LineRow(840);
  PlaceRow(basic, at(45));
  PlaceRow(line, at(525));
  PlaceRow(JointRow(), at(1020));
  PlaceRow(RedrawRow(), at(1530));
  PlaceRow({{&Command12, 1215}}, at(1530, 2985));
  PlaceRow(EncipherRow(), at(1530, 4365));
  PlaceRow({{&Command11, kCipherButtonWidth}}, at(1530, 7785));
  PlaceRow(RightClickRow(), at(2010));
  const Row last = {{&Command10}, {&Command11}, {&ANGOCHR}, {&ANKETA}, {&Command12}};
  SetTabOrder(ControlsOf({basic, line, JointRow(), RedrawRow(), RightClickRow(), last}));

  Command9.SetCaption(u"ライン編集");
  Command12.SetCaption(u"フォームの色");
  Command12.SetFontSize(8.25F);
  Combo8.SetValue(u"下");
  // Hidden until ShowRightClickForms is called with true.
  for (const RowItem& item : RightClickRow()) item.control->SetVisible(false);
}

void ToolBarForm1::DesignKeyBoxes() {
  constexpr int kGroupSize = 4;
  constexpr int kGroupGap = 75;
  constexpr int kBoxWidth = 225;
  Place({{Label1,
          {4290, 2100, 2490, 270},
          u"ファンクションキー登録状況",
          u"このラベルをクリックすると一覧表が表示されます"}});
  Label1.SetFontSize(9.75F);
  Label1.Configure({.align = forms::Align::kRight});
  for (int at = 0; at < kFunctionKeyCount; ++at) {
    // Integer division adds one gap per full group: the box for at = 3 runs from 7650 to 7875 and
    // the next starts at 7950, which leaves room for the stroke at 7905.
    const int left = 6975 + at * kBoxWidth + at / kGroupSize * kGroupGap;
    Place({{FKey[at + 1], {left, 2000, kBoxWidth, 410}}});
  }
}

void ToolBarForm1::ScreenCheak() {
  Toolbar::ScreenCheak();
  CarryOn([this] { ShowActiveLook(); });
}

void ToolBarForm1::ShowRightClickForms(bool shown) {
  for (const RowItem& item : RightClickRow()) item.control->SetVisible(shown);
  ApplyTheme();
}

void ToolBarForm1::ShowActiveLook() {
  Label1.SetVisible(true);
  const bool on_user_color = BaseGet_ToolBarColor(session_) == kUserTheme;
  Label1.SetForeColor(on_user_color ? InkFor(UserColor(session_)) : forms::kBlack);
}

// A list would answer Home too, by choosing its first item, and F4 by opening.
bool ToolBarForm1::Consumes(int key) const {
  const bool answered = key == forms::kKeyHome || (key >= forms::kKeyF1 && key <= forms::kKeyF12);
  // With no active control the cast gets null and yields null, so the key is not consumed.
  return answered && dynamic_cast<const forms::ComboBox*>(ActiveControl()) != nullptr;
}

void ToolBarForm1::Command12_Click() {
  // Raised before the refresh, so that an ApplyTheme run from then on asks for the colour if the
  // user's own theme has become the stored one.
  ThemeColorAsk = true;
  if (const auto next = ThemeAfter(BaseGet_ToolBarColor(session_))) {
    BaseSet_ToolBarColor(session_, Text{*next});
  }
  Refresh_MouseMode(session_);
  ShowActiveLook();
}

void ToolBarForm1::ApplyTheme() {
  const Theme& theme = ThemeOf(BaseGet_ToolBarColor(session_));
  const bool own_color = theme.code == kUserTheme;
  // Asked before the colour is read below, so that a new choice shows in this same pass.
  if (own_color && ThemeColorAsk) UserColor_Pick();
  SetButtonColor(GetDisplay().ResolveColor(theme.buttons));

  const std::optional<Text> wallpaper = WallpaperPath(session_, theme);
  for (int line = 1; line <= kLastFrameLine; ++line) Line1[line].SetVisible(!wallpaper);
  if (wallpaper) {
    kabegami.SetPictureFile(*wallpaper);
    SetDecorationColor(forms::kBlack);
    return;
  }
  // Removes the picture of an earlier wallpaper theme, which would otherwise go on covering the
  // background colour.
  kabegami.SetPicture({});
  SetBackColor(own_color ? UserColor(session_) : GetDisplay().ResolveColor(forms::kButtonFace));
  // Must follow SetBackColor, since the ink is chosen from the background now in force.
  SetDecorationColor(InkFor(BackColor()));
}

// Two of the buttons show the colours of the text and of the line instead.
void ToolBarForm1::SetButtonColor(forms::Color color) {
  for (forms::Control* control : Placed()) {
    if (control == &Check9 || control == &Command2) continue;
    // Controls that are not buttons, such as the lists and labels, keep their colours.
    if (dynamic_cast<forms::ButtonBase*>(control) != nullptr) control->SetBackColor(color);
  }
}

void ToolBarForm1::SetDecorationColor(forms::Color color) {
  for (forms::Line& line : Line1) line.SetForeColor(color);
  Label1.SetForeColor(color);
}

void ToolBarForm1::UserColor_Pick() {
  // Lowered before the dialog opens, so that cancelling does not bring the question back each time
  // the theme is applied; the stored colour then stays.
  ThemeColorAsk = false;
  if (const auto color = GetDisplay().PickColor(UserColor(session_))) {
    BaseSet_TBCLRI(session_, Long_ToHexText(*color));
  }
}

}  // namespace tarvelo
