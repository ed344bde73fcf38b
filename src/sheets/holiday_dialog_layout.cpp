// Where the controls of the calendar dialog lie.
#include "core/helpers.h"
#include "runtime/convert.h"
#include "sheets/holiday_dialog.h"

namespace tarvelo {
namespace {

// Builds the dialog's window: one page for each kind of holiday, and a last page for precedence
// and flags. LayOut sets the page captions and then fills the pages; for a kind, PlaceKindFrame
// makes the frame, has PlaceLook fill its left side and returns it to the method that adds the
// days. The controls that the dialog works with are its members, while frames and fixed captions
// are created here with Add. Neither the calendar nor the settings are read here, only starting
// texts and control options are given.
constexpr int kOtherSettingsPage = 4;
constexpr int kPatternsPerRow = 6;

constexpr forms::LabelOptions kCentered{.align = forms::Align::kCenter};
// For month, day and week fields, which take plain numbers and so need no input method.
constexpr forms::TextBoxOptions kNumberField{.align = forms::Align::kCenter,
                                             .ime = forms::Ime::kOff};

}  // namespace

void HolidayColor_SETTING::LayOut() {
  Describe(u"休日　色　網掛　設定", {8700, 5340}, {.close_command = false});
  // Command3 lies on the form itself and below the tabs, which end at 4710, so it can be reached
  // from every page.
  Place({{SSTab1, {120, 120, 8460, 4590}}, {Command3, {7200, 4845, 1380, 375}, u"閉じる"}});
  std::vector<Text> pages;
  // The captions come in the order of kHolidayKinds, but PlaceKindFrame picks a page by the kind's
  // enum value, so the two orders must agree.
  for (const HolidayKind kind : kHolidayKinds) pages.emplace_back(NameOf(kind));
  // This caption has to stay last: pages 0 to 3 belong to the kinds, which makes this one page 4,
  // kOtherSettingsPage.
  pages.emplace_back(u"その他の設定");
  SSTab1.SetPages(pages);

  using enum HolidayKind;
  PlaceWeeks(PlaceKindFrame(kSaturday, NameOf(kSaturday)), Check1, NameOf(kSaturday));
  PlaceWeeks(
      PlaceKindFrame(
          kSunday,
          u"日曜日     ここで設定した値は、『ダブルクリックによる休日列変更』の時にも利用されます"),
      Check2, NameOf(kSunday));
  PlacePublicHolidays(PlaceKindFrame(kPublic, NameOf(kPublic)));
  PlaceSpecialLeave(PlaceKindFrame(kSpecialLeave, NameOf(kSpecialLeave)));
  PlaceOtherSettings();
}

// Every kind has its look on the left of its page, and its days on the right.
forms::Frame& HolidayColor_SETTING::PlaceKindFrame(HolidayKind kind, TextView caption) {
  // Each call makes a new frame, so a kind must be placed only once.
  auto& page = Add<forms::Frame>();
  // The page number is the enum value itself, one less than the number that the kind's controls
  // carry: special leave is page 3, and its controls have number 4.
  Place(SSTab1, static_cast<int>(kind), {{page, {150, 465, 8160, 3960}, caption}});
  PlaceLook(page, kind);
  return page;
}

void HolidayColor_SETTING::PlaceLook(forms::Frame& page, HolidayKind kind) {
  const int number = NumberOf(kind);
  auto& hatch = Add<forms::Frame>();
  Place(page, {{Add(), {345, 420, 900, 210}, u"セル色"},
               {HCellColor[number], {1395, 330, 1005, 375}},
               {hatch, {180, 840, 3435, 2400}, u"網掛け"},
               {Command6[number], {180, 3405, 1560, 375}, u"休日設定解除"},
               {KOMENTO[number], {1920, 3495, 1695, 210}}});
  for (int pattern = 1; pattern <= kPatternCount; ++pattern) {
    forms::OptionButton& option = PatternsOf(kind)[pattern];
    // Patterns count from 1, so 1 is taken off before dividing. Pattern 7 gives column 0 and row
    // 1, and lies at 165, 795 inside the hatch frame.
    const int column = (pattern - 1) % kPatternsPerRow;
    const int row = (pattern - 1) / kPatternsPerRow;
    Place(hatch, {{option, {165 + column * 525, 300 + row * 495, 480, 450}}});
    // The picture's name has the number in two digits, so pattern 7 loads holidays/hatch07.
    option.SetPicture(u"holidays/hatch" + ZeroPadded(pattern, 2));
  }
  Place(hatch, {{Add(), {165, 1950, 900, 210}, u"網掛け色"},
                {HAmiColor[number], {1215, 1860, 1005, 375}}});
  // These remain check boxes, so that being down is a state that lasts and can be read back as a
  // released colour.
  HCellColor[number].MakeButtonLike();
  HAmiColor[number].MakeButtonLike();
  KOMENTO[number].SetForeColor(forms::kRed);
}

void HolidayColor_SETTING::PlaceWeeks(forms::Frame& page, CheckBoxes& boxes, TextView day_name) {
  auto& frame = Add<forms::Frame>();
  Place(page, {{frame, {3855, 330, 4125, 2910}, u"休日にする"}});
  // Box 0 stands at the left margin and the numbered weeks are set in by 240 below it. Each box
  // lies 405 lower than the one before: week 2 is at 480, 1155.
  for (int week = 0; week <= kWeeksPerMonth; ++week) {
    const Text which = week == 0 ? u"全ての" : u"第" + ToWide(ToText(week));
    Place(frame,
          {{boxes[week], {week == 0 ? 240 : 480, 345 + week * 405, 1800, 270}, which + day_name}});
  }
}

// The two lists are just wide enough for the dates with which their rows begin.
void HolidayColor_SETTING::PlacePublicHolidays(forms::Frame& page) {
  // HI takes a day of the month or, when Combo1 names a weekday, the number of a week. Label2
  // between the two fields changes with that choice.
  Place(page, {{List1, {3855, 330, 1770, 3000}},
               {TUKI, {5790, 330, 450, 300}, u"12"},
               {Label2, {6255, 375, 540, 210}, u"/"},
               {HI, {6810, 330, 450, 300}, u"1"},
               {Combo1, {5790, 750, 1470, 300}},
               {Text1, {5790, 1170, 2190, 300}, u"祝日名"},
               {Command1, {5790, 1650, 1035, 375}, u"新規"},
               {Command2, {6945, 1650, 1035, 375}, u"削除"},
               {Furikae, {3855, 3465, 2700, 270}, u"振替休日を有効にする"}});
  List1.Configure({.sorted = true});
  TUKI.Configure(kNumberField);
  Label2.Configure(kCentered);
  HI.Configure(kNumberField);
  Combo1.Configure({.editable = true});
  // The date item must be added before the weekdays. It is item 0, and the click handlers use the
  // index of every later item as the weekday's number, so the loop has to start at number 1.
  Combo1.Add(u"日付");
  for (int weekday = kSundayNumber; weekday <= kSaturdayNumber; ++weekday) {
    Combo1.Add(Weekday_Name_Get(weekday));
  }
  Combo1.SetValue(u"日付");
}

void HolidayColor_SETTING::PlaceSpecialLeave(forms::Frame& page) {
  // Every call adds another label, so the three signs in the row are separate controls.
  const auto sign = [this]() -> forms::Label& {
    forms::Label& label = Add();
    label.Configure(kCentered);
    return label;
  };
  Place(page, {{List2, {3855, 330, 1470, 3000}},
               {TUKI_1, {5490, 330, 420, 300}},
               {sign(), {5925, 375, 210, 210}, u"/"},
               {HI_1, {6150, 330, 420, 300}},
               {sign(), {6585, 375, 300, 210}, u"-"},
               {TUKI_2, {6900, 330, 420, 300}},
               {sign(), {7335, 375, 210, 210}, u"/"},
               {HI_2, {7560, 330, 420, 300}},
               {Text2, {5490, 750, 2490, 300}},
               {Command4, {5790, 1230, 1035, 375}, u"新規"},
               {Command5, {6945, 1230, 1035, 375}, u"削除"}});
  List2.Configure({.sorted = true});
  for (forms::TextBox* field : {&TUKI_1, &HI_1, &TUKI_2, &HI_2}) field->Configure(kNumberField);
}

void HolidayColor_SETTING::PlaceOtherSettings() {
  // The two headings are kept by reference because their font is set after they are placed.
  forms::Label& precedence = Add();
  forms::Label& flags = Add();
  // Image1 and Image2 have the same position and size, so one covers the other unless only one is
  // visible.
  Place(SSTab1, kOtherSettingsPage,
        {{precedence, {330, 585, 3000, 210}, u"①優先順位"},
         {Add(),
          {570, 915, 4680, 450},
          u"同じ日に土・日、祝祭日、その他の休日が重なった場合　　　"
          u"どの休日を工程表に設定するか順番を決める事が出来ます。"},
         {List3, {570, 1485, 1800, 810}},
         {UpDown1, {2400, 1485, 270, 810}},
         {flags, {330, 2715, 3000, 210}, u"②旗の表示方法"},
         {Check3, {570, 3060, 4800, 270}, u"祝祭日、特別休暇の旗をセルサイズに合わせる。"},
         {Image1, {840, 3450, 765, 735}, u"holidays/flag_fitted"},
         {Image2, {840, 3450, 765, 735}, u"holidays/flag_own_size"}});
  precedence.SetFont(GetFont().Bold());
  flags.SetFont(GetFont().Bold());
}

}  // namespace tarvelo
