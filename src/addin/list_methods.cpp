// The methods of Func that cut comma fields and keep the companion's lists.
#include "addin/list_methods.h"

#include "core/lists.h"
#include "core/session.h"

namespace tarvelo {

// Forwards each call to the helpers in core/lists.h and keeps no state of its own. The list
// functions bundle the settings store, application and section into one address, so an entry saved
// through one of them is found by another only under the same pair of names.
Variant MojiRange(Session&, TextView text, int32_t start, int32_t& finish) {
  return ToVariantList(Comma_Fields(text, start, finish));
}

void List1Save(Session& session, const Text& application, const Text& section, TextView name) {
  SaveList_Add_Entry({session.settings, application, section}, name);
}

// `item` goes in as the field and comes back as the entry, so a caller that still needs the bare
// field must copy it first.
void List2Save(Session& session, const Text& application, const Text& section, Text& item,
               int32_t position) {
  item = SaveList_Append_Field({session.settings, application, section}, item, position);
}

Variant List12Get(Session& session, const Text& application, const Text& section) {
  return SaveList_Get_All({session.settings, application, section});
}

Variant List1Get(Session& session, const Text& application, const Text& section) {
  return SaveList_First_Fields({session.settings, application, section});
}

Variant List2Get(Session& session, const Text& application, const Text& section, int32_t position) {
  return SaveList_Rest_Fields({session.settings, application, section}, position);
}

}  // namespace tarvelo
