// Version 6 of the common controls, whatever the host's own manifest asks for.
#pragma once

#include <windows.h>

namespace tarvelo::win32 {

class CommonControls {
 public:
  // Windows and boxes that are made in its scope get the controls of version 6.
  class [[nodiscard]] InUse {
   public:
    explicit InUse(const CommonControls& controls);
    InUse(const InUse&) = delete;
    InUse& operator=(const InUse&) = delete;
    ~InUse();

   private:
    ULONG_PTR cookie_ = 0;
    bool active_;
  };

  CommonControls();
  CommonControls(const CommonControls&) = delete;
  CommonControls& operator=(const CommonControls&) = delete;
  ~CommonControls();

 private:
  HANDLE context_ = INVALID_HANDLE_VALUE;
};

}  // namespace tarvelo::win32
