// The game's score, battle and league operations: each wraps one server
// request, queues it and applies its reply. Replies arrive on the main
// thread as frame callbacks of the client object.

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "core/logging/Log.h"
#include "engine/device/PlayerPrefs.h"
#include "net/server/Client.h"
#include "net/server/MultiplayerStats.h"
#include "net/server/OPLUXRequests.h"
#include "net/server/PlayerProfile.h"
#include "net/server/api/MultiplayerSettings.h"
#include "net/server/cache/GhostCache.h"
#include "net/server/json/JsonSerializer.h"

namespace OPLUX {

namespace {

bool IsConfiguredCategory(const std::string& category) {
  const auto& categories = Client::Config().categories;
  return std::find(categories.begin(), categories.end(), category) != categories.end();
}

// Reports under an unknown category would land nowhere on the server, so
// they count for the open board.
std::string CheckedCategory(const std::string& category) {
  if (IsConfiguredCategory(category)) return category;
  ::Orvandel::Log::Error("WRONG CATEGORY! Can't find category: " + category);
  return "open";
}

}  // namespace

std::shared_ptr<OPLUXRequest> Client::ReportScore(float score, std::optional<std::string> primaryData,
                                                  Bytes additionalData, std::string category, bool additive) {
  category = CheckedCategory(category);
  if (additive) {
    const auto& maximum = MultiplayerSettings::maximumAdditiveHighscoreChange;
    if (!maximum || score <= *maximum) AddScoreRequest("additive_" + category, score);
    return nullptr;
  }
  ::Orvandel::Log::Info("Reporting score " + std::to_string(score) + " " + category);
  const std::string key = "Highscore" + category;
  if (Config().allowHighscoreLowering || !::Engine::PlayerPrefs::HasKey(key) ||
      score > ::Engine::PlayerPrefs::GetFloat(key)) {
    ::Engine::PlayerPrefs::SetFloat(key, score);
    ::Engine::PlayerPrefs::Save();
    return ReportHighscoreRequest(category, score, std::move(primaryData), std::move(additionalData));
  }
  // Nothing sent: the ranks stay as they are, with no movement.
  const MultiplayerStats::Ranks ranks = MultiplayerStats::GetRanks(category);
  MultiplayerStats::SetRanks(category, ranks.globalRank, ranks.countryRank);
  return nullptr;
}

std::shared_ptr<TypedOPLUXRequest<ReportScoreArgs>> Client::ReportHighscoreRequest(
    const std::string& category, float score, std::optional<std::string> primaryData, Bytes additionalData) {
  auto request = OPLUXRequests::ReportHighscore(
      ::Engine::Delegate<void(const ReportScoreArgs&)>(
          [this, category, additionalData = std::move(additionalData)](const ReportScoreArgs& args) {
            ReportHighscoreSuccessful(category, args);
            if (additionalData) UploadGhost(args.ghostServerUrl, additionalData);
          }),
      category, score, primaryData);
  requestQueue.Add(request);
  return request;
}

void Client::ReportHighscoreSuccessful(const std::string& category, const ReportScoreArgs& args) {
  MultiplayerStats::SetRanks(category.empty() ? "open" : category, args.globalRank, args.oldGlobalRank,
                             args.countryRank, args.oldCountryRank);
  HighscoreAchieved.Raise(category, args);
}

std::shared_ptr<TypedOPLUXRequest<ReportScoreArgs>> Client::AddScoreRequest(const std::string& category,
                                                                            float score) {
  auto request = OPLUXRequests::AddScore({}, category, score);
  requestQueue.Add(request);
  return request;
}

std::shared_ptr<TypedOPLUXRequest<Battle>> Client::ReportDuelScoreRequest(
    ::Engine::Delegate<void(const Battle&)> callback, const Battle& battle, float score,
    std::optional<std::string> scoreText, std::optional<std::string> primaryData, Bytes additionalData) {
  // A round played both ways moves the stamp by two.
  const int32_t roundStamp = battle.roundStamp + (MultiplayerSettings::isAba ? 2 : 1);
  const bool withAD = additionalData.has_value();
  auto request = OPLUXRequests::ReportDuelScore(
      ::Engine::Delegate<void(const Battle&)>(
          [this, callback, additionalData = std::move(additionalData)](const Battle& reply) {
            callback(reply);
            if (additionalData) UploadGhost(reply.SAD, additionalData);
          }),
      battle.opponentId, score, scoreText, roundStamp, primaryData, withAD);
  requestQueue.Add(request);
  return request;
}

void Client::UploadGhost(const std::string& address, const Bytes& data) {
  if (address.empty() || !data) return;
  const std::string text = JsonSerializer::Serialize(Ghost(data)).ToJson();
  requestQueue.Add(OPLUXRequests::SetGhostData(address, text));
}

std::shared_ptr<OPLUXRequest> Client::ReportEloResultRequest(const std::optional<std::string>& opponentId,
                                                             const std::optional<std::string>& winner) {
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
  auto request = OPLUXRequests::ReportBossFightResultV2(
      ::Engine::Delegate<void(const ReportBossFightResultV2Args&)>(
          [this](const ReportBossFightResultV2Args& args) { ReportBossFightResultSuccessful(args); }),
      bossId, score, paid);
  requestQueue.Add(request);
  return request;
}

void Client::ReportBossFightResultSuccessful(const ReportBossFightResultArgs& args) {
  if (args.hp <= 0) GetRewardRequest();
}

std::shared_ptr<TypedOPLUXRequest<ReportDirectPromotionArgs>> Client::ReportDirectPromotion(
    ::Engine::Delegate<void(const ReportDirectPromotionArgs&)> callback, bool winner, const std::string& category) {
  auto request = OPLUXRequests::ReportDirectPromotion(
      ::Engine::Delegate<void(const ReportDirectPromotionArgs&)>(
          [this, callback](const ReportDirectPromotionArgs& args) {
            OnReportDirectPromotionSuccessful(args);
            callback(args);
          }),
      winner, category, std::nullopt);
  requestQueue.Add(request);
  return request;
}

void Client::OnReportDirectPromotionSuccessful(const ReportDirectPromotionArgs& args) {
  const int32_t before = PlayerProfile::league();
  if (args.currentLeague == before) return;
  PlayerProfile::SetLeague(args.currentLeague);
  PromotedToLeague.Raise(PromotedToLeagueEventArgs{args.currentLeague, before, PlayerProfile::previousLeagueWeek()});
}

}  // namespace OPLUX
