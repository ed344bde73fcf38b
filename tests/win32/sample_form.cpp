// The layout and contents of the sample form.
#include "sample_form.h"

namespace tarvelo::test {

void SampleForm::Design() {
  Describe(u"見本", {7800, 4800});
  // Each rectangle is left, top, width and height. The right edges meet at 7650, as in 2400 + 5250
  // for the tabs and 6510 + 1140 for the last button, which leaves a margin of 150 in the width of
  // 7800.
  Place({
      {Add(), {150, 195, 900, 210}, u"日数(&D)"},
      {Days, {1080, 150, 900, 300}, u"10", u"実働日数"},
      {Check, {150, 570, 2100, 255}, u"休日を点線にする(&H)"},
      {Frame1, {150, 930, 2100, 1140}, u"文字の配置"},
      {Combo, {150, 2190, 2100, 300}},
      {Editable, {150, 2580, 2100, 300}},
      {Notes, {150, 2970, 2100, 1170}, u"一行目\r\n二行目は長いので途中で折り返されます。"},
      {Tabs1, {2400, 150, 5250, 3990}},
      {Add<forms::Line>(), forms::Line::Between({150, 4230}, {7650, 4230})},
      {OK, {5280, 4335, 1140, 345}, u"OK"},
      {Cancel, {6510, 4335, 1140, 345}, u"キャンセル"},
  });
  // These positions count from the frame's corner, not the form's: the last option ends at 795 +
  // 255 = 1050, inside the height of 1140.
  Place(Frame1, {{Option[0], {150, 255, 1500, 255}, u"左揃え"},
                 {Option[1], {150, 525, 1500, 255}, u"中央揃え"},
                 {Option[2], {150, 795, 1500, 255}, u"右揃え"}});
  Notes.Configure({.multi_line = true, .scroll_bar = true});
  Editable.Configure({.editable = true});
  // Sets the list styles before Fill selects and ticks items in those lists.
  DesignPages();
  Fill();
  SetDefaultButton(OK);
  SetCancelButton(Cancel);
  // Hiding keeps the form loaded with its contents, while Cancel unloads it.
  OK.on_click = [this] { Hide(); };
  Cancel.on_click = [this] { Unload(); };
}

void SampleForm::DesignPages() {
  // The pages come first, since the calls below place controls on them by number, 0 and 1.
  Tabs1.SetPages({u"リスト", u"その他"});
  Place(Tabs1, 0,
        {{List, {150, 450, 2100, 1500}},
         {Arrows, {2280, 450, 255, 1500}},
         {Several, {2700, 450, 2400, 1500}},
         {Ticked, {150, 2100, 2100, 1700}},
         {Tree1, {2700, 2100, 2400, 1700}}});
  // Kept by reference because both are needed again after they are placed: one takes the buttons,
  // the other a colour.
  auto& box = Add<forms::Frame>();
  auto& warning = Add();
  Place(Tabs1, 1,
        {{Slider1, {150, 450, 2400, 450}},
         {Bar, {2700, 525, 2400, 240}},
         {box, {150, 1050, 4950, 900}, u"ボタン"},
         {Add<forms::Shape>(), {150, 2100, 4950, 1700}},
         {Image, {300, 2250, 1200, 1200}, u"holidays/flag_fitted"},
         {Swatch, {1650, 2250, 600, 300}},
         {warning, {2400, 2250, 2550, 600}, u"ラベルの文字は幅に収まらないと折り返されます。"}});
  Place(box, {{Tool[0], {150, 300, 400, 400}},
              {Tool[1], {600, 300, 400, 400}},
              {Tool[2], {1050, 300, 400, 400}},
              {Tool[3], {1500, 300, 900, 400}, u"英数字"}});
  Several.Configure({.style = forms::ListStyle::kMultiple});
  Ticked.Configure({.style = forms::ListStyle::kTicked});
  Tree1.Configure({.editable = true});
  Swatch.Configure({.border = forms::Border::kSunken});
  Swatch.SetBackColor(forms::kBlue);
  warning.SetForeColor(forms::kRed);
  // Stops before the fourth tool, which shows text instead of a picture.
  for (int index = 0; index < 3; ++index) Tool[index].SetPicture(u"holidays/hatch09");
  Tool[2].SetBackColor(forms::Rgb(255, 255, 204));
  Tool[3].MakeButtonLike();
}

void SampleForm::Fill() {
  // Pointers to the common base let one loop fill five controls of different types.
  for (forms::ItemList* list :
       std::initializer_list<forms::ItemList*>{&Combo, &Editable, &List, &Several, &Ticked}) {
    list->SetItems({u"実線", u"点線", u"１点鎖線"});
    list->SetIndex(0);
  }
  // Selecting and ticking have to follow SetItems, which supplies the items.
  Several.SetSelected(2, true);
  Ticked.SetTicked(1, true);
  Option[0].SetValue(true);
  Tool[1].SetValue(true);
  Tree1.Add(u"K1", u"躯体工事");
  // The third argument names the parent, so K1 has to be added before K2.
  Tree1.Add(u"K2", u"基礎", u"K1");
  Tree1.Add(u"K3", u"仕上工事");
  Tree1.Select(u"K2");
  Slider1.SetRange(0, 10);
  Bar.SetValue(60);
}

}  // namespace tarvelo::test
