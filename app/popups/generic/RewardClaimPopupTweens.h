#pragma once
// The animations of the reward-claim popup: the entrance (dimmer, reward,
// banner and claim button, halo, coloured particles) and the exit with its
// white flash, burst and camera shakes. Every tween runs on unscaled time, so
// the popup plays while the game is paused.
//
// The three moving groups start deactivated at their start positions and at
// scale 0.7 (PrepareScreen, at creation). The entrance ends by releasing one
// back-key lock and switching the UI input on; the exit ends in the
// controller's HidePopup. Main thread.

#include <cstdint>

#include "balance/types/EnumClass.h"
#include "balance/types/ItemEnums.h"
#include "core/localization/TextMeshOutline.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/OwnedLock.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/particles/MinMaxGradient.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/Camera.h"
#include "engine/ui/SlicedSprite.h"
#include "engine/ui/Sprite.h"

namespace Quenthal {

class RewardClaimPopupController;

class RewardClaimPopupTweens : public Engine::Behaviour {
 public:
  template <class T>
  using Ref = Engine::Handle<T>;

  enum class EnumTweenDirection : int { In = 0, Out = 1 };

  // ---- Template parts (set by the template's builder) -------------------------------
  Ref<RewardClaimPopupController> rewardClaimPopupController;
  // Found at preparation when left empty.
  Ref<Engine::Camera> camera;
  Ref<Engine::SlicedSprite> spriteBackground;
  Ref<Engine::Transform> containerBanner, containerReward, buttonClaim;
  // The reward picture inside containerReward: shaken and bumped.
  Ref<Engine::Transform> containerRewardIcon;
  Ref<Orvandel::Localization::TextMeshOutline> labelQuantity;
  Ref<Engine::SlicedSprite> spriteMaskReward;
  Ref<Engine::Sprite> spriteMaskRewardFlag, spriteMaskRewardTicket;
  Ref<Engine::Sprite> spriteRadialDimmer1, spriteRadialDimmer2, spriteRadialDimmer3, spriteRadialDimmer4;
  Ref<Engine::ParticleSystem> psSparks, psRadialLines;
  Ref<Engine::GameObject> containerParticlesClaim;

  // Worked out per reward by SetupParticles.
  Engine::MinMaxGradient colorPsSparks, colorPsRadialLines;

  // Local y of each group before and after the entrance; the template may
  // change them.
  float sPosContainerBanner = 410, ePosContainerBanner = 226;
  float sPosContainerReward = -470, ePosContainerReward = 50;
  float sPosButtonClaim = -700, ePosButtonClaim = -189;

  void TweenScreen(EnumTweenDirection direction);

  // The particle colours of a reward; white for anything the table lacks.
  struct ParticleColors {
    Engine::MinMaxGradient sparks, radialLines;
  };
  static ParticleColors ColorsFor(int rewardType, EnumClass skinClass, EnumItemRarity itemRarity);

 protected:
  void Awake() override;

 private:
  // Held for the entrance's run: the key stays off until it has ended.
  Engine::LockToken entranceLock_;
  void PrepareScreen();
  void InPopup();
  void OutPopup();
  void SetupParticles();
  void PlayParticles();
  void StopParticles();
  void TweenRewardMask();
  void ShakeCamera(int level);
  void ShakeReward();
  void BumpReward();
  void PlayClaimParticles();
  bool IsVipPoints() const;

  bool prepared_ = false;
  // The camera's pose when the popup was prepared; every shake ends there.
  Engine::Vector3 cameraRestPosition_;
  float cameraRestRotation_ = 0;
};

}  // namespace Quenthal
