#pragma once
// The chest model of the chest opening: its closed look shaking now and
// then while it waits, the glow inside the open chest pulsing, the opening
// (lid shakes, two camera shakes, the caller's step after a second), the
// settle into its place over the items, each item's spawn punch, the
// emptied glow and the hide. With the quick-chests option every duration is
// 0 (the opening's step still comes at 1 s). Every sequence is tied to the
// model's object and carries its name as id. Main thread.

#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/tween/Sequence.h"

namespace Engine {
class Camera;
class Sprite;
}  // namespace Engine

namespace Quenthal {

class ChestObjectParticlesController;

class ChestObject final : public ::Engine::Behaviour {
 public:
  using Step = std::function<void()>;
  template <class T>
  using H = ::Engine::Handle<T>;

  static constexpr const char* TweenChestClosedId = "TweenChestClosed";
  static constexpr const char* TweenChestOpenId = "TweenChestOpen";
  static constexpr const char* PlayChestAnimId = "PlayChestAnim";
  static constexpr const char* MoveAndScaleChestId = "MoveAndScaleChest";
  static constexpr float OpenCallbackTime = 1.0f;
  static constexpr float OpenedY = -200;
  static constexpr float OpenedScale = 0.55f;
  static constexpr float ForcedFinishTime = 0.1f;
  static constexpr float HiddenY = -450;

  // ---- set by the builder ----
  H<ChestObjectParticlesController> particlesController;
  // The template's camera; else the main camera is taken at the first frame.
  H<::Engine::Camera> camera;
  H<::Engine::GameObject> containerChestOpen, containerChestClosed;
  H<::Engine::Transform> containerChestBottomClosed, containerChestTopClosed;
  H<::Engine::Sprite> spriteChestOpenTopOpen, spriteChestOpenTopClosed, spriteGlowInsideOpen;
  bool quickChest = false;

  void SetClosed(bool closed);
  // The opening; `done` after a second (unless a skip kills it first).
  void PlayChestAnim(Step done);
  // The open chest punches, then settles at its place; then `done`.
  void MoveAndScaleChest(Step done);
  // A skip: straight to the settled place in a tenth of a second.
  void ForcedFinish();
  void ItemSpawn();
  void Emptied();
  // The closing: down out of sight; then `done`.
  void Hide(Step done);

  float T(float seconds) const { return quickChest ? 0.0f : seconds; }

 protected:
  void Start() override;
  void OnEnable() override;
  void OnDestroy() override;

 private:
  void ReadOption();
  void StartIdle();
  void ShakeCamera(float rotationTime, float rotationZ, int rotationVibrato, float positionTime, float position,
                   int positionVibrato);
};

}  // namespace Quenthal
