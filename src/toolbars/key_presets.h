// Putting the entries of the toolbar's preset list on the keys F1 to F12, and recalling them.
#pragma once

#include "runtime/text.h"

namespace tarvelo {

class Session;

// Keys are numbered from 1. One whose entry has gone from the list is freed by its recall.
void Zokusei_FKeyRecall(Session& session, int key);
// Registers the selected entry, unless another key holds it.
void Zokusei_FKeyRegister(Session& session, int key);

struct KeyHelp {
  Text title;
  Text text;
};
// For the balloon over a key's box: what the key holds, and how to use it.
KeyHelp FunctionKeyHelp(Session& session, int key);

}  // namespace tarvelo
