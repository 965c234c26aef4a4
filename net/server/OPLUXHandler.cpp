/*
 * Passes the game's calls to the running client and drops score reports when there is none; login
 * and initialisation are answered from the profile and MultiplayerState, without the client.
 */
#include "net/server/OPLUXHandler.h"

#include "net/server/Client.h"
#include "net/server/MultiplayerState.h"
#include "net/server/PlayerProfile.h"

namespace OPLUX {

void OPLUXHandler::SubscribeRelays() {
  const auto week = ::Engine::Delegate<void()>(&OPLUXHandler::RelayWeekEnded);
  const auto day = ::Engine::Delegate<void()>(&OPLUXHandler::RelayDayEnded);
  // Removing before adding keeps one subscription however often the start runs; otherwise a week
  // or day change would be relayed several times.
  MultiplayerState::WeekEnded -= week;
  MultiplayerState::WeekEnded += week;
  MultiplayerState::DayEnded -= day;
  MultiplayerState::DayEnded += day;
}

void OPLUXHandler::StartOPLUXManager() {
  // Joined before the client starts, so a calendar change raised during its start is already
  // relayed.
  SubscribeRelays();
  Client::Initialize();
}

bool OPLUXHandler::IsLoggedIn() { return isLoggedIn || !PlayerProfile::playerId().empty(); }

bool OPLUXHandler::IsInitialized() { return MultiplayerState::isInitialized; }

void OPLUXHandler::ReportScore(float score, std::optional<std::string> primaryData,
                               std::optional<std::vector<uint8_t>> additionalData, const std::string& category) {
  if (Client* client = Client::Instance())
    client->ReportScore(score, std::move(primaryData), std::move(additionalData), category, false);
}

void OPLUXHandler::ReportWin(const std::string& category) {
  if (Client* client = Client::Instance()) client->ReportScore(1, std::nullopt, std::nullopt, category, true);
}

void OPLUXHandler::ReportAdditiveHighscore(float score) {
  if (Client* client = Client::Instance()) client->ReportScore(score, std::nullopt, std::nullopt, "", true);
}

}  // namespace OPLUX
