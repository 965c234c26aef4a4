// Server time, realms, the online gate's version check, score and trophy
// reports, the league records and the region and device questions. The game
// server is reached through the state's neighbour slots. The gate itself and
// the clan-join reward live in SharedManager.cpp, the one file that reads the
// clans' request manager.
#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdio>
#include <string>
#include <string_view>
#include <utility>

#include "app/save/VARNSaveLoadManager.h"
#include "balance/calculator/LeagueConfig.h"
#include "balance/utils/GameUtils.h"
#include "combat/records/PlayersDataController.h"
#include "config/PM_RemoteParameters.h"
#include "config/tuning/ServicesTunables.h"
#include "core/Core.h"
#include "core/logging/Log.h"
#include "data/IDataService.h"
#include "data/datapoints/DataPointService.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/text/NumberFormat.h"
#include "sdk/manager/PluginManager.h"
#include "sdk/utilities/PMLocalizationManager.h"
#include "state/LocalText.h"
#include "state/SharedManager.h"
#include "state/SharedManagerNeighbours.h"

namespace Quenthal {

namespace {

using N = SharedManagerNeighbours;
using Remote = PMBindings::PM_RemoteParameters;

// Talks to the game server through function slots in N that may be empty: many calls skip an empty
// slot, others test it first and log. Answers come back in callbacks, and those that write to the
// state hold it by handle. A realm switch runs from SwitchRealm through the server's answer into
// SetrealmId, which stores the realm and then sends the score and asks for the trophies again. The
// league records are kept both on the device and in the core's save, and reads combine the two.
VARNSaveLoadManager& Save() { return VARNSaveLoadManager::Instance(); }

// The core value under this key is the one realmId() reads. SetrealmId also writes a copy per
// profile, under the profile's key plus "Realm".
constexpr const char* RealmIdKey = "realmId";
// Seconds between two looks at the server clock. The timeout is checked at each look, so a failure
// can come slightly later than the timeout itself.
constexpr float ServerTimePollInterval = 0.05f;

// Whole text as a number; none for anything else.
std::optional<int32_t> ParseWhole(std::string_view text) {
  // from_chars takes a leading minus but no plus sign or leading space. "12a" stops at the 'a', so
  // end is not the end of the text; empty text and a number too large for 32 bits return an error.
  // All three give none.
  int32_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// Whether the comma-separated list names the country, letters compared
// without case and spaces around the entries ignored.
bool ListHasCountry(std::string_view list, std::string_view country) {
  // An empty country has to be refused here, because a list such as "US,,DE" holds an empty entry
  // that would equal it.
  if (list.empty() || country.empty()) return false;
  auto sameLetters = [](std::string_view a, std::string_view b) {
    // The sizes are compared first because this form of std::equal has no end for b and would read
    // past a shorter one.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
             // toupper is undefined for negative values, which a plain char outside ASCII can
             // have, hence the casts.
             return std::toupper(static_cast<unsigned char>(x)) == std::toupper(static_cast<unsigned char>(y));
           });
  };
  size_t start = 0;
  // For "US, de" the entries start at 0 and 3; the second ends at the list's size, 6, which moves
  // start to 7 and ends the loop. With a trailing comma start equals the size once, and the last
  // entry is empty.
  while (start <= list.size()) {
    size_t end = list.find(',', start);
    if (end == std::string_view::npos) end = list.size();
    std::string_view entry = list.substr(start, end - start);
    while (!entry.empty() && entry.front() == ' ') entry.remove_prefix(1);
    while (!entry.empty() && entry.back() == ' ') entry.remove_suffix(1);
    if (sameLetters(entry, country)) return true;
    start = end + 1;
  }
  return false;
}

// The country found by IP address, or the device region when the lookup
// found none.
std::string PlayerRegion() {
  std::string country = PM::PMLocalizationManager::CountryByIp();
  // The lookup may report no result as the text "Unknown" as well as by empty text, and both lead
  // to the device region.
  if (country.empty() || country == "Unknown") country = PM::PMLocalizationManager::DeviceRegion();
  return country;
}

// The better of the device and the cloud value of a league record.
int32_t SmallerOfBoth(const std::string& key, int32_t byDefault) {
  // Meant for positions, where lower is better. Both reads get byDefault, so it must be the worst
  // value: 120 on one side and the default 10000 on the other give 120.
  return std::min(Save().GetInt(key, byDefault), Save().GetIntFromCore(key, byDefault));
}
// The counterpart for records where higher is better, so its default has to lie at or below the
// lowest real value.
int32_t LargerOfBoth(const std::string& key, int32_t byDefault) {
  return std::max(Save().GetInt(key, byDefault), Save().GetIntFromCore(key, byDefault));
}

}  // namespace

