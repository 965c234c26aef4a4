#pragma once
// The item details screen's animation class: its entrance and exit, the
// upgrade and evolve flows, the upgrade and evolve particles and the camera
// shake by rarity. The particles and the shake come with the screen's
// effects and do nothing yet (virtual, so a test can record them).
//
// Rules it keeps:
//   - A flow holds one back-key level from its start until the screen gives
//     it back (ReleaseFlowLock) or the animation class goes.
//   - A flow killed by its id (a skip) never runs its completion.
// Main thread.

#include "balance/types/ItemEnums.h"
#include "engine/core/OwnedLock.h"
#include "engine/tween/Tween.h"
#include "screens/ScreenStandIn.h"

namespace Quenthal {

class ItemDetailsPopupTweens : public ScreenTweens {
 public:
  static constexpr const char* UpgradeFlowId = "UpgradeFlow";
  static constexpr const char* EvolveFlowId = "EvolveFlow";
  static constexpr const char* BackgroundAlphaId = "TweenBackgroundAlpha";
  static constexpr float UpgradeFlowTime = 2.0f;
  static constexpr float EvolveFlowTime = 2.7f;

  // In ends with one back-key unlock.
  void TweenPopup(EnumTweenDirection direction);

  // Debt: the flows' staging (dimmer, icons, cards, particles) comes with
  // the screen's animations; for now each is its length on unscaled time,
  // the upgrade settling the screen's previewed rows at 0.4 s, then
  // ResetUpgradeDimmer and onComplete.
  void UpgradeItem(Callback onComplete);
  void EvolveItem(Callback onComplete);
  // What a skip leaves in place of the flow's end: the previewed rows reset
  // at once (upgrade); nothing yet for the evolve's cards.
  void FinishUpgradeFlow();
  void FinishEvolveFlow() {}
  void ResetUpgradeDimmer();
  static constexpr float DepleteItemStatEffectsAt = 0.4f;
  // Gives back the level the running or last flow holds; nothing when none.
  void ReleaseFlowLock() { flowLock_.Release(); }

  virtual void ParticlesPlayUpgradeFlow() {}
  virtual void ParticlesPlayEvolveFlow() {}
  // Stronger for higher rarities; a rarity outside Common to Mythic does not
  // shake.
  void ShakeCamera(EnumItemRarity rarity);
  // The strength of the shake for a rarity; 0 for none.
  static float ShakeStrength(EnumItemRarity rarity);

 protected:
  virtual void ShakeCameraBy(float /*strength*/) {}

 private:
  void StartFlow(const char* id, float time, Callback onComplete, std::function<void()> midway);
  // Every row of the screen's current look showing an upgrade preview settles.
  void DepleteItemStatEffects();

  ::Engine::LockToken flowLock_;
};

}  // namespace Quenthal
