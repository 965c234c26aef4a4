#pragma once
// The room-service connection: the real-time layer's one IConnection. It
// drives a room kit (kit/RoomKit.h): connects with an application id, the
// game identity and a region, enters a named, random or matchmaking room,
// mirrors the room's players as Player records, carries game messages,
// the match start and timed inputs as remote calls, and reports state
// changes and room events through the events the facade re-raises.
//
// One connection lives at a time, on the object of the template
// "PhotonConnector", which survives scene loads and destroys itself when
// the connection ends. The kit comes from kitFactory; without one there is
// no relay to reach, and a connect ends at once with "no relay". The kit's
// reports arrive from its Service() in this component's Update, or (a
// property's own change, a disconnect) inside the call that made them, all
// on the main thread; a handler of any of them may end the connection.
//
// Networked objects: NetworkInstantiate makes an object from a template
// here and announces it to the others, which make the same template; the
// views are kept by id in viewsList. While players may join a match in
// progress (Networking::allowConnectAfterGameStart) the views' running data
// travels in interest group 10, which a newcomer receives only once it has
// asked the master for the existing objects and made them (SyncObjects).
//
// Lobby queries (mode CustomMatchmaking): the setup's queries are tried in
// order, each by a random join of the setup's SQL lobby filtered by its
// text, or a new room publishing the player's parameters when none
// matches; a query's room is waited in for its time to live, then left for
// the next query, and after the last one the connection ends. A room that
// fills ends the search.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/LifetimeGuard.h"
#include "engine/core/Routine.h"
#include "engine/core/RunWide.h"
#include "net/realtime/IConnection.h"
#include "net/realtime/IConnectionInternal.h"
#include "net/realtime/MatchmakingSetup.h"
#include "net/realtime/NetworkGameTime.h"
#include "net/realtime/kit/RoomKit.h"

namespace Orvandel::Networking {
class NetworkingView;
}

