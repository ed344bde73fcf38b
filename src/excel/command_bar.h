// Excel's menus and their entries.
#pragma once

#include "excel/wrapper.h"

namespace tarvelo::excel {

class CommandBarControls;

class CommandBarControl : public Wrapper {
 public:
  using Wrapper::Wrapper;

  Text Caption() const;
  void SetCaption(TextView caption) const;
  void SetOnAction(TextView macro) const;
  void SetTooltipText(TextView text) const;
  // A separator line above the entry.
  void SetBeginGroup(bool on) const;
  void SetVisible(bool visible) const;
  void SetEnabled(bool enabled) const;

  // For a button.
  void SetFaceId(int32_t face) const;
  void SetState(int32_t state) const;

  // For a popup.
  CommandBarControls Controls() const;

  // For a combo box. Its items count from 1; index 0 is no choice.
  void SetDropDownWidth(int32_t pixels) const;
  void Clear() const;
  void AddItem(TextView text) const;
  Text List(int32_t index) const;
  int32_t ListIndex() const;
  void SetListIndex(int32_t index) const;
};

class CommandBarControls : public Wrapper {
 public:
  using Wrapper::Wrapper;

  int32_t Count() const;
  CommandBarControl Item(int32_t index) const;
  CommandBarControl Item(TextView caption) const;
  // At the end.
  CommandBarControl Add(int32_t type) const;
  CommandBarControl Add(int32_t type, int32_t before) const;
};

class CommandBar : public Wrapper {
 public:
  using Wrapper::Wrapper;

  CommandBarControls Controls() const;
  // In pixels on the screen.
  int32_t Left() const;
  int32_t Top() const;
  // At the pointer.
  void ShowPopup() const;
  void ShowPopup(int32_t left, int32_t top) const;
  // Gives a built-in bar its own entries back.
  void Reset() const;
  void Delete() const;
};

class CommandBars : public Wrapper {
 public:
  using Wrapper::Wrapper;

  CommandBar Item(TextView name) const;
  std::optional<CommandBar> Find(TextView name) const;
};

}  // namespace tarvelo::excel
