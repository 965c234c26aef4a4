/*
 * Builds the achievements list from a row template and sums it up in a progress label and a badge.
 * TryToPopuplateScroll makes, sets up, sorts and places the rows; the badge is worked out from
 * those rows, so they have to be in the achievements member first. Claim-all takes a snapshot of
 * the ready rows and passes it from one row's claim to the next through the callback.
 */
#include "screens/engagement/missions/UIMissionsAchievementsController.h"

#include <utility>

#include "core/localization/TextMeshOutline.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/resources/Resources.h"
#include "engine/text/NumberFormat.h"
#include "engine/ui/UIScrollArea.h"
#include "screens/engagement/missions/MissionsData.h"
#include "screens/engagement/missions/MissionsManager.h"
#include "screens/engagement/missions/UIMissionsAchievement.h"

namespace Quenthal {

std::string UIMissionsAchievementsController::ProgressText(float share) {
  return ::Engine::FormatNumber(share * 100.0f, "0.0") + "%";
}

void UIMissionsAchievementsController::TryToPopuplateScroll() {
  if (scrollIsPopulated) return;
  const MissionsManager* missions = MissionsManager::Instance();
  ::Engine::Transform* parent = containerAchievementsParent ? containerAchievementsParent.Get() : GetTransform();
  const int32_t count = missions ? static_cast<int32_t>(missions->achievements.size()) : 0;
  Rows ready, others;
  for (int32_t i = 0; i < count && !containerAchievementTemplate.empty(); ++i) {
    ::Engine::GameObject* copy = ::Engine::Templates::Instantiate(containerAchievementTemplate, parent);
    auto* row = copy ? copy->GetComponent<UIMissionsAchievement>() : nullptr;
    if (!row) {
      ::Engine::Debug::LogError("UIMissionsAchievementsController: the row template \"" +
                                containerAchievementTemplate + "\" has no UIMissionsAchievement");
      if (copy) ::Engine::Object::Destroy(copy);
      // The copies all come from one template, so the next one would fail in the same way.
      break;
    }
    copy->SetName(RowNamePrefix + std::to_string(i));
    row->achievementsController = this;
    copy->SetActive(true);
    // Comes before the sorting on the next line, which reads isReadyToClaim. The index doubles as
    // the enum value, so achievements are taken to be numbered from 0 without gaps.
    row->Setup(static_cast<EnumAchievement>(i));
    (row->isReadyToClaim ? ready : others).emplace_back(row);
  }
  achievements = std::move(ready);
  achievements.insert(achievements.end(), others.begin(), others.end());
  // With the default values the rows stand at -175, -275, -375 and so on downwards.
  float y = scrollElementsInitialVerticalPosition;
  for (const auto& row : achievements) {
    row->GetTransform()->SetLocalPosition({0, y, 0});
    y -= scrollElementVerticalOffset;
  }
  SetNotificationBadge();
  SetAchievementsProgress();
  if (auto* scroll = scrollArea.Get()) scroll->SetContentLength(scrollElementVerticalOffset * static_cast<float>(count));
  scrollIsPopulated = true;
}

void UIMissionsAchievementsController::SetNotificationBadge() {
  showNotificationsBadge = IsSomethingToClaim();
  if (auto* badge = containerNotificationBadgeAchievements.Get()) badge->SetActive(showNotificationsBadge);
}

void UIMissionsAchievementsController::SetAchievementsProgress() {
  const MissionsManager* missions = MissionsManager::Instance();
  const float share = missions ? missions->GetAchievementsTotalProgress() : 0;
  if (auto* label = labelAchievementsProgress.Get())
    label->SetParameter(0, "<color=#FBFFDFFF>" + ProgressText(share) + "</color>");
}

bool UIMissionsAchievementsController::IsSomethingToClaim() const {
  for (const auto& row : achievements)
    if (row && row->isReadyToClaim) return true;
  return false;
}

void UIMissionsAchievementsController::ClaimAll(Action callback) {
  // Collected once, before the first claim: a row that is ready again for a further tier after its
  // claim is not added a second time.
  Rows ready;
  for (const auto& row : achievements)
    if (row && row->isReadyToClaim) ready.push_back(row);
  ClaimAll(std::move(ready), std::move(callback));
}

void UIMissionsAchievementsController::ClaimAll(Rows achievementsReadyToClaim, Action callback) {
  // A row gone since it was collected is passed over.
  while (!achievementsReadyToClaim.empty() && !achievementsReadyToClaim.front())
    achievementsReadyToClaim.erase(achievementsReadyToClaim.begin());
  if (achievementsReadyToClaim.empty()) return callback.InvokeIfSet();
  UIMissionsAchievement* first = achievementsReadyToClaim.front().Get();
  const ::Engine::Handle<UIMissionsAchievementsController> self(this);
  // The closure owns its own copy of the list, with the row being claimed still at the front. For
  // rows A, B and C, the end of A's claim drops A and calls ClaimAll with B and C; the call with
  // an empty list runs the callback. The handle stops the chain if the list itself has gone by
  // then.
  first->ClaimReward(Action([self, rest = achievementsReadyToClaim, callback]() mutable {
    rest.erase(rest.begin());
    if (auto* list = self.Get()) list->ClaimAll(std::move(rest), std::move(callback));
  }));
}

}  // namespace Quenthal
