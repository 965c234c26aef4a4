#pragma once
// The forge's hammer-and-anvil animation, one 2.9 s timeline: the dimmer
// comes down, the price and requirement views go, three hammer strikes
// land at random points of a disc of radius 80 (each shaking the camera),
// at 1.3 s the anvil empties and the list is rebuilt without the forged
// entry, a caption announces the item, the dimmer lifts and the completion
// runs. Five strike effects are made once and reused through a queue.
// The strikes' places are drawn on the presentation stream.
// On unscaled time. Main thread.

#include <deque>
#include <string>
#include <vector>

#include "app/widgets/CameraShake.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/StdFunction.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Sequence.h"

namespace Engine {
class Camera;
class GameObject;
class SlicedSprite;
class Transform;
}  // namespace Engine

namespace Orvandel::Localization {
class TextMeshOutline;
}

namespace Quenthal {

class UIMythicItemsController;
class UIMythicForgePriceController;
class UIMythicForgeItemRequirement;

class UIMythicItemForgeTweens final : public ::Engine::Behaviour {
 public:
  using Label = ::Orvandel::Localization::TextMeshOutline;
  static constexpr int StrikeCount = 5;
  static constexpr float StrikeRadius = 80;
  static constexpr float StrikeSeconds = 0.8f;
  static constexpr float DimmerAlpha = 0.85f, DimmerSeconds = 0.4f;
  // The timeline's moments.
  static constexpr float ViewsHideAt = 0.1f, AnvilEmptyAt = 1.3f, CaptionInAt = 1.5f, CaptionOutAt = 2.4f,
                         DimmerUpAt = 2.7f, EndAt = 2.9f;
  static constexpr float StrikesAt[3] = {0.4f, 0.7f, 1.0f};

  // ---- Set by the template ----
  ::Engine::Handle<UIMythicItemsController> mythicItemsController;
  ::Engine::Handle<UIMythicForgePriceController> mythicForgePriceController;
  ::Engine::Handle<UIMythicForgeItemRequirement> mythicForgeItemRequirement;
  ::Engine::Handle<::Engine::Transform> parentHammerStrikes;
  std::string containerParticlesHammerStrikeTemplate;
  ::Engine::Handle<::Engine::SlicedSprite> spriteDimmer;
  ::Engine::Handle<Label> labelTextItemForged;
  ::Engine::Handle<::Engine::Camera> camera;

  std::vector<::Engine::Handle<::Engine::GameObject>> listHammerStrikes;
  std::deque<::Engine::Handle<::Engine::GameObject>> queueHammerStrikes;

  void PlayForgeAnimation(std::function<void()> onComplete);
  void ShakeCamera(int shakeLevel);
  void PlayHammerStrike();
  void TweenDimmerAlpha(float alpha, float delay);

  // The shake of a level (2, 3, 4; any other the light one).
  static CameraShakeSpec ShakeFor(int shakeLevel);

 protected:
  void Start() override;

 private:
  void MakeStrikes();
  void CaptionIn();
  void CaptionOut();
  ::Engine::Sequence run_;
  bool restTaken_ = false;
  float restRotation_ = 0;
  ::Engine::Vector3 restPosition_{0, 0, 0};
};

}  // namespace Quenthal
