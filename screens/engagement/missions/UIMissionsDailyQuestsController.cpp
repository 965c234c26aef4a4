/*
 * Builds the daily quests list, keeps the tab's badge and shows the time left until the refresh.
 * TryToPopuplateScroll sets up a row per quest, groups the rows by state and places them; later
 * claims change the rows but not their places. The badge is worked out from the states stored in
 * the rows and in the reward strip's chests, so those have to be refreshed before it. Claim-all
 * walks a snapshot of the ready rows, each claim's callback starting the next, while the
 * count-down runs on its own from Update.
 */
#include "screens/engagement/missions/UIMissionsDailyQuestsController.h"

#include <utility>

#include "app/popups/VARNPopupManager.h"
#include "core/localization/TextMeshOutline.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/resources/Resources.h"
#include "engine/text/TextCase.h"
#include "engine/ui/UIScrollArea.h"
#include "net/server/MultiplayerState.h"
#include "screens/chests/ChestCountdownText.h"
#include "screens/engagement/missions/MissionsManager.h"
#include "screens/engagement/missions/UIMissionsDailyQuest.h"
#include "screens/engagement/missions/UIMissionsDailyQuestsReward.h"
#include "screens/engagement/missions/UIMissionsDailyQuestsRewardsController.h"

namespace Quenthal {

void UIMissionsDailyQuestsController::Start() {
  // Only the localized text is put in upper case. The time goes in later as parameter 0, so its
  // colour tag and units are not touched by this.
  if (auto* label = labelTimeDailyQuestsRefresh.Get())
    label->SetTextDirectly(::Engine::ToUpper(VARNPopupManager::Localized("ID_DAILYQUESTS_REFRESH")), "");
}

void UIMissionsDailyQuestsController::TryToPopuplateScroll() {
  if (scrollIsPopulated) return;
  const MissionsManager* missions = MissionsManager::Instance();
  ::Engine::Transform* parent = containerDailyQuestsParent ? containerDailyQuestsParent.Get() : GetTransform();
  const int32_t count = missions ? static_cast<int32_t>(missions->dailyQuests.size()) : 0;
  // With quests 0 to 3 open, ready, claimed and ready, the list becomes 1, 3, 0, 2.
  Rows ready, open, claimed;
  for (int32_t i = 0; i < count && !containerDailyQuestTemplate.empty(); ++i) {
    ::Engine::GameObject* copy = ::Engine::Templates::Instantiate(containerDailyQuestTemplate, parent);
    auto* row = copy ? copy->GetComponent<UIMissionsDailyQuest>() : nullptr;
    if (!row) {
      ::Engine::Debug::LogError("UIMissionsDailyQuestsController: the row template \"" + containerDailyQuestTemplate +
                                "\" has no UIMissionsDailyQuest");
      if (copy) ::Engine::Object::Destroy(copy);
      break;
    }
    copy->SetName(RowNamePrefix + std::to_string(i));
    row->missionsPopupController = missionsPopupController;
    row->dailyQuestsController = this;
    copy->SetActive(true);
    row->Setup(static_cast<EnumDailyQuest>(i));
    // Setup has just stored this state through SetClaimStatus; before that the row would still
    // hold its default, NotReached.
    switch (row->currentDailyQuestState) {
      case EnumDailyQuestState::ReadyToClaim: ready.emplace_back(row); break;
      case EnumDailyQuestState::Claimed: claimed.emplace_back(row); break;
      case EnumDailyQuestState::NotReached: open.emplace_back(row); break;
    }
  }
  dailyQuests.clear();
  for (Rows* group : {&ready, &open, &claimed}) dailyQuests.insert(dailyQuests.end(), group->begin(), group->end());
  // With the default values the rows stand at -163, -248, -333 and so on. The content length below
  // allows for one row more than there are quests: 5 quests give 6 * 85 = 510.
  float y = scrollElementsInitialVerticalPosition;
  for (const auto& row : dailyQuests) {
    row->GetTransform()->SetLocalPosition({0, y, 0});
    y -= scrollElementVerticalOffset;
  }
  SetNotificationBadge();
  if (auto* scroll = scrollArea.Get())
    scroll->SetContentLength(scrollElementVerticalOffset * static_cast<float>(count + 1));
  scrollIsPopulated = true;
}

void UIMissionsDailyQuestsController::SetNotificationBadge() {
  bool shown = false;
  // A chest waiting to be opened is enough to show the badge, even with no quest left to claim.
  if (const auto* strip = rewardsController.Get())
    for (const auto& chest : strip->rewards)
      if (chest && chest->currentDailyRewardState == EnumDailyRewardState::ReadyToOpen) shown = true;
  shown = shown || IsSomethingToClaim();
  showNotificationsBadge = shown;
  if (auto* badge = containerNotificationBadgeDailyQuests.Get()) badge->SetActive(shown);
}

bool UIMissionsDailyQuestsController::IsSomethingToClaim() const {
  for (const auto& row : dailyQuests)
    if (row && row->currentDailyQuestState == EnumDailyQuestState::ReadyToClaim) return true;
  return false;
}

void UIMissionsDailyQuestsController::ClaimAll(Action callback) {
  // Fixed before the first claim, so a quest that becomes ready while the chain runs is not taken
  // into it.
  Rows ready;
  for (const auto& row : dailyQuests)
    if (row && row->currentDailyQuestState == EnumDailyQuestState::ReadyToClaim) ready.push_back(row);
  ClaimAll(std::move(ready), std::move(callback));
}

void UIMissionsDailyQuestsController::ClaimAll(Rows dailyQuestsReadyToClaim, Action callback) {
  // A row gone since it was collected is passed over.
  while (!dailyQuestsReadyToClaim.empty() && !dailyQuestsReadyToClaim.front()) dailyQuestsReadyToClaim.erase(dailyQuestsReadyToClaim.begin());
  if (dailyQuestsReadyToClaim.empty()) return callback.InvokeIfSet();
  UIMissionsDailyQuest* first = dailyQuestsReadyToClaim.front().Get();
  const ::Engine::Handle<UIMissionsDailyQuestsController> self(this);
  // The copy in the closure still starts with the row being claimed, which is dropped when its
  // claim ends. The call made with the last row gone finds the list empty and runs the callback.
  first->ClaimReward(Action([self, rest = dailyQuestsReadyToClaim, callback]() mutable {
    rest.erase(rest.begin());
    if (auto* list = self.Get()) list->ClaimAll(std::move(rest), std::move(callback));
  }));
}

void UIMissionsDailyQuestsController::UpdateTimeDailyQuestsRefresh() {
  const int32_t remaining = OPLUX::MultiplayerState::remainingDayTime;
  // Update comes here every frame, so a second already handled is left at once. shownSeconds_
  // starts at 0, which a remaining time of 1 or more never equals, so the first valid time always
  // passes.
  if (remaining < 1 || remaining == shownSeconds_) return;
  shownSeconds_ = remaining;
  // Made in a kept builder, so a second that leaves the text as it was costs
  // no allocation.
  countdownBuilder_.clear();
  AppendChestCountdownText(countdownBuilder_, static_cast<float>(remaining));
  if (countdownBuilder_ == currenTimeDailyQuestsRefresh) return;
  if (auto* label = labelTimeDailyQuestsRefresh.Get())
    label->SetParameter(0, "<color=#FBFFDFFF>" + countdownBuilder_ + "</color>");
  // Kept without the colour tag, so that the comparison above is between plain texts.
  currenTimeDailyQuestsRefresh = countdownBuilder_;
}

}  // namespace Quenthal
