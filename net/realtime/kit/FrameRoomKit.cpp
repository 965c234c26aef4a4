/*
 * Mirrors a relay's room on the client: calls become frames on the link, and frames that arrive
 * are read back into room_, players_ and the views, then reported to the receiver. Service drives
 * it all and must be called regularly; it drains the link, watches for silence, pings and sends
 * view states. Offline mode queues frames in the relay's own format and reads them through the
 * same Read. The receiver may destroy the kit inside a callback, so Report, End and Read return
 * false once the kit is gone, and the caller must then touch no member.
 */
#include "net/realtime/kit/FrameRoomKit.h"

#include <algorithm>
#include <limits>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "net/realtime/kit/KitView.h"
#include "net/realtime/kit/RoomWire.h"

namespace Orvandel::Networking::Kit {

using Wire::Kind;
using Wire::Reader;
using Wire::Writer;

// Takes ownership of the link, which must not be null: apart from the destructor, the methods use
// it without a test.
FrameRoomKit::FrameRoomKit(std::unique_ptr<IKitLink> link) : link_(std::move(link)) {}

// The life ends first, so a Report still on the stack finds its token dead and its callers stop.
FrameRoomKit::~FrameRoomKit() {
  life_.End();
  if (link_) link_->Close();
}

// The token is a local taken before the call, so it can still be asked when the callback has
// destroyed this kit. Without a receiver nothing can have ended the kit, hence true.
template <class Call>
bool FrameRoomKit::Report(Call call) {
  if (!receiver_) return true;
  const ::Engine::LifetimeToken life = life_.Token();
  call(*receiver_);
  return life.IsAlive();
}

void FrameRoomKit::Connect(const std::string& gameVersion, Region region) {
  // A second Connect while connecting or connected does nothing; Disconnect has to come first.
  if (state_ != State::Idle) return;
  gameVersion_ = gameVersion;
  region_ = region;
  state_ = State::Connecting;
  // Starts the silence limit now, so an attempt that never opens also ends with "timed out".
  lastFrameMs_ = link_->NowMs();
  link_->Open();
}

void FrameRoomKit::Disconnect() {
  // An offline room exists while the state is Idle, so offline mode has to pass this test for the
  // room to be ended.
  if (state_ == State::Idle && !OfflineMode) return;
  link_->Close();
  End("disconnect by client");
}

// Clears the mirror before it reports, so the callback sees an idle kit and may call Connect from
// there. localProperties_ is kept and goes along into the next room.
bool FrameRoomKit::End(const std::string& cause) {
  state_ = State::Idle;
  room_.reset();
  players_.clear();
  ForgetRoomViews();
  localActor_ = masterActor_ = 0;
  serverTimeKnown_ = false;
  return Report([&](IRoomKitCallbacks& r) { r.OnDisconnected(cause); });
}

bool FrameRoomKit::Fits(const Writer& frame) const {
  if (frame.Fits()) return true;
  // The relay would drop this client for it.
  ::Engine::Debug::LogWarning("Real-time: a message of " + std::to_string(frame.Bytes().size()) +
                              " bytes is over the relay's frame limit; it is not sent");
  return false;
}

// Drops the frame silently unless connected. Methods shared with offline mode rely on this: they
// change the mirror and the send does nothing.
void FrameRoomKit::SendFrame(const Writer& frame) {
  if (state_ == State::Connected && Fits(frame)) link_->Send(frame.Bytes());
}

// The payload is read in Service, so the receiver hears of it there and not inside the call that
// queued it.
void FrameRoomKit::Later(std::string payload) { offline_.push_back(std::move(payload)); }

// Writes the Joined frame field by field in the order Read takes it: room for 1 player, closed,
// hidden, local actor 1, master 1, no room properties, then one player, actor 1, active, with the
// local properties.
void FrameRoomKit::CreateOfflineRoom(const std::string& name) {
  Writer joined(Kind::Joined);
  joined.Text(name).Byte(1).Bool(false).Bool(false).Int(1).Int(1).Props({}).Count(1).Int(1).Bool(false).Props(
      localProperties_);
  Later(joined.Take());
}

void FrameRoomKit::JoinRoom(const std::string& name) {
  SendFrame(Writer(Kind::JoinRoom).Text(name).Bool(false));
}

void FrameRoomKit::RejoinRoom(const std::string& name) {
  SendFrame(Writer(Kind::JoinRoom).Text(name).Bool(true));
}

void FrameRoomKit::CreateRoom(const std::string& name, const RoomOptions& options, const TypedLobby& lobby) {
  SendFrame(
      Writer(Kind::CreateRoom).Text(name).Options(options).Text(lobby.name).Byte(static_cast<uint8_t>(lobby.type)));
}

void FrameRoomKit::JoinOrCreateRoom(const std::string& name, const RoomOptions& options, const TypedLobby& lobby) {
  SendFrame(
      Writer(Kind::JoinOrCreateRoom).Text(name).Options(options).Text(lobby.name).Byte(static_cast<uint8_t>(lobby.type)));
}

void FrameRoomKit::JoinRandomRoom(const TypedLobby& lobby, uint8_t expectedMaxPlayers, const std::string& sqlFilter,
                                  MatchmakingMode mode) {
  SendFrame(Writer(Kind::JoinRandomRoom)
                .Text(lobby.name)
                .Byte(static_cast<uint8_t>(lobby.type))
                .Byte(expectedMaxPlayers)
                .Text(sqlFilter)
                .Byte(static_cast<uint8_t>(mode)));
}

// Empties the mirror at once, without waiting for an answer or reporting. Room frames still on
// their way then find no room_ and are skipped by Read.
void FrameRoomKit::LeaveRoom(bool becomeInactive) {
  SendFrame(Writer(Kind::LeaveRoom).Bool(becomeInactive));
  room_.reset();
  players_.clear();
  ForgetRoomViews();
  localActor_ = masterActor_ = 0;
}

void FrameRoomKit::SetRoomOpen(bool open) {
  if (!room_) return;
  room_->IsOpen = open;
  // The frame carries both flags, so the unchanged one is sent along with its mirrored value.
  SendFrame(Writer(Kind::SetRoomFlags).Bool(room_->IsOpen).Bool(room_->IsVisible));
}

void FrameRoomKit::SetRoomVisible(bool visible) {
  if (!room_) return;
  room_->IsVisible = visible;
  SendFrame(Writer(Kind::SetRoomFlags).Bool(room_->IsOpen).Bool(room_->IsVisible));
}

// Only asks: masterActor_ changes when the relay's MasterChanged arrives. An actor who is not in
// the room is not asked for.
void FrameRoomKit::SetMasterClient(int32_t actor) {
  if (!room_ || !Player(actor)) return;
  if (OfflineMode) return;
  SendFrame(Writer(Kind::SetMaster).Int(actor));
}

// Serves both the local setters and the relay's PropertyChanged. No room or an unknown actor
// changes nothing and gives true, as the kit still lives.
bool FrameRoomKit::ApplyProperty(bool ofPlayer, int32_t actor, const std::string& key, const NetworkValue& value) {
  if (!room_) return true;
  if (!ofPlayer) {
    SetProperty(room_->CustomProperties, key, value);
    return Report([&](IRoomKitCallbacks& r) { r.OnRoomPropertiesUpdate({{key, value}}); });
  }
  for (KitPlayer& player : players_) {
    if (player.ActorNumber != actor) continue;
    SetProperty(player.CustomProperties, key, value);
    // Kept outside the room too, so that the value follows the player into the next one.
    if (player.IsLocal) SetProperty(localProperties_, key, value);
    return Report([&](IRoomKitCallbacks& r) { r.OnPlayerPropertiesUpdate(player, {{key, value}}); });
  }
  return true;
}

bool FrameRoomKit::SetPlayerCustomProperty(int32_t actor, const std::string& key, const NetworkValue& value) {
  Writer frame(Kind::SetProperty);
  frame.Bool(true).Int(actor).Text(key).Value(value);
  // Measured before anything changes, so a value too large for a frame is refused alike in a room,
  // outside one and offline.
  if (!Fits(frame)) return false;
  if (!room_) {
    // Outside a room localActor_ is 0 and nothing is sent; the value waits in localProperties_
    // until Joined sends it.
    if (actor == localActor_ || localActor_ == 0) SetProperty(localProperties_, key, value);
    return true;
  }
  SendFrame(frame);
  // Last: the sender's own report may end this kit.
  ApplyProperty(true, actor, key, value);
  // True says that the value fitted in a frame, not that the relay took it or that the actor was
  // found.
  return true;
}

bool FrameRoomKit::SetRoomCustomProperty(const std::string& key, const NetworkValue& value) {
  // Unlike a player's property, a room's has nowhere to wait, so without a room it is refused.
  if (!room_) return false;
  Writer frame(Kind::SetProperty);
  frame.Bool(false).Int(0).Text(key).Value(value);
  if (!Fits(frame)) return false;
  SendFrame(frame);
  // Last: the sender's own report may end this kit.
  ApplyProperty(false, 0, key, value);
  return true;
}

void FrameRoomKit::Rpc(int32_t viewId, const std::string& name, RpcTarget target, const std::vector<NetworkValue>& args) {
  if (!room_) return;
  for (const NetworkValue& arg : args)
    if (const auto* custom = std::get_if<CustomValue>(&arg); custom && !IsCustomTypeRegistered(custom->typeCode))
      return ::Engine::Debug::LogWarning("Real-time: the call \"" + name + "\" carries a value of the unregistered type " +
                                         std::to_string(custom->typeCode) + "; it is not sent");
  Writer call(Kind::Rpc);
  call.Int(viewId).Text(name).Byte(static_cast<uint8_t>(target.kind)).Int(target.actor).Values(args);
  // Tested before the offline branch, so a call too large for the relay fails offline as well.
  if (!Fits(call)) return;
  if (OfflineMode) {
    // Alone in the room: only a call that includes the sender arrives.
    const bool reachesSelf = target.kind == RpcTarget::Kind::All ||
                             (target.kind == RpcTarget::Kind::Actor && target.actor == localActor_);
    if (reachesSelf) Later(Writer(Kind::RpcCall).Int(localActor_).Int(viewId).Text(name).Values(args).Take());
    return;
  }
  SendFrame(call);
}

// Gives the low 32 bits of the time as a signed number, which wraps: 3000000000 ms reads as
// -1294967296. Compare two stamps by their wrapped difference, not by size. Before the first
// answer of the relay it is 0.
int32_t FrameRoomKit::ServerTimestamp() const {
  if (OfflineMode) return static_cast<int32_t>(static_cast<uint32_t>(link_->NowMs()));
  if (!serverTimeKnown_) return 0;
  return static_cast<int32_t>(static_cast<uint32_t>(link_->NowMs() + serverOffsetMs_));
}

void FrameRoomKit::FetchServerTimestamp() {
  if (state_ != State::Connected) return;
  // Also restarts the interval that Service waits for, so a ping asked for by hand puts off the
  // next automatic one.
  lastPingMs_ = link_->NowMs();
  SendFrame(Writer(Kind::Ping).Int(static_cast<int32_t>(static_cast<uint32_t>(lastPingMs_))));
}

// Sets the round trip and the offset from local to server time. Sent at 1000, arrived at 1100 with
// server time 50000: the round trip is 100 and the offset 50000 + 50 - 1100 = 48950, so local 1100
// reads as 50050. A negative round trip counts as 0.
void FrameRoomKit::LearnServerTime(int32_t serverTime, int64_t sentMs, int64_t arrivedMs) {
  roundTrip_ = static_cast<int32_t>(std::clamp<int64_t>(arrivedMs - sentMs, 0, std::numeric_limits<int32_t>::max()));
  // The answer left the relay about half a round trip before it arrived.
  serverOffsetMs_ = static_cast<int64_t>(static_cast<uint32_t>(serverTime)) + roundTrip_ / 2 - arrivedMs;
  serverTimeKnown_ = true;
}

void FrameRoomKit::Service() {
  while (!offline_.empty()) {
    // Moved out and removed before it is read, since a callback may queue more or destroy the kit.
    // What a callback queues is read in this same loop.
    const std::string payload = std::move(offline_.front());
    offline_.pop_front();
    if (!Read(payload, link_->NowMs())) return;
  }
  // Offline play ends here: without a connection there is no silence limit, no ping and no view
  // state to send.
  if (state_ == State::Idle) return;
  for (LinkEvent& event : link_->Drain()) {
    // An earlier event of this batch may have ended the connection; the rest of the batch is then
    // dropped.
    if (state_ == State::Idle) break;
    switch (event.type) {
      case LinkEvent::Type::Opened: {
        lastFrameMs_ = event.atMs;
        Writer hello(Kind::Hello);
        hello.Text(AppId).Text(gameVersion_).Text(std::string(RegionName(region_)));
        if (!Fits(hello)) {
          link_->Close();
          return (void)End("connect failed");
        }
        // The first round trip is measured from here to the Welcome. The hello goes straight to
        // the link because SendFrame drops frames until the state is Connected.
        helloSentMs_ = link_->NowMs();
        link_->Send(hello.Take());
        break;
      }
      case LinkEvent::Type::Frame:
        lastFrameMs_ = event.atMs;
        // Uses the time the frame arrived, not the time it is read, so a slow game frame does not
        // lengthen the round trip.
        if (!Read(event.data, event.atMs)) return;
        break;
      case LinkEvent::Type::Closed:
        link_->Close();
        if (!End(event.data)) return;
        break;
    }
  }
  if (state_ == State::Idle) return;
  const int64_t now = link_->NowMs();
  // Checked after the drain, so frames that came since the last Service have already moved
  // lastFrameMs_. In a quiet room the answers to the pings keep it moving.
  if (now - lastFrameMs_ >= SilenceLimitMs) {
    link_->Close();
    return (void)End("timed out");
  }
  if (state_ == State::Connected && now - lastPingMs_ >= PingIntervalMs) FetchServerTimestamp();
  // A rate of 20 gives a state every 50 ms. Zero or less counts as 1, so the division is safe from
  // zero, and a rate above 1000 gives 0 ms, a state on each Service.
  if (state_ == State::Connected && room_ && now - lastSerializationMs_ >= 1000 / std::max(1, SerializationRate)) {
    lastSerializationMs_ = now;
    SerializeViews();
  }
}

void FrameRoomKit::SerializeViews() {
  for (auto it = views_.begin(); it != views_.end();) {
    KitView* view = it->second.Get();
    if (!view) {
      // Views that are gone are dropped from the map here, when the walk meets them.
      it = views_.erase(it);
      continue;
    }
    // Steps on before the tests below, whose continue would otherwise meet the same view again.
    ++it;
    IViewObserver* observer = view->Observer();
    if (!observer || view->synchronization == ViewSynchronization::Off || !ControlsView(*view) ||
        !SendsGroup(view->group))
      continue;
    ViewStream stream(true);
    observer->OnSerializeView(stream);
    // The whole state every time: the kit keeps what it sent as memory only.
    view->lastSent = stream.Take();
    SendFrame(Writer(Kind::ViewSync).Byte(view->group).Int(view->viewID).Values(view->lastSent));
  }
}

bool FrameRoomKit::ReceiveViewState(int32_t sender, int32_t viewId, std::vector<NetworkValue> values) {
  KitView* view = FindView(viewId);
  // When the store is full, a state for a new view id is dropped, while an id already held still
  // gets its newer state.
  if (!view) {
    // Kept for a view that may be made yet (its announcement is on its way),
    // with its sender, judged when the view comes.
    if (earlyStates_.size() < MaxEarlyStates || earlyStates_.contains(viewId))
      earlyStates_[viewId] = {sender, std::move(values)};
    return true;
  }
  // This client's own view is the source of its state; a late state from a former owner must not
  // overwrite it.
  if (ControlsView(*view)) return true;
  // Only the view's controller speaks for it.
  if (!SpeaksFor(sender, *view)) return true;
  IViewObserver* observer = view->Observer();
  if (!observer) {
    // With no observer to apply them, the values are still remembered as the last received.
    view->lastReceived = std::move(values);
    return true;
  }
  ViewStream stream(false, std::move(values));
  // The observer is the layer's view, which reports nothing to the receiver.
  observer->OnSerializeView(stream);
  view->lastReceived = stream.Take();
  return true;
}

void FrameRoomKit::SetReceivingGroup(uint8_t group, bool receive) {
  // Group 0 cannot be switched on or off here.
  if (group == 0) return;
  receive ? (void)receivedGroups_.insert(group) : (void)receivedGroups_.erase(group);
  SendFrame(Writer(Kind::SetGroup).Byte(group).Bool(receive));
}

// Changes the mirror at once, then sends, and reports last because the receiver may end the kit.
// For a view not found here the right is not checked and the previous owner goes out as 0.
void FrameRoomKit::TransferOwnership(int32_t viewId, int32_t newOwner) {
  if (!room_) return;
  KitView* view = FindView(viewId);
  // What the others would drop is not believed here either.
  if (view && !MayHandOn(localActor_, *view)) {
    ::Engine::Debug::LogWarning("Real-time: this client may not give away view " + std::to_string(viewId) +
                                "; nothing changes");
    return;
  }
  const int32_t previous = view ? view->ownerActor : 0;
  if (view) view->ownerActor = newOwner;
  SendFrame(Writer(Kind::ViewOwner).Int(viewId).Int(newOwner).Int(previous));
  Report([&](IRoomKitCallbacks& r) { r.OnOwnershipTransfered(viewId, newOwner, previous); });
}

// Only asks; the object itself is destroyed in Read, on ViewDestroyed.
void FrameRoomKit::DestroyView(int32_t viewId) {
  if (room_) SendFrame(Writer(Kind::DestroyView).Int(viewId));
}

// Apart from Bye, a case decodes its whole frame and tests Done before it changes anything, so a
// broken frame is never half applied. A break leads to the test at the end. True means that the
// kit lives, not that the connection does: a bad frame also gives true if the receiver kept the
// kit.
bool FrameRoomKit::Read(std::string_view payload, int64_t arrivedMs) {
  Reader in(payload);
  const auto kind = static_cast<Kind>(in.Byte());
  switch (kind) {
    case Kind::Welcome: {
      const int32_t serverTime = in.Int();
      if (!in.Done() || state_ != State::Connecting) break;
      // Has to come before Welcomed and the report, since SendFrame drops what they may send until
      // the state is Connected.
      state_ = State::Connected;
      LearnServerTime(serverTime, helloSentMs_, arrivedMs);
      lastPingMs_ = link_->NowMs();
      Welcomed();
      return Report([](IRoomKitCallbacks& r) { r.OnConnectedToMaster(); });
    }
    case Kind::Pong: {
      // Unsigned subtraction keeps the round trip right across the wrap of the 32-bit clock: a
      // ping sent 50 ms before the wrap and answered 100 ms after it gives 100 - 4294967246 = 150
      // modulo 2^32, and sent is arrivedMs - 150.
      const int32_t echo = in.Int(), serverTime = in.Int();
      if (!in.Done()) break;
      // The echo is the low 32 bits of the local clock when the ping left.
      const int64_t sent =
          arrivedMs - static_cast<int64_t>(static_cast<uint32_t>(static_cast<uint32_t>(arrivedMs) - static_cast<uint32_t>(echo)));
      LearnServerTime(serverTime, sent, arrivedMs);
      return true;
    }
    case Kind::Joined: {
      KitRoom room;
      room.Name = in.Text();
      room.MaxPlayers = in.Byte();
      room.IsOpen = in.Bool();
      room.IsVisible = in.Bool();
      const int32_t local = in.Int(), master = in.Int();
      room.CustomProperties = in.Props();
      // At least an actor, a flag and an empty property count each.
      std::vector<KitPlayer> players(in.Count(7));
      for (KitPlayer& p : players) {
        p.ActorNumber = in.Int();
        p.IsInactive = in.Bool();
        p.CustomProperties = in.Props();
        p.IsLocal = p.ActorNumber == local;
        // What the local player set before it came travels with it.
        if (p.IsLocal && p.CustomProperties.empty()) p.CustomProperties = localProperties_;
      }
      // Room and players were built aside, so until this test passes the old mirror is untouched.
      if (!in.Done()) break;
      ForgetRoomViews();
      room_ = std::move(room);
      players_ = std::move(players);
      localActor_ = local;
      masterActor_ = master;
      // Values set outside a room were never sent, so the relay gets them now. Offline these sends
      // do nothing.
      for (const auto& [key, value] : localProperties_)
        SendFrame(Writer(Kind::SetProperty).Bool(true).Int(local).Text(key).Value(value));
      return Report([](IRoomKitCallbacks& r) { r.OnJoinedRoom(); });
    }
    case Kind::OperationFailed: {
      const auto op = static_cast<Wire::Operation>(in.Byte());
      const auto code = static_cast<int16_t>(in.Int());
      const std::string message = in.Text();
      if (!in.Done()) break;
      // An operation other than Create or JoinRandom, a rejoin included, is reported as a failed
      // join.
      return Report([&](IRoomKitCallbacks& r) {
        if (op == Wire::Operation::Create) r.OnCreateRoomFailed(code, message);
        else if (op == Wire::Operation::JoinRandom) r.OnJoinRandomFailed(code, message);
        else r.OnJoinRoomFailed(code, message);
      });
    }
    case Kind::PlayerEntered: {
      KitPlayer player;
      player.ActorNumber = in.Int();
      if (!in.Done() || !room_) break;
      players_.push_back(player);
      return Report([&](IRoomKitCallbacks& r) { r.OnPlayerEnteredRoom(players_.back()); });
    }
    case Kind::PlayerLeft: {
      const int32_t actor = in.Int();
      // The text is not used, but it has to be read for Done to find the end of the frame.
      in.Text();
      if (!in.Done() || !room_) break;
      for (auto it = players_.begin(); it != players_.end(); ++it) {
        if (it->ActorNumber != actor) continue;
        // Copied before the erase, because the receiver is told of a player the list no longer
        // holds.
        const KitPlayer gone = *it;
        players_.erase(it);
        return Report([&](IRoomKitCallbacks& r) { r.OnPlayerLeftRoom(gone); });
      }
      return true;
    }
    case Kind::PropertyChanged: {
      const bool ofPlayer = in.Bool();
      const int32_t actor = in.Int();
      const std::string key = in.Text();
      const NetworkValue value = in.Value();
      if (!in.Done()) break;
      return ApplyProperty(ofPlayer, actor, key, value);
    }
    case Kind::MasterChanged: {
      const int32_t actor = in.Int();
      if (!in.Done() || !room_) break;
      masterActor_ = actor;
      // A master the mirror does not list is reported too: the connection warns of it.
      KitPlayer unlisted;
      unlisted.ActorNumber = actor;
      const KitPlayer* master = Player(actor);
      return Report([&](IRoomKitCallbacks& r) { r.OnMasterClientSwitched(master ? *master : unlisted); });
    }
    case Kind::RpcCall: {
      const int32_t sender = in.Int(), viewId = in.Int();
      const std::string name = in.Text();
      const std::vector<NetworkValue> args = in.Values();
      if (!in.Done() || !room_) break;
      return Report([&](IRoomKitCallbacks& r) { r.OnRpc(viewId, name, sender, args); });
    }
    case Kind::RoomFlags: {
      const bool open = in.Bool(), visible = in.Bool();
      if (!in.Done() || !room_) break;
      room_->IsOpen = open;
      room_->IsVisible = visible;
      return true;
    }
    case Kind::ActivityChanged: {
      const int32_t actor = in.Int();
      const bool inactive = in.Bool();
      if (!in.Done() || !room_) break;
      for (KitPlayer& player : players_) {
        if (player.ActorNumber != actor) continue;
        player.IsInactive = inactive;
        return Report([&](IRoomKitCallbacks& r) { r.OnPlayerActivityChanged(player); });
      }
      return true;
    }
    case Kind::ViewState: {
      const int32_t sender = in.Int(), viewId = in.Int();
      std::vector<NetworkValue> values = in.Values();
      if (!in.Done() || !room_) break;
      return ReceiveViewState(sender, viewId, std::move(values));
    }
    case Kind::ViewOwnerChanged: {
      const int32_t sender = in.Int(), viewId = in.Int(), owner = in.Int(), previous = in.Int();
      if (!in.Done() || !room_) break;
      // The right is judged against the present owner, so the test comes before ownerActor
      // changes. A view not found here is reported without a test.
      if (KitView* view = FindView(viewId)) {
        // Only the owner hands a view on, and the master a scene view.
        if (!MayHandOn(sender, *view)) {
          ::Engine::Debug::LogWarning("Real-time: actor " + std::to_string(sender) + " may not give away view " +
                                      std::to_string(viewId) + "; the change is dropped");
          return true;
        }
        view->ownerActor = owner;
      }
      return Report([&](IRoomKitCallbacks& r) { r.OnOwnershipTransfered(viewId, owner, previous); });
    }
    case Kind::ViewDestroyed: {
      const int32_t sender = in.Int(), viewId = in.Int();
      if (!in.Done() || !room_) break;
      // Only the owner, the creator or the master destroys a view.
      KitView* view = FindView(viewId);
      if (!MayDestroy(sender, viewId, view)) {
        ::Engine::Debug::LogWarning("Real-time: actor " + std::to_string(sender) + " may not destroy view " +
                                    std::to_string(viewId) + "; the request is dropped");
        return true;
      }
      if (view) {
        // Leaves the map before its object is destroyed, so FindView no longer gives it out. For a
        // view not found, the receiver gets the id instead.
        views_.erase(viewId);
        ::Engine::Object::Destroy(view->GetGameObject());
        return true;
      }
      return Report([&](IRoomKitCallbacks& r) { r.OnViewDestroyFailed(viewId); });
    }
    case Kind::Bye: {
      const std::string reason = in.Text();
      link_->Close();
      return End(in.Ok() ? reason : "bad frame");
    }
    default: break;
  }
  // Whole frames that came at the wrong moment, such as a player's entry after LeaveRoom, end up
  // here and are skipped; the connection goes on.
  if (in.Done()) return true;
  // The relay never sends this: a broken frame ends the connection as the
  // relay would end ours.
  link_->Close();
  return End("bad frame");
}

}  // namespace Orvandel::Networking::Kit
