#pragma once
// The hub screen's in and out animation. isTweening is set while either
// runs, and the callback runs at its end. The screen's own moves come with
// the hub; for now a run lasts the shared entrance or exit time, on unscaled
// time like every screen animation. Instance is set when created and cleared
// when destroyed. Main thread.

#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/Delegate.h"
#include "engine/tween/Tween.h"
#include "engine/core/SceneSingleton.h"
#include "state/SharedManagerNeighbours.h"

namespace Quenthal {

class MainMenuTweens : public ::Engine::Behaviour, public ::Engine::SceneSingleton<MainMenuTweens> {
 public:
  enum class EnumTweenDirection : int32_t { In = 0, Out = 1 };


  MainMenuTweens();
  ~MainMenuTweens() override;

  bool isTweening = false;

  // A new run replaces one still running; the replaced run's callback is
  // not called.
  void TweenScreen(EnumTweenDirection direction, ::Engine::Delegate<void()> callback = {});

  // The choose-second-hero and choose-third-hero buttons scale away. Debt:
  // the buttons come with the hub's screen; until then there is nothing to
  // hide.
  void HideChoseCharacter2(bool showCharacter3);
  void HideChoseCharacter3();

 private:
  ::Engine::Tween run_;
  NeighbourEntry<void(bool)> hideChose2Entry_{SharedManagerNeighbours::HideChoseCharacter2,
                                              [this](bool showCharacter3) { HideChoseCharacter2(showCharacter3); }};
  NeighbourEntry<void()> hideChose3Entry_{SharedManagerNeighbours::HideChoseCharacter3,
                                          [this] { HideChoseCharacter3(); }};
};

}  // namespace Quenthal
