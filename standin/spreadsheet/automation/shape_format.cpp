// The line, fill, shadow and text frames of shapes.
#include "spreadsheet/automation/objects.h"
#include "spreadsheet/model/palette.h"

namespace standin {
namespace {

using tarvelo::ToBool;
using tarvelo::ToInt32;

// Exposes the line, fill, shadow and text frame of drawn shapes as objects with named members. The
// line, fill and shadow objects read from the first leaf shape and write to all of them, after one
// protection check. Each Members function builds the table that ties a name to a getter and a
// setter, and the setters turn the given value into a checked one before they touch a shape. Text
// frames work on a single shape instead and refit it after a change. The functions at the end wrap
// a Drawn in these objects for the rest of the program.
constexpr int32_t kMixed = -2;
constexpr int32_t kDrawingHorizontal = 1;
constexpr int32_t kDrawingVertical = 5;

template <int32_t kMost>
int32_t FromOneTo(const Variant& value) {
  // The range is tested on the converted whole number. With kMost at 5, the results 1 and 5 pass
  // while 0 and 6 are refused.
  const int32_t number = ToInt32(value);
  if (number < 1 || number > kMost) RefuseArgument();
  return number;
}

template <int kMost>
float FromZeroTo(const Variant& value) {
  // Both comparisons below are false for a NaN and would let it through, so the range check relies
  // on FiniteSingle to yield an ordinary number.
  const float number = FiniteSingle(value);
  if (number < 0 || number > kMost) RefuseArgument();
  return number;
}

// One of the formats of some shapes. It reads from the first and writes to all.
template <class Format, Format Shape::*kPart>
struct Formatted : Drawn {
  // Shapes that differ are not reported as mixed: the first one speaks for all. There must be at
  // least one leaf, since front() on an empty list is undefined.
  const Format& Read() const { return Leaves().front()->*kPart; }

  template <class Edit>
  void Change(const Edit& edit) const {
    // Comes before the loop, so a refusal leaves all the shapes as they were instead of changing
    // some of them.
    Unprotected();
    for (Shape* shape : Leaves()) edit(shape->*kPart);
  }
};

// Works for any Self that has Read and Change, which is how Frame can use it without deriving from
// Formatted. T is deduced from both the field and the converter, so their types must match
// exactly.
template <class Self, class Format, class T>
void FormatField(Class<Self>& members, std::string_view name, T Format::*field,
                 T (*convert)(const Variant&)) {
  members.Property(
      name, [field](Self& self) { return DrawingValue(self.Read().*field); },
      [=](Self& self, const Variant& value) {
        // Converted once, ahead of Change, so a bad value is refused before the protection check
        // and before the first shape is written.
        const T converted = convert(value);
        self.Change([&](Format& format) { format.*field = converted; });
      });
}

// One type serves the colours of lines, fills and shadows, because the two function pointers say
// where in a shape the colour and its flag live.
struct Color : Drawn {
  // Finds the colour within a shape.
  ShapeColor& (*of)(Shape&);
  // The flag that giving a colour switches on, if there is one.
  bool& (*shown)(Shape&);

  const ShapeColor& Read() const { return of(*Leaves().front()); }

  void Set(const ShapeColor& color) const {
    Unprotected();
    for (Shape* shape : Leaves()) {
      of(*shape) = color;
      // The back colour of a line passes null here, so setting it leaves the line's visibility
      // alone, while setting a fore colour also makes a hidden part visible.
      if (shown) shown(*shape) = true;
    }
  }

  void SetScheme(const Variant& value) const {
    // Here the range is tested before the conversion to a whole number, the reverse of FromOneTo,
    // so 80.4 is refused and not converted first.
    const int32_t scheme = ToInt32(FromZeroTo<80>(value));
    // Stores the resolved colour beside its index, so that RGB and SchemeColor can both be read
    // back afterwards.
    Set({SchemeColor(scheme), scheme});
  }

  static Class<Color> Members() {
    Class<Color> members{"ColorFormat"};
    members.Property(
        "RGB", [](Color& self) { return self.Read().rgb; },
        [](Color& self, const Variant& value) { self.Set({RgbColor(value)}); });
    // A colour that holds no scheme index reads as kMixed, which is -2.
    members.Property(
        "SchemeColor", [](Color& self) { return self.Read().scheme.value_or(kMixed); },
        &Color::SetScheme);
    members.SetDefault("RGB");
    return members;
  }
};

// The part is a template argument and not a parameter, so the lambdas below can name it without a
// capture. Only lambdas without captures convert to the plain function pointers that Color holds.
template <auto kPart, class Self>
void AddPaintMembers(Class<Self>& members) {
  using Format = std::remove_reference_t<decltype(std::declval<Shape&>().*kPart)>;
  FormatField(members, "Visible", &Format::visible, ToBool);
  FormatField(members, "Transparency", &Format::transparency, FromZeroTo<1>);
  members.ReadOnly("ForeColor", [](Self& self) {
    return Expose(Color{self, [](Shape& shape) -> ShapeColor& { return (shape.*kPart).color; },
                        [](Shape& shape) -> bool& { return (shape.*kPart).visible; }});
  });
}

struct Line : Formatted<LineFormat, &Shape::line> {
  void SetDashStyle(const Variant& value) const {
    // The limit depends on the running version, which a FormatField converter is not told, hence a
    // setter of its own. Style 9 is refused in version 11 and accepted in version 12.
    const int32_t style = App().version < 12 ? FromOneTo<8>(value) : FromOneTo<12>(value);
    Change([style](LineFormat& line) { line.dash_style = style; });
  }

