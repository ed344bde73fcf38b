// form_viewer NAME OUT.png: opens one of the add-in's forms in fresh surroundings and saves a
// picture of it. The further pages of a tab control go to OUT-1.png, OUT-2.png and so on.
#include <windows.h>

#include <algorithm>
#include <cstdio>

#include "addin/addin.h"
#include "forms/form.h"
#include "paint/canvas.h"
#include "runtime/convert.h"
#include "spreadsheet/spreadsheet.h"
#include "support/memory_ports.h"
#include "user/windows.h"
#include "viewable_forms.h"
#include "win32/display/win32_display.h"
#include "win32/wide.h"

namespace tarvelo::test {
namespace {

void Print(TextView line) {
  std::puts(ToUtf8(line).c_str());
  std::fflush(stdout);
}

// Takes the pictures from a timer, since a modal form does not return.
class ViewerDisplay : public win32::Win32Display {
 public:
  explicit ViewerDisplay(Text path) : path_(std::move(path)) {
    constexpr UINT kSettlingMs = 300;
    instance_ = this;
    SetTimer(nullptr, 0, kSettlingMs, OnTimer);
  }

  // Keeps the timer from firing in the middle of a load that shows its progress.
  void DoEvents() override {}

 private:
  static void CALLBACK OnTimer(HWND /*window*/, UINT /*id*/, UINT_PTR timer, DWORD /*time*/) {
    KillTimer(nullptr, timer);
    const auto failure = CarryOn([] { instance_->SavePictures(); });
    if (failure) Print(failure->Description());
    ExitProcess(failure ? 1 : 0);
  }

  bool ShowMessage(const forms::MessageRequest& request) override {
    Print(u"[" + request.title + u"] " + request.text);
    return true;
  }

  void SavePictures() {
    if (VisibleForms().empty()) throw Error(kNoObject, u"No form is open.");
    forms::Form& form = *VisibleForms().back();
    Save(form, path_);
    const Text stem = path_.substr(0, path_.rfind(u'.'));
    for (forms::Control* control : form.Placed()) {
      auto* tabs = dynamic_cast<forms::Tabs*>(control);
      if (tabs == nullptr) continue;
      const int first = tabs->Current();
      for (int page = 0; page < std::ssize(tabs->Pages()); ++page) {
        if (page == first) continue;
        tabs->SetCurrent(page);
        Save(form, stem + u"-" + ToText(page) + u".png");
      }
    }
  }

  void Save(const forms::Form& form, const Text& path) {
    Win32Display::DoEvents();
    const HWND window = FindWindowW(win32::kFormClass, win32::Wide(form.Caption()));
    workbench::SaveScreenAsPng(workbench::ScreenBounds(window), path);
    Print(path + u": " + form.Caption());
  }

  static inline ViewerDisplay* instance_ = nullptr;
  Text path_;
};

void View(const ViewableForm& form, const Text& path) {
  standin::Spreadsheet host;
  MemorySettings settings;
  MemorySystem system;
  system.running_excel = host.Automation();
  ViewerDisplay display{path};
  AddIn addin{settings, system, display};
  addin.session.XlApp = excel::Application{host.Automation()};

  form.open(addin.session);
  for (MSG message{}; GetMessageW(&message, nullptr, 0, 0) > 0;) DispatchMessageW(&message);
}

}  // namespace
}  // namespace tarvelo::test

int wmain(int count, wchar_t** arguments) {
  using namespace tarvelo;
  const auto forms = test::ViewableForms();
  const Text name = count == 3 ? win32::FromWide(arguments[1]) : Text{};
  const auto form = std::ranges::find(forms, name, &test::ViewableForm::name);
  if (form == forms.end()) {
    test::Print(u"Usage: form_viewer NAME OUT.png, with one of these names:");
    for (const auto& known : forms) test::Print(u"  " + known.name);
    return 2;
  }
  CoInitialize(nullptr);
  const auto failure = CarryOn([&] { test::View(*form, win32::FromWide(arguments[2])); });
  if (failure) test::Print(failure->Description());
  return 1;
}
