// Counting, tracing and failing the calls that reach the spreadsheet.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace standin {

// A call is one get or put of a member, and is named "Class.Member".
class CallLog {
 public:
  int64_t Count() const { return count_; }

  // Forgets the calls traced so far.
  void StartTrace();
  const std::vector<std::string>& Trace() const { return trace_; }

  // Makes one call fail with error 1004 before it has any effect: the n-th from now, or the n-th
  // from now that has the given name. The first is 1.
  void FailCall(int64_t n);
  void FailCall(std::string name, int64_t n = 1);
  // Whether the call that is to fail is still to come.
  bool FailurePending() const { return failure_.has_value(); }
  void CancelFailure() { failure_.reset(); }

  // Sees every call before it runs, and may throw to make it fail.
  std::function<void(const std::string& name)> observer;

  // For the automation objects.
  void Record(std::string_view class_name, std::string_view member);

 private:
  struct Failure {
    std::string name;
    int64_t countdown;
  };

  int64_t count_ = 0;
  bool tracing_ = false;
  std::vector<std::string> trace_;
  std::optional<Failure> failure_;
};

}  // namespace standin
