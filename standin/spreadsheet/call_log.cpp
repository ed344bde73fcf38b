// Counting, tracing and failing the calls that reach the spreadsheet.
#include "spreadsheet/call_log.h"

#include "spreadsheet/model/refusal.h"

namespace standin {

// Counts each recorded call and, when asked, traces it, shows it to the observer and makes one of
// them fail.
void CallLog::StartTrace() {
  tracing_ = true;
  trace_.clear();
}

void CallLog::FailCall(int64_t n) { FailCall({}, n); }
void CallLog::FailCall(std::string name, int64_t n) { failure_ = Failure{std::move(name), n}; }

void CallLog::Record(std::string_view class_name, std::string_view member) {
  ++count_;
  if (!tracing_ && !observer && !failure_) return;

  const std::string name = std::string{class_name}.append(".").append(member);
  if (tracing_) trace_.push_back(name);
  if (observer) observer(name);
  // The countdown moves only when the name matches, so a count of 2 passes the first match and
  // refuses the second. The reset comes before the throw, so one request fails one call.
  if (failure_ && (failure_->name.empty() || failure_->name == name) &&
      --failure_->countdown == 0) {
    failure_.reset();
    Refuse(tarvelo::FromUtf8(name + " was made to fail."));
  }
}

}  // namespace standin
