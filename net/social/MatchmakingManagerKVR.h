#pragma once
// The game's front of cloud matchmaking for real-time fights: a search for
// the picked hero in the pool "tt" of the mode "heroes_fights", a friendly
// challenge to a clan member, and the answers to challenges received, every
// result handed to the real-time glue (Zuli2Matchmaking). It starts once
// (Init, after the clan's first load) and follows the cloud connection: the
// module's invitation events are subscribed once per connection. Nothing
// but CancelMatchmaking runs before Init or without a running module.
// Static state only; main thread.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/RunWide.h"
#include "net/cloud/matchmaking/IMatchmakingHandler.h"
#include "net/cloud/matchmaking/MatchData.h"

namespace TarvoskCloud::Matchmaking {
class MatchmakingModule;
}

namespace Zuli2Social {

class MatchmakingManagerKVR {
 public:
  // The next search is to meet a bot (timeout 0); the fight's result screen
  // reads it too.
  static inline bool forceBot = false;
  static inline bool isInitialized = false;
  // The module's events are subscribed for the current connection.
  static inline bool isConnectedToServer = false;
  // The cloud client's events are subscribed.
  static inline bool isInitHelperDone = false;

  static constexpr const char* Mode = "heroes_fights";
  static constexpr const char* Pool = "tt";
  // The regions a search may reach, in the order the service is given them.
  static const std::vector<std::string>& Regions();
  // The device country's region; "none" for a country outside the table.
  static std::string MainRegion();

  // The running module; null when the core has none.
  static ::TarvoskCloud::Matchmaking::MatchmakingModule* Module();

  static void Init();
  static void Match(const std::string& heroID, bool noHighscore);
  static void CancelMatchmaking();
  static void Invite(const std::string& playerId);
  static void CancelInvitation();
  static void AcceptInvitation();
  static void RejectInvitation();

  // A search's answers, for the glue.
  class MatchmakingHandler : public ::TarvoskCloud::Matchmaking::IInvitationHandler {
   public:
    bool isFriendlyBattle = false;
    void OnOpponentLeft() override;
    void OnServerError(const std::string& message) override;
    void OnMatchDataReceived(const ::TarvoskCloud::Matchmaking::MatchData& matchData) override;
    void OnGameStarted() override;
    // A search is never an invitation; these come only to InvitationHandler.
    void OnInvitationAccepted() override {}
    void OnInvitationRejected() override {}
  };
  // A challenge's answers: a failure ends the challenge, not a search.
  class InvitationHandler : public MatchmakingHandler {
   public:
    InvitationHandler() { isFriendlyBattle = true; }
    void OnServerError(const std::string& message) override;
    void OnInvitationAccepted() override;
    void OnInvitationRejected() override;
  };

 private:
  static void InitHelper();
  static void OnConnectToServer();
  static void OnDisconnectFromServer();
  static void OnInvitationReceived(const ::TarvoskCloud::Matchmaking::Invitation& invitation);
  static void OnInvitationCanceled(const ::TarvoskCloud::Matchmaking::Invitation& invitation);
  // Put back to their start values by RunWideState::Reset.
  static inline ::Engine::RunWide runWide_{forceBot, isInitialized, isConnectedToServer, isInitHelperDone};
};

}  // namespace Zuli2Social
