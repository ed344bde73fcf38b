// The dialog that collects what is printed on a week schedule.
#include "templates/week_dialog.h"

#include "core/session.h"
#include "runtime/convert.h"
#include "sheets/holiday_dialog.h"
#include "templates/week_sheet.h"

namespace tarvelo {
namespace {

using namespace week_field;

// Supplies the week's side of the shared template dialog: a constant table of texts, field places
// and setting keys, and the overrides that the base class calls. The safety page holds one goal
// list for each of the two weeks. ConfirmGoals asks about lists without a selection, and Build
// hands the fields and both selections to the sheet builder.
constexpr TemplateTraits kTraits{
    .kind = TemplateKind::kWeek,
    .form_name = u"HINAGATA_Week",
    .caption = u"週間工程表",
    .way_back = kBackToWeekTemplate,
    .picture = u"templates/week",
    .field_count = kCount,
    .fields = {kCompany, kProject, kPeriodStart, kPeriodEnd, kDepartment, kLeftStamp, kSerialNumber,
               kStartDate},
    .serial_number_key = keys::AIKW,
    .next_start = {.key = keys::AIMKW,
                   .caption = u"自動翌週設定",
                   .hint = u"起動する度に、自動的に工程表開始日を翌週に変更する事が出来ます。",
                   .notice = u"起動する度に、自動的に工程表開始日を翌週に変更します。"},
    .start_date_hint = u"週間工程表の開始日を入力して下さい。例　2003/11/1",
    .create_caption = u"週間工程表作成",
    .no_goal_question = u"このまま週間工程表を作成しても良いですか？",
    .building_notice = u"現在、週間工程表を作成中です。 しばらくお待ち下さい・・・。"};

}  // namespace

void ShowWeekDialog(Session& session) { session.The<HINAGATA_Week>().Open(); }

// The base class keeps a reference to the traits, so they must be a constant that outlives the
// dialog.
HINAGATA_Week::HINAGATA_Week(Session& session) : TemplateDialog(session, kTraits) {}

// The lists are placed first, because DesignGoals reads the bounds of List1[1].
void HINAGATA_Week::DesignSafetyPage() {
  Place(SSTab1, kSafetyPage,
        {{AddHeading(), {300, 510, 3000, 210}, u"第１週の安全衛生目標"},
         {List1[1], {480, 810, 6060, 1770}},
         {AddHeading(), {300, 2760, 3000, 210}, u"第２週の安全衛生目標"},
         {List1[2], {480, 3060, 6060, 1770}}});
  DesignGoals({&List1[1], &List1[2]}, u"工程表内に書き込む安全衛生目標を３つまで選択して下さい。",
              /*limit_to_three=*/true);
}

// One week, although a sheet covers two: this sheet's second week becomes the next one's first.
Text HINAGATA_Week::NextStartDate(Date start) const { return ToText(start.AddDays(7)); }

// A refusal for the first week skips the question about the second.
bool HINAGATA_Week::ConfirmGoals() {
  return ConfirmIfNoGoal(List1[1], u"第１週目の安全衛生目標が選択されていません") &&
         ConfirmIfNoGoal(List1[2], u"第２週目の安全衛生目標が選択されていません");
}

void HINAGATA_Week::Build(std::span<const Text> fields) {
  Hinagata_Week_Creat(session_, fields, Join(SelectedGoals(List1[1]), u"\n"),
                      Join(SelectedGoals(List1[2]), u"\n"));
}

}  // namespace tarvelo
