/*
 * Runs the missions popup: two tabs, daily quests and achievements, a claim-all button for the
 * visible one, and a close that holds the back key until the hide ends. Setup fills both lists and
 * opens the tab remembered in PlayerPrefs. Button clicks and the mission manager's finish events
 * are bound while the component is enabled, and they lead back to the badges and the claim-all
 * state. currentActiveTab guards the tab switch, while the claim-all logic goes by which scroll
 * container is active. Closing goes through InitiateHidePopup, which takes the lock, and
 * HidePopup, which gives it back.
 */
#include "screens/engagement/missions/MissionsPopupController.h"

#include <string>
#include <utility>

#include "app/audio/VARNAudioManager.h"
#include "app/popups/PopupController.h"
#include "app/popups/VARNBackButtonManager.h"
#include "app/popups/VARNPopupManager.h"
#include "combat/records/SoundEffects.h"
#include "config/PM_RemoteParameters.h"
#include "core/logging/Log.h"
#include "engine/core/GameObject.h"
#include "engine/device/PlayerPrefs.h"
#include "engine/tween/Ease.h"
#include "engine/ui/ClickBindings.h"
#include "engine/ui/UIItem.h"
#include "screens/clans/ClanManager.h"
#include "screens/engagement/missions/MissionsManager.h"
#include "screens/engagement/missions/MissionsRowParts.h"
#include "screens/engagement/missions/UIMissionsAchievementsController.h"
#include "screens/engagement/missions/UIMissionsDailyQuestsController.h"
#include "screens/engagement/missions/UIMissionsDailyQuestsRewardsController.h"
#include "screens/hub/MainMenuController.h"

