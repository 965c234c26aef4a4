// The game's score, battle and league operations: each wraps one server
// request, queues it and applies its reply. Replies arrive on the main
// thread as frame callbacks of the client object.

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "core/logging/Log.h"
#include "engine/core/Handle.h"
#include "engine/device/PlayerPrefs.h"
#include "balance/calculator/LeagueConfig.h"
#include "net/server/Client.h"
#include "net/server/MultiplayerState.h"
#include "net/server/MultiplayerStats.h"
#include "net/server/OPLUXRequests.h"
#include "net/server/PlayerProfile.h"
#include "net/server/api/MultiplayerSettings.h"
#include "net/server/cache/GhostCache.h"
#include "net/server/json/JsonSerializer.h"

namespace OPLUX {

namespace {

// Turns game results into queued server requests and feeds the replies back into ranks, league,
// reward check and shopping data. A plain score passes the category lookup here, then must beat
// the best kept in the player preferences before it is sent. A reply can outlast the client, so
// the lambdas that need it hold a Handle and test it first. Some replies start another request: a
// ghost upload, a reward check or a league placement. A returned request lets the caller add
// handlers; null means nothing was queued, except for an additive score, which returns null either
// way.
bool IsConfiguredCategory(const std::string& category) {
  const auto& categories = Client::Config().categories;
  return std::find(categories.begin(), categories.end(), category) != categories.end();
}

}  // namespace

// The match is exact, so letter case counts. The fallback "open" is returned without being looked
// up itself.
std::string Client::CheckedCategory(const std::string& category, bool asError) {
  // Reports under an unknown category would land nowhere on the server, so
  // they count for the open board.
  if (IsConfiguredCategory(category)) return category;
  const std::string line = "WRONG CATEGORY! Can't find category: " + category;
  // Only the log level depends on asError: ReportScore passes true, ReportTransitiveResult false,
  // and both get the same result.
  if (asError)
    ::Orvandel::Log::Error(line);
  else
    ::Orvandel::Log::Info(line);
  return "open";
}

// Returns true when the score was stored. Without lowering it must be strictly higher: with 120
// stored, 120 and 90 are refused and 121 is written. With lowering allowed, whatever comes in is
// written and true is returned.
bool Client::KeepIfBest(const std::string& category, float score) {
  const std::string key = "Highscore" + category;
  // HasKey comes before GetFloat, so the first score of a category is stored whatever its value,
  // even zero or below, and is not compared with a default for a missing key.
  if (!Config().allowHighscoreLowering && ::Engine::PlayerPrefs::HasKey(key) &&
      score <= ::Engine::PlayerPrefs::GetFloat(key))
    return false;
  ::Engine::PlayerPrefs::SetFloat(key, score);
  ::Engine::PlayerPrefs::Save();
  return true;
}

std::shared_ptr<OPLUXRequest> Client::ReportScore(float score, std::optional<std::string> primaryData,
                                                  Bytes additionalData, std::string category, bool additive) {
  // Must come first: the checked name goes into the preference key, the request and the ranks,
  // which have to agree on one board.
  category = CheckedCategory(category, true);
  if (additive) {
    const auto& maximum = MultiplayerSettings::maximumAdditiveHighscoreChange;
    // Without a maximum any additive score passes. With a maximum of 500, a score of 500 is sent
    // and 501 is dropped. The prefix is added after the category check, so the open board goes out
    // as "additive_open". The stored best plays no part here.
    if (!maximum || score <= *maximum) AddScoreRequest("additive_" + category, score);
    return nullptr;
  }
  ::Orvandel::Log::Info("Reporting score " + std::to_string(score) + " " + category);
  if (KeepIfBest(category, score))
    return ReportHighscoreRequest(category, score, std::move(primaryData), std::move(additionalData));
  // Nothing sent: the ranks stay as they are, with no movement.
  const MultiplayerStats::Ranks ranks = MultiplayerStats::GetRanks(category);
  MultiplayerStats::SetRanks(category, ranks.globalRank, ranks.countryRank);
  return nullptr;
}

std::shared_ptr<TypedOPLUXRequest<ReportScoreArgs>> Client::ReportHighscoreRequest(
    const std::string& category, float score, std::optional<std::string> primaryData, Bytes additionalData) {
  // HighscoreReply takes the ghost bytes along, because the address to upload them to is known
  // only from the reply.
  auto request = OPLUXRequests::ReportHighscore(HighscoreReply(category, std::move(additionalData)), category, score,
                                                primaryData);
  requestQueue.Add(request);
  return request;
}

::Engine::Delegate<void(const ReportScoreArgs&)> Client::HighscoreReply(const std::string& category,
                                                                      Bytes additionalData) {
  return ::Engine::Delegate<void(const ReportScoreArgs&)>(
      [guard = ::Engine::Handle<Client>(this), category,
       additionalData = std::move(additionalData)](const ReportScoreArgs& args) {
        // When the client is gone by the time of the reply, neither the ranks nor the ghost are
        // handled.
        Client* self = guard.Get();
        if (!self) return;
        self->ReportHighscoreSuccessful(category, args);
        if (additionalData) self->UploadGhost(args.ghostServerUrl, additionalData);
      });
}

void Client::ReportHighscoreSuccessful(const std::string& category, const ReportScoreArgs& args) {
  // An empty category means the open board here. Old and new ranks are stored together so that the
  // movement between them can be shown.
  MultiplayerStats::SetRanks(category.empty() ? "open" : category, args.globalRank, args.oldGlobalRank,
                             args.countryRank, args.oldCountryRank);
  // Raised after SetRanks, so a listener that reads the ranks already finds the new ones.
  HighscoreAchieved.Raise(category, args);
}

std::shared_ptr<TypedOPLUXRequest<ReportScoreArgs>> Client::AddScoreRequest(const std::string& category,
                                                                            float score) {
  // The empty delegate means no reply handling of its own; a caller can still attach handlers to
  // the returned request.
  auto request = OPLUXRequests::AddScore({}, category, score);
  requestQueue.Add(request);
  return request;
}

std::shared_ptr<TypedOPLUXRequest<Battle>> Client::ReportDuelScoreRequest(
    ::Engine::Delegate<void(const Battle&)> callback, const Battle& battle, float score,
    std::optional<std::string> scoreText, std::optional<std::string> primaryData, Bytes additionalData) {
  // A round played both ways moves the stamp by two.
  const int32_t roundStamp = battle.roundStamp + (MultiplayerSettings::isAba ? 2 : 1);
  // Must be read before the lambda below moves additionalData away. It tells the server whether a
  // ghost will follow.
  const bool withAD = additionalData.has_value();
  auto request = OPLUXRequests::ReportDuelScore(
      ::Engine::Delegate<void(const Battle&)>(
          [guard = ::Engine::Handle<Client>(this), callback,
           additionalData = std::move(additionalData)](const Battle& reply) {
            // The caller gets its reply even when the client is gone; only the ghost upload needs
            // the client. A battle stamped 4 was reported as 5, or as 6 when isAba is set.
            callback(reply);
            if (Client* self = guard.Get(); self && additionalData) self->UploadGhost(reply.SAD, additionalData);
          }),
      battle.opponentId, score, scoreText, roundStamp, primaryData, withAD);
  requestQueue.Add(request);
  return request;
}

void Client::UploadGhost(const std::string& address, const Bytes& data) {
  // Both callers may lack an address or bytes, so either one missing ends the upload quietly. The
  // test on data is for presence, not for length.
  if (address.empty() || !data) return;
  const std::string text = JsonSerializer::Serialize(Ghost(data)).ToJson();
  requestQueue.Add(OPLUXRequests::SetGhostData(address, text));
}

std::shared_ptr<OPLUXRequest> Client::ReportEloResultRequest(const std::optional<std::string>& opponentId,
                                                             const std::optional<std::string>& winner) {
  // Without an opponent there is nothing to rate, so callers must expect null. A missing winner is
  // passed on as it is.
  if (!opponentId) return nullptr;
  auto request = OPLUXRequests::ReportEloResult({}, opponentId, winner);
  requestQueue.Add(request);
  return request;
}

std::shared_ptr<TypedOPLUXRequest<AddLeaguePointsArgs>> Client::AddLeaguePointsRequest(
    int32_t points, const std::optional<std::string>& opponentId) {
  auto request = OPLUXRequests::AddLeaguePoints({}, points, opponentId);
  requestQueue.Add(request);
  return request;
}

std::shared_ptr<TypedOPLUXRequest<ReportBossFightResultArgs>> Client::ReportBossFightResult(float score, bool paid) {
  auto request = OPLUXRequests::ReportBossFightResult(
      ::Engine::Delegate<void(const ReportBossFightResultArgs&)>::Bind(this, &Client::ReportBossFightResultSuccessful),
      score, paid);
  requestQueue.Add(request);
  return request;
}

std::shared_ptr<TypedOPLUXRequest<ReportBossFightResultV2Args>> Client::ReportBossFightResultV2(
    const std::string& bossId, float score, bool paid) {
  // The V2 reply has its own type, so a lambda hands it to the handler that the first version
  // binds directly.
  auto request = OPLUXRequests::ReportBossFightResultV2(
      ::Engine::Delegate<void(const ReportBossFightResultV2Args&)>(
          [guard = ::Engine::Handle<Client>(this)](const ReportBossFightResultV2Args& args) {
            if (Client* self = guard.Get()) self->ReportBossFightResultSuccessful(args);
          }),
      bossId, score, paid);
  requestQueue.Add(request);
  return request;
}

void Client::ReportBossFightResultSuccessful(const ReportBossFightResultArgs& args) {
  // Zero counts as beaten. GetRewardRequest itself does nothing when reward checks are switched
  // off or one is already under way.
  if (args.hp <= 0) GetRewardRequest();
}

std::shared_ptr<TypedOPLUXRequest<ReportDirectPromotionArgs>> Client::ReportDirectPromotion(
    ::Engine::Delegate<void(const ReportDirectPromotionArgs&)> callback, bool winner, const std::string& category) {
  auto request = OPLUXRequests::ReportDirectPromotion(
      ::Engine::Delegate<void(const ReportDirectPromotionArgs&)>(
          [guard = ::Engine::Handle<Client>(this), callback](const ReportDirectPromotionArgs& args) {
            // The league is updated before the callback, so the caller's code already sees the new
            // one. The callback runs even without a client.
            if (Client* self = guard.Get()) self->OnReportDirectPromotionSuccessful(args);
            callback(args);
          }),
      winner, category, std::nullopt);
  requestQueue.Add(request);
  return request;
}

void Client::OnReportDirectPromotionSuccessful(const ReportDirectPromotionArgs& args) {
  // Read before SetLeague overwrites it, since the event carries both leagues: a move from 3 to 4
  // raises {4, 3, week}. An unchanged league raises nothing.
  const int32_t before = PlayerProfile::league();
  if (args.currentLeague == before) return;
  PlayerProfile::SetLeague(args.currentLeague);
  PromotedToLeague.Raise(PromotedToLeagueEventArgs{args.currentLeague, before, PlayerProfile::previousLeagueWeek()});
}

std::shared_ptr<TypedOPLUXRequest<ManageLeagueArgs>> Client::ManageLeagueRequest(std::optional<int32_t> league) {
  // With no league the request asks for the current state; with one it asks for a placement. Both
  // replies go to OnManageLeagueSuccessful.
  auto request = OPLUXRequests::ManageLeague(
      ::Engine::Delegate<void(const ManageLeagueArgs&)>::Bind(this, &Client::OnManageLeagueSuccessful),
      league ? std::optional<int64_t>(*league) : std::nullopt, std::nullopt);
  requestQueue.Add(request);
  return request;
}

void Client::OnManageLeagueSuccessful(const ManageLeagueArgs& args) {
  PlayerProfile::isAssignedToLeague = args.isPlayerAssigned();
  if (args.lastWeekResults) {
    // Stored ahead of the rest because the event at the end of this method reads
    // previousLeagueWeek() back.
    PlayerProfile::SetPreviousLeagueWeek(args.lastWeekResults->week);
    PlayerProfile::SetPreviousWeekResults(args.lastWeekResults);
  }
  if (args.isPlayerAssigned()) {
    // isPlayerAssigned() has to mean that currentWeekResults and its league are both present, as
    // both are dereferenced here.
    PlayerProfile::SetLeague(*args.currentWeekResults->league);
    return;
  }
  // Reached only by an unassigned player. The placement's reply comes through this method again,
  // and SetLeague runs once it reports the player as assigned.
  const int32_t league = LeagueCalculator::CalculateLeague(args.lastWeekResults);
  // A manual promotion permission serves one placement.
  ManageLeagueRequest(league)->RequestSucceeded +=
      ::Engine::Delegate<void(const ManageLeagueArgs&)>([](const ManageLeagueArgs&) {
        // Runs on success only, so a failed placement leaves the permission in place.
        LeagueCalculator::SetpromotionAllowed(false);
      });
  // Without a league from last week there is no old value to report, so a first placement raises
  // no event.
  if (args.lastWeekResults && args.lastWeekResults->league)
    PromotedToLeague.Raise(
        PromotedToLeagueEventArgs{league, *args.lastWeekResults->league, PlayerProfile::previousLeagueWeek()});
}

// ---------------------------------------------------------------- small player-data updates

void Client::SetAvatar(int32_t avatarId) {
  PlayerProfile::SetAvatarId(avatarId);
  // The profile keeps the avatar in either case; before initialization only the request is left
  // out.
  if (MultiplayerState::isInitialized) UpdateUserDataRequest();
}

void Client::SetCustomData(const ::Engine::JsonValue& customData) {
  PlayerProfile::SetCustomData(customData);
  if (MultiplayerState::isInitialized) UpdateUserDataRequest();
}

void Client::UpdateShopingData(const std::string& shoppingData) {
  // Unchanged data costs no request. Otherwise the new text is stored at once, and the server's
  // version replaces it on the reply.
  if (shoppingData == MultiplayerState::shoppingData()) return;
  MultiplayerState::SetShoppingData(shoppingData);
  UpdateUserDataRequest()->RequestSucceeded +=
      ::Engine::Delegate<void(const SetPlayerDataArgs&)>::Bind(this, &Client::UpdateShoppingDataSuccessful);
}

void Client::UpdateShoppingDataSuccessful(const SetPlayerDataArgs& args) {
  MultiplayerState::SetShoppingData(args.shoppingData);
}

}  // namespace OPLUX
