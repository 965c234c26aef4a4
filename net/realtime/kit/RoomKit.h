#pragma once
// The room service's client kit, narrowed to what the real-time layer
// calls: connect, rooms, players by actor number, custom properties, remote
// calls on a view id, the server clock and the per-frame Service(), which
// delivers the reports to the one receiver set, on the main thread.
//
// Every report comes from Service() but three, made inside the caller's
// own call: a property's setter reports its change to the sender at once
// (OnPlayerPropertiesUpdate / OnRoomPropertiesUpdate), and Disconnect()
// reports OnDisconnected. A receiver may end the kit's owner, and the kit
// with it, inside any report: the kit touches nothing of itself after a
// report that ended it.
//
// Two kits exist: the relay's client (RelayRoomKit, over TCP) for the game,
// and the in-process kits of InProcessRoomService for tests; both speak the
// relay's frames (relay/README.md).

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/RunWide.h"
#include "net/realtime/NetworkValue.h"
#include "net/realtime/kit/Region.h"

namespace Orvandel::Networking::Kit {

class KitView;

// Custom properties in the order they were set.
using Properties = std::vector<std::pair<std::string, NetworkValue>>;
const NetworkValue* FindProperty(const Properties& properties, const std::string& key);
void SetProperty(Properties& properties, const std::string& key, const NetworkValue& value);

enum class LobbyType : uint8_t { Default = 0, SqlLobby = 2 };
// Which of the matching rooms a random join takes: the fullest first
// (rooms fill in the order they were made), or the rooms in turn.
enum class MatchmakingMode : uint8_t { FillRoom = 0, SerialMatching = 1 };

struct TypedLobby {
  std::string name;
  LobbyType type = LobbyType::Default;
};

struct RoomOptions {
  uint8_t MaxPlayers = 0;  // 0: no limit
  bool IsVisible = true;
  bool IsOpen = true;
  int32_t EmptyRoomTtl = 0;  // milliseconds a room stays after its last player left
  int32_t PlayerTtl = 0;     // milliseconds a departed player stays inactive
  Properties CustomRoomProperties;
  std::vector<std::string> CustomRoomPropertiesForLobby;
};

struct KitPlayer {
  int32_t ActorNumber = 0;
  bool IsLocal = false;
  bool IsInactive = false;
  Properties CustomProperties;
};

struct KitRoom {
  std::string Name;
  uint8_t MaxPlayers = 0;
  bool IsOpen = true;
  bool IsVisible = true;
  Properties CustomProperties;
};

// Who a remote call reaches.
struct RpcTarget {
  enum class Kind : uint8_t { Others = 0, All = 1, Actor = 2 };
  Kind kind = Kind::Others;
  int32_t actor = 0;
};

// The one receiver of the kit's reports; a receiver overrides what it hears.
class IRoomKitCallbacks {
 public:
  virtual ~IRoomKitCallbacks() = default;
  virtual void OnConnectedToMaster() {}
  virtual void OnJoinedRoom() {}
  virtual void OnJoinRandomFailed(int16_t /*code*/, const std::string& /*message*/) {}
  virtual void OnJoinRoomFailed(int16_t /*code*/, const std::string& /*message*/) {}
  virtual void OnCreateRoomFailed(int16_t /*code*/, const std::string& /*message*/) {}
  virtual void OnPlayerEnteredRoom(const KitPlayer& /*player*/) {}
  virtual void OnPlayerLeftRoom(const KitPlayer& /*player*/) {}
  virtual void OnPlayerPropertiesUpdate(const KitPlayer& /*player*/, const Properties& /*changed*/) {}
  virtual void OnRoomPropertiesUpdate(const Properties& /*changed*/) {}
  virtual void OnMasterClientSwitched(const KitPlayer& /*master*/) {}
  virtual void OnPlayerActivityChanged(const KitPlayer& /*player*/) {}
  virtual void OnDisconnected(const std::string& /*cause*/) {}
  virtual void OnRpc(int32_t /*viewId*/, const std::string& /*name*/, int32_t /*senderActor*/,
                     const std::vector<NetworkValue>& /*args*/) {}
  // (view id, new owner, previous owner), as the changer told them.
  virtual void OnOwnershipTransfered(int32_t /*viewId*/, int32_t /*newOwner*/, int32_t /*previousOwner*/) {}
  // Another client asked to destroy a view this kit does not hold.
  virtual void OnViewDestroyFailed(int32_t /*viewId*/) {}
};

class RoomKit {
 public:
  virtual ~RoomKit() = default;

