/*
 * Stands in for the server behind slots of SharedManagerNeighbours. The constructor puts a lambda
 * in each slot it covers, and the lambdas write to or read from the public fields below, so a test
 * runs game code and then inspects those fields. Nothing answers a request by itself: it stays
 * pending until the test calls the success or failure stored with it.
 */
#pragma once
// A recording fake of the central state's game-server neighbours: each
// request is kept with its arguments and its two answers, for the test to
// call; the queries answer the values the test sets; the refreshes are
// counted. The slots are filled while the fake lives. Main thread.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "state/SharedManagerNeighbours.h"
#include "tests/support/SlotFills.h"

namespace Quenthal::Testing {

class ServerNeighboursFake : public SlotFills {
 public:
  using N = SharedManagerNeighbours;

  struct RealmSelection {
    std::string realm;
    bool paidChange = false;
    // Empty when the caller passed no callback; calling an empty std::function throws
    // std::bad_function_call.
    std::function<void()> success;
    std::function<void()> failure;
  };
  struct PlayerReport {
    std::string reportedPlayerId, category, comment, dataPointId;
    std::function<void()> success;
    std::function<void()> failure;
  };
  struct TrophiesRequest {
    std::function<void(const N::ServerHeroesTrophies&)> success;
    std::function<void()> failure;
  };
  struct PlayerData {
    // No value and an empty string stay distinct here, so a test can tell them apart.
    std::optional<std::string> profileId;
    int64_t partyPower = 0;
    std::string customData;
  };

  ServerNeighboursFake() {
    Fill(N::SelectRealm, [this](const std::string& realm, bool paid, std::function<void()> success,
                                std::function<void()> failure) {
      // The braces fill the struct by position, so its field order must match this list. success
      // and failure share a type: swapping them would still compile.
      realmSelections.push_back({realm, paid, std::move(success), std::move(failure)});
    });
    Fill(N::ReportZuliScore, [this](const N::ServerScoreReport& report) { scoreReports.push_back(report); });
    Fill(N::CreateReport, [this](const std::string& id, const std::string& category, const std::string& comment,
                                 const std::string& dataPoint, std::function<void()> success,
                                 std::function<void()> failure) {
      playerReports.push_back({id, category, comment, dataPoint, std::move(success), std::move(failure)});
    });
    Fill(N::GetHeroesTrophies,
         [this](std::function<void(const N::ServerHeroesTrophies&)> success, std::function<void()> failure) {
           trophiesRequests.push_back({std::move(success), std::move(failure)});
         });
    Fill(N::SendPlayerData, [this](const std::optional<std::string>& id, int64_t power, const std::string& custom) {
      playerData.push_back({id, power, custom});
    });
    // Read through this at each query, so a value the test changes midway counts from the next
    // query on.
    Fill(N::IsLoggedInOnServer, [this] { return loggedIn; });
    Fill(N::ServerTimeNow, [this] { return serverTime; });
    Fill(N::GetPlayerProfile, [this] { ++playerProfileRequests; });
    Fill(N::ClearChat, [this] { ++chatClears; });
    Fill(N::ClearClanChat, [this] { ++clanChatClears; });
    Fill(N::UpdateAvatar, [this] { ++avatarUpdates; });
    Fill(N::SetInitialTrophiesAmount, [this] { ++initialTrophiesTaken; });
    Fill(N::ShowMentorDimmer, [this] { ++mentorDimmers; });
    Fill(N::HideMentor, [this] { ++mentorHides; });
  }
  // The filled slots hold this object's address, so calls would go on reaching the original and a
  // copy would record none of them.
  ServerNeighboursFake(const ServerNeighboursFake&) = delete;
  ServerNeighboursFake& operator=(const ServerNeighboursFake&) = delete;

  // What the queries answer.
  bool loggedIn = false;
  int64_t serverTime = 0;

  // Requests stand in order of arrival, the oldest at index 0; the fake never removes one.
  std::vector<RealmSelection> realmSelections;
  std::vector<N::ServerScoreReport> scoreReports;
  std::vector<PlayerReport> playerReports;
  std::vector<TrophiesRequest> trophiesRequests;
  std::vector<PlayerData> playerData;
  int playerProfileRequests = 0;
  int chatClears = 0;
  int clanChatClears = 0;
  int avatarUpdates = 0;
  int initialTrophiesTaken = 0;
  int mentorDimmers = 0;
  int mentorHides = 0;

};

}  // namespace Quenthal::Testing