// ---------------------------------------------------------------- server time

void SharedManager::GetServerTime(::Engine::Delegate<void(const ::Engine::DateTime&)> success,
                                  ::Engine::Delegate<void()> failure, bool trueServer) {
  // Without trueServer the answer comes at once, from the difference the last completed request
  // stored. If the device read 12:00:10 when the server said 12:00:00, the difference is 10
  // seconds, and a device time of 12:05:10 gives 12:05:00. The failure callback is not used on
  // this path.
  if (!trueServer) {
    if (success) success(::Engine::DateTime::UtcNow() - timeDifferenceUtc);
    return;
  }
  // Each wait answers its own caller, so a second request never takes the
  // first one's answer away.
  StartRoutine(requestServerTime(std::move(success), std::move(failure)));
}

::Engine::Routine SharedManager::requestServerTime(::Engine::Delegate<void(const ::Engine::DateTime&)> success,
                                                   ::Engine::Delegate<void()> failure) {
  const float start = ::Engine::Time::CurrentTime();
  N::ShowLoadingIndicator.IfPresent(true);
  N::ShowMentorDimmer.IfPresent();
  // An empty slot reads as 0, the same as a server that has no time yet, so a missing server ends
  // in the timeout and the failure callback.
  auto serverSeconds = [] { return N::ServerTimeNow ? N::ServerTimeNow() : int64_t{0}; };
  // When the server time is already known the loop is skipped and success is called without any
  // wait.
  while (serverSeconds() == 0) {
    if (::Engine::Time::CurrentTime() - start > timeout) {
      N::ShowLoadingIndicator.IfPresent(false);
      N::HideMentor.IfPresent();
      if (failure) failure();
      co_return;
    }
    co_await ::Engine::WaitForSeconds{ServerTimePollInterval};
  }
  const ::Engine::DateTime serverTime = ::Engine::DateTime::FromUnixSeconds(serverSeconds());
  // Both differences are device time minus server time, so subtracting them from a device clock
  // gives server time. They are set before success runs, so a callback that asks again without
  // trueServer already gets the new difference.
  timeDifferenceUtc = ::Engine::DateTime::UtcNow() - serverTime;
  timeDifference = ::Engine::DateTime::Now() - serverTime;
  if (success) success(serverTime);
  N::ShowLoadingIndicator.IfPresent(false);
  N::HideMentor.IfPresent();
}

// Here isServerTimeRetrieved is true while a request is under way: it is set before the request
// and cleared by either answer, so calls made in between do nothing.
void SharedManager::handleGetServerTime() {
  if (isServerTimeRetrieved) return;
  isServerTimeRetrieved = true;
  // The answer can arrive many frames later, so the callbacks hold a handle and check it before
  // touching the state.
  const ::Engine::Handle<SharedManager> self(this);
  GetServerTime(
      [self](const ::Engine::DateTime& time) {
        if (!self) return;
        self->serverTimeData = time;
        self->isServerTimeRetrieved = false;
      },
      [self] {
        if (self) self->isServerTimeRetrieved = false;
      },
      true);
}

// ---------------------------------------------------------------- realms and profiles

int32_t SharedManager::realmId() {
  // -1 stands for no stored realm, and then the last known one is returned. A read that finds a
  // realm also refreshes lastRealmId, which SetrealmId compares against.
  const int32_t stored = Save().GetIntFromCore(RealmIdKey, -1);
  if (stored == -1) return lastRealmId;
  lastRealmId = stored;
  return stored;
}

