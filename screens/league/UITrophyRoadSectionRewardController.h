#pragma once
// The reward box of one trophy-road section: it builds the view of the
// section's reward kind (or of its fallback, for a hero or talisman the
// player owns), sizes its background to that view and shows the state:
// NotReached lowered and dim, Reached raised with the claim button,
// Claimed lowered with the checkmark.
//
// Rules it keeps:
//   - a claim goes to the view only in Reached; Skin, Resources and VIP
//     points have no view, and their claim does nothing;
//   - a state equal to the shown one changes, saves and animates nothing;
//   - every change marks the model for saving; a claim is saved at once;
//   - a hero or talisman claimed for itself and set back by a season reset
//     switches to its fallback.
// Main thread.

#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/tween/Tween.h"
#include "screens/league/TrophyRoadManager.h"
#include "screens/league/UITrophyRoadSectionRewardsSetupData.h"

namespace Engine {
class GameObject;
class ParticleSystem;
class SlicedSprite;
class Sprite;
class Transform;
class UIItem;
}  // namespace Engine

namespace Orvandel::Localization {
class TextMeshOutline;
}

namespace Quenthal {

class UITrophyRoadReward;
class UITrophyRoadRewardCurrency;
class UITrophyRoadRewardChest;
class UITrophyRoadRewardItem;
class UITrophyRoadRewardCharacter;
class UITrophyRoadRewardTalisman;
class UITrophyRoadRewardSkillPoint;

class UITrophyRoadSectionRewardController : public ::Engine::Behaviour {
 public:
  using BackgroundType = UITrophyRoadSectionRewardsSetupData::BackgroundType;
  static constexpr const char* InButtonClaimId = "InButtonClaim";

  TrophyRoadRewardType currentRewardType = TrophyRoadRewardType::Currency;
  TrophyRoadRewardState currentRewardState = TrophyRoadRewardState::NotReached;
  ::Engine::Handle<::Engine::SlicedSprite> spriteBgFrame;
  ::Engine::Handle<::Engine::SlicedSprite> spriteBgInside;
  ::Engine::Handle<::Engine::Sprite> spriteCheckmark;
  ::Engine::Handle<::Engine::Transform> tParentReward;
  ::Engine::Handle<::Engine::UIItem> buttonClaimReward;
  // The claim button's parts: its face, an outline and a mask that flash
  // out from it as it lands, and its label.
  ::Engine::Handle<::Engine::SlicedSprite> spriteButtonClaimBackground;
  ::Engine::Handle<::Engine::SlicedSprite> spriteButtonClaimOutline;
  ::Engine::Handle<::Engine::SlicedSprite> spriteButtonClaimMask;
  ::Engine::Handle<::Engine::SlicedSprite> spriteButtonClaimMaskOutline;
  ::Engine::Handle<Orvandel::Localization::TextMeshOutline> labelClaim;
  ::Engine::Handle<::Engine::ParticleSystem> psClaimWanderingSparksAbove;
  ::Engine::Handle<::Engine::ParticleSystem> psClaimGlowBelow;
  ::Engine::Handle<::Engine::ParticleSystem> psClaimInsideRaysBelow;
  ::Engine::Handle<::Engine::ParticleSystem> psClaimExplodeSparksAbove;
  ::Engine::Handle<::Engine::ParticleSystem> psClaimWanderingSparksOutsideAbove;
  ::Engine::Handle<UITrophyRoadRewardCurrency> rewardControllerCurrency;
  ::Engine::Handle<UITrophyRoadRewardChest> rewardControllerChest;
  ::Engine::Handle<UITrophyRoadRewardItem> rewardControllerItem;
  ::Engine::Handle<UITrophyRoadRewardCharacter> rewardControllerCharacter;
  ::Engine::Handle<UITrophyRoadRewardTalisman> rewardControllerTalisman;
  ::Engine::Handle<UITrophyRoadRewardSkillPoint> rewardControllerSkillPoint;
  ::Engine::Handle<::Engine::GameObject> containerReward;
  BackgroundType currentBackgroundType = BackgroundType::Small;
  bool isSetFromFallback = false;
  int32_t sectionUniqueId = 0;
  int32_t sectionState = 0;
  TrophyRoadManager::TrophyRoadSection sectionData;
  TrophyRoadManager::TrophyRoadRewardFallback rewardFallback;

  void SetReward(const TrophyRoadManager::TrophyRoadSection& section);
  void SetRewardState(TrophyRoadRewardState state, bool useTween);
  void ClaimReward();
  void DestroyReward();
  // The hero or talisman owed: granted without a click (see the header).
  void HighPriorityRewardClaimCheck(bool seasonReset);

  // The view built for the kind shown, or null.
  UITrophyRoadReward* CurrentView() const;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void SetFallbackReward(int32_t fallbackId);
  void BuildView(const TrophyRoadManager::TrophyRoadReward& reward, bool fromFallback);
  void SetBackground(BackgroundType type);
  void SetRewardVisualRepresentation(bool useTween);
  void SetColours(bool earned);
  // The claim button: hidden and enlarged before its entrance, landing with
  // its flash and sparks, fading out after a claim, or standing at rest.
  void PrepareButtonClaim();
  void InButtonClaim();
  void OutButtonClaim();
  void RestButtonClaim();
  void HideButtonClaimFlash();
  bool Owned(const TrophyRoadManager::TrophyRoadReward& reward) const;
  void Grant(const TrophyRoadManager::TrophyRoadReward& reward) const;

  ::Engine::Tween state_;
  ::Engine::Tween claimButton_;
};

}  // namespace Quenthal
