#pragma once
// The story map selector under the map: seven dots (the training grounds,
// then the six maps of a tier) between a previous and a next arrow, the
// highlight on the shown map, and a small frontier marker over the
// frontier's dot. During the fight tutorial dot 0 reads "T"; the first
// set-up on a real map removes it and shifts the row left by half a slot
// spacing, once, for as long as the selector lives.
//
// Who calls what:
//  - the screen: SetStartingPosition from Setup, RefreshSelector whenever a
//    map's buttons spawn, MapPrevious / MapNext / MapSpecific from its map
//    and tier controls, ShowPartyIndicator from its own ShowPartyIndicator,
//    HidePartyIndicator after a tier change that leaves the frontier;
//  - the screen's animations: PrepareSelector, ShowSelector and HideSelector.
// None of the moves checks bounds: the screen asks only for maps that
// exist. Sequences run on scaled time and end with the selector's object.
// Main thread.

#include <array>
#include <cstdint>
#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/tween/Tween.h"

namespace Engine {
class Sprite;
class Transform;
}  // namespace Engine

namespace Quenthal {

class ArenaMapPopupController;
class ArenaMapSelectorDot;

class ArenaMapSelector final : public ::Engine::Behaviour {
 public:
  static constexpr int32_t SlotsCount = 7;
  static constexpr const char* ArrowNormal = "buttonArrow 2";
  static constexpr const char* ArrowHard = "buttonArrow 2Red";
  // The marker's slide in and its endless bob share this id.
  static constexpr const char* HighlightTweenId = "HighlightPartyPosition";
  // Local y of the arrows while hidden, and of the marker while shown.
  static constexpr float ArrowsHiddenY = -90;
  static constexpr float ArrowsHiddenScale = 0.7f;
  static constexpr float PartyIndicatorShownY = 26;
  static constexpr float PartyIndicatorBobY = 34;

  // --- set by the selector's builder ---
  ::Engine::Handle<ArenaMapPopupController> arenaMapPopupController;
  std::array<::Engine::Handle<::Engine::Transform>, SlotsCount> slots;
  std::array<::Engine::Handle<ArenaMapSelectorDot>, SlotsCount> mapSelectorDots;
  ::Engine::Handle<::Engine::Transform> tPartyIndicator;
  ::Engine::Handle<::Engine::Transform> tCurrentMap;
  ::Engine::Handle<::Engine::Transform> tButtonPrevious, tButtonNext;
  ::Engine::Handle<::Engine::Sprite> spritePrevious, spriteNext;
  ::Engine::Handle<::Engine::Sprite> spriteBottomGradient;

  // --- state ---
  // The highlighted map.
  int32_t currentSlot = 0;
  // Half the spacing of slots 0 and 1 once the training slot is gone; 0 before.
  float diferenceX = 0;

  // Lays the row out for the map shown first and highlights it.
  void SetStartingPosition(int32_t startingMapId);
  // The arrows and every dot take the screen's mode now.
  void RefreshSelector();
  void MapPrevious();
  void MapNext();
  void MapSpecific(int32_t mapSlot);
  // Start pose, in and out animations; onComplete runs once the row is in.
  void PrepareSelector();
  void ShowSelector(std::function<void()> onComplete);
  void HideSelector();
  void ShowPartyIndicator();
  void HidePartyIndicator();
  void HighlightPartyPosition();
  void MoveCurrentMapDot();

  // Whether the frontier is on map `map` of ascend level `ascendLevel`, with
  // `frontier` the first level not yet won: the marker keeps its place after
  // a tier step or a mode switch only then.
  static bool ShowsFrontier(int32_t ascendLevel, int32_t map, int32_t frontier);

 protected:
  void OnDestroy() override;

 private:
  bool IsHardMode() const;
  void ApplyArrowSprites();
  // Null for a slot outside the row.
  ::Engine::Transform* Slot(int32_t slot) const;
  ArenaMapSelectorDot* Dot(int32_t slot) const;

  ::Engine::Tween show_;
};

}  // namespace Quenthal
