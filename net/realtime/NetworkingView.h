#pragma once
// The component that makes one object a networked object. Initialised by
// its connection when the object is spawned or announced, it takes the
// kit's view beside it (view id, owner, creator = id / 1000, ids below
// 1000 for scene objects), writes the object's state at the kit's
// serialisation rate on the client that controls it, and on the others
// turns what arrives into the state the game shows (setPosition), with
// rigid-body extrapolation or a replay of the game's physics step under the
// owner's timed inputs. The layer never moves the object in its steps: the
// game applies what setPosition hands it.
//
// Control: the owner, or for a scene view of owner 0 the master client.
// Without a connection every id is -1, so the view counts as the local
// player's while the facade has no connection either. Views of the local
// player and scene views made here destroy their object when the facade's
// connection ends; views announced by others stay. Main thread.

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/LifetimeGuard.h"
#include "engine/physics/Rigidbody.h"
#include "net/realtime/INetworkingView.h"
#include "net/realtime/kit/KitView.h"

namespace Orvandel::Networking {

class IConnection;
class IConnectionInternal;
class IPlayer;
namespace Messages {
struct InternalMessage;
struct NetworkViewSyncData;
}  // namespace Messages

class NetworkingView final : public ::Engine::Behaviour, public INetworkingView, public Kit::IViewObserver {
 public:
  // The internal message of a view's active state.
  static constexpr int32_t ActiveStateMessage = 1000;
  // Look-ahead of rigid-body prediction beyond the snapshot's age; the
  // snapshot is trusted this long of match time.
  static constexpr float PredictionTrustSeconds = 10;
  static constexpr float SimulationStep = 0.02f;
  // At most this many whole steps are replayed per prediction: at 10
  // snapshots a second about 5 are needed, and an owner that has stalled
  // must not cost the others thousands of physics steps every frame.
  static constexpr int MaxReplaySteps = 25;

  ::Engine::Event<const NetworkObjectData&> setPosition;
  ::Engine::Event<> gainControll;
  IConnection* myConnection = nullptr;
  SyncMode _syncMode = SyncMode::None;
  float _rigidbodyForwardPrediction = 0.2f;
  ::Engine::Handle<::Engine::Rigidbody> _myRigidbody;
  CalculatePhysics _calculatePhysics;
  std::string _prefabName;
  ::Engine::Handle<Kit::KitView> photonView;
  NetworkObjectData data;
  NetworkObjectData lastObjectData;

  static int32_t ViewIDToOwnerID(int32_t viewID) { return viewID / 1000; }

  // ---- INetworkingView ----
  int32_t viewID() const override;
  int32_t ownerID() const override;
  int32_t creatorID() const;
  bool isMine() const override;
  bool isScene() const override;
  bool isControlledByMe() const override;
  ::Engine::Event<const NetworkObjectData&>& setPositionEvent() override { return setPosition; }
  ::Engine::Event<>& gainControllEvent() override { return gainControll; }
  SyncMode syncMode() const override { return _syncMode; }
  void SetSyncMode(SyncMode mode) override { _syncMode = mode; }
  float rigidbodyForwardPrediction() const override { return _rigidbodyForwardPrediction; }
  void SetRigidbodyForwardPrediction(float seconds) override { _rigidbodyForwardPrediction = seconds; }
  ::Engine::Rigidbody* myRigidbody() const override { return _myRigidbody.Get(); }
  void SetMyRigidbody(::Engine::Rigidbody* body) override { _myRigidbody = body; }
  const CalculatePhysics& calculatePhysics() const override { return _calculatePhysics; }
  void SetCalculatePhysics(CalculatePhysics physics) override { _calculatePhysics = std::move(physics); }
  const std::string& prefabName() const { return _prefabName; }

  // ---- initialisation, by the connection ----
  // A new object of the local player.
  void Initialize(IConnection* connection, const std::string& prefabName);
  // A new scene object.
  void InitializeAsSceneObject(IConnection* connection, const std::string& prefabName);
  // An object another client announced.
  void Initialize(int32_t viewID, IConnection* connection, const std::string& prefabName);
  void Initialize(int32_t viewID, int32_t ownerID, IConnection* connection, const std::string& prefabName);

  // ---- state ----
  void SetNetworkActive(bool active, bool resetPosition);
  void VelmoNetworking_onMessageRecived(const Messages::InternalMessage& message);
  // Clears the kit's memory of what it sent; the state travels whole anyway.
  void ResendFullSyncData();
  void NetworkViewSyncDataRecived(const Messages::NetworkViewSyncData& sync);
  NetworkObjectData PredictObjectData();
  NetworkObjectData PredictNextStep(const NetworkObjectData& objectData,
                                    const std::shared_ptr<NetworkInputData>& lastInputData, float deltaTime);
  // The owner's input in force at match time t; a fresh factory input
  // (null without a factory) when none is.
  std::shared_ptr<NetworkInputData> GetLastInputData(float timestamp);
  // The owner's input in force at the time; a fresh one when it has none.
  static std::shared_ptr<NetworkInputData> InputInForce(IPlayer* owner, float timestamp);
  void FillLastObjectData();
  void OnSerializeView(Kit::ViewStream& stream) override;

  // ---- engine ----
  void Start() override;
  void FixedUpdate() override;
  void OnDestroy() override;

 private:
  // The connection that initialised the view, while it lasts.
  IConnection* Connection() const;
  IConnectionInternal* Internal() const;
  Kit::KitView* Kit() const { return photonView.Get(); }
  void Disconected(const std::string& reason);
  void Connection_masterClientChanged(const std::shared_ptr<IPlayer>& master);
  void SubscribeMasterChanges();
  void Place(::Engine::Vector3 position, Quaternion rotation);
  // A peer's send time, or the arrival time when it is not a usable clock value.
  static float TrustedSendTime(float sent);
  ::Engine::Vector3 CurrentPosition() const;
  Quaternion CurrentRotation() const;

  ::Engine::LifetimeToken connectionLife_;
  bool masterSubscribed_ = false;
  bool disconnectSubscribed_ = false;
};

}  // namespace Orvandel::Networking
