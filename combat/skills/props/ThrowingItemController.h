#pragma once
// An item thrown in an arc towards a destination (the thrown-item skills and
// the ice bullet): each frame it moves Speed units per second in Direction
// and rides a sine arc over its start height that peaks halfway at
// max(100, 0.3 x span). Past its destination it sinks 750 units per second
// and slows by the frame's share; a horizontal-only item keeps its height.
// From world height -110 down it reports OnDistancePassed(ParameterToPass)
// every frame, and its skill ends the throw. Main thread.

#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace Engine {
class Sprite;
class SpriteAnimator;
}  // namespace Engine

namespace Quenthal {

class WeaponController;

class ThrowingItemController : public Engine::Behaviour {
 public:
  // World height from which the item counts as landed.
  static constexpr float LandedHeight = -110;
  static constexpr float SinkSpeed = 750;
  static constexpr float MinArcHeight = 100;
  static constexpr float ArcShare = 0.3f;

  Engine::Handle<Engine::SpriteAnimator> ExplosionAnimator;
  Engine::Handle<WeaponController> Weapon;
  bool IsExploded = false;
  int ParameterToPass = 0;
  std::function<void(int)> OnDistancePassed;
  // Units per second.
  float Speed = 500;
  // -1 left, +1 right.
  float Direction = -1;
  bool IsWhileThrow = false;
  float StartPositionX = 0;
  float DestinationPositionX = 0;
  float InitialPositionX = 0;
  float InitialPositionY = 0;
  bool HorizontalOnly = false;
  Engine::Handle<Engine::Sprite> baseSprite;

  // The arc's height above the start at x.
  float ArcHeightAt(float x) const;

 protected:
  void Update() override;
};

}  // namespace Quenthal
