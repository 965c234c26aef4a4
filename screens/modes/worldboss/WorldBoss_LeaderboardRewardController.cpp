/*
 * Fills one ranking tier row from the tier's reward list. The first reward supplies the bound
 * shown in the label, and the rewards then go in list order into three fixed slots, each described
 * by a ModeRewardSlot.
 */
#include "screens/modes/worldboss/WorldBoss_LeaderboardRewardController.h"

#include <array>

#include "core/localization/LocalizedTextMesh.h"
#include "core/localization/TextMeshOutline.h"
#include "engine/ui/SlicedSprite.h"
#include "screens/league/RankingEntry.h"
#include "screens/modes/ModeRewardSlots.h"

namespace Quenthal {

std::string WorldBoss_LeaderboardRewardController::KiloFormat(int32_t n) { return RankingEntry::KiloFormat(n); }

void WorldBoss_LeaderboardRewardController::SetSprite(const std::string& chestTypeName, ::Engine::Sprite* sprite) {
  RankingEntry::SetSprite(chestTypeName, sprite);
}

void WorldBoss_LeaderboardRewardController::Setup(const std::vector<WorldBossManager::Reward>& rewards,
                                                  bool isUserReward) {
  // Has to come first: front() below is undefined on an empty list. The row then keeps whatever it
  // showed before.
  if (rewards.empty()) return;
  if (isUserReward)
    if (auto* back = bg.Get()) back->SetSprite(UserTierSprite);
  if (OutlinedLabel* label = name.Get()) label->SetParameter(0, ModeRewardThreshold(ModeReward::From(rewards.front())));
  // Handles are listed in ModeRewardSlot's field order. Gold, diamond, chest and resource objects
  // share one type, so a swapped pair would compile and show the wrong picture.
  const std::array<ModeRewardSlot, 3> slots = {{
      {&gold_reward_1, &gold_value_1, &diamonds_reward_1, &diamonds_value_1, &chest_reward_1, &chestSprite_1,
       &chest_value_1, &resources_reward_1, &resourcesSprite_1, &resources_value_1},
      {&gold_reward_2, &gold_value_2, &diamonds_reward_2, &diamonds_value_2, &chest_reward_2, &chestSprite_2,
       &chest_value_2, &resources_reward_2, &resourcesSprite_2, &resources_value_2},
      {&gold_reward_3, &gold_value_3, &diamonds_reward_3, &diamonds_value_3, &chest_reward_3, &chestSprite_3,
       &chest_value_3, &resources_reward_3, &resourcesSprite_3, &resources_value_3},
  }};
  // Hiding everything first keeps unused slots blank: with two rewards, the third shows nothing.
  for (const ModeRewardSlot& slot : slots) slot.HideAll();
  // Three slots: a fourth reward and beyond are not shown.
  for (size_t i = 0; i < slots.size() && i < rewards.size(); ++i) slots[i].Show(ModeReward::From(rewards[i]));
}

}  // namespace Quenthal
