// A display without windows, on which a test scripts the user's answers. See also user.h.
#pragma once

#include <deque>
#include <functional>
#include <iosfwd>
#include <optional>
#include <vector>

#include "forms/form.h"

namespace tarvelo::forms {
void PrintTo(const MessageRequest& message, std::ostream* out);
}

namespace tarvelo::test {

// A question, box or modal form for which nothing is scripted fails the test and is cancelled.
// So does a script that is left over at the end, and an error that escapes a handler.
class WindowlessDisplay : public forms::Display {
 public:
  WindowlessDisplay() = default;
  WindowlessDisplay(const WindowlessDisplay&) = delete;
  WindowlessDisplay& operator=(const WindowlessDisplay&) = delete;
  ~WindowlessDisplay() override;

  // Each call scripts one answer; they are given in order. Nothing stands for Cancel.
  void Answer(bool yes_or_ok) { answers_.push_back(yes_or_ok); }
  void AnswerInput(std::optional<Text> text) { inputs_.push_back(std::move(text)); }
  void AnswerColor(std::optional<forms::Color> color) { colors_.push_back(color); }

  // Plays the user of the next modal form of this class, once it is activated. `play` must end
  // with the form hidden or unloaded.
  template <class T>
  void WhenModal(std::function<void(T&)> play) {
    players_.push_back({[](forms::Form& form) { return dynamic_cast<T*>(&form) != nullptr; },
                        [play](forms::Form& form) { play(dynamic_cast<T&>(form)); }});
  }

  // The texts of `messages`.
  std::vector<Text> MessageTexts() const;

  // What has been shown so far, the oldest first.
  std::vector<forms::MessageRequest> messages;
  std::vector<forms::InputRequest> input_boxes;
  std::vector<forms::Color> color_box_starts;
  std::vector<Text> shown_forms;
  std::vector<Text> dropped_lists;
  int do_events_calls = 0;

  // The surroundings, for a test to change.
  forms::Size screen{1920 * 15, 1080 * 15};
  std::vector<Text> font_names{u"ＭＳ Ｐゴシック", u"ＭＳ ゴシック", u"ＭＳ 明朝", u"Arial",
                               u"@ＭＳ ゴシック"};
  Text foreground_title = u"Book1 - Excel";
  // Where the user drops a window that is dragged by its face.
  std::optional<forms::Point> drop_place;
  // Plays the user while work under way lets the screen be painted.
  std::function<void()> while_pumping;
  // Errors that escape handlers are then only recorded as messages.
  bool expect_handler_errors = false;
  // For a test that cannot know what will come up. Where nothing is scripted, a question gets Yes,
  // an input box keeps what it offers and an open modal form is unloaded. Scripts may be left over.
  bool improvise = false;
  // A plain screen; 10 twips a pixel and a base unit of 12 are a screen of 144 dots an inch.
  double twips_per_pixel = 15;
  int dialog_base_unit = 8;

  std::optional<forms::Color> PickColor(forms::Color start) override;
  void ReportError(const Error& error) override;
  void DoEvents() override {
    ++do_events_calls;
    if (while_pumping) while_pumping();
  }
  forms::Size ScreenSize() override { return screen; }
  double TwipsPerPixel() override { return twips_per_pixel; }
  // A full-width character is as wide as the font is high, and any other half that.
  int TextWidthPixels(TextView text, const forms::Font& font) override;
  int ScrollBarWidthPixels() override { return 17; }
  int DialogBaseUnitPixels() override { return dialog_base_unit; }
  forms::Color ResolveColor(forms::Color color) override;
  std::vector<Text> FontNames() override { return font_names; }
  Text ForegroundTitle() override { return foreground_title; }

 private:
  class NoWindow;

  struct Player {
    std::function<bool(forms::Form&)> suits;
    std::function<void(forms::Form&)> play;
  };

  bool ShowMessage(const forms::MessageRequest& request) override;
  std::optional<Text> ShowInput(const forms::InputRequest& request) override;
  std::shared_ptr<forms::Window> OpenWindow(forms::Form& form) override;
  void Play(forms::Form& form, const bool& ended);

  std::deque<bool> answers_;
  std::deque<std::optional<Text>> inputs_;
  std::deque<std::optional<forms::Color>> colors_;
  std::deque<Player> players_;
};

}  // namespace tarvelo::test
