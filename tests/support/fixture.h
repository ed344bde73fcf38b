// The base of the tests that drive the whole add-in.
#pragma once

#include "core/settings.h"
#include "support/expect.h"
#include "support/rig.h"

namespace tarvelo::test {

class Fixture : public testing::Test, public Rig {
 protected:
  using Rig::Rig;
};

}  // namespace tarvelo::test
