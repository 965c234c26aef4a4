#pragma once
// One tier's tile on the special events' reward track: its place along the
// bar by the medals it needs, its three looks (not earned, ready to claim,
// claimed), its reveal and light-up animations and the claim that grants
// the tier. Built from the template the track copies (game/content/).
//
// Rules it keeps:
//   - only a ready tile claims; the tier's flag is cleared and stored before
//     any popup shows;
//   - a claim of any kind but a chest keeps the touch input off until the
//     reward-claim popup has closed and the tile shows itself claimed; a
//     chest tile is claimed as soon as the chest popup shows;
//   - a tile lights up during the result's bar only when its flag is set.
// Main thread.

#include <cstdint>

#include "app/widgets/icons/ItemIcon.h"
#include "app/widgets/icons/ItemIconSkin.h"
#include "core/localization/LocalizedTextMesh.h"
#include "engine/core/Behaviour.h"
#include "engine/math/Color.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/OwnedLock.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UIItem.h"
#include "screens/events/SpecialEventsManager.h"

namespace Quenthal {

class UISpecialEventReward : public ::Engine::Behaviour {
 public:
  enum class RewardState : int32_t { NotEarned = 0, ReadyToClaim = 1, Claimed = 2 };
  template <class T>
  using Ref = ::Engine::Handle<T>;
  using Label = ::Orvandel::Localization::LocalizedTextMesh;

  static constexpr float kTrackStartX = -222;
  static constexpr float kTrackEndX = 282;
  static constexpr const char* BumpLabelClaimId = "BumpLabelClaim";

  RewardState currentRewardState = RewardState::NotEarned;
  SpecialEventsManager::Reward currentReward;
  int32_t currentId = 0;
  bool isOnGameResult = false;
  // The full length of the track, in medals (the last tier's need).
  int32_t lastRewardMedalsAmount = 1;

  // ---- set by the template's builder ----
  Ref<::Engine::UIItem> buttonClaim;
  Ref<::Engine::Sprite> spriteProgressBarLineMain, spriteProgressBarLineAbove;
  Ref<::Engine::GameObject> containerRewardTile;
  Ref<::Engine::Sprite> spriteBackgroundBorder, spriteBackgroundInsideBottom, spriteBackgroundInsideTop,
      spriteBackgroundInsideTopCover, spriteMask;
  Ref<::Engine::Sprite> spriteIconReward, spriteIconRewardSkillPoint;
  Ref<ItemIconSkin> iconSkinReward;
  Ref<ItemIcon> iconItemReward;
  Ref<Label> labelRewardQuantity, labelMedalsRequirement, labelTextClaim, labelTextClaimed;
  Ref<::Engine::Sprite> spriteIconMedal, spriteBackgroundClaimed;
  Ref<::Engine::GameObject> containerClaimed;
  Ref<::Engine::ParticleSystem> psWanderingSparksClaim, psSparksMedal, psReadyToClaimExplodeSparks,
      psReadyToClaimExplodeGlow;
  ::Engine::Color colorNotEarnedBackground1, colorNotEarnedBackground2, colorNotEarnedBackground3;
  ::Engine::Color colorEarnedBackground1, colorEarnedBackground2, colorEarnedBackground3, colorEarnedBackground4;

  // Draws an item tier's class on `reward` itself before keeping a copy.
  void Setup(RewardState state, SpecialEventsManager::Reward& reward, int32_t id, bool gameResult);
  void PrepareRewardState(bool withoutMask);
  void PrepareMedalsRequirement();
  void SetRewardIcon();
  void SetPosition();
  // The local x of a tier that needs `points` of `total` medals.
  static float PositionX(int32_t points, int32_t total);
  void Show(float delay);
  void MarkAsReadyToClaim();
  void MarkAsClaimed();
  void Claim();

  void BumpLabelClaim();
  void BumpReward();
  void ShakeReward();
  void PlayReadyToClaimParticles();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void StopBumpLabelClaim();
  void ClearFlag();
  void OnChestGranted();
  ::Engine::Sequence show_, ready_, claimed_;
};

}  // namespace Quenthal
