// Where the controls of the preset editor sit, and what they say.
#include "attributes/preset_editor.h"
#include "attributes/preset_fields.h"
#include "attributes/text_box_fields.h"
#include "drawing/text_box.h"
#include "runtime/convert.h"

namespace tarvelo {
namespace {

using enum ZokuseiField;
using forms::CheckBox;
using forms::ComboBox;
using forms::Frame;
using forms::Slider;
using forms::TextBox;

constexpr int kLinePage = 0;
constexpr int kJointPage = 1;
constexpr int kTextPage = 2;

std::vector<Text> DashStyles() { return {u"実線", u"点線", u"1点鎖線", u"2点鎖線"}; }

}  // namespace

template <class T>
T& Zksi_CHG::AddField(ZokuseiField field) {
  T& control = Add<T>(u"F" + ToText(static_cast<int32_t>(field)));
  fields_[field] = &control;
  return control;
}

ComboBox& Zksi_CHG::AddList(ZokuseiField field, const std::vector<Text>& entries) {
  auto& list = AddField<ComboBox>(field);
  list.SetItems(entries);
  return list;
}

forms::Button& Zksi_CHG::AddColor(ZokuseiField field) {
  auto& button = AddField<forms::Button>(field);
  button.SetPicture(u"attributes/palette");
  button.SetTip(u"ラインのカラーを設定する");
  return button;
}

forms::Label& Zksi_CHG::AddLabel(ZokuseiField field) {
  return *labels_.emplace(field, &Add())->second;
}

void Zksi_CHG::LayOut() {
  fields_.clear();
  labels_.clear();
  Describe(u"属性変更", {9300, 7005}, {.close_command = false});
  Place({
      {AddLabel(kName), {150, 210, 840, 210}, u"属性名称"},
      {AddField<TextBox>(kName), {1020, 150, 3480, 300}},
      {AddLabel(kLayer), {4740, 210, 660, 210}, u"画層名"},
      {AddField<ComboBox>(kLayer), {5430, 150, 2160, 300}},
      {Command4, {7680, 120, 1470, 360}, u"画層名の編集"},
      {SSTab1, {150, 630, 9000, 5700}},
      {Command1, {6090, 6465, 1470, 405}, u"保存して終了"},
      {Command2, {7680, 6465, 1470, 405}, u"変更取止め"},
  });
  LayerBox().Configure({.editable = true});
  SSTab1.SetPages({u"ライン関係", u"連結点関係", u"文字入力関係"});
  LayOutLinePage();
  LayOutJointPage();
  LayOutTextPage();
}

void Zksi_CHG::LayOutLinePage() {
  auto& sketch = Add<forms::Picture>(u"Picture1");
  auto& arrowheads = Add<Frame>();
  auto& waves = Add<Frame>();
  const std::vector<Text> strokes = {u"1本線", u"2本線", u"Sin", u"ジグザグ"};
  const std::vector<Text> margins = {u"なし", u"2倍", u"3倍", u"4倍", u"5倍"};
  const std::vector<Text> dummies = {u"中点合せ", u"端点合せ", u"対角線"};
  // clang-format off
  Place(SSTab1, kLinePage, {
      {AddLabel(kColorIndex),                {210, 540, 1380, 210}, u"工程ラインの色"},
      {AddColor(kColorIndex),                {1620, 450, 1260, 360}},
      {AddLabel(kLineStyleLine),             {210, 945, 1380, 210}, u"線種"},
      {AddList(kLineStyleLine, DashStyles()), {1620, 885, 1260, 300}},
      {AddLabel(kLineNumLine),               {210, 1320, 1380, 210}, u"線本数"},
      {AddList(kLineNumLine, strokes),       {1620, 1260, 1260, 300}},
      {AddLabel(kLineYohaku),                {210, 1695, 1380, 210}, u"ラインの余白"},
      {AddList(kLineYohaku, margins),        {1620, 1635, 1260, 300}},
      {AddLabel(kLineWeight),                {3210, 570, 1740, 210}, u"ラインの太さ"},
      {AddField<TextBox>(kLineWeight),       {4980, 510, 720, 300}},
      {AddLabel(kKakudo),                    {3210, 945, 1740, 210}, u"左側　ラインの角度"},
      {AddField<TextBox>(kKakudo),           {4980, 885, 720, 300}},
      {AddLabel(kFinishKakudo),              {3210, 1320, 1740, 210}, u"右側　ラインの角度"},
      {AddField<TextBox>(kFinishKakudo),     {4980, 1260, 720, 300}},
      {AddLabel(kCornerSize),                {3210, 1695, 1740, 210}, u"コーナーRサイズ"},
      {AddField<TextBox>(kCornerSize),       {4980, 1635, 720, 300}},
      {sketch,                               {5970, 450, 2820, 1875}, u"attributes/line_parts"},
      {AddField<CheckBox>(kTaikaku),         {210, 2100, 2700, 270}, u"常に対角線を引く"},
      {AddField<CheckBox>(kHolidayDot),      {3210, 2100, 2700, 270}, u"休日部分を点線ラインにする"},
      {AddField<CheckBox>(kForwardBackward), {210, 2400, 5700, 270}, u"常に最前面で工程ラインを引く"},
      {AddField<CheckBox>(kRLine),           {210, 2700, 8580, 270},
       u"右クリックライン引きを行うとき、一行選択時はR付き工程ラインにする"},
      {AddField<CheckBox>(kKouteiDumy),      {210, 3015, 2700, 270}, u"ダミー工程ラインを書く"},
      {AddLabel(kKD),                        {3210, 3060, 2100, 210}, u"ダミー工程ラインの形状"},
      {AddList(kKD, dummies),                {5340, 3000, 1260, 300}},
      {arrowheads,                           {210, 3435, 5040, 2085}, u"矢印"},
      {waves,                                {5370, 3435, 3420, 2085}, u"サインカーブ関連"},
  });
  // clang-format on
  sketch.Configure({.border = forms::Border::kLine});
  LayOutArrowheads(arrowheads);
  LayOutWaves(waves);
}

void Zksi_CHG::LayOutArrowheads(Frame& frame) {
  struct End {
    TextView caption;
    int left;
    ZokuseiField style;
    ZokuseiField length;
    ZokuseiField width;
  };
  const End ends[] = {
      {u"始点側 ", 150, kArrowStartHeadStyle, kArrowStartLength, kArrowStartWidth},
      {u"終点側 ", 2610, kArrowEndHeadStyle, kArrowEndLength, kArrowEndWidth},
  };
  const std::vector<Text> styles = ArrowheadStyles();
  const std::vector<Text> sizes = ArrowheadSizes();
  Place(frame, {{AddField<CheckBox>(kArrow), {150, 270, 3000, 270}, u"ライン端部に矢印をつける"}});
  for (const End& end : ends) {
    const int list_left = end.left + 990;
    // clang-format off
    Place(frame, {
        {AddLabel(end.style),        {end.left, 630, 960, 210}, end.caption},
        {AddLabel(end.style),        {end.left, 945, 960, 210}, u"矢印の種類"},
        {AddList(end.style, styles), {list_left, 885, 1290, 300}},
        {AddLabel(end.length),       {end.left, 1320, 960, 210}, u"矢印の長さ"},
        {AddList(end.length, sizes), {list_left, 1260, 1290, 300}},
        {AddLabel(end.width),        {end.left, 1695, 960, 210}, u"矢印の太さ"},
        {AddList(end.width, sizes),  {list_left, 1635, 1290, 300}},
    });
    // clang-format on
  }
}

void Zksi_CHG::LayOutWaves(Frame& frame) {
  forms::Label& count = AddLabel(kSinCurveK);
  // clang-format off
  Place(frame, {
      {AddField<CheckBox>(kSinHikidasiSen), {150, 270, 3120, 270}, u"水平部のみサインカーブにする"},
      {AddLabel(kSinCurveHeight),           {150, 945, 1680, 210}, u"山の高さ"},
      {AddField<TextBox>(kSinCurveHeight),  {1920, 885, 960, 300}},
      {count,                               {150, 1320, 3150, 210}, u"山の個数を規定値の　　　　　　　倍"},
      {AddField<TextBox>(kSinCurveK),       {1920, 1260, 960, 300}},
      {AddLabel(kSinBunkatu),               {150, 1695, 1680, 210}, u"分割数"},
      {AddField<TextBox>(kSinBunkatu),      {1920, 1635, 960, 300}},
  });
  // clang-format on
  // The field lies over the gap in this caption, and only a fixed pitch keeps the gap there.
  count.SetFont({forms::kGothic, GetFont().points});
}

void Zksi_CHG::LayOutJointPage() {
  auto& start = Add<Frame>();
  auto& end = Add<Frame>();
  auto& look = Add<Frame>();
  const std::vector<Text> strokes = {u"1本線", u"2本線", u"塗潰し"};
  // clang-format off
  Place(SSTab1, kJointPage, {
      {start, {210, 480, 4230, 1050}, u"始点"},
      {end,   {4560, 480, 4230, 1050}, u"終点"},
      {look,  {210, 1680, 8580, 1230}, u"連結点の形"},
  });
  Place(start, {
      {AddField<CheckBox>(kStartJoint),     {150, 300, 3600, 270}, u"始点に連結点を付ける"},
      {AddField<CheckBox>(kStartHalfJoint), {420, 630, 3330, 270}, u"始点連結点を半丸にする"},
  });
  Place(end, {
      {AddField<CheckBox>(kEndJoint),     {150, 300, 3600, 270}, u"終点に連結点を付ける"},
      {AddField<CheckBox>(kEndHalfJoint), {420, 630, 3330, 270}, u"終点連結点を半丸にする"},
  });
  Place(look, {
      {AddLabel(kJointSize),                   {150, 390, 1440, 210}, u"連結点のサイズ"},
      {AddField<TextBox>(kJointSize),          {1620, 330, 720, 300}},
      {AddLabel(kJointWeight),                 {150, 795, 1440, 210}, u"連結点の太さ"},
      {AddField<TextBox>(kJointWeight),        {1620, 735, 720, 300}},
      {AddLabel(kLineStyleJoint),              {4500, 390, 780, 210}, u"線種"},
      {AddList(kLineStyleJoint, DashStyles()), {5310, 330, 1260, 300}},
      {AddLabel(kLineNumJoint),                {4500, 795, 780, 210}, u"線本数"},
      {AddList(kLineNumJoint, strokes),        {5310, 735, 1260, 300}},
  });
  // clang-format on
}

void Zksi_CHG::LayOutTextPage() {
  auto& text = Add<Frame>();
  auto& box = Add<Frame>();
  // clang-format off
  Place(SSTab1, kTextPage, {
      {text, {210, 450, 8580, 1500}, u"文字"},
      {box,  {210, 2070, 8580, 3450}, u"テキストボックス"},
  });
  Place(text, {
      {AddField<CheckBox>(kListInput),    {150, 270, 4050, 270}, u"工程ライン引き時に、文字入力を行う"},
      {AddField<CheckBox>(kMojiPosition), {4500, 270, 3900, 270}, u"文字は工程ラインの上に書き込む"},
      {AddLabel(kFontName),               {150, 705, 960, 210}, u"フォント名"},
      {AddField<ComboBox>(kFontName),     {1140, 645, 3000, 300}},
      {AddLabel(kMojiFontSize),           {4500, 705, 600, 210}, u"サイズ"},
      {AddField<TextBox>(kMojiFontSize),  {5130, 645, 720, 300}},
      {AddLabel(kFontColor),              {6300, 705, 840, 210}, u"文字の色"},
      {AddColor(kFontColor),              {7170, 615, 1260, 360}},
      {AddField<CheckBox>(kFontBold),     {150, 1080, 4050, 270}, u"文字を太文字にする"},
      {AddField<CheckBox>(kFontItalic),   {4500, 1080, 3900, 270}, u"文字を斜体にする"},
  });
  // clang-format on
  LayOutTextBox(box);
}

void Zksi_CHG::LayOutTextBox(Frame& frame) {
  const std::vector<Text> dashes = FrameDashes();
  const std::vector<Text> lines = FrameLineCounts();
  forms::Label& slider_ends = Add();
  // clang-format off
  Place(frame, {
      {AddField<CheckBox>(kCellOrTbox),      {150, 270, 4050, 270}, u"文字をテキストボックスに入力する"},
      {AddField<CheckBox>(kMojiIchiSaiteki), {420, 660, 4500, 270},
       u"テキストボックスにが連結点に掛かると移動する"},
      {AddLabel(kTboxOffsetValue),           {420, 1110, 3090, 210}, u"テキストボックスのラインからの距離"},
      {AddField<TextBox>(kTboxOffsetValue),  {3540, 1050, 1260, 300}},
      {AddLabel(kBackColor),                 {420, 1545, 3090, 210}, u"テキストボックスの背景色"},
      {AddColor(kBackColor),                 {3540, 1455, 1260, 360}},
      {AddLabel(kFontFill),                  {420, 2010, 2430, 210}, u"テキストボックスの不透明度"},
      {AddField<Slider>(kFontFill),          {3300, 1920, 1620, 420}, {}, kFillSliderTip},
      {slider_ends,                          {3300, 2370, 1620, 210}, u"透明   　　　塗潰"},
      {AddField<CheckBox>(kShowShadow),      {420, 2850, 2970, 270}, u"テキストボックスに影を付ける"},
      {Command3,                             {3420, 2805, 1380, 360}, u"影を変更する"},
      {AddField<CheckBox>(kWakuUmu),         {5340, 660, 3090, 270}, u"テキストボックスに枠を付ける"},
      {AddLabel(kWakuColor),                 {5610, 1110, 1500, 210}, u"枠の色"},
      {AddColor(kWakuColor),                 {7170, 1020, 1260, 360}},
      {AddLabel(kWakuSenshu),                {5610, 1545, 1500, 210}, u"枠の線種"},
      {AddList(kWakuSenshu, dashes),         {7170, 1485, 1260, 300}},
      {AddLabel(kWakuSenhonsuu),             {5610, 1980, 1500, 210}, u"枠のライン数"},
      {AddList(kWakuSenhonsuu, lines),       {7170, 1920, 1260, 300}},
      {AddLabel(kTbxw),                      {5610, 2415, 1500, 210}, u"枠の太さ"},
      {AddField<TextBox>(kTbxw),             {7170, 2355, 1260, 300}},
  });
  // clang-format on
  ControlOf<Slider>(kFontFill).SetRange(0, kOpaqueFill);
  slider_ends.Configure({.align = forms::Align::kCenter});
  slider_ends.SetFont({forms::kGothic, GetFont().points});
}

}  // namespace tarvelo
