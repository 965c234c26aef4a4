#pragma once
// The flight of a newly won champions point: a chest icon rises from the
// place of the fight's origin (story arena, PvP or special events), flies
// into the widget's bar, flashes its mask and glows its outline, then hands
// over to the widget. Runs on the widget's object. Main thread.

#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/Delegate.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector2.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/SlicedSprite.h"
#include "engine/ui/Sprite.h"

namespace Quenthal {

class ChampionsChest;

class UIChampionsChestTweens : public ::Engine::Behaviour {
 public:
  using Action = ::Engine::Delegate<void()>;
  enum class StartingPoint : int32_t { ArenaBattle = 0, PvpBattle = 1, SpecialEvents = 2 };
  static constexpr const char* AddPointId = "ChampionsChestAddPoint";

  StartingPoint currentStartingPoint = StartingPoint::ArenaBattle;
  ::Engine::Handle<ChampionsChest> championsChestController;
  ::Engine::Handle<::Engine::Transform> tStartPointArenaBattle, tStartPointPvpBattle, tStartPointSpecialEvents;
  ::Engine::Handle<::Engine::Transform> tStartPoint, tEndPoint;
  ::Engine::Handle<::Engine::GameObject> containerChest;
  ::Engine::Handle<::Engine::Sprite> spriteChest;
  ::Engine::Handle<::Engine::SlicedSprite> spriteMask, spriteOutline;
  ::Engine::Handle<::Engine::ParticleSystem> psExplodeStart, psExplodeSparksStart, psExplodeEnd, psExplodeSparksEnd,
      psTrailingSparks, psReadyToOpen;
  Action actionAddPointOnComplete;
  ::Engine::Vector2 dimensionsOutlineBase{504, 137};

  // The flight of one point; actionOnComplete runs when it has landed.
  void AddPoint(Action actionOnComplete);
  // The widget's ready state, behind a flash of the mask.
  void ReadyToOpenTween();

 protected:
  void OnDestroy() override;

 private:
  void AddPointFinished();
  ::Engine::Sequence flight_;
  ::Engine::Sequence flash_;
};

}  // namespace Quenthal
