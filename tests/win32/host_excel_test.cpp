// Which Excel the add-in attaches to, when the table of running objects names another or none.
#include <gtest/gtest.h>

#include <windows.h>

#include <oleacc.h>

#include <future>
#include <optional>
#include <thread>

#include "automation/exposer.h"
#include "excel/application.h"
#include "runtime/error.h"
#include "spreadsheet/spreadsheet.h"
#include "win32/windows_system.h"

namespace tarvelo::win32 {
namespace {

class HostExcel : public testing::Test {
 protected:
  static void SetUpTestSuite() { CoInitialize(nullptr); }
  static void TearDownTestSuite() { CoUninitialize(); }

  HostExcel() { current_ = this; }
  ~HostExcel() override { DestroyWindow(main_); }

  static HWND Open(const wchar_t* class_name, HWND parent) {
    const WNDCLASSW type{.lpfnWndProc = Procedure, .lpszClassName = class_name};
    RegisterClassW(&type);
    return CreateWindowW(class_name, L"", parent ? WS_CHILD : 0, 0, 0, 0, 0, parent, nullptr,
                         nullptr, nullptr);
  }

  void EnterTable(standin::Spreadsheet& excel) {
    running_.emplace(u"Excel.Application", objects_.ToDispatch(excel.Automation()).Get());
  }

  static Text AttachedVersion() {
    return excel::Application{WindowsSystem{}.RunningObject(u"Excel.Application")}.Version();
  }

  standin::Spreadsheet own_;
  standin::Spreadsheet other_{11};
  HWND main_ = Open(L"XLMAIN", nullptr);

 private:
  // Any of Excel's objects leads to the application, so that itself stands in for a window's.
  static LRESULT CALLBACK Procedure(HWND window, UINT id, WPARAM wparam, LPARAM lparam) {
    if (id == WM_USER + 18) current_->EnterTable(current_->own_);
    if (id == WM_GETOBJECT && static_cast<LONG>(lparam) == static_cast<LONG>(OBJID_NATIVEOM)) {
      return LresultFromObject(IID_IDispatch, wparam,
                               current_->objects_.ToDispatch(current_->own_.Automation()).Get());
    }
    return DefWindowProcW(window, id, wparam, lparam);
  }

  static inline HostExcel* current_ = nullptr;
  workbench::Exposer objects_;
  std::optional<workbench::RunningInstance> running_;
};

TEST_F(HostExcel, IsPreferredToOneThatWasStartedBefore) {
  EnterTable(other_);
  Open(L"EXCEL7", Open(L"XLDESK", main_));
  EXPECT_EQ(AttachedVersion(), u"16.0");
}

TEST_F(HostExcel, IsFoundBeforeItHasAWorkbookOrHasEverLostTheFocus) {
  EXPECT_EQ(AttachedVersion(), u"16.0");
}

// Without a window of its own the add-in finds its Excel only in the table, and an object that
// another thread has put there comes as a proxy, as one of another process does.
TEST_F(HostExcel, IsNeverAnotherThatTheTableNames) {
  DestroyWindow(main_);
  std::promise<void> entered;
  std::promise<void> done;
  std::thread elsewhere([&] {
    CoInitializeEx(nullptr, COINIT_MULTITHREADED);
    {
      workbench::Exposer objects;
      const workbench::RunningInstance running{u"Excel.Application",
                                               objects.ToDispatch(other_.Automation()).Get()};
      entered.set_value();
      done.get_future().wait();
    }
    CoUninitialize();
  });
  entered.get_future().wait();
  const std::optional<Error> failure = CarryOn([] { AttachedVersion(); });
  done.set_value();
  elsewhere.join();
  ASSERT_TRUE(failure);
  EXPECT_EQ(failure->Number(), kCannotCreateObject);
}

}  // namespace
}  // namespace tarvelo::win32
