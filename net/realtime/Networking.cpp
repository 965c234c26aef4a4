/*
 * Forwards static queries and commands to one active connection and passes that connection's
 * events on to static subscribers. A connect operation makes the connector, registers it through
 * AttachPhoton and Attach, and only then starts it, so that events raised while connecting are
 * already heard. The end runs the other way: Detach unsubscribes, Drop forgets the pointers, and
 * DisconectedEvent comes last. The raw pointer connection_ is paired with a handle and a flag,
 * which let connection() notice a connector the engine has destroyed.
 */
#include "net/realtime/Networking.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/device/PlayerPrefs.h"
#include "engine/resources/Resources.h"
#include "net/realtime/PhotonConnection.h"

namespace Orvandel::Networking {

using PhotonCore::PhotonConnection;

namespace {
constexpr const char* kNoConnection = "No connection avalible";
constexpr const char* kNoConnectionToEnd = "No connection available";
}  // namespace

// Call this rather than reading connection_, which is a plain pointer and would dangle after such
// a teardown. A connection given to Attach directly leaves isPhoton_ false, so it is not checked
// here and must outlive its use by the facade.
IConnection* Networking::connection() {
  // The engine may have destroyed the connector (a teardown) without the
  // connection reporting its end: then there is no connection.
  if (isPhoton_ && !photon_.Get()) {
    connection_ = nullptr;
    isPhoton_ = false;
  }
  return connection_;
}

// ---- queries ----

float Networking::timestamp() {
  IConnection* c = connection();
  INetworkGameTime* clock = c ? c->gameTime() : nullptr;
  // A connection that has no clock yet reads 0 just as a missing connection does.
  return clock ? clock->timestamp() : 0.0f;
}

PlayerList Networking::players() {
  IConnection* c = connection();
  return c ? c->players() : PlayerList{};
}

int32_t Networking::myID() {
  IConnection* c = connection();
  return c ? c->myID() : -1;
}

std::shared_ptr<IPlayer> Networking::myPlayer() {
  IConnection* c = connection();
  // Null has two causes here: no connection, or a connection that finds no player under its own
  // id.
  return c ? c->GetPlayer(c->myID()) : nullptr;
}

std::shared_ptr<IPlayer> Networking::GetPlayer(int32_t ID) {
  IConnection* c = connection();
  return c ? c->GetPlayer(ID) : nullptr;
}

std::shared_ptr<IPlayer> Networking::GetMasterClient() {
  // The loop keeps the returned list alive until it ends. Null entries are passed over, and
  // without a flagged player the answer is null.
  for (const auto& player : players())
    if (player && player->isMasterClient()) return player;
  return nullptr;
}

float Networking::inputDelay() {
  IConnection* c = connection();
  return c ? c->inputDelay() : 0.0f;
}

bool Networking::isMasterClient() {
  IConnection* c = connection();
  return c && c->IsMasterClient();
}

ConnectionStatus Networking::connectionState() {
  IConnection* c = connection();
  return c ? c->GetConnectionState() : ConnectionStatus::NotConnected;
}

ViewsList Networking::viewsList() {
  IConnection* c = connection();
  return c ? c->viewsList() : ViewsList{};
}

bool Networking::syncInProgress() {
  IConnection* c = connection();
  return c && c->syncInProgress();
}

NetworkValue Networking::GetRoomProperty(const std::string& key) {
  IConnection* c = connection();
  return c ? c->GetRoomProperty(key) : NoValue();
}

// Needs no connection, so it can be asked before Reconnect. It tests only that a room name is
// stored, not that the room still exists.
bool Networking::IsReconectingPossible() { return ::Engine::PlayerPrefs::HasKey(PhotonConnection::ReconnectRoomNameKey); }

// ---- commands ----

void Networking::SendMessage(NetworkTargets targets, int32_t param1, const NetworkValue& param2,
                             const NetworkValue& param3, const NetworkValue& param4) {
  IConnection* c = connection();
  // Returning the void call logs and leaves in one statement; the other commands use the same
  // form.
  if (!c) return ::Engine::Debug::LogWarning(kNoConnection);
  c->SendMessage(targets, param1, param2, param3, param4);
}

void Networking::SendMessage(NetworkTargets targets, bool flushCommands, int32_t param1, const NetworkValue& param2,
                             const NetworkValue& param3, const NetworkValue& param4) {
  IConnection* c = connection();
  if (!c) return ::Engine::Debug::LogWarning(kNoConnection);
  c->SendMessage(targets, param1, param2, param3, param4);
  // Raised after SendMessage, so the message has already been handed over when the flush is
  // requested. FlushCommands limits itself to PlainRoom; this request is made in every mode.
  if (flushCommands) c->SetFlushCommands(true);
}

bool Networking::SetRoomProperty(const std::string& key, const NetworkValue& value) {
  IConnection* c = connection();
  // Without a connection the result is false and nothing is logged, so the return value is the
  // caller's only sign.
  return c && c->SetRoomProperty(key, value);
}

::Engine::GameObject* Networking::NetworkInstantiate(const std::string& prefabPath, ::Engine::Vector3 position,
                                                     Quaternion rotation, bool sceneObject,
                                                     const std::string& alternatePrefix) {
  IConnection* c = connection();
  if (!c) {
    ::Engine::Debug::LogWarning(kNoConnection);
    return nullptr;
  }
  // Checked before the connection is asked, so a refused scene object is never created. Objects
  // that are not scene objects skip this test.
  if (sceneObject && !c->IsMasterClient()) {
    ::Engine::Debug::LogWarning("Only master client can create scene objects!!!");
    return nullptr;
  }
  return c->NetworkInstantiate(prefabPath, position, rotation, sceneObject, alternatePrefix);
}

void Networking::AddInput(std::shared_ptr<NetworkInputData> input) {
  IConnection* c = connection();
  if (!c) return ::Engine::Debug::LogWarning(kNoConnection);
  c->AddInput(std::move(input));
}

void Networking::StartGame() {
  IConnection* c = connection();
  if (!c) return ::Engine::Debug::LogWarning(kNoConnection);
  c->StartGame();
}

void Networking::SyncObjects() {
  if (IConnection* c = connection()) c->SyncObjects();
}

void Networking::Disconect() { Disconect("manual disconnect", false); }

void Networking::Disconect(const std::string& reason, bool isSilent) {
  IConnection* c = connection();
  if (!c) return ::Engine::Debug::LogWarning(kNoConnectionToEnd);
  // Unsubscribing first keeps a `disconected` report raised inside c->Disconect() from reaching
  // OnDisconected, which would raise DisconectedEvent a second time. The state handler stays on,
  // so subscribers still see the state changes of the shutdown.
  Detach(true);
  // Must be written before c->Disconect() runs. A silent end sets false whatever the setting says;
  // an announced one follows allowClearReconnectDataAfterDisconnect.
  if (PhotonConnection* photon = isPhoton_ ? photon_.Get() : nullptr)
    photon->removeReconnectDataOnDisconnect = isSilent ? false : allowClearReconnectDataAfterDisconnect;
  // Remembered because a handler that runs during c->Disconect() may call connection(), which
  // clears isPhoton_ once the connector is gone. Reading the flag afterwards would then take the
  // destroyed connector for another kind of connection and touch it through c.
  const bool photon = isPhoton_;
  c->Disconect();
  // A connector destroyed outside a frame went at once, its events with it.
  if (!photon || photon_.Get()) c->connectionStateChanged.Remove(OnConnectionStateChanged);
  // Dropped before the event is raised, so a subscriber already finds no connection and can start
  // a new one from its handler.
  Drop();
  if (!isSilent) DisconectedEvent.Raise(reason);
}

void Networking::BecomeMasterClient() {
  // The mode outlives the connection: after a Drop it still holds the last one, and it starts as
  // PlainRoom. Passing this test therefore does not mean that a connection exists.
  const ConnectionMode mode = connectionModeInternal_;
  if (mode != ConnectionMode::PlainRoom && mode != ConnectionMode::Matchmaking &&
      mode != ConnectionMode::CustomMatchmaking)
    return ::Engine::Debug::LogError("Changing master client supported only on photon connection!!!");
  // Called for its clearing of a destroyed connector; the result is not needed. If no room-service
  // connection is left, the request ends without a log line.
  connection();
  if (PhotonConnection* photon = isPhoton_ ? photon_.Get() : nullptr) photon->BecomeMasterClient();
}

void Networking::FlushCommands() {
  IConnection* c = connection();
  // In the other modes the call does nothing and logs nothing.
  if (c && connectionModeInternal_ == ConnectionMode::PlainRoom) c->SetFlushCommands(true);
}

// ---- connect ----

PhotonConnection* Networking::MakeConnection() {
  ::Engine::GameObject* connector = ::Engine::Templates::Instantiate(PhotonConnection::TemplatePath);
  // A template that cannot be instantiated and one without the component both end in the error
  // below and a null result. The connect operations then return before attaching anything.
  PhotonConnection* photon = connector ? connector->GetComponent<PhotonConnection>() : nullptr;
  if (!photon) ::Engine::Debug::LogError("Networking: the template \"PhotonConnector\" holds no connection");
  return photon;
}

void Networking::AttachPhoton(PhotonConnection& photon, ConnectionMode mode) {
  photon_ = &photon;
  Attach(photon, mode);
  // Set after Attach, which resets the flag to false for connections of any kind. In the opposite
  // order the flag would be lost, and connection() would no longer notice a destroyed connector.
  isPhoton_ = true;
  photon.executeInput.Add(OnExecuteInput);
}

void Networking::ConnectUsingPhoton(const std::string& appID, const std::string& appUniqueName,
                                    const std::string& gameVersion) {
  ConnectUsingPhotonToRoom(appID, appUniqueName, std::string(), Region::none, gameVersion);
}

void Networking::ConnectUsingPhoton(const std::string& appID, const std::string& appUniqueName, Region region,
                                    const std::string& gameVersion) {
  ConnectUsingPhotonToRoom(appID, appUniqueName, std::string(), region, gameVersion);
}

void Networking::ConnectUsingPhotonToRoom(const std::string& appID, const std::string& appUniqueName,
                                          const std::string& roomName, const std::string& gameVersion) {
  ConnectUsingPhotonToRoom(appID, appUniqueName, roomName, Region::none, gameVersion);
}

void Networking::ConnectUsingPhotonToRoomRegion(const std::string& appID, const std::string& appUniqueName,
                                                const std::string& roomName, const std::string& region,
                                                const std::string& gameVersion) {
  ConnectUsingPhotonToRoom(appID, appUniqueName, roomName, StringToRegion(region), gameVersion);
}

void Networking::ConnectUsingPhotonToRoom(const std::string& appID, const std::string& appUniqueName,
                                          const std::string& roomName, Region region,
                                          const std::string& gameVersion) {
  // A plain connect gives way to a running connection, while the matchmaking connects end it and
  // take its place.
  if (connection()) return ::Engine::Debug::Log("Connection allready exists");
  PhotonConnection* photon = MakeConnection();
  if (!photon) return;
  // Attached before Connect, so that whatever Connect raises at once already finds its handlers.
  AttachPhoton(*photon, ConnectionMode::PlainRoom);
  // An empty name means that no room was asked for, and it travels as nullopt; the
  // ConnectUsingPhoton overloads rely on this.
  photon->Connect(appID, appUniqueName, gameVersion, roomName.empty() ? std::nullopt : std::optional(roomName),
                  region);
}

void Networking::ConnectUsingCustomMatchmaking(const std::string& appID, const std::string& appUniqueName,
                                               int32_t playersCount, const PhotonCore::MatchmakingSetup& matchmakingSetup,
                                               const std::string& gameVersion, Region region) {
  // As ConnectUsingMatchmaking: no earlier connection keeps running unseen.
  if (connection()) Disconect("", true);
  PhotonConnection* photon = MakeConnection();
  if (!photon) return;
  AttachPhoton(*photon, ConnectionMode::CustomMatchmaking);
  photon->ConnectUsingCustomMatchmaking(appID, appUniqueName, gameVersion, playersCount, matchmakingSetup, region);
}

void Networking::ConnectUsingMatchmaking(const std::string& appID, const std::string& region,
                                         const std::string& roomName, int32_t playersCount) {
  // A second connect ends the first silently, so no earlier connection
  // keeps running unseen beside the new one.
  if (connection()) Disconect("", true);
  PhotonConnection* photon = MakeConnection();
  if (!photon) return;
  // Added here and not in AttachPhoton, because only this mode passes the event on as
  // MatchmakingSuccessEvent. Detach takes it off again.
  photon->matchmakingReady.Add(OnMatchmakingReady);
  AttachPhoton(*photon, ConnectionMode::Matchmaking);
  photon->ConnectUsingMatchmaking(appID, region, roomName, playersCount);
}

void Networking::ConnectUsingOPLUX(const std::string& appID, const std::string& region, const std::string& roomName,
                                   int32_t playersCount) {
  ConnectUsingMatchmaking(appID, region, roomName, playersCount);
}

void Networking::Reconnect() {
  if (connection()) return ::Engine::Debug::Log("Connection allready exists");
  PhotonConnection* photon = MakeConnection();
  if (!photon) return;
  // Recorded as PlainRoom, whatever the mode before, so FlushCommands and BecomeMasterClient work
  // after a reconnect. No ids are passed on: the connection has to find them itself.
  AttachPhoton(*photon, ConnectionMode::PlainRoom);
  photon->Reconnect();
}

// Overwrites the stored pointer without unsubscribing from an earlier connection, so the caller
// must have ended that one first. Each handler added here needs its counterpart in Detach; one
// left behind would keep feeding the static events after the facade has let go.
void Networking::Attach(IConnection& c, ConnectionMode mode) {
  connection_ = &c;
  isPhoton_ = false;
  connectionModeInternal_ = mode;
  c.startGameRecived.Add(OnStartGameRecived);
  c.messageRecived.Add(OnMessageRecived);
  c.connectionStateChanged.Add(OnConnectionStateChanged);
  c.disconected.Add(OnDisconected);
  c.playerConnected.Add(OnPlayerConnected);
  c.playerActivityChanged.Add(OnPlayerActivityChanged);
  c.playerDisconected.Add(OnPlayerDisconected);
  c.objectInstantiated.Add(OnObjectInstantiated);
  c.viewOwnershipTransfered.Add(OnViewOwnershipTransfered);
  c.roomPropertyChanged.Add(OnRoomPropertyChanged);
  c.playerPropertyChanged.Add(OnPlayerPropertyChanged);
  c.masterClientChanged.Add(OnMasterClientChanged);
  c.syncFinished.Add(OnSyncFinished);
}

void Networking::Detach(bool keepStateHandler) {
  // Read directly, without the check in connection(), so the object must still exist. Disconect
  // has just made that check, and OnDisconected is called by the connection's own event.
  IConnection* c = connection_;
  if (!c) return;
  c->startGameRecived.Remove(OnStartGameRecived);
  c->messageRecived.Remove(OnMessageRecived);
  if (!keepStateHandler) c->connectionStateChanged.Remove(OnConnectionStateChanged);
  c->disconected.Remove(OnDisconected);
  c->playerConnected.Remove(OnPlayerConnected);
  c->playerActivityChanged.Remove(OnPlayerActivityChanged);
  c->playerDisconected.Remove(OnPlayerDisconected);
  c->objectInstantiated.Remove(OnObjectInstantiated);
  c->viewOwnershipTransfered.Remove(OnViewOwnershipTransfered);
  c->roomPropertyChanged.Remove(OnRoomPropertyChanged);
  c->playerPropertyChanged.Remove(OnPlayerPropertyChanged);
  c->masterClientChanged.Remove(OnMasterClientChanged);
  c->syncFinished.Remove(OnSyncFinished);
  // Needs isPhoton_ and the handle as they were, so Detach has to come before Drop.
  if (PhotonConnection* photon = isPhoton_ ? photon_.Get() : nullptr) {
    photon->executeInput.Remove(OnExecuteInput);
    photon->matchmakingReady.Remove(OnMatchmakingReady);
  }
}

// Leaves connectionModeInternal_ alone, so connectionMode() keeps reporting the last mode used.
void Networking::Drop() {
  connection_ = nullptr;
  photon_ = nullptr;
  isPhoton_ = false;
}

// ---- the connection's events, raised again ----

void Networking::OnStartGameRecived(int32_t, StartGameMode mode) { StartGameRecivedEvent.Raise(mode); }
void Networking::OnMessageRecived(int32_t id, const NetworkValue& a, const NetworkValue& b, const NetworkValue& c) {
  onMessageRecived.Raise(id, a, b, c);
}
void Networking::OnConnectionStateChanged(ConnectionStatus previous, ConnectionStatus next) {
  ConnectionStateChangedEvent.Raise(previous, next);
}
void Networking::OnDisconected(const std::string& reason) {
  // The order is fixed: Detach needs the pointers that Drop clears, and the event comes last so
  // that a subscriber may call Reconnect at once without being turned away because a connection
  // exists.
  Detach(false);
  Drop();
  DisconectedEvent.Raise(reason);
}
void Networking::OnPlayerConnected(const std::shared_ptr<IPlayer>& player) { PlayerConnectedEvent.Raise(player); }
void Networking::OnPlayerActivityChanged(int32_t actor) { PlayerActivityChanged.Raise(actor); }
void Networking::OnPlayerDisconected(const std::shared_ptr<IPlayer>& player) { PlayerDisconectedEvent.Raise(player); }
void Networking::OnObjectInstantiated(INetworkingView* view) { ObjectInstantiatedEvent.Raise(view); }
// The new owner comes before the previous one, and the static event keeps that order; all three
// are plain ints, so a swap would compile unnoticed.
void Networking::OnViewOwnershipTransfered(int32_t view, int32_t owner, int32_t previous) {
  OwnershipTransfered.Raise(view, owner, previous);
}
void Networking::OnRoomPropertyChanged(const std::string& key, const NetworkValue& value) {
  RoomPropertyChangedEvent.Raise(key, value);
}
void Networking::OnPlayerPropertyChanged(const std::shared_ptr<IPlayer>& player, const std::string& key,
                                         const NetworkValue& value) {
  PlayerPropertyChangedEvent.Raise(player, key, value);
}
void Networking::OnMasterClientChanged(const std::shared_ptr<IPlayer>& player) { masterClientChanged.Raise(player); }
void Networking::OnSyncFinished(bool success) { syncFinished.Raise(success); }
// Passes the player and the input by reference, so subscribers work on the connection's own
// objects and not on copies.
void Networking::OnExecuteInput(IPlayer& player, NetworkInputData& input) { executeInput.Raise(player, input); }
void Networking::OnMatchmakingReady() { MatchmakingSuccessEvent.Raise(); }

}  // namespace Orvandel::Networking
