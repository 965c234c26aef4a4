#pragma once
// The daily quests tab: one row per daily quest, ready ones first, then open
// ones, then claimed ones (each group in quest order), under the reward
// strip, with the count-down to the server day's reset and the tab's badge.
//
// Rules it keeps:
//   - the rows are made once per life of the screen and never reordered;
//   - the count-down label is rewritten only when its text changes, and
//     keeps its text while the day's remaining time is under a second;
//   - claim-all claims the ready rows strictly one after another and then
//     calls back, at once when none is ready.
// Main thread.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Delegate.h"
#include "engine/core/Handle.h"

namespace Engine {
class GameObject;
class Transform;
class UIScrollArea;
}  // namespace Engine

namespace Orvandel::Localization {
class TextMeshOutline;
}

namespace Quenthal {

class MissionsPopupController;
class UIMissionsDailyQuest;
class UIMissionsDailyQuestsRewardsController;

class UIMissionsDailyQuestsController final : public ::Engine::Behaviour {
 public:
  using Action = ::Engine::Delegate<void()>;
  using Rows = std::vector<::Engine::Handle<UIMissionsDailyQuest>>;
  static constexpr const char* RowNamePrefix = "Container - Daily Quest - ";

  // ---- Set by the template ----
  ::Engine::Handle<UIMissionsDailyQuestsRewardsController> rewardsController;
  ::Engine::Handle<::Engine::UIScrollArea> scrollArea;
  ::Engine::Handle<::Engine::Transform> containerDailyQuestsParent;
  // The row template's path; each copy is handed the screen and this list.
  std::string containerDailyQuestTemplate;
  ::Engine::Handle<MissionsPopupController> missionsPopupController;
  ::Engine::Handle<::Engine::GameObject> containerNotificationBadgeDailyQuests;
  ::Engine::Handle<::Orvandel::Localization::TextMeshOutline> labelTimeDailyQuestsRefresh;
  float scrollElementsInitialVerticalPosition = -163;
  float scrollElementVerticalOffset = 85;

  // ---- State ----
  Rows dailyQuests;
  bool scrollIsPopulated = false;
  bool showNotificationsBadge = false;
  std::string currenTimeDailyQuestsRefresh;

  void TryToPopuplateScroll();
  void SetNotificationBadge();
  bool IsSomethingToClaim() const;
  void ClaimAll(Action callback);
  void ClaimAll(Rows dailyQuestsReadyToClaim, Action callback);
  void UpdateTimeDailyQuestsRefresh();

 protected:
  void Start() override;
  void Update() override { UpdateTimeDailyQuestsRefresh(); }

 private:
  // The remaining seconds the text was last made from.
  int32_t shownSeconds_ = 0;
  std::string countdownBuilder_ = std::string(32, ' ');
};

}  // namespace Quenthal
