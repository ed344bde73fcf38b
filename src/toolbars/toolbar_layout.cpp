// The faces of the toolbar's controls, and the rows in which both styles arrange them.
#include "runtime/convert.h"
#include "toolbars/toolbar.h"

namespace tarvelo {
namespace {

// Gives the shared controls their pictures, captions, tips and items, and lays them out in rows.
// DesignShared sets up the window and the faces first and connects the handlers last. The row
// methods only list controls and widths; PlaceRow turns such a list into positions, on the form
// itself or on a page of tabs. Sizes are in twips, and the steps between controls are rounded to
// whole pixels.
constexpr int kTwipsPerPixel = 15;
constexpr int kGap = 30;
constexpr int kFieldHeight = 345;
constexpr int kPresetListHeight = 300;
constexpr int32_t kMostFiller = 20;

// Keeps the gaps of a row even on the screen.
constexpr int RoundedUpToPixels(int twips) {
  // Integer division after adding 14 rounds up: 400 becomes 27 pixels or 405 twips, while 900 is
  // already 60 pixels and stays.
  return (twips + kTwipsPerPixel - 1) / kTwipsPerPixel * kTwipsPerPixel;
}

std::vector<Text> FillerFactors() {
  std::vector<Text> factors;
  // The upper limit is included, giving 21 items from 0 to 20, each at the index equal to its
  // number.
  for (int32_t factor = 0; factor <= kMostFiller; ++factor) factors.push_back(ToText(factor));
  return factors;
}

}  // namespace

// No handler is connected until the faces and lists are complete, so filling them cannot write a
// setting. The window has neither frame nor close command, and is moved by its background instead.
void Toolbar::DesignShared(forms::Size size) {
  Describe(u"アルメダ・ソルネア　ツールバー", size,
           {.frame = forms::WindowFrame::kNone, .close_command = false, .topmost = true});
  DesignButtons();
  DesignFields();
  for (forms::Label& box : FKey) box.Configure({.border = forms::Border::kLine});

  ConnectWindow();
  ConnectChecks();
  ConnectLists();
  ConnectButtons();
  ConnectNumberFields();
}

void Toolbar::DesignButtons() {
  struct Face {
    forms::ButtonBase& button;
    // A picture's name, or a caption.
    TextView shows;
    TextView tip;
  };
  // Check21 repeats the picture and tip of Check4, since both run the same command.
  const Face pictures[] = {
      {Check1, u"toolbars/three_click", u"3点クリックライン引き"},
      {Check2, u"toolbars/right_click", u"右クリックライン引き"},
      {Check3, u"toolbars/in_front", u"ラインの前面・背面設定"},
      {Check4, u"toolbars/diagonal", u"対角線を引く"},
      {Check5, u"toolbars/dummy_line", u"工程＋ダミーラインを引く"},
      {Check6, u"toolbars/holiday_dots", u"休日を点線にする"},
      {Check7, u"toolbars/arrow", u"工程ラインに矢印を付ける"},
      {Check8, u"toolbars/ask_name", u"ラインの途中で文字を入力する"},
      {Check9, u"toolbars/text_box", u"文字をテキストボックスとセル入力の切り替え"},
      {Check10, u"toolbars/text_side", u"文字位置をラインの上・下設定"},
      {Check11, u"toolbars/start_joint", u"始点丸の表示・非表示"},
      {Check12, u"toolbars/start_half_joint", u"始点の丸を半円にする"},
      {Check13, u"toolbars/end_joint", u"終点丸の表示・非表示"},
      {Check14, u"toolbars/end_half_joint", u"終点の丸を半円にする"},
      {Check15, u"toolbars/vertical_text", u"文字を縦書き・横書きに設定する"},
      {Check16, u"toolbars/start_rising", u"始点上がりライン"},
      {Check17, u"toolbars/start_falling", u"始点下がりライン"},
      {Check18, u"toolbars/end_rising", u"終点上がりライン"},
      {Check19, u"toolbars/end_falling", u"終点下がりライン"},
      {Check20, u"toolbars/round_corner", u"一行選択時にRラインにするどうか？"},
      {Check21, u"toolbars/diagonal", u"対角線を引く"},
      {Command1, u"toolbars/write_text", u"文字入力を行う"},
      {Command2, u"attributes/palette", u"ラインのカラーを設定する"},
      {Command3, u"toolbars/scissors", u"ライン履歴から削除"},
      {Command4, u"toolbars/keyboard", u"設定フォームを開く"},
      {Command5, u"toolbars/layers", u"画層管理フォームを開く"},
      {Command6, u"toolbars/redraw", u"ラインを再作図する"},
      {Command7, u"toolbars/convert_text", u"文字を縦書き・横書きテキストボックスに変換する"},
  };
  // The caption of ANGOCHR must match the one that its handler in ConnectChecks shows for an
  // unticked box, as that handler does not run until the first click.
  const Face captions[] = {
      {Command8, u"止", u"セルの移動方向を設定する"},
      {Command10, u"選択セルの暗号化", u"選択セルを暗号化します"},
      {Command11, u"選択セルの解読", u"選択セルを解読します"},
      {ANGOCHR, u"英数字", u"暗号文の文字を選択"},
  };
  for (const Face& face : pictures) {
    face.button.SetPicture(face.shows);
    face.button.SetTip(face.tip);
  }
  for (const Face& face : captions) {
    face.button.SetCaption(face.shows);
    face.button.SetTip(face.tip);
  }
  // The one check box here that shows a caption instead of a picture.
  ANGOCHR.MakeButtonLike();
}

void Toolbar::DesignFields() {
  struct List {
    forms::ComboBox& box;
    TextView tip;
    std::vector<Text> items;
  };
  struct Field {
    forms::TextBox& box;
    TextView tip;
  };
  // Used for both the line and the joint circles, so the two lists number their styles alike.
  const std::vector<Text> line_styles = {u"実線", u"点線", u"１点鎖線", u"２点鎖線"};
  // For Combo2, Combo3, Combo4, Combo6 and Combo7 the index of an item is what gets stored, and
  // for Combo8 it picks the alignment. Inserting or moving an item changes the meaning of settings
  // already saved.
  const List lists[] = {
      {Combo2, u"線種を選択する", line_styles},
      {Combo3, u"ライン形状を選択する", {u"１本線", u"２本線", u"ｻｲﾝｶｰﾌﾞ", u"ｼﾞｸﾞｻﾞｸﾞ線"}},
      {Combo4, u"ラインの余白を選択する", {u"なし", u"２倍", u"３倍", u"４倍", u"５倍"}},
      {Combo5, u"引きたい画層を選択する", {u"画層1", u"画層2", u"画層3", u"画層4", u"画層5"}},
      {Combo6, u"丸の線種を選択する", line_styles},
      {Combo7, u"丸の形状を選択する", {u"１本線", u"２本線", u"塗潰し"}},
      {Combo8, u"文字位置", {u"上", u"中", u"下"}},
      {ANKETA, u"数値を大きくすれば暗号文も長くなります", FillerFactors()},
  };
  const Field fields[] = {
      {Text1, u"左垂直部の角度(マウスホイール使用可)"},
      {Text2, u"右垂直部の角度(マウスホイール使用可)"},
      {Text3, u"コーナーRのサイズ(マウスホイール使用可)"},
      {Text4, u"ラインの太さ(マウスホイール使用可)"},
      {Text5, u"丸の大きさ(マウスホイール使用可)"},
      {Text6, u"丸の太さ(マウスホイール使用可)"},
  };

  const forms::Font font{forms::kMincho, 11.25F};
  for (const List& list : lists) {
    list.box.SetFont(font);
    list.box.SetTip(list.tip);
    list.box.SetItems(list.items);
  }
  for (const Field& field : fields) {
    field.box.SetFont(font);
    field.box.SetTip(field.tip);
    // The fields take numbers, for which an input method would only get in the way.
    field.box.Configure({.ime = forms::Ime::kDisabled});
  }
  // Gets neither items nor the font of the other lists here.
  Combo1.SetTip(u"ライン属性リスト");
}

// The width of the preset list is left to the caller, so each style can fit the row to its window.
// Items without a width take kIconWidth.
Toolbar::Row Toolbar::BasicRow(int preset_list_width) {
  return {{&Check1},   {&Check2},        {&Check3},   {&Check4},
          {&Check5},   {&Check6},        {&Command1}, {&Check8},
          {&Check9},   {&Check10},       {&Command2}, {&Combo1, preset_list_width},
          {&Command3}, {&Command9, 960}, {&Command4}};
}

Toolbar::Row Toolbar::LineRow(int weight_width) {
  return {{&Check7},       {&Text1, 755},   {&Text2, 755},  {&Text3, 755}, {&Text4, weight_width},
          {&Combo2, 1305}, {&Combo3, 1575}, {&Combo4, 900}, {&Command5},   {&Combo5, 1470}};
}

Toolbar::Row Toolbar::JointRow() {
  return {{&Check11},     {&Check12},     {&Check13},      {&Check14},
          {&Text5, 1000}, {&Text6, 1000}, {&Combo6, 2000}, {&Combo7, 2000}};
}

Toolbar::Row Toolbar::RedrawRow() {
  return {{&Command6}, {&Check15}, {&Command7}, {&Combo8, 990}, {&Command8}};
}

// Command11 is in none of the rows, so a style that shows it has to place it itself.
Toolbar::Row Toolbar::EncipherRow() {
  return {{&ANGOCHR, 800}, {&ANKETA, 700}, {&Command10, kCipherButtonWidth}};
}

Toolbar::Row Toolbar::RightClickRow() {
  return {{&Check16}, {&Check17}, {&Check18}, {&Check19}, {&Check20}, {&Check21}};
}

// Lists and fields are lower than buttons, and stand in the middle of the row.
void Toolbar::PlaceRow(const Row& row, const RowPlace& place) {
  int left = place.start.x;
  for (const auto& [control, width] : row) {
    int height = control == &Combo1 ? kPresetListHeight : kFieldHeight;
    // Covers check boxes as well as buttons, since both derive from ButtonBase; they fill the
    // whole height of the row.
    if (dynamic_cast<forms::ButtonBase*>(control) != nullptr) height = place.button_height;
    // In a row 400 high, a field of 345 starts 27 below the top and the preset list of 300 starts
    // 50 below.
    const forms::Rect bounds{left, place.start.y + (place.button_height - height) / 2, width,
                             height};
    // The page number has no effect for a row on the form itself.
    if (place.tabs != nullptr) {
      Place(*place.tabs, place.page, {{*control, bounds}});
    } else {
      Place({{*control, bounds}});
    }
    // The control keeps its exact width and only the step is rounded. After a button of 400 the
    // next control starts 405 + 30 = 435 twips further on, which is 29 whole pixels.
    left += RoundedUpToPixels(width) + kGap;
  }
}

// Joins the rows in the order given. The pointers refer to members of the toolbar and own nothing,
// so they are valid only as long as it lives.
std::vector<forms::Control*> Toolbar::ControlsOf(std::initializer_list<Row> rows) {
  std::vector<forms::Control*> controls;
  for (const Row& row : rows) {
    for (const RowItem& item : row) controls.push_back(item.control);
  }
  return controls;
}

}  // namespace tarvelo
