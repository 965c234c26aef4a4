#include "net/server/Client.h"

#include <utility>

#include "net/server/MultiplayerState.h"
#include "net/server/PlayerProfile.h"

namespace OPLUX {
namespace {

struct ClientState {
  OPLUXConfig config;
  std::vector<std::optional<int32_t>> leagueRequests;
  std::vector<Client::PlayerDataRequest> playerDataRequests;
  int32_t userDataUploads = 0;
  std::optional<Client::UserStatus> status;
  std::vector<Client::StatusRequest> statusRequests;
  std::unique_ptr<Client> running;
};

ClientState& State() {
  static ClientState state;
  return state;
}

}  // namespace

Client* Client::Instance() { return State().running.get(); }

OPLUXConfig& Client::Config() { return State().config; }

void Client::ManageLeagueRequest(std::optional<int32_t> leagueLevel) {
  State().leagueRequests.push_back(leagueLevel);
}

const std::vector<std::optional<int32_t>>& Client::QueuedLeagueRequests() { return State().leagueRequests; }

void Client::SetPlayerDataRequest(const std::string& nickname, std::optional<std::vector<std::string>> friendsIds,
                                  int64_t userLevel) {
  State().playerDataRequests.push_back({nickname, std::move(friendsIds), userLevel});
}

const std::vector<Client::PlayerDataRequest>& Client::QueuedPlayerDataRequests() { return State().playerDataRequests; }

void Client::UpdateUserDataRequest() { ++State().userDataUploads; }

int32_t Client::QueuedUserDataUploads() { return State().userDataUploads; }

void Client::SetStatus(UserStatus status, std::optional<std::string> category) {
  ClientState& state = State();
  if (!state.running || state.status == status) return;
  state.status = status;
  state.statusRequests.push_back({status, std::move(category)});
}

std::optional<Client::UserStatus> Client::Status() { return State().status; }

const std::vector<Client::StatusRequest>& Client::QueuedStatusRequests() { return State().statusRequests; }

void Client::ManageLeagueByClient() {
  if (PlayerProfile::isAssignedToLeague) return;
  Config().leagueManagedByClient = true;
  if (MultiplayerState::isInitialized) ManageLeagueRequest();
}

void Client::Reset() { State() = {}; }

void OPLUXHandler::StartOPLUXManager() {
  if (!State().running) State().running = std::make_unique<Client>();
}

}  // namespace OPLUX
