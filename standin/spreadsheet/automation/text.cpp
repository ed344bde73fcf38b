// The Characters and Font objects of cells and shapes. Of a font only the colour can differ from
// character to character; its other properties go to the whole text.
#include "spreadsheet/automation/objects.h"
#include "spreadsheet/model/palette.h"

namespace standin {
namespace {

using tarvelo::ToBool;
using tarvelo::ToInt32;
using tarvelo::ToText;

// Before version 12, a shape passes no more of its text in one call.
constexpr size_t kLongestShapeTransfer = 255;

// Text and colours travel together so that they stay in step. When colors is not empty it must be
// as long as text, because the code below indexes it with positions in the text. When it is empty,
// the characters take the colour of the font.
struct ColoredText {
  Text text;
  // One for each character, or none.
  std::vector<int32_t> colors;
};

// The text of cells or of shapes, behind one face.
class TextHolder {
 public:
  virtual ~TextHolder() = default;

  virtual void CheckAlive() const = 0;
  // Text::npos means that there is no limit.
  virtual size_t LongestTransfer() const = 0;
  virtual ColoredText Read() const = 0;
  // Replaces text and colours as a pair, so a caller that changes a part must read first, edit,
  // and write the whole back.
  virtual void Write(ColoredText content) const = 0;
  virtual std::vector<Font> Fonts() const = 0;
  virtual void ChangeFont(const std::function<void(Font&)>& edit) const = 0;
  virtual void DropCharacterColors() const = 0;
};

// Text is read from and written to the first cell only, whereas fonts and the dropping of
// character colours cover all the cells.
class CellText final : public TextHolder {
 public:
  explicit CellText(Cells cells) : cells_(std::move(cells)) {}

  void CheckAlive() const override { cells_.CheckAlive(); }
  size_t LongestTransfer() const override { return Text::npos; }

  // Only a text constant has characters of its own.
  ColoredText Read() const override {
    const Cell* cell = cells_.sheet->CellAt(Row(), Column());
    // A missing cell and one whose constant is not text both read as empty, which makes
    // Typeface::Paint colour the font instead of single characters.
    if (!cell || !cell->constant.IsText()) return {};
    return {ToText(cell->constant), cell->character_colors};
  }

  void Write(ColoredText content) const override {
    const Cell* old = cells_.sheet->CellAt(Row(), Column());
    // A new cell value is built here, so the prefix flag has to be carried over by hand from the
    // old cell. Empty text is stored as an empty value and not as a text of length zero.
    cells_.Unprotected().Store(Row(), Column(),
                               {.constant = content.text.empty() ? Variant{} : content.text,
                                .prefixed = old && old->prefixed,
                                .character_colors = std::move(content.colors)});
  }

  std::vector<Font> Fonts() const override {
    std::vector<Font> fonts;
    for (const CellFormat* format : cells_.Formats()) fonts.push_back(format->font);
    return fonts;
  }

  void ChangeFont(const std::function<void(Font&)>& edit) const override {
    cells_.ChangeFormat([&](CellFormat& format) { edit(format.font); });
  }

  void DropCharacterColors() const override {
    for (const Area& area : cells_.areas) {
      for (const auto [row, column] : cells_.sheet->FilledCells(area)) {
        // CellAt gives read-only access, so the cell is copied, changed and stored back.
        Cell cell = *cells_.sheet->CellAt(row, column);
        cell.character_colors.clear();
        cells_.sheet->Store(row, column, std::move(cell));
      }
    }
  }

 private:
  int32_t Row() const { return cells_.First().first_row; }
  int32_t Column() const { return cells_.First().first_column; }

  Cells cells_;
};

class ShapeText final : public TextHolder {
 public:
  // TextShape runs once, here, so a shape that cannot hold text is turned down when the object is
  // made. shape_ refers to the shape that drawn_ lists, so the two belong together.
  explicit ShapeText(const Drawn& drawn) : drawn_(drawn), shape_(TextShape(drawn)) {}

  void CheckAlive() const override { drawn_.CheckAlive(); }

  size_t LongestTransfer() const override {
    return drawn_.App().version < 12 ? kLongestShapeTransfer : Text::npos;
  }

  ColoredText Read() const override {
    return {shape_.text_frame.text, shape_.text_frame.character_colors};
  }

  void Write(ColoredText content) const override {
    // Comes first, so a refusal leaves both the text and its colours unchanged.
    drawn_.Unprotected();
    shape_.text_frame.text = std::move(content.text);
    shape_.text_frame.character_colors = std::move(content.colors);
    shape_.FitToText();
  }

  // A shape has a single font for its whole text.
  std::vector<Font> Fonts() const override { return {shape_.text_frame.font}; }

  void ChangeFont(const std::function<void(Font&)>& edit) const override {
    drawn_.Unprotected();
    edit(shape_.text_frame.font);
    shape_.FitToText();
  }

