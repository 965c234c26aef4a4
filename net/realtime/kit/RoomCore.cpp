/*
 * Turns client frames into room state and into the frames that tell the other members. Received
 * refreshes the sender's silence clock and passes the frame to Handle, whose first switch covers
 * greeting, keep-alive and entering or leaving rooms, and whose second covers the rest. Clients
 * and rooms refer to each other by key and number, not by pointer. The master is not stored but
 * worked out by MasterOf, so code that may change it asks before and after and announces a
 * difference. A client must be Opened before its frames count, and Tick must run regularly to
 * notice silence and expired times.
 */
#include "net/realtime/kit/RoomCore.h"

#include "net/realtime/kit/LobbyFilter.h"
#include "net/realtime/kit/RoomWire.h"

namespace Orvandel::Networking::Kit {

using Wire::Kind;
using Wire::Reader;
using Wire::Writer;

namespace {

// A client's text in the relay's log: control characters and backslashes
// written as escapes, so the text stays one line and cannot pose as others.
std::string ForLog(std::string_view text) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string out;
  out.reserve(text.size());
  for (const char ch : text) {
    // A plain char may be signed: a byte of 0x80 or more would then be negative, pass the test for
    // below 0x20, and UTF-8 text would be escaped.
    const auto byte = static_cast<unsigned char>(ch);
    if (ch == '\\') {
      out += "\\\\";
    } else if (byte < 0x20 || byte == 0x7F) {
      out += "\\x";
      // High digit first, then low: a newline, 0x0A, comes out as \x0a.
      out += kHex[byte >> 4];
      out += kHex[byte & 0xF];
    } else {
      out += ch;
    }
  }
  return out;
}

}  // namespace

RoomCore::RoomCore(Send send, Drop drop, Log log) : send_(std::move(send)), drop_(std::move(drop)), log_(std::move(log)) {}

void RoomCore::Opened(int32_t client, int64_t nowMs) {
  nowMs_ = nowMs;
  // The silence clock starts now; left at 0, it could make the next Tick drop a client that has
  // only just come.
  clients_[client].lastFrameMs = nowMs;
}

// Null when there is no such room. The pointer survives other rooms being added or erased, as
// std::map does not move its elements, but not the erasing of this room.
RoomCore::Room* RoomCore::Find(const std::string& key) {
  const auto it = rooms_.find(key);
  return it == rooms_.end() ? nullptr : &it->second;
}

int32_t RoomCore::MasterOf(const Room& room) const {
  // The chosen master counts only while active; otherwise the lowest active actor stands in. With
  // 2, 3 and 5 active and 5 chosen, the master is 5, and 2 once 5 has left. The result 0 means
  // nobody is active, which Leave and Tick take as an empty room.
  const auto chosen = room.members.find(room.chosenMaster);
  if (chosen != room.members.end() && !chosen->second.inactive) return room.chosenMaster;
  for (const auto& [actor, member] : room.members)
    if (!member.inactive) return actor;
  return 0;
}

// Actor numbers start at 1, so an exceptActor of 0 leaves nobody out.
void RoomCore::ToRoom(const Room& room, const std::string& payload, int32_t exceptActor) {
  for (const auto& [actor, member] : room.members)
    if (actor != exceptActor && !member.inactive) send_(member.client, payload);
}

// Refuses one request and keeps the link, where Kick ends it.
void RoomCore::Fail(int32_t client, uint8_t operation, int16_t code, const std::string& message) {
  send_(client, Writer(Kind::OperationFailed).Byte(operation).Int(code).Text(message).Take());
}

// The Bye must go out before drop_ closes the link. Closed erases the client's record, so a Client
// reference the caller holds is dead afterwards; Handle returns straight after each Kick for that
// reason.
void RoomCore::Kick(int32_t client, const std::string& reason) {
  if (!clients_.contains(client)) return;
  send_(client, Writer(Kind::Bye).Text(reason).Take());
  Closed(client, reason);
  drop_(client);
}

void RoomCore::Received(int32_t client, std::string_view payload, int64_t nowMs) {
  nowMs_ = nowMs;
  const auto it = clients_.find(client);
  // A frame from a client already kicked or closed is ignored.
  if (it == clients_.end()) return;
  it->second.lastFrameMs = nowMs;
  // Nothing may use the iterator after this call, since Handle can kick the client and erase its
  // entry.
  Handle(client, it->second, payload, nowMs);
}

