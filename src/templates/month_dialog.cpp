// The dialog that collects what is printed on a month schedule.
#include "templates/month_dialog.h"

#include "core/session.h"
#include "runtime/convert.h"
#include "sheets/holiday_dialog.h"
#include "templates/month_sheet.h"

namespace tarvelo {
namespace {

using namespace month_field;

// Supplies what is particular to the month schedule: texts, safety page, next start date, goal
// check and the call that builds the sheet. The base class opens, checks and saves, and calls the
// overrides here on the way. The month_field indexes tie the traits, the boxes and the sheet's
// cells together, so all three must use them alike.
constexpr TemplateTraits kTraits{
    .kind = TemplateKind::kMonth,
    .form_name = u"HINAGATA_Month",
    .caption = u"月間工程表",
    .way_back = kBackToMonthTemplate,
    .picture = u"templates/month",
    .field_count = kCount,
    .fields = {kCompany, kProject, kPeriodStart, kPeriodEnd, kDepartment, kLeftStamp, kSerialNumber,
               kStartDate},
    .serial_number_key = keys::AIK,
    .next_start = {.key = keys::AIMK,
                   .caption = u"自動翌月設定",
                   .hint = u"起動する度に、自動的に工程表開始日を翌月に変更する事が出来ます。",
                   .notice = u"起動する度に、自動的に工程表開始日を翌月に変更します。"},
    .start_date_hint = u"月間工程表の開始日を入力して下さい。例　2003/11/1",
    .create_caption = u"月間工程表作成",
    .no_goal_question = u"このまま月間工程表を作成しても良いですか？",
    .building_notice = u"現在、月間工程表を作成中です。 しばらくお待ち下さい・・・。"};

}  // namespace

void ShowMonthDialog(Session& session) { session.The<HINAGATA_Month>().Open(); }

HINAGATA_Month::HINAGATA_Month(Session& session) : TemplateDialog(session, kTraits) {}

// Each rectangle is left, top, width and height: the first label starts at 480 and is 2100 wide,
// so its box at 2610 clears it.
void HINAGATA_Month::DesignSafetyPage() {
  Place(SSTab1, kSafetyPage,
        {{AddHeading(), {300, 510, 3000, 210}, u"災害統計"},
         {Add(), {480, 885, 2100, 210}, u"①いつの時点"},
         {Box(kStatisticsDate), {2610, 840, 1380, 300}},
         {Add(), {480, 1305, 2100, 210}, u"②無災害記録の起算日"},
         {Box(kAccidentFreeSince), {2610, 1260, 1380, 300}},
         {Add(), {4680, 885, 1860, 210}, u"③労働延時間数"},
         {Box(kLabourHours), {6600, 840, 1500, 300}},
         {Add(), {4680, 1305, 1860, 210}, u"④災害件数"},
         {Box(kAccidents), {6600, 1260, 1500, 300}},
         {Add(), {4680, 1725, 1860, 210}, u"⑤延労働損失日数"},
         {Box(kLostDays), {6600, 1680, 1500, 300}},
         {AddHeading(), {300, 2250, 3000, 210}, u"安全衛生目標"},
         {List1, {480, 2550, 6060, 2280}}});
  DescribeFields({
      {kStatisticsDate, u"いつの時点の災害統計ですか？", Check::kDate,
       u"災害統計算出日が日付データになっていません。"},
      {kAccidentFreeSince, u"いつから無災害ですか？", Check::kDate,
       u"災害統起算日が日付データになっていません。"},
      {kLabourHours, u"労働延時間数を入力して下さい。", Check::kNumber,
       u"労働延時間数が数値データになっていません。"},
      {kAccidents, u"災害件数を入力して下さい。", Check::kNumber,
       u"災害件数が数値データになっていません。"},
      {kLostDays, u"延労働損失日数を入力して下さい。", Check::kNumber,
       u"延労働損失日数が数値データになっていません。"},
  });
  // No limit is needed, because Build joins however many goals are selected into one line.
  DesignGoals({&List1}, u"工程表内に書き込む安全衛生目標を選択して下さい。",
              /*limit_to_three=*/false);
}

// The day stays even where the next month lacks it; the checks then have the user choose one.
Text HINAGATA_Month::NextStartDate(Date start) const {
  // Year and month come from the advanced date, so 2003/12/5 gives 2004/1/5. From 2004/1/31 the
  // text is 2004/2/31, which is no date.
  const Date next = start.AddMonths(1);
  return ToText(next.Year()) + u"/" + ToText(next.Month()) + u"/" + ToText(start.Day());
}

// A false result stops Create before anything is saved or built.
bool HINAGATA_Month::ConfirmGoals() {
  return ConfirmIfNoGoal(List1, u"安全衛生目標が選択されていません");
}

void HINAGATA_Month::Build(std::span<const Text> fields) {
  Text goals;
  int32_t number = 0;
  // Numbers follow the order of the selected goals, not their places in the list: choosing the
  // second and fifth gives 1 and 2. A full-width space ends each goal, the last included.
  for (const Text& goal : SelectedGoals(List1)) goals += ToText(++number) + u"." + goal + u"　";
  Hinagata_Month_Creat(session_, fields, goals);
}

}  // namespace tarvelo
