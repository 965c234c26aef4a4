#pragma once
// The real-time layer's one entry point: its settings, the one active
// connection, the connect operations, and the connection's events raised
// again as static events, so callers never hold a connection. Without a
// connection every query gives a neutral answer and every command logs
// "No connection avalible" and does nothing; a lost connection reaches
// callers as DisconectedEvent with a reason, never as an exception.
//
// The connection's own `disconected` report is the one way a connection
// that ends by itself leaves the facade; a caller's Disconect unsubscribes
// first, so only the facade's own DisconectedEvent (unless silent) follows.
// Static state, put back by RunWideState::Reset; main thread.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/RunWide.h"
#include "net/realtime/IConnection.h"
#include "net/realtime/kit/Region.h"

namespace Orvandel::Networking {

namespace PhotonCore {
class MatchmakingSetup;
class PhotonConnection;
}  // namespace PhotonCore

// Returns a new neutral input (the game's: a fighter input without flags).
using CreateInputInstance = std::function<std::shared_ptr<NetworkInputData>()>;

class Networking {
 public:
  // ---- settings ----
  static inline std::string networkingVersion = "1.0";
  static inline int32_t sceneObjectPlayerID = 99;
  static inline uint8_t defaultMaxPlayers = 4;
  static inline bool allowClearReconnectDataAfterDisconnect = true;
  static inline bool allowConnectAfterGameStart = false;
  static inline bool allowReconnecting = false;
  static inline bool allowConnectAfterGameStart_autoSyncAfterStart = true;
  static inline bool overrideKinematicFlag = true;
  static inline bool sendPingMessages = true;
  static inline bool waitForServerTimeResponse = false;
  static inline int32_t slotReservationTimeInSeconds = 0;
  static inline bool enableDisconnectForOnPhotonJoinRoomFailed = false;
  static inline float syncObjectTimeout = 10;
  static inline float maxInputDelay = 0.2f;
  static inline float matchmakingTimeout = 20;

  static inline CreateInputInstance getInputInstance;

  // ---- events ----
  static inline ::Engine::Event<const std::shared_ptr<IPlayer>&, const std::string&, const NetworkValue&>
      PlayerPropertyChangedEvent;
  static inline ::Engine::Event<const std::string&> DisconectedEvent;
  static inline ::Engine::Event<const std::shared_ptr<IPlayer>&> PlayerDisconectedEvent;
  static inline ::Engine::Event<const std::shared_ptr<IPlayer>&> PlayerConnectedEvent;
  static inline ::Engine::Event<int32_t> PlayerActivityChanged;
  static inline ::Engine::Event<int32_t, int32_t, int32_t> OwnershipTransfered;
  static inline ::Engine::Event<const std::shared_ptr<IPlayer>&> masterClientChanged;
  static inline ::Engine::Event<IPlayer&, NetworkInputData&> executeInput;
  static inline ::Engine::Event<ConnectionStatus, ConnectionStatus> ConnectionStateChangedEvent;
  static inline ::Engine::Event<INetworkingView*> ObjectInstantiatedEvent;
  static inline ::Engine::Event<const std::string&, const NetworkValue&> RoomPropertyChangedEvent;
  static inline ::Engine::Event<int32_t, const NetworkValue&, const NetworkValue&, const NetworkValue&>
      onMessageRecived;
  static inline ::Engine::Event<StartGameMode> StartGameRecivedEvent;
  static inline ::Engine::Event<> MatchmakingSuccessEvent;
  static inline ::Engine::Event<bool> syncFinished;

  // ---- queries ----
  static float timestamp();
  // A new list at every call without a connection.
  static PlayerList players();
  static int32_t myID();
  static std::shared_ptr<IPlayer> myPlayer();
  static std::shared_ptr<IPlayer> GetPlayer(int32_t ID);
  static std::shared_ptr<IPlayer> GetMasterClient();
  static float inputDelay();
  static bool isMasterClient();
  static ConnectionStatus connectionState();
  static ViewsList viewsList();
  static bool syncInProgress();
  static ConnectionMode connectionMode() { return connectionModeInternal_; }
  static NetworkValue GetRoomProperty(const std::string& key);
  static bool IsReconectingPossible();

  // ---- commands ----
  static void SendMessage(NetworkTargets targets, int32_t param1, const NetworkValue& param2 = NoValue(),
                          const NetworkValue& param3 = NoValue(), const NetworkValue& param4 = NoValue());
  static void SendMessage(NetworkTargets targets, bool flushCommands, int32_t param1, const NetworkValue& param2,
                          const NetworkValue& param3, const NetworkValue& param4);
  static bool SetRoomProperty(const std::string& key, const NetworkValue& value);
  static ::Engine::GameObject* NetworkInstantiate(const std::string& prefabPath, ::Engine::Vector3 position,
                                                  Quaternion rotation, bool sceneObject,
                                                  const std::string& alternatePrefix);
  static void AddInput(std::shared_ptr<NetworkInputData> input);
  static void StartGame();
  static void SyncObjects();
  static void Disconect();
  static void Disconect(const std::string& reason, bool isSilent);
  static void BecomeMasterClient();
  static void FlushCommands();

