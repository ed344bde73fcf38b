// The settings form: presets, line options, the toolbar's style, new sheets and the version.
#pragma once

#include <array>
#include <optional>

#include "attributes/preset_file.h"
#include "core/settings.h"
#include "forms/form.h"
#include "settings_dialogs/dummy_line_dialog.h"
#include "settings_dialogs/field_checks.h"
#include "settings_dialogs/settings_in_use.h"
#include "sheets/chart_builder.h"

namespace tarvelo {

// Every activation fills it from the settings. Excel takes no input until it unloads.
class NetWork : public forms::Form {
 public:
  // The values of the setting Page.
  enum Page { kPresetPage, kLinePage, kToolbarPage, kSheetPage, kVersionPage };

  explicit NetWork(Session& session);

  // Shows the form modally, with nothing but the arrowhead lists.
  void ShowArrowPage();

  forms::Tabs SSTab{*this, u"SSTab"};
  forms::Button OK{*this, u"OK"};
  forms::Button Cancel{*this, u"Cancel"};

  // Presets
  forms::Label Label1{*this, u"Label1"};
  forms::ListBox ListBox2{*this, u"ListBox2"};
  forms::UpDown SB{*this, u"SB"};
  forms::Button Rename{*this, u"Rename"};  // edit
  forms::Button del{*this, u"del"};
  forms::Button Command8{*this, u"Command8"};  // back to the built-in presets

  // Lines
  forms::TextBox DevR{*this, u"DevR"};  // the precision of round corners
  forms::Label Label14{*this, u"Label14"};
  forms::Frame Arrowheads{*this, u"Arrowheads"};
  forms::ComboBox 始点形状{*this, u"始点形状"};
  forms::ComboBox 始点長さ{*this, u"始点長さ"};
  forms::ComboBox 始点幅{*this, u"始点幅"};
  forms::ComboBox 終点形状{*this, u"終点形状"};
  forms::ComboBox 終点長さ{*this, u"終点長さ"};
  forms::ComboBox 終点幅{*this, u"終点幅"};
  forms::ComboBox Combo1{*this, u"Combo1"};  // whether lines move with the cells
  forms::CheckBox RerekiSheet_CHECK{*this, u"RerekiSheet_CHECK"};
  forms::ControlArray<forms::OptionButton> K_D_Option{*this, u"K_D_Option", 0,
                                                      kDummyLineShapeCount - 1};

  // The toolbar's style. Both labels are empty unless a change is pending.
  forms::CheckBox ToolbarStyleCHG{*this, u"ToolbarStyleCHG"};
  forms::Label TBMsg{*this, u"TBMsg"};
  forms::Label Label7{*this, u"Label7"};

  // New sheets
  forms::TextBox 行{*this, u"行"};
  forms::TextBox 列{*this, u"列"};
  forms::ComboBox 列の基本単位Combo{*this, u"列の基本単位Combo"};
  forms::Label BeforeDivision{*this, u"BeforeDivision"};
  forms::TextBox 分割数{*this, u"分割数"};
  forms::Label AfterDivision{*this, u"AfterDivision"};
  forms::TextBox 行数{*this, u"行数"};
  forms::TextBox 列数{*this, u"列数"};
  forms::TextBox Point_Row{*this, u"Point_Row"};
  forms::TextBox Point_Column{*this, u"Point_Column"};
  forms::TextBox Start_Date{*this, u"Start_Date"};
  forms::Button Command3{*this, u"Command3"};  // next month, or the date last used
  forms::Button Command7{*this, u"Command7"};  // end date
  forms::Label LASTDAY{*this, u"LASTDAY"};
  forms::CheckBox Check1{*this, u"Check1"};                // drop a month's left-over days
  forms::CheckBox ToggleButton1{*this, u"ToggleButton1"};  // shade by double click
  forms::Label Label22{*this, u"Label22"};
  forms::Button Command1{*this, u"Command1"};  // holidays
  forms::Button Command2{*this, u"Command2"};  // ruled lines
  forms::Button CreatSheet{*this, u"CreatSheet"};
  forms::Button Command5{*this, u"Command5"};  // month template
  forms::Button Command6{*this, u"Command6"};  // week template

  // The version
  forms::Label Label23{*this, u"Label23"};     // contact
  forms::Label Label28{*this, u"Label28"};     // home page
  forms::Button Command4{*this, u"Command4"};  // delete all settings

 private:
  static constexpr TextView kNextMonth = u"翌月の１日";

  struct StoredList {
    forms::ComboBox& list;
    SettingKey key;
  };

  enum class Excel { kStays, kRestarts };

  // settings_form_layout.cpp
  void LayOut();
  void LayOutPresetPage();
  void LayOutLinePage();
  void LayOutArrowheads();
  void LayOutToolbarPage();
  void LayOutSheetPage();
  void LayOutChartFields(forms::Frame& frame);
  void LayOutVersionPage();
  void ReduceToArrowheads();

  // settings_form.cpp
  void Design() override;
  void ConnectLinePage();
  void K_D_Option_Click(int index);
  void ConnectVersionPage();
  void OnLoad() override;
  void OnActivate() override;
  void OnUnload() override;
  std::array<StoredList, 8> StoredLists();
  void FillFields();
  void FillSwitches();
  void ShowDummyLineShape();
  void SettingDATA_SAVE();
  void RerekiSheet_CHECK_Click();
  void ToolbarStyleCHG_Click();
  void ShowToolbarStyle();
  void HighlightLink(const forms::Label* pointed_at);
  Excel OK_Click();
  Excel OfferRestart();
  void Cancel_Click();
  void Close();
  void OpenHolidayCalendar();
  void OpenRuledLines();
  void CreatSheet_Click();
  void Command4_Click();

  // settings_form_sheet.cpp
  void ConnectSheetPage();
  void Guard(forms::TextBox& field, std::function<bool()> check);
  bool Accept(forms::TextBox& field, const Verdict& verdict);
  ChartFit Fit() const;
  std::optional<Date> StartDate() const;
  bool CheckStartColumn();
  bool CheckDivision();
  bool CheckColumnCount();
  bool CheckStartDate();
  void 列数確認();
  void ShowUnit();
  void Command3_Click();
  void Command7_Click();
  void ToggleButton1_Click();

  // settings_form_presets.cpp
  void ConnectPresetPage();
  PresetTable& ZokuseiTable() const;
  void NetWork_ZokuseiListLoad();
  void FillPresetPage();
  void Zokusei_ALL_Tekiyou(int32_t index);
  void ReloadAndFollow(int index);
  void ApplyChosenPreset();
  void ReloadAndApply(int index);
  void del_Click();
  void MovePreset(int step);
  void Rename_Click();
  void EditPreset(int index);
  bool ConfirmPresetReset();
  void Command8_Click();

  Session& session_;
  // Set from the opening of the preset editor on, so that the form comes back as it was left.
  bool ZokuseiEditMark = false;
  // What the first deletion of this showing replaced by its neighbour, for Cancel to give back.
  // A preset that the user edits, or the built-in presets, are applied for good.
  std::optional<SettingsInUse> before_deletion_;
  // The controls are being set from the settings, not by the user.
  bool filling_ = false;
  // Until Excel has answered, that of the oldest versions.
  SheetSize sheet_size_ = kSheetBefore2007;
  // What the line page has besides the arrowheads.
  std::vector<forms::Control*> other_line_options_;
};

}  // namespace tarvelo
