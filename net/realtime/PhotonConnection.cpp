/*
 * Runs one real-time session over a relay kit: it connects, finds or makes a room, keeps the
 * player and view lists, and turns kit reports into game events. Update drives it by servicing the
 * kit, whose callbacks carry the session from OnConnectedToMaster through OnJoinedRoom towards
 * StartMatch. Remote calls come in through OnRpc, which sorts them by name. Event handlers may end
 * the session while they run, so code that goes on after raising an event takes a token from life_
 * first and returns once it is dead. EndWith is the common end: it kills the token, reports state
 * and reason, and destroys the game object.
 */
#include "net/realtime/PhotonConnection.h"

#include <algorithm>
#include <limits>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Time.h"
#include "engine/device/PlayerPrefs.h"
#include "net/realtime/INetworkingView.h"
#include "net/realtime/Networking.h"
#include "engine/physics/Rigidbody.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneManager.h"
#include "net/realtime/NetworkInstantiateData.h"
#include "net/realtime/NetworkingView.h"
#include "net/realtime/Player.h"
#include "net/realtime/Rotation.h"
#include "net/realtime/kit/KitView.h"

namespace Orvandel::Networking::PhotonCore {

using ::Engine::Debug;
using ::Engine::PlayerPrefs;

namespace {
// These names travel between clients and OnRpc compares them letter by letter, so a corrected
// spelling would cut off any peer that still sends the present one.
constexpr const char* kMessageCall = "MessageRecived";
constexpr const char* kInternalMessageCall = "InternalMessageRecived";
constexpr const char* kStartCall = "StartGameRecived";
constexpr const char* kInputCall = "RecivedInput";
constexpr const char* kTravelTimesCall = "ReciveToTT";
// A room property rather than a call: it stays with the room, so a client that joins late or
// reconnects can still read when the match began.
constexpr const char* kStartTimeKey = "_StartGameTime";
constexpr const char* kPingKey = "ping";
constexpr const char* kInstantiateCall = "NetworkInstantiateInternal";
constexpr const char* kSyncRequestCall = "SyncRequestRecived";
constexpr const char* kSyncResponseCall = "SyncRequestResponceRecived";
constexpr const char* kResendCall = "ResendFullSyncData";
constexpr const char* kDuplicateViews = "Network views not supported in childs of prefab yet";

// A short argument list reads as NoValue past its end, so OnRpc can ask for any index and treat a
// missing argument like one of the wrong type. The reference lives as long as args, or for good
// when it is the static value.
const NetworkValue& Arg(const std::vector<NetworkValue>& args, size_t i) {
  static const NetworkValue none = NoValue();
  return i < args.size() ? args[i] : none;
}

// Whole numbers are accepted as well, so an int 3 reads as 3.0; other types give nullopt and the
// caller drops the message.
std::optional<float> FloatOf(const NetworkValue& value) {
  if (const float* f = std::get_if<float>(&value)) return *f;
  if (const int32_t* i = std::get_if<int32_t>(&value)) return static_cast<float>(*i);
  return std::nullopt;
}
}  // namespace

// ---- engine ----

void PhotonConnection::Awake() {
  // Comes before the kit is made, so the custom type is already registered when the kit can first
  // carry one.
  RegisterCustomRPCdata();
  ::Engine::GameObject::DontDestroyOnLoad(GetGameObject());
  // With no factory, or one that returns null, kit_ stays null; the object still lives, and
  // Connect then ends it with "no relay".
  if (kitFactory) kit_ = kitFactory();
  if (kit_) kit_->SetCallbacks(this);
}

void PhotonConnection::OnDestroy() {
  if (!kit_) return;
  // Callbacks are detached before the disconnect, so the kit cannot report back into an object
  // that is being destroyed.
  kit_->SetCallbacks(nullptr);
  kit_->Disconnect();
}

void PhotonConnection::FixedUpdate() {
  if (Networking::sendPingMessages && gameTimeInternal_) gameTimeInternal_->UpdateTimeModifier();
}

void PhotonConnection::Update() {
  // Service delivers the kit's callbacks, and any of them may end the connection. The token is
  // taken beforehand and tested after each step that can run handlers.
  const ::Engine::LifetimeToken life = life_.Token();
  if (kit_) kit_->Service();
  if (!life.IsAlive()) return;
  if (Networking::sendPingMessages) PublishPing();
  if (!life.IsAlive()) return;
  // A negative start time means that matchmaking was never started. With a start at 100 and a
  // timeout of 30, the session ends on the first frame after 130, unless MatchmakingReady has set
  // the flag. The comparison with Networking::connection() keeps a connection that has been
  // replaced from closing its successor.
  if (Networking::connectionMode() == ConnectionMode::Matchmaking && !matchmakingSucess_ && matchmakingStartedTime_ >= 0 &&
      ::Engine::Time::CurrentTime() > matchmakingStartedTime_ + Networking::matchmakingTimeout &&
      Networking::connection() == this)
    return Networking::Disconect("Matchmaking timeout", false);
  if (Networking::connectionMode() == ConnectionMode::CustomMatchmaking && !RunCustomMatchmaking()) return;
  if (!life.IsAlive()) return;
  // Finishes a start that StartGame had to put off because the server time still read 0. The flag
  // is cleared before StartNow, so the deferred start happens once.
  if (waitingForServerTime_ && GetServerTime() != 0) {
    waitingForServerTime_ = false;
    StartNow();
    if (!life.IsAlive()) return;
  }
  // Inputs run after Service, so one that arrived in this frame and is already due is executed in
  // the same frame.
  ExecuteInputs();
}

void PhotonConnection::LateUpdate() {
  // However often a flush is asked for during a frame, the kit is told to send once, after the
  // Update calls have added their commands.
  if (!flushCommands_) return;
  flushCommands_ = false;
  if (kit_) kit_->SendOutgoingCommands();
}

void PhotonConnection::PublishPing() {
  if (!kit_) return;
  const float now = ::Engine::Time::UnscaledTime();
  // A rate of 10 gives an interval of 0.1 s; the lower bound of 1 prevents a division by zero and
  // makes one second the longest interval.
  const float interval = 1.0f / static_cast<float>(std::max(1, kit_->SerializationRate));
  // A negative stamp means nothing was published yet, so the first ping goes out without waiting.
  if (pingPublishedAt_ >= 0 && now - pingPublishedAt_ < interval) return;
  pingPublishedAt_ = now;
  // Outside a room there is no actor number to use, and 0 is passed in its place.
  const int32_t me = kit_->InRoom() ? kit_->LocalActor() : 0;
  kit_->SetPlayerCustomProperty(me, kPingKey, kit_->RoundTripTime());
}

// ---- connect ----

void PhotonConnection::Connect(const std::string& appID, const std::string& appUniqueName,
                               const std::string& gameVersion, std::optional<std::string> roomName, Region region) {
  if (kit_) kit_->AppId = appID;
  // The game version and the networking version are part of the name handed to the kit: "tanks"
  // with "1.2" becomes "tanks,1.2," followed by the networking version.
  appUniqueName_ = appUniqueName + "," + gameVersion + "," + Networking::networkingVersion;
  selectedRoomName_ = std::move(roomName);
  // The choices are kept in members because the overload without arguments reads them, and
  // Reconnect fills the same members from saved preferences.
  forcedRegion_ = region;
  Connect();
}

void PhotonConnection::Connect() {
  // Ids remembered from an earlier session must not block objects of the new one, which may use
  // the same numbers.
  ZombieViewIds.clear();
  gameTimeInternal_ = std::make_unique<Misc::NetworkGameTime>(*this);
  if (!kit_) {
    if (!std::exchange(noRelayLogged_, true)) Debug::Log("Real-time: no relay address, live fights are offline");
    // Ends the session and destroys the game object, so nothing may follow this call. The log line
    // above it appears once per object.
    return EndWith("no relay");
  }
  kit_->LocalPlayerProperties().clear();
  // SerializationRate also sets the pace of PublishPing.
  kit_->SendRate = 20;
  kit_->SerializationRate = 10;
  // Offline there is no server to reach, so the region is ignored and the room is made directly.
  if (kit_->OfflineMode) return kit_->CreateOfflineRoom(appUniqueName_);
  kit_->Connect(appUniqueName_, forcedRegion_);
}

void PhotonConnection::ConnectUsingMatchmaking(const std::string& appID, const std::string& region,
                                               const std::string& roomName, int32_t playersCount) {
  // Arms the timeout that Update checks. The room name stored below is used later, when
  // OnConnectedToMaster joins or creates that room.
  matchmakingStartedTime_ = ::Engine::Time::CurrentTime();
  ZombieViewIds.clear();
  gameTimeInternal_ = std::make_unique<Misc::NetworkGameTime>(*this);
  // Clamped before the cast because a uint8_t would wrap: 300 would turn into 44, but here becomes
  // 255, and -1 becomes 0.
  Networking::defaultMaxPlayers = static_cast<uint8_t>(std::clamp(playersCount, 0, 255));
  matchmakingRoomName_ = roomName;
  if (!kit_) {
    if (!std::exchange(noRelayLogged_, true)) Debug::Log("Real-time: no relay address, live fights are offline");
    return EndWith("no relay");
  }
  kit_->LocalPlayerProperties().clear();
  kit_->AppId = appID;
  kit_->Connect("1", StringToRegion(region));
}

void PhotonConnection::ConnectUsingCustomMatchmaking(const std::string& appID, const std::string& appUniqueName,
                                                     const std::string& gameVersion, int32_t playersCount,
                                                     const MatchmakingSetup& matchmakingSetup, Region region) {
  if (kit_) kit_->LocalPlayerProperties().clear();
  gameTimeInternal_ = std::make_unique<Misc::NetworkGameTime>(*this);
  Networking::defaultMaxPlayers = static_cast<uint8_t>(std::clamp(playersCount, 0, 255));
  // The whole search state is set before Connect, because OnConnectedToMaster starts the first
  // query from it. The room name is passed as nullopt, since the queries choose the room.
  customMatchmakingSetup = matchmakingSetup;
  currentQuerry = 0;
  customMatchmakingQuerryInProgress = false;
  customMatchmakingSucess = false;
  Connect(appID, appUniqueName, gameVersion, std::nullopt, region);
}

// Starts the search for the query at currentQuerry. It uses kit_ without a test, so it may be
// called only when a kit exists, as in the kit callback and in RunCustomMatchmaking.
void PhotonConnection::JoinCurrentQuerry() {
  if (!customMatchmakingSetup || currentQuerry >= customMatchmakingSetup->querries().size())
    return Debug::LogError("Custom matchmaking: no query to run");
  const MatchmakingSetup& setup = *customMatchmakingSetup;
  kit_->JoinRandomRoom({setup.bucket, Kit::LobbyType::SqlLobby}, Networking::defaultMaxPlayers,
                       setup.querries()[currentQuerry].querryRaw(), Kit::MatchmakingMode::FillRoom);
}

void PhotonConnection::CustomMatchmakingRoomEntered() {
  // The query's time to live counts from entering a room, not from the start of the search, so a
  // slow join does not shorten the wait for players.
  customMatchmakingLastQuerryStartTime = ::Engine::Time::CurrentTime();
  customMatchmakingQuerryInProgress = true;
  // Counts playersInternal_, so RebuildPlayers must have run for this room first; OnJoinedRoom
  // keeps that order.
  if (playersInternal_.size() == Networking::defaultMaxPlayers) customMatchmakingSucess = true;
}

// Gives up a room that did not fill in time and moves on to the next query. The result tells
// Update whether to go on with the frame: false means the last query ran out or a listener ended
// the connection.
bool PhotonConnection::RunCustomMatchmaking() {
  if (customMatchmakingSucess || !customMatchmakingQuerryInProgress || !customMatchmakingSetup) return true;
  const auto& querries = customMatchmakingSetup->querries();
  // With a room entered at 50 and a TTL of 20, the room is kept up to and including 70 and left on
  // the first frame after it.
  if (::Engine::Time::CurrentTime() <= customMatchmakingLastQuerryStartTime + querries[currentQuerry].TTL) return true;
  // Cleared until the next room is entered, so the expired query is not handled again on the
  // following frames while the new search runs.
  customMatchmakingQuerryInProgress = false;
  Debug::Log("Finished querry: " + std::to_string(currentQuerry));
  if (currentQuerry + 1 < querries.size()) {
    ++currentQuerry;
    Debug::Log("Begin querry: " + std::to_string(currentQuerry));
    const ::Engine::LifetimeToken life = life_.Token();
    kit_->LeaveRoom(true);
    // Drops the old room's views before the next room is joined, where the same ids may belong to
    // other objects.
    ForgetRoomViews();
    // Back at the master server: the next query's search, unless a listener
    // of the change ended the connection.
    SetState(ConnectionStatus::InLobby);
    if (!life.IsAlive()) return false;
    JoinCurrentQuerry();
    return true;
  }
  Debug::Log("Last querry finished: " + std::to_string(currentQuerry));
  // No query is left, so the session ends through Networking, but only if this is still its
  // current connection.
  if (Networking::connection() == this) Networking::Disconect();
  return false;
}

void PhotonConnection::Reconnect() {
  if (!Networking::allowReconnecting) return Debug::Log("Allow Reconnect flag is disabled!");
  // The saved room name stands for the whole record: StartMatch writes the four keys together and
  // Disconect removes them together.
  if (!PlayerPrefs::HasKey(ReconnectRoomNameKey))
    return Debug::Log("Can't find previous game. Maybe it was ended in proper way or exited manualy?");
  // OnJoinedRoom reads this flag to resume the running match instead of waiting in the room for a
  // start.
  reconnectInProgress_ = true;
  if (kit_) kit_->AppId = PlayerPrefs::GetString(ReconnectAppIdKey);
  appUniqueName_ = PlayerPrefs::GetString(ReconnectAppUniqueNameKey);
  selectedRoomName_ = PlayerPrefs::GetString(ReconnectRoomNameKey);
  // A saved number may lie outside the enum, so it is limited to the range from 0 to none before
  // the cast; a missing key also gives none.
  forcedRegion_ = static_cast<Region>(
      std::clamp(PlayerPrefs::GetInt(ReconnectRegionKey, static_cast<int32_t>(Region::none)), 0,
                 static_cast<int32_t>(Region::none)));
  Connect();
}

void PhotonConnection::BecomeMasterClient() {
  if (kit_ && kit_->InRoom()) kit_->SetMasterClient(kit_->LocalActor());
}

void PhotonConnection::MatchmakingReady() {
  // Set before the event, so the timeout in Update is already off while handlers run.
  matchmakingSucess_ = true;
  matchmakingReady.Raise();
}

int32_t PhotonConnection::RoundTripTime() const { return kit_ ? kit_->RoundTripTime() : 0; }

// ---- queries ----

int32_t PhotonConnection::myID() const { return kit_ && kit_->InRoom() ? kit_->LocalActor() : -1; }

// Zero means "not known": no kit, no peer, or no time received yet. StartGame and Update rely on
// that to decide whether a start has to wait.
int32_t PhotonConnection::GetServerTime() const {
  return kit_ && kit_->PeerExists() ? kit_->ServerTimestamp() : 0;
}

bool PhotonConnection::IsMasterClient() const { return kit_ && kit_->IsMasterClient(); }

// The downcast is valid because RebuildPlayers, which fills the list, puts nothing but Player
// records into it.
std::shared_ptr<Player> PhotonConnection::PlayerOf(int32_t actor) const {
  for (const auto& player : playersInternal_)
    if (player && player->actorID() == actor) return std::static_pointer_cast<Player>(player);
  return nullptr;
}

std::shared_ptr<IPlayer> PhotonConnection::GetPlayer(int32_t ID) const { return PlayerOf(ID); }

const Kit::KitPlayer* PhotonConnection::KitPlayerOf(int32_t actor) const {
  return kit_ ? kit_->Player(actor) : nullptr;
}

NetworkValue PhotonConnection::GetRoomProperty(const std::string& key) const {
  // Outside a room the result is the same NoValue as for a missing key, so a caller cannot tell
  // the two apart.
  if (!kit_ || !kit_->InRoom()) return NoValue();
  const NetworkValue* value = Kit::FindProperty(kit_->CurrentRoom()->CustomProperties, key);
  return value ? *value : NoValue();
}

bool PhotonConnection::SetRoomProperty(const std::string& key, const NetworkValue& value) {
  if (!kit_ || !kit_->InRoom()) {
    Debug::Log("No property set becouse you are not in a room");
    return false;
  }
  // Nothing of this after the call: the sender's own report may end it.
  return kit_->SetRoomCustomProperty(key, value);
}

// ---- networked objects ----

void PhotonConnection::RegisterCustomRPCdata() { Kit::RoomKit::RegisterCustomType(NetworkInstantiateData::TypeCode); }

namespace {

// The template made at the place, or null with the warnings of a missing one.
::Engine::GameObject* Make(const std::string& path, ::Engine::Vector3 position, Quaternion rotation) {
  // A path that is not registered and a template that fails to instantiate give different
  // warnings, so the log shows which of the two happened.
  if (!::Engine::Templates::Contains(path)) {
    Debug::LogWarning("Can't load object at path '" + path + "'.");
    return nullptr;
  }
  ::Engine::GameObject* object = ::Engine::Templates::Instantiate(path);
  if (!object) {
    Debug::LogWarning("Can't instantiate prefab at path '" + path + "' in resources.");
    return nullptr;
  }
  object->GetTransform()->SetPosition(position);
  // Only the turn about the z axis is taken from the quaternion; any tilt about x or y is dropped.
  object->GetTransform()->SetEulerZ(ZDegrees(rotation));
  return object;
}

}  // namespace

::Engine::GameObject* PhotonConnection::NetworkInstantiate(const std::string& prefabPath, ::Engine::Vector3 position,
                                                           Quaternion rotation, bool sceneObject,
                                                           const std::string& alternatePrefix) {
  // Peers may be told of another template than the one made here. With prefab "Tank", prefix
  // "_far" and a registered "Tank_far", this client makes "Tank" and the others make "Tank_far".
  // If the variant is missing, they are told the plain path.
  std::string announced = prefabPath;
  if (!alternatePrefix.empty()) {
    if (::Engine::Templates::Contains(prefabPath + alternatePrefix))
      announced = prefabPath + alternatePrefix;
    else
      Debug::LogWarning("Can't find alternate variant for prefab '" + prefabPath + "' with prefix '" + alternatePrefix +
                        "'");
  }
  // The announced name is tested, not the local one, because receivers apply the same test in
  // InstantiateAnnounced and would refuse it.
  if (!IsNetworkedTemplate(announced)) {
    Debug::LogWarning("Networking: the template '" + announced + "' is not registered as networked; nothing is instantiated");
    return nullptr;
  }
  // The name travels as ASCII to a newcomer: any other is refused here, before anything is made.
  if (!IsAsciiPath(announced)) {
    Debug::LogWarning("Networking: the template path '" + announced + "' is not ASCII; nothing is instantiated");
    return nullptr;
  }
  ::Engine::GameObject* object = Make(prefabPath, position, rotation);
  if (!object) return nullptr;
  const std::vector<NetworkingView*> views = object->GetComponentsInChildren<NetworkingView>(true);
  // An object without a view has no id to share. The -1 tells receivers to make it and leave it
  // unregistered.
  if (views.empty()) {
    if (kit_) kit_->Rpc(ConnectionViewId, kInstantiateCall, {}, {announced, position, rotation, int32_t{-1}});
    return object;
  }
  NetworkingView* view = views.front();
  // Gives the view its id and owner, so it has to come before the announcement below, which
  // carries that id.
  sceneObject ? view->InitializeAsSceneObject(this, announced) : view->Initialize(this, announced);
  // An id of 0 after initialisation means that none could be allocated. Without a kit the test
  // does not apply and the object is kept as a local one.
  if (kit_ && view->viewID() == 0) {
    // Every id is held (the kit said so): an object no peer could address is not made.
    ::Engine::Object::Destroy(object);
    return nullptr;
  }
  // The announcement goes out before objectInstantiated is raised in KeepFirstView, so calls that
  // handlers make for the new view follow it.
  if (kit_) kit_->Rpc(ConnectionViewId, kInstantiateCall, {}, {announced, position, rotation, view->viewID()});
  KeepFirstView(views);
  return object;
}

// Registers the first view and ignores the rest with a warning. The list must not be empty. If the
// id is already held by a live view, no event is raised.
void PhotonConnection::KeepFirstView(const std::vector<NetworkingView*>& views) {
  if (views.size() > 1) Debug::LogWarning(kDuplicateViews);
  if (AddView(*views.front())) objectInstantiated.Raise(views.front());
}

void PhotonConnection::InstantiateAnnounced(const std::string& name, ::Engine::Vector3 position, Quaternion rotation,
                                            int32_t viewId) {
  // A second object under a held id would be a stray copy that neither
  // registry feeds: it is not made.
  if (viewId >= 0 && (HeldView(viewId) || (kit_ && kit_->FindView(viewId))))
    return Debug::Log("View with this is allready exist?!?!?");
  // Another player names the template: only one registered as networked
  // is made, judged before anything of it runs.
  if (!IsNetworkedTemplate(name))
    return Debug::LogWarning("Networking: the template '" + name + "' is not made for another player");
  ::Engine::GameObject* object = Make(name, position, rotation);
  // Objects announced with a negative id are complete at this point, as they have no view to set
  // up.
  if (!object || viewId < 0) return;
  const std::vector<NetworkingView*> views = object->GetComponentsInChildren<NetworkingView>(true);
  if (views.empty()) return;
  // The id came from the announcer, so it is given to the view as it stands and the owner is
  // derived from it; allocating a fresh id here would leave the clients disagreeing about the
  // object.
  views.front()->Initialize(viewId, NetworkingView::ViewIDToOwnerID(viewId), this, name);
  KeepFirstView(views);
}

void PhotonConnection::ForgetRoomViews() {
  // The kit has forgotten them too (it does on leaving and on joining):
  // ids start again in the next room.
  viewsListInternal_.clear();
}

// Refuses an id that a live view holds. An entry whose object is gone counts as free, because
// HeldView gives null for it, and is overwritten.
bool PhotonConnection::AddView(NetworkingView& view) {
  const int32_t id = view.viewID();
  if (HeldView(id)) {
    Debug::Log("View with this is allready exist?!?!?");
    return false;
  }
  viewsListInternal_[id] = ::Engine::Handle<NetworkingView>(&view);
  return true;
}

NetworkingView* PhotonConnection::HeldView(int32_t viewId) const {
  const auto it = viewsListInternal_.find(viewId);
  // Null covers both an unknown id and a known one whose object has been destroyed.
  return it == viewsListInternal_.end() ? nullptr : it->second.Get();
}

ViewsList PhotonConnection::viewsList() const {
  // A fresh list of the live views on each call; changing it does not touch the registry.
  ViewsList live;
  for (const auto& [id, view] : viewsListInternal_)
    if (NetworkingView* held = view.Get()) live.emplace(id, held);
  return live;
}

void PhotonConnection::OnOwnershipTransfered(int32_t viewId, int32_t newOwner, int32_t previousOwner) {
  // Listeners get -1 for a view or an actor that this client does not know, for instance a
  // previous owner who has already left the room.
  const auto known = [this](int32_t actor) { return PlayerOf(actor) ? actor : -1; };
  viewOwnershipTransfered.Raise(HeldView(viewId) ? viewId : -1, known(newOwner), known(previousOwner));
}

// Remembers ids whose destruction could not be carried out here. SyncRequestResponceRecived skips
// them, so a late synchronisation does not bring back an object that is already gone. An id is
// stored once, however often it is reported.
void PhotonConnection::OnViewDestroyFailed(int32_t viewId) {
  if (std::find(ZombieViewIds.begin(), ZombieViewIds.end(), viewId) == ZombieViewIds.end())
    ZombieViewIds.push_back(viewId);
}

// ---- interest groups and the late join ----

void PhotonConnection::EnableGroup(uint8_t group) {
  if (!kit_) return;
  // The subscription comes before the resend request: state sent again before this client receives
  // the group would not reach it.
  kit_->SetReceivingGroup(group, true);
  kit_->SetSendingGroup(group, true);
  kit_->Rpc(ConnectionViewId, kResendCall, {}, {});
}

// Leaves the group in both directions. No resend is needed, since EnableGroup asks for one when
// the group is entered again.
void PhotonConnection::DisableGroup(uint8_t group) {
  if (!kit_) return;
  kit_->SetReceivingGroup(group, false);
  kit_->SetSendingGroup(group, false);
}

bool PhotonConnection::IsGroupEnabled(uint8_t group) const { return kit_ && kit_->ReceivesGroup(group); }

// Answers another client's request. With the memory of what was sent cleared, the views no longer
// count the newcomer as having their earlier state.
void PhotonConnection::ResendFullSyncDataRecived() {
  if (!kit_) return;
  for (const auto& [id, view] : viewsListInternal_)
    if (Kit::KitView* kitView = kit_->FindView(id)) kitView->ResetSentMemory();
}

void PhotonConnection::SyncObjects() {
  if (!Networking::allowConnectAfterGameStart)
    Debug::Log("Calling SyncObjects with allowConnectAfterGameStart = false ? nope");
  if (_syncInProgress) return Debug::Log("Called synObject when syncObjects is in progress? nope");
  // The flag does three jobs: it blocks a second request, keeps SyncRoutine waiting, and lets
  // OnRpc accept the master's answer. It must be set before the routine sends its request.
  _syncInProgress = true;
  StartRoutine(SyncRoutine());
}

::Engine::Routine PhotonConnection::SyncRoutine() {
  // Sends this client's own id, because OnRpc on the master answers only when the id equals the
  // sender.
  if (kit_) kit_->Rpc(ConnectionViewId, kSyncRequestCall, {}, {myID()});
  const float started = ::Engine::Time::RealtimeSinceStartup();
  bool success = true;
  // There are two ways out: SyncRequestResponceRecived clears the flag when the answer has been
  // handled, or the timeout clears it here and records the failure.
  while (_syncInProgress) {
    co_await ::Engine::WaitForEndOfFrame{};
    // The flag is tested again after the wait, so an answer that arrived during the frame is not
    // counted as a timeout.
    if (_syncInProgress && ::Engine::Time::RealtimeSinceStartup() - started > Networking::syncObjectTimeout) {
      Debug::Log("SyncObjectFailed");
      success = false;
      _syncInProgress = false;
    }
  }
  if (success) {
    // Set before syncFinished is raised, so its handlers already see the result. After a failure
    // syncDone keeps the value it had.
    syncDone = true;
    EnableGroup(ConnectAfterStartGroup);
  }
  syncFinished.Raise(success);
}

void PhotonConnection::SyncRequestRecived(int32_t actor) {
  // Other clients stay silent, so the newcomer gets one list and not one from each player.
  if (!IsMasterClient()) return;
  if (!PlayerOf(actor)) return Debug::Log("Can't find player with id: " + std::to_string(actor));
  std::vector<NetworkValue> items;
  for (const auto& [id, view] : viewsListInternal_) {
    const NetworkingView* networked = view.Get();
    // The registry may still hold handles to destroyed objects, and those must not be made anew on
    // the newcomer's side.
    if (!networked) continue;
    NetworkInstantiateData item;
    item.prefabName = networked->prefabName();
    const ::Engine::Transform* t = networked->GetTransform();
    item.position = t->Position();
    // A physics body gives x and y, while z stays with the transform because the body is flat: a
    // body at (3, 4) on a transform with z -1 is sent as (3, 4, -1).
    if (const ::Engine::Rigidbody* body = networked->myRigidbody()) {
      const ::Engine::Vector2 p = body->Position();
      item.position = {p.x, p.y, item.position.z};
    }
    item.rotation = QuaternionFromZ(t->EulerZ());
    item.viewID = id;
    items.push_back(item.ToValue());
  }
  // Sent even when there are no objects: an empty answer still clears the newcomer's flag and
  // spares it the timeout.
  if (kit_) kit_->Rpc(ConnectionViewId, kSyncResponseCall, {Kit::RpcTarget::Kind::Actor, actor}, items);
}

void PhotonConnection::SyncRequestResponceRecived(const std::vector<NetworkValue>& items) {
  const ::Engine::LifetimeToken life = life_.Token();
  for (const NetworkValue& value : items) {
    const std::optional<NetworkInstantiateData> item = NetworkInstantiateData::FromValue(value);
    // One unreadable item costs only itself; the objects after it are still made.
    if (!item) {
      Debug::LogWarning("Networking: a synchronisation item is not an object description; it is skipped");
      continue;
    }
    const bool zombie = std::find(ZombieViewIds.begin(), ZombieViewIds.end(), item->viewID) != ZombieViewIds.end();
    // Objects that were announced while the request was under way are already held, so the list
    // may overlap with them without making copies.
    if (HeldView(item->viewID) || zombie) continue;
    InstantiateAnnounced(item->prefabName, item->position, item->rotation, item->viewID);
    // Making an object raises objectInstantiated, whose handlers may end the connection.
    if (!life.IsAlive()) return;
  }
  // Cleared after the last item, so SyncRoutine reports success only once the objects have been
  // made.
  _syncInProgress = false;
  EnableGroup(ConnectAfterStartGroup);
}

void PhotonConnection::ConnectedAfterGameStart() {
  // Room properties can change several times during the wait, and this keeps one start pending
  // instead of several.
  if (startAfterJoinRunning_) return;
  startAfterJoinRunning_ = true;
  StartRoutine(StartAfterJoinRoutine());
}

::Engine::Routine PhotonConnection::StartAfterJoinRoutine() {
  co_await ::Engine::WaitForSeconds{1};
  startAfterJoinRunning_ = false;
  // The start time is read after the wait, so the latest value in the room counts; 0 stands in
  // when it is missing or not a number.
  StartMatch(IntOf(GetRoomProperty(kStartTimeKey)).value_or(0), StartGameMode::ConnectingAfterStart);
}

// ---- commands ----

void PhotonConnection::SendInternalMessage(const Messages::InternalMessage& message) {
  if (!kit_) return;
  // The order of the values is a contract with OnRpc, which unpacks them by position.
  kit_->Rpc(ConnectionViewId, kInternalMessageCall, {Kit::RpcTarget::Kind::All},
            {message.messageID, message.parameter1, message.parameter2, message.parameter3, message.parameter4});
}

// Removes a view from both registries when it goes away. The pointer is compared as well as the
// id, so a rejected duplicate with the same id cannot remove the view that is registered.
void PhotonConnection::ViewDestroyed(INetworkingView* view) {
  if (!view) return;
  const int32_t id = view->viewID();
  const auto it = viewsListInternal_.find(id);
  const NetworkingView* held = it == viewsListInternal_.end() ? nullptr : it->second.Get();
  if (!held || static_cast<const INetworkingView*>(held) != view) return Debug::Log("This view id don't exist in list?");
  // Erasing the entry drops the handle, not the view, so held may still be used on the next line.
  viewsListInternal_.erase(it);
  if (kit_ && held->photonView) kit_->UnregisterView(id, *held->photonView);
}

void PhotonConnection::SendMessage(NetworkTargets targets, int32_t messageID, const NetworkValue& param2,
                                   const NetworkValue& param3, const NetworkValue& param4) {
  if (!kit_) return;
  Kit::RpcTarget target;
  // Any target other than Others and All sends nothing.
  if (targets == NetworkTargets::Others) target.kind = Kit::RpcTarget::Kind::Others;
  else if (targets == NetworkTargets::All) target.kind = Kit::RpcTarget::Kind::All;
  else return;
  kit_->Rpc(ConnectionViewId, kMessageCall, target, {messageID, param2, param3, param4});
}

void PhotonConnection::StartGame() {
  if (!IsMasterClient()) return Debug::Log("Trying to start game as non-master client!!!");
  // The start time is shared by all clients and must be real. While it reads 0, a new value is
  // requested and Update completes the start once one arrives.
  if (Networking::waitForServerTimeResponse && GetServerTime() == 0) {
    if (kit_) kit_->FetchServerTimestamp();
    waitingForServerTime_ = true;
    return;
  }
  StartNow();
}

void PhotonConnection::StartNow() {
  // Read once, so the local start, the call to the other clients and the room property carry the
  // same number.
  const int32_t startTime = GetServerTime();
  const ::Engine::LifetimeToken life = life_.Token();
  // The local start runs first and may end the connection through a handler, in which case nothing
  // is announced.
  StartMatch(startTime, StartGameMode::Normal);
  if (!life.IsAlive()) return;
  if (kit_) kit_->Rpc(ConnectionViewId, kStartCall, {}, {startTime});
  // Kept in the room for clients that missed the call; their OnRoomPropertiesUpdate or a reconnect
  // picks it up.
  Networking::SetRoomProperty(kStartTimeKey, startTime);
}

void PhotonConnection::StartMatch(int32_t startTime, StartGameMode mode) {
  // The master closes and hides the room so that nobody joins a running match, unless late joining
  // is allowed.
  if (IsMasterClient() && !Networking::allowConnectAfterGameStart && kit_) {
    kit_->SetRoomOpen(false);
    kit_->SetRoomVisible(false);
  }
  const ::Engine::LifetimeToken life = life_.Token();
  SetState(ConnectionStatus::InGame);
  if (!life.IsAlive()) return;
  // The clock starts before startGameRecived is raised, so handlers can already work with game
  // time. It comes after the state change, whose handlers may have ended the connection.
  if (gameTimeInternal_) gameTimeInternal_->GameStart(startTime);
  if (mode == StartGameMode::Normal && Networking::allowConnectAfterGameStart) {
    // A client present at a normal start has nothing to catch up on and counts as synchronised.
    // The master is left out below because it entered the group on joining the room.
    syncDone = true;
    if (!IsMasterClient() && Networking::allowConnectAfterGameStart_autoSyncAfterStart) EnableGroup(ConnectAfterStartGroup);
  }
  // Saves what Reconnect needs while the room is still at hand; outside a room there is no name to
  // save.
  if (Networking::allowReconnecting && kit_ && kit_->InRoom()) {
    PlayerPrefs::SetString(ReconnectRoomNameKey, kit_->CurrentRoom()->Name);
    PlayerPrefs::SetString(ReconnectAppIdKey, kit_->AppId);
    PlayerPrefs::SetString(ReconnectAppUniqueNameKey, appUniqueName_);
    PlayerPrefs::SetInt(ReconnectRegionKey, static_cast<int32_t>(forcedRegion_));
  }
  startGameRecived.Raise(startTime, mode);
}

void PhotonConnection::AddInput(std::shared_ptr<NetworkInputData> input) {
  if (!input) return;
  const float now = gameTimeInternal_ ? gameTimeInternal_->timestamp() : 0.0f;
  // The delay gives the input time to reach the others before it is due. At time 12.0 with a delay
  // of 0.2, it is stamped 12.2 and queued for 12.2 both here and there.
  input->executeTimestamp = now + inputDelay();
  const float executeTime = input->executeTimestamp;
  // Stamp and compressed form are taken before the move below, which leaves input empty.
  const int32_t compressed = input->GetCompressedInput();
  if (const std::shared_ptr<Player> me = PlayerOf(Networking::myID())) me->input().RegisterInput(std::move(input));
  if (kit_) kit_->Rpc(ConnectionViewId, kInputCall, {}, {compressed, executeTime});
}

void PhotonConnection::ReceiveInput(int32_t sender, int32_t compressed, float executeTime) {
  if (!Networking::getInputInstance) {
    // Logged once, since inputs arrive often and would flood the log until a factory is set.
    if (!std::exchange(noInputFactoryWarned_, true))
      Debug::LogWarning("Networking: a timed input arrived before the game set its input factory; it is dropped");
    return;
  }
  const std::shared_ptr<Player> player = PlayerOf(sender);
  if (!player) return;
  std::shared_ptr<NetworkInputData> input = Networking::getInputInstance();
  if (!input) return;
  // The sender's stamp is kept rather than replaced with the local time, so the input is due at
  // the same game time on each client.
  input->executeTimestamp = executeTime;
  input->DecompresInput(compressed);
  player->input().RegisterInput(std::move(input));
}

void PhotonConnection::ExecuteInputs() {
  if (!gameTimeInternal_) return;
  const ::Engine::LifetimeToken life = life_.Token();
  // A copy, because a handler may change the player list while it is being walked; the shared
  // pointers keep the records alive.
  const PlayerList players = playersInternal_;
  for (const auto& entry : players) {
    auto player = std::static_pointer_cast<Player>(entry);
    // A handler may add inputs (and so trim the queue) while it runs.
    const auto queue = player->inputInternal.inputInternal;
    for (const auto& input : queue) {
      // Stopping at the first input that is not due relies on a queue ordered by time. At 12.5,
      // with 12.2 already executed and 12.2, 12.4 and 12.6 queued, the first is skipped, 12.4
      // runs, and 12.6 ends the loop.
      if (input->executeTimestamp > gameTimeInternal_->timestamp()) break;
      if (input->executeTimestamp <= player->inputInternal.lastExecutedTimestampe) continue;
      // Recorded before the event, so an input counts as executed even if its handler ends the
      // connection or causes another pass.
      player->inputInternal.lastExecutedTimestampe = input->executeTimestamp;
      executeInput.Raise(*player, *input);
      if (!life.IsAlive()) return;
    }
  }
}

void PhotonConnection::Disconect() {
  // A deliberate exit leaves nothing to return to, so a later Reconnect finds no room. With the
  // flag off, the record survives.
  if (Networking::allowReconnecting && removeReconnectDataOnDisconnect) {
    PlayerPrefs::DeleteKey(ReconnectRoomNameKey);
    PlayerPrefs::DeleteKey(ReconnectAppIdKey);
    PlayerPrefs::DeleteKey(ReconnectAppUniqueNameKey);
    PlayerPrefs::DeleteKey(ReconnectRegionKey);
  }
  if (kit_) {
    // With callbacks attached, the kit's own disconnect report could reach EndWith first and
    // replace the reason given below.
    kit_->SetCallbacks(nullptr);
    kit_->Disconnect();
  }
  EndWith("manual disconect");
}

void PhotonConnection::EndWith(const std::string& reason) {
  if (kit_) kit_->SetCallbacks(nullptr);
  // Once: an end reached again from a handler of this one changes nothing.
  if (!life_.IsAlive()) return;
  // Ended before any event is raised, so methods further up the call stack find their tokens dead
  // and return.
  life_.End();
  // A handler may destroy the object (outside a frame it goes at once).
  const ::Engine::Handle<PhotonConnection> self(this);
  SetState(ConnectionStatus::NotConnected);
  // The handle is tested after each event because members may no longer be touched once a handler
  // has destroyed the object.
  if (!self) return;
  disconected.Raise(reason);
  if (self) ::Engine::Object::Destroy(GetGameObject());
}

void PhotonConnection::SetState(ConnectionStatus state) {
  // The new state is in place before the event, so handlers that read it see the current value.
  // Setting the same state again raises nothing.
  const ConnectionStatus previous = std::exchange(connectionStateInternal_, state);
  if (previous != state) connectionStateChanged.Raise(previous, state);
}

// ---- kit reports ----

Kit::RoomOptions PhotonConnection::RoomOptionsForSize() const {
  Kit::RoomOptions options;
  options.MaxPlayers = Networking::defaultMaxPlayers;
  return options;
}

// Chooses the way into a room by connection mode. It also raises InLobby, so a listener may end
// the session before any room is asked for.
void PhotonConnection::OnConnectedToMaster() {
  const ::Engine::LifetimeToken life = life_.Token();
  SetState(ConnectionStatus::InLobby);
  if (!life.IsAlive()) return;
  const ConnectionMode mode = Networking::connectionMode();
  if (mode == ConnectionMode::Matchmaking) {
    Kit::RoomOptions options = RoomOptionsForSize();
    // Hidden from random joins; players get in by asking for the same room name.
    options.IsVisible = false;
    return kit_->JoinOrCreateRoom(matchmakingRoomName_, options, {"MATCHMAKING", Kit::LobbyType::Default});
  }
  if (mode == ConnectionMode::PlainRoom && selectedRoomName_) {
    Kit::RoomOptions options = RoomOptionsForSize();
    options.IsVisible = false;
    return kit_->JoinOrCreateRoom(*selectedRoomName_, options, {"SELECTED_ROOM", Kit::LobbyType::Default});
  }
  if (mode == ConnectionMode::PlainRoom) {
    // Returns to the last room if slots are reserved for at least one second, the kit is online
    // and a name was saved; otherwise any random room will do. OnJoinRoomFailed empties the saved
    // name, so a failed return is not tried again at the next connection.
    const std::string last = PlayerPrefs::GetString(PhotonLastRoomKey);
    if (Networking::slotReservationTimeInSeconds < 1 || kit_->OfflineMode || last.empty())
      return kit_->JoinRandomRoom({}, 0, {});
    return kit_->RejoinRoom(last);
  }
  if (mode == ConnectionMode::CustomMatchmaking && customMatchmakingSetup) return JoinCurrentQuerry();
  Debug::Log("Connection mode: " + std::to_string(static_cast<int32_t>(mode)) + " Not Recognized!");
}

void PhotonConnection::OnJoinRandomFailed(int16_t, const std::string&) {
  // Written directly, so no state event is raised here.
  connectionStateInternal_ = ConnectionStatus::InLobby;
  if (Networking::connectionMode() == ConnectionMode::CustomMatchmaking && customMatchmakingSetup) {
    const MatchmakingSetup& setup = *customMatchmakingSetup;
    Debug::Log("No room for querry: " + setup.querries()[currentQuerry].querryRaw());
    Kit::RoomOptions options = RoomOptionsForSize();
    // The new room carries the parameters of this search, both as properties and in the lobby's
    // list, since a lobby filter can match only what the lobby is told. Other players' queries can
    // then find the room.
    for (const auto& [id, parameter] : setup.parameters()) {
      const NetworkValue value = parameter.type() == ParameterType::Int ? NetworkValue(parameter.intValue())
                                                                         : NetworkValue(parameter.stringValue());
      Kit::SetProperty(options.CustomRoomProperties, ParameterName(id), value);
      options.CustomRoomPropertiesForLobby.push_back(ParameterName(id));
    }
    return kit_->CreateRoom({}, options, {setup.bucket, Kit::LobbyType::SqlLobby});
  }
  Kit::RoomOptions options = RoomOptionsForSize();
  // The product is formed in 64 bits: 60 seconds gives 60000 ms, while 3,000,000 seconds would be
  // 3,000,000,000 ms and is held at the int32_t maximum of 2,147,483,647.
  if (Networking::slotReservationTimeInSeconds > 0) {
    options.EmptyRoomTtl = 10000;
    // Saturated: a reservation of years is no reason to wrap to none.
    options.PlayerTtl = static_cast<int32_t>(std::min<int64_t>(
        int64_t{Networking::slotReservationTimeInSeconds} * 1000, std::numeric_limits<int32_t>::max()));
  }
  kit_->CreateRoom({}, options, {});
}

void PhotonConnection::OnJoinedRoom() {
  // Comes first, so that views added from here on belong to the new room.
  ForgetRoomViews();
  // Every handler below may end this connection (and outside a frame destroy it).
  const ::Engine::LifetimeToken life = life_.Token();
  // The late comers' group is settled before anyone hears of the room.
  if (Networking::allowConnectAfterGameStart && !kit_->OfflineMode)
    IsMasterClient() ? EnableGroup(ConnectAfterStartGroup) : DisableGroup(ConnectAfterStartGroup);
  SetState(ConnectionStatus::InRoom);
  if (!life.IsAlive()) return;
  Debug::Log("Real-time: room " + kit_->CurrentRoom()->Name + " joined as actor " + std::to_string(kit_->LocalActor()));
  // The player records must exist before properties are reported, because ReportProperties looks
  // each player up and ignores unknown ones.
  RebuildPlayers(std::nullopt);
  if (!life.IsAlive()) return;
  // A copy: a handler may leave the room and change the kit's list.
  const std::vector<Kit::KitPlayer> present = kit_->PlayerList();
  for (const Kit::KitPlayer& player : present) {
    // Properties of the players already present are replayed to listeners; the local player's own
    // are left out.
    if (!player.IsLocal) ReportProperties(player, player.CustomProperties);
    if (!life.IsAlive()) return;
  }
  const ConnectionMode mode = Networking::connectionMode();
  // The player who fills the room finds it full on arrival; those already inside learn it from
  // OnPlayerEnteredRoom.
  if (mode == ConnectionMode::Matchmaking && playersInternal_.size() == Networking::defaultMaxPlayers) MatchmakingReady();
  if (mode == ConnectionMode::CustomMatchmaking) CustomMatchmakingRoomEntered();
  if (!life.IsAlive()) return;
  if (reconnectInProgress_) {
    // The list includes this client, so a size of 1 means that nobody is left to play with, and
    // the reconnect is given up.
    if (kit_->PlayerList().size() <= 1) return Disconect();
    reconnectInProgress_ = false;
    StartMatch(IntOf(GetRoomProperty(kStartTimeKey)).value_or(0), StartGameMode::Reconnecting);
    if (!life.IsAlive()) return;
  }
  // Tested again because a handler above may have left the room. The name is used by
  // OnConnectedToMaster to return to it.
  if (!kit_->OfflineMode && kit_->InRoom()) PlayerPrefs::SetString(PhotonLastRoomKey, kit_->CurrentRoom()->Name);
}

// Brings playersInternal_ in line with the kit's list. With records 1, 2 and 3, a kit list of 1
// and 3, and 2 as departed, the records of 1 and 3 are kept and playerDisconected is raised with
// the old record of 2.
void PhotonConnection::RebuildPlayers(std::optional<int32_t> departed) {
  const PlayerList previous = playersInternal_;
  PlayerList next;
  for (const Kit::KitPlayer& kitPlayer : kit_->PlayerList()) {
    std::shared_ptr<Player> record;
    // A known actor keeps its record, and with it the queued inputs and the identity that others
    // may hold a pointer to.
    for (const auto& old : previous)
      if (old->actorID() == kitPlayer.ActorNumber) record = std::static_pointer_cast<Player>(old);
    if (!record) {
      record = std::make_shared<Player>();
      record->Initialize(*this, kitPlayer.ActorNumber);
      newPlayers_.push_back(record);
    }
    next.push_back(record);
  }
  // Replaced before any event, so handlers that look up a player see the new list.
  playersInternal_ = std::move(next);
  const ::Engine::LifetimeToken life = life_.Token();
  // Without a listener the new players stay in newPlayers_ and are announced at the first rebuild
  // after someone subscribes.
  if (!playerConnected.Empty()) {
    // Emptied before the events are raised, so a rebuild started from a handler does not announce
    // the same players twice.
    const auto announced = std::exchange(newPlayers_, {});
    for (const auto& player : announced) {
      playerConnected.Raise(player);
      if (!life.IsAlive()) return;
    }
  }
  if (!departed) return;
  // The departed player is looked up in the previous list, as the new one no longer has to contain
  // them.
  for (const auto& old : previous) {
    if (old->actorID() != *departed) continue;
    // StartMatch may have closed the room, and a closed room would keep the departed player from
    // coming back.
    if (Networking::allowReconnecting) kit_->SetRoomOpen(true);
    playerDisconected.Raise(old);
    return;
  }
}

void PhotonConnection::ReportProperties(const Kit::KitPlayer& kitPlayer, const Kit::Properties& properties) {
  const std::shared_ptr<Player> player = PlayerOf(kitPlayer.ActorNumber);
  // A player without a record has nothing that listeners could be given, so the report is dropped.
  if (!player) return;
  const ::Engine::LifetimeToken life = life_.Token();
  // A copy: the properties may be the kit's own, which a handler may end.
  const Kit::Properties reported = properties;
  for (const auto& [key, value] : reported) {
    playerPropertyChanged.Raise(player, key, value);
    if (!life.IsAlive()) return;
  }
}

void PhotonConnection::OnPlayerEnteredRoom(const Kit::KitPlayer& player) {
  // A copy, because the reference may point into the kit's own list, which a handler can change
  // during the rebuild.
  const Kit::KitPlayer entered = player;
  const ::Engine::LifetimeToken life = life_.Token();
  RebuildPlayers(std::nullopt);
  if (!life.IsAlive()) return;
  ReportProperties(entered, entered.CustomProperties);
  if (!life.IsAlive()) return;
  // A full room ends the custom search: with the flag set, RunCustomMatchmaking no longer leaves
  // the room when the query's time runs out.
  if (Networking::connectionMode() == ConnectionMode::CustomMatchmaking &&
      playersInternal_.size() == Networking::defaultMaxPlayers)
    customMatchmakingSucess = true;
  if (playersInternal_.size() == Networking::defaultMaxPlayers) MatchmakingReady();
}

void PhotonConnection::OnPlayerLeftRoom(const Kit::KitPlayer& player) {
  const ::Engine::LifetimeToken life = life_.Token();
  RebuildPlayers(player.ActorNumber);
  if (!life.IsAlive()) return;
  // In this mode one departure ends the session for those who remain; the other modes carry on
  // with fewer players.
  if (Networking::connectionMode() == ConnectionMode::Matchmaking && Networking::connection() == this)
    Networking::Disconect("Player disconected during matchmaking", false);
}

void PhotonConnection::OnPlayerPropertiesUpdate(const Kit::KitPlayer& player, const Kit::Properties& changed) {
  ReportProperties(player, changed);
}

void PhotonConnection::OnRoomPropertiesUpdate(const Kit::Properties& changed) {
  const ::Engine::LifetimeToken life = life_.Token();
  // A match in progress when this client came: it starts after a wait.
  if (Networking::allowConnectAfterGameStart && connectionStateInternal_ != ConnectionStatus::InGame &&
      Kit::FindProperty(changed, kStartTimeKey))
    ConnectedAfterGameStart();
  for (const auto& [key, value] : changed) {
    roomPropertyChanged.Raise(key, value);
    if (!life.IsAlive()) return;
  }
}

void PhotonConnection::OnMasterClientSwitched(const Kit::KitPlayer& master) {
  const std::shared_ptr<Player> player = PlayerOf(master.ActorNumber);
  if (!player)
    return Debug::LogWarning("Master client changed but cant find new master with id: " +
                             std::to_string(master.ActorNumber));
  if (Networking::allowConnectAfterGameStart) {
    // The new master answers synchronisation requests and needs the group. A client that has not
    // synchronised stays out of it, and one that has keeps it.
    if (master.ActorNumber == myID()) EnableGroup(ConnectAfterStartGroup);
    else if (!syncDone) DisableGroup(ConnectAfterStartGroup);
  }
  masterClientChanged.Raise(player);
}

void PhotonConnection::OnPlayerActivityChanged(const Kit::KitPlayer& player) {
  playerActivityChanged.Raise(player.ActorNumber);
}

void PhotonConnection::OnJoinRoomFailed(int16_t, const std::string&) {
  // Forgets the saved room, so the next connection looks for a random one instead of failing here
  // again.
  PlayerPrefs::SetString(PhotonLastRoomKey, "");
  // Disconnecting goes through Networking, which acts on its current connection, so a replaced
  // connection must not ask for it.
  const bool facadeOwnsThis = Networking::connection() == this;
  if (Networking::connectionMode() == ConnectionMode::Matchmaking) {
    if (facadeOwnsThis) Networking::Disconect("Failed to join Room during matchmaking", false);
  } else if (Networking::enableDisconnectForOnPhotonJoinRoomFailed && facadeOwnsThis) {
    Networking::Disconect("OnPhotonJoinRoomFailed", false);
  }
}

void PhotonConnection::OnCreateRoomFailed(int16_t, const std::string&) {
  if (Networking::connectionMode() == ConnectionMode::Matchmaking && Networking::connection() == this)
    Networking::Disconect("Failed to create Room during matchmaking", false);
}

// A loss reported by the kit ends the same way as a manual one, with the kit's cause as the
// reason.
void PhotonConnection::OnDisconnected(const std::string& cause) { EndWith(cause); }

void PhotonConnection::OnRpc(int32_t viewId, const std::string& name, int32_t senderActor,
                             const std::vector<NetworkValue>& args) {
  // Calls addressed to other views are not handled here.
  if (viewId != ConnectionViewId) return;
  if (name == kMessageCall) {
    const std::optional<int32_t> id = IntOf(Arg(args, 0));
    // The message id must be a whole number; the other three values are passed on as they came,
    // with NoValue for missing ones.
    if (id) messageRecived.Raise(*id, Arg(args, 1), Arg(args, 2), Arg(args, 3));
  } else if (name == kStartCall) {
    StartMatch(IntOf(Arg(args, 0)).value_or(0), StartGameMode::Normal);
  } else if (name == kInputCall) {
    const std::optional<int32_t> compressed = IntOf(Arg(args, 0));
    const std::optional<float> executeTime = FloatOf(Arg(args, 1));
    if (compressed && executeTime) ReceiveInput(senderActor, *compressed, *executeTime);
  } else if (name == kTravelTimesCall) {
    const std::optional<float> stamp = FloatOf(Arg(args, 0)), toTT = FloatOf(Arg(args, 1));
    const std::shared_ptr<Player> player = PlayerOf(senderActor);
    // Travel time is the local game time minus the sender's stamp: received at 12.5 with a stamp
    // of 12.3, it is 0.2 seconds. The second number is handed on unchanged.
    if (player && stamp && toTT && gameTimeInternal_) player->AddTravelTimes(gameTimeInternal_->timestamp() - *stamp, *toTT);
  } else if (name == kInstantiateCall) {
    // An unsynchronised newcomer learns of objects from its synchronisation instead.
    if (Networking::allowConnectAfterGameStart && !IsGroupEnabled(ConnectAfterStartGroup) && !_syncInProgress) return;
    const std::string path = TextOf(Arg(args, 0));
    const auto* position = std::get_if<::Engine::Vector3>(&Arg(args, 1));
    const auto* rotation = std::get_if<Quaternion>(&Arg(args, 2));
    const std::optional<int32_t> id = IntOf(Arg(args, 3));
    // A template path alone is not enough: without a place, a rotation and an id the object could
    // not be made the same as at the sender.
    if (!position || !rotation || !id) return Debug::LogWarning("Networking: a malformed announcement is ignored");
    // A player announces only its own views, and the master the scene's.
    const bool own = *id < 0 || (*id < 1000 ? kit_ && senderActor == kit_->MasterClientActor()
                                            : NetworkingView::ViewIDToOwnerID(*id) == senderActor);
    // From actor 2, id 5 passes only if 2 is the master, an id from 1000 up only if 2 is its
    // owner, and a negative id passes because it claims no view.
    if (!own)
      return Debug::LogWarning("Networking: actor " + std::to_string(senderActor) + " may not announce view " +
                               std::to_string(*id) + "; it is ignored");
    InstantiateAnnounced(path, *position, *rotation, *id);
  } else if (name == kSyncRequestCall) {
    // The answer goes only to the one that asks: nobody makes the master
    // send its objects to someone else.
    const std::optional<int32_t> actor = IntOf(Arg(args, 0));
    if (actor && *actor == senderActor) SyncRequestRecived(*actor);
  } else if (name == kSyncResponseCall) {
    // Only the answer to our own request, from the master that was asked.
    if (!_syncInProgress || !kit_ || senderActor != kit_->MasterClientActor())
      return Debug::LogWarning("Networking: a synchronisation answer nobody asked for is ignored");
    // Clears the flag tested above when it finishes, so a second copy of the answer is ignored.
    SyncRequestResponceRecived(args);
  } else if (name == kResendCall) {
    ResendFullSyncDataRecived();
  } else if (name == kInternalMessageCall) {
    // A view's active state and place come only from the client that controls it.
    if (IntOf(Arg(args, 0)) == NetworkingView::ActiveStateMessage) {
      const std::optional<int32_t> id = IntOf(Arg(args, 1));
      // A missing id and an unknown view both end as null and drop the message.
      const Kit::KitView* view = id && kit_ ? kit_->FindView(*id) : nullptr;
      if (!view || !kit_->SpeaksFor(senderActor, *view)) return;
    }
    Messages::InternalMessage message;
    // Taken by position, in the order in which SendInternalMessage packs them; a value that was
    // not sent arrives as NoValue.
    message.messageID = Arg(args, 0);
    message.parameter1 = Arg(args, 1);
    message.parameter2 = Arg(args, 2);
    message.parameter3 = Arg(args, 3);
    message.parameter4 = Arg(args, 4);
    internalMessageRecived.Raise(message);
  }
}

}  // namespace Orvandel::Networking::PhotonCore
