#pragma once
// A label that shows the player's balance of one currency (gold, diamonds
// or ingots) in the kilo format, refreshed whenever the wallet reports a
// change of that currency; bound to the wallet only while enabled.
//
// Ingot changes are counted on screen: the label waits 1 s, then counts
// from the last settled balance to the new one over 1 s. The balance is
// counted in 64 bits, so a large treasury never shows wrapped. A second
// change during a count starts another count from the same settled value.

#include <cstdint>

#include "balance/types/EnumCurrencyType.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/ui/TextMesh.h"

namespace Quenthal {

class SharedManager;

class CurrencyValue final : public Engine::Behaviour {
 public:
  static constexpr float CountDelay = 1;
  static constexpr float CountTime = 1;

  EnumCurrencyType myType = EnumCurrencyType::Gold;
  Engine::Handle<Engine::TextMesh> text;
  // -1 until the first balance has been shown.
  int64_t lastIngots = -1;

  // Shows the current balance of myType; the wallet's change handler.
  void SetCurrentValue();
  void SetInglos(int64_t ingots);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  Engine::Event<>* ChangeEvent(SharedManager& wallet) const;
  void Write(int64_t value);

  Engine::Handle<SharedManager> boundWallet_;
};

}  // namespace Quenthal
