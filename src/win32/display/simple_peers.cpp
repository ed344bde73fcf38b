// The peers of labels, pictures, frames, tabs, arrows and gauges, and the choice of a peer.
#include "win32/display/peer.h"

#include <uxtheme.h>

#include <algorithm>

#include "win32/wide.h"

namespace tarvelo::win32 {
namespace {

using forms::Input;

WindowKind StaticWindow(DWORD style, forms::Border border) {
  return {WC_STATICW, style | SS_NOTIFY | (border == forms::Border::kLine ? WS_BORDER : 0U),
          border == forms::Border::kSunken ? WS_EX_STATICEDGE : 0U};
}

class LabelPeer : public PeerOf<forms::Label> {
 public:
  using PeerOf::PeerOf;

 private:
  bool IsPassive() const override { return true; }

  WindowKind Describe() const override {
    constexpr DWORD kAlignments[] = {SS_LEFT, SS_CENTER, SS_RIGHT};
    const forms::LabelOptions& options = model_.Options();
    // The edit control's way of wrapping also breaks a line that has no spaces.
    return StaticWindow(kAlignments[static_cast<int>(options.align)] | SS_EDITCONTROL |
                            (options.mnemonic ? 0 : SS_NOPREFIX),
                        options.border);
  }

  void MirrorLook() override {
    ShowText(window_, model_.Caption());
    MirrorPlace();
  }

  // The text of a label of one line is a little wider at some resolutions than the form reckons,
  // and it would wrap out of sight. Such a label grows away from its alignment, as far as needed.
  RECT WindowArea(RECT wanted) const override {
    const Text& caption = model_.Caption();
    if (caption.empty() || caption.find(u'\n') != Text::npos) return wanted;
    const WindowDc dc{window_};
    const Selected font{dc.Get(), reinterpret_cast<HFONT>(Send(window_, WM_GETFONT))};
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc.Get(), &metrics);
    if (HeightOf(wanted) >= 2 * metrics.tmHeight) return wanted;
    RECT text{};
    DrawTextW(dc.Get(), Wide(caption), -1, &text,
              DT_CALCRECT | DT_SINGLELINE | (model_.Options().mnemonic ? 0U : DT_NOPREFIX));
    const int missing =
        WidthOf(text) + (model_.Options().border != forms::Border::kNone ? 4 : 0) - WidthOf(wanted);
    if (missing <= 0) return wanted;
    switch (model_.Options().align) {
      case forms::Align::kLeft:
        wanted.right += missing;
        break;
      case forms::Align::kCenter:
        wanted.left -= missing / 2;
        wanted.right += missing - missing / 2;
        break;
      case forms::Align::kRight:
        wanted.left -= missing;
        break;
    }
    return wanted;
  }

  std::optional<LRESULT> Intercept(const Message& message) override {
    if (message.id != WM_SETCURSOR || !model_.Options().hand_pointer) return std::nullopt;
    SetCursor(LoadCursorW(nullptr, IDC_HAND));
    return TRUE;
  }
};

// The picture itself is part of the backdrop, so that other controls can lie on it.
class PicturePeer : public PeerOf<forms::Picture> {
 public:
  using PeerOf::PeerOf;

 private:
  bool IsPassive() const override { return true; }

  // A sunken edge is light at the foot and right, where a white swatch would have none; a line
  // inside it gives every side one.
  WindowKind Describe() const override {
    const forms::Border border = model_.Options().border;
    WindowKind kind = StaticWindow(SS_LEFT, border);
    if (border == forms::Border::kSunken) kind.style |= WS_BORDER;
    return kind;
  }
};

class FramePeer : public PeerOf<forms::Frame> {
 public:
  using PeerOf::PeerOf;

 private:
  bool IsPassive() const override { return true; }

  WindowKind Describe() const override {
    return model_.IsOutlined() ? WindowKind{WC_BUTTONW, BS_GROUPBOX}
                               : StaticWindow(SS_LEFT, forms::Border::kNone);
  }

  void MirrorLook() override {
    // A theme has its own colour for the caption.
    if (model_.ForeColor() != forms::kNoColor) SetWindowTheme(window_, L"", L"");
    Peer::MirrorLook();
  }

  // A group box leaves its inside to the form, which does not paint under its controls.
  std::optional<LRESULT> Intercept(const Message& message) override {
    if (message.id != WM_ERASEBKGND) return std::nullopt;
    site_.surface.PaintBackdrop(reinterpret_cast<HDC>(message.wparam), window_,
                                ClientArea(window_));
    return TRUE;
  }
};

class TabsPeer : public PeerOf<forms::Tabs> {
 public:
  using PeerOf::PeerOf;

 private:
  WindowKind Describe() const override { return {WC_TABCONTROLW, TCS_FIXEDWIDTH}; }

  void MirrorLook() override {
    constexpr int kEdge = 2;
    const Scale scale = site_.surface.GetScale();
    const int count = std::max(1, static_cast<int>(model_.Pages().size()));
    Send(window_, TCM_SETITEMSIZE, 0,
         MAKELPARAM((scale.Pixels(model_.Width()) - 3 * kEdge) / count,
                    scale.Pixels(forms::Tabs::kRowHeight) - kEdge));
  }

