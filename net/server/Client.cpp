#include "net/server/Client.h"

namespace OPLUX {
namespace {

struct ClientState {
  OPLUXConfig config;
  std::vector<std::optional<int32_t>> leagueRequests;
};

ClientState& State() {
  static ClientState state;
  return state;
}

}  // namespace

OPLUXConfig& Client::Config() { return State().config; }

void Client::ManageLeagueRequest(std::optional<int32_t> leagueLevel) {
  State().leagueRequests.push_back(leagueLevel);
}

const std::vector<std::optional<int32_t>>& Client::QueuedLeagueRequests() { return State().leagueRequests; }

void Client::Reset() { State() = {}; }

}  // namespace OPLUX
