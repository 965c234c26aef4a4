/*
 * Carries one object's state between clients through lastObjectData, the snapshot that sending,
 * receiving and prediction share. On the controlling client OnSerializeView writes the live state
 * to the kit's stream; elsewhere the same method, or NetworkViewSyncDataRecived, overwrites the
 * snapshot, and FixedUpdate turns it into the state raised on setPosition. The active state
 * travels separately, as an internal message from SetNetworkActive. Initialize has to run first,
 * since the ids, the control checks and the subscriptions rest on the connection and kit view it
 * stores; OnDestroy takes those subscriptions back.
 */
#include "net/realtime/NetworkingView.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "net/realtime/IConnectionInternal.h"
#include "net/realtime/Networking.h"
#include "net/realtime/Rotation.h"
#include "net/realtime/kit/RoomKit.h"
#include "net/realtime/messages/ParameterMessages.h"
#include "net/realtime/messages/ViewMessages.h"

namespace Orvandel::Networking {

using ::Engine::Debug;

namespace {

bool KnownMode(ConnectionMode mode) { return mode == ConnectionMode::PlainRoom || mode == ConnectionMode::Matchmaking; }

// How many values a held early state needs for each mode.
size_t ValuesOf(SyncMode mode) {
  // These counts mirror the SendNext calls of each mode in OnSerializeView and must change with
  // them; a count too high would make Initialize drop complete early states.
  switch (mode) {
    case SyncMode::PositionRotation: return 2;
    case SyncMode::RigidbodyPrediction: return 5;
    case SyncMode::SimulatedPhysicsPredition: return 3;
    default: return 0;
  }
}

::Engine::Vector3 Vector3Of(const NetworkValue& value, ::Engine::Vector3 fallback) {
  // A value of another type yields the fallback, so a malformed field leaves the caller's present
  // value in place.
  if (const auto* v = std::get_if<::Engine::Vector3>(&value)) return *v;
  return fallback;
}
Quaternion QuaternionOf(const NetworkValue& value, Quaternion fallback) {
  if (const auto* q = std::get_if<Quaternion>(&value)) return *q;
  return fallback;
}
float FloatOf(const NetworkValue& value, float fallback) {
  if (const auto* f = std::get_if<float>(&value)) return *f;
  return fallback;
}

}  // namespace

// ---- identity ----

IConnection* NetworkingView::Connection() const { return connectionLife_.IsAlive() ? myConnection : nullptr; }

// A dynamic_cast of null gives null, so one null test by the caller covers both an ended
// connection and one without the internal interface.
IConnectionInternal* NetworkingView::Internal() const { return dynamic_cast<IConnectionInternal*>(Connection()); }

int32_t NetworkingView::viewID() const {
  if (!Connection()) return -1;
  if (!KnownMode(Networking::connectionMode())) {
    Debug::LogWarning("can't recognize connection mode");
    return -1;
  }
  return Kit() ? Kit()->viewID : -1;
}

int32_t NetworkingView::ownerID() const {
  if (!Connection()) return -1;
  if (!KnownMode(Networking::connectionMode())) {
    Debug::LogWarning("can't recognize connection mode");
    return -1;
  }
  return Kit() ? Kit()->ownerActor : -1;
}

int32_t NetworkingView::creatorID() const {
  if (!Connection() || Networking::connectionMode() != ConnectionMode::PlainRoom) return -1;
  return Kit() ? Kit()->CreatorActor() : -1;
}

bool NetworkingView::isMine() const { return ownerID() == Networking::myID(); }

bool NetworkingView::isScene() const {
  if (KnownMode(Networking::connectionMode())) return creatorID() == 0;
  return ownerID() == Networking::sceneObjectPlayerID;
}

bool NetworkingView::isControlledByMe() const {
  return isMine() || (isScene() && ownerID() == 0 && Networking::isMasterClient());
}

// ---- initialisation ----

void NetworkingView::Initialize(IConnection* connection, const std::string& prefabName) {
  // The id -1 asks the four-argument overload to allocate one for the local actor, as -2 asks for
  // a scene id. The local player is entered as owner in both cases.
  Initialize(-1, connection ? connection->myID() : -1, connection, prefabName);
  Networking::DisconectedEvent.Add(::Engine::Delegate<void(const std::string&)>::Bind(this, &NetworkingView::Disconected));
  disconnectSubscribed_ = true;
}

void NetworkingView::InitializeAsSceneObject(IConnection* connection, const std::string& prefabName) {
  Initialize(-2, connection ? connection->myID() : -1, connection, prefabName);
  Networking::DisconectedEvent.Add(::Engine::Delegate<void(const std::string&)>::Bind(this, &NetworkingView::Disconected));
  disconnectSubscribed_ = true;
}

void NetworkingView::Initialize(int32_t viewID, IConnection* connection, const std::string& prefabName) {
  // Id 2003 gives owner 2, while id 7 gives owner 0, which matches no player and leaves control of
  // a scene view to the master client.
  Initialize(viewID, ViewIDToOwnerID(viewID), connection, prefabName);
}

void NetworkingView::Initialize(int32_t viewID, int32_t ownerID, IConnection* connection, const std::string& prefabName) {
  _prefabName = prefabName;
  myConnection = connection;
  auto* internal = dynamic_cast<IConnectionInternal*>(connection);
  if (!internal) {
    Debug::LogError("Networking view: the connection carries no internal messages; the view stays unregistered");
    // With the pointer cleared, Connection() returns null: the ids read -1 and OnDestroy has no
    // connection to unsubscribe from.
    myConnection = nullptr;
    return;
  }
  // Must be stored before anything below asks for Connection(), which hands out the raw pointer
  // only while this token is alive.
  connectionLife_ = internal->ConnectionLife();
  internal->internalMessageRecived.Add(
      ::Engine::Delegate<void(const Messages::InternalMessage&)>::Bind(this, &NetworkingView::VelmoNetworking_onMessageRecived));
  if (!KnownMode(Networking::connectionMode())) return Debug::Log("Connection mode not recognized");

  Kit::KitView* kitView = GetComponent<Kit::KitView>();
  if (!kitView) kitView = GetGameObject()->AddComponent<Kit::KitView>();
  // The handle and the owner are set before the first scene or control check, because ownerID()
  // and creatorID() read them through Kit().
  photonView = kitView;
  kitView->ownerActor = ownerID;
  kitView->observed = this;
  if (_syncMode != SyncMode::None) kitView->synchronization = Kit::ViewSynchronization::ReliableDeltaCompressed;
  Kit::RoomKit* kit = internal->kit();
  if (viewID == -2) {
    // Without a kit the id falls to 0, and the view is neither registered nor given an early
    // state.
    kitView->viewID = kit ? kit->AllocateSceneViewID() : 0;
    SubscribeMasterChanges();
  } else if (viewID == -1) {
    kitView->viewID = kit ? kit->AllocateViewID(kit->LocalActor()) : 0;
  } else {
    kitView->viewID = viewID;
    // Asked only once the id is in place, since isScene() takes the creator from the kit view.
    if (isScene()) SubscribeMasterChanges();
  }
  kitView->instantiationId = kitView->viewID;
  kitView->isRuntimeInstantiated = true;
  if (kit && !kit->RegisterView(*kitView)) {
    Debug::LogWarning("Networking: view id " + std::to_string(kitView->viewID) +
                      " is held by another view; this one gets no data");
  } else if (kit) {
    // Reached only after a successful registration. The client in control does not adopt the
    // state, as its own object is the source of it.
    if (std::optional<std::vector<NetworkValue>> early = kit->TakeEarlyState(*kitView)) {
      // A state that lacks values of this mode is dropped, not adopted.
      if (!isControlledByMe() && (_syncMode == SyncMode::None || early->size() >= ValuesOf(_syncMode)))
        kitView->lastReceived = std::move(*early);
    }
  }
  // The object's present place becomes the first snapshot, so FixedUpdate has a real position to
  // raise before any data arrives.
  FillLastObjectData();
}

void NetworkingView::SubscribeMasterChanges() {
  IConnection* connection = Connection();
  // The flag keeps a second call from adding the delegate twice and tells OnDestroy that there is
  // one to remove.
  if (!connection || masterSubscribed_) return;
  connection->masterClientChanged.Add(
      ::Engine::Delegate<void(const std::shared_ptr<IPlayer>&)>::Bind(this, &NetworkingView::Connection_masterClientChanged));
  masterSubscribed_ = true;
}

void NetworkingView::Connection_masterClientChanged(const std::shared_ptr<IPlayer>& master) {
  // Raised only on the client that has just become master; a null master raises nothing.
  if (master && master->actorID() == Networking::myID()) gainControll.Raise();
}

// ---- state ----

::Engine::Vector3 NetworkingView::CurrentPosition() const {
  const ::Engine::Vector3 at = GetTransform()->Position();
  if (const ::Engine::Rigidbody* body = _myRigidbody.Get()) {
    // The body is two-dimensional, so it supplies x and y while the depth comes from the
    // transform.
    const ::Engine::Vector2 p = body->Position();
    return {p.x, p.y, at.z};
  }
  return at;
}

Quaternion NetworkingView::CurrentRotation() const { return QuaternionFromZ(GetTransform()->EulerZ()); }

void NetworkingView::Place(::Engine::Vector3 position, Quaternion rotation) {
  ::Engine::Transform* t = GetTransform();
  if (::Engine::Rigidbody* body = _myRigidbody.Get()) {
    body->MovePosition({position.x, position.y});
    // Writes back the transform's own x and y and changes only z, leaving the movement in the
    // plane to the body.
    t->SetPosition({t->Position().x, t->Position().y, position.z});
  } else {
    t->SetPosition(position);
  }
  t->SetEulerZ(ZDegrees(rotation));
}

float NetworkingView::TrustedSendTime(float sent) {
  // A state is taken moments before it arrives; a time that is not a number
  // or lies further from our clock than a snapshot is ever trusted is
  // refused, and the state counts as taken on arrival.
  const float now = Networking::timestamp();
  // With the clock at 100, a send time of 99.9 is kept, while 85 lies 15 seconds away, beyond the
  // limit of 10, and becomes 100.
  return std::isfinite(sent) && std::fabs(now - sent) <= PredictionTrustSeconds ? sent : now;
}

void NetworkingView::FillLastObjectData() {
  // PredictObjectData measures the state's age from this time, so it has to be renewed together
  // with the position and rotation.
  lastObjectData.sendTimestamp = Networking::timestamp();
  lastObjectData.position = CurrentPosition();
  lastObjectData.rotation = CurrentRotation();
}

// The writing and reading halves must agree on the order and number of values in each mode,
// because the stream is read by position alone.
void NetworkingView::OnSerializeView(Kit::ViewStream& stream) {
  ::Engine::Rigidbody* body = _myRigidbody.Get();
  if (stream.isWriting) {
    switch (_syncMode) {
      case SyncMode::None: return;
      case SyncMode::PositionRotation:
        stream.SendNext(CurrentPosition());
        stream.SendNext(CurrentRotation());
        return;
      case SyncMode::RigidbodyPrediction: {
        // The handle can still be empty here, for instance before Start has filled it. The body
        // found serves this call and is not stored.
        if (!body) body = GetComponent<::Engine::Rigidbody>();
        stream.SendNext(Networking::timestamp());
        if (body) {
          const ::Engine::Vector2 p = body->Position(), v = body->Velocity();
          stream.SendNext(::Engine::Vector3{p.x, p.y, GetTransform()->Position().z});
          stream.SendNext(CurrentRotation());
          stream.SendNext(::Engine::Vector3{v.x, v.y, 0});
          stream.SendNext(::Engine::Vector3{0, 0, body->AngularVelocity()});
        } else {
          stream.SendNext(CurrentPosition());
          stream.SendNext(CurrentRotation());
          // Zero velocities stand in for the missing body, so the reader still finds five values.
          stream.SendNext(::Engine::Vector3{0, 0, 0});
          stream.SendNext(::Engine::Vector3{0, 0, 0});
        }
        return;
      }
      case SyncMode::SimulatedPhysicsPredition:
        stream.SendNext(Networking::timestamp());
        stream.SendNext(GetTransform()->Position());
        stream.SendNext(CurrentRotation());
        return;
    }
    return Debug::Log("Not recognized sync mode");
  }
  NetworkObjectData& d = lastObjectData;
  switch (_syncMode) {
    case SyncMode::PositionRotation:
      // This mode sends no time, so both timestamps of the snapshot stay as they were.
      d.position = Vector3Of(stream.ReceiveNext(), d.position);
      d.rotation = QuaternionOf(stream.ReceiveNext(), d.rotation);
      return;
    case SyncMode::RigidbodyPrediction:
      // Each value is taken from the stream whether or not its type fits, which keeps the later
      // ones aligned. A time that is not a float falls back to the previous send time, and that is
      // checked against the clock as well.
      d.sendTimestamp = TrustedSendTime(FloatOf(stream.ReceiveNext(), d.sendTimestamp));
      d.position = Vector3Of(stream.ReceiveNext(), d.position);
      d.rotation = QuaternionOf(stream.ReceiveNext(), d.rotation);
      d.velocity = Vector3Of(stream.ReceiveNext(), d.velocity);
      d.angularVelocity = Vector3Of(stream.ReceiveNext(), d.angularVelocity);
      // FixedUpdate extrapolates from this arrival time, not from the sender's timestamp.
      d.reciveTimestamp = Networking::timestamp();
      return;
    case SyncMode::SimulatedPhysicsPredition:
      d.sendTimestamp = TrustedSendTime(FloatOf(stream.ReceiveNext(), d.sendTimestamp));
      d.position = Vector3Of(stream.ReceiveNext(), d.position);
      d.rotation = QuaternionOf(stream.ReceiveNext(), d.rotation);
      return;
    default: return;
  }
}

void NetworkingView::NetworkViewSyncDataRecived(const Messages::NetworkViewSyncData& sync) {
  lastObjectData.position = sync.position;
  lastObjectData.rotation = sync.rotation;
  lastObjectData.sendTimestamp = TrustedSendTime(sync.timestamp);
  lastObjectData.reciveTimestamp = Networking::timestamp();
  // Only rigid-body prediction reads the velocities from a snapshot message; in the other modes
  // they keep their earlier values.
  if (_syncMode != SyncMode::RigidbodyPrediction) return;
  lastObjectData.velocity = sync.velocity;
  lastObjectData.angularVelocity = sync.angularVelocity;
}

void NetworkingView::ResendFullSyncData() {
  if (Kit::KitView* kit = Kit()) kit->ResetSentMemory();
}

std::shared_ptr<NetworkInputData> NetworkingView::GetLastInputData(float timestamp) {
  // The temporary shared pointer lives until the call has returned, so the raw pointer stays valid
  // throughout. An unknown owner gives null and thus a fresh input.
  return InputInForce(Networking::GetPlayer(ownerID()).get(), timestamp);
}

std::shared_ptr<NetworkInputData> NetworkingView::InputInForce(IPlayer* owner, float timestamp) {
  const auto fresh = [] { return Networking::getInputInstance ? Networking::getInputInstance() : nullptr; };
  if (!owner) return fresh();
  // Short: the queue keeps only the input in force and those still to come.
  const auto& queue = owner->input().input();
  // Returns the entry just before the first one still to come. With times 1, 2 and 3, a timestamp
  // of 2.5 stops at 3 and returns 2; 0.5 stops at once and gets a fresh input. An entry timed
  // exactly at the timestamp counts as in force.
  for (size_t i = 0; i < queue.size(); ++i)
    if (queue[i]->executeTimestamp > timestamp) return i == 0 ? fresh() : queue[i - 1];
  // No entry lies in the future, so the last one registered is in force.
  return queue.empty() ? fresh() : queue.back();
}

NetworkObjectData NetworkingView::PredictNextStep(const NetworkObjectData& objectData,
                                                  const std::shared_ptr<NetworkInputData>& lastInputData,
                                                  float deltaTime) {
  // Without a physics function the state comes back unchanged.
  return _calculatePhysics ? _calculatePhysics(objectData, lastInputData, deltaTime) : objectData;
}

NetworkObjectData NetworkingView::PredictObjectData() {
  // Works on a copy, so every call replays from the same snapshot and errors do not build up from
  // one prediction to the next.
  NetworkObjectData state = lastObjectData;
  if (!_calculatePhysics) return state;
  const float age = Networking::timestamp() - lastObjectData.sendTimestamp;
  // A snapshot stamped at or after the present has nothing to replay and is returned as it stands.
  if (!std::isfinite(age) || age <= 0) return state;
  // Whole steps are counted, not subtracted from a float that stops
  // shrinking once it is large; past the cap the object holds its place.
  const float capped = std::min(age, MaxReplaySteps * SimulationStep);
  // An age of 0.05 gives two whole steps of 0.02 and a remainder of 0.01; an age of 3 is first cut
  // to 0.5, which is 25 steps.
  int steps = static_cast<int>(capped / SimulationStep);
  float remaining = capped - steps * SimulationStep;
  // Float rounding can leave a tiny or even negative remainder, which must not reach the physics
  // function as a step length.
  if (remaining < 1e-6f) remaining = 0;
  float elapsed = 0;
  // The owner is looked up once for every step replayed.
  const std::shared_ptr<IPlayer> owner = Networking::GetPlayer(ownerID());
  for (; steps > 0; --steps) {
    // Each step uses the input in force at its own start, so an input that falls due during the
    // replay takes effect from the next step on.
    state = _calculatePhysics(state, InputInForce(owner.get(), lastObjectData.sendTimestamp + elapsed), SimulationStep);
    elapsed += SimulationStep;
  }
  if (remaining > 0)
    state = _calculatePhysics(state, InputInForce(owner.get(), lastObjectData.sendTimestamp + elapsed), remaining);
  return state;
}

void NetworkingView::SetNetworkActive(bool active, bool resetPosition) {
  if (GetGameObject()->ActiveSelf() != active) GetGameObject()->SetActive(active);
  Messages::InternalMessage message;
  message.messageID = ActiveStateMessage;
  message.parameter1 = viewID();
  message.parameter2 = active;
  // Place and rotation travel only with an activation; otherwise parameter3 stays unset, which
  // tells receivers to leave the object where it is.
  if (resetPosition && active) {
    FillLastObjectData();
    message.parameter3 = lastObjectData.position;
    message.parameter4 = lastObjectData.rotation;
  }
  // Without a live connection the change remains local.
  if (IConnectionInternal* internal = Internal()) internal->SendInternalMessage(message);
}

void NetworkingView::VelmoNetworking_onMessageRecived(const Messages::InternalMessage& message) {
  // The client in control ignores the message, so its object's active state cannot be switched
  // from elsewhere by this route.
  if (isControlledByMe() || IntOf(message.messageID) != ActiveStateMessage) return;
  if (IntOf(message.parameter1) != viewID()) return;
  const bool* active = std::get_if<bool>(&message.parameter2);
  // A message whose second parameter is not a bool changes nothing.
  if (!active) return;
  if (*active && !IsNone(message.parameter3)) {
    // A place or rotation of the wrong type is replaced by the object's current one.
    Place(Vector3Of(message.parameter3, CurrentPosition()), QuaternionOf(message.parameter4, CurrentRotation()));
    FillLastObjectData();
  }
  if (GetGameObject()->ActiveSelf() != *active) GetGameObject()->SetActive(*active);
}

// ---- engine ----

void NetworkingView::Start() {
  if (Networking::allowConnectAfterGameStart && Kit()) Kit()->group = IConnectionInternal::ConnectAfterStartGroup;
  if (_syncMode != SyncMode::RigidbodyPrediction) return;
  // A body already set through SetMyRigidbody takes precedence over the one found on the object.
  if (!_myRigidbody) _myRigidbody = GetComponent<::Engine::Rigidbody>();
  ::Engine::Rigidbody* body = _myRigidbody.Get();
  if (!body) return Debug::LogError("choosed rigidbody sync method but no rigidbody found on the object");
  // The game places it from setPosition; the engine's physics no longer moves it.
  if (!isControlledByMe() && myConnection && Networking::overrideKinematicFlag) body->SetIsKinematic(true);
}

void NetworkingView::FixedUpdate() {
  switch (_syncMode) {
    case SyncMode::PositionRotation:
      // The client in control only refreshes its snapshot; the others hand the received one to the
      // game without prediction.
      if (isControlledByMe()) FillLastObjectData();
      else setPosition.Raise(lastObjectData);
      return;
    case SyncMode::RigidbodyPrediction: {
      if (isControlledByMe()) return;
      // Prediction works on this copy and starts again from the snapshot in each step, leaving
      // lastObjectData as received.
      lastObjectData.CopyTo(data);
      const float now = Networking::timestamp();
      // The result replaces the whole working state, so the physics function must carry the
      // velocity and reciveTimestamp through: both are read from it below.
      if (_calculatePhysics) data = _calculatePhysics(data, GetLastInputData(now), ::Engine::Time::DeltaTime());
      const float age = now - data.reciveTimestamp;
      // At velocity 4, age 0.1 and look-ahead 0.2, the prediction lies 4 * 0.3 = 1.2 ahead. Once
      // the snapshot is 10 seconds old, the plain position is used.
      data.predictedPosition =
          std::fabs(age) < PredictionTrustSeconds ? data.position + data.velocity * (age + _rigidbodyForwardPrediction) : data.position;
      setPosition.Raise(data);
      return;
    }
    case SyncMode::SimulatedPhysicsPredition:
      // Raised before the snapshot is renewed, and on the controlling client too: its state
      // advances by the time since the previous step. Renewing first would leave an age of about
      // zero and nothing to predict.
      setPosition.Raise(PredictObjectData());
      if (isControlledByMe()) FillLastObjectData();
      return;
    default: return;
  }
}

void NetworkingView::OnDestroy() {
  // Null once the connection has gone, in which case its events must not be touched.
  if (IConnection* connection = Connection()) {
    if (masterSubscribed_)
      connection->masterClientChanged.Remove(::Engine::Delegate<void(const std::shared_ptr<IPlayer>&)>::Bind(
          this, &NetworkingView::Connection_masterClientChanged));
    connection->ViewDestroyed(this);
    // Needs no flag of its own: Initialize keeps the connection only after the cast has succeeded,
    // and it then subscribes at once.
    if (IConnectionInternal* internal = Internal())
      internal->internalMessageRecived.Remove(::Engine::Delegate<void(const Messages::InternalMessage&)>::Bind(
          this, &NetworkingView::VelmoNetworking_onMessageRecived));
  }
  // The event belongs to the facade, not to the connection, so the delegate has to go even when
  // the connection no longer exists; it would otherwise point to a destroyed view.
  if (disconnectSubscribed_)
    Networking::DisconectedEvent.Remove(
        ::Engine::Delegate<void(const std::string&)>::Bind(this, &NetworkingView::Disconected));
}

void NetworkingView::Disconected(const std::string&) {
  Networking::DisconectedEvent.Remove(
      ::Engine::Delegate<void(const std::string&)>::Bind(this, &NetworkingView::Disconected));
  // Cleared so that OnDestroy, which follows from destroying the object, does not remove the
  // delegate a second time.
  disconnectSubscribed_ = false;
  ::Engine::Object::Destroy(GetGameObject());
}

}  // namespace Orvandel::Networking
