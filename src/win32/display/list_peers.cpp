// The peers of list boxes and drop-down lists.
#include <algorithm>
#include <utility>

#include "win32/display/peer.h"
#include "win32/display/theme.h"
#include "win32/wide.h"

namespace tarvelo::win32 {
namespace {

using forms::Input;
using forms::kNoItem;
using forms::ListStyle;

// Changes only the rows that differ, which is quick and keeps the scroll position.
class RowMirror {
 public:
  RowMirror(UINT insert, UINT remove) : insert_(insert), remove_(remove) {}

  void Update(HWND window, const forms::ItemList& list) {
    const int count = list.Count();
    int first = static_cast<int>(rows_.size());
    int old_end = first;
    int new_end = count;
    if (std::exchange(revision_, list.Revision()) != list.Revision()) {
      first = 0;
      while (first < std::min(old_end, new_end) && rows_[first] == list.Item(first)) ++first;
      while (first < std::min(old_end, new_end) && rows_[old_end - 1] == list.Item(new_end - 1)) {
        --old_end;
        --new_end;
      }
    }
    for (int row = old_end - 1; row >= first; --row) Send(window, remove_, row);
    rows_.erase(rows_.begin() + first, rows_.begin() + old_end);
    for (int row = first; row < new_end; ++row) {
      Send(window, insert_, row, Wide(*rows_.insert(rows_.begin() + row, list.Item(row))));
    }
  }

 private:
  UINT insert_;
  UINT remove_;
  std::vector<Text> rows_;
  int revision_ = 0;
};

class ListPeer : public PeerOf<forms::ListBox> {
 public:
  using PeerOf::PeerOf;

 private:
  bool HasTicks() const { return model_.Options().style == ListStyle::kTicked; }
  int RowHeight() const { return static_cast<int>(Send(window_, LB_GETITEMHEIGHT)); }
  std::optional<int> UsualBackground() const override { return COLOR_WINDOW; }

  WindowKind Describe() const override {
    constexpr DWORD kStyles[] = {0, LBS_MULTIPLESEL, LBS_EXTENDEDSEL, LBS_OWNERDRAWFIXED};
    return {WC_LISTBOXW,
            kStyles[static_cast<int>(model_.Options().style)] | LBS_NOTIFY | LBS_HASSTRINGS |
                LBS_NOINTEGRALHEIGHT | LBS_USETABSTOPS | WS_VSCROLL | WS_HSCROLL,
            WS_EX_CLIENTEDGE};
  }

  void MirrorLook() override {
    const std::vector<int>& stops = model_.TabStops();
    Send(window_, LB_SETTABSTOPS, stops.size(), stops.data());
    MirrorScrollWidth();
    if (!HasTicks()) return;
    constexpr int kTwipsPerPoint = 20;
    constexpr int kLeading = 60;
    const int twips = static_cast<int>(model_.GetFont().points * kTwipsPerPoint) + kLeading;
    Send(window_, LB_SETITEMHEIGHT, 0, site_.surface.GetScale().Pixels(twips));
  }

  void MirrorItems() override {
    rows_.Update(window_, model_);
    if (model_.Options().scrolls_to_widest) MirrorScrollWidth();
  }

  // Forms reckon the scroll width from the size of a character on a plain screen, which the
  // widest item, measured in the list's own font, may exceed at another resolution.
  void MirrorScrollWidth() {
    int width = site_.surface.GetScale().Enlarged(model_.ScrollWidthPixels());
    if (model_.Options().scrolls_to_widest) width = std::max(width, WidestRow());
    Send(window_, LB_SETHORIZONTALEXTENT, width);
  }

  // With a character's room to spare, as a list draws its text a little in from its edge.
  int WidestRow() const {
    const WindowDc dc{window_};
    const Selected font{dc.Get(), reinterpret_cast<HFONT>(Send(window_, WM_GETFONT))};
    SIZE letters{};
    GetTextExtentPoint32W(dc.Get(), kLetters, static_cast<int>(std::size(kLetters)) - 1, &letters);
    // The average character as the list reckons it, which its tab stops count in quarters.
    const int character = (letters.cx / 26 + 1) / 2;
    std::vector<int> stops = model_.TabStops();
    for (int& stop : stops) stop = MulDiv(stop, character, 4);
    int widest = 0;
    for (const Text& item : model_.Items()) {
      const DWORD size = GetTabbedTextExtentW(dc.Get(), Wide(item), static_cast<int>(item.size()),
                                              static_cast<int>(stops.size()),
                                              stops.empty() ? nullptr : stops.data());
      widest = std::max(widest, static_cast<int>(LOWORD(size)));
    }
    return widest == 0 ? 0 : widest + character;
  }

  static constexpr wchar_t kLetters[] = L"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";

  void MirrorValue() override {
    const int index = model_.Index();
    if (model_.SelectsSeveral()) {
      for (int row = 0; row < model_.Count(); ++row) {
        const bool selected = model_.IsSelected(row);
        if ((Send(window_, LB_GETSEL, row) > 0) != selected)
          Send(window_, LB_SETSEL, selected, row);
      }
      if (index != kNoItem) Send(window_, LB_SETCARETINDEX, index);
      return;
    }
    if (Send(window_, LB_GETCURSEL) != index) Send(window_, LB_SETCURSEL, index);
    if (!HasTicks()) return;
    for (int row = 0; row < model_.Count(); ++row) {
      Send(window_, LB_SETITEMDATA, row, model_.IsTicked(row));
    }
    InvalidateRect(window_, nullptr, FALSE);
  }

