// The list of the function keys' presets.
#include "toolbars/key_list_dialog.h"

#include "core/helpers.h"
#include "runtime/convert.h"
#include "toolbars/toolbar.h"

namespace tarvelo {
namespace {

// Shows one row per function key, with the position it holds, the preset name at that position and
// a release button. Design builds the rows, and FillRows fills them at each activation and after a
// release. Only positions are read from the key list; the names come from Combo1 of the toolbar in
// use. Excel_Stop on load is paired with Excel_Start on unload.
constexpr int kFirstRowTop = 420;
constexpr int kRowPitch = 345;
// With twelve keys this is 420 + 12 * 345 + 105 = 4665, so the buttons and the form's height
// follow the number of rows.
constexpr int kButtonsTop = kFirstRowTop + kFunctionKeyCount * kRowPitch + 105;

forms::Font LabelFont() { return {forms::kGothic, 9}; }

Text PositionText(int16_t position) {
  if (position == kFreeKey) return u"未設定";
  return u"第" + ToWide(ZeroPadded(position + 1, 2)) + u"行目";
}

}  // namespace

void ShowKeyList(Session& session) {
  session.The<IppatsuList>().ShowModal();
  FKeyLabels_Refresh(session);
}

void IppatsuList::Design() {
  Describe(u"ファンクションｷｰによる一発呼出し一覧表", {6900, kButtonsTop + 480});
  Place({{Label1, {150, 150, 5700, 210}, u" キー    位置　　　　　属性の名前"}});
  Label1.SetFont(LabelFont());
  for (int row = 0; row <= kLastRow; ++row) DesignRow(row);
  Place({
      {kaijyo[kReleaseAll], {4380, kButtonsTop, 1140, 345}, u"全解除"},
      {Command1, {5610, kButtonsTop, 1140, 345}, u"閉じる"},
  });
  SetTabOrder({&Command1});
  SetCancelButton(Command1);
  kaijyo[kReleaseAll].on_click = [this] { Release(kAllKeys, u"全設定"); };
  Command1.on_click = [this] { Unload(); };
}

void IppatsuList::DesignRow(int row) {
  const int key = row + 1;
  const int top = kFirstRowTop + row * kRowPitch;
  const int text_top = top + 60;
  Place({
      {FLabel[row], {240, text_top, 600, 195}, u"Ｆ" + ToWide(ToText(key))},
      {ITI[row], {960, text_top, 1140, 195}},
      {MEISHOW[row], {2220, text_top, 3690, 195}},
      {kaijyo[row], {6000, top, 750, 315}, u"解除"},
      {Add<forms::Line>(), forms::Line::Between({150, top - 15}, {5910, top - 15})},
  });
  // The separator is the last item placed above, which is why back() finds it; a control added
  // after it would be coloured grey instead.
  Placed().back()->SetForeColor(forms::Rgb(200, 200, 200));
  for (forms::Label* label : {&FLabel[row], &ITI[row], &MEISHOW[row]}) {
    label->SetFont(LabelFont());
    label->Configure({.mnemonic = false});
  }
  // The key is captured by value, as the local is gone by the time of a click.
  kaijyo[row].on_click = [this, key] { Release(key, u"F" + ToText(key) + u" キーの設定"); };
}

void IppatsuList::OnLoad() { Excel_Stop(session_); }
void IppatsuList::OnUnload() { Excel_Start(session_); }

void IppatsuList::FillRows() {
  const forms::ComboBox& presets = ToolbarInUse(session_).Combo1;
  bool any_held = false;
  for (int row = 0; row <= kLastRow; ++row) {
    const int16_t position = FKeyList_Read(session_, row + 1);
    const bool held = position != kFreeKey;
    ITI[row].SetCaption(PositionText(position));
    MEISHOW[row].SetCaption(held ? presets.Item(position) : Text{});
    kaijyo[row].SetEnabled(held);
    any_held = any_held || held;
  }
  kaijyo[kReleaseAll].SetEnabled(any_held);
}

void IppatsuList::Release(int key, TextView what) {
  if (!GetDisplay().AskYesNo(what + u"を解除しても良いですか？", u"確認")) return;
  FKeyList_Clear(session_, key);
  FillRows();
}

}  // namespace tarvelo
