#pragma once
// The loading icon of screens that wait for server data: an axe that swings
// a full turn every 2 s, revealing its trail with the swing, over a
// background that fades in and out with the icon's sprites and texts.
//
// Rules it keeps:
//   - The swing runs whenever the object is enabled and restarts from the
//     top (100 degrees, trail hidden behind the axe) each time it is.
//   - A fade always starts from where the previous one stopped.
//   - The sprites and texts fade together in the rgb of the first sprite;
//     without sprites only the background fades.
//   - With forceTween, 0.1 s of real time after each start, a swing stopped
//     from outside is started again.

#include <vector>

#include "core/localization/TextMeshOutline.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/StdFunction.h"
#include "engine/core/Transform.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/ClippedSprite.h"
#include "engine/ui/Sprite.h"

namespace Quenthal {

class UILoadingIconTweens final : public Engine::Behaviour {
 public:
  using Action = std::function<void()>;

  static constexpr float TopAngle = 100;

  Engine::Handle<Engine::Transform> spriteAxe;
  Engine::Handle<Engine::ClippedSprite> spriteAxeTrail;
  Engine::Handle<Engine::Sprite> bg;
  std::vector<Engine::Handle<Engine::Sprite>> assets;
  std::vector<Engine::Handle<Orvandel::Localization::TextMeshOutline>> textAssets;
  Engine::Sequence sequence;
  Engine::Sequence sequenceBG;
  float durationValue = 1;
  float baseAlpha = 1;
  bool lockPosition = false;
  bool forceTween = false;

  void ShowLoading();
  void ShowLoadingTween(bool lockPosition);
  // Fades out, then runs finish (when given) and deactivates the object.
  void HideLoading(Action finish);
  void StartTween();

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  void ResetSwing();
  // The shared fade of the sprites and texts to this alpha, or none
  // without sprites.
  void JoinAssetsFade(float alpha);
  void SetTrailCorner(Engine::Vector2 corner);
};

}  // namespace Quenthal