// Works without an instance. The profile's copy is written on each call, the core's value if it
// differs, and the refresh below runs if the realm also differs from lastRealmId. With nothing
// stored in the core and lastRealmId at 3, setting 3 stores it but leaves the chats alone.
void SharedManager::SetrealmId(int32_t realm) {
  if (auto* data = ::Orvandel::Core::Data())
    Save().SetInt(data->CurrentProfileKey() + "Realm", realm);
  else
    ::Orvandel::Log::Error("SharedManager.realmId: no data service names the current profile; realm " +
                           std::to_string(realm) + " is not kept for it");
  if (realm == Save().GetIntFromCore(RealmIdKey, -1)) return;
  // Stored before the refresh, so whatever the calls below reach through realmId() is already the
  // new realm.
  Save().SetIntFromCore(RealmIdKey, realm);
  if (realm != lastRealmId) {
    lastRealmId = realm;
    N::ClearChat.IfPresent();
    N::ClearClanChat.IfPresent();
    N::UpdateAvatar.IfPresent();
    // With no instance the realm is still kept; the score, trophy and world boss refreshes are
    // skipped.
    if (SharedManager* self = Instance()) {
      self->changeLeague = true;
      self->ReportScoreToMultiplayer();
      self->GetMyTrophies();
      self->worldBossData.UpdateWorldBossInfo();
    }
  }
  Save().Save();
}

int32_t SharedManager::realmChangedCount() { return Save().GetIntFromCore("realmChangedCount", 0); }
void SharedManager::SetrealmChangedCount(int32_t count) { Save().SetIntFromCore("realmChangedCount", count); }

void SharedManager::SwitchRealm(const std::string& realm) {
  if (realm.empty() || realm == std::to_string(realmId())) return;
  // Cleared before the text is parsed, so an attempt with an unusable realm text empties it too.
  Save().SetString("ForceRealm", "");
  // Parsed before the server is asked, so the success callback has a number ready for SetrealmId.
  // The server itself gets the original text.
  const std::optional<int32_t> target = ParseWhole(realm);
  if (!target) {
    ::Orvandel::Log::Error("SharedManager.SwitchRealm: '" + realm + "' names no realm; the player stays in the realm");
    return;
  }
  if (!N::SelectRealm) {
    ::Orvandel::Log::Warning("SharedManager.SwitchRealm: no game server to select realm " + realm + " on");
    return;
  }
  // Nothing is stored until the server agrees; a refusal leaves the player's realm as it was. The
  // success callback needs no handle because SetrealmId is static.
  N::SelectRealm(
      realm, Remote::ENABLED_PAID_REALM_CHANGE(),
      [realm = *target] {
        SetrealmId(realm);
        N::GetPlayerProfile.IfPresent();
      },
      [realm] { ::Orvandel::Log::Warning("SharedManager.SwitchRealm: the game server refused realm " + realm); });
}

void SharedManager::SwitchProfile(int32_t profile) {
  char key[32];
  // Pads to two digits: 7 gives "Profile07" and 123 gives "Profile123". The longest 32-bit number
  // still fits the 32 characters.
  std::snprintf(key, sizeof key, "Profile%02d", static_cast<int>(profile));
  SwitchProfile(std::string(key));
}

void SharedManager::SwitchProfile(const std::string& profileKey) {
  auto* data = ::Orvandel::Core::Data();
  if (!data) {
    ::Orvandel::Log::Error("SharedManager.SwitchProfile: no data service to switch to profile " + profileKey);
    return;
  }
  // The profile must change before the reload, because the reload runs the whole set-up again and
  // that reads the save.
  data->SwitchProfile(profileKey);
  ReloadGame();
}

// ---------------------------------------------------------------- league and real-time PvP records

int32_t SharedManager::bestLeague() { return OPLUX::LeagueCalculator::BestLeague(); }
void SharedManager::SetbestLeague(int32_t league) { OPLUX::LeagueCalculator::SetBestLeague(league); }