void RoomCore::Handle(int32_t client, Client& c, std::string_view payload, int64_t nowMs) {
  // Each case reads its whole frame and checks Done() before acting, so a malformed frame is never
  // half applied. The order of the reads is the frame's layout and must not change alone.
  Reader in(payload);
  const auto kind = static_cast<Kind>(in.Byte());
  // Everything but the greeting and the keep-alive needs a greeted client.
  if (!c.greeted && kind != Kind::Hello && kind != Kind::Ping) return Kick(client, "bad frame");
  switch (kind) {
    case Kind::Hello: {
      // The initialisers run left to right, so the id is read before the version.
      const std::string appId = in.Text(), gameVersion = in.Text();
      in.Text();  // region: one relay serves every region
      if (!in.Done()) return Kick(client, "bad frame");
      // Key() puts this in front of the room name: id "a", version "1" and room "x" share one key,
      // and version "2" gives another, so the two never meet.
      c.app = appId + '\n' + gameVersion;
      c.greeted = true;
      return send_(client, Writer(Kind::Welcome).Int(ServerTime(nowMs)).Take());
    }
    case Kind::Ping: {
      const int32_t echo = in.Int();
      if (!in.Done()) return Kick(client, "bad frame");
      // The echo goes back as it came. ServerTime keeps the low 32 bits, so 2147483648 ms is sent
      // as -2147483648.
      return send_(client, Writer(Kind::Pong).Int(echo).Int(ServerTime(nowMs)).Take());
    }
    case Kind::JoinRoom:
    case Kind::CreateRoom:
    case Kind::JoinOrCreateRoom: {
      const std::string name = in.Text();
      RoomOptions options;
      TypedLobby lobby;
      if (kind != Kind::JoinRoom) {
        options = in.Options();
        lobby.name = in.Text();
        lobby.type = static_cast<LobbyType>(in.Byte());
      } else {
        in.Bool();  // rejoin: the relay keeps no identity beyond the link, so a rejoin is a join
      }
      if (!in.Done()) return Kick(client, "bad frame");
      if (!c.room.empty()) return Fail(client, static_cast<uint8_t>(Wire::Operation::Join), Wire::GameClosed, "already in a room");
      const auto failOp = static_cast<uint8_t>(kind == Kind::CreateRoom ? Wire::Operation::Create : Wire::Operation::Join);
      std::string roomName = name;
      // Only CreateRoom gets a made-up name, room-1 first; the other two kinds are refused below
      // when the name is empty.
      if (roomName.empty() && kind == Kind::CreateRoom) roomName = "room-" + std::to_string(++roomSerial_);
      if (roomName.empty()) return Fail(client, failOp, Wire::GameDoesNotExist, "room does not exist");
      const std::string key = Key(c.app, roomName);
      Room* room = Find(key);
      // After these two refusals a missing room can only mean CreateRoom or JoinOrCreateRoom, so
      // making it is right.
      if (room && kind == Kind::CreateRoom) return Fail(client, failOp, Wire::GameIdAlreadyExists, "room exists");
      if (!room && kind == Kind::JoinRoom) return Fail(client, failOp, Wire::GameDoesNotExist, "room does not exist");
      if (!room) {
        room = &rooms_[key];
        room->app = c.app;
        room->name = roomName;
        // Lobby and options come from whoever makes the room; JoinOrCreateRoom on an existing room
        // leaves that room's own untouched.
        room->lobby = lobby;
        room->options = options;
        room->serial = ++roomsMade_;
      }
      return Enter(client, c, *room, nowMs);
    }
    case Kind::JoinRandomRoom: {
      TypedLobby lobby;
      lobby.name = in.Text();
      lobby.type = static_cast<LobbyType>(in.Byte());
      const uint8_t expectedMax = in.Byte();
      const std::string filterText = in.Text();
      const auto mode = static_cast<MatchmakingMode>(in.Byte());
      // The mode arrives as a raw byte, so a value past the last enumerator is treated as a
      // malformed frame.
      if (!in.Done() || mode > MatchmakingMode::SerialMatching) return Kick(client, "bad frame");
      const auto failOp = static_cast<uint8_t>(Wire::Operation::JoinRandom);
      if (!c.room.empty()) return Fail(client, failOp, Wire::GameClosed, "already in a room");
      // The filter's texts are values only: whatever they hold, they are compared, never run.
      const std::optional<LobbyFilter> filter = LobbyFilter::Parse(filterText);
      if (!filter) {
        log_("Relay: filter not understood: " + ForLog(filterText));
        return Fail(client, failOp, Wire::NoRandomMatchFound, "no match found");
      }
      Room* chosen = nullptr;
      for (auto& [key, room] : rooms_) {
        size_t present = 0;
        for (const auto& [actor, member] : room.members) present += member.inactive ? 0 : 1;
        // Inactive members hold their places here, just as in Enter, so a room picked here is not
        // then refused as full. The count of active ones only rules out rooms with nobody there.
        const bool full = room.options.MaxPlayers && room.members.size() >= room.options.MaxPlayers;
        // An expectedMax of 4 takes only rooms made for exactly 4, not unlimited ones; 0 takes any
        // size.
        if (room.app != c.app || room.lobby.name != lobby.name || room.lobby.type != lobby.type ||
            !room.options.IsOpen || !room.options.IsVisible || full || present == 0 ||
            (expectedMax != 0 && room.options.MaxPlayers != expectedMax))
          continue;
        if (!filter->Matches(room.options.CustomRoomProperties, room.options.CustomRoomPropertiesForLobby)) continue;
        // Fill room: the oldest first. Serial: the one matched longest ago.
        const bool better = !chosen || (mode == MatchmakingMode::FillRoom
                                            ? room.serial < chosen->serial
                                            : std::pair(room.lastMatchedMs, room.serial) <
                                                  std::pair(chosen->lastMatchedMs, chosen->serial));
        // Say serial 1 was last matched at 500 and serial 2 never, so at -1: FillRoom picks 1,
        // SerialMatching picks 2. Equal times fall back to the older room.
        if (better) chosen = &room;
      }
      if (!chosen) return Fail(client, failOp, Wire::NoRandomMatchFound, "no match found");
      // Stamped in both modes and before Enter, so a room that turns out too large to join still
      // goes to the back of the turn.
      chosen->lastMatchedMs = nowMs;
      return Enter(client, c, *chosen, nowMs);
    }
    case Kind::LeaveRoom: {
      const bool becomeInactive = in.Bool();
      if (!in.Done()) return Kick(client, "bad frame");
      return Leave(client, c, "left", becomeInactive, nowMs);
    }
    default: break;
  }
  // Null outside a room. The room cases below still read and check their frame, then ignore it
  // rather than kick.
  Room* room = c.room.empty() ? nullptr : Find(c.room);
  switch (kind) {
    case Kind::SetRoomFlags: {
      const bool open = in.Bool(), visible = in.Bool();
      if (!in.Done()) return Kick(client, "bad frame");
      if (!room) return;
      room->options.IsOpen = open;
      room->options.IsVisible = visible;
      // The sender is included, so it learns of its own change from this frame.
      return ToRoom(*room, Writer(Kind::RoomFlags).Bool(open).Bool(visible).Take());
    }
    case Kind::SetMaster: {
      const int32_t actor = in.Int();
      if (!in.Done()) return Kick(client, "bad frame");
      if (!room || !room->members.contains(actor)) return;
      // Comparing before and after keeps quiet when the present master is chosen again.
      const int32_t before = MasterOf(*room);
      room->chosenMaster = actor;
      if (MasterOf(*room) != before) ToRoom(*room, Writer(Kind::MasterChanged).Int(actor).Take());
      return;
    }
    case Kind::SetProperty: {
      const bool ofPlayer = in.Bool();
      const int32_t actor = in.Int();
      const std::string key = in.Text();
      const NetworkValue value = in.Value();
      if (!in.Done()) return Kick(client, "bad frame");
      if (!room) return;
      if (ofPlayer) {
        const auto member = room->members.find(actor);
        if (member == room->members.end()) return;
        // Kept on the member so that Enter can bring it to later newcomers.
        SetProperty(member->second.properties, key, value);
      } else {
        SetProperty(room->options.CustomRoomProperties, key, value);
      }
      // The sender changed its own copy when it asked.
      return ToRoom(*room, Writer(Kind::PropertyChanged).Bool(ofPlayer).Int(actor).Text(key).Value(value).Take(),
                    c.actor);
    }
    case Kind::Rpc: {
      const int32_t viewId = in.Int();
      const std::string name = in.Text();
      const auto target = static_cast<RpcTarget::Kind>(in.Byte());
      const int32_t targetActor = in.Int();
      const std::vector<NetworkValue> args = in.Values();
      if (!in.Done() || target > RpcTarget::Kind::Actor) return Kick(client, "bad frame");
      if (!room) return;
      // The sender's number comes from the relay's own record, not from the frame.
      const std::string call = Writer(Kind::RpcCall).Int(c.actor).Int(viewId).Text(name).Values(args).Take();
      if (target == RpcTarget::Kind::Actor) {
        const auto member = room->members.find(targetActor);
        if (member != room->members.end() && !member->second.inactive) send_(member->second.client, call);
        return;
      }
      // All sends the call back to its sender too; Others leaves the sender out.
      return ToRoom(*room, call, target == RpcTarget::Kind::All ? 0 : c.actor);
    }
    case Kind::ViewSync: {
      const uint8_t group = in.Byte();
      const int32_t viewId = in.Int();
      const std::vector<NetworkValue> values = in.Values();
      if (!in.Done()) return Kick(client, "bad frame");
      if (!room) return;
      Writer rewritten(Kind::ViewState);
      rewritten.Int(c.actor).Int(viewId).Values(values);
      // The sender's actor makes the state a few bytes longer than what came:
      // one that no longer fits would end every receiver's link.
      if (!rewritten.Fits()) {
        log_("Relay: actor " + std::to_string(c.actor) + "'s view state is too large to pass on; dropped");
        return;
      }
      const std::string state = rewritten.Take();
      for (const auto& [actor, member] : room->members) {
        if (actor == c.actor || member.inactive) continue;
        const auto receiver = clients_.find(member.client);
        if (receiver == clients_.end()) continue;
        // The group only steers delivery and is not passed on: group 3 reaches those who enabled
        // 3, group 0 everyone else in the room.
        if (group == 0 || receiver->second.groups.contains(group)) send_(member.client, state);
      }
      return;
    }
    case Kind::SetGroup: {
      const uint8_t group = in.Byte();
      const bool receive = in.Bool();
      if (!in.Done()) return Kick(client, "bad frame");
      // Groups belong to the client, not the room: Leave does not clear them, so they carry over
      // into the next room.
      if (receive) c.groups.insert(group);
      else c.groups.erase(group);
      return;
    }
    case Kind::ViewOwner: {
      const int32_t viewId = in.Int(), owner = in.Int(), previous = in.Int();
      if (!in.Done()) return Kick(client, "bad frame");
      if (!room) return;
      // The changer applied it when it asked; the others hear who asked,
      // from its connection, to judge whether it may.
      return ToRoom(*room, Writer(Kind::ViewOwnerChanged).Int(c.actor).Int(viewId).Int(owner).Int(previous).Take(),
                    c.actor);
    }
    case Kind::DestroyView: {
      const int32_t viewId = in.Int();
      if (!in.Done()) return Kick(client, "bad frame");
      if (!room) return;
      // The relay keeps no views, so it passes the request on with the sender's number for the
      // receivers to judge.
      return ToRoom(*room, Writer(Kind::ViewDestroyed).Int(c.actor).Int(viewId).Take(), c.actor);
    }
    default: return Kick(client, "bad frame");
  }
}

