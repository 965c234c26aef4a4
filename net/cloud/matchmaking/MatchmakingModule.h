#pragma once
// Cloud matchmaking on the channel "mm:<app>:<user>": a search in a pool
// ("match") or a challenge to a friend ("invite"); the service answers with
// a game room that both players join (GameRoom). At most one room is
// active and one own challenge pending; received challenges wait in
// arrival order. No push waits for a reply: results come as the channel's
// events. Without the channel a search or challenge tells its handler "Not
// connected to TarVosk Cloud"; a lost connection ends everything with
// "Disconnected from TarVosk Cloud". Main thread.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "net/cloud/Channel.h"
#include "net/cloud/TarvoskCloudModule.h"
#include "net/cloud/matchmaking/GameRoom.h"
#include "net/cloud/matchmaking/IMatchmakingHandler.h"
#include "net/cloud/matchmaking/MatchData.h"

namespace TarvoskCloud::Matchmaking {

// The player's own outgoing challenge.
struct InvitationProcedure {
  std::string opponentId;
  std::string room;  // set when the service confirms
  std::shared_ptr<IInvitationHandler> handler;
};

class MatchmakingModule : public TarvoskCloudModule {
 public:
  static constexpr const char* NotConnected = "Not connected to TarVosk Cloud";
  static constexpr const char* DisconnectedMessage = "Disconnected from TarVosk Cloud";

  ~MatchmakingModule() override;

  std::shared_ptr<GameRoom> activeRoom;
  std::optional<Channel> channel;
  std::shared_ptr<IMatchmakingHandler> matchmakingHandler;
  std::vector<Invitation> receivedInvitations;
  std::optional<InvitationProcedure> sentInvitation;
  ::Engine::Event<const Invitation&> InvitationReceived;
  ::Engine::Event<const Invitation&> InvitationCanceled;

  void Match(std::shared_ptr<IMatchmakingHandler> handler, const std::string& mode, const std::string& pool,
             const std::string& mainRegion, const std::vector<std::string>& regions, int32_t timeout,
             bool noHighscore, const std::optional<std::string>& ghostCategory,
             const JObject& customParams = JObject());
  void CancelMatchmaking();
  void Invite(std::shared_ptr<IInvitationHandler> invitationHandler, const std::string& friendId,
              const std::string& mode, const std::string& pool, const std::string& region);
  void CancelInvitation();
  bool AcceptInvitation(const Invitation& invitation, std::shared_ptr<IMatchmakingHandler> handler);
  void RejectInvitation(const Invitation* invitation);
  void RejectInvitation(const Invitation& invitation) { RejectInvitation(&invitation); }
  void LeaveActiveRoom();

  void Connect() override;
  void Disconnect() override;

 private:
  void OnOpponentFound(const OpponentFoundEventArgs& args);
  void OnServerErrorEvent(const ServerErrorEventArgs& args) { OnServerError(args.message); }
  void OnInvitationCanceled(const InvitationCanceledEventArgs& args);
  void OnInvitationSent(const InvitationSentEventArgs& args);
  void OnInvitationReceived(const Invitation& invitation);
  void OnServerError(const std::string& message);
  void JoinRoom(const std::string& room, std::shared_ptr<IMatchmakingHandler> handler);
  void SetActiveRoom(std::shared_ptr<GameRoom> room);
  void OnRoomDisconnected(GameRoom* room);
};

}  // namespace TarvoskCloud::Matchmaking