  // The receiver of every report; null stops the reports.
  void SetCallbacks(IRoomKitCallbacks* receiver) { receiver_ = receiver; }

  // ---- connection ----
  std::string AppId;
  bool OfflineMode = false;
  int32_t SendRate = 20;
  int32_t SerializationRate = 10;
  // Connects with the kit's own region choice (none) or to one region; the
  // game version is the identity that only equal clients share rooms with.
  virtual void Connect(const std::string& gameVersion, Region region) = 0;
  virtual void Disconnect() = 0;
  // The connection to the service exists (or the kit runs offline).
  virtual bool PeerExists() const = 0;
  // Offline: one room of this process alone.
  virtual void CreateOfflineRoom(const std::string& name) = 0;

  // ---- rooms ----
  virtual void JoinRoom(const std::string& name) = 0;
  virtual void RejoinRoom(const std::string& name) = 0;
  // An empty name lets the service name the room.
  virtual void CreateRoom(const std::string& name, const RoomOptions& options, const TypedLobby& lobby) = 0;
  virtual void JoinOrCreateRoom(const std::string& name, const RoomOptions& options, const TypedLobby& lobby) = 0;
  // The filter is read by the relay over the keys rooms publish to an SQL
  // lobby (LobbyFilter.h); an empty one takes any room.
  virtual void JoinRandomRoom(const TypedLobby& lobby, uint8_t expectedMaxPlayers, const std::string& sqlFilter,
                              MatchmakingMode mode = MatchmakingMode::FillRoom) = 0;
  virtual void LeaveRoom(bool becomeInactive) = 0;
  virtual void SetRoomOpen(bool open) = 0;
  virtual void SetRoomVisible(bool visible) = 0;
  const std::optional<KitRoom>& CurrentRoom() const { return room_; }
  bool InRoom() const { return room_.has_value(); }

  // ---- players ----
  // In join order, the local player included.
  const std::vector<KitPlayer>& PlayerList() const { return players_; }
  const KitPlayer* Player(int32_t actor) const;
  int32_t LocalActor() const { return localActor_; }
  int32_t MasterClientActor() const { return masterActor_; }
  bool IsMasterClient() const { return room_ && localActor_ != 0 && localActor_ == masterActor_; }
  virtual void SetMasterClient(int32_t actor) = 0;
  // Locally only, nothing is sent: a fresh connection starts clean.
  Properties& LocalPlayerProperties() { return localProperties_; }
  // Sets one property; the local copy changes (and is reported) at once,
  // the others' when the service distributes it. False, with a warning and
  // nothing changed, when the change is too large to send.
  virtual bool SetPlayerCustomProperty(int32_t actor, const std::string& key, const NetworkValue& value) = 0;
  virtual bool SetRoomCustomProperty(const std::string& key, const NetworkValue& value) = 0;

  // ---- calls and time ----
  // A call too large to send is dropped with a warning.
  virtual void Rpc(int32_t viewId, const std::string& name, RpcTarget target, const std::vector<NetworkValue>& args) = 0;
  // Milliseconds of server time, wrapping as a 32-bit int; 0 until known.
  virtual int32_t ServerTimestamp() const = 0;
  // Milliseconds.
  virtual int32_t RoundTripTime() const = 0;
  virtual void FetchServerTimestamp() = 0;
  virtual void SendOutgoingCommands() = 0;
  // Delivers everything that arrived, in arrival order, to the receiver,
  // and sends the controlled views' states when their time has come.
  virtual void Service() = 0;

