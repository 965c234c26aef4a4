/*
 * Carries a stake match from its start to its settlement. Starting a match copies a stake level
 * out of the configuration and has CoinsManager make the pot; the result, a lost connection or an
 * unreachable room then decides what becomes of it. Lookups go through mutableBettingConfig, which
 * loads on first use and gives null without a configuration, so callers test the pointer. New
 * thresholds and stakes are written into the loaded configuration, so loading it again discards
 * them.
 */
#include "net/server/betting/Manager.h"

#include <string_view>

#include "core/Core.h"
#include "core/config/Config.h"
#include "core/logging/Log.h"
#include "core/services/IUIService.h"
#include "core/reflection/TypeRegistry.h"
#include "engine/text/NumberParse.h"
#include "net/server/Client.h"
#include "net/server/LevellingManager.h"
#include "net/server/MultiplayerState.h"
#include "net/server/OPLUXRequests.h"
#include "net/server/PlayerProfileStore.h"
#include "net/server/Statistics.h"
#include "net/server/betting/Boosts.h"
#include "net/server/betting/CoinsManager.h"
#include "net/server/levelling/LevelUpManager.h"

namespace OPLUX::Betting {
namespace {

// Keeps empty pieces: "a,1;" split at ';' gives "a,1" and "". The loop goes one step past the last
// character so that the final piece is pushed too.
std::vector<std::string> Split(std::string_view text, char mark) {
  std::vector<std::string> pieces;
  size_t start = 0;
  for (size_t i = 0; i <= text.size(); ++i)
    if (i == text.size() || text[i] == mark) {
      pieces.emplace_back(text.substr(start, i - start));
      start = i + 1;
    }
  return pieces;
}

// Has to run on each configuration put in place, since these fields are derived here. The league
// at position 3 gets reward 3000 and the badge path followed by "3"; the first league's reward is
// 0.
void Complete(BettingConfig& config) {
  for (StakeLevel& level : config.stakeLevels)
    if (!level.levelPictureName.empty()) level.levelSprite = config.levelPicturesPath + level.levelPictureName;
  for (size_t i = 0; i < config.leagues.size(); ++i) {
    config.leagues[i].index = static_cast<int32_t>(i);
    config.leagues[i].reward = 1000 * static_cast<int32_t>(i);
    config.leagues[i].leagueBadge = config.leaguesBadgesPath + std::to_string(i);
  }
}

}  // namespace

const BettingConfig* Manager::bettingConfig() { return mutableBettingConfig(); }

BettingConfig* Manager::mutableBettingConfig() {
  if (!configLoaded_) LoadConfig();
  return config_ ? &*config_ : nullptr;
}

void Manager::LoadConfig() {
  // Set before anything can fail, so that a failed load is not tried again at each lookup.
  configLoaded_ = true;
  config_.reset();
  auto core = ::Orvandel::Core::Config();
  if (!core) return;
  if (!::Orvandel::TypeRegistry::Find("OPLUX.Betting.BettingConfig")) RegisterBettingTypes();
  auto read = core->GetDeserializedPropertyTree<BettingConfig>(BettingConfig::ConfigKey);
  if (!read) return;
  config_ = *read;
  Complete(*config_);
}

void Manager::UseConfig(std::optional<BettingConfig> config) {
  // Marks the configuration as settled even when none is given; otherwise the next lookup would
  // load the node in its place.
  configLoaded_ = true;
  config_ = std::move(config);
  if (config_) Complete(*config_);
}

bool Manager::isLevellingEnabled() {
  const BettingConfig* config = bettingConfig();
  return config && config->isLevellingEnabled;
}

void Manager::Init() {
  if (!bettingConfig()) return;
  if (isLevellingEnabled()) LevellingManager::LoadConfig();
  const auto collect = ::Engine::Delegate<void(int32_t)>(&Manager::OnLeveledUp);
  // Removing the handler before adding it keeps a repeated Init from collecting one level-up
  // twice.
  LevellingManager::leveledUp -= collect;
  LevellingManager::leveledUp += collect;
  Boosts::ResetBoosts();
}

void Manager::OnLeveledUp(int32_t level) { Levelling::LevelUpManager::AddCollectedLevelUp(level); }

void Manager::InitNewGameManually(const std::string& levelId, bool) {
  StakeLevel* level = GetStakeLevelWithID(levelId);
  if (!level) {
    currentLevel.reset();
    return;
  }
  // A copy, so a later change of the stakes leaves the match in progress as it began.
  currentLevel = *level;
  CoinsManager::BetMoney(level->currentStakeAmount(), level->tax);
}

// Gives experience first, then settles coins and statistics by winner, then queues the server
// report. The report needs a manual ranking opponent and a client, and names that opponent;
// opponentId serves only the winning payout.
void Manager::ReportEloResult(const std::string& opponentId, EloWinner eloWinner, RageQuit) {
  if (isLevellingEnabled()) LevellingManager::AddExperience(currentLevel ? &*currentLevel : nullptr, eloWinner);
  std::string result;
  switch (eloWinner) {
    case EloWinner::Opponent:
      CoinsManager::LoseBetMoney();
      Statistics::Lose();
      result = "opponent";
      break;
    case EloWinner::Draw:
      CoinsManager::TakeBackPlayersBet();
      Statistics::Draw(true);
      result = "draw";
      break;
    case EloWinner::Player:
      CoinsManager::WinBetMoney(opponentId);
      Statistics::Win();
      result = "player";
      break;
  }
  const auto& opponent = MultiplayerState::manualEloRankingOpponent;
  if (opponent && !opponent->empty())
    if (Client* client = Client::Instance())
      client->requestQueue.Add(OPLUXRequests::ReportEloResult({}, *opponent, result));
}

// Adds nothing to the statistics and queues no result. With returnCash the experience counts as a
// draw; without it, as a win for the opponent, and the pot is not touched here.
void Manager::ReportConnectionLost(bool returnCash) {
  if (returnCash) CoinsManager::TakeBackPlayersBet();
  if (isLevellingEnabled())
    LevellingManager::AddExperience(currentLevel ? &*currentLevel : nullptr,
                                    returnCash ? EloWinner::Draw : EloWinner::Opponent);
}

void Manager::OnRoomConnectionFailed(std::function<void(int32_t)> callback) {
  // Comes before the dialog lookup, so the refund does not depend on a dialog being there.
  CoinsManager::TakeBackPlayersBet();
  ::Orvandel::UI::IUIService* ui = ::Orvandel::Core::UI();
  ::Orvandel::UI::IPredefinedWindows* windows = ui ? ui->PredefinedWindows() : nullptr;
  ::Orvandel::UI::IMessageDialog* dialog = windows ? windows->MessageDialog() : nullptr;
  if (!dialog) {
    ::Orvandel::Log::Error("Betting: no message dialog to tell of the failed room connection");
    if (callback) callback(0);
    return;
  }
  dialog->Show(ConnectionFailedTitleKey, ConnectionFailedTextKey, {ConnectionFailedOkKey}, std::move(callback));
}

void Manager::UpdateLeagueThresholds(const std::vector<int32_t>& leagueThresholds) {
  BettingConfig* config = mutableBettingConfig();
  if (!config) return;
  ::OPLUX::Betting::UpdateLeagueThresholds(&config->leagues, config->isLevellingEnabled, leagueThresholds);
}

void Manager::UpdateStakes(const std::string& updatedStakesString) {
  if (updatedStakesString.empty()) return;
  for (const std::string& piece : Split(updatedStakesString, ';')) {
    const std::vector<std::string> parts = Split(piece, ',');
    // With "low,50;high,x;mid", "low" gets 50, "high" keeps its stake because "x" is no number,
    // and "mid" stops here for want of an amount. Parts after the second are ignored.
    if (parts.size() < 2) continue;
    StakeLevel* level = GetStakeLevelWithID(parts[0]);
    const std::optional<int32_t> amount = ::Engine::ParseInt(parts[1]);
    if (level && amount && *amount != 0) level->stakeAmount = *amount;
  }
}

std::string Manager::currentPrestige() { return PlayerProfileStore::Get<std::string>(CurrentPrestigeKey, ""); }

void Manager::SetCurrentPrestige(const std::string& prestige) {
  PlayerProfileStore::Set<std::string>(CurrentPrestigeKey, prestige, false);
}

// The pointer leads into the loaded configuration: writing through it changes the level for later
// matches, and it must not be kept past LoadConfig or UseConfig, which replace the levels. The
// first of two equal ids wins.
StakeLevel* Manager::GetStakeLevelWithID(const std::string& id) {
  BettingConfig* config = mutableBettingConfig();
  if (!config) return nullptr;
  for (StakeLevel& level : config->stakeLevels)
    if (level.levelId == id) return &level;
  return nullptr;
}

StakeLevel* Manager::GetStakeLevelWithName(const std::string& name) {
  BettingConfig* config = mutableBettingConfig();
  if (!config) return nullptr;
  for (StakeLevel& level : config->stakeLevels)
    if (level.levelName == name) return &level;
  return nullptr;
}

}  // namespace OPLUX::Betting
