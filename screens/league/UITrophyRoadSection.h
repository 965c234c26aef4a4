#pragma once
// One section of the trophy-road strip: its order number and requirement,
// the two bars (current and highest trophies) scaled from its left edge, the
// end line and requirement label in their reached or unreached look, the
// rank badge at its right end, the next-goal marker over its reward and the
// reward holder.
//
// Rules it keeps:
//   - a progress is clamped to 0 ... 1; the edge marker stands at
//     sectionWidth times the progress, in the section's own frame;
//   - an animated progress runs as a tween with id "TrophyRoadProgress";
//     while it runs the section is the strip's currently tweened one;
//   - a full bar turns a NotReached reward Reached only when the collected
//     trophies have reached the section's requirement;
//   - the badge shrinks while the progress edge is within 13 % of the
//     section width on either side of it, and animates only while a
//     "TrophyRoadProgress" tween runs; the rank flash plays only then too;
//   - showing a shown next-goal marker, or hiding a hidden one, does nothing.
// Main thread.

#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/Delegate.h"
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
}  // namespace Engine

namespace Orvandel::Localization {
class LocalizedTextMesh;
class TextMeshOutline;
}  // namespace Orvandel::Localization

namespace Quenthal {

class UITrophyRoadSectionRewardController;
class UITrophyRoadSectionsController;

class UITrophyRoadSection : public ::Engine::Behaviour {
 public:
  using Action = ::Engine::Delegate<void()>;
  using RankBadgeSize = UITrophyRoadSectionRewardsSetupData::RankBadgeSize;
  using RankBadgeState = UITrophyRoadSectionRewardsSetupData::RankBadgeState;
  static constexpr const char* ProgressTweenId = "TrophyRoadProgress";
  static constexpr const char* ElementsTweenIdPrefix = "SetSectionProgressBarElements";
  // The badge shrunk out of the progress edge's way: raised and scaled down.
  static constexpr float RankMinimizedY = 20, RankMinimizedScale = 0.6f;

  // Set in the content.
  ::Engine::Handle<UITrophyRoadSectionsController> sectionsController;
  ::Engine::Handle<UITrophyRoadSectionRewardController> rewardController;
  // The set-up data's single instance, taken at set-up.
  ::Engine::Handle<UITrophyRoadSectionRewardsSetupData> setupData;
  int32_t orderId = 0;
  int32_t uniqueId = 0;
  TrophyRoadManager::TrophyRoadSection sectionData;
  // The requirement less the previous section's (the first: its own).
  int32_t trophiesReqForThisSection = 0;
  bool isNextGoal = false;
  float progressBarValue = 0;
  ::Engine::Handle<Orvandel::Localization::LocalizedTextMesh> labelSectionId;
  ::Engine::Handle<::Engine::GameObject> containerNextGoal;
  ::Engine::Handle<Orvandel::Localization::TextMeshOutline> labelNextGoal;
  ::Engine::Handle<::Engine::ParticleSystem> psWanderingSparks;
  ::Engine::Handle<::Engine::GameObject> containerReward;
  ::Engine::Handle<::Engine::SlicedSprite> spriteSectionStart;
  ::Engine::Handle<::Engine::SlicedSprite> spriteSectionEnd;
  ::Engine::Handle<::Engine::GameObject> containerProgressBar;
  ::Engine::Handle<::Engine::SlicedSprite> spriteProgressBarBg;
  ::Engine::Handle<::Engine::SlicedSprite> spriteProgressBarHighestTrophies;
  ::Engine::Handle<::Engine::SlicedSprite> spriteProgressBarThumb;
  ::Engine::Handle<::Engine::Transform> tProgressBarRightEdge;
  ::Engine::Handle<::Engine::GameObject> containerRank;
  ::Engine::Handle<::Engine::GameObject> containerTweenTargetRank;
  ::Engine::Handle<::Engine::Sprite> spriteRank;
  ::Engine::Handle<::Engine::Sprite> spriteRankMask;
  ::Engine::Handle<::Engine::ParticleSystem> psExplodeLightGlow;
  ::Engine::Handle<::Engine::ParticleSystem> psDisappearingSparks;
  ::Engine::Handle<Orvandel::Localization::TextMeshOutline> labelTrophiesRequirement;
  ::Engine::Handle<::Engine::ParticleSystem> psSectionFilled;
  ::Engine::Handle<UITrophyRoadSection> sectionPrevious;
  ::Engine::Handle<UITrophyRoadSection> sectionNext;
  bool progressBarValueIsIncreased = false;
  bool progressBarElementsAlreadySet = false;
  bool isRankOnPreviousSection = false;
  RankBadgeSize currentRankBadgeSize = RankBadgeSize::Small;
  RankBadgeState currentRankBadgeState = RankBadgeState::Maximized;
  float rankSafeZoneValueBoundryMin = 0;
  float rankSafeZoneValueBoundryMax = 0;
  bool safeZonesResetting = false;

  bool RankSafeZoneAffectedMin() const { return rankSafeZoneAffectedMin_; }
  void SetRankSafeZoneAffectedMin(bool value);
  bool RankSafeZoneAffectedMax() const { return rankSafeZoneAffectedMax_; }
  void SetRankSafeZoneAffectedMax(bool value);

  void SetupSectionData(int32_t order, const TrophyRoadManager::TrophyRoadSection& data, int32_t trophiesReq);
  void SetPreviousSection(UITrophyRoadSection* section) { sectionPrevious = section; }
  void SetNextSection(UITrophyRoadSection* section) { sectionNext = section; }
  void SetProgress(float value, bool setInstantly, bool isLast, float tweenDuration, Action actionOnComplete = {});
  void SetProgressHighestTrophies(float value);
  void ResetProgressThumb();
  void RankSafeZonesCheck();
  void PrepareSafeZones();
  void ResetSafeZones();
  void ShowNextGoal(bool useTween);
  void HideNextGoal(bool useTween);
  float GetRightEdgeHorizPos(float value, bool isLocalPosition) const;
  float GetNextGoalPosition() const;
  // The reward-state test: Reached once the bar is full and the collected
  // trophies reach the requirement.
  void RewardStateChange(bool setWhileTweening);

  // The highest-trophies bar's progress, as its x scale shows it.
  float HighestTrophiesValue() const;

 protected:
  void OnDestroy() override;

 private:
  float SectionWidth() const;
  void SetRankSafeZones();
  void SetRank();
  void SetRankThreshold();
  void RefreshProgressBarValue();
  void SetCheckSectionProgressBarElements(float sectionProgress, bool useTween);
  void SetProgressOnUpdate();
  void SetCurrentlyTweenedSection();
  void SetProgressBarElementsAsReached(bool useTween);
  void SetProgressBarElementsAsNotReached(bool useTween);
  void SetProgressBarElementsLook(bool reached, bool useTween);
  void RankAchieved();
  void RankMinimize();
  void RankMaximize();
  // Both badge moves: to the pose, animated while the progress tweens.
  void MoveRank(float y, float scale, float labelY);
  ::Engine::Transform* Thumb() const;

  bool rankSafeZoneAffectedMin_ = false;
  bool rankSafeZoneAffectedMax_ = false;
  ::Engine::Tween progress_;
  ::Engine::Tween rankMove_;
  ::Engine::Tween rankFlash_;
  ::Engine::Tween elements_;
  ::Engine::Tween nextGoalFade_;
};

}  // namespace Quenthal