int32_t SharedManager::previousHighestPosition() { return SmallerOfBoth("league_previousHighestPosition", 10000); }
// Writes the core's copy, while the read takes the smaller of both. With 50 on the device, setting
// 80 still reads back as 50.
void SharedManager::SetpreviousHighestPosition(int32_t position) {
  Save().SetIntFromCore("league_previousHighestPosition", position);
}
int32_t SharedManager::previousHighestPositionLeague() {
  return LargerOfBoth("league_previousHighestPositionLeague", 0);
}
void SharedManager::SetpreviousHighestPositionLeague(int32_t league) {
  Save().SetIntFromCore("league_previousHighestPositionLeague", league);
}
// The default of -1 keeps "no record" apart from a record of 0 wins: 0 on one side and nothing on
// the other gives 0.
int32_t SharedManager::previousMostWins() { return LargerOfBoth("league_previousMostWins", -1); }
void SharedManager::SetpreviousMostWins(int32_t wins) { Save().SetIntFromCore("league_previousMostWins", wins); }
int32_t SharedManager::previousMostWinsLeague() { return LargerOfBoth("league_previousMostWinsLeague", 0); }
void SharedManager::SetpreviousMostWinsLeague(int32_t league) {
  Save().SetIntFromCore("league_previousMostWinsLeague", league);
}
// The real-time PvP counts are read from the core alone, with no device value mixed in as for the
// league records.
int32_t SharedManager::realTimePvP_wins() { return Save().GetIntFromCore("realTimePvP_wins", 0, SavedCountRange); }
void SharedManager::SetrealTimePvP_wins(int32_t wins) { Save().SetIntFromCore("realTimePvP_wins", wins); }
int32_t SharedManager::realTimePvP_losses() { return Save().GetIntFromCore("realTimePvP_losses", 0, SavedCountRange); }
void SharedManager::SetrealTimePvP_losses(int32_t losses) { Save().SetIntFromCore("realTimePvP_losses", losses); }
int32_t SharedManager::GetAmountOfWinsRealtimePvP() {
  return Save().GetIntFromCore("amount_of_pvp_realtime_wins", 0, SavedCountRange);
}
void SharedManager::SetAmountOfWinsRealtimePvP(int32_t wins) {
  Save().SetIntFromCore("amount_of_pvp_realtime_wins", wins);
}
// Unlike the counts above, the selected class is kept with the device values, not in the core.
int32_t SharedManager::GetCurrentlySelectedPvPClassIdCharacter() {
  return Save().GetInt("currently_selected_pvp_realtime_class_id", 0);
}
void SharedManager::SetCurrentlySelectedPvPClassIdCharacter(int32_t classId) {
  Save().SetInt("currently_selected_pvp_realtime_class_id", classId);
}

// ---------------------------------------------------------------- the online gate

StateInformationPopup SharedManager::MaintenancePopup(const std::string& maintenanceEnd) {
  // The popup is returned without a close handler; the caller adds what comes next. PerformSetup
  // sets onHidden to call itself, so closing the popup tries the gate again.
  StateInformationPopup popup;
  popup.titleKey = "ID_SERVER_MAINTENANCE_TITLE";
  popup.bodyKey = "ID_SERVER_MAINTENANCE_UNTIL_UTC";
  popup.bodyArgument = maintenanceEnd;
  popup.buttonKey = "ID_RETRY";
  popup.wrapAllowed = true;
  popup.forceOrder = true;
  return popup;
}

// With the check switched off the answer is true and the plugin is not asked. Otherwise the
// plugin's answer is returned, whether or not a popup was shown.
bool SharedManager::DoIHaveNewestVersion(bool showPopupOnFalse) {
  if (!PMBindings::Tuning::Read(PMBindings::Tuning::Services::IS_CHECKING_NEWEST_VERSION_ENABLED)) return true;
  const bool newest = PM::PluginManager::DoIHaveNewestVersion();
  if (!newest && showPopupOnFalse && !newestVersionPopup) {
    // Tested before newestVersionPopup is set. Once set, the flag is cleared by the popup's
    // onHidden, so setting it with no popup to hide would block later requests.
    if (!N::ShowConfirmationPopup) {
      ::Orvandel::Log::Warning("SharedManager.DoIHaveNewestVersion: no popups to ask for the update with");
      return newest;
    }
    newestVersionPopup = true;
    StateConfirmationPopup popup;
    popup.titleKey = "ID_CLAN_UPDATE";
    popup.body = LocalText("ID_GAME_UPDATE_REQUIRED");
    popup.forceOrder = false;
    popup.closeOnOverlayClick = true;
    popup.onConfirm = [] { PM::PluginManager::DisplayAppInStore(PM::PluginManager::GetLocalParameter("appId")); };
    // While the flag is set, repeated calls do not stack a second popup; after hiding, a later
    // call may ask again.
    popup.onHidden = [] { newestVersionPopup = false; };
    N::ShowConfirmationPopup(popup);
  }
  return newest;
}

// ---------------------------------------------------------------- score reports

