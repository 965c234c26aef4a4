#pragma once
// The hub's top bar: currency counters, the friends notification and the
// mark that the bar belongs to the hub screen. Its counters and buttons come
// with the top HUD itself; for now it keeps the hub-visible mark and its
// animation part, and the notification re-check and the diamond-button
// request do nothing yet (virtual, so a test can record them).
// Main thread; Instance is set when created and cleared when destroyed.

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include <vector>

#include "engine/core/SceneSingleton.h"
#include "engine/ui/UIItem.h"
#include "state/SharedManagerNeighbours.h"
#include "screens/hub/TopHUDTweens.h"

namespace Quenthal {

class TopHUDController : public ::Engine::Behaviour, public ::Engine::SceneSingleton<TopHUDController> {
 public:
  TopHUDController();
  ~TopHUDController() override;

  // Re-checks the friends notification of the bar.
  virtual void Refresh() {}
  // Clears the hub-visible mark.
  void Clear();

  // Hides the diamond button; disablePlusSign also hides its plus sign,
  // disableColliderOnly only stops it reacting to touches.
  virtual void DisableDiamondsButton(bool /*disableColliderOnly*/, bool /*disablePlusSign*/) {}

  // Set while the bar shows as part of the hub screen.
  bool isVisibleInHub = false;
  // The bar's animation part, set by the bar's builder.
  ::Engine::Handle<TopHUDTweens> tweensController;
  // Content: the buttons of the currency counters.
  std::vector<::Engine::Handle<::Engine::UIItem>> currencyButtons;
  // The currency counters react to touches again.
  void EnableCurrencyButtons();

 private:
  // A reload: rubies and shared currency hidden, the counters' buttons on.
  NeighbourEntry<void()> currenciesEntry_{SharedManagerNeighbours::ResetTopHUDCurrencies, [this] {
    if (auto* tweens = tweensController.Get()) {
      tweens->DisableCurrencyRubies();
      tweens->DisableCurrencySharedCurrency();
    }
    EnableCurrencyButtons();
  }};
};

}  // namespace Quenthal
