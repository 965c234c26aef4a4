#pragma once
// The hub heroes' animation. Each hero's local position is taken when the
// animator wakes; ResetCharactersPosition puts them back there after a
// screen moved them aside.
// Main thread; Instance is set when created and cleared when destroyed.

#include <cstdint>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/core/SceneSingleton.h"
#include "state/SharedManagerNeighbours.h"

namespace Quenthal {

class MainMenuCharactersTweens : public ::Engine::Behaviour, public ::Engine::SceneSingleton<MainMenuCharactersTweens> {
 public:
  MainMenuCharactersTweens();
  ~MainMenuCharactersTweens() override;

  // Content: the hub heroes, in party-slot order.
  std::vector<::Engine::Handle<::Engine::Transform>> characters;

  void ResetCharactersPosition();
  // Moves the three heroes in or out of the screen around the selected slot.
  // Debt: the moves come with the hub's layout; moving in puts the heroes
  // back in their places, moving out leaves them.
  void TweenCharacters(bool outsideScreen, int32_t slotSelected);

 protected:
  void Start() override;

 private:
  std::vector<::Engine::Vector3> startPositions_;
  void SetHeroesActive(bool active);
  // The central state shows and hides the figures through this entry.
  NeighbourEntry<void(bool)> showHeroesEntry_{SharedManagerNeighbours::ShowHubHeroes,
                                              [this](bool shown) { SetHeroesActive(shown); }};
  NeighbourEntry<void()> resetEntry_{SharedManagerNeighbours::ResetHubHeroesPosition,
                                     [this] { ResetCharactersPosition(); }};
  NeighbourEntry<void(bool, int32_t)> tweenEntry_{
      SharedManagerNeighbours::TweenHubHeroes,
      [this](bool outsideScreen, int32_t slotSelected) { TweenCharacters(outsideScreen, slotSelected); }};
};

}  // namespace Quenthal