  // Makes no protection check of its own. Paint calls it after ChangeFont, which has already made
  // one.
  void DropCharacterColors() const override { shape_.text_frame.character_colors.clear(); }

 private:
  Drawn drawn_;
  Shape& shape_;
};

// Some of the characters of a text, or all of it.
struct Stretch : Subject {
  // Shared by copies, so a Font taken from a Characters object works on the same text.
  std::shared_ptr<const TextHolder> holder;
  size_t start = 0;
  size_t length = Text::npos;

  void CheckAlive() const { holder->CheckAlive(); }
  // Start 1 without a length also counts as whole, but start 1 with length 5 does not, even when
  // the text has just five characters.
  bool IsWhole() const { return start == 0 && length == Text::npos; }

  // The first index and the one after the last, within a text.
  std::pair<size_t, size_t> EndsIn(const Text& text) const {
    // The start is clamped first, so the subtraction below cannot wrap round. In a text of 6,
    // start 4 with length 10 gives 4 and 6, and start 9 gives 6 and 6, an empty stretch at the
    // end.
    const size_t first = std::min(start, text.size());
    return {first, first + std::min(length, text.size() - first)};
  }
};

struct Typeface : Stretch {
  std::vector<int32_t> Colors() const {
    const ColoredText content = holder->Read();
    const auto [first, end] = EndsIn(content.text);
    // Without character colours, or for an empty stretch, the answer falls back to the colours of
    // the fonts, so there is still something to compare.
    if (!content.colors.empty() && first < end) {
      return {content.colors.begin() + first, content.colors.begin() + end};
    }
    std::vector<int32_t> colors;
    for (const Font& font : holder->Fonts()) colors.push_back(font.color);
    return colors;
  }

  void Paint(int32_t color) const {
    ColoredText content = holder->Read();
    if (IsWhole() || content.text.empty()) {
      holder->ChangeFont([color](Font& font) { font.color = color; });
      // Needed after the font change: Colors prefers character colours, so any left over would
      // hide the new colour.
      holder->DropCharacterColors();
      return;
    }
    const auto [first, end] = EndsIn(content.text);
    // Fills the list on first use and does nothing when it is already full. Painting start 1,
    // length 2 in "abcd" gives font colour, new, new, font colour, and the font itself keeps its
    // colour.
    content.colors.resize(content.text.size(), holder->Fonts().front().color);
    std::fill(content.colors.begin() + first, content.colors.begin() + end, color);
    holder->Write(std::move(content));
  }

  void SetColorIndex(const Variant& index) const {
    // Automatic is let through before the palette range check and stored as it is, so that the
    // getters can tell it from a real colour.
    Paint(ToInt32(index) == kAutomatic ? kAutomatic
                                       : PaletteColor(ToInt32(Between(index, 1, kPaletteSize))));
  }

  static Text StyleOf(const Font& font) {
    if (font.bold) return font.italic ? u"太字 斜体" : u"太字";
    return font.italic ? u"斜体" : u"標準";
  }

  void SetStyle(const Variant& value) const {
    const Text style = ToText(value);
    // Looks for the two words anywhere in the text, in either order. A style with neither of them
    // clears both bold and italic.
    holder->ChangeFont([&](Font& font) {
      font.bold = tarvelo::Contains(style, u"太字");
      font.italic = tarvelo::Contains(style, u"斜体");
    });
  }

  template <class T>
  static void FontField(Class<Typeface>& members, std::string_view name, T Font::*field,
                        T (*convert)(const Variant&)) {
    members.Property(
        name, [field](Typeface& self) { return Common(self.holder->Fonts(), std::mem_fn(field)); },
        [=](Typeface& self, const Variant& value) {
          self.holder->ChangeFont([&](Font& font) { font.*field = convert(value); });
        });
  }

  static Class<Typeface> Members() {
    Class<Typeface> members{"Font"};
    // All three names share one field, so setting any of them changes what the other two return.
    for (const char* name : {"Name", "NameFarEast", "NameComplexScript"}) {
      FontField(members, name, &Font::name, ToText);
    }
    // The plus sign turns the lambda into a function pointer, without which T could not be
    // deduced. Fractional sizes such as 10.5 are kept.
    FontField(
        members, "Size", &Font::size,
        +[](const Variant& value) { return static_cast<float>(Between(value, 1, 409)); });
    FontField(members, "Bold", &Font::bold, ToBool);
    FontField(members, "Italic", &Font::italic, ToBool);
    members.Property(
        "FontStyle", [](Typeface& self) { return Common(self.holder->Fonts(), StyleOf); },
        &Typeface::SetStyle);
    // An automatic colour reads as black here, while ColorIndex below still reports it as
    // automatic.
    members.Property(
        "Color",
        [](Typeface& self) {
          return Common(self.Colors(),
                        [](int32_t color) { return color == kAutomatic ? kBlack : color; });
        },
        [](Typeface& self, const Variant& color) { self.Paint(RgbColor(color)); });
    // A colour that was set as RGB need not be in the palette, so reading gives the nearest entry
    // and not always an exact match.
    members.Property(
        "ColorIndex",
        [](Typeface& self) {
          return Common(self.Colors(), [](int32_t color) {
            return color == kAutomatic ? kAutomatic : NearestPaletteIndex(color);
          });
        },
        &Typeface::SetColorIndex);
    return members;
  }
};

struct Characters : Stretch {
  Text Content() const {
    const Text text = holder->Read().text;
    const auto [first, end] = EndsIn(text);
    return text.substr(first, end - first);
  }

