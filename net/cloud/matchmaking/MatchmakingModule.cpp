/*
 * Turns the player's requests into pushes on the matchmaking channel and turns the channel's
 * events into game rooms and handler calls. A request stores its handler first. The event that
 * comes later finds that handler and builds a GameRoom with it, either through JoinRoom (a found
 * match, an accepted challenge) or in OnInvitationSent (an own challenge). The active room, the
 * own challenge and the received list are shared by these paths, so code here clears or copies
 * them before calling out. Connect has to come first: without a channel a search or a challenge
 * ends at its handler.
 */
#include "net/cloud/matchmaking/MatchmakingModule.h"

#include <algorithm>

#include "net/cloud/CloudClient.h"

namespace TarvoskCloud::Matchmaking {

// The room is shared and may outlive this module, so the binding to this object has to go. The
// room itself is not left here.
MatchmakingModule::~MatchmakingModule() {
  if (activeRoom) activeRoom->Disconnected -= ::Engine::Delegate<void(GameRoom*)>::Bind(this, &MatchmakingModule::OnRoomDisconnected);
}

void MatchmakingModule::Connect() {
  channel = Client::JoinChannel("mm", Client::userId(), nullptr);
  channel->AttachListener<OpponentFoundEventArgs>(
      "opponent_found", ::Engine::Delegate<void(const OpponentFoundEventArgs&)>::Bind(this, &MatchmakingModule::OnOpponentFound));
  channel->AttachListener<ServerErrorEventArgs>(
      "server_error", ::Engine::Delegate<void(const ServerErrorEventArgs&)>::Bind(this, &MatchmakingModule::OnServerErrorEvent));
  channel->AttachListener<InvitationCanceledEventArgs>(
      "invitation_canceled",
      ::Engine::Delegate<void(const InvitationCanceledEventArgs&)>::Bind(this, &MatchmakingModule::OnInvitationCanceled));
  channel->AttachListener<InvitationSentEventArgs>(
      "invitation_sent",
      ::Engine::Delegate<void(const InvitationSentEventArgs&)>::Bind(this, &MatchmakingModule::OnInvitationSent));
  channel->AttachListener<Invitation>(
      "invitation_received", ::Engine::Delegate<void(const Invitation&)>::Bind(this, &MatchmakingModule::OnInvitationReceived));
}

// The order matters: handlers and listeners are told while the room, the challenge and the
// received list still exist, and the state is dropped afterwards.
void MatchmakingModule::Disconnect() {
  if (channel) channel->Leave();
  OnServerError(DisconnectedMessage);
  // Raised over a copy, since a listener may change receivedInvitations, for example by accepting,
  // which erases an entry.
  if (!InvitationCanceled.Empty())
    for (const Invitation& invitation : std::vector<Invitation>(receivedInvitations)) InvitationCanceled.Raise(invitation);
  receivedInvitations.clear();
  // A challenge whose game has started is no longer pending, so its handler gets no rejection.
  // With no active room, or one still waiting, it does.
  if (sentInvitation && sentInvitation->handler && (!activeRoom || !activeRoom->GameStarted()))
    sentInvitation->handler->OnInvitationRejected();
  LeaveActiveRoom();
  sentInvitation.reset();
  channel.reset();
  matchmakingHandler.reset();
}

void MatchmakingModule::Match(std::shared_ptr<IMatchmakingHandler> handler, const std::string& mode,
                              const std::string& pool, const std::string& mainRegion,
                              const std::vector<std::string>& regions, int32_t timeout, bool noHighscore,
                              const std::optional<std::string>& ghostCategory, const JObject& customParams) {
  // Checked before anything is stored, so a refused search leaves the previous handler and the
  // active room as they were.
  if (!channel) {
    if (handler) handler->OnServerError(NotConnected);
    return;
  }
  // Kept until the search is cancelled, replaced or disconnected, because OnOpponentFound comes
  // later and hands it to the new room.
  matchmakingHandler = std::move(handler);
  LeaveActiveRoom();
  ::Engine::JsonValue list = ::Engine::JsonValue::MakeArray();
  for (const std::string& region : regions) list.Append(region);
  JObject payload;
  payload.container.Set("pool", pool);
  payload.container.Set("main_region", mainRegion);
  payload.container.Set("list_of_regions", std::move(list));
  payload.container.Set("timeout", timeout);
  payload.container.Set("mode", mode);
  payload.container.Set("no_highscore", noHighscore);
  // The key is set even without a category, with a default JSON value in place of the text.
  payload.container.Set("ghost_category", ghostCategory ? ::Engine::JsonValue(*ghostCategory) : ::Engine::JsonValue());
  payload.container.Set("custom_data", customParams.container);
  channel->Push("match", payload);
}

void MatchmakingModule::CancelMatchmaking() {
  LeaveActiveRoom();
  if (channel) channel->Push("cancel");
  matchmakingHandler.reset();
}

void MatchmakingModule::Invite(std::shared_ptr<IInvitationHandler> invitationHandler, const std::string& friendId,
                               const std::string& mode, const std::string& pool, const std::string& region) {
  if (!channel) {
    if (invitationHandler) invitationHandler->OnServerError(NotConnected);
    return;
  }
  // Stored before the push: OnInvitationSent ignores a confirmation that finds no pending
  // challenge. The room stays empty until that event fills it in.
  sentInvitation = InvitationProcedure{friendId, "", std::move(invitationHandler)};
  JObject payload;
  payload.container.Set("friend_id", friendId);
  payload.container.Set("mode", mode);
  payload.container.Set("pool", pool);
  payload.container.Set("region", region);
  channel->Push("invite", payload);
}

void MatchmakingModule::CancelInvitation() {
  if (!channel || !sentInvitation) return;
  JObject payload;
  payload.container.Set("room", sentInvitation->room);
  payload.container.Set("friend_id", sentInvitation->opponentId);
  channel->Push("cancel_invitation", payload);
  // With the record gone, a confirmation that arrives late no longer opens a room.
  sentInvitation.reset();
}

// Finds the challenge by opponent id and room, so a copy of it works as well as the listed entry.
// Returns false, sending and joining nothing, when it is not in the list, for instance because it
// was cancelled meanwhile.
bool MatchmakingModule::AcceptInvitation(const Invitation& invitation, std::shared_ptr<IMatchmakingHandler> handler) {
  const auto found = std::find(receivedInvitations.begin(), receivedInvitations.end(), invitation);
  if (found == receivedInvitations.end()) return false;
  // The list may be what `invitation` refers to.
  const std::string room = found->game_data.room;
  receivedInvitations.erase(found);
  if (channel) channel->Push("accept_invitation");
  JoinRoom(room, std::move(handler));
  return true;
}

// Uses the same event as cancelling an own challenge, with the challenger as the friend. The entry
// stays in receivedInvitations; OnInvitationCanceled or Disconnect takes it out later.
void MatchmakingModule::RejectInvitation(const Invitation* invitation) {
  if (!invitation || !channel) return;
  JObject payload;
  payload.container.Set("room", invitation->game_data.room);
  payload.container.Set("friend_id", invitation->opponent.id);
  channel->Push("cancel_invitation", payload);
}

void MatchmakingModule::LeaveActiveRoom() {
  if (!activeRoom) return;
  // Taken out of the member before Leave, so code that runs during the leave sees no active room,
  // while the local pointer keeps the room alive to the end.
  const std::shared_ptr<GameRoom> room = std::move(activeRoom);
  activeRoom.reset();
  // Unbound first, so that leaving on purpose does not come back through OnRoomDisconnected.
  room->Disconnected -= ::Engine::Delegate<void(GameRoom*)>::Bind(this, &MatchmakingModule::OnRoomDisconnected);
  room->Leave();
}

void MatchmakingModule::OnOpponentFound(const OpponentFoundEventArgs& args) { JoinRoom(args.room, matchmakingHandler); }

void MatchmakingModule::OnInvitationSent(const InvitationSentEventArgs& args) {
  if (!sentInvitation) return;
  // The challenge's own handler becomes the room's handler, so matchmakingHandler plays no part in
  // this path.
  auto room = std::make_shared<GameRoom>(sentInvitation->handler);
  room->Connect(args.room);
  // The room that was active is replaced without being left.
  SetActiveRoom(std::move(room));
  sentInvitation->room = args.room;
}

void MatchmakingModule::OnInvitationReceived(const Invitation& invitation) {
  // Listed before the event is raised, so that a listener can accept at once: AcceptInvitation
  // searches this list.
  receivedInvitations.push_back(invitation);
  InvitationReceived.Raise(receivedInvitations.back());
}

// The room decides whose challenge ended. If the own one is in room "r1", an event for "r1"
// rejects it, while one for "r2" looks for a received challenge and does nothing to the lists if
// there is none.
void MatchmakingModule::OnInvitationCanceled(const InvitationCanceledEventArgs& args) {
  if (sentInvitation && sentInvitation->room == args.room) {
    const std::shared_ptr<IInvitationHandler> handler = sentInvitation->handler;
    // Cleared before the handler runs, so a new Invite made from inside it is not wiped out
    // afterwards.
    sentInvitation.reset();
    if (handler) handler->OnInvitationRejected();
  } else {
    const auto found = std::find_if(receivedInvitations.begin(), receivedInvitations.end(),
                                    [&](const Invitation& invitation) { return invitation.game_data.room == args.room; });
    if (found != receivedInvitations.end()) {
      const Invitation canceled = *found;
      receivedInvitations.erase(found);
      InvitationCanceled.Raise(canceled);
    }
  }
  // Also reached when neither list matched, so a room is left even if its challenge was already
  // dropped, as after CancelInvitation.
  if (activeRoom && activeRoom->name == args.room) LeaveActiveRoom();
}

void MatchmakingModule::OnServerError(const std::string& message) {
  // The active room alone gets the message. It was made with one of the handlers below, which
  // could otherwise hear of the same error twice.
  if (activeRoom) {
    activeRoom->OnServerError(message);
    return;
  }
  if (matchmakingHandler) matchmakingHandler->OnServerError(message);
  if (sentInvitation && sentInvitation->handler) sentInvitation->handler->OnServerError(message);
}

void MatchmakingModule::JoinRoom(const std::string& room, std::shared_ptr<IMatchmakingHandler> handler) {
  LeaveActiveRoom();
  auto joined = std::make_shared<GameRoom>(std::move(handler));
  // Active before it connects, so a Disconnected raised during Connect already reaches
  // OnRoomDisconnected.
  SetActiveRoom(joined);
  joined->Connect(room);
}

// Keeps this module bound to the active room only. The room must not be null, as it is
// dereferenced for the new binding.
void MatchmakingModule::SetActiveRoom(std::shared_ptr<GameRoom> room) {
  if (activeRoom) activeRoom->Disconnected -= ::Engine::Delegate<void(GameRoom*)>::Bind(this, &MatchmakingModule::OnRoomDisconnected);
  activeRoom = std::move(room);
  activeRoom->Disconnected += ::Engine::Delegate<void(GameRoom*)>::Bind(this, &MatchmakingModule::OnRoomDisconnected);
}

// A room that ends by itself (its opponent left) is no longer the active one.
void MatchmakingModule::OnRoomDisconnected(GameRoom* room) {
  // A room that has been replaced must not clear its successor.
  if (activeRoom.get() != room) return;
  room->Disconnected -= ::Engine::Delegate<void(GameRoom*)>::Bind(this, &MatchmakingModule::OnRoomDisconnected);
  activeRoom.reset();
}

}  // namespace TarvoskCloud::Matchmaking
