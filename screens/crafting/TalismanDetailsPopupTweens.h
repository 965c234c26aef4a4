#pragma once
// The talisman details' motion: the details slide up and scale in over a
// darkened background, and slide back out. The upgrade's celebration
// (ItemUpgradeFlow, 2.15 s): two dimmers come down, the talisman lights
// under its mask, bumps and shakes while the particles burst and the camera
// shakes twice with the Legendary strength; at 1.35 s the talisman buttons
// and the details redraw for the new level; the dimmers lift and input and
// the back key come back.
//
// Rules it keeps:
//   - The celebration holds the UI input switch and a back-key level and
//     gives both back once, at its end or when this object goes.
//   - The screen's entrance holds a back-key level until it ends.
// On unscaled time. Main thread.

#include <cstdint>

#include "balance/types/ItemEnums.h"
#include "engine/core/Handle.h"
#include "engine/core/OwnedLock.h"
#include "engine/core/StdFunction.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Sequence.h"
#include "screens/ScreenStandIn.h"

namespace Engine {
class Camera;
class ParticleSystem;
class Sprite;
class Transform;
}  // namespace Engine

namespace Quenthal {

class TalismanDetailsPopupController;
struct CameraShakeSpec;

class TalismanDetailsPopupTweens final : public ScreenTweens {
 public:
  static constexpr float BackgroundAlpha = 0.85f;
  static constexpr float DetailsX = 43, DetailsZ = -9;
  static constexpr float TalismanFlowZ = -6, TalismanRestZ = -1.1f;
  static constexpr ::Engine::Vector3 TalismanRestPlace{-53.9f, 6.5f, 0};
  static constexpr float TalismanRestScale = 0.7f;
  // The celebration's moments.
  static constexpr float MaskInAt = 0.4f, BumpAt = 0.5f, MaskOutAt = 0.95f, RedrawAt = 1.35f, InfoDimmerOutAt = 1.75f,
                         FlowEnd = 2.15f;

  // ---- Set by the template ----
  ::Engine::Handle<TalismanDetailsPopupController> controller;
  ::Engine::Handle<::Engine::Camera> camera;
  ::Engine::Handle<::Engine::Sprite> spriteBackground;
  ::Engine::Handle<::Engine::Transform> containerDetails, containerTalisman;
  ::Engine::Handle<::Engine::Sprite> spriteTalismanMask, spriteOuterGlow, spriteUpgradeArrow;
  ::Engine::Handle<::Engine::Sprite> spriteUpgradeDimmer, spriteInformationDimmer;
  ::Engine::Handle<::Engine::ParticleSystem> psUpgrade1, psUpgrade2;
  float detailsStartY = -600, detailsEndY = 0;

  // From the celebration's start to its end.
  bool isUpgradeFlowRunning = false;

  void TweenScreen(EnumTweenDirection direction);
  void PrepareScreen();
  void ItemUpgradeFlow(std::function<void()> onComplete = {});
  void ShakeCamera(EnumItemRarity rarity);
  void BumpTalisman();
  void FadeOutUpgradeArrow();
  void PlayParticlesUpgrade();
  void PrepareUpgradeElements();
  void ResetUpgradeDimmer();
  void TweenBackgroundAlpha(::Engine::Sprite* sprite, float alpha, bool in);

  // None for a rarity that does not shake.
  static bool ShakeFor(EnumItemRarity rarity, CameraShakeSpec& spec);

 protected:
  void Awake() override;
  void Start() override;

 private:
  void EndFlow(const std::function<void()>& onComplete);
  ::Engine::Sequence run_, flow_, bump_;
  ::Engine::LockToken entranceLock_, flowInputOff_, flowBackKey_;
  bool restTaken_ = false;
  float restRotation_ = 0;
  ::Engine::Vector3 restPosition_{0, 0, 0};
};

}  // namespace Quenthal