void RoomCore::Enter(int32_t client, Client& c, Room& room, int64_t) {
  if (!room.options.IsOpen) return Fail(client, static_cast<uint8_t>(Wire::Operation::Join), Wire::GameClosed, "room closed");
  if (room.options.MaxPlayers && room.members.size() >= room.options.MaxPlayers)
    return Fail(client, static_cast<uint8_t>(Wire::Operation::Join), Wire::GameFull, "room full");
  const int32_t before = MasterOf(room);
  const int32_t actor = room.nextActor;
  // Added before the Joined frame is written, so that the newcomer finds itself in the list.
  room.members[actor].client = client;
  const int32_t master = MasterOf(room);
  Writer joined(Kind::Joined);
  joined.Text(room.name).Byte(room.options.MaxPlayers).Bool(room.options.IsOpen).Bool(room.options.IsVisible);
  joined.Int(actor).Int(master).Props(room.options.CustomRoomProperties);
  joined.Count(room.members.size());
  auto member = room.members.begin();
  for (size_t i = 0, n = joined.Counted(); i < n; ++i, ++member)
    joined.Int(member->first).Bool(member->second.inactive).Props(member->second.properties);
  if (!joined.Fits()) {
    // The room has grown past what one frame can bring a newcomer.
    room.members.erase(actor);
    return Fail(client, static_cast<uint8_t>(Wire::Operation::Join), Wire::GameFull, "room too large");
  }
  // Advanced only once the frame fits, so a refused newcomer uses up no number.
  ++room.nextActor;
  room.emptySinceMs = -1;
  // Built from the room's own app, since a repeated Hello can replace the client's.
  c.room = Key(room.app, room.name);
  c.actor = actor;
  // The newcomer hears Joined before anything else about the room; the others get PlayerEntered.
  send_(client, joined.Take());
  ToRoom(room, Writer(Kind::PlayerEntered).Int(actor).Take(), actor);
  if (before != 0 && master != before) ToRoom(room, Writer(Kind::MasterChanged).Int(master).Take(), actor);
  log_("Relay: room " + ForLog(room.name) + ": actor " + std::to_string(actor) + " joined");
}

