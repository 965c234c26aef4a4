#pragma once
// The top bar's animations. For now the switch that shows the container of
// the bar's elements, the hiding of the rubies and shared-currency counters
// and the skill-point reminder's mark; the request to bring the currency
// counters to the front does nothing yet (virtual, so a test can record it),
// and the slides and depths come with the top HUD.
// Main thread; Instance is set when created and cleared when destroyed.

#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneSingleton.h"
#include "engine/core/Transform.h"
#include "engine/ui/SlicedSprite.h"
#include "engine/ui/Sprite.h"
#include "core/localization/TextMeshOutline.h"
#include "state/SharedManagerNeighbours.h"

namespace Quenthal {

// How the bar tweens in; the other modes come with the top HUD's slides.
enum class EnumTopHudTweenMode : int32_t { ShowFull = 1 };

class TopHUDTweens : public ::Engine::Behaviour, public ::Engine::SceneSingleton<TopHUDTweens> {
 public:
  TopHUDTweens();
  ~TopHUDTweens() override;

  // Content: the container of the bar's counters and buttons.
  ::Engine::Handle<::Engine::GameObject> topHudElements;
  // Content: the rubies and the shared-currency counters.
  ::Engine::Handle<::Engine::GameObject> currencyRubies;
  ::Engine::Handle<::Engine::GameObject> currencySharedCurrency;
  // Content: the bar's containers (local placements in the tweens' code).
  ::Engine::Handle<::Engine::Transform> containerTopHudElements;
  ::Engine::Handle<::Engine::Transform> containerAdditionalButtons;
  ::Engine::Handle<::Engine::Transform> containerSocialButtons;
  ::Engine::Handle<::Engine::Transform> containerChatButton;
  ::Engine::Handle<::Engine::Transform> containerFriendsButton;
  ::Engine::Handle<::Engine::Transform> containerMailboxButton;
  ::Engine::Handle<::Engine::Transform> containerClanButton;
  ::Engine::Handle<::Engine::Transform> containerClanMainButton;
  ::Engine::Handle<::Engine::Transform> containerCurrencies;
  ::Engine::Handle<::Engine::Transform> containerCurrencyGold;
  ::Engine::Handle<::Engine::Transform> containerCurrencyDiamonds;
  ::Engine::Handle<::Engine::Transform> containerCurrencySkipTokens;
  ::Engine::Handle<::Engine::Transform> containerCurrencyRubies;
  ::Engine::Handle<::Engine::SlicedSprite> spriteBackgroundCurrencyRubies;
  ::Engine::Handle<::Engine::Sprite> spritePlusSignRubies;
  ::Engine::Handle<::Engine::Sprite> spriteCurrencyIconRubies;
  ::Engine::Handle<::Orvandel::Localization::TextMeshOutline> labelCurrencyRubies;
  ::Engine::Handle<::Engine::Transform> containerCurrencySharedCurrency;
  ::Engine::Handle<::Engine::SlicedSprite> spriteBackgroundCurrencySharedCurrency;
  ::Engine::Handle<::Engine::Sprite> spriteCurrencyIconSharedCurrency;
  ::Engine::Handle<::Orvandel::Localization::TextMeshOutline> labelCurrencySharedCurrency;
  // Target of the currency strip's slide to the right.
  ::Engine::Handle<::Engine::Transform> tCurrencyTweenPos;
  // Hidden and shown local positions; the social buttons' shown x is content.
  float sPosContainerAdditionalButtons = 143;
  float ePosContainerAdditionalButtons = -39;
  float sPosContainerSocialButtons = -200;
  float ePosContainerSocialButtons = 0;
  float sPosContainerCurrencies = 240;
  float ePosContainerCurrencies = 58;
  float currenciesPositionZ = 0;

  // The skill-point reminder has shown since the mark was last cleared.
  bool skillRemainderWasShown = false;
  // ShowFull shows the whole bar.
  void TweenHUD(EnumTopHudTweenMode mode);
  void DisableCurrencyRubies();
  void DisableCurrencySharedCurrency();

  // Shows the container of the bar's elements.
  void EnableTopHudElements();
  // Brings the currency counters in front of the open screens.
  virtual void SetCurreciesZOrderOnTop() {}

 private:
  static_assert(static_cast<int32_t>(EnumTopHudTweenMode::ShowFull) == SharedManagerNeighbours::TopHudShowFull);
  NeighbourEntry<void(int32_t)> tweenEntry_{SharedManagerNeighbours::TweenTopHUD, [this](int32_t mode) {
    TweenHUD(static_cast<EnumTopHudTweenMode>(mode));
  }};
  NeighbourEntry<void()> reminderEntry_{SharedManagerNeighbours::ClearSkillReminderShown,
                                        [this] { skillRemainderWasShown = false; }};
};

}  // namespace Quenthal