  static Class<Line> Members() {
    Class<Line> members{"LineFormat"};
    AddPaintMembers<&Shape::line>(members);
    members.ReadOnly("BackColor", [](Line& self) {
      return Expose(
          Color{self, [](Shape& shape) -> ShapeColor& { return shape.line.back_color; }, nullptr});
    });
    members.Property(
        "DashStyle", [](Line& self) { return self.Read().dash_style; }, &Line::SetDashStyle);
    FormatField(members, "Weight", &LineFormat::weight, FromZeroTo<1584>);
    FormatField(members, "Style", &LineFormat::style, FromOneTo<5>);
    FormatField(members, "BeginArrowheadStyle", &LineFormat::begin_arrowhead_style, FromOneTo<6>);
    FormatField(members, "BeginArrowheadLength", &LineFormat::begin_arrowhead_length, FromOneTo<3>);
    FormatField(members, "BeginArrowheadWidth", &LineFormat::begin_arrowhead_width, FromOneTo<3>);
    FormatField(members, "EndArrowheadStyle", &LineFormat::end_arrowhead_style, FromOneTo<6>);
    FormatField(members, "EndArrowheadLength", &LineFormat::end_arrowhead_length, FromOneTo<3>);
    FormatField(members, "EndArrowheadWidth", &LineFormat::end_arrowhead_width, FromOneTo<3>);
    return members;
  }
};

struct Fill : Formatted<FillFormat, &Shape::fill> {
  static Class<Fill> Members() {
    Class<Fill> members{"FillFormat"};
    AddPaintMembers<&Shape::fill>(members);
    // Every fill here is solid.
    members.Action("Solid", 0, [](Fill&) {});
    return members;
  }
};

struct Shadow : Formatted<ShadowFormat, &Shape::shadow> {
  void SetType(const Variant& value) const {
    const int32_t type = FromOneTo<20>(value);
    // Choosing a type also switches the shadow on, which a plain FormatField would not do.
    Change([type](ShadowFormat& shadow) {
      shadow.type = type;
      shadow.visible = true;
    });
  }

  static Class<Shadow> Members() {
    Class<Shadow> members{"ShadowFormat"};
    AddPaintMembers<&Shape::shadow>(members);
    members.Property(
        "Type", [](Shadow& self) { return self.Read().type; }, &Shadow::SetType);
    return members;
  }
};

struct Frame : Drawn {
  const TextFrame& Read() const { return TextShape(*this).text_frame; }

  template <class Edit>
  void Change(const Edit& edit) const {
    // Runs before the protection check, so a shape of an unsuitable kind gives the unknown member
    // error even on a protected sheet.
    Shape& shape = TextShape(*this);
    Unprotected();
    edit(shape.text_frame);
    // Must follow the edit, so that the fit takes the new alignment, size mode or orientation into
    // account.
    Only().FitToText();
  }

  static Class<Frame> Members() {
    Class<Frame> members{"TextFrame"};
    members.Query("Characters", 2, [](Frame& self, const Args& arguments) {
      return CharactersObject(self, arguments);
    });
    FormatField(members, "HorizontalAlignment", &TextFrame::horizontal_alignment,
                HorizontalAlignment);
    FormatField(members, "VerticalAlignment", &TextFrame::vertical_alignment, VerticalAlignment);
    FormatField(members, "AutoSize", &TextFrame::auto_size, ToBool);
    members.Property(
        "Orientation",
        [](Frame& self) {
          // The model keeps only horizontal or vertical, so a frame that was set to 4 reads back
          // as 5.
          return self.Read().orientation == kVerticalText ? kDrawingVertical : kDrawingHorizontal;
        },
        [](Frame& self, const Variant& value) {
          self.Change([&](TextFrame& frame) { frame.orientation = TextOrientation(value); });
        });
    return members;
  }
};

struct TextRange2 : Drawn {
  static Class<TextRange2> Members() {
    Class<TextRange2> members{"TextRange2"};
    members.Property(
        "Text", [](TextRange2& self) { return TextShape(self).text_frame.text; }, SetShapeText);
    // Uses the same font object as cells and older text frames, shown under another class name.
    members.ReadOnly("Font", [](TextRange2& self) { return FontObject(self, "Font2"); });
    return members;
  }
};

struct Frame2 : Drawn {
  static Class<Frame2> Members() {
    Class<Frame2> members{"TextFrame2"};
    members.ReadOnly("TextRange", [](Frame2& self) { return Expose(TextRange2{self}); });
    return members;
  }
};

}  // namespace

// Accepts 1, 4 and 5, and folds 4 and 5 into the one vertical orientation of the model. AddTextbox
// uses it too, so both ways of setting an orientation take the same values.
int32_t TextOrientation(const Variant& value) {
  constexpr int32_t kDrawingVerticalFarEast = 4;
  return OneOf(value, {kDrawingHorizontal, kDrawingVerticalFarEast, kDrawingVertical}) ==
                 kDrawingHorizontal
             ? kHorizontalText
             : kVerticalText;
}

Variant LineObject(const Drawn& drawn) { return Expose(Line{{drawn}}); }
Variant FillObject(const Drawn& drawn) { return Expose(Fill{{drawn}}); }
Variant ShadowObject(const Drawn& drawn) { return Expose(Shadow{{drawn}}); }
Variant TextFrameObject(const Drawn& drawn) { return Expose(Frame{drawn}); }

Variant TextFrame2Object(const Drawn& drawn) {
  // Before version 12 the property behaves as if it did not exist, and the error comes when the
  // frame is asked for, not when its text is used.
  if (drawn.App().version < 12) throw tarvelo::Error(tarvelo::kUnknownMember);
  return Expose(Frame2{drawn});
}

}  // namespace standin
