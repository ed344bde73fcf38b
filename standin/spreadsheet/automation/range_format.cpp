// The Range object: its formats, with the Interior and Borders objects.
#include "spreadsheet/automation/objects.h"
#include "spreadsheet/model/palette.h"

namespace standin {
namespace {

using tarvelo::ToBool;
using tarvelo::ToInt32;

// `read` takes a format; `write` takes a format and the value.
template <class Self, class Read, class Write>
void FormatProperty(Class<Self>& members, std::string_view name, Read read, Write write) {
  // Reading gives the value common to all formats of the range, and writing edits them through
  // ChangeFormat. `Self` therefore has to offer both, as Cells does and Fill inherits. std::invoke
  // lets `read` be a member pointer as well as a function.
  members.Property(
      name,
      [read](Self& self) {
        return Common(self.Formats(),
                      [&](const CellFormat* format) { return std::invoke(read, *format); });
      },
      [write](Self& self, const Variant& value) {
        self.ChangeFormat([&](CellFormat& format) { write(format, value); });
      });
}

template <class T>
void FormatField(Class<Cells>& members, std::string_view name, T CellFormat::*field,
                 T (*convert)(const Variant&)) {
  // The field pointer itself serves as the reader. `convert` runs inside the edit, so it checks
  // the value before the field is assigned.
  FormatProperty(members, name, field,
                 [=](CellFormat& format, const Variant& value) { format.*field = convert(value); });
}

int32_t PaletteEntry(const Variant& index) {
  // The range is checked before the conversion to an integer, so an index outside 1 to
  // kPaletteSize does not reach the palette.
  return PaletteColor(ToInt32(Between(index, 1, kPaletteSize)));
}

void SetFillColor(Interior& interior, int32_t color) {
  interior.color = color;
  // A colour on an unfilled cell has to bring a pattern with it, because kNone means that there is
  // no fill. A pattern that is already set is kept.
  if (interior.pattern == kNone) interior.pattern = kSolidPattern;
}

struct Fill : Cells {
  static void SetColor(CellFormat& format, const Variant& value) {
    // kNone has to be tested before RgbColor is called, whose mask makes a colour out of any
    // number.
    if (ToInt32(value) == kNone) {
      format.interior = {};
    } else {
      SetFillColor(format.interior, RgbColor(value));
    }
  }

  static void SetColorIndex(CellFormat& format, const Variant& value) {
    const int32_t index = ToInt32(value);
    // Both kNone and 0 remove the fill, so 0 does not reach PaletteEntry, which accepts indexes
    // from 1.
    if (index == kNone || index == 0) {
      format.interior = {};
    } else {
      // The automatic fill is stored as plain white with a solid pattern, so it reads back as a
      // colour and not as kAutomatic.
      SetFillColor(format.interior, index == kAutomatic ? kWhite : PaletteEntry(value));
    }
  }

  static void SetPattern(CellFormat& format, const Variant& value) {
    const int32_t pattern = OneOf(value, {kNone, kAutomatic, kSolidPattern,
                                          -4166, -4162,      -4128,
                                          -4126, -4125,      -4124,
                                          -4121, 9,          10,
                                          11,    12,         13,
                                          14,    15,         16,
                                          17,    18});
    // Removing the pattern also resets both colours to their defaults. The other patterns leave
    // the colours alone, and kAutomatic is stored as solid.
    if (pattern == kNone) format.interior = {};
    format.interior.pattern = pattern == kAutomatic ? kSolidPattern : pattern;
  }

  static Class<Fill> Members() {
    Class<Fill> members{"Interior"};
    FormatProperty(
        members, "Color",
        [](const CellFormat& format) { return static_cast<double>(format.interior.color); },
        SetColor);
    FormatProperty(
        members, "ColorIndex",
        [](const CellFormat& format) {
          // The index is worked out from the stored colour, so a colour outside the palette
          // answers with the nearest entry. An unfilled cell must be caught first, or its unused
          // colour would give an index too.
          return format.interior.pattern == kNone ? kNone
                                                  : NearestPaletteIndex(format.interior.color);
        },
        SetColorIndex);
    FormatProperty(
        members, "Pattern", [](const CellFormat& format) { return format.interior.pattern; },
        SetPattern);
    FormatProperty(
        members, "PatternColor",
        [](const CellFormat& format) { return format.interior.pattern_color; },
        [](CellFormat& format, const Variant& value) {
          // Unlike SetFillColor, this leaves the pattern as it is. Automatic means black here,
          // where it means white for the fill.
          format.interior.pattern_color = ToInt32(value) == kAutomatic ? kBlack : RgbColor(value);
        });
    return members;
  }
};

// One border of a range, or all but the diagonals.
struct Lines : Cells {
  // Empty for the Borders object as a whole, and set for the single Border that Item gives.
  std::optional<Edge> edge;

