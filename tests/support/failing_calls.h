// Runs a command again and again, with another of its calls to Excel failing each time.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "support/expect.h"
#include "support/rig.h"

namespace tarvelo::test {

// What the user could lose in the active workbook: each sheet's name, visibility, cells and shapes
// with their texts, in order.
std::vector<Text> BookContents(const Rig& rig);

// Excel's switches and the toolbar guard.
struct Switches {
  bool interactive = true;
  bool events = true;
  bool updating = true;
  bool alerts = true;
  bool toolbar_guard = false;
  bool operator==(const Switches&) const = default;
};
Switches SwitchesOf(const Rig& rig);
void PrintTo(const Switches& switches, std::ostream* out);

// How many of the messages shown carry this title.
int64_t MessagesTitled(const Rig& rig, TextView title);

// For the first call that `command` makes, then for the second and so on: makes a fresh World,
// lets `prepare` set it up and calls `check(world, act)`. `act` runs the command with that call
// failing, and gives what the command handed on. Ends with the first run in which no call was
// left to fail. Each run must leave Excel's switches and the toolbar guard as it found them.
template <class World, class Prepare, class Command, class Check>
void FailEachCall(Prepare prepare, Command command, Check check) {
  // To name the calls.
  std::vector<std::string> calls;
  {
    World world;
    prepare(world);
    world.host.Calls().StartTrace();
    CarryOn([&] { command(world); });
    calls = world.host.Calls().Trace();
  }
  bool failed = true;
  for (int64_t call = 1; failed && !testing::Test::HasFailure(); ++call) {
    SCOPED_TRACE(testing::Message()
                 << "failing call " << call << ", "
                 << (call <= std::ssize(calls) ? calls[call - 1] : std::string{"beyond"}));
    World world;
    prepare(world);
    const Switches before = SwitchesOf(world);
    failed = false;
    check(world, [&] {
      world.host.Calls().FailCall(call);
      const std::optional<Error> handed_on = CarryOn([&] { command(world); });
      failed = !world.host.Calls().FailurePending();
      world.host.Calls().CancelFailure();
      return handed_on;
    });
    EXPECT_EQ(SwitchesOf(world), before);
  }
}

}  // namespace tarvelo::test