  // ---- connect ----
  static void ConnectUsingPhoton(const std::string& appID, const std::string& appUniqueName,
                                 const std::string& gameVersion);
  static void ConnectUsingPhoton(const std::string& appID, const std::string& appUniqueName, Region region,
                                 const std::string& gameVersion);
  static void ConnectUsingPhotonToRoom(const std::string& appID, const std::string& appUniqueName,
                                       const std::string& roomName, Region region, const std::string& gameVersion);
  static void ConnectUsingPhotonToRoom(const std::string& appID, const std::string& appUniqueName,
                                       const std::string& roomName, const std::string& gameVersion);
  static void ConnectUsingPhotonToRoomRegion(const std::string& appID, const std::string& appUniqueName,
                                             const std::string& roomName, const std::string& region,
                                             const std::string& gameVersion);
  static void ConnectUsingMatchmaking(const std::string& appID, const std::string& region,
                                      const std::string& roomName, int32_t playersCount);
  // Lobby queries: the setup's queries in order, each for its time to live.
  // Like ConnectUsingMatchmaking, it ends an earlier connection silently.
  static void ConnectUsingCustomMatchmaking(const std::string& appID, const std::string& appUniqueName,
                                            int32_t playersCount, const PhotonCore::MatchmakingSetup& matchmakingSetup,
                                            const std::string& gameVersion, Region region = Region::none);
  static void ConnectUsingOPLUX(const std::string& appID, const std::string& region, const std::string& roomName,
                                int32_t playersCount);
  static void Reconnect();

  // Takes a connection and subscribes to its events: the connect operations
  // attach the room-service connection; a test attaches its recording one.
  static void Attach(IConnection& connection, ConnectionMode mode);
  // The live connection, or null.
  static IConnection* connection();

 private:
  static PhotonCore::PhotonConnection* MakeConnection();
  static void AttachPhoton(PhotonCore::PhotonConnection& photon, ConnectionMode mode);
  static void Detach(bool keepStateHandler);
  static void Drop();

  static void OnStartGameRecived(int32_t startTime, StartGameMode mode);
  static void OnMessageRecived(int32_t id, const NetworkValue& a, const NetworkValue& b, const NetworkValue& c);
  static void OnConnectionStateChanged(ConnectionStatus previous, ConnectionStatus next);
  static void OnDisconected(const std::string& reason);
  static void OnPlayerConnected(const std::shared_ptr<IPlayer>& player);
  static void OnPlayerActivityChanged(int32_t actor);
  static void OnPlayerDisconected(const std::shared_ptr<IPlayer>& player);
  static void OnObjectInstantiated(INetworkingView* view);
  static void OnViewOwnershipTransfered(int32_t view, int32_t owner, int32_t previous);
  static void OnRoomPropertyChanged(const std::string& key, const NetworkValue& value);
  static void OnPlayerPropertyChanged(const std::shared_ptr<IPlayer>& player, const std::string& key,
                                      const NetworkValue& value);
  static void OnMasterClientChanged(const std::shared_ptr<IPlayer>& player);
  static void OnSyncFinished(bool success);
  static void OnExecuteInput(IPlayer& player, NetworkInputData& input);
  static void OnMatchmakingReady();

  static inline IConnection* connection_ = nullptr;
  // Set when the connection is the room-service one, whose object the
  // engine may destroy under us (a scene teardown).
  static inline ::Engine::Handle<PhotonCore::PhotonConnection> photon_;
  static inline bool isPhoton_ = false;
  static inline ConnectionMode connectionModeInternal_ = ConnectionMode::PlainRoom;

  static inline ::Engine::RunWide runWide_{
      networkingVersion, sceneObjectPlayerID, defaultMaxPlayers, allowClearReconnectDataAfterDisconnect,
      allowConnectAfterGameStart, allowReconnecting, allowConnectAfterGameStart_autoSyncAfterStart,
      overrideKinematicFlag, sendPingMessages, waitForServerTimeResponse, slotReservationTimeInSeconds,
      enableDisconnectForOnPhotonJoinRoomFailed, syncObjectTimeout, maxInputDelay, matchmakingTimeout,
      getInputInstance, PlayerPropertyChangedEvent, DisconectedEvent, PlayerDisconectedEvent,
      PlayerConnectedEvent, PlayerActivityChanged, OwnershipTransfered, masterClientChanged, executeInput,
      ConnectionStateChangedEvent, ObjectInstantiatedEvent, RoomPropertyChangedEvent, onMessageRecived,
      StartGameRecivedEvent, MatchmakingSuccessEvent, syncFinished, connection_, photon_, isPhoton_,
      connectionModeInternal_};
};

}  // namespace Orvandel::Networking

namespace Quenthal {
using ::Orvandel::Networking::IPlayer;
using ::Orvandel::Networking::NetworkInputData;
using ::Orvandel::Networking::NetworkTargets;
using ::Orvandel::Networking::Networking;
}  // namespace Quenthal