void RoomCore::Leave(int32_t client, Client& c, const std::string& reason, bool becomeInactive, int64_t nowMs) {
  Room* room = c.room.empty() ? nullptr : Find(c.room);
  const int32_t actor = c.actor;
  // Cleared first, so the client is outside even if the room or member is not found.
  c.room.clear();
  c.actor = 0;
  if (!room) return;
  const auto member = room->members.find(actor);
  if (member == room->members.end()) return;
  const int32_t before = MasterOf(*room);
  // With a PlayerTtl of 60000, an actor leaving at 5000 keeps its place and properties until the
  // first Tick at or after 65000.
  if (becomeInactive && room->options.PlayerTtl > 0) {
    member->second.inactive = true;
    member->second.inactiveSinceMs = nowMs;
    ToRoom(*room, Writer(Kind::ActivityChanged).Int(actor).Bool(true).Take());
  } else {
    // Removed before the sending, so the leaver does not hear of its own leaving; the inactive
    // flag does the same above.
    room->members.erase(member);
    ToRoom(*room, Writer(Kind::PlayerLeft).Int(actor).Text(reason).Take());
  }
  log_("Relay: room " + ForLog(room->name) + ": actor " + std::to_string(actor) + " left (" + reason + ")");
  const int32_t master = MasterOf(*room);
  // If master 1 leaves 2 and 3 behind, they hear PlayerLeft for 1, then MasterChanged to 2.
  if (master != 0 && master != before) ToRoom(*room, Writer(Kind::MasterChanged).Int(master).Take());
  (void)client;
  // Inactive members do not keep a room open. The erase ends the room's reference, so it comes
  // last.
  if (master == 0) {
    room->emptySinceMs = nowMs;
    if (room->options.EmptyRoomTtl <= 0) rooms_.erase(Key(room->app, room->name));
  }
}

