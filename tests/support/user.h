// What a user does to a form, for tests. Each action obeys the same rules as in a real window, and
// fails the test if its control is hidden, disabled or behind a modal form. Where Validate holds
// the focus, the action has no further effect.
#pragma once

#include "forms/form.h"

namespace tarvelo::test::user {

// Mouse down, Click and mouse up.
void Click(forms::Widget& widget, int shift = 0);
void RightClick(forms::Widget& widget);
void DoubleClick(forms::Widget& widget);
void MoveMouse(forms::Widget& widget, const forms::MouseEvent& event = {});
void TurnWheel(forms::Form& form, int delta);

void Focus(forms::Control& control);
// A key for the control with the focus. Enter, Backspace and the space bar also type.
void Press(forms::Form& form, int key, int shift = 0);
// Types at the caret, character by character, through the key handlers.
void Type(forms::TextBox& box, TextView text);
// Replaces the whole text at once, as pasting does. The focus stays in the field.
void Fill(forms::TextBox& box, TextView text);
void Fill(forms::ComboBox& box, TextView text);

// Clicks an item. Where several can be selected, that selects or deselects it.
void Choose(forms::ItemList& list, int index);
void Choose(forms::ItemList& list, TextView item);
void DoubleClick(forms::ListBox& list, int index);
void ToggleTick(forms::ListBox& list, int index);
// The text of the tip over an item.
Text Hover(forms::ListBox& list, int index);

void Choose(forms::Tabs& tabs, int page);
void Up(forms::UpDown& arrows);
void Down(forms::UpDown& arrows);
void Slide(forms::Slider& slider, int value);

void Choose(forms::Tree& tree, TextView key);
void DoubleClick(forms::Tree& tree, TextView key);
void Rename(forms::Tree& tree, TextView key, TextView text);

// Lets a timer's interval pass.
void Wait(forms::Timer& timer);
// The close box of the title bar; nothing happens if the form has none.
void Close(forms::Form& form);
void SwitchTo(forms::Form& form);
// Goes over to another program.
void SwitchAway(forms::Form& form);

}  // namespace tarvelo::test::user