  // Without an edge, the left borders of the first area answer for the whole object, although
  // Change writes six edges in every area.
  std::vector<Border> Read() const { return sheet->BordersOf(First(), edge.value_or(Edge::kLeft)); }

  void Change(const std::function<void(Border&)>& edit) const {
    static constexpr Edge kAllEdges[] = {Edge::kLeft,           Edge::kTop,
                                         Edge::kBottom,         Edge::kRight,
                                         Edge::kInsideVertical, Edge::kInsideHorizontal};
    for (const Area& area : areas) {
      // One column has no inside vertical border, and one row no inside horizontal one. Naming
      // such an edge is refused before version 12. Changing all edges at once is not, since an
      // empty `edge` equals neither.
      const bool has_no_inside = (edge == Edge::kInsideVertical && area.ColumnCount() == 1) ||
                                 (edge == Edge::kInsideHorizontal && area.RowCount() == 1);
      if (has_no_inside && App().version < 12)
        Refuse(u"Border クラスのプロパティを設定できません。");
      // A single edge is viewed as a span of length 1, so that both cases share the loop.
      for (const Edge each : edge ? std::span<const Edge>{&*edge, 1} : kAllEdges) {
        Unprotected().ChangeBorder(area, each, edit);
      }
    }
  }

  void SetLineStyle(const Variant& value) const {
    const int32_t style = OneOf(value, {kNone, kContinuousLine, -4119, -4118, -4115, 4, 5, 13});
    Change([style](Border& border) {
      // Removing the line also sets the weight back to thin, so a style given later starts from a
      // thin line. Any other style keeps the weight that the border had.
      border = {style, style == kNone ? kThinLine : border.weight};
    });
  }

  // A weight brings a missing line into being.
  void SetWeight(const Variant& value) const {
    const int32_t weight = OneOf(value, {1, kThinLine, -4138, 4});
    Change([weight](Border& border) {
      border = {border.line_style == kNone ? kContinuousLine : border.line_style, weight};
    });
  }

  Variant Item(const Args& arguments) const {
    // Borders and Border share this type, so a single border has to refuse Item itself.
    if (edge) throw tarvelo::Error(tarvelo::kUnknownMember);
    // The index is the number of the Edge itself, and the first and last values of the range bound
    // it. The diagonals can be reached here, though not through the object as a whole.
    const double index = Between(arguments[0], static_cast<int>(Edge::kDiagonalDown),
                                 static_cast<int>(Edge::kInsideHorizontal));
    // The copy keeps the sheet and areas of this object and adds the edge. The class name tells
    // scripts that it is a Border.
    return Expose(Lines{*this, static_cast<Edge>(ToInt32(index))}, "Border");
  }

