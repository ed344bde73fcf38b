// The peer of buttons, check boxes and options, with the painting of pictures and coloured faces.
#include "win32/display/peer.h"
#include "win32/display/theme.h"
#include "win32/wide.h"

namespace tarvelo::win32 {
namespace {

using forms::Kind;
using forms::kNoColor;

// Shows a button, check box or option of the form as a native window and reports its clicks to the
// model. State flows one way, from model to window, through the Mirror methods; a click only goes
// up as input. Windows paints the ordinary ones. Button-like controls with a picture or colour,
// and all button-like toggles, are painted in OnCustomDraw from back to front: backdrop, face,
// focus rectangle, contents.
constexpr int kFaceInset = 3;
constexpr COLORREF kDownColor = RGB(204, 228, 247);

class ButtonPeer : public PeerOf<forms::ButtonBase> {
 public:
  using PeerOf::PeerOf;

 private:
  // None of them changes by itself: the form decides what a click does.
  WindowKind Describe() const override {
    const DWORD face = BS_MULTILINE | (model_.IsButtonLike() ? BS_PUSHLIKE : 0);
    if (model_.GetKind() == Kind::kCheckBox) return {WC_BUTTONW, face | BS_CHECKBOX};
    if (model_.GetKind() == Kind::kOptionButton) return {WC_BUTTONW, face | BS_RADIOBUTTON};
    const bool is_default = model_.Owner().DefaultButton() == &model_;
    return {WC_BUTTONW, BS_MULTILINE | (is_default ? BS_DEFPUSHBUTTON : 0U)};
  }

  bool IsOn() const {
    // The kind is tested first because a plain button is no Toggle, and the cast would be invalid
    // for it.
    return model_.GetKind() != Kind::kButton && static_cast<forms::Toggle&>(model_).Value();
  }

  void MirrorLook() override {
    // A theme has its own colour for the caption.
    if (!model_.IsButtonLike() && model_.ForeColor() != kNoColor) SetWindowTheme(window_, L"", L"");
    Peer::MirrorLook();
  }

  void MirrorValue() override { Send(window_, BM_SETCHECK, IsOn() ? BST_CHECKED : BST_UNCHECKED); }

  void OnCommand(UINT code) override {
    if (code == BN_CLICKED) forms::Input::Click(model_);
  }

  LRESULT OnCustomDraw(const NMCUSTOMDRAW& draw) override {
    const bool plain = model_.GetPicture().name.empty() && model_.BackColor() == kNoColor &&
                       model_.ForeColor() == kNoColor && model_.GetKind() == Kind::kButton;
    if (plain || !model_.IsButtonLike()) return CDRF_DODEFAULT;

    const RECT area = ClientArea(window_);
    // Down means switched on or being pressed at the moment.
    const bool down = IsOn() || (draw.uItemState & CDIS_SELECTED) != 0;
    site_.surface.PaintBackdrop(draw.hdc, window_, area);
    DrawFace(draw.hdc, area, down, (draw.uItemState & CDIS_HOT) != 0);
    RECT inside = Shrunk(area, kFaceInset);
    // Windows keeps the focus rectangle hidden until the keyboard is used, and this window follows
    // that state.
    if (GetFocus() == window_ && (Send(window_, WM_QUERYUISTATE) & UISF_HIDEFOCUS) == 0) {
      DrawFocusRect(draw.hdc, &inside);
    }
    // Shifted after the focus rectangle is drawn, so only picture and caption move.
    if (down) OffsetRect(&inside, 1, 1);
    DrawContents(draw.hdc, inside);
    return CDRF_SKIPDEFAULT;
  }

  void DrawFace(HDC dc, RECT area, bool down, bool hot) const {
    // Disabled wins over hot. The pressed state is not asked of the theme, but drawn below.
    const int state = !model_.IsUsable() ? PBS_DISABLED : hot ? PBS_HOT : PBS_NORMAL;
    if (!DrawThemedButton(window_, dc, BP_PUSHBUTTON, state, area)) {
      DrawFrameControl(dc, &area, DFC_BUTTON, DFCS_BUTTONPUSH | (down ? DFCS_PUSHED : 0));
    }
    const RECT face = Shrunk(area, 2);
    const COLORREF color = ToColorRef(model_.BackColor(), COLOR_BTNFACE);
    // A colour of the control's own takes precedence over the tint for down; the frame below then
    // still shows the state.
    if (color != GetSysColor(COLOR_BTNFACE)) {
      FillRect(dc, &face, SolidBrush(dc, color));
    } else if (down) {
      FillRect(dc, &face, SolidBrush(dc, kDownColor));
    }
    // A theme's own pressed look would be hidden by a colour, or else drown the picture.
    if (!down) return;
    // Two nested one-pixel frames make an edge two pixels wide.
    for (const int inset : {1, 2}) {
      const RECT edge = Shrunk(area, inset);
      FrameRect(dc, &edge, GetSysColorBrush(COLOR_HIGHLIGHT));
    }
  }

  // The picture above the caption, the two centred together.
  void DrawContents(HDC dc, const RECT& area) {
    const Image& image = site_.surface.ImageFor(model_.GetPicture());
    const Text& caption = model_.Caption();
    const Selected font{dc, site_.surface.FontFor(model_.GetFont())};
    constexpr UINT kFormat = DT_CENTER | DT_WORDBREAK | DT_NOCLIP;
    RECT text = area;
    // DT_CALCRECT draws nothing but measures the wrapped caption and changes the rectangle, which
    // is therefore set anew before the real drawing.
    const int text_height =
        caption.empty() ? 0 : DrawTextW(dc, Wide(caption), -1, &text, kFormat | DT_CALCRECT);
    // In an area 60 high, a picture of 32 and a caption of 16 leave 12, so the picture starts 6
    // below the top. Contents that are too tall stick out equally above and below.
    const int top = area.top + (HeightOf(area) - image.Size().cy - text_height) / 2;
    image.DrawCentered(dc, {area.left, top, area.right, top + image.Size().cy}, !model_.IsUsable());

    text = {area.left, top + image.Size().cy, area.right, area.bottom};
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, model_.IsUsable() ? ToColorRef(model_.ForeColor(), COLOR_BTNTEXT)
                                       : GetSysColor(COLOR_GRAYTEXT));
    DrawTextW(dc, Wide(caption), -1, &text, kFormat);
  }
};

}  // namespace

std::unique_ptr<Peer> MakeButtonPeer(forms::ButtonBase& button, Site& site) {
  return std::make_unique<ButtonPeer>(button, site);
}

}  // namespace tarvelo::win32