void SharedManager::ReportScoreToMultiplayer() {
  // Each slot is tested for being filled before it is called. An uninitialised server or a player
  // who is not logged in means no report, and nothing is queued for later.
  if (!N::ServerStateInitialized || !N::ServerStateInitialized()) return;
  if (!N::IsLoggedInOnServer || !N::IsLoggedInOnServer()) return;
  const float score = MyTeamPower();
  // Encoded once and passed to both requests below, so the score report and the player data carry
  // the same hero records.
  const std::optional<std::string> encoded = GameUtils::CharacterJson_Encode(GetCharactersDataForOplux());
  if (!encoded) {
    ::Orvandel::Log::Error("SharedManager.ReportScoreToMultiplayer: the hero records do not encode; no score is sent");
    return;
  }
  ReportScore(score, *encoded);
  SendPlayerDataRequest(*encoded, ::Engine::Mathf::ToLong(score));
}

std::string SharedManager::HeroesPowerText() {
  std::string text;
  for (int32_t c = 0; c < static_cast<int32_t>(EnumClass::Count); ++c) {
    if (c > 0) text += '#';
    // The round-trip form: the shortest text that reads back as the same power.
    text += std::to_string(c) + "@" + ::Engine::FormatNumber(PlayersDataController::GetPower(static_cast<EnumClass>(c)), "R");
  }
  return text;
}

void SharedManager::ReportScore(float score, const std::string& playersDataEncoded) {
  ReportPlayerScoreTrophyRoad(score, playersDataEncoded, HeroesPowerText());
}

void SharedManager::ReportPlayerScoreTrophyRoad(float score, const std::string& playersDataEncoded,
                                                const std::string& charactersScore) {
  N::ServerScoreReport report;
  report.category = "open";
  report.score = score;
  report.primaryData = playersDataEncoded;
  report.heroesPowers = charactersScore;
  // Matches the number of entries HeroesPowerText writes, since its loop runs to the same Count.
  report.heroesAmount = static_cast<int32_t>(EnumClass::Count);
  N::ReportZuliScore.IfPresent(report);
}

void SharedManager::SendPlayerDataRequest(const std::string& playerData, int64_t teamPower) {
  // Stays empty when the data service, the data point service or a valid provider is missing; the
  // request goes out all the same, without a profile id.
  std::optional<std::string> profileId;
  auto* data = ::Orvandel::Core::Data();
  auto* dataPoints = ::Orvandel::Core::GetService<::Orvandel::DataPoints::DataPointService>();
  std::shared_ptr<::Orvandel::DataPoints::IDataPointDataProvider> provider;
  // The order matters: data is tested before its container key is read, and provider before
  // DataPointId() is called on it.
  if (data && dataPoints && dataPoints->TryGetValidDataProvider(data->DefaultCloudContainerKey(), provider) && provider)
    profileId = provider->DataPointId();
  N::SendPlayerData.IfPresent(profileId, teamPower, playerData);
}

void SharedManager::ReportPlayer(const std::string& reportedPlayerId, const std::string& reportedPlayerDataPoint,
                                 const std::string& reportCategory, ::Engine::Delegate<void(bool)> callback) {
  if (!N::CreateReport) {
    ::Orvandel::Log::Warning("SharedManager.ReportPlayer: no game server to report player " + reportedPlayerId + " to");
    // With no server the caller hears false at once, before ReportPlayer returns.
    if (callback) callback(false);
    return;
  }
  // Both answers below share this one delegate. Once() is taken only from a callback that is set;
  // an empty one is passed on and tested before use.
  const ::Engine::Delegate<void(bool)> answer = callback ? callback.Once() : callback;
  N::CreateReport(
      reportedPlayerId, reportCategory, "none", reportedPlayerDataPoint.empty() ? "null" : reportedPlayerDataPoint,
      [answer] {
        if (answer) answer(true);
      },
      [answer] {
        if (answer) answer(false);
      });
}

// ---------------------------------------------------------------- trophies

