#pragma once
// The icon of an event currency or of the shared currency in reward lists:
// the picture of that currency (any other kind shows its own picture by
// type) and the amount in kilo format. The event screens bring their own
// pictures; until then the icon shows the currency's sprite by name.
// Main thread.

#include <cstdint>
#include <string>

#include "balance/types/EnumCurrencyType.h"
#include "core/localization/TextMeshOutline.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/ui/Sprite.h"

namespace Quenthal {

class EventItemIconController final : public ::Engine::Behaviour {
 public:
  // ---- Set by the template's builder ----
  ::Engine::Handle<::Engine::Sprite> spriteIcon;
  ::Engine::Handle<::Orvandel::Localization::TextMeshOutline> labelValue;

  void Setup(EnumCurrencyType currency, int64_t value);

  EnumCurrencyType currencyType = EnumCurrencyType::EventCurrency;
  int64_t currencyValue = 0;

  // The sprite name shown for a currency.
  static std::string SpriteNameFor(EnumCurrencyType currency);
};

}  // namespace Quenthal
