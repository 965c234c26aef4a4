// The day change: its triggers (the server's flag, the local day counter, a
// forced run), the hub-readiness test and the deferral, the day change's
// steps, the acknowledgement to the game server and the story mode's daily
// fight limit.

#include <algorithm>

#include "app/save/VARNSaveLoadManager.h"
#include "balance/utils/CharactersManager.h"
#include "balance/utils/SurvivalTowerManager.h"
#include "config/PM_RemoteParameters.h"
#include "config/tuning/ShopTunables.h"
#include "core/logging/Log.h"
#include "engine/device/PlayerPrefs.h"
#include "state/ItemResourcesManager.h"
#include "state/SharedManager.h"
#include "state/SharedManagerNeighbours.h"

namespace Quenthal {
namespace {
using N = SharedManagerNeighbours;
using Remote = PMBindings::PM_RemoteParameters;

VARNSaveLoadManager& Save() { return VARNSaveLoadManager::Instance(); }

// A query of an absent neighbour answers no.
bool Ask(const NeighbourSlot<bool()>& slot) { return slot && slot(); }

int32_t ServerDay() { return N::ServerDay ? N::ServerDay() : 0; }

::Engine::Delegate<void(bool)> SaveResultHandler(SharedManager* shared) {
  // DayChange and SaveResult take this handler off with -=, which relies on two delegates bound to
  // the same object and method comparing equal.
  return ::Engine::Delegate<void(bool)>::Bind(shared, &SharedManager::SaveResult);
}
}  // namespace

// ---------------------------------------------------------------- the flag and the triggers

void SharedManager::SetNewDayFlag(int32_t flag) {
  // Stored before the trigger runs: a day change started below sets the flag back to 0, and
  // storing the 1 afterwards would undo that.
  newDayFlag_ = flag;
  if (flag != 1) return;
  if (SharedManager* shared = Instance()) shared->OnDayChange_NewDayFlag(false);
}

// Answers no while a scene change is under way, even if the hub's name is still the current one,
// and no when the scene-name slot is unset.
bool SharedManager::IsOnHubScene() {
  return N::CurrentSceneName && N::CurrentSceneName() == HubSceneName && !Ask(N::IsChangingScene);
}

bool SharedManager::IsHubReadyForDayChange() const {
  return IsOnHubScene() && Ask(N::HubHeroRigReady) && Ask(N::PurchasesRestoreFinished);
}

// Records in the save that a day change is owed. DayChange clears the mark, and so does
// OnDayChange when it finds the day already handled.
void SharedManager::DeferDayChange() {
  Save().SetInt(ExecuteDayChangeKey, 1);
  // Flushed at once: a deferred day change must survive the application
  // being killed before the end of the frame.
  ::Engine::PlayerPrefs::Save();
}

// The trigger for the server's flag, which does nothing unless the remote parameter hands day
// changes to the server. OnDayChange makes the opposite test, so only one of the two can act under
// a given setting.
void SharedManager::OnDayChange_NewDayFlag(bool fromMenu) {
  if (!Remote::USE_DAY_CHANGE_FROM_SERVER()) return;
  if (!IsOnHubScene()) {
    DeferDayChange();
    return;
  }
  // Scheduled before the remaining readiness tests, so the clan wars refresh happens on the hub
  // even when the day change itself is deferred below. That is why IsHubReadyForDayChange is not
  // used in one go above.
  StartRoutine(RefreshClanWarsLater());
  if (!Ask(N::HubHeroRigReady) || !Ask(N::PurchasesRestoreFinished)) {
    DeferDayChange();
    return;
  }
  if (!Ask(N::SubscriptionInitialized) && PMBindings::Tuning::Read(PMBindings::Tuning::Shop::WAIT_FOR_SUB)) {
    DeferDayChange();
    return;
  }
  DayChange();
  if (!fromMenu) N::RefreshHubTutorialElements.IfPresent();
}

::Engine::Routine SharedManager::RefreshClanWarsLater() {
  co_await ::Engine::WaitForSecondsRealtime{ClanWarsRefreshDelay};
  N::RefreshClanWars.IfPresent(true);
}

void SharedManager::OnDayChange() { OnDayChange(false); }

void SharedManager::OnDayChange(bool fromMenu) {
  if (Remote::USE_DAY_CHANGE_FROM_SERVER()) return;
  const int32_t day = ServerDay();
  // Day 0 means that no server day is available. It is reported and nothing is deferred, because
  // there is no day to compare with the saved one.
  if (day == 0) {
    N::ReportException.IfPresent("Time Error", "Time Error");
    return;
  }
  if (!IsHubReadyForDayChange()) {
    DeferDayChange();
    return;
  }
  // With 120 saved and 120 read, the day is already done and just the deferral mark is dropped.
  // With 121 read, DayChange runs and saves 121. A save without the key gives -1, which differs
  // from a real day.
  if (Save().GetIntFromCore(LastDayOnDayChangeKey, -1) == day) {
    Save().SetInt(ExecuteDayChangeKey, 0);
    return;
  }
  DayChange();
  if (!fromMenu) N::RefreshHubTutorialElements.IfPresent();
}

// Tests the scene alone: neither the hero rig, the purchase restore nor the saved day can hold a
// forced run back on the hub.
void SharedManager::ForceDayChange() {
  if (IsOnHubScene())
    DayChange();
  else
    DeferDayChange();
}

// ---------------------------------------------------------------- the day change

void SharedManager::DayChange() {
  // The lock outlives this method. It is held until the game server answers the acknowledgement,
  // so a second trigger in between returns here and the daily resets are not run twice.
  if (lock_DayChange) return;
  lock_DayChange = true;
  N::ReportDayChanged.IfPresent("start");
  N::RemoveMailboxInvitations.IfPresent();

  // Every handler's writes land in the one save below.
  Save().SetSave_Lock(true);
  // Started before the steps, so that it is already waiting if one of them breaks off and the stop
  // further down is not reached.
  dayChangeTimeout_ = StartRoutine(DayChange_Timeout());

  SetadsLimitInShop(allPurchases() > 1 ? Remote::ADS_LIMIT_SHOP_PER_DAY() : Remote::ADS_LIMIT_SHOP_PER_DAY_NO_PAYERS());
  SetstoryModeDailyFights(0);
  CharactersManager::RefreshGamesLimitInPvP();
  N::SetNewDirectDeals.IfPresent();
  N::SetNewPurchaseGoldPackLimit.IfPresent();
  N::SetDailyMissionsOnDayChange.IfPresent();
  ItemResourcesManager::SettodayDroppedResourceQuantityFromArena(0);
  N::SubscriptionDayChanged.IfPresent();
  N::CheckVipDailyBonuses.IfPresent();
  N::ChestsOnDayChange.IfPresent();
  SurvivalTowerManager::Instance()->OnDayChange();
  N::ColosseumOnDayChange.IfPresent();
  N::CheckModesMapIndicator.IfPresent();
  N::WheelOfFortuneOnDayChange.IfPresent();
  N::FriendShopOnDayChange.IfPresent();

  // The day is read here because the flag and the forced run come in without having read it.
  Save().SetIntFromCore(LastDayOnDayChangeKey, ServerDay());
  Save().SetInt(ExecuteDayChangeKey, 0);
  // A flag of 0 is merely stored; it does not start another day change.
  SetNewDayFlag(0);

  // Left running, the timeout would give the day-change lock back while the acknowledgement is
  // still outstanding.
  StopRoutine(dayChangeTimeout_);
  // Once only, however many saves come before the acknowledgement.
  Save().SaveResult -= SaveResultHandler(this);
  // Subscribed before the save is requested, so that this save's result reaches SaveResult.
  Save().SaveResult += SaveResultHandler(this);
  Save().SetSave_Lock(false);
  Save().Save();
  N::ReportDayChanged.IfPresent("finish");
}

::Engine::Routine SharedManager::DayChange_Timeout() {
  co_await ::Engine::WaitForSeconds{DayChangeTimeout};
  // A day change broken off midway: neither lock may stay taken for the run.
  Orvandel::Log::Warning("SharedManager.DayChange: broken off before its save; the save lock and the day-change "
                         "lock are given back");
  Save().SetSave_Lock(false);
  lock_DayChange = false;
}

// ---------------------------------------------------------------- the acknowledgement

void SharedManager::SaveResult(bool success) {
  // The handler stays subscribed after a failed save or while the server state is not initialized,
  // so the next save result tries the acknowledgement again.
  if (!success || !Ask(N::ServerStateInitialized)) return;
  Save().SaveResult -= SaveResultHandler(this);
  ResetNewDayFlag();
}

void SharedManager::ResetNewDayFlag() {
  if (!N::ResetNewDayFlag) {
    Orvandel::Log::Error("SharedManager.ResetNewDayFlag: there is no request manager to tell the game server; the "
                         "day change stays unacknowledged");
    return;
  }
  // The answer may arrive after this object is gone, so both callbacks test the handle before they
  // touch it.
  const ::Engine::Handle<SharedManager> self(this);
  N::ResetNewDayFlag(
      [self](int32_t newDayFlag) {
        if (!self) return;
        self->resetRetryDelay_ = FirstResetRetryDelay;
        // Cleared first: a flag of 1 starts the next day change at once.
        self->lock_DayChange = false;
        SetNewDayFlag(newDayFlag);
      },
      [self] {
        if (!self) return;
        const double delay = self->resetRetryDelay_;
        // Each failure doubles the wait up to the longest delay: d, 2d, 4d and so on. A successful
        // answer sets it back to the first delay.
        self->resetRetryDelay_ = std::min(delay * 2, LongestResetRetryDelay);
        self->StartRoutine(self->RetryResetNewDayFlag(delay));
      });
}

::Engine::Routine SharedManager::RetryResetNewDayFlag(double delay) {
  co_await ::Engine::WaitForSecondsRealtime{delay};
  ResetNewDayFlag();
}

// ---------------------------------------------------------------- the story mode's daily fights

int32_t SharedManager::storyModeDailyFights() {
  return Save().GetIntFromCore(StoryModeDailyFightsKey, 0, SavedCountRange);
}
void SharedManager::SetstoryModeDailyFights(int32_t fights) { Save().SetIntFromCore(StoryModeDailyFightsKey, fights); }

bool SharedManager::arenaDailyLimitReached() {
  return storyModeDailyFights() >= Remote::STORY_MODE_DAILY_FIGHTS_LIMIT_SUB();
}

// Not clamped: with a limit of 10 and 12 fights saved it gives -2. arenaDailyLimitReached is true
// for 0 and below.
int32_t SharedManager::remainingArenaDailyLimit() {
  return Remote::STORY_MODE_DAILY_FIGHTS_LIMIT_SUB() - storyModeDailyFights();
}

}  // namespace Quenthal
