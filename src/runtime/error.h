// The one exception type, with the numbers that automation callers know.
#pragma once

#include <cstdint>
#include <exception>
#include <optional>
#include <string>

#include "runtime/text.h"

namespace tarvelo {

inline constexpr int32_t kInvalidArgument = 5;
inline constexpr int32_t kOverflow = 6;
inline constexpr int32_t kOutOfMemory = 7;
inline constexpr int32_t kSubscriptOutOfRange = 9;
inline constexpr int32_t kDivisionByZero = 11;
inline constexpr int32_t kTypeMismatch = 13;
inline constexpr int32_t kInternalError = 51;
inline constexpr int32_t kFileNotFound = 53;
inline constexpr int32_t kFileAlreadyExists = 58;
inline constexpr int32_t kInputPastEndOfFile = 62;
inline constexpr int32_t kPermissionDenied = 70;
inline constexpr int32_t kFileAccessError = 75;
inline constexpr int32_t kPathNotFound = 76;
inline constexpr int32_t kNoObject = 91;
inline constexpr int32_t kInvalidUseOfNull = 94;
inline constexpr int32_t kInvalidPropertyValue = 380;
inline constexpr int32_t kObjectRequired = 424;
inline constexpr int32_t kCannotCreateObject = 429;
inline constexpr int32_t kUnknownMember = 438;
inline constexpr int32_t kArgumentNotOptional = 449;
inline constexpr int32_t kWrongArgumentCount = 450;
inline constexpr int32_t kApplicationError = 1004;

class Error : public std::exception {
 public:
  // An error with the usual description of its number.
  explicit Error(int32_t number);
  Error(int32_t number, Text description);

  int32_t Number() const { return number_; }
  const Text& Description() const { return description_; }
  // The file or folder that was in the way, when the step that failed knows it; else empty.
  const Text& File() const { return file_; }
  Error WithFile(Text file) const;
  const char* what() const noexcept override { return what_.c_str(); }

 private:
  int32_t number_;
  Text description_;
  Text file_;
  std::string what_;
};

// A message, and below it the file that the failure names, if it names one.
Text NamingTheFile(TextView message, const std::optional<Error>& failure);

// The exception being handled, whatever its type, as an Error. For use in a catch block.
Error CurrentError();

// Runs a step after which the command goes on even if it fails. Returns the failure, if any.
template <class Step>
std::optional<Error> CarryOn(Step&& step) {
  try {
    step();
    return std::nullopt;
  } catch (...) {
    return CurrentError();
  }
}

// For a step that must not be left undone and does no harm when repeated: a busy Excel can reject
// a call. A second failure is handed on.
template <class Step>
void TryTwice(Step&& step) {
  if (CarryOn(step)) step();
}

// Carries on through a series of steps and remembers the first failure among them.
class FirstError {
 public:
  // Says whether the step succeeded.
  template <class Step>
  bool CarryOn(Step&& step) {
    const std::optional<Error> failure = tarvelo::CarryOn(step);
    if (!first_) first_ = failure;
    return !failure;
  }

  const std::optional<Error>& Get() const { return first_; }

 private:
  std::optional<Error> first_;
};

}  // namespace tarvelo
