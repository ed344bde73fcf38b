// The class DLine, called with a macro's variables.
#include <map>
#include <numbers>

#include "addin/methods.h"
#include "addin/signatures.h"
#include "support/fixture.h"

namespace tarvelo::test {
namespace {

using Numbers = std::map<Text, double>;

// Calls the methods by name and compares which of the caller's variables were filled. An error
// does not prevent this, since the variables are read after it has been caught.
class DLine : public Fixture {
 protected:
  // Passes a variable for each parameter, and leaves in `written_` those that were not given and
  // have a value afterwards.
  void Run(TextView method, std::span<const automation::Parameter> parameters,
           const std::map<Text, Variant>& given) {
    std::vector<Variant> variables;
    for (const auto& parameter : parameters) {
      const auto found = given.find(Text{parameter.name});
      variables.push_back(found == given.end() ? Variant{} : found->second);
    }
    error_ = ErrorOf([&] { automation::CallByName(session, method, variables); });
    written_.clear();
    for (size_t at = 0; at < parameters.size(); ++at) {
      const Text name{parameters[at].name};
      // A given variable is left out even if the method changed it, so the tests see outputs but
      // no changes to inputs.
      if (!given.contains(name) && !variables[at].IsEmpty())
        written_[name] = ToDouble(variables[at]);
    }
  }

  void Base(double angle, double radius = 10) {
    Run(u"DLine.Base", automation::kBaseParameters,
        {{u"KAKUDA", angle},
         {u"S_r", 6},
         {u"E_r", 4},
         {u"r", radius},
         {u"SY", 90},
         {u"y3", 50},
         {u"Ey", 20},
         {u"y4", 45}});
  }

  void Keisan(TextView form) {
    // The inputs all differ, so a mixed-up pair would show in the results: for StartUP, X2 is 100
    // + 22 = 122 and Y2 is 200 - 21 = 179; for StartDOWN, Y2 is 200 + 21 = 221.
    Run(u"DLine.Keisan", automation::kKeisanParameters,
        {{u"Hndl", form}, {u"SX", 100},  {u"SY", 200},  {u"Ex", 500},  {u"Ey", 300},
         {u"y3", 150},    {u"y4", 250},  {u"r", 10},    {u"S_r", 6},   {u"E_r", 7},
         {u"SOFx", 1},    {u"SOFy", 2},  {u"EOFx", 3},  {u"EOFy", 4},  {u"Loy1", 21},
         {u"Lox1", 22},   {u"Lox2", 23}, {u"Roy1", 31}, {u"Rox1", 32}, {u"Rox2", 33}});
  }

  Numbers written_;
  int32_t error_ = 0;
};

TEST_F(DLine, BaseMeasuresBothSlants) {
  // The numbers fit these steps: LH is 90 - 50 = 40, Loy1 is 40 - 10 * (1 - sin 30°) = 35, Lox1 is
  // 35 * tan 30° = 20.2073, and Lox2 adds 10 * cos 30° = 8.6603. The right side fits the same
  // steps from 45 - 20 = 25.
  Base(std::numbers::pi / 6);
  const Numbers expected{{u"KAKUDA1", 0.2618}, {u"SOFx", 3}, {u"SOFy", 5.1962}, {u"EOFx", 2},
                         {u"EOFy", 3.4641},    {u"LH", 40},  {u"Loy1", 35},     {u"Lox1", 20.2073},
                         {u"Lox2", 28.8675},   {u"RH", 25},  {u"Roy1", 20},     {u"Rox1", 11.5470},
                         {u"Rox2", 20.2073}};
  ASSERT_EQ(written_.size(), expected.size());
  for (const auto& [name, value] : expected)
    EXPECT_NEAR(written_[name], value, 1e-4) << ToUtf8(name);
}

TEST_F(DLine, BaseOverflowsAndKeepsWhatItWroteBefore) {
  // At a right angle the sine is 1, so Loy1 is the full 40, and the tangent that Lox1 needs has no
  // finite value.
  Base(std::numbers::pi / 2);
  EXPECT_EQ(error_, kOverflow);
  EXPECT_EQ(written_[u"Loy1"], 40);
  EXPECT_FALSE(written_.contains(u"Lox1"));
  EXPECT_FALSE(written_.contains(u"RH"));

  // 3e38 * (1 - sin(-1)) is about 5.5e38, more than the 3.4e38 that a Single holds, so this call
  // already stops at Loy1.
  Base(-1, 3e38);
  EXPECT_EQ(error_, kOverflow);
  EXPECT_FALSE(written_.contains(u"Loy1"));
}

TEST_F(DLine, KeisanWritesOnlyThePointsOfItsForm) {
  const Numbers start_flat{{u"X1", 106}, {u"Y1", 200}, {u"x3", 0}};
  const Numbers start_up{{u"LCx", 123}, {u"LCy", 160}, {u"X1", 101}, {u"Y1", 198},
                         {u"X2", 122},  {u"Y2", 179},  {u"x3", 123}};
  const Numbers start_down{{u"LCx", 123}, {u"LCy", 140}, {u"X1", 101}, {u"Y1", 202},
                           {u"X2", 122},  {u"Y2", 221},  {u"x3", 123}};
  const Numbers end_flat{{u"x6", 493}, {u"y6", 300}, {u"x4", 0}};
  const Numbers end_down{{u"RCx", 467}, {u"RCy", 260}, {u"x5", 468}, {u"y5", 269},
                         {u"x6", 497},  {u"y6", 296},  {u"x4", 467}};
  const Numbers end_up{{u"RCx", 467}, {u"RCy", 240}, {u"x5", 468}, {u"y5", 331},
                       {u"x6", 497},  {u"y6", 304},  {u"x4", 467}};
  struct Case {
    TextView form;
    Numbers start;
    Numbers end;
  };
  const Case cases[] = {{u"StartUP", start_up, end_flat},
                        {u"StartDOWN", start_down, end_flat},
                        {u"EndDOWN", start_flat, end_down},
                        {u"EndUP", start_flat, end_up},
                        {u"Trigane", start_up, end_down},
                        {u"Ugata", start_down, end_up},
                        {u"startup", {}, {}}};
  // Copied, because merge moves entries from one map to the other. Start and end share no names,
  // so none is left behind. The last form differs from the first in case alone, and expects no
  // output and no error.
  for (auto [form, expected, end] : cases) {
    expected.merge(end);
    Keisan(form);
    EXPECT_EQ(error_, 0);
    EXPECT_EQ(written_, expected) << ToUtf8(form);
  }
}

}  // namespace
}  // namespace tarvelo::test