  // ---- custom types ----
  // Values of a custom type travel only once its code is registered; a
  // call carrying an unregistered one is dropped with a warning.
  static void RegisterCustomType(uint8_t typeCode) { customTypes_.insert(typeCode); }
  static bool IsCustomTypeRegistered(uint8_t typeCode) { return customTypes_.contains(typeCode); }

  // ---- networked views ----
  // Ids of views this client makes: the actor's thousand, counted from 1
  // and wrapping. An id still held here is passed over; 0 (with an error)
  // when all 999 are held.
  int32_t AllocateViewID(int32_t actor);
  // Scene view ids, below 1000; 1 is every client's connection object. A
  // new master counts from the start again and passes over the ids of the
  // scene views the old one made; 0 when all 998 are held.
  int32_t AllocateSceneViewID();
  // A view registered under its id is serialised and fed by the kit. A
  // second one under an id still held is refused (false): the first keeps
  // its data and the layer's registry keeps agreeing with the kit's.
  bool RegisterView(KitView& view);
  // Only the view's own entry goes: an object of a room left may share its
  // id with a live view of this one.
  void UnregisterView(int32_t viewId, const KitView& view);
  KitView* FindView(int32_t viewId) const;
  // The state received for the view's id before it was registered, when
  // its sender controls the view; taken once either way.
  std::optional<std::vector<NetworkValue>> TakeEarlyState(const KitView& view);
  // This client controls the view: its owner, or the master for owner 0.
  bool ControlsView(const KitView& view) const;
  // The actor controls the view, as ControlsView says of this client.
  bool SpeaksFor(int32_t actor, const KitView& view) const;
  // The actor may give the view another owner: its owner, or the master
  // for a scene view.
  bool MayHandOn(int32_t actor, const KitView& view) const;
  // The actor may destroy the view (null when not held here): its owner,
  // its creator or the master.
  bool MayDestroy(int32_t actor, int32_t viewId, const KitView* view) const;
  // Group 0 is always received; the others only once enabled.
  virtual void SetReceivingGroup(uint8_t group, bool receive) = 0;
  bool ReceivesGroup(uint8_t group) const { return group == 0 || receivedGroups_.contains(group); }
  // Sending is enabled in every group until disabled.
  void SetSendingGroup(uint8_t group, bool send) {
    if (send) sendingDisabled_.erase(group);
    else sendingDisabled_.insert(group);
  }
  bool SendsGroup(uint8_t group) const { return !sendingDisabled_.contains(group); }
  // Tells every client (this one included, at once) the view's new owner;
  // refused here, with a warning, when MayHandOn says this client may not.
  virtual void TransferOwnership(int32_t viewId, int32_t newOwner) = 0;
  // Asks the other clients to destroy their copies of the view.
  virtual void DestroyView(int32_t viewId) = 0;

 protected:
  // States held for views not yet made: a few announcements are ever on
  // their way, and a member may not fill this client's memory with more.
  static constexpr size_t MaxEarlyStates = 64;
  // A room's views and held states mean nothing in the next room, where
  // actor numbers, and so view ids, start again. The layer's registry drops
  // its views at the same moments (its own leave, the kit's Joined report).
  void ForgetRoomViews() {
    views_.clear();
    earlyStates_.clear();
  }

  IRoomKitCallbacks* receiver_ = nullptr;
  std::optional<KitRoom> room_;
  std::vector<KitPlayer> players_;
  Properties localProperties_;
  int32_t localActor_ = 0;
  int32_t masterActor_ = 0;
  std::map<int32_t, ::Engine::Handle<KitView>> views_;
  struct EarlyState {
    int32_t sender = 0;
    std::vector<NetworkValue> values;
  };
  std::map<int32_t, EarlyState> earlyStates_;
  std::set<uint8_t> receivedGroups_;
  std::set<uint8_t> sendingDisabled_;
  int32_t viewCounter_ = 0;
  int32_t sceneViewCounter_ = 1;

 private:
  static inline std::set<uint8_t> customTypes_;
  static inline ::Engine::RunWide runWide_{customTypes_};
};

}  // namespace Orvandel::Networking::Kit
