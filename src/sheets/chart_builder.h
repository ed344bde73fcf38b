// Building a chart sheet: its date header, ruled lines and holidays.
#pragma once

namespace tarvelo {

class Session;

// Builds a chart from the stored settings and asks for its name. Settings that cannot make a chart,
// and any failure, are answered with a message.
void NetworkSheet_Creat(Session& session);

}  // namespace tarvelo
