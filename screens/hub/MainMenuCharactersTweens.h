#pragma once
// The hub's three hero figures: figure 1 in the centre shows party slot 0,
// figure 2 on the left slot 1, figure 3 on the right slot 2. A screen opened
// for one hero brings that hero's figure to the centre and sends the others
// off the screen; closing it brings them back. Figures of heroes not yet
// unlocked stay off the screen. Every call starts new tweens on the
// containers without stopping those already running.
// Main thread; Instance is set when created and cleared when destroyed.

#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneSingleton.h"
#include "engine/core/Transform.h"
#include "engine/tween/Ease.h"
#include "state/SharedManagerNeighbours.h"

namespace Quenthal {

class MainMenuCharactersTweens : public ::Engine::Behaviour, public ::Engine::SceneSingleton<MainMenuCharactersTweens> {
 public:
  enum class TweenDirections : int32_t { ToLeft = 0, ToCenter = 1, ToRight = 2, FromLeft = 3, FromRight = 4, ResetFromCenter = 5 };

  // A side figure brought to the centre, and in its own place.
  static constexpr float CenterCharacterScale = 0.9f;
  static constexpr float SideCharacterScale = 0.8f;

  MainMenuCharactersTweens();
  ~MainMenuCharactersTweens() override;

  static MainMenuCharactersTweens* instance() { return Instance(); }

  // ---- Content: figures 1 (centre), 2 (left), 3 (right) ----
  ::Engine::Handle<::Engine::Transform> containerPlayer1;
  ::Engine::Handle<::Engine::Transform> containerPlayer2;
  ::Engine::Handle<::Engine::Transform> containerPlayer3;

  // Distance of the off-screen places from the centre line.
  float absPosCharacterOutsideScreen = 1050;
  // Each container's place as the scene put it, taken when the figures
  // start (on their first frame); the depths are fixed.
  float defaultPosXContainerPlayer1 = 0;
  float defaultPosXContainerPlayer2 = 0;
  float defaultPosXContainerPlayer3 = 0;
  float defaultPosYContainerPlayer1 = 0;
  float defaultPosYContainerPlayer2 = 0;
  float defaultPosYContainerPlayer3 = 0;
  float defaultPosZContainerPlayer1 = 300;
  float defaultPosZContainerPlayer2 = 310;
  float defaultPosZContainerPlayer3 = 320;
  ::Engine::Ease tweenEaseIn = ::Engine::Ease::InOutSine;
  ::Engine::Ease tweenEaseOut = ::Engine::Ease::InOutSine;
  float tweenTimeIn = 0.3f;
  float tweenTimeOut = 0.3f;
  // Keep the figures of heroes not unlocked off the screen.
  bool hideUnactiveCharacters = true;

  // Out around the selected slot (0, 1, 2, or -1 for none), or back in.
  void TweenCharacters(bool outsideScreen, int32_t slotSelected);
  // One figure's move; offset is the extra distance added to an off-screen place.
  void TweenPlayer1(TweenDirections direction, float offset);
  void TweenPlayer2(TweenDirections direction, float offset);
  void TweenPlayer3(TweenDirections direction, float offset);
  // Every figure to its place at once.
  void ResetCharactersPosition();
  // Id 1 is figure 1, 2 figure 2, any other figure 3: it comes in front (depth -40).
  void SetForTutorial(int32_t id);
  // Every figure back to its own depth.
  void ResetFromTutorial();
  // Figure 2 (or 3) placed at once in the centre, at its own height and depth.
  void SetCenterPositionPlayer2();
  void SetCenterPositionPlayer3();
  float GetDefaultCenterPlayerYPosition() const { return defaultPosYContainerPlayer1; }
  void SetCharactersPosition(bool outsideScreen);
  // The unlocked heroes: a side figure shows only while there is a hero for it.
  static int32_t UnlockedHeroes();

 protected:
  void Start() override;

 private:
  static void MoveX(::Engine::Transform* t, float x, float time, ::Engine::Ease ease);
  // A side figure grows into the centre's size and height, or shrinks back to its own.
  void GrowToCenter(::Engine::Transform* t);
  void ShrinkToSide(::Engine::Transform* t, float defaultY);
  // Figure 1, 2, or 3 for any other id.
  ::Engine::Transform* Figure(int32_t id) const;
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
