// Gives the scripted answers and records what would have been on the screen.
#include "support/windowless_display.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "forms/input.h"
#include "runtime/cp932.h"

namespace tarvelo::forms {

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// MessageRequest. Without it, a failed comparison would not show the text legibly.
void PrintTo(const MessageRequest& message, std::ostream* out) {
  *out << '[' << ToUtf8(message.title) << "] " << ToUtf8(message.text);
}

}  // namespace tarvelo::forms

namespace tarvelo::test {
namespace {

template <class T>
T NextAnswer(std::deque<T>& script, TextView question) {
  if (script.empty()) {
    ADD_FAILURE() << "No answer is scripted for: " << ToUtf8(question);
    // T{} is false for a question and an empty optional for a box, and both stand for Cancel.
    // ADD_FAILURE lets the test run on, so the caller needs a value.
    return T{};
  }
  T answer = std::move(script.front());
  script.pop_front();
  return answer;
}

}  // namespace

class WindowlessDisplay::NoWindow : public forms::Window {
 public:
  NoWindow(WindowlessDisplay& display, forms::Form& form) : display_(display), form_(form) {}

  void Update(const forms::Widget& /*widget*/, forms::Change /*change*/) override {}
  void Hide() override { visible_ = false; }
  void Close() noexcept override {}
  // `ended` is passed on by reference, because it changes while the player works and Play reads it
  // afterwards.
  void RunModal(const bool& ended) override { display_.Play(form_, ended); }
  void Focus(const forms::Control& /*control*/) override {}

  void Show() override {
    // Records a change from hidden to visible. A second Show in a row adds nothing, but one after
    // Hide does.
    if (!std::exchange(visible_, true)) display_.shown_forms.push_back(form_.Name());
    if (form_.IsPositioned()) return;
    // Centres a form that has no position yet: on the default screen of 28800 by 16200, a form of
    // 4800 by 3200 goes to {12000, 6500}.
    forms::Input::WindowMoved(form_, {(display_.screen.width - form_.Width()) / 2,
                                      (display_.screen.height - form_.Height()) / 2});
  }

  void DropDown(const forms::ComboBox& box) override {
    display_.dropped_lists.push_back(box.Name());
  }

  void Drag() override {
    if (display_.drop_place) forms::Input::WindowMoved(form_, *display_.drop_place);
  }

 private:
  WindowlessDisplay& display_;
  forms::Form& form_;
  bool visible_ = false;
};

WindowlessDisplay::~WindowlessDisplay() {
  // Scripts may be left over when the display improvises; otherwise each of the four queues must
  // have been used up.
  if (improvise) return;
  EXPECT_TRUE(answers_.empty()) << "A question that was expected has not been asked";
  EXPECT_TRUE(inputs_.empty()) << "An input box that was expected has not been shown";
  EXPECT_TRUE(colors_.empty()) << "A colour box that was expected has not been shown";
  EXPECT_TRUE(players_.empty()) << "A modal form that was expected has not been shown";
}

std::vector<Text> WindowlessDisplay::MessageTexts() const {
  std::vector<Text> texts;
  for (const auto& message : messages) texts.push_back(message.text);
  return texts;
}

std::optional<forms::Color> WindowlessDisplay::PickColor(forms::Color start) {
  color_box_starts.push_back(start);
  return NextAnswer(colors_, u"the colour box");
}

void WindowlessDisplay::ReportError(const Error& error) {
  EXPECT_TRUE(expect_handler_errors) << "An error escaped a handler: " << error.what();
  Display::ReportError(error);
}

int WindowlessDisplay::TextWidthPixels(TextView text, const forms::Font& font) {
  const double height = font.points * 96.0 / 72;
  // Code page 932 has two bytes for a full-width character and one for a half-width one, so bytes
  // times half the height give the width. At 9 points the height is 12 pixels, and two full-width
  // characters with one digit take 5 * 12 / 2 = 30.
  return static_cast<int>(std::lround(static_cast<double>(ToCp932(text).size()) * height / 2));
}

forms::Color WindowlessDisplay::ResolveColor(forms::Color color) {
  if (color == forms::kButtonFace) return forms::Rgb(240, 240, 240);
  if (color == forms::kWindowBackground) return forms::kWhite;
  // Any other negative value becomes black, and the rest stand for themselves.
  return color < 0 ? forms::kBlack : color;
}

bool WindowlessDisplay::ShowMessage(const forms::MessageRequest& request) {
  messages.push_back(request);
  if (improvise && answers_.empty()) return true;
  // A message with just an OK button takes no scripted answer, so Answer is needed for real
  // questions alone.
  return request.buttons == forms::Buttons::kOk || NextAnswer(answers_, request.text);
}

std::optional<Text> WindowlessDisplay::ShowInput(const forms::InputRequest& request) {
  input_boxes.push_back(request);
  if (improvise && inputs_.empty()) return request.initial;
  return NextAnswer(inputs_, request.prompt);
}

std::shared_ptr<forms::Window> WindowlessDisplay::OpenWindow(forms::Form& form) {
  return std::make_shared<NoWindow>(*this, form);
}

void WindowlessDisplay::Play(forms::Form& form, const bool& ended) {
  // Takes the first player that suits the form, not the first in the queue, so forms of different
  // classes may be scripted in any order.
  const auto found =
      std::ranges::find_if(players_, [&](const Player& player) { return player.suits(form); });
  if (found == players_.end()) {
    EXPECT_TRUE(improvise) << "Nobody plays the user of the modal form " << ToUtf8(form.Name());
  } else {
    // The player leaves the queue before it plays, because playing can open another modal form,
    // which comes back into Play and changes players_.
    const Player player = std::move(*found);
    players_.erase(found);
    player.play(form);
    EXPECT_TRUE(ended || improvise) << "The modal form " << ToUtf8(form.Name()) << " is left open";
  }
  // Whatever the player did, the form must not stay open, or the code that showed it would go on
  // with a modal form that has not ended.
  if (!ended) form.Unload();
}

}  // namespace tarvelo::test
