#pragma once
// The icon of the heroic challenge's event currency or of its shared
// currency in reward lists: that currency's icon from the event's content
// under containerItem, and the amount in kilo format. Callers pass only
// those two currencies; without the event's icon the widget shows the
// amount alone. Main thread.

#include <cstdint>

#include "balance/types/EnumCurrencyType.h"
#include "core/localization/TextMeshOutline.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace Engine {
class Transform;
}

namespace Quenthal {

class EventItemIconController final : public ::Engine::Behaviour {
 public:
  // ---- set by the template's builder ----
  ::Engine::Handle<::Engine::Transform> containerItem;
  ::Engine::Handle<::Orvandel::Localization::TextMeshOutline> currencyValue;

  void Setup(EnumCurrencyType currency, int64_t value);
};

}  // namespace Quenthal
