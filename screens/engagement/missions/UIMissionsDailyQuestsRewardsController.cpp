/*
 * Fills the day's reward strip from the missions manager and, after a claim, counts the label up
 * while the chests raise their own bars. Setup writes the totals at once and has to come first,
 * because IncreaseProgress animates from the total stored last. The target and the figure on the
 * label are kept apart, so the label can trail the target while a count runs.
 */
#include "screens/engagement/missions/UIMissionsDailyQuestsRewardsController.h"

#include <string>

#include "core/localization/TextMeshOutline.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "screens/engagement/missions/MissionsManager.h"
#include "screens/engagement/missions/UIMissionsDailyQuestsReward.h"

namespace Quenthal {

void UIMissionsDailyQuestsRewardsController::OnDestroy() { count_.Kill(); }

void UIMissionsDailyQuestsRewardsController::ShowPoints(int32_t points) {
  shownPoints_ = points;
  if (auto* label = labelMissionPointsCurrent.Get()) label->SetTextDirectly(std::to_string(points));
}

void UIMissionsDailyQuestsRewardsController::Setup() {
  const MissionsManager* missions = MissionsManager::Instance();
  count_.Kill();
  missionPointsCurrent = missions ? missions->currentDailyProgress() : 0;
  ShowPoints(missionPointsCurrent);
  for (int32_t place = 0; place < numberOfRewards; ++place) {
    UIMissionsDailyQuestsReward* chest = rewards[static_cast<size_t>(place)].Get();
    if (!chest) continue;
    const DailyQuestReward* reward = missions ? missions->GetReward(place) : nullptr;
    chest->GetGameObject()->SetActive(reward != nullptr);
    if (!reward) continue;
    // A chest's bar starts at the threshold of the place before it: with thresholds 20 and 50,
    // place 1 gets 50 and 20, while place 0 starts from 0.
    const DailyQuestReward* before = place > 0 ? missions->GetReward(place - 1) : nullptr;
    chest->Setup(place, reward->missionPointsToUnlock, before ? before->missionPointsToUnlock : 0);
  }
}

void UIMissionsDailyQuestsRewardsController::IncreaseProgress() {
  const MissionsManager* missions = MissionsManager::Instance();
  const int32_t from = missionPointsCurrent;
  missionPointsCurrent = missions ? missions->currentDailyProgress() : from;
  // A count still running gives way to the new one, and the label jumps to the old target first:
  // after 10 to 30, a claim reaching 45 counts from 30.
  count_.Kill();
  ShowPoints(from);
  const ::Engine::Handle<UIMissionsDailyQuestsRewardsController> self(this);
  count_ = ::Engine::Tweens::To([self] { return self ? self->shownPoints_ : 0; },
                                [self](int value) {
                                  if (self) self->ShowPoints(value);
                                },
                                missionPointsCurrent, CountSeconds)
               .SetUpdate(true)
               .SetTarget(this);
  // Setup switched off the chests of places without a reward, so those are passed over here.
  for (const auto& chest : rewards)
    if (auto* c = chest.Get(); c && c->GetGameObject()->ActiveSelf()) c->IncreaseProgress();
}

}  // namespace Quenthal
