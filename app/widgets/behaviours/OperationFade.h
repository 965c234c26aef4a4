#pragma once
// Fade-outs of a sprite:
// - Operation_Object_ScaleUpAndRemoveWithAlpha: pop and fade; each time the
//   object is enabled it starts again from its scale at creation and full
//   alpha, scales to UpScale, then fades the sprite out, and can destroy
//   the object at the end.
// - Operation_Sprite_RemoveWithAlpha: a fade driven from code (Play) whose
//   callback runs at most once at its end; destroying the component stops
//   the fade, so the end never reaches a destroyed sprite.


#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/StdFunction.h"
#include "engine/math/Vector3.h"

namespace Engine {
class Sprite;
}

namespace Quenthal {

class Operation_Object_ScaleUpAndRemoveWithAlpha final : public ::Engine::Behaviour {
 public:
  float TimeScale = 1;
  float TimeAlpha = 1;
  ::Engine::Vector3 StartScale{1, 1, 1};
  ::Engine::Vector3 UpScale{1, 1, 1};
  bool PlayAutomatically = true;
  bool removeOnFinished = false;
  ::Engine::Handle<::Engine::Sprite> TargetSprite;

  void ScaleUp();
  void PlayAlpha();

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDestroy() override;

 private:
  void Finish();
  void StopTweens();
};

class Operation_Sprite_RemoveWithAlpha final : public ::Engine::Behaviour {
 public:
  ::Engine::Handle<::Engine::Sprite> TargetSprite;
  bool removeOnFinished = false;
  std::function<void()> callback;

  void Play(float time, std::function<void()> onFinished, bool remove);

 protected:
  void OnDestroy() override;

 private:
  void Finished();
};

}  // namespace Quenthal
