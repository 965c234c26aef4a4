#pragma once
// What a search or a room tells its caller, and what a friend's challenge
// adds to it. Implemented by the caller; called on the main thread.

#include <string>

#include "net/cloud/matchmaking/MatchData.h"

namespace TarvoskCloud::Matchmaking {

class IMatchmakingHandler {
 public:
  virtual ~IMatchmakingHandler() = default;
  virtual void OnOpponentLeft() = 0;
  virtual void OnServerError(const std::string& message) = 0;
  virtual void OnMatchDataReceived(const MatchData& matchData) = 0;
  virtual void OnGameStarted() = 0;
};

class IInvitationHandler : public IMatchmakingHandler {
 public:
  virtual void OnInvitationAccepted() = 0;
  virtual void OnInvitationRejected() = 0;
};

}  // namespace TarvoskCloud::Matchmaking
