#pragma once
// Cloud matchmaking's entry point, for now the least the game asks of it:
// whether the next match is to be against a bot, the last match asked for
// (the hero id as the class number in text, and whether it counts for no
// highscore), whether that search still runs, and its cancel. Debt: the
// search itself comes with the cloud client. Static state only; main thread.

#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/RunWide.h"

namespace TarvoskCloud {

class MatchmakingManagerKVR {
 public:
  static inline bool forceBot = false;

  struct MatchRequest {
    std::string heroId;
    bool noHighscore = false;
  };
  static void Match(const std::string& heroId, bool noHighscore) {
    lastMatch = MatchRequest{heroId, noHighscore};
    isSearching = true;
  }
  static inline std::optional<MatchRequest> lastMatch;
  // A search asked for by Match and neither answered nor cancelled.
  static inline bool isSearching = false;

  // Ends the running search, if any; writes its error line whatever runs.
  static void CancelMatchmaking();
  // Starts the cloud matchmaking for the session. Debt: the least form only
  // says so; the matchmaking issue makes it wait for the client and connect.
  static void Init();

  // A friendly fight's invitation to a clan member (pool "heroes_fights",
  // the device's region), its withdrawal, and the answers to invitations
  // received. Debt: kept here until the cloud client sends them; the social
  // managers' issue makes them real.
  static void Invite(const std::string& playerId) { invitedPlayerId = playerId; }
  static void CancelInvitation() {
    invitedPlayerId.clear();
    ++invitationsWithdrawn;
  }
  static void AcceptInvitation() { ++invitationsAccepted; }
  static void RejectInvitation() { ++invitationsRejected; }
  static inline std::string invitedPlayerId;
  static inline int32_t invitationsWithdrawn = 0;
  static inline int32_t invitationsAccepted = 0;
  static inline int32_t invitationsRejected = 0;

  // Put back to their start values by RunWideState::Reset.
  static inline ::Engine::RunWide runWide_{forceBot,         lastMatch,           isSearching,        invitedPlayerId,
                                           invitationsWithdrawn, invitationsAccepted, invitationsRejected};
};

}  // namespace TarvoskCloud
