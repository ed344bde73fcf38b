// The errors with which Excel turns a request down.
#pragma once

#include "runtime/error.h"
#include "spreadsheet/model/basics.h"

namespace standin {

[[noreturn]] inline void Refuse(TextView reason) {
  throw tarvelo::Error(tarvelo::kApplicationError, Text{reason});
}

// The drawing layer and the menus report a bad argument as E_INVALIDARG.
[[noreturn]] inline void RefuseArgument(TextView reason = u"指定された値は境界を超えています。") {
  constexpr int32_t kInvalidArgumentResult = -2147024809;
  throw tarvelo::Error(kInvalidArgumentResult, Text{reason});
}

}  // namespace standin
