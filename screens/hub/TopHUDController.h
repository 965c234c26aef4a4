#pragma once
// The hub's top bar: currency counters, the friends notification and the
// mark that the bar belongs to the hub screen. Its counters and buttons come
// with the top HUD itself; for now it keeps the hub-visible mark and its
// animation part, and the notification re-check and the diamond-button
// request do nothing yet (virtual, so a test can record them).
// Main thread; Instance is set when created and cleared when destroyed.

#include <cstdint>
#include <vector>

#include "core/localization/TextMeshOutline.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UIHitArea.h"

#include "engine/core/SceneSingleton.h"
#include "engine/ui/UIItem.h"
#include "state/SharedManagerNeighbours.h"
#include "screens/hub/TopHUDTweens.h"

namespace Quenthal {

class CurrencyAnimationManager;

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

  // Content: the fly-in of currency gains, and the bar's parts.
  ::Engine::Handle<CurrencyAnimationManager> currencyAnimationManager;
  ::Engine::Handle<::Engine::Transform> topContainer;
  ::Engine::Handle<::Orvandel::Localization::TextMeshOutline> labelCurrencyGold;
  ::Engine::Handle<::Orvandel::Localization::TextMeshOutline> labelCurrencyDiamonds;
  ::Engine::Handle<::Orvandel::Localization::TextMeshOutline> labelCurrencySkipTokens;
  ::Engine::Handle<::Orvandel::Localization::TextMeshOutline> labelCurrencyRubies;
  ::Engine::Handle<::Orvandel::Localization::TextMeshOutline> labelCurrencySharedCurrency;
  ::Engine::Handle<::Engine::Sprite> spritePlusSignGold;
  ::Engine::Handle<::Engine::Sprite> spritePlusSignDiamonds;
  ::Engine::Handle<::Engine::Sprite> spritePlusSignSkipTokens;
  ::Engine::Handle<::Engine::UIHitArea> colliderButtonGold;
  ::Engine::Handle<::Engine::UIHitArea> colliderButtonDiamonds;
  ::Engine::Handle<::Engine::UIHitArea> colliderButtonSkipTokens;
  ::Engine::Handle<::Engine::GameObject> buttonIndicatorGold;
  ::Engine::Handle<::Engine::GameObject> buttonIndicatorDiamonds;
  ::Engine::Handle<::Engine::GameObject> buttonIndicatorSkipTokens;
  ::Engine::Handle<::Engine::GameObject> LeftAnchor;
  ::Engine::Handle<::Engine::GameObject> RightAnchor;
  ::Engine::Handle<::Engine::GameObject> ReferencedLeftAnchor;
  ::Engine::Handle<::Engine::GameObject> ReferencedRightAnchor;
  ::Engine::Handle<::Engine::UIItem> buttonSettings;
  ::Engine::Handle<::Engine::UIItem> buttonGold;
  ::Engine::Handle<::Engine::UIItem> buttonDiamonds;
  ::Engine::Handle<::Engine::UIItem> buttonRubies;
  ::Engine::Handle<::Engine::UIItem> buttonSkipTokens;
  ::Engine::Handle<::Engine::UIItem> friendsButton;
  ::Engine::Handle<::Engine::UIItem> mailboxButton;
  ::Engine::Handle<::Engine::UIItem> chatButton;
  ::Engine::Handle<::Engine::GameObject> friendsNotyfication;
  ::Engine::Handle<::Orvandel::Localization::TextMeshOutline> friendsNotyficationText;
  ::Engine::Handle<::Engine::GameObject> mailboxNotyfication;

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