  void Replace(const Variant& value) const {
    const Text text = ToText(value);
    // The limit is on the text of this call, not on the result, so a longer text can be built up
    // by several inserts.
    if (text.size() > holder->LongestTransfer()) Refuse(u"一度に設定できるのは 255 文字までです。");
    // Replacing the whole starts from nothing, which also discards the character colours.
    // Replacing a part keeps those outside it.
    ColoredText content = IsWhole() ? ColoredText{} : holder->Read();
    const auto [first, end] = EndsIn(content.text);
    content.text.replace(first, end - first, text);
    if (auto& colors = content.colors; !colors.empty()) {
      // New text takes the colour of the first character it replaces, or of the last character
      // when it is added at the end: with three colours and first at 3, index 2 is used. The check
      // for an empty list keeps size() - 1 from wrapping.
      const int32_t color = colors[std::min(first, colors.size() - 1)];
      // Keeps one colour for each character. Replacing the middle of 1, 2, 3 by two characters
      // gives 1, 2, 2, 3.
      colors.insert(colors.erase(colors.begin() + first, colors.begin() + end), text.size(), color);
    }
    holder->Write(std::move(content));
  }

  static Class<Characters> Members() {
    Class<Characters> members{"Characters"};
    members.ReadOnly("Count",
                     [](Characters& self) { return static_cast<int32_t>(self.Content().size()); });
    // Reading is cut to the same limit as writing, but Count is not. In version 11 a shape with
    // 300 characters gives 255 of them here and a Count of 300.
    members.Property(
        "Text",
        [](Characters& self) { return self.Content().substr(0, self.holder->LongestTransfer()); },
        &Characters::Replace);
    members.Action("Insert", 1,
                   [](Characters& self, const Args& arguments) { self.Replace(arguments[0]); });
    // Copies the start and length along with the holder, so the font covers the same characters.
    members.ReadOnly("Font", [](Characters& self) { return Expose(Typeface{self}); });
    return members;
  }
};

Stretch WholeOf(const Cells& cells) { return {cells, std::make_shared<CellText>(cells)}; }
Stretch WholeOf(const Drawn& drawn) { return {drawn, std::make_shared<ShapeText>(drawn)}; }

Variant PartOf(Stretch text, const Args& arguments) {
  constexpr double kLongestText = 32767;
  // Callers count from 1, so 3 becomes 2. One more than the longest text is allowed, to reach the
  // position after its last character. An omitted argument keeps the default, and a length of 0
  // marks a place to insert.
  if (arguments.Has(0)) text.start = ToInt32(Between(arguments[0], 1, kLongestText + 1)) - 1;
  if (arguments.Has(1)) text.length = ToInt32(Between(arguments[1], 0, kLongestText));
  return Expose(Characters{std::move(text)});
}

}  // namespace

Shape& TextShape(const Drawn& drawn) {
  Shape& shape = drawn.Only();
  // Lines, pictures and freeforms are turned down with the error for an unknown member, as if they
  // had no text property at all.
  if (shape.type != ShapeType::kTextBox && shape.type != ShapeType::kAutoShape) {
    throw tarvelo::Error(tarvelo::kUnknownMember);
  }
  return shape;
}

Variant FontObject(const Cells& cells) { return Expose(Typeface{WholeOf(cells)}); }

Variant FontObject(const Drawn& drawn, std::string_view class_name) {
  return Expose(Typeface{WholeOf(drawn)}, class_name);
}

Variant CharactersObject(const Cells& cells, const Args& arguments) {
  return PartOf(WholeOf(cells), arguments);
}

Variant CharactersObject(const Drawn& drawn, const Args& arguments) {
  return PartOf(WholeOf(drawn), arguments);
}

// Goes through Replace on the whole text, so the transfer limit applies and character colours are
// discarded.
void SetShapeText(const Drawn& drawn, const Variant& text) {
  Characters{WholeOf(drawn)}.Replace(text);
}

}  // namespace standin