namespace Quenthal {
namespace {

using Tabs = MissionsPopupController::MissionsTabs;

using MissionsRowParts::Show;

}  // namespace

void MissionsPopupController::Bind(bool bind) {
  using Method = void (MissionsPopupController::*)();
  // The cast picks the InitiateHidePopup overload without parameters, since the name alone is
  // ambiguous here.
  const std::pair<const ::Engine::Handle<::Engine::UIItem>*, Method> buttons[] = {
      {&buttonTabDailyQuests, &MissionsPopupController::ChangeTabDailyQuests},
      {&buttonTabAchievements, &MissionsPopupController::ChangeTabAchievements},
      {&buttonClaimAll, &MissionsPopupController::ClaimAll},
      {&buttonClose, static_cast<Method>(&MissionsPopupController::InitiateHidePopup)}};
  ::Engine::BindClicks(this, buttons, bind);
  MissionsManager* missions = MissionsManager::Instance();
  // Without a manager the buttons are already bound and only the event subscriptions are skipped.
  if (!missions) return;
  const Action refresh = Action::Bind(this, &MissionsPopupController::RefreshNotificationBadges);
  // Removed first in both directions, so binding twice in a row still leaves one subscription and
  // one refresh per event.
  missions->OnJustFinishDailyQuest.Remove(refresh);
  missions->OnJustFinishAchievement.Remove(refresh);
  if (!bind) return;
  missions->OnJustFinishDailyQuest.Add(refresh);
  missions->OnJustFinishAchievement.Add(refresh);
}

void MissionsPopupController::Start() {
  // Subscribed from Start to OnDestroy, not with Bind, so a reward received while the popup is
  // disabled still updates the button.
  RewardReceived.Add(Action::Bind(this, &MissionsPopupController::SetClaimAllButton));
}

void MissionsPopupController::OnEnable() { Bind(true); }

void MissionsPopupController::OnDisable() { Bind(false); }

void MissionsPopupController::OnDestroy() {
  RewardReceived.Remove(Action::Bind(this, &MissionsPopupController::SetClaimAllButton));
  // Covers a popup destroyed before its hide callback ran. The check keeps a popup that holds no
  // lock from resetting the popup manager's shared flag.
  if (closeLock_.IsHeld()) ReleaseCloseLock();
}

void MissionsPopupController::ReleaseCloseLock() {
  // The close's level stood in for a follow-up popup's own; whatever did not
  // follow by now never will, so the next request takes its lock as usual.
  if (auto* popups = VARNPopupManager::Instance()) popups->ignoreDefaultBackButtonLocking = false;
  closeLock_.Release();
}

void MissionsPopupController::Setup() {
  if (!popupController) popupController = GetComponent<PopupController>();
  if (auto* popup = popupController.Get())
    popup->AfterAddBackButtonAction = Action::Bind(this, &MissionsPopupController::SetupBack);
  // Comes before the strip and the lists are filled, so they read the progress this may have
  // moved.
  CorrectClanDonations();
  UIMissionsDailyQuestsController* daily = dailyQuestsController.Get();
  UIMissionsAchievementsController* achievements = achievementsController.Get();
  if (daily)
    if (auto* strip = daily->rewardsController.Get()) strip->Setup();
  if (daily) daily->TryToPopuplateScroll();
  if (achievements) achievements->TryToPopuplateScroll();
  if (achievements) achievements->SetNotificationBadge();
  if (daily) daily->SetNotificationBadge();
  // The stored value is 1 for achievements; anything else, including no stored value, opens daily
  // quests. The tab is set directly, without passing through NotSet, so the tab buttons respond at
  // once.
  if (::Engine::PlayerPrefs::GetInt(TabPreference, 0) == 1) {
    currentActiveTab = Tabs::Achievements;
    SetTabAchievementsAsActive();
  } else {
    currentActiveTab = Tabs::DailyQuests;
    SetTabDailyQuestsAsActive();
  }
}

void MissionsPopupController::CorrectClanDonations() {
  // The correction runs by default; the remote switch turns it off.
  if (PMBindings::PM_RemoteParameters::GET_REMOTE_PARAMETER_BOOL(QuestFixSwitch, false)) return;
  const auto member = ClanManager::myMember;
  MissionsManager* missions = MissionsManager::Instance();
  if (!member || !missions) return;
  // Any donation given today finishes the quest; the manager never lowers it.
  missions->SetProgressTo(EnumDailyQuest::UpgradeClan, (1000 - member->DonationsAvailable) / 1000);
}

void MissionsPopupController::SetupBack() {
  PopupController::AddBackActionOf(
      popupController.Get(),
      Action::Bind(this, static_cast<void (MissionsPopupController::*)()>(&MissionsPopupController::InitiateHidePopup)));
}

void MissionsPopupController::InitiateHidePopup(Action callback) {
  // While the back key is locked the request is dropped together with its callback, so a second
  // tap during the close does not start another one.
  if (VARNBackButtonManager::IsLockedNow()) return;
  closeLock_ = VARNBackButtonManager::Hold("popup Missions: closing", true);
  ::Orvandel::Log::Info("Missions: closing");
  if (auto* audio = VARNAudioManager::Instance()) audio->PlayOneShoot(SoundEffects::ShowPopup);
  if (auto* tweens = tweensController.Get())
    tweens->TweenPopup(ScreenTweens::EnumTweenDirection::Out, std::move(callback));
  else {
    // With no tweens the hide starts without a follow-up and the callback runs right after that
    // call, not when the hide ends.
    HidePopup({});
    callback.InvokeIfSet();
  }
  if (MainMenuController* hub = MainMenuController::Instance())
    if (const MissionsManager* missions = MissionsManager::Instance())
      hub->SetMissionsNotification(missions->AnyRewardAvailable());
}

void MissionsPopupController::HidePopup(Action callback) {
  PopupController* popup = popupController.Get();
  if (!popup) {
    // With no popup to hide, the same order as below applies: callback first, then the lock.
    callback.InvokeIfSet();
    ReleaseCloseLock();
    return;
  }
  // The hide may outlast this screen, so the callback goes through a handle. The follow-up runs
  // either way; the lock is released here only if the screen still exists, otherwise OnDestroy has
  // done it.
  const ::Engine::Handle<MissionsPopupController> self(this);
  popup->Hide(Action([self, callback] {
                // The follow-up runs while the lock is still held, so a popup it opens finds the
                // back key locked without a gap.
                callback.InvokeIfSet();
                if (auto* screen = self.Get()) screen->ReleaseCloseLock();
              }),
              true, ::Engine::Ease::InBack, HideSeconds, false);
}

bool MissionsPopupController::DailyShown() const {
  const ::Engine::GameObject* daily = containerScrollDailyQuests.Get();
  return daily && daily->ActiveSelf();
}

void MissionsPopupController::SetClaimAllButton() {
  const UIMissionsDailyQuestsController* daily = dailyQuestsController.Get();
  const UIMissionsAchievementsController* achievements = achievementsController.Get();
  // A missing controller counts as nothing to claim, which shows the inactive button.
  const bool enabled = DailyShown() ? daily && daily->IsSomethingToClaim()
                                    : achievements && achievements->IsSomethingToClaim();
  Show(containerClaimAllButtonActive, enabled);
  Show(containerClaimAllButtonNotActive, !enabled);
}

void MissionsPopupController::RefreshNotificationBadges() {
  if (auto* achievements = achievementsController.Get()) achievements->SetNotificationBadge();
  if (auto* daily = dailyQuestsController.Get()) daily->SetNotificationBadge();
  SetClaimAllButton();
}

void MissionsPopupController::SetTabDailyQuestsAsActive() {
  if (UIMissionsDailyQuestsController* daily = dailyQuestsController.Get()) {
    // The strip and the rows are brought up to date before their container is shown.
    if (auto* strip = daily->rewardsController.Get()) strip->Setup();
    daily->TryToPopuplateScroll();
  }
  Show(containerScrollDailyQuests, true);
  Show(containerScrollAchievements, false);
  Show(containerTabDailyQuestsActive, true);
  Show(containerTabDailyQuestsNotActive, false);
  Show(containerTabAchievementsActive, false);
  Show(containerTabAchievementsNotActive, true);
  // Must follow the container switches above: it asks DailyShown, which reads the active flag just
  // set, and would otherwise judge the tab being left.
  SetClaimAllButton();
  ::Orvandel::Log::Info("Missions: tab DailyQuests");
}

void MissionsPopupController::SetTabAchievementsAsActive() {
  if (UIMissionsAchievementsController* achievements = achievementsController.Get())
    achievements->TryToPopuplateScroll();
  Show(containerScrollAchievements, true);
  Show(containerScrollDailyQuests, false);
  Show(containerTabDailyQuestsActive, false);
  Show(containerTabDailyQuestsNotActive, true);
  Show(containerTabAchievementsActive, true);
  Show(containerTabAchievementsNotActive, false);
  SetClaimAllButton();
  ::Orvandel::Log::Info("Missions: tab Achievements");
}

void MissionsPopupController::ChangeTabDailyQuests() {
  if (currentActiveTab != Tabs::Achievements) return;
  // NotSet fails the guard of both tab methods, so taps are ignored until done names the new tab.
  // For example, DailyQuests becomes NotSet on the tap and Achievements at the end; a tap in
  // between changes nothing.
  currentActiveTab = Tabs::NotSet;
  const ::Engine::Handle<MissionsPopupController> self(this);
  // The tween may call these after the screen is gone, hence the handle in both.
  const auto change = [self] {
    if (auto* screen = self.Get()) screen->SetTabDailyQuestsAsActive();
  };
  const auto done = [self] {
    if (auto* screen = self.Get()) screen->currentActiveTab = Tabs::DailyQuests;
  };
  if (auto* tweens = tweensController.Get())
    tweens->TweenScrollCover(change, done);
  else {
    change();
    done();
  }
  ::Engine::PlayerPrefs::SetInt(TabPreference, 0);
}

void MissionsPopupController::ChangeTabAchievements() {
  if (currentActiveTab != Tabs::DailyQuests) return;
  currentActiveTab = Tabs::NotSet;
  const ::Engine::Handle<MissionsPopupController> self(this);
  const auto change = [self] {
    if (auto* screen = self.Get()) screen->SetTabAchievementsAsActive();
  };
  const auto done = [self] {
    if (auto* screen = self.Get()) screen->currentActiveTab = Tabs::Achievements;
  };
  if (auto* tweens = tweensController.Get())
    tweens->TweenScrollCover(change, done);
  else {
    // Without tweens the switch is immediate, and done must still run or the tab would stay NotSet
    // and block further changes.
    change();
    done();
  }
  ::Engine::PlayerPrefs::SetInt(TabPreference, 1);
}

void MissionsPopupController::ClaimAll() {
  const Action refresh = Action::Bind(this, &MissionsPopupController::SetClaimAllButton);
  // Uses the same test as SetClaimAllButton, so the claim goes to the list whose state the button
  // shows, and the other tab's rewards stay unclaimed.
  if (DailyShown()) {
    if (auto* daily = dailyQuestsController.Get()) daily->ClaimAll(refresh);
  } else if (auto* achievements = achievementsController.Get()) {
    achievements->ClaimAll(refresh);
  }
}

}  // namespace Quenthal
