#include "net/server/Client.h"

namespace OPLUX {
namespace {

struct ClientState {
  OPLUXConfig config;
  std::vector<std::optional<int32_t>> leagueRequests;
  std::unique_ptr<Client> running;
};

ClientState& State() {
  static ClientState state;
  return state;
}

}  // namespace

void RequestQueue::CancelAll() {
  QueueEmpty.Raise();
}

Client* Client::Instance() { return State().running.get(); }

OPLUXConfig& Client::Config() { return State().config; }

void Client::ManageLeagueRequest(std::optional<int32_t> leagueLevel) {
  State().leagueRequests.push_back(leagueLevel);
}

const std::vector<std::optional<int32_t>>& Client::QueuedLeagueRequests() { return State().leagueRequests; }

void Client::Reset() { State() = {}; }

void OPLUXHandler::StartOPLUXManager() {
  if (!State().running) State().running = std::make_unique<Client>();
}

}  // namespace OPLUX