  void MirrorItems() override {
    Send(window_, TCM_DELETEALLITEMS);
    pages_.clear();
    for (int page = 0; page < std::ssize(model_.Pages()); ++page) {
      forms::TabPage tab = model_.Pages()[page];
      if (!tab.visible) continue;
      const TCITEMW item{.mask = TCIF_TEXT, .pszText = WideBuffer(tab.caption)};
      Send(window_, TCM_INSERTITEMW, pages_.size(), &item);
      pages_.push_back(page);
    }
    MirrorLook();
    MirrorValue();
  }

  void MirrorValue() override {
    Send(window_, TCM_SETCURSEL, std::ranges::find(pages_, model_.Current()) - pages_.begin());
  }

  LRESULT OnNotify(NMHDR& header) override {
    if (header.code != TCN_SELCHANGE) return 0;
    const LRESULT tab = Send(window_, TCM_GETCURSEL);
    if (tab >= 0) Input::ChoosePage(model_, pages_[tab]);
    Settle();
    return 0;
  }

  std::optional<LRESULT> Intercept(const Message& message) override {
    if (message.id != WM_ERASEBKGND) return std::nullopt;
    site_.surface.PaintBackdrop(reinterpret_cast<HDC>(message.wparam), window_,
                                ClientArea(window_));
    return TRUE;
  }

  void Observe(const Message& message) override {
    const RECT page = site_.surface.PageArea(ClientArea(window_));
    if (message.id == WM_PAINT) site_.surface.PaintBackdrop(WindowDc{window_}.Get(), window_, page);
  }

  // The page of each tab that is shown.
  std::vector<int> pages_;
};

class UpDownPeer : public PeerOf<forms::UpDown> {
 public:
  using PeerOf::PeerOf;

 private:
  WindowKind Describe() const override { return {UPDOWN_CLASSW}; }

  // The position never moves, so that neither arrow ever reaches an end.
  void MirrorValue() override {
    Send(window_, UDM_SETRANGE32, -1, 1);
    Send(window_, UDM_SETPOS32, 0, 0);
  }

  LRESULT OnNotify(NMHDR& header) override {
    if (header.code != UDN_DELTAPOS) return 0;
    Input::Spin(model_, reinterpret_cast<NMUPDOWN&>(header).iDelta > 0);
    return TRUE;
  }

  // The arrows tell of a press before they take the mouse. A message that the step brought up has
  // taken the release meanwhile, so they would keep the mouse until the next click, which they
  // would swallow.
  void Observe(const Message& message) override {
    if (message.id != WM_LBUTTONDOWN && message.id != WM_LBUTTONDBLCLK) return;
    if (GetKeyState(VK_LBUTTON) >= 0 && GetCapture() == window_) Send(window_, WM_CANCELMODE);
  }
};

class SliderPeer : public PeerOf<forms::Slider> {
 public:
  using PeerOf::PeerOf;

 private:
  WindowKind Describe() const override { return {TRACKBAR_CLASSW, TBS_AUTOTICKS}; }

  void MirrorValue() override {
    if (Send(window_, TBM_GETRANGEMIN) != model_.Min() ||
        Send(window_, TBM_GETRANGEMAX) != model_.Max()) {
      Send(window_, TBM_SETRANGEMIN, TRUE, model_.Min());
      Send(window_, TBM_SETRANGEMAX, TRUE, model_.Max());
    }
    Send(window_, TBM_SETPOS, TRUE, model_.Value());
  }

  void OnCommand(UINT /*code*/) override {
    Input::Slide(model_, static_cast<int>(Send(window_, TBM_GETPOS)));
    Settle();
  }
};

class ProgressPeer : public PeerOf<forms::ProgressBar> {
 public:
  using PeerOf::PeerOf;

 private:
  WindowKind Describe() const override { return {PROGRESS_CLASSW, PBS_SMOOTH}; }

  void MirrorValue() override {
    Send(window_, PBM_SETRANGE32, model_.Min(), model_.Max());
    Send(window_, PBM_SETPOS, model_.Value());
  }
};

}  // namespace

std::unique_ptr<Peer> MakePeer(forms::Control& control, Site& site) {
  using forms::Kind;
  switch (control.GetKind()) {
    case Kind::kLabel:
      return std::make_unique<LabelPeer>(static_cast<forms::Label&>(control), site);
    case Kind::kPicture:
      return std::make_unique<PicturePeer>(static_cast<forms::Picture&>(control), site);
    case Kind::kFrame:
      return std::make_unique<FramePeer>(static_cast<forms::Frame&>(control), site);
    case Kind::kTabs:
      return std::make_unique<TabsPeer>(static_cast<forms::Tabs&>(control), site);
    case Kind::kUpDown:
      return std::make_unique<UpDownPeer>(static_cast<forms::UpDown&>(control), site);
    case Kind::kSlider:
      return std::make_unique<SliderPeer>(static_cast<forms::Slider&>(control), site);
    case Kind::kProgressBar:
      return std::make_unique<ProgressPeer>(static_cast<forms::ProgressBar&>(control), site);
    case Kind::kButton:
    case Kind::kCheckBox:
    case Kind::kOptionButton:
      return MakeButtonPeer(static_cast<forms::ButtonBase&>(control), site);
    case Kind::kTextBox:
      return MakeTextPeer(static_cast<forms::TextBox&>(control), site);
    case Kind::kListBox:
      return MakeListPeer(static_cast<forms::ListBox&>(control), site);
    case Kind::kComboBox:
      return MakeComboPeer(static_cast<forms::ComboBox&>(control), site);
    case Kind::kTree:
      return MakeTreePeer(static_cast<forms::Tree&>(control), site);
    default:
      return nullptr;
  }
}

}  // namespace tarvelo::win32
