// The characters of a cell or a text box, and their font.
#pragma once

#include "excel/wrapper.h"

namespace tarvelo::excel {

// A getter gives nothing when the characters differ in its property.
class Font : public Wrapper {
 public:
  using Wrapper::Wrapper;

  void SetName(TextView name) const;
  std::optional<float> Size() const;
  void SetSize(float points) const;
  void SetBold(bool on) const;
  void SetItalic(bool on) const;
  // By its name in Excel's language.
  void SetFontStyle(TextView style) const;
  std::optional<int32_t> Color() const;
  void SetColor(int32_t color) const;
  std::optional<int32_t> ColorIndex() const;
};

// Excel passes at most 255 characters at a time through this object.
class Characters : public Wrapper {
 public:
  using Wrapper::Wrapper;

  int32_t Count() const;
  tarvelo::Text Text() const;
  void SetText(TextView text) const;
  // Replaces these characters; at the position after the last one it appends.
  void Insert(TextView text) const;
  excel::Font Font() const;
};

// The font of a shape's text from version 12 on, which has a name for each script.
class Font2 : public Wrapper {
 public:
  using Wrapper::Wrapper;

  void SetNameForAllScripts(TextView name) const;
  void SetSize(float points) const;
  void SetBold(bool on) const;
  void SetItalic(bool on) const;
};

}  // namespace tarvelo::excel
