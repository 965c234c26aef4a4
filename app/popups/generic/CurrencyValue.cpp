/*
 * Writes one wallet balance into a text label and writes it again when the wallet raises that
 * currency's change event. Enabling shows the value first and then subscribes; disabling
 * unsubscribes from the wallet remembered in boundWallet_. Gold and diamonds are written at once,
 * while ingots pass through SetInglos, which animates from lastIngots.
 */
#include "app/popups/generic/CurrencyValue.h"

#include <cmath>
#include <memory>

#include "balance/utils/VARNExtensions.h"
#include "engine/math/Mathf.h"
#include "engine/tween/Tweens.h"
#include "state/SharedManager.h"

namespace Quenthal {
namespace {
using Handler = Engine::Delegate<void()>;
}  // namespace

// Null means the type has no change event; OnEnable and OnDisable then skip the binding.
Engine::Event<>* CurrencyValue::ChangeEvent(SharedManager& wallet) const {
  switch (myType) {
    case EnumCurrencyType::Gold: return &wallet.OnGoldChanged;
    case EnumCurrencyType::Diamonds: return &wallet.OnDiamondsChanged;
    case EnumCurrencyType::Ingots: return &wallet.OnIngotsChanged;
    default: return nullptr;
  }
}

void CurrencyValue::OnEnable() {
  SetCurrentValue();
  SharedManager* wallet = SharedManager::Instance();
  if (!wallet) return;
  if (Engine::Event<>* changed = ChangeEvent(*wallet)) {
    *changed += Handler::Bind(this, &CurrencyValue::SetCurrentValue);
    boundWallet_ = Engine::Handle<SharedManager>(wallet);
  }
}

void CurrencyValue::OnDisable() {
  // Uses the wallet bound in OnEnable rather than asking Instance() again, so the removal goes to
  // the object that was subscribed to.
  SharedManager* wallet = boundWallet_.Get();
  boundWallet_ = {};
  if (!wallet) return;
  if (Engine::Event<>* changed = ChangeEvent(*wallet)) *changed -= Handler::Bind(this, &CurrencyValue::SetCurrentValue);
}

void CurrencyValue::SetCurrentValue() {
  const SharedManager* wallet = SharedManager::Instance();
  if (!wallet) return;
  switch (myType) {
    case EnumCurrencyType::Gold: Write(Engine::Mathf::ToInt(wallet->Gold())); break;
    case EnumCurrencyType::Diamonds: Write(wallet->Diamonds()); break;
    case EnumCurrencyType::Ingots: SetInglos(wallet->ingots()); break;
    default: break;
  }
}

void CurrencyValue::SetInglos(int64_t ingots) {
  if (ingots == lastIngots) return;
  // With no earlier balance to count from, the first one is written without animation.
  if (lastIngots == -1) {
    lastIngots = ingots;
    Write(ingots);
    return;
  }
  // The count runs as a share of the way, so balances beyond 32 bits count right.
  const int64_t from = lastIngots;
  // Example: from 1000 to 1500 the change is 500, so k = 0.5 writes 1000 + 250 = 1250 and k = 1
  // writes 1500.
  const double change = static_cast<double>(ingots) - static_cast<double>(from);
  auto share = std::make_shared<float>(0.0f);
  Engine::Tweens::To([share] { return *share; },
                     [this, share, from, change](float k) {
                       *share = k;
                       Write(from + Engine::Mathf::ToLong(std::nearbyint(change * static_cast<double>(k))));
                     },
                     1.0f, CountTime)
      .SetDelay(CountDelay)
      .SetTarget(this)
      .OnComplete([this, ingots] { lastIngots = ingots; });
}

void CurrencyValue::Write(int64_t value) {
  if (Engine::TextMesh* label = text.Get()) label->SetText(VARNExtensions::KiloFormat(value));
}

}  // namespace Quenthal
