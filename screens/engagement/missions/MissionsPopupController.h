#pragma once
// The missions screen of the hub: the daily quests under the day's reward
// strip, and the achievements, in two tabs behind one claim-all button. It
// opens on the tab last chosen (the device preference "MissionsTab": 0 daily
// quests, also when absent, 1 achievements), keeps the tab badges and the
// claim-all look up to date as missions finish, and at set-up corrects the
// clan-donation quest from the player's clan record.
//
// Rules it keeps:
//   - tab taps during a tab change (NotSet) and on the tab shown do nothing;
//   - close requests while the back key is locked are ignored; a close holds
//     a back-key level until the popup has hidden, or until it goes;
//   - RewardReceived is heard from the first active frame until the screen
//     is destroyed, the buttons and the manager's finish events only while it
//     is active.
// Main thread.

#include <cstdint>

#include "engine/core/Delegate.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/OwnedLock.h"
#include "screens/ScreenStandIn.h"
#include "screens/engagement/missions/MissionsPopupTweens.h"

namespace Engine {
class GameObject;
class UIItem;
}  // namespace Engine

namespace Quenthal {

class PopupController;
class UIMissionsAchievementsController;
class UIMissionsDailyQuestsController;

class MissionsPopupController final : public ScreenController<MissionsPopupTweens> {
 public:
  using Action = ::Engine::Delegate<void()>;
  enum class MissionsTabs : int32_t { NotSet = 0, DailyQuests = 1, Achievements = 2 };
  static constexpr const char* TabPreference = "MissionsTab";
  static constexpr const char* QuestFixSwitch = "_GAME_DISABLE_QUEST_FIX";
  static constexpr float HideSeconds = 0.35f;

  // A single claim of a quest or an achievement row has just finished.
  static inline ::Engine::Event<> RewardReceived;

  // ---- Set by the template ----
  ::Engine::Handle<PopupController> popupController;
  ::Engine::Handle<UIMissionsDailyQuestsController> dailyQuestsController;
  ::Engine::Handle<UIMissionsAchievementsController> achievementsController;
  ::Engine::Handle<::Engine::UIItem> buttonTabDailyQuests, buttonTabAchievements, buttonClaimAll;
  // The frame's close button, made the screen's own; may be empty.
  ::Engine::Handle<::Engine::UIItem> buttonClose;
  ::Engine::Handle<::Engine::GameObject> containerScrollDailyQuests, containerScrollAchievements;
  ::Engine::Handle<::Engine::GameObject> containerTabDailyQuestsActive, containerTabDailyQuestsNotActive;
  ::Engine::Handle<::Engine::GameObject> containerTabAchievementsActive, containerTabAchievementsNotActive;
  ::Engine::Handle<::Engine::GameObject> containerClaimAllButtonActive, containerClaimAllButtonNotActive;

  // ---- State ----
  MissionsTabs currentActiveTab = MissionsTabs::NotSet;

  void Setup();
  void SetupBack();
  void InitiateHidePopup() { InitiateHidePopup(Action{}); }
  // The callback runs once the out animation has finished.
  void InitiateHidePopup(Action callback);
  void HidePopup(Action callback);
  void SetClaimAllButton();
  void RefreshNotificationBadges();
  void SetTabDailyQuestsAsActive();
  void SetTabAchievementsAsActive();
  void ChangeTabDailyQuests();
  void ChangeTabAchievements();
  void ClaimAll();

 protected:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void Bind(bool bind);
  void CorrectClanDonations();
  bool DailyShown() const;
  void ReleaseCloseLock();
  ::Engine::LockToken closeLock_;
};

}  // namespace Quenthal
