#pragma once
// Small designer behaviours that step through content over time:
// - Operation_Activate_Sequence: a flip-book over objects, showing one at a
//   time and advancing every Timer seconds of real time, so it keeps turning
//   while the game is paused.
// - Operation_Animation_StartDelay: starts a sprite animator's default clip
//   once, Delay seconds of game time after the object starts.

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

namespace Engine {
class SpriteAnimator;
}

namespace Quenthal {

class Operation_Activate_Sequence final : public ::Engine::Behaviour {
 public:
  std::vector<::Engine::Handle<::Engine::GameObject>> Frames;
  float Timer = 0.3f;
  int StartIndex = 0;  // also the frame shown now
  float timer = 0;

  // Activates entry `index` of Frames and deactivates every other one.
  void setFrame(int index);

 protected:
  void Start() override;
  void Update() override;
};

class Operation_Animation_StartDelay final : public ::Engine::Behaviour {
 public:
  ::Engine::Handle<::Engine::SpriteAnimator> Animation;
  float Delay = 0.5f;
  float timer = 0;
  bool isStarted = false;

  void startAnimation();

 protected:
  void Update() override;
};

}  // namespace Quenthal
