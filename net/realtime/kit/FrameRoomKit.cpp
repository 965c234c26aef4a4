#include "net/realtime/kit/FrameRoomKit.h"

#include "net/realtime/kit/RoomWire.h"

namespace Orvandel::Networking::Kit {

using Wire::Kind;
using Wire::Reader;
using Wire::Writer;

FrameRoomKit::FrameRoomKit(std::unique_ptr<IKitLink> link) : link_(std::move(link)) {}

FrameRoomKit::~FrameRoomKit() {
  if (link_) link_->Close();
}

void FrameRoomKit::Connect(const std::string& gameVersion, Region region) {
  if (state_ != State::Idle) return;
  gameVersion_ = gameVersion;
  region_ = region;
  state_ = State::Connecting;
  lastFrameMs_ = link_->NowMs();
  link_->Open();
}

void FrameRoomKit::Disconnect() {
  if (state_ == State::Idle && !OfflineMode) return;
  link_->Close();
  End("disconnect by client");
}

void FrameRoomKit::End(const std::string& cause) {
  state_ = State::Idle;
  room_.reset();
  players_.clear();
  localActor_ = masterActor_ = 0;
  serverTimeKnown_ = false;
  if (receiver_) receiver_->OnDisconnected(cause);
}

void FrameRoomKit::SendFrame(std::string payload) {
  if (state_ == State::Connected) link_->Send(std::move(payload));
}

void FrameRoomKit::Later(std::string payload) { offline_.push_back(std::move(payload)); }

void FrameRoomKit::CreateOfflineRoom(const std::string& name) {
  Writer joined(Kind::Joined);
  joined.Text(name).Byte(1).Bool(false).Bool(false).Int(1).Int(1).Props({}).Byte(1).Int(1).Bool(false).Props(
      localProperties_);
  Later(joined.Take());
}

void FrameRoomKit::JoinRoom(const std::string& name) {
  SendFrame(Writer(Kind::JoinRoom).Text(name).Bool(false).Take());
}

void FrameRoomKit::RejoinRoom(const std::string& name) {
  SendFrame(Writer(Kind::JoinRoom).Text(name).Bool(true).Take());
}

void FrameRoomKit::CreateRoom(const std::string& name, const RoomOptions& options, const TypedLobby& lobby) {
  SendFrame(Writer(Kind::CreateRoom).Text(name).Options(options).Text(lobby.name).Byte(static_cast<uint8_t>(lobby.type)).Take());
}

void FrameRoomKit::JoinOrCreateRoom(const std::string& name, const RoomOptions& options, const TypedLobby& lobby) {
  SendFrame(
      Writer(Kind::JoinOrCreateRoom).Text(name).Options(options).Text(lobby.name).Byte(static_cast<uint8_t>(lobby.type)).Take());
}

void FrameRoomKit::JoinRandomRoom(const TypedLobby& lobby, uint8_t expectedMaxPlayers, const std::string& sqlFilter) {
  SendFrame(Writer(Kind::JoinRandomRoom)
                .Text(lobby.name)
                .Byte(static_cast<uint8_t>(lobby.type))
                .Byte(expectedMaxPlayers)
                .Text(sqlFilter)
                .Take());
}

void FrameRoomKit::LeaveRoom(bool becomeInactive) {
  SendFrame(Writer(Kind::LeaveRoom).Bool(becomeInactive).Take());
  room_.reset();
  players_.clear();
  localActor_ = masterActor_ = 0;
}

void FrameRoomKit::SetRoomOpen(bool open) {
  if (!room_) return;
  room_->IsOpen = open;
  SendFrame(Writer(Kind::SetRoomFlags).Bool(room_->IsOpen).Bool(room_->IsVisible).Take());
}

void FrameRoomKit::SetRoomVisible(bool visible) {
  if (!room_) return;
  room_->IsVisible = visible;
  SendFrame(Writer(Kind::SetRoomFlags).Bool(room_->IsOpen).Bool(room_->IsVisible).Take());
}

void FrameRoomKit::SetMasterClient(int32_t actor) {
  if (!room_ || !Player(actor)) return;
  if (OfflineMode) return;
  SendFrame(Writer(Kind::SetMaster).Int(actor).Take());
}

void FrameRoomKit::ApplyProperty(bool ofPlayer, int32_t actor, const std::string& key, const NetworkValue& value) {
  if (!room_) return;
  if (!ofPlayer) {
    SetProperty(room_->CustomProperties, key, value);
    if (receiver_) receiver_->OnRoomPropertiesUpdate({{key, value}});
    return;
  }
  for (KitPlayer& player : players_) {
    if (player.ActorNumber != actor) continue;
    SetProperty(player.CustomProperties, key, value);
    if (player.IsLocal) SetProperty(localProperties_, key, value);
    if (receiver_) receiver_->OnPlayerPropertiesUpdate(player, {{key, value}});
    return;
  }
}

void FrameRoomKit::SetPlayerCustomProperty(int32_t actor, const std::string& key, const NetworkValue& value) {
  if (!room_) {
    if (actor == localActor_ || localActor_ == 0) SetProperty(localProperties_, key, value);
    return;
  }
  ApplyProperty(true, actor, key, value);
  SendFrame(Writer(Kind::SetProperty).Bool(true).Int(actor).Text(key).Value(value).Take());
}

void FrameRoomKit::SetRoomCustomProperty(const std::string& key, const NetworkValue& value) {
  if (!room_) return;
  ApplyProperty(false, 0, key, value);
  SendFrame(Writer(Kind::SetProperty).Bool(false).Int(0).Text(key).Value(value).Take());
}

void FrameRoomKit::Rpc(int32_t viewId, const std::string& name, RpcTarget target, const std::vector<NetworkValue>& args) {
  if (!room_) return;
  if (OfflineMode) {
    // Alone in the room: only a call that includes the sender arrives.
    const bool reachesSelf = target.kind == RpcTarget::Kind::All ||
                             (target.kind == RpcTarget::Kind::Actor && target.actor == localActor_);
    if (reachesSelf) Later(Writer(Kind::RpcCall).Int(localActor_).Int(viewId).Text(name).Values(args).Take());
    return;
  }
  SendFrame(Writer(Kind::Rpc)
                .Int(viewId)
                .Text(name)
                .Byte(static_cast<uint8_t>(target.kind))
                .Int(target.actor)
                .Values(args)
                .Take());
}

int32_t FrameRoomKit::ServerTimestamp() const {
  if (OfflineMode) return static_cast<int32_t>(static_cast<uint32_t>(link_->NowMs()));
  if (!serverTimeKnown_) return 0;
  return static_cast<int32_t>(static_cast<uint32_t>(link_->NowMs() + serverOffsetMs_));
}

void FrameRoomKit::FetchServerTimestamp() {
  if (state_ != State::Connected) return;
  lastPingMs_ = link_->NowMs();
  SendFrame(Writer(Kind::Ping).Int(static_cast<int32_t>(static_cast<uint32_t>(lastPingMs_))).Take());
}

void FrameRoomKit::LearnServerTime(int32_t serverTime, int64_t sentMs) {
  const int64_t now = link_->NowMs();
  roundTrip_ = static_cast<int32_t>(std::max<int64_t>(0, now - sentMs));
  // The answer left the relay about half a round trip ago.
  serverOffsetMs_ = static_cast<int64_t>(static_cast<uint32_t>(serverTime)) + roundTrip_ / 2 - now;
  serverTimeKnown_ = true;
}

void FrameRoomKit::Service() {
  while (!offline_.empty()) {
    const std::string payload = std::move(offline_.front());
    offline_.pop_front();
    Read(payload);
  }
  if (state_ == State::Idle) return;
  for (LinkEvent& event : link_->Drain()) {
    if (state_ == State::Idle) break;
    const int64_t now = link_->NowMs();
    switch (event.type) {
      case LinkEvent::Type::Opened:
        lastFrameMs_ = now;
        helloSentMs_ = now;
        link_->Send(Writer(Kind::Hello).Text(AppId).Text(gameVersion_).Text(std::string(RegionName(region_))).Take());
        break;
      case LinkEvent::Type::Frame:
        lastFrameMs_ = now;
        Read(event.data);
        break;
      case LinkEvent::Type::Closed:
        link_->Close();
        End(event.data);
        break;
    }
  }
  if (state_ == State::Idle) return;
  const int64_t now = link_->NowMs();
  if (now - lastFrameMs_ >= SilenceLimitMs) {
    link_->Close();
    return End("timed out");
  }
  if (state_ == State::Connected && now - lastPingMs_ >= PingIntervalMs) FetchServerTimestamp();
}

void FrameRoomKit::Read(std::string_view payload) {
  Reader in(payload);
  const auto kind = static_cast<Kind>(in.Byte());
  switch (kind) {
    case Kind::Welcome: {
      const int32_t serverTime = in.Int();
      if (!in.Done() || state_ != State::Connecting) break;
      state_ = State::Connected;
      LearnServerTime(serverTime, helloSentMs_);
      lastPingMs_ = link_->NowMs();
      Welcomed();
      if (receiver_) receiver_->OnConnectedToMaster();
      return;
    }
    case Kind::Pong: {
      const int32_t echo = in.Int(), serverTime = in.Int();
      if (!in.Done()) break;
      // The echo is the low 32 bits of the local clock when the ping left.
      const int64_t now = link_->NowMs();
      const int64_t sent = now - static_cast<int64_t>(static_cast<uint32_t>(static_cast<uint32_t>(now) - static_cast<uint32_t>(echo)));
      LearnServerTime(serverTime, sent);
      return;
    }
    case Kind::Joined: {
      KitRoom room;
      room.Name = in.Text();
      room.MaxPlayers = in.Byte();
      room.IsOpen = in.Bool();
      room.IsVisible = in.Bool();
      const int32_t local = in.Int(), master = in.Int();
      room.CustomProperties = in.Props();
      std::vector<KitPlayer> players(in.Byte());
      for (KitPlayer& p : players) {
        p.ActorNumber = in.Int();
        p.IsInactive = in.Bool();
        p.CustomProperties = in.Props();
        p.IsLocal = p.ActorNumber == local;
        // What the local player set before it came travels with it.
        if (p.IsLocal && p.CustomProperties.empty()) p.CustomProperties = localProperties_;
      }
      if (!in.Done()) break;
      room_ = std::move(room);
      players_ = std::move(players);
      localActor_ = local;
      masterActor_ = master;
      for (const auto& [key, value] : localProperties_)
        SendFrame(Writer(Kind::SetProperty).Bool(true).Int(local).Text(key).Value(value).Take());
      if (receiver_) receiver_->OnJoinedRoom();
      return;
    }
    case Kind::OperationFailed: {
      const auto op = static_cast<Wire::Operation>(in.Byte());
      const auto code = static_cast<int16_t>(in.Int());
      const std::string message = in.Text();
      if (!in.Done() || !receiver_) break;
      if (op == Wire::Operation::Create) receiver_->OnCreateRoomFailed(code, message);
      else if (op == Wire::Operation::JoinRandom) receiver_->OnJoinRandomFailed(code, message);
      else receiver_->OnJoinRoomFailed(code, message);
      return;
    }
    case Kind::PlayerEntered: {
      KitPlayer player;
      player.ActorNumber = in.Int();
      if (!in.Done() || !room_) break;
      players_.push_back(player);
      if (receiver_) receiver_->OnPlayerEnteredRoom(players_.back());
      return;
    }
    case Kind::PlayerLeft: {
      const int32_t actor = in.Int();
      in.Text();
      if (!in.Done() || !room_) break;
      for (auto it = players_.begin(); it != players_.end(); ++it) {
        if (it->ActorNumber != actor) continue;
        const KitPlayer gone = *it;
        players_.erase(it);
        if (receiver_) receiver_->OnPlayerLeftRoom(gone);
        break;
      }
      return;
    }
    case Kind::PropertyChanged: {
      const bool ofPlayer = in.Bool();
      const int32_t actor = in.Int();
      const std::string key = in.Text();
      const NetworkValue value = in.Value();
      if (!in.Done()) break;
      ApplyProperty(ofPlayer, actor, key, value);
      return;
    }
    case Kind::MasterChanged: {
      const int32_t actor = in.Int();
      if (!in.Done() || !room_) break;
      masterActor_ = actor;
      if (!receiver_) return;
      if (const KitPlayer* master = Player(actor)) return receiver_->OnMasterClientSwitched(*master);
      // A master the mirror does not list: the connection warns of it.
      KitPlayer unlisted;
      unlisted.ActorNumber = actor;
      receiver_->OnMasterClientSwitched(unlisted);
      return;
    }
    case Kind::RpcCall: {
      const int32_t sender = in.Int(), viewId = in.Int();
      const std::string name = in.Text();
      const std::vector<NetworkValue> args = in.Values();
      if (!in.Done() || !room_) break;
      if (receiver_) receiver_->OnRpc(viewId, name, sender, args);
      return;
    }
    case Kind::RoomFlags: {
      const bool open = in.Bool(), visible = in.Bool();
      if (!in.Done() || !room_) break;
      room_->IsOpen = open;
      room_->IsVisible = visible;
      return;
    }
    case Kind::ActivityChanged: {
      const int32_t actor = in.Int();
      const bool inactive = in.Bool();
      if (!in.Done() || !room_) break;
      for (KitPlayer& player : players_)
        if (player.ActorNumber == actor) {
          player.IsInactive = inactive;
          if (receiver_) receiver_->OnPlayerActivityChanged(player);
        }
      return;
    }
    case Kind::Bye: {
      const std::string reason = in.Text();
      link_->Close();
      return End(in.Ok() ? reason : "bad frame");
    }
    default: break;
  }
  if (!in.Done()) {
    // The relay never sends this: a broken frame ends the connection as the
    // relay would end ours.
    link_->Close();
    End("bad frame");
  }
}

}  // namespace Orvandel::Networking::Kit
