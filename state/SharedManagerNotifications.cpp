// Local notifications, the come-back reward, the rating request and the
// community links.
#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "app/save/VARNSaveLoadManager.h"
#include "config/PM_RemoteParameters.h"
#include "core/Core.h"
#include "core/localization/ILocalizationService.h"
#include "core/logging/Log.h"
#include "engine/core/Time.h"
#include "engine/device/Device.h"
#include "sdk/manager/PluginManager.h"
#include "state/LocalText.h"
#include "state/SharedManager.h"

namespace Quenthal {
namespace {

using N = SharedManagerNeighbours;
using Remote = PMBindings::PM_RemoteParameters;

// The delays push a notification past the moment its timer ends, so it goes out a little after the
// chest, day or league has turned, not on the very second.
constexpr double kChestNotificationDelayMinutes = 2;
constexpr double kVipNotificationDelayMinutes = 2;
constexpr double kLeagueNotificationDelayMinutes = 10;
constexpr int64_t kSecondsPerDay = 86400;
// The wait after coming back before scheduling, in real seconds.
constexpr float kScheduleAfterResumeSeconds = 0.1f;

// The key's text in the player's language with its "{0}" filled; the key
// itself without a locale.
std::string LocalTextWith(const char* key, const std::string& parameter) {
  auto* locale = ::Orvandel::Core::Locale();
  return locale ? locale->GetStringFormat(key, std::vector<std::string>{parameter}) : std::string(key);
}

// Timers that are not known yet arrive as minus infinity. Zero, negative and NaN values fail the
// first comparison too, so none of them reaches the date arithmetic.
bool KnownPositive(double seconds) { return seconds > 0 && seconds != -std::numeric_limits<double>::infinity(); }

// An absent neighbour reads the same as a clock that is not known yet: both give 0, which callers
// must treat as "no time".
int64_t ServerTime() { return N::ServerTimeNow ? N::ServerTimeNow() : 0; }

// The device store keeps the timer as an int: seconds since 1970 fit it
// until 2038, and a later clock is kept at the top rather than wrapped.
int32_t StoredSeconds(int64_t seconds) {
  // Clamping has to come before the cast: 2147483648 is stored as 2147483647, where a bare cast
  // would turn it negative and make the stored time lie far in the past.
  return static_cast<int32_t>(std::clamp<int64_t>(seconds, std::numeric_limits<int32_t>::min(),
                                                  std::numeric_limits<int32_t>::max()));
}

}  // namespace

// ---------------------------------------------------------------- local notifications

bool SharedManager::NotificationsEnabled() { return Remote::NOTIFICATIONS_ENABLED(); }

void SharedManager::ClearLocalNotifications() { PM::PluginManager::ClearGameNotifications(); }

void SharedManager::ScheduleNotification(const std::string& text, const ::Engine::DateTime& fireDate, const char* tag,
                                         const char* key) {
  // The player sees the text, while par2 carries the same key's text requested in English,
  // independent of the player's language.
  PM::PluginManager::ScheduleGameNotification(text, fireDate, {{"par1", tag}, {"par2", LocalText(key, "English")}});
}

void SharedManager::ScheduleLocalNotifications(bool /*manually*/) {
  if (!NotificationsEnabled()) return;
  // Each pass starts from an empty schedule, so calling this on every pause and resume replaces
  // the notifications instead of piling up duplicates.
  ClearLocalNotifications();
  const ::Engine::DateTime now = ::Engine::DateTime::Now();

  if (const auto packs = N::FreePackTimes ? N::FreePackTimes() : std::nullopt) {
    // A chest that is ready already needs no reminder. With 3600 seconds left, the notification
    // fires 62 minutes from now.
    if (KnownPositive(packs->toSponsorChest) && !packs->sponsorChestReady) {
      constexpr const char* key = "ID_NOTIFICATION_CHEST_SPONSOR_READY";
      ScheduleNotification(LocalText(key), now.AddSeconds(packs->toSponsorChest).AddMinutes(kChestNotificationDelayMinutes),
                           ChestReadyTag, key);
    }
    if (KnownPositive(packs->toChampionsChest) &&
        !VARNSaveLoadManager::Instance().GetBoolFromCore("ChampionsChestIsActive", false)) {
      constexpr const char* key = "ID_NOTIFICATION_CHAMPIONS_CHEST_READY";
      ScheduleNotification(LocalText(key),
                           now.AddSeconds(packs->toChampionsChest).AddMinutes(kChestNotificationDelayMinutes),
                           ChestReadyTag, key);
    }
  }

  // Zero stands for an unknown day end as well, and the check below then leaves the VIP
  // notification out.
  const int32_t dayLeft = N::RemainingDayTime ? N::RemainingDayTime() : 0;
  if (Remote::VIP_NOTIFICATIONS_ENABLED() && dayLeft > 0) {
    constexpr const char* key = "ID_VIP_MAIL_COLLECT_YOUR_REWARDS";
    const std::optional<int32_t> level = N::CurrentVipLevel ? N::CurrentVipLevel() : std::nullopt;
    const std::string shownLevel = level ? std::to_string(*level) : std::string();
    ScheduleNotification(LocalTextWith(key, shownLevel),
                         now.AddSeconds(dayLeft).AddMinutes(kVipNotificationDelayMinutes), VipPointsTag, key);
  }

  {
    constexpr const char* key = "ID_NOTIFICATION_NEW_LEAGUE";
    const int32_t leagueLeft = N::RemainingLeagueTime ? N::RemainingLeagueTime() : 0;
    ScheduleNotification(LocalText(key), now.AddSeconds(leagueLeft).AddMinutes(kLeagueNotificationDelayMinutes),
                         NewLeagueTag, key);
  }

  // Without server time no period can be measured: no reminder, no reward.
  const int64_t serverTime = ServerTime();
  if (Remote::ENTRY_NOTIFICATIONS_ENABLED() && serverTime != 0) ScheduleEntryNotifications(serverTime, now);
}

// Measures the absence since the stored entry time, records the reward it earned, schedules the
// next reminders, and only then restarts the timer. The old time must be read before the last line
// overwrites it.
void SharedManager::ScheduleEntryNotifications(int64_t serverTime, const ::Engine::DateTime& now) {
  const std::vector<int32_t> days = Remote::GEMS_FOR_ENTRY_DAYS();
  if (days.empty()) return;
  const std::vector<int32_t> gems = Remote::GEMS_FOR_ENTRY_VALUE();
  VARNSaveLoadManager& save = VARNSaveLoadManager::Instance();
  // On the first run the default is the current time, so the absence is zero and no positive
  // period counts as passed.
  const int64_t since = save.GetInt(EntryTimerKey, StoredSeconds(serverTime));
  constexpr const char* key = "ID_NOTIFICATION_GEMS_FOR_ENTRY";
  // Later matches overwrite earlier ones, so the days must be listed in ascending order. With days
  // 1, 3 and 7 and four days away, index 0 is stored first, then index 1, which stays.
  for (size_t i = 0; i < days.size(); ++i) {
    // The longest period passed wins.
    if (serverTime >= since + static_cast<int64_t>(days[i]) * kSecondsPerDay)
      save.SetInt(DayIdKey, static_cast<int32_t>(i));
    // The index may have been stored just above even though it has no gem value; EntryRewards
    // turns such an index down.
    if (i >= gems.size()) {
      ::Orvandel::Log::Warning("SharedManager.ScheduleLocalNotifications: come-back day " + std::to_string(days[i]) +
                               " has no gem value; no reminder for it");
      continue;
    }
    const std::string value = std::to_string(gems[i]);
    ScheduleNotification(LocalTextWith(key, value), now.AddDays(days[i]), GemsForEntryTag, key);
  }
  // The reward is shown only on the hub. In another scene the stored index stays in the save and
  // can be paid later. This must follow the loop, which sets that index.
  if (N::CurrentSceneName && N::CurrentSceneName() == HubSceneName) EntryRewards();
  // The period restarts at every pass, including the one on pause, so time away counts from the
  // last pass.
  save.SetInt(EntryTimerKey, StoredSeconds(serverTime));
}

// Pays the reward whose index the scheduling pass stored; -1 means none is waiting.
void SharedManager::EntryRewards() {
  if (!Remote::ENTRY_NOTIFICATIONS_ENABLED() || !NotificationsEnabled()) return;
  if (Remote::GEMS_FOR_ENTRY_DAYS().empty()) return;
  VARNSaveLoadManager& save = VARNSaveLoadManager::Instance();
  const int32_t dayID = save.GetInt(DayIdKey, -1);
  const std::vector<int32_t> gems = Remote::GEMS_FOR_ENTRY_VALUE();
  // Any other negative index is no reward either, and must not read before the list.
  if (dayID < 0 || dayID >= static_cast<int32_t>(gems.size())) return;
  if (!N::ShowDiamondsReceivedPopup) {
    // Kept for the next chance: without the popup the player would never see it.
    ::Orvandel::Log::Warning("SharedManager.EntryRewards: no popup manager to show the come-back reward with");
    return;
  }
  // Cleared before the popup is requested, so a second call finds nothing to pay out again.
  save.SetInt(DayIdKey, -1);
  const int32_t value = gems[static_cast<size_t>(dayID)];
  ::Engine::Handle<SharedManager> self(this);
  // The diamonds are granted when the popup shows, which may be later. The handle lets the
  // callback notice that the state has gone by then.
  N::ShowDiamondsReceivedPopup(
      value, "ID_CONGRATULATIONS", "ID_YOU_RECEIVED",
      [self, value] {
        SharedManager* state = self.Get();
        if (!state) return;
        // Widening before the addition keeps the sum in 64 bits.
        state->SetDiamonds(static_cast<int64_t>(state->Diamonds()) + value, GemsForEntryTag, true);
        VARNSaveLoadManager::Instance().Save();
        N::UpdateTopHUD.IfPresent();
      },
      std::function<void()>());
}

// ---------------------------------------------------------------- pause and resume

void SharedManager::HandleNotificationsOnPause(bool paused) {
  // Going to the background schedules at once, since the app may get no more frames; coming back
  // schedules after a short wait.
  if (IsOfflineGameMode) return;
  if (paused) {
    ScheduleLocalNotifications(true);
    return;
  }
  // Quick returns restart the wait, so only the newest one is left to schedule.
  if (waitAndSchedule_.IsRunning()) StopRoutine(waitAndSchedule_);
  waitAndSchedule_ = StartRoutine(WaitAndScheduleNotification());
}

::Engine::Routine SharedManager::WaitAndScheduleNotification() {
  // At least one frame always passes, and real time keeps the wait independent of the game's time
  // scale.
  const float start = ::Engine::Time::RealtimeSinceStartup();
  do {
    co_await ::Engine::WaitForEndOfFrame{};
  } while (::Engine::Time::RealtimeSinceStartup() - start < kScheduleAfterResumeSeconds);
  // Checked again because the mode may have changed during the wait.
  if (!IsOfflineGameMode) ScheduleLocalNotifications(false);
}

// ---------------------------------------------------------------- rating

void SharedManager::RateGame() {
  PM::PluginManager::DisplayAppReviewPage(PM::PluginManager::GetLocalParameter("appId"));
}

void SharedManager::ShowRateMe() {
  // Either condition alone selects the soft text.
  const char* key = Remote::SAFE_RATE_ME_POPUP() || PM::PluginManager::IsInReview() ? "ID_RATE_ME_TEXT_SOFT"
                                                                                   : "ID_RATE_ME_TEXT_HARD";
  if (!N::ShowRateMeMentor) {
    ::Orvandel::Log::Warning("SharedManager.ShowRateMe: there is no mentor to ask for a rating");
    return;
  }
  // The flag is set when the mentor hides, whether or not the player confirmed.
  N::ShowRateMeMentor(LocalText(key), key, &SharedManager::RateGame,
                      [] { VARNSaveLoadManager::Instance().SetBool(RateMeShowedKey, true); });
}

// ---------------------------------------------------------------- community links

namespace {
void OpenLink(const std::string& link, const char* what) {
  if (!::Engine::Device::OpenURL(link))
    ::Orvandel::Log::Warning(std::string("SharedManager: the ") + what + " could not be opened");
}
}  // namespace

void SharedManager::ClickJoinOurCommunity() {
  OpenLink(Remote::GET_REMOTE_PARAMETER_STRING(CommunityLinkKey, DefaultCommunityLink), "community page");
}

void SharedManager::OpenDiscord() {
  OpenLink(Remote::GET_REMOTE_PARAMETER_NO_VARIANT(DiscordLinkKey, DefaultDiscordLink), "community chat");
}

void SharedManager::OpenFacebookPage(::Engine::Behaviour* /*script*/, ::Engine::Delegate<void()> callback) {
  // Only stored here; checkFBAndTwitter runs it after the player returns. A new call replaces a
  // callback still waiting.
  LikeCallback = std::move(callback);
  if (openFacebookPage_.IsRunning()) StopRoutine(openFacebookPage_);
  openFacebookPage_ = StartRoutine(OpenFacebookPageEnum());
}

::Engine::Routine SharedManager::OpenFacebookPageEnum() {
  // The flag and start time are set before the link opens, because opening it can send the app to
  // the background.
  waitForLike = true;
  waitForLikeFollowTime = ::Engine::Time::RealtimeSinceStartup();
  ClickJoinOurCommunity();
  co_await ::Engine::WaitForFixedUpdate{};
  co_await ::Engine::WaitForFixedUpdate{};
}

void SharedManager::checkFBAndTwitter(bool pause) {
  if (pause || !waitForLike) return;
  // One return uses up the attempt, even one that came too soon; the page must be opened again for
  // another try.
  waitForLike = false;
  if (::Engine::Time::RealtimeSinceStartup() - waitForLikeFollowTime <= LikeFollowSeconds || !LikeCallback) return;
  // Cleared first: the reward may open the page again.
  const ::Engine::Delegate<void()> reward = std::move(LikeCallback);
  // Emptied explicitly rather than relying on what the move leaves behind.
  LikeCallback = nullptr;
  reward.InvokeIfSet();
}

}  // namespace Quenthal
