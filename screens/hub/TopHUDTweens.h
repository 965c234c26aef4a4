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
