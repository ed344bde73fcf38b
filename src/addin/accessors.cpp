// The methods of the accessor classes that do more than read or write one key.
#include "addin/accessors.h"

#include "core/settings.h"

namespace tarvelo {

void LayerInZokuse_Setting(Session& session) {
  constexpr int32_t kWithLayer = 1;
  constexpr int32_t kWithoutLayer = 2;
  LineSet_ILayer(session, LineGet_ILayer(session) == kWithLayer ? kWithoutLayer : kWithLayer);
}

void ACTcellLow_Toggle(Session& session) {
  BaseSet_ACTcellLow(session, BaseGet_ACTcellLow(session) == 0 ? 1 : 0);
}

}  // namespace tarvelo
