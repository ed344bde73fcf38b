// The dialog in which the user sets up the holiday calendar.
#pragma once

#include <vector>

#include "forms/form.h"
#include "sheets/holiday_entries.h"
#include "sheets/holiday_look.h"

namespace tarvelo {

// What a dialog stores in PrgMsg in order to be shown again after the calendar.
inline constexpr TextView kBackToSettings = u"NetWork";
inline constexpr TextView kBackToMonthTemplate = u"HINAGATA";
inline constexpr TextView kBackToWeekTemplate = u"HINAGATA_Week";

// Shows the calendar modally, and after it the dialog that PrgMsg names.
void ShowHolidayCalendar(Session& session);

// The controls of a kind have its number: 1 Saturday, 2 Sunday, 3 public holiday, 4 special leave.
class HolidayColor_SETTING : public forms::Form {
 public:
  using CheckBoxes = forms::ControlArray<forms::CheckBox>;
  using Options = forms::ControlArray<forms::OptionButton>;

  explicit HolidayColor_SETTING(Session& session);

  forms::Tabs SSTab1{*this, u"SSTab1"};
  forms::Button Command3{*this, u"Command3"};

  // The colour buttons are down while their colour is released.
  CheckBoxes HCellColor{*this, u"HCellColor", 1, 4};
  CheckBoxes HAmiColor{*this, u"HAmiColor", 1, 4};
  forms::ControlArray<forms::Button> Command6{*this, u"Command6", 1, 4};
  forms::ControlArray<forms::Label> KOMENTO{*this, u"KOMENTO", 1, 4};
  Options Option1{*this, u"Option1", 1, kPatternCount};
  Options Option2{*this, u"Option2", 1, kPatternCount};
  Options Option3{*this, u"Option3", 1, kPatternCount};
  Options Option4{*this, u"Option4", 1, kPatternCount};

  // Saturdays and Sundays: box 0 is every week.
  CheckBoxes Check1{*this, u"Check1", 0, kWeeksPerMonth};
  CheckBoxes Check2{*this, u"Check2", 0, kWeeksPerMonth};

  // Public holidays
  forms::ListBox List1{*this, u"List1"};
  forms::TextBox TUKI{*this, u"TUKI"};
  forms::Label Label2{*this, u"Label2"};
  forms::TextBox HI{*this, u"HI"};
  forms::ComboBox Combo1{*this, u"Combo1"};
  forms::TextBox Text1{*this, u"Text1"};
  forms::Button Command1{*this, u"Command1"};
  forms::Button Command2{*this, u"Command2"};
  forms::CheckBox Furikae{*this, u"Furikae"};

  // Special leave
  forms::ListBox List2{*this, u"List2"};
  forms::TextBox TUKI_1{*this, u"TUKI_1"};
  forms::TextBox HI_1{*this, u"HI_1"};
  forms::TextBox TUKI_2{*this, u"TUKI_2"};
  forms::TextBox HI_2{*this, u"HI_2"};
  forms::TextBox Text2{*this, u"Text2"};
  forms::Button Command4{*this, u"Command4"};
  forms::Button Command5{*this, u"Command5"};

  // Precedence and flags
  forms::ListBox List3{*this, u"List3"};
  forms::UpDown UpDown1{*this, u"UpDown1"};
  forms::CheckBox Check3{*this, u"Check3"};
  forms::Picture Image1{*this, u"Image1"};
  forms::Picture Image2{*this, u"Image2"};

 private:
  static int NumberOf(HolidayKind kind) { return static_cast<int>(kind) + 1; }
  static TextView NameOf(HolidayKind kind);
  Options& PatternsOf(HolidayKind kind);

  // holiday_dialog.cpp
  void Design() override;
  void OnLoad() override;
  void OnActivate() override;
  void LoadPrecedence();
  void MovePrecedence(int step);
  void HATA_IMAGE_SHOW();
  void Command3_Click();

  // holiday_dialog_layout.cpp
  void LayOut();
  forms::Frame& PlaceKindFrame(HolidayKind kind, TextView caption);
  void PlaceWeeks(forms::Frame& page, CheckBoxes& boxes, TextView day_name);
  void PlacePublicHolidays(forms::Frame& page);
  void PlaceSpecialLeave(forms::Frame& page);
  void PlaceLook(forms::Frame& page, HolidayKind kind);
  void PlaceOtherSettings();

  // holiday_dialog_looks.cpp
  void ConnectLook(HolidayKind kind);
  void BUTTON_Color_Setting(HolidayKind kind);
  void KOMENTO_SHOW(HolidayKind kind);
  void HCellColor_Click(HolidayKind kind);
  void HAmiColor_Click(HolidayKind kind);
  void ReleaseOrPickColor(forms::CheckBox& button, const SettingKey& key);
  void Command6_Click(HolidayKind kind);

  // holiday_dialog_lists.cpp
  void ConnectLists();
  void LoadLists(const HolidayCalendar& calendar);
  void List1_Click();
  void List2_Click();
  void Combo1_Click();
  void Command1_Click();
  void Command4_Click();

  Session& session_;
  bool HolidayLoading = false;
  // The calendar as the files held it when the dialog opened: closing writes what changed since.
  HolidayCalendar opened_;
  // Row for row what List1 and List2 show.
  std::vector<PublicHoliday> SaijituTable;
  std::vector<SpecialLeave> TokukyuTable;
};

}  // namespace tarvelo
