#pragma once
// One section of the trophy-road strip: its position and requirement, the
// rank badge, the progress bar with the marker riding on its fill edge, the
// highest-trophies bar, the next-goal mark and the reward box.
//
// Rules it keeps:
//   - a fill is clamped to 0 ... 1; the edge marker stands at sectionWidth
//     times the fill, in the section's own frame;
//   - an animated fill runs as a tween with id "TrophyRoadProgress"; while
//     it runs the section is the strip's currently tweened one;
//   - a full bar turns a NotReached reward Reached only when the total has
//     reached the section's requirement;
//   - showing a shown next-goal mark, or hiding a hidden one, does nothing.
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
class Sprite;
class Transform;
}  // namespace Engine

namespace Orvandel::Localization {
class TextMeshOutline;
}

namespace Quenthal {

class UITrophyRoadSectionRewardController;

class UITrophyRoadSection : public ::Engine::Behaviour {
 public:
  using Action = ::Engine::Delegate<void()>;
  using RankBadgeState = UITrophyRoadSectionRewardsSetupData::RankBadgeState;
  static constexpr const char* ProgressTweenId = "TrophyRoadProgress";

  int32_t orderId = 0;
  int32_t uniqueId = 0;
  TrophyRoadManager::TrophyRoadSection sectionData;
  // The requirement less the previous section's (the first: its own).
  int32_t trophiesReqForThisSection = 0;
  ::Engine::Handle<UITrophyRoadSectionRewardController> rewardController;
  ::Engine::Handle<::Engine::Sprite> spriteSectionEnd;
  ::Engine::Handle<::Engine::Transform> tProgressBarRightEdge;
  ::Engine::Handle<UITrophyRoadSection> sectionPrevious;
  ::Engine::Handle<UITrophyRoadSection> sectionNext;
  bool progressBarElementsAlreadySet = false;

  // Scene parts, set by the template.
  ::Engine::Handle<::Engine::Transform> tProgressBar;
  ::Engine::Handle<::Engine::Transform> tProgressBarHighestTrophies;
  ::Engine::Handle<Orvandel::Localization::TextMeshOutline> labelPosition;
  ::Engine::Handle<Orvandel::Localization::TextMeshOutline> labelTrophiesRequirement;
  ::Engine::Handle<::Engine::Sprite> spriteRank;
  ::Engine::Handle<::Engine::Sprite> spriteTrophiesLine;
  ::Engine::Handle<::Engine::GameObject> containerNextGoal;
  ::Engine::Handle<::Engine::Sprite> spriteNextGoal;
  ::Engine::Handle<::Engine::GameObject> nextGoalSparkles;

  void SetupSectionData(int32_t order, const TrophyRoadManager::TrophyRoadSection& data, int32_t trophiesReq);
  void SetProgress(float value, bool setInstantly, bool isLast, float tweenDuration, Action actionOnComplete = {});
  void RewardStateChange(bool setWhileTweening);
  float GetRightEdgeHorizPos(float value, bool isLocalPosition) const;
  void ResetProgressThumb();
  void SetProgressHighestTrophies(float value);
  void ShowNextGoal(bool useTween);
  void HideNextGoal(bool useTween);
  void PrepareSafeZones();
  void ResetSafeZones();
  void RankSafeZonesCheck();

  float ProgressValue() const { return progressValue_; }
  float HighestTrophiesValue() const { return highestValue_; }
  bool NextGoalShown() const { return nextGoalShown_; }
  RankBadgeState RankState() const { return rankState_; }

 protected:
  void OnDestroy() override;

 private:
  float SectionWidth() const;
  // The bar, its edge marker and the requirement's colours at the stored fill.
  void ApplyBar(float value);
  void SetBarElements();
  void SetProgressOnUpdate();
  void SetRankBadge(RankBadgeState state);

  float progressValue_ = 0;
  float highestValue_ = 0;
  bool nextGoalShown_ = false;
  RankBadgeState rankState_ = RankBadgeState::Maximized;
  ::Engine::Tween progress_;
  ::Engine::Tween nextGoalFade_;
};

}  // namespace Quenthal
