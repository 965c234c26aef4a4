#pragma once
// The special events screen's reward track: a bar of the medals earned in
// the running event with one tile per tier placed along it. From the main
// menu the bar shows the medals at once; after an event fight the bar fills
// from the medals held before the fight to those held after, and each tier
// passed on the way whose flag is set lights up (ShowRewards and
// TweenProgress, run by the screen's result sequence).
//
// Rules it keeps:
//   - a set-up rebuilds the tiles and the queue of tier fractions from the
//     manager's medals and flags; a second set-up first removes the old
//     tiles and empties the queue;
//   - the count starts at the medals held before the fight, never below 0.
// The first track created or set up is the instance. Main thread.

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "core/localization/TextMeshOutline.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneSingleton.h"
#include "engine/math/Color.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UIProgressBar.h"
#include "screens/events/SpecialEventsManager.h"

namespace Quenthal {

class SpecialEventsPopupController;
class UISpecialEventReward;

class UISpecialEventRewardsController
    : public ::Engine::Behaviour,
      public ::Engine::SceneSingleton<UISpecialEventRewardsController, ::Engine::Registration::WhenFound> {
 public:
  static UISpecialEventRewardsController* instance() { return Instance(); }

  ::Engine::Handle<SpecialEventsPopupController> specialEventsPopupController;
  std::vector<::Engine::Handle<UISpecialEventReward>> rewardContainers;
  // Set by the screen's builder: where the tiles go, and the template path
  // they are made from.
  ::Engine::Handle<::Engine::Transform> containerRewardsParent;
  std::string containerRewardTemplate;
  ::Engine::Handle<::Orvandel::Localization::TextMeshOutline> labelCurrentProgress;
  ::Engine::Handle<::Engine::UIProgressBar> progressRewards, progressRewardsInGame;
  ::Engine::Color colorMedalsEarned{1.0f, 0.84f, 0.25f, 1};

  int32_t currentMedalsQuantity = 0;
  int32_t lastRewardMedalsAmount = 0;
  float valueProgressBar = 0;
  float valueProgressBarEarned = 0;
  int32_t medalsEarnedInGame = 0;
  std::deque<float> rewardsUnlockValues;

  void Setup(std::vector<SpecialEventsManager::Reward>& rewards, int32_t medalsEarned);
  void ShowRewards();
  void TweenProgress();
  void InstantiateRewards(int32_t count);
  void SetRewardsProgressValues(std::vector<SpecialEventsManager::Reward>& rewards);
  // Whether the screen opened after an event fight.
  bool IsOnGameResult() const;

 private:
  void LightPassedTiers();
  void ShowCount(int32_t medals);
  ::Engine::Tween CountTo(int32_t to, float duration);
  int32_t currentCount_ = 0;
  ::Engine::Sequence progress_;
  size_t nextTile_ = 0;
};

}  // namespace Quenthal