  void OnCommand(UINT code) override {
    if (code == LBN_DBLCLK) return Input::DoubleClick(model_);
    if (code != LBN_SELCHANGE) return;
    if (model_.SelectsSeveral()) {
      std::vector<int> selected(Send(window_, LB_GETSELCOUNT));
      Send(window_, LB_GETSELITEMS, selected.size(), selected.data());
      Input::Select(model_, static_cast<int>(Send(window_, LB_GETCARETINDEX)), selected);
    } else {
      Input::Choose(model_, static_cast<int>(Send(window_, LB_GETCURSEL)));
    }
    Settle();
  }

  std::optional<LRESULT> Intercept(const Message& message) override {
    if (message.id == WM_MOUSEMOVE) Input::Hover(model_, RowAt(message.lparam));
    if (!HasTicks()) return std::nullopt;
    if (message.id == WM_CHAR && message.wparam == L' ') {
      Input::ToggleTick(model_, model_.Index());
      return 0;
    }
    const bool pressed = message.id == WM_LBUTTONDOWN || message.id == WM_LBUTTONDBLCLK;
    const int x = LOWORD(message.lparam) + GetScrollPos(window_, SB_HORZ);
    if (!pressed || x >= RowHeight()) return std::nullopt;
    const int row = RowAt(message.lparam);
    Input::Choose(model_, row);
    Input::ToggleTick(model_, row);
    return 0;
  }

  int RowAt(LPARAM point) const {
    const LRESULT found = Send(window_, LB_ITEMFROMPOINT, 0, point);
    return HIWORD(found) == 0 && LOWORD(found) < model_.Count() ? LOWORD(found) : kNoItem;
  }

  void OnDrawItem(const DRAWITEMSTRUCT& item) override {
    const int row = static_cast<int>(item.itemID);
    if (row < 0 || row >= model_.Count()) return;
    const HDC dc = item.hDC;
    FillRect(dc, &item.rcItem, OnColor(dc));

    RECT text = item.rcItem;
    text.left += RowHeight();
    RECT box = Shrunk({item.rcItem.left, text.top, text.left, text.bottom}, 1);
    const bool ticked = model_.IsTicked(row);
    if (!DrawThemedButton(nullptr, dc, BP_CHECKBOX,
                          ticked ? CBS_CHECKEDNORMAL : CBS_UNCHECKEDNORMAL, box)) {
      DrawFrameControl(dc, &box, DFC_BUTTON, DFCS_BUTTONCHECK | (ticked ? DFCS_CHECKED : 0));
    }

    if ((item.itemState & ODS_SELECTED) != 0) {
      FillRect(dc, &text, GetSysColorBrush(COLOR_HIGHLIGHT));
      SetTextColor(dc, GetSysColor(COLOR_HIGHLIGHTTEXT));
    }
    text.left += 2;
    SetBkMode(dc, TRANSPARENT);
    DrawTextW(dc, Wide(model_.Item(row)), -1, &text, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
  }

  RowMirror rows_{LB_INSERTSTRING, LB_DELETESTRING};
};

class ComboPeer : public PeerOf<forms::ComboBox> {
 public:
  using PeerOf::PeerOf;

 private:
  bool IsEditable() const { return model_.Options().editable; }
  std::optional<int> UsualBackground() const override { return COLOR_WINDOW; }

  WindowKind Describe() const override {
    const DWORD style = IsEditable() ? CBS_DROPDOWN | CBS_AUTOHSCROLL : CBS_DROPDOWNLIST;
    return {WC_COMBOBOXW, style | WS_VSCROLL};
  }

  // The window's height is that of its open list.
  int WindowHeight(int /*wanted*/) const override { return site_.surface.GetScale().Enlarged(320); }

  HWND InnerWindow() const override { return FindWindowExW(window_, nullptr, WC_EDITW, nullptr); }

  bool KeepsKey(int key) const override {
    return (key == VK_RETURN || key == VK_ESCAPE) && Send(window_, CB_GETDROPPEDSTATE) != 0;
  }

  void MirrorLook() override {
    const int width = model_.DroppedWidthPixels();
    if (width > 0) Send(window_, CB_SETDROPPEDWIDTH, width);
  }

  void MirrorItems() override { rows_.Update(window_, model_); }

  void MirrorValue() override {
    const bool typed = IsEditable() && model_.Index() == kNoItem;
    if (typed && WindowText(window_) == model_.Value()) return;
    if (Send(window_, CB_GETCURSEL) != model_.Index() || WindowText(window_) != model_.Value()) {
      Send(window_, CB_SETCURSEL, model_.Index());
      InvalidateRect(window_, nullptr, TRUE);
    }
    if (typed) ShowText(window_, model_.Value());
  }

  void OnCommand(UINT code) override {
    if (code == CBN_DROPDOWN) Input::DropDown(model_);
    if (code == CBN_EDITCHANGE) Input::Edit(model_, WindowText(window_));
    if (code != CBN_SELCHANGE) return;
    Input::Choose(model_, static_cast<int>(Send(window_, CB_GETCURSEL)));
    Settle();
  }

  void Observe(const Message& message) override {
    if (message.id == WM_SETTEXT && message.window == window_ && !site_.mirroring) {
      Input::Edit(model_, WindowText(window_));
    }
  }

  RowMirror rows_{CB_INSERTSTRING, CB_DELETESTRING};
};

}  // namespace

std::unique_ptr<Peer> MakeListPeer(forms::ListBox& list, Site& site) {
  return std::make_unique<ListPeer>(list, site);
}

std::unique_ptr<Peer> MakeComboPeer(forms::ComboBox& box, Site& site) {
  return std::make_unique<ComboPeer>(box, site);
}

}  // namespace tarvelo::win32