void SharedManager::GetMyTrophies(::Engine::Delegate<void()> callback) {
  // The callback belongs to this one request: it runs after a successful answer, and a retry
  // started by a failure asks without it.
  if (!N::GetHeroesTrophies) {
    ::Orvandel::Log::Warning("SharedManager.GetMyTrophies: no game server to ask for the trophies");
    return;
  }
  const ::Engine::Handle<SharedManager> self(this);
  N::GetHeroesTrophies(
      [self, callback](const N::ServerHeroesTrophies& answer) {
        if (!self) return;
        // A successful answer ends the back-off: the next failure starts from the first delay, and
        // a retry still waiting is stopped because its numbers have arrived.
        self->trophiesRetryDelay_ = FirstTrophiesRetryDelay;
        if (self->trophiesRetry_.IsRunning()) self->StopRoutine(self->trophiesRetry_);
        std::map<EnumClass, int32_t> trophies;
        // Each class starts at 0, so one the answer leaves out drops to 0 and does not keep its
        // old count. The map is filled aside and moved in whole.
        for (int32_t c = 0; c < static_cast<int32_t>(EnumClass::Count); ++c) trophies[static_cast<EnumClass>(c)] = 0;
        self->trophiesAll = answer.userGeneralTrophies;
        for (const auto& [key, value] : answer.heroTrophies) {
          // An empty key is passed over without a log entry, unlike a key that names no class.
          if (key.empty()) continue;
          const std::optional<int32_t> heroClass = ParseWhole(key);
          // The range check keeps the map to one entry per real class: "2" fills class 2 if it
          // exists, while "x", "-1" or a number from Count upwards is logged and left out.
          if (!heroClass || *heroClass < 0 || *heroClass >= static_cast<int32_t>(EnumClass::Count)) {
            ::Orvandel::Log::Error("SharedManager.GetMyTrophies: '" + key + "' names no hero class; its " +
                                   std::to_string(value) + " trophies are left out");
            continue;
          }
          trophies[static_cast<EnumClass>(*heroClass)] = value;
        }
        self->trophiesPerClass = std::move(trophies);
        ::Orvandel::Log::Info("Trophies: " + std::to_string(answer.userGeneralTrophies) + " in all");
        N::SetInitialTrophiesAmount.IfPresent();
        self->seasonScore = answer.seasonScore;
        // Runs last, so the callback finds the totals, the counts per class and the season score
        // already updated.
        if (callback) callback();
      },
      [self] {
        // One retry waits at a time; a failure that arrives while one is running adds no second.
        if (!self || self->trophiesRetry_.IsRunning()) return;
        const double delay = self->trophiesRetryDelay_;
        // The current delay is used for this retry and the doubled one kept for the next: a first
        // delay d gives d, 2d, 4d and so on, up to LongestTrophiesRetryDelay.
        self->trophiesRetryDelay_ = std::min(delay * 2, LongestTrophiesRetryDelay);
        self->trophiesRetry_ = self->StartRoutine(self->RetryGetMyTrophies(delay));
      });
}

::Engine::Routine SharedManager::RetryGetMyTrophies(double delay) {
  // Waits in real time, so a slowed or paused game clock does not hold the retry back.
  co_await ::Engine::WaitForSecondsRealtime{delay};
  GetMyTrophies();
}

// Takes new totals, not gains: both values overwrite what is stored, so handling the same answer
// twice changes nothing.
void SharedManager::HandleTrophies(EnumClass heroType, int32_t userHeroTrophies, int32_t userGeneralTrophies) {
  trophiesPerClass[heroType] = userHeroTrophies;
  trophiesAll = userGeneralTrophies;
  N::SetAchievementProgress.IfPresent(N::ReachTotalTrophiesAchievement, trophiesAll);
}

// ---------------------------------------------------------------- regions and device

bool SharedManager::IsSpecifiedDeviceRegion() {
  return ListHasCountry(PMBindings::Tuning::Read(PMBindings::Tuning::Services::SPECIFIED_DEVICE_REGION),
                        PlayerRegion());
}

// The same country test as above against a separate list, so the two can be tuned apart.
bool SharedManager::IsChineseDeviceRegionForPurchases() {
  return ListHasCountry(PMBindings::Tuning::Read(PMBindings::Tuning::Services::CHINESE_DEVICE_REGION), PlayerRegion());
}

bool SharedManager::IsGoodDevice() {
  // The device cannot change during a run, so the answer is worked out on the first call and kept.
  if (!isGoodDevice_) {
    using D = PM::PMDeviceType;
    constexpr D slow[] = {D::iPhone1G,   D::iPhone3G,   D::iPhone3GS,  D::iPhone4,    D::iPhone4S, D::iPodTouch1,
                          D::iPodTouch2, D::iPodTouch3, D::iPodTouch4, D::iPodTouch5, D::iPad1,    D::iPadAir,
                          D::iPadMini};
    const D device = PM::PluginManager::GetDeviceType();
    // A device counts as good unless it is listed as slow, so a model the list does not know is
    // good too.
    isGoodDevice_ = std::find(std::begin(slow), std::end(slow), device) == std::end(slow);
  }
  return *isGoodDevice_;
}

}  // namespace Quenthal
