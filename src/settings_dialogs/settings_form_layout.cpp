// Where the controls of the settings form sit, and what they say.
#include "attributes/preset_fields.h"
#include "settings_dialogs/settings_form.h"
#include "settings_dialogs/title_window.h"

namespace tarvelo {
namespace {

using forms::Align;
using forms::Frame;

constexpr TextView kPresetHelp =
    u"【登録方法】\r\n"
    u"属性はセルを選択し、登録したい工程ラインが描ける状態で、"
    u"ショートカットキー「 Ctrl+L 」を実行すれば登録できます。\r\n"
    u"\r\n"
    u"【呼出し方法】\r\n"
    u"ツールバーのリスト選択から呼出すか、F1キー～F10キーで呼出せます。\r\n"
    u"（[Home]キーでﾌｧﾝｸｼｮﾝｷｰに登録されたデータの全体表示が出来ます。）";

}  // namespace

void NetWork::LayOut() {
  Describe(u"ロデリカ設定シート", {7800, 6180}, {.close_command = false});
  Place({
      {SSTab, {120, 120, 7560, 5460}},
      {Add(), {150, 5775, 3600, 210}, u"F1キーでヘルプが表示されます。"},
      {OK, {5280, 5700, 1140, 345}, u"OK"},
      {Cancel, {6540, 5700, 1140, 345}, u"Cancel"},
  });
  SSTab.SetPages({u"ライン属性編集", u"ライン設定", u"ﾂｰﾙﾊﾞｰ切替", u"ｼｰﾄ作成", u"ﾊﾞｰｼﾞｮﾝ情報"});
  LayOutPresetPage();
  LayOutLinePage();
  LayOutToolbarPage();
  LayOutSheetPage();
  LayOutVersionPage();
}

// clang-format off
void NetWork::LayOutPresetPage() {
  Place(SSTab, kPresetPage, {
      {ListBox2, {210, 480, 5100, 3180}, {}, u"ダブルクリックで属性値が変更できます"},
      {SB,       {5370, 1620, 300, 900}},
      {Rename,   {5910, 480, 1440, 405}, u"属性変更", u"属性値を変更します"},
      {del,      {5910, 1005, 1440, 405}, u"属性削除"},
      {Command8, {5910, 3255, 1440, 405}, u"ﾃﾞｰﾀ初期化", u"全属性データを初期値に戻す"},
      {Label1,   {210, 3810, 7140, 1530}, kPresetHelp},
  });
}

void NetWork::LayOutLinePage() {
  forms::Label& corners = Add(u"Label24");
  forms::Label& moving = Add(u"Label26");
  forms::Label& history = Add(u"Label29");
  Frame& dummy_line = Add<Frame>(u"Label30");
  Place(SSTab, kLinePage, {
      {corners,           {300, 660, 4560, 210}, u"①コーナーRの作図精度を設定(０～５までの値)"},
      {DevR,              {4950, 600, 1320, 300}},
      {Label14,           {300, 1200, 6900, 210}, u"②ライン端部の矢印の設定"},
      {Arrowheads,        {300, 1470, 6900, 1140}},
      {moving,            {300, 2910, 4560, 210}, u"③セルに合せて移動"},
      {Combo1,            {4950, 2850, 1320, 300}},
      {history,           {300, 3510, 4560, 210}, u"④リンク切れライン履歴シートを削除する時は"},
      {RerekiSheet_CHECK, {4950, 3480, 1500, 270}},
      {dummy_line,        {210, 4080, 7140, 840}, u"⑤工程＋ダミーの水平線"},
  });
  for (int index = 0; index < kDummyLineShapeCount; ++index) {
    Place(dummy_line, {{K_D_Option[index], {450 + 2145 * index, 360, 1800, 270}, kDummyLineShapes[index]}});
  }
  LayOutArrowheads();
  Combo1.SetItems({u"する", u"しない"});
  other_line_options_ = {&corners, &DevR, &moving, &Combo1, &history, &RerekiSheet_CHECK, &dummy_line};
}

void NetWork::LayOutArrowheads() {
  Arrowheads.RemoveOutline();
  Place(Arrowheads, {
      {Add(),          {1170, 45, 1800, 210}, u"形状"},
      {Add(),          {3150, 45, 1320, 210}, u"長さ"},
      {Add(),          {4650, 45, 1320, 210}, u"幅"},
      {Add(),          {360, 360, 720, 210}, u"始点"},
      {始点形状,       {1170, 300, 1800, 300}},
      {始点長さ,       {3150, 300, 1320, 300}},
      {始点幅,         {4650, 300, 1320, 300}},
      {Add(u"Label3"), {360, 795, 720, 210}, u"終点"},
      {終点形状,       {1170, 735, 1800, 300}},
      {終点長さ,       {3150, 735, 1320, 300}},
      {終点幅,         {4650, 735, 1320, 300}},
  });
  for (auto* list : {&始点形状, &終点形状}) list->SetItems(ArrowheadStyles());
  for (auto* list : {&始点長さ, &始点幅, &終点長さ, &終点幅}) list->SetItems(ArrowheadSizes());
}

void NetWork::LayOutToolbarPage() {
  forms::Label& heading = Add();
  Place(SSTab, kToolbarPage, {
      {heading,         {300, 1200, 6960, 210}, u"ツールバーの表示形式を選択出来ます。"},
      {ToolbarStyleCHG, {1680, 1680, 4200, 720}},
      {TBMsg,           {300, 2700, 6960, 210}},
      {Label7,          {300, 3120, 6960, 210}},
  });
  ToolbarStyleCHG.MakeButtonLike();
  for (auto* label : {&heading, &TBMsg, &Label7}) label->Configure({.align = Align::kCenter});
  Label7.SetForeColor(forms::kRed);
}

void NetWork::LayOutSheetPage() {
  Frame& chart = Add<Frame>();
  Place(SSTab, kSheetPage, {
      {chart,         {210, 420, 7140, 2940}},
      {Add(),         {390, 3570, 3780, 210}, u"ダブルクリックでセルの網掛け設定・解除を"},
      {ToggleButton1, {4200, 3495, 1020, 345}},
      {Label22,       {390, 3915, 6900, 210}, u"3点クリックライン引きをONにすると自動で解除されます。"},
      {Command1,      {210, 4275, 2280, 405}, u"休日設定"},
      {Command2,      {2640, 4275, 2280, 405}, u"罫線設定"},
      {CreatSheet,    {210, 4800, 2280, 480}, u"汎用工程表作成"},
      {Command5,      {2640, 4800, 2280, 480}, u"月間工程表作成"},
      {Command6,      {5070, 4800, 2280, 480}, u"週間工程表作成"},
  });
  LayOutChartFields(chart);
  ToggleButton1.MakeButtonLike();
  Label22.SetForeColor(forms::kRed);
}

// A field whose setting cannot be read keeps the default that it is given here.
void NetWork::LayOutChartFields(Frame& frame) {
  Place(frame, {
      {Add(),             {180, 330, 1380, 210}, u"表の開始位置"},
      {行,                {1620, 270, 960, 300}, keys::StartRow.fallback},
      {Add(),             {2670, 330, 360, 210}, u"行"},
      {列,                {3990, 270, 960, 300}, keys::StartColumn.fallback},
      {Add(),             {5040, 330, 1500, 210}, u"列目から開始"},
      {Add(),             {180, 750, 1380, 210}, u"列の基本単位"},
      {列の基本単位Combo, {1620, 690, 960, 300}},
      {BeforeDivision,    {3120, 750, 780, 210}},
      {分割数,            {3990, 690, 960, 300}, keys::Division.fallback},
      {AfterDivision,     {5040, 750, 1500, 210}},
      {Add(),             {180, 1170, 1380, 210}, u"行 数"},
      {行数,              {1620, 1110, 960, 300}, keys::CreatRowCount.fallback},
      {Add(),             {2670, 1170, 360, 210}, u"行"},
      {Add(),             {180, 1590, 1380, 210}, u"列数(基本単位)"},
      {列数,              {1620, 1530, 960, 300}, keys::CreatSheetColumnCount.fallback},
      {Add(),             {2670, 1590, 360, 210}, u"列"},
      {Point_Row,         {3990, 1110, 960, 300}, keys::CreatRowHeight.fallback},
      {Add(),             {5040, 1170, 1500, 210}, u"ﾎﾟｲﾝﾄ/行高"},
      {Point_Column,      {3990, 1530, 960, 300}, keys::CreatSheetColumnWidth.fallback},
      {Add(),             {5040, 1590, 1500, 210}, u"文字/列幅"},
      {Add(),             {180, 2070, 1380, 210}, u"開始日"},
      {Start_Date,        {1620, 2010, 1380, 300}},
      {Command3,          {3120, 1980, 1320, 360}, kNextMonth,
       u"前回工程表を作成した日付か 今月の翌月１日に設定を変更します。"},
      {Command7,          {4560, 1980, 1320, 360}, u"終了日"},
      {LASTDAY,           {1620, 2520, 5400, 210}},
      {Check1,            {1620, 2490, 5400, 270}, u"各月の残日数を切り捨てる"},
  });
  列の基本単位Combo.SetItems({u"日", u"月"});
  BeforeDivision.Configure({.align = Align::kRight});
  LASTDAY.SetForeColor(forms::kBlue);
}

void NetWork::LayOutVersionPage() {
  forms::Label& name = Add();
  Place(SSTab, kVersionPage, {
      {Add<forms::Picture>(), {780, 660, 6000, 1950}, u"settings/title"},
      {name,                  {780, 2820, 6000, 330}, kProductTitle},
      {Label23,               {1980, 3480, 1680, 225}, u"お問い合わせ", u"お問い合わせメールを送ります"},
      {Label28,               {3900, 3480, 1680, 225}, u"ホームページへ",
       u"アルメダ・ソルネアを公開しているホームページを開きます"},
      {Command4,              {2430, 4500, 2700, 450}, u"各設定値を初期値に戻す"},
  });
  name.Configure({.align = Align::kCenter});
  name.SetFont(forms::Font{forms::kProportionalGothic, 14}.Bold());
  for (auto* link : {&Label23, &Label28}) link->Configure({.align = Align::kCenter, .hand_pointer = true});
}
// clang-format on

void NetWork::ReduceToArrowheads() {
  constexpr int kRise = 600;
  constexpr int kShortening = 3240;
  for (const Page page : {kPresetPage, kToolbarPage, kSheetPage, kVersionPage}) {
    SSTab.SetPageVisible(page, false);
  }
  for (forms::Control* control : other_line_options_) control->SetVisible(false);
  Label14.SetCaption(u"<< ライン端部の矢印を設定して下さい >>");
  Label14.Move(Label14.Left(), Label14.Top() - kRise);
  Arrowheads.Move(Arrowheads.Left(), Arrowheads.Top() - kRise);

  for (forms::Control* control : Placed()) {
    const bool below_tabs = control->Container() == nullptr && control != &SSTab;
    if (below_tabs) control->Move(control->Left(), control->Top() - kShortening);
  }
  SSTab.Resize(SSTab.Width(), SSTab.Height() - kShortening);
  Resize(Width(), Height() - kShortening);
}

}  // namespace tarvelo