namespace Orvandel::Networking::PhotonCore {

class Player;

class PhotonConnection final : public ::Engine::Behaviour,
                               public IConnection,
                               public IConnectionInternal,
                               public Kit::IRoomKitCallbacks {
 public:
  static constexpr const char* TemplatePath = "PhotonConnector";
  static constexpr const char* PhotonLastRoomKey = "#PhotonLastRoom";
  static constexpr const char* ReconnectRoomNameKey = "RTNetReconnectingRoomName";
  static constexpr const char* ReconnectAppIdKey = "RTNetReconnectingAppID";
  static constexpr const char* ReconnectAppUniqueNameKey = "RTNetReconnectingAppUniqeName";
  static constexpr const char* ReconnectRegionKey = "RTNetReconnectingForcedRegion";
  // The view every client's connection object has, so a call reaches the
  // connection of each target client.
  static constexpr int32_t ConnectionViewId = 1;
  // The interest group the views' running data travels in while players
  // may join a match in progress.
  using IConnectionInternal::ConnectAfterStartGroup;

  // Makes the kit of each new connection: filled by the game's relay
  // wiring (game/RealtimeRelay.cpp) when a relay address is given, or by a
  // test's InProcessRoomService; empty, a connect ends "no relay".
  static inline std::function<std::unique_ptr<Kit::RoomKit>()> kitFactory;

  // ---- events outside the interface ----
  ::Engine::Event<IPlayer&, NetworkInputData&> executeInput;
  ::Engine::Event<> matchmakingReady;

  bool removeReconnectDataOnDisconnect = true;
  // This client counts as synchronised with the objects of the match.
  bool syncDone = false;
  // Views whose destruction another client asked for while this one did
  // not hold them: a later synchronisation does not make them. Shared by
  // every connection, emptied at every connect.
  static inline std::vector<int32_t> ZombieViewIds;

  // Registers the custom type the synchronisation's items travel as; the
  // first connection does it too.
  static void RegisterCustomRPCdata();
  // The templates that travel: a name another player sends (an
  // announcement or a synchronisation item) is made only when registered
  // here, and only a registered one is spawned, so no peer can make this
  // client build its screens or managers. Registered at start-up by the
  // content that owns the template.
  static void RegisterNetworkedTemplate(const std::string& path) { networkedTemplates_.insert(path); }
  static bool IsNetworkedTemplate(const std::string& path) { return networkedTemplates_.contains(path); }
  void EnableGroup(uint8_t group);
  void DisableGroup(uint8_t group);
  bool IsGroupEnabled(uint8_t group) const;
  // The wait of a newcomer to a match in progress, then its start.
  void ConnectedAfterGameStart();

  // ---- connect forms ----
  void Connect(const std::string& appID, const std::string& appUniqueName, const std::string& gameVersion,
               std::optional<std::string> roomName, Region region = Region::none);
  void ConnectUsingMatchmaking(const std::string& appID, const std::string& region, const std::string& roomName,
                               int32_t playersCount);
  void ConnectUsingCustomMatchmaking(const std::string& appID, const std::string& appUniqueName,
                                     const std::string& gameVersion, int32_t playersCount,
                                     const MatchmakingSetup& matchmakingSetup, Region region = Region::none);
  void Reconnect();
  void BecomeMasterClient();
  void MatchmakingReady();
  // The local kit's round trip, in milliseconds.
  int32_t RoundTripTime() const;
  Kit::RoomKit* kit() override { return kit_.get(); }
  const std::string& appUniqueName() const { return appUniqueName_; }

  // ---- IConnection ----
  ViewsList viewsList() const override;
  float inputDelay() const override { return gameTimeInternal_ ? gameTimeInternal_->inputDelay() : 0.0f; }
  INetworkGameTime* gameTime() override { return gameTimeInternal_.get(); }
  const Misc::NetworkGameTime* gameTimeConst() const { return gameTimeInternal_.get(); }
  int32_t myID() const override;
  const PlayerList& players() const override { return playersInternal_; }
  bool syncInProgress() const override { return _syncInProgress; }
  bool FlushCommands() const override { return flushCommands_; }
  void SetFlushCommands(bool value) override { flushCommands_ = value; }
  int32_t GetServerTime() const override;
  bool IsMasterClient() const override;
  void Connect() override;
  void StartGame() override;
  void Disconect() override;
  void SyncObjects() override;
  std::shared_ptr<IPlayer> GetPlayer(int32_t ID) const override;
  ConnectionStatus GetConnectionState() const override { return connectionStateInternal_; }
  ::Engine::GameObject* NetworkInstantiate(const std::string& prefabPath, ::Engine::Vector3 position,
                                           Quaternion rotation, bool sceneObject,
                                           const std::string& alternatePrefix) override;
  void SendMessage(NetworkTargets targets, int32_t messageID, const NetworkValue& param2, const NetworkValue& param3,
                   const NetworkValue& param4) override;
  void AddInput(std::shared_ptr<NetworkInputData> input) override;
  void ViewDestroyed(INetworkingView* view) override;
  NetworkValue GetRoomProperty(const std::string& key) const override;
  bool SetRoomProperty(const std::string& key, const NetworkValue& value) override;

  // ---- IConnectionInternal ----
  void SendInternalMessage(const Messages::InternalMessage& message) override;
  ::Engine::LifetimeToken ConnectionLife() const override { return life_.Token(); }

  // The kit's player behind a record, or null.
  const Kit::KitPlayer* KitPlayerOf(int32_t actor) const;

  // ---- engine ----
  void Awake() override;
  void FixedUpdate() override;
  void Update() override;
  void LateUpdate() override;
  void OnDestroy() override;

 private:
  // ---- kit reports ----
  void OnConnectedToMaster() override;
  void OnJoinedRoom() override;
  void OnJoinRandomFailed(int16_t code, const std::string& message) override;
  void OnJoinRoomFailed(int16_t code, const std::string& message) override;
  void OnCreateRoomFailed(int16_t code, const std::string& message) override;
  void OnPlayerEnteredRoom(const Kit::KitPlayer& player) override;
  void OnPlayerLeftRoom(const Kit::KitPlayer& player) override;
  void OnPlayerPropertiesUpdate(const Kit::KitPlayer& player, const Kit::Properties& changed) override;
  void OnRoomPropertiesUpdate(const Kit::Properties& changed) override;
  void OnMasterClientSwitched(const Kit::KitPlayer& master) override;
  void OnPlayerActivityChanged(const Kit::KitPlayer& player) override;
  void OnDisconnected(const std::string& cause) override;
  void OnRpc(int32_t viewId, const std::string& name, int32_t senderActor,
             const std::vector<NetworkValue>& args) override;
  void OnOwnershipTransfered(int32_t viewId, int32_t newOwner, int32_t previousOwner) override;
  void OnViewDestroyFailed(int32_t viewId) override;

  // ---- networked objects ----
  // False, with the registry's line, for an id already held.
  bool AddView(NetworkingView& view);
  // An object's first view (the only one kept, with a warning when there
  // are more) is registered and reported.
  void KeepFirstView(const std::vector<NetworkingView*>& views);
  // The live view registered under the id, or null.
  NetworkingView* HeldView(int32_t viewId) const;
  // An object another client announced, or one of a synchronisation's items.
  // A room's views mean nothing in the next: dropped (their objects stay)
  // where the kit forgets its own, on leaving a room and on joining one.
  void ForgetRoomViews();
  void InstantiateAnnounced(const std::string& name, ::Engine::Vector3 position, Quaternion rotation, int32_t viewId);
  void SyncRequestRecived(int32_t actor);
  void SyncRequestResponceRecived(const std::vector<NetworkValue>& items);
  void ResendFullSyncDataRecived();
  // ---- lobby queries ----
  void JoinCurrentQuerry();
  void CustomMatchmakingRoomEntered();
  // False when the search ended the connection.
  bool RunCustomMatchmaking();
  ::Engine::Routine SyncRoutine();
  ::Engine::Routine StartAfterJoinRoutine();

  void SetState(ConnectionStatus state);
  void RebuildPlayers(std::optional<int32_t> departed);
  void ReportProperties(const Kit::KitPlayer& player, const Kit::Properties& properties);
  void StartMatch(int32_t startTime, StartGameMode mode);
  void StartNow();
  void ReceiveInput(int32_t sender, int32_t compressed, float executeTime);
  void ExecuteInputs();
  void PublishPing();
  void EndWith(const std::string& reason);
  Kit::RoomOptions RoomOptionsForSize() const;
  std::shared_ptr<Player> PlayerOf(int32_t actor) const;

  std::unique_ptr<Kit::RoomKit> kit_;
  std::unique_ptr<Misc::NetworkGameTime> gameTimeInternal_;
  // By handle: a view that goes without telling (one never awoken) leaves
  // a dead entry, skipped and taken as free, never a dangling pointer.
  std::map<int32_t, ::Engine::Handle<NetworkingView>> viewsListInternal_;
  ConnectionStatus connectionStateInternal_ = ConnectionStatus::NotConnected;
  PlayerList playersInternal_;
  std::vector<std::shared_ptr<Player>> newPlayers_;
  std::string appUniqueName_;
  bool flushCommands_ = false;
  bool reconnectInProgress_ = false;
  Region forcedRegion_ = Region::none;
  std::optional<std::string> selectedRoomName_;
  float matchmakingStartedTime_ = -1;
  bool matchmakingSucess_ = false;
  std::string matchmakingRoomName_;
  bool waitingForServerTime_ = false;
  float pingPublishedAt_ = -1;
  bool _syncInProgress = false;
  bool startAfterJoinRunning_ = false;
  std::optional<MatchmakingSetup> customMatchmakingSetup;
  size_t currentQuerry = 0;
  bool customMatchmakingQuerryInProgress = false;
  float customMatchmakingLastQuerryStartTime = 0;
  bool customMatchmakingSucess = false;

  static inline bool noRelayLogged_ = false;
  static inline bool noInputFactoryWarned_ = false;
  static inline std::set<std::string> networkedTemplates_;
  static inline ::Engine::RunWide runWide_{kitFactory, noRelayLogged_, noInputFactoryWarned_, ZombieViewIds,
                                           networkedTemplates_};

  // The connection's own life: it ends when the connection ends, while the
  // object may stay to the end of the frame, and when the object goes. A
  // report that may end it takes a token first and asks it afterwards.
  // Last, so it ends before the rest goes.
  ::Engine::LifetimeGuard life_;
};

}  // namespace Orvandel::Networking::PhotonCore