void RoomCore::Closed(int32_t client, const std::string& reason) {
  const auto it = clients_.find(client);
  if (it == clients_.end()) return;
  // A lost link always gives up its place, whatever PlayerTtl says. No time is passed in, so the
  // latest one seen is used.
  Leave(client, it->second, reason, false, nowMs_);
  clients_.erase(it);
}

void RoomCore::Tick(int64_t nowMs) {
  nowMs_ = nowMs;
  // Collected first because Kick erases from clients_, which would break the loop over it.
  std::vector<int32_t> silent;
  for (const auto& [client, c] : clients_)
    if (nowMs - c.lastFrameMs >= SilenceLimitMs) silent.push_back(client);
  for (int32_t client : silent) Kick(client, "timed out");
  for (auto it = rooms_.begin(); it != rooms_.end();) {
    Room& room = it->second;
    for (auto m = room.members.begin(); m != room.members.end();) {
      const bool expired = m->second.inactive && nowMs - m->second.inactiveSinceMs >= room.options.PlayerTtl;
      if (expired) {
        const int32_t actor = m->first;
        m = room.members.erase(m);
        // An expired member was inactive and so not master; no MasterChanged is needed.
        ToRoom(room, Writer(Kind::PlayerLeft).Int(actor).Text("left").Take());
      } else {
        ++m;
      }
    }
    const bool empty = MasterOf(room) == 0;
    // A room whose maker was refused entry never passed through Leave, so its empty time starts
    // here.
    if (empty && room.emptySinceMs < 0) room.emptySinceMs = nowMs;
    if (empty && nowMs - room.emptySinceMs >= room.options.EmptyRoomTtl) it = rooms_.erase(it);
    else ++it;
  }
}

}  // namespace Orvandel::Networking::Kit
