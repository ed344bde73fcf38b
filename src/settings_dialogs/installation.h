// What an administrator sets for the whole machine; see docs/administration.md.
#pragma once

#include "runtime/text.h"

namespace tarvelo {

class Session;

// Every answer is wrong while no code is set.
bool IsAccessCode(Session& session, TextView answer);

// These open nothing while their address is not set.
void OpenMailToContact(Session& session);
void OpenHomePage(Session& session);

}  // namespace tarvelo
