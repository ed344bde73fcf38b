// The characters of a cell or a text box, and their font.
#include "excel/font.h"

#include "runtime/convert.h"

namespace tarvelo::excel {

void Font::SetName(TextView name) const { Put("Name", name); }

std::optional<float> Font::Size() const {
  const Variant size = Get("Size");
  if (size.IsNull()) return std::nullopt;
  return ToSingle(size);
}

void Font::SetSize(float points) const { Put("Size", points); }
void Font::SetBold(bool on) const { Put("Bold", on); }
void Font::SetItalic(bool on) const { Put("Italic", on); }
void Font::SetFontStyle(TextView style) const { Put("FontStyle", style); }
std::optional<int32_t> Font::Color() const { return GetCommonInt("Color"); }
void Font::SetColor(int32_t color) const { Put("Color", color); }
std::optional<int32_t> Font::ColorIndex() const { return GetCommonInt("ColorIndex"); }

int32_t Characters::Count() const { return GetInt("Count"); }
Text Characters::Text() const { return GetText("Text"); }
void Characters::SetText(TextView text) const { Put("Text", text); }
void Characters::Insert(TextView text) const { Call("Insert", {text}); }
Font Characters::Font() const { return GetObjectAs<excel::Font>("Font"); }

void Font2::SetNameForAllScripts(TextView name) const {
  for (const char* script : {"NameComplexScript", "NameFarEast", "Name"}) Put(script, name);
}

void Font2::SetSize(float points) const { Put("Size", points); }
void Font2::SetBold(bool on) const { Put("Bold", on); }
void Font2::SetItalic(bool on) const { Put("Italic", on); }

}  // namespace tarvelo::excel
