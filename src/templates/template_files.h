// The files in which the template dialogs keep their fields and the safety goals they share.
#pragma once

#include <vector>

#include "runtime/text.h"

namespace tarvelo {

class Session;

// The fields of each dialog, in the order of the lines of its file.
namespace month_field {
enum : size_t {
  kCompany,
  kProject,
  kPeriodStart,
  kPeriodEnd,
  kDepartment,
  kLeftStamp,
  kCenterStamp,
  kRightStamp,
  kStatisticsDate,
  kAccidentFreeSince,
  kLabourHours,
  kAccidents,
  kLostDays,
  kSerialNumber,
  kStartDate,
  kCount
};
}  // namespace month_field

namespace week_field {
enum : size_t {
  kCompany,
  kProject,
  kDepartment,
  kLeftStamp,
  kCenterStamp,
  kRightStamp,
  kSerialNumber,
  kStartDate,
  kPeriodStart,
  kPeriodEnd,
  kCount
};
}  // namespace week_field

enum class TemplateKind { kMonth, kWeek };

struct TemplateData {
  // One text for each field, exactly as typed.
  std::vector<Text> fields;
  std::vector<Text> goals;
  // As read: the goals that their own file held, which an older month file's may follow in
  // `goals`.
  std::vector<Text> filed_goals;
};

// Reads a dialog's data. On first use the files are created, and an older month file that still
// holds the goals is split into the three.
TemplateData INI_DATA_CHEAK_AND_CREATE(Session& session, TemplateKind kind);
// Makes the changes from the data as it was read, `opened`, to `now` to the files as they are, so
// that what another program wrote meanwhile stays, and writes no file that they do not change. A
// missing file is written whole.
void INI_DATA_SAVE(Session& session, TemplateKind kind, const TemplateData& opened,
                   const TemplateData& now);

}  // namespace tarvelo
