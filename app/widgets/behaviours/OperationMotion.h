#pragma once
// Designer behaviours that move an object on game time (they stand still
// while the game is paused):
// - Operation_Object_MoveContinously: drifts along Direction at Speed units
//   per second;
// - Operation_Object_Rotate: spins by Rotation degrees per frame at 60
//   frames per second (only z turns in the side view);
// - Operation_Object_ShakeRandomly: a rotation shake of up to Strength
//   degrees every MinTimeIntervals..MaxTimeIntervals seconds.

#include "engine/core/Behaviour.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace Quenthal {

class Operation_Object_MoveContinously final : public ::Engine::Behaviour {
 public:
  ::Engine::Vector2 Direction{0, -1};
  float Speed = 5;

 protected:
  void Update() override;
};

class Operation_Object_Rotate final : public ::Engine::Behaviour {
 public:
  ::Engine::Vector3 Rotation{0, 0, -0.01f};
  bool Play = true;

 protected:
  void Update() override;
};

class Operation_Object_ShakeRandomly final : public ::Engine::Behaviour {
 public:
  float TimeData = 1;
  float Strength = 10;
  float MinTimeIntervals = 3;
  float MaxTimeIntervals = 5;
  float timer = 0;
  // Pauses the waits; a shake already running finishes.
  bool IsStopped = false;

  void Shake();

 protected:
  void Start() override;
  void Update() override;

 private:
  void DrawInterval();
};

}  // namespace Quenthal
