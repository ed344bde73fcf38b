// The four pages of the loop warning.
#include "redraw/loop_warning.h"

#include "core/helpers.h"

namespace tarvelo {
namespace {

constexpr int kFirstPage = 1;
constexpr int kLastPage = 4;

// Indexed by page less `kFirstPage`, so the order has to match that of the pictures in `ShowPage`.
constexpr TextView kPageTexts[kLastPage] = {
    u"再作図しようとした工程は、下図のような\n環状内の１工程です。このまま再作図を\n"
    u"行うと、工程間がずれる場合があります。",
    u"[再作図中止]を選び、例えば、下図のように「工程Ｄ」を選択し、[Delete]キーで削除します。",
    u"これで環状にならないので、「工程Ａ」、\n「工程Ｂ」、「工程Ｃ」に対し、工程間が\n"
    u"ずれる事無く再作図が出来ます。",
    u"又は、[再作図続行]を選び、始点と終点の相対位置と実働作業日数を変える事無く"
    u"再作図を行うと大丈夫です。"};

}  // namespace

Attention::Attention(Session& session) : Form(session.display, u"Attention"), session_(session) {}

bool Attention::Ask() {
  // Cleared before each showing, so an earlier yes cannot answer for this one. Only `Command5`
  // sets it; unloading in another way leaves it a no.
  ReDraw_Continue = false;
  ShowModal();
  return ReDraw_Continue;
}

void Attention::Design() {
  Describe(u"注意", {5700, 4380}, {.close_command = false});
  constexpr forms::Rect kPicture{150, 960, 5400, 2775};
  Place({
      {Label1, {150, 150, 5400, 720}},
      {Image1, kPicture, u"redraw/ring"},
      {Image2, kPicture, u"redraw/ring_selected"},
      {Image3, kPicture, u"redraw/ring_opened"},
      {Image4, kPicture, u"redraw/same_span"},
      {Command1, {3000, 3885, 1230, 345}, u"再作図中止"},
      {Command5, {4320, 3885, 1230, 345}, u"再作図続行"},
      {Command2, {150, 3885, 1050, 345}, u"対処方法"},
      {Command3, {150, 3885, 1050, 345}, u"戻る"},
      {Command4, {1290, 3885, 1050, 345}},
  });
  Label1.SetFontSize(10.5);

  SetCancelButton(Command1);
  Command1.on_click = [this] { Unload(); };
  Command2.on_click = [this] { ShowPage(kFirstPage + 1); };
  Command3.on_click = [this] { ShowPage(page_ - 1); };
  // On the last page this button goes back instead, from 4 to 3, because `Command3` is hidden
  // there. `ShowPage` changes its caption to suit.
  Command4.on_click = [this] { ShowPage(page_ == kLastPage ? page_ - 1 : page_ + 1); };
  Command5.on_click = [this] {
    // Set before unloading, so that the answer is in place when `ShowModal` returns to `Ask`.
    ReDraw_Continue = true;
    Unload();
  };
}

void Attention::OnLoad() {
  Sound_Beep(session_, Sound::kExclamation);
  // Also resets `page_`, so each load begins at the first page, wherever the last one ended.
  ShowPage(kFirstPage);
}

void Attention::ShowPage(int page) {
  page_ = page;
  Label1.SetCaption(kPageTexts[page - kFirstPage]);
  int number = kFirstPage;
  for (forms::Picture* image : {&Image1, &Image2, &Image3, &Image4}) {
    // The four pictures share one rectangle, so just one may be visible. For page 3 the count
    // matches at `Image3` alone.
    image->SetVisible(number++ == page);
  }
  // `Command2` and `Command3` share one place and are never visible together. Page 1 shows
  // `Command2`, pages 2 and 3 show `Command3` and `Command4`, and page 4 shows `Command4` alone.
  Command2.SetVisible(page == kFirstPage);
  Command3.SetVisible(page != kFirstPage && page != kLastPage);
  Command4.SetVisible(page != kFirstPage);
  Command4.SetCaption(page == kLastPage ? u"戻る" : u"進む");
}

}  // namespace tarvelo