  static Class<Lines> Members() {
    Class<Lines> members{"Borders"};
    members.Property(
        "LineStyle",
        [](Lines& self) { return Common(self.Read(), std::mem_fn(&Border::line_style)); },
        &Lines::SetLineStyle);
    members.Property(
        "Weight", [](Lines& self) { return Common(self.Read(), std::mem_fn(&Border::weight)); },
        &Lines::SetWeight);
    members.Query("Item", 1, &Lines::Item);
    members.SetDefault("Item");
    return members;
  }
};

Text LocalNumberFormat(const Variant& value) {
  const Text format = tarvelo::ToText(value);
  // An odd number of quotation marks means that a literal is left open: 0"kg" has two and passes,
  // while 0"kg has one and is refused.
  if (std::count(format.begin(), format.end(), u'"') % 2 != 0) {
    Refuse(u"Range クラスの NumberFormat プロパティを設定できません。");
  }
  return format.empty() ? Text{kGeneralFormat} : format;
}

int32_t CellOrientation(const Variant& value) {
  const int32_t orientation = ToInt32(value);
  // The two named orientations are let through before the range check, which is meant for degrees.
  // An angle of 0 is stored as kHorizontalText, so that text without a turn has one stored form;
  // 45 stays 45.
  if (orientation == kVerticalText || orientation == kHorizontalText) return orientation;
  return Between(value, -90, 90) == 0 ? kHorizontalText : orientation;
}

Variant IsMerged(Cells& self) {
  const std::vector<Area> merged = self.sheet->MergesIn(self.First());
  if (merged.empty()) return false;
  // True needs one merge that covers the whole area. With A1:B2 merged, A1:B1 gives true and A1:C2
  // gives Null, because C1 and C2 lie outside. Merges do not overlap, so if the first does not
  // cover the area, no other can.
  return merged[0].Contains(self.First()) ? Variant{true} : tarvelo::Null{};
}

void SetMerged(Cells& self, const Variant& merged) {
  for (const Area& area : self.areas) {
    if (ToBool(merged)) {
      self.Unprotected().Merge(area);
    } else {
      self.Unprotected().Unmerge(area);
    }
  }
}

}  // namespace

// The drawing objects use this and VerticalAlignment for their text as well, so a value added here
// is accepted there too.
int32_t HorizontalAlignment(const Variant& value) {
  return OneOf(value, {kAlignGeneral, kAlignLeft, kAlignCenter, kAlignRight, kAlignJustify,
                       kAlignDistributed});
}

int32_t VerticalAlignment(const Variant& value) {
  return OneOf(value, {kAlignTop, kAlignCenter, kAlignBottom, kAlignJustify, kAlignDistributed});
}

// Bits outside the mask are dropped, so a number that is too large is cut down to a colour and not
// refused.
int32_t RgbColor(const Variant& value) { return ToInt32(value) & kWhite; }

std::vector<const CellFormat*> Cells::Formats() const {
  std::vector<const CellFormat*> formats;
  for (const Area& area : areas) {
    sheet->Formats().Visit(area, [&](const Area&, const CellFormat* format) {
      // Formats are compared by address, and only neighbouring repeats are dropped. The same
      // format can appear again later in the list, which does no harm when a common value is
      // sought. The pointers are borrowed from the sheet.
      if (formats.empty() || formats.back() != format) formats.push_back(format);
    });
  }
  return formats;
}

void Cells::ChangeFormat(const std::function<void(CellFormat&)>& edit) const {
  // `edit` runs for area after area, so it should depend only on the format it is given and not on
  // being called once.
  for (const Area& area : areas) Unprotected().ChangeFormat(area, edit);
}

void AddFormatMembers(Class<Cells>& members) {
  FormatField(members, "NumberFormatLocal", &CellFormat::number_format, LocalNumberFormat);
  FormatProperty(
      members, "NumberFormat",
      [](const CellFormat& format) {
        // Formats are stored with the local word for General, and this property swaps the word on
        // the way out and back on the way in. Each occurrence is replaced, as in General;-General.
        return tarvelo::ReplaceAll(format.number_format, kGeneralFormat, u"General");
      },
      [](CellFormat& format, const Variant& value) {
        // LocalNumberFormat runs first, so both properties share the check for quotation marks and
        // the rule for empty text.
        format.number_format =
            tarvelo::ReplaceAll(LocalNumberFormat(value), u"General", kGeneralFormat);
      });
  FormatField(members, "HorizontalAlignment", &CellFormat::horizontal_alignment,
              HorizontalAlignment);
  FormatField(members, "VerticalAlignment", &CellFormat::vertical_alignment, VerticalAlignment);
  FormatField(members, "Orientation", &CellFormat::orientation, CellOrientation);
  // The plus sign turns the lambda into a function pointer. Without it, the template could not
  // deduce T from this argument.
  FormatField(
      members, "IndentLevel", &CellFormat::indent_level,
      +[](const Variant& value) { return ToInt32(Between(value, 0, 15)); });
  FormatField(members, "WrapText", &CellFormat::wrap_text, ToBool);
  FormatField(members, "ShrinkToFit", &CellFormat::shrink_to_fit, ToBool);
  FormatField(members, "AddIndent", &CellFormat::add_indent, ToBool);
  members.Property("MergeCells", IsMerged, SetMerged);
  members.Action("Merge", 0, [](Cells& self) { SetMerged(self, true); });
  members.Action("UnMerge", 0, [](Cells& self) { SetMerged(self, false); });
  // Interior and Borders copy the range, not its formats. They look the formats up on the sheet at
  // each use, so they also see later changes.
  members.ReadOnly("Interior", [](Cells& self) { return Expose(Fill{self}); });
  members.Collection("Borders", [](Cells& self) { return Expose(Lines{self}); });
  members.ReadOnly("Font", [](Cells& self) { return FontObject(self); });
  members.Query("Characters", 2, [](Cells& self, const Args& arguments) {
    return CharactersObject(self, arguments);
  });
}

}  // namespace standin
