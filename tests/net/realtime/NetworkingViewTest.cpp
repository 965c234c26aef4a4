// Networked object views on the in-process room service: their ids and
// control with and without a connection, prediction of a remote object's
// state, the state carried at the kit's rate, the active state sent over
// the network, and which views go when the connection ends.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "net/realtime/NetworkingView.h"
#include "net/realtime/Rotation.h"
#include "net/realtime/messages/ParameterMessages.h"
#include "net/realtime/messages/ViewMessages.h"
#include "tests/net/realtime/RealtimeRoomFixture.h"

namespace {

using namespace Quenthal;
using ::Orvandel::Networking::IConnection;
using ::Orvandel::Networking::NetworkingView;
using ::Orvandel::Networking::NetworkObjectData;
using ::Orvandel::Networking::SyncMode;

// Checks views by placing several of them in one engine, often two with the same id on different
// connections, and looking at what passes between them. View creates the object and sets its mode;
// a test then calls Initialize to bind it to a connection and an id. Server time moves when a test
// advances the service, and messages are handled in host steps, so most checks follow an advance,
// a step or both.
class NetworkingViews : public Testing::RealtimeRoomFixture {
 protected:
  static NetworkingView* View(const char* name, SyncMode mode = SyncMode::None) {
    auto* view = Engine::GameObject::Create(name)->AddComponent<NetworkingView>();
    view->_syncMode = mode;
    return view;
  }
  static float Now() { return Networking::timestamp(); }
  // In a room alone, after ms of match time: a view of actor 3, who is not there.
  NetworkingView* RemoteView(SyncMode mode, int64_t ms) {
    // Id 3001 lies in the thousand of actor 3, who never joins, so the local client does not
    // control the view and prediction applies to it.
    ConnectToRoom("duel");
    host.Step(4);
    Advance(ms);
    NetworkingView* view = View("Remote", mode);
    view->Initialize(3001, Networking::connection(), "Props/Ball");
    return view;
  }
  // Server time passes with the kits' keep-alive running, as in a match.
  void Advance(int64_t ms) {
    // Cuts the time into slices of at most 500 ms with a host step after each: 1200 ms becomes
    // 500, 500 and 200. Zero or less does nothing.
    for (; ms > 0; ms -= 500) {
      service.AdvanceMs(std::min<int64_t>(ms, 500));
      host.Step();
    }
  }
};

TEST_F(NetworkingViews, WithoutAConnectionEveryIdIsMinusOneAndTheViewIsMineOnlyWhileTheFacadeHasNoneEither) {
  NetworkingView* view = View("Loose");
  EXPECT_EQ(view->viewID(), -1);
  EXPECT_EQ(view->ownerID(), -1);
  EXPECT_EQ(view->creatorID(), -1);
  EXPECT_TRUE(view->isMine());
  EXPECT_TRUE(view->isControlledByMe());
  // The view was never initialised and still has no connection, but the facade now has one. That
  // alone turns the answer from mine to not mine.
  ConnectToRoom("duel");
  host.Step(4);
  ASSERT_TRUE(InRoom());
  EXPECT_FALSE(view->isMine());
  EXPECT_FALSE(view->isControlledByMe());
}

TEST_F(NetworkingViews, AViewIdSaysItsOwnerAndCreatorAndIdsBelowAThousandAreTheScenes) {
  ConnectToRoom("duel");
  host.Step(4);
  NetworkingView* announced = View("Announced");
  announced->Initialize(2001, Networking::connection(), "Props/Crate");
  // The thousands of the id name the actor: 2001 gives 2, and 5 further down gives 0, which marks
  // a scene view.
  EXPECT_EQ(announced->viewID(), 2001);
  EXPECT_EQ(announced->ownerID(), 2);
  EXPECT_EQ(announced->creatorID(), 2);
  EXPECT_FALSE(announced->isScene());
  EXPECT_FALSE(announced->isControlledByMe()) << "actor 2 is not here";

  NetworkingView* scene = View("Scene");
  scene->Initialize(5, Networking::connection(), "Props/Door");
  EXPECT_EQ(scene->creatorID(), 0);
  EXPECT_TRUE(scene->isScene());
  EXPECT_TRUE(scene->isControlledByMe()) << "a scene view of owner 0 is the master's";

  // A new local object takes the next id of the local actor's thousand.
  NetworkingView* mine = View("Mine");
  mine->Initialize(Networking::connection(), "Props/Crate");
  // The local actor is 1, so its ids begin at 1001. The kit must also find the view under this id,
  // since both sides have to agree on it.
  EXPECT_EQ(mine->viewID(), 1001);
  EXPECT_TRUE(mine->isMine());
  EXPECT_EQ(static_cast<PhotonConnection*>(Networking::connection())->kit()->FindView(1001), mine->photonView.Get());
}

TEST_F(NetworkingViews, InMatchmakingModeNoViewIsASceneView) {
  Networking::ConnectUsingMatchmaking("app", "eu", "match-1", 2);
  host.Step(4);
  NetworkingView* view = View("Scene");
  view->Initialize(5, Networking::connection(), "Props/Door");
  EXPECT_EQ(view->viewID(), 5);
  // The same id 5 belongs to a scene view in an ordinary room. Here the way of connecting decides,
  // and the creator reads -1 instead of 0.
  EXPECT_EQ(view->creatorID(), -1);
  EXPECT_FALSE(view->isScene());
}

TEST_F(NetworkingViews, RigidBodyPredictionExtrapolatesARecentSnapshotAndTrustsAnOldOneNoMore) {
  // Twenty seconds pass first, more than the 12 s age that is used below.
  NetworkingView* view = RemoteView(SyncMode::RigidbodyPrediction, 20000);
  ASSERT_FALSE(view->isControlledByMe());
  std::vector<NetworkObjectData> shown;
  // FixedUpdate hands its result to this event, with the snapshot's position and the predicted one
  // side by side.
  view->setPosition.Add([&](const NetworkObjectData& d) { shown.push_back(d); });
  view->lastObjectData.position = {1, 2, 0};
  view->lastObjectData.velocity = {1, 0, 0};
  // This mode measures age from the time of receipt, whereas the simulated mode below measures it
  // from the time of sending.
  view->lastObjectData.reciveTimestamp = Now() - 0.1f;
  view->FixedUpdate();
  ASSERT_EQ(shown.size(), 1u);
  // The velocity is 1 along x, so 1 + 1 * (0.1 + 0.2) = 1.3. Along y it is 0 and the position
  // stays 2.
  EXPECT_NEAR(shown[0].predictedPosition.x, 1.3f, 1e-3f) << "0.1 s old plus the 0.2 s look-ahead";
  EXPECT_NEAR(shown[0].predictedPosition.y, 2, 1e-6f);
  view->lastObjectData.reciveTimestamp = Now() - 12;
  view->FixedUpdate();
  ASSERT_EQ(shown.size(), 2u);
  // The velocity is still 1, so extrapolating would have moved x by more than 12. Equality shows
  // that the snapshot is used as it is.
  EXPECT_EQ(shown[1].predictedPosition, shown[1].position);
}

TEST_F(NetworkingViews, SimulatedPredictionReplaysFixedStepsAndARemainder) {
  NetworkingView* view = RemoteView(SyncMode::SimulatedPhysicsPredition, 5000);
  std::vector<float> steps;
  // Moves x by exactly the step it is given, so the final x is the total time replayed, while
  // steps records how that time was divided.
  view->SetCalculatePhysics([&](const NetworkObjectData& d, const auto&, float dt) {
    steps.push_back(dt);
    NetworkObjectData next = d;
    next.position.x += dt;
    return next;
  });
  // An age of 0.05 s is replayed as 0.02 + 0.02 + 0.01. The last step is what remains after
  // subtraction, hence its looser comparison.
  view->lastObjectData.sendTimestamp = Now() - 0.05f;
  const NetworkObjectData predicted = view->PredictObjectData();
  ASSERT_EQ(steps.size(), 3u);
  EXPECT_FLOAT_EQ(steps[0], 0.02f);
  EXPECT_FLOAT_EQ(steps[1], 0.02f);
  EXPECT_NEAR(steps[2], 0.01f, 1e-4f);
  EXPECT_NEAR(predicted.position.x, 0.05f, 1e-4f);

  view->SetCalculatePhysics({});
  EXPECT_EQ(view->PredictObjectData().position, view->lastObjectData.position) << "without a step: the snapshot";
}

TEST_F(NetworkingViews, AStalledOwnerOrAHostileTimeCostsOnlyABoundedReplay) {
  NetworkingView* view = RemoteView(SyncMode::SimulatedPhysicsPredition, 5000);
  size_t steps = 0;
  view->SetCalculatePhysics([&](const NetworkObjectData& d, const auto&, float dt) {
    ++steps;
    NetworkObjectData next = d;
    next.position.x += dt;
    return next;
  });
  // The cap counts whole steps; the extra one allows for the remainder.
  const size_t bound = NetworkingView::MaxReplaySteps + 1;

  // The owner's last snapshot is a minute old: not 3,000 steps every frame.
  view->lastObjectData.sendTimestamp = Now() - 60;
  // 60 s in steps of 0.02 s would be 3,000 calls. The position check shows that the replay stops
  // at the cap and does not drop the prediction altogether.
  const NetworkObjectData held = view->PredictObjectData();
  EXPECT_LE(steps, bound);
  EXPECT_NEAR(held.position.x, NetworkingView::MaxReplaySteps * NetworkingView::SimulationStep, 1e-3f)
      << "past the cap the object holds its place";

  // A peer's time that is no clock value is refused on arrival.
  struct Case {
    const char* what;
    float timestamp;
    // When true, timestamp is an offset from the current clock; otherwise it is the absolute value
    // to send.
    bool sinceNow;
  };
  // NaN needs its own case because every ordered comparison with it is false, so a range test
  // written as "too small or too large" would let it through.
  const Case cases[] = {
      {"far in the past", -1e9f, false},
      {"minus infinity", -INFINITY, false},
      {"not a number", NAN, false},
      {"far in the future", 1e9f, false},
      {"a minute before now", -60, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Orvandel::Networking::Messages::NetworkViewSyncData sync;
    sync.timestamp = c.sinceNow ? Now() + c.timestamp : c.timestamp;
    view->NetworkViewSyncDataRecived(sync);
    // A refused time is replaced by the time of arrival. The age is then 0, which is why the
    // prediction after it makes no steps at all.
    EXPECT_NEAR(view->lastObjectData.sendTimestamp, Now(), 1e-3f) << "counted as taken on arrival";
    steps = 0;
    view->PredictObjectData();
    EXPECT_EQ(steps, 0u);
  }
}

TEST_F(NetworkingViews, TheControllersStateReachesTheOthersAtTheKitsRateAndAnEarlyOneIsKeptForItsView) {
  // The other device was in the room first and is actor 1, so it owns id 1001. The facade's own
  // connection is actor 2.
  PhotonConnection* other = OtherAndNewcomer();
  NetworkingView* source = View("Source", SyncMode::PositionRotation);
  source->Initialize(1001, other, "Props/Crate");
  source->GetTransform()->SetPosition({40, -20, 0});
  service.AdvanceMs(100);
  host.Step(2);
  // It arrived before this device had the view.
  NetworkingView* copy = View("Copy", SyncMode::PositionRotation);
  copy->Initialize(1001, Networking::connection(), "Props/Crate");
  // The two values are position and rotation. They were sent before copy existed, so Initialize
  // must have picked them up from what was held for that id.
  EXPECT_EQ(copy->photonView->lastReceived.size(), 2u) << "a state holding both values is adopted";
  std::vector<NetworkObjectData> shown;
  copy->setPosition.Add([&](const NetworkObjectData& d) { shown.push_back(d); });

  source->GetTransform()->SetPosition({50, -10, 0});
  source->GetTransform()->SetEulerZ(90);
  host.Step(2);
  // Host steps alone send no state: the kit's rate follows server time, which has not moved since
  // the last send.
  EXPECT_NE(copy->lastObjectData.position.x, 50) << "not before the kit's next serialisation";
  service.AdvanceMs(100);
  host.Step(2);
  EXPECT_EQ(copy->lastObjectData.position, (Engine::Vector3{50, -10, 0}));
  EXPECT_NEAR(Orvandel::Networking::ZDegrees(copy->lastObjectData.rotation), 90, 1e-3f);
  ASSERT_FALSE(shown.empty());
  EXPECT_EQ(shown.back().position.x, 50);
  EXPECT_EQ(copy->GetTransform()->Position().x, 0) << "the layer leaves the moving to the game";

  // A client that does not control the view cannot move it.
  PhotonConnection* third = Device("duel");
  host.Step(4);
  NetworkingView* impostor = View("Impostor", SyncMode::PositionRotation);
  impostor->Initialize(1001, third, "Props/Crate");
  // The third client claims the view on its own side only. For the receiver the owner is still
  // actor 1, so the state must not get through.
  impostor->photonView->ownerActor = third->myID();
  impostor->GetTransform()->SetPosition({-500, 0, 0});
  service.AdvanceMs(100);
  host.Step(2);
  EXPECT_EQ(copy->lastObjectData.position.x, 50) << "the state of a view's non-owner is dropped";

  // One that lacks values of the receiver's mode is dropped.
  NetworkingView* second = View("Second", SyncMode::PositionRotation);
  second->Initialize(1002, other, "Props/Crate");
  service.AdvanceMs(100);
  host.Step(2);
  NetworkingView* rigid = View("Rigid", SyncMode::RigidbodyPrediction);
  rigid->Initialize(1002, Networking::connection(), "Props/Crate");
  // The sender's mode supplies position and rotation, which is not what the rigid body mode
  // expects, so the held state is not adopted on Initialize.
  EXPECT_TRUE(rigid->photonView->lastReceived.empty());
}

TEST_F(NetworkingViews, StatesHeldForViewsNotYetMadeAreBoundedAndGoWithTheRoom) {
  PhotonConnection* other = OtherAndNewcomer();
  // The other device controls two hundred views this one does not hold yet.
  for (int32_t id = 1001; id <= 1200; ++id) View("Source", SyncMode::PositionRotation)->Initialize(id, other, "Props/Crate");
  service.AdvanceMs(100);
  host.Step(2);
  // Makes the missing view for an id and tells whether a held state was waiting for it. Each id is
  // asked about once, since asking creates a view.
  const auto adopted = [&](int32_t id) {
    NetworkingView* copy = View("Copy", SyncMode::PositionRotation);
    copy->Initialize(id, Networking::connection(), "Props/Crate");
    return !copy->photonView->lastReceived.empty();
  };
  EXPECT_TRUE(adopted(1001));
  // The low ids are kept and the high one is not, so a full store does not push out what it
  // already holds.
  EXPECT_FALSE(adopted(1200)) << "held states are bounded";

  // Another room: what was held for the last one is not adopted there.
  EXPECT_TRUE(adopted(1002)) << "held until the room is left";
  auto* kit = static_cast<PhotonConnection*>(Networking::connection())->kit();
  kit->LeaveRoom(false);
  // Another device enters the new room first so that this one becomes actor 2. As actor 1 it would
  // own id 1003 itself, and the missing state would prove nothing.
  Device("next");
  host.Step(4);
  kit->JoinOrCreateRoom("next", {}, {});
  host.Step(2);
  ASSERT_TRUE(kit->InRoom());
  ASSERT_EQ(kit->LocalActor(), 2) << "actor 1 there is another device again";
  // 1003 was sent together with 1002, which was still held just before leaving, so leaving the
  // room is what removed it.
  EXPECT_FALSE(adopted(1003));
}

TEST_F(NetworkingViews, TheActiveStateTravelsWithThePlaceOnlyWhenShownAndReset) {
  PhotonConnection* other = OtherAndNewcomer();
  // With mode None no state is synchronised, so any place that reaches the copy came with the
  // active message.
  NetworkingView* source = View("Source");
  source->Initialize(1001, other, "Props/Crate");
  NetworkingView* copy = View("Copy");
  copy->Initialize(1001, Networking::connection(), "Props/Crate");
  source->GetTransform()->SetPosition({5, 6, 0});
  source->GetTransform()->SetEulerZ(90);
  // The first argument is the active state; the second asks for place and rotation to be sent with
  // it.
  source->SetNetworkActive(true, true);
  host.Step(2);
  EXPECT_EQ(copy->GetTransform()->Position(), (Engine::Vector3{5, 6, 0}));
  EXPECT_NEAR(copy->GetTransform()->EulerZ(), 90, 1e-3f);

  // What travels: hidden, neither place nor rotation, even when asked to reset.
  std::vector<Orvandel::Networking::Messages::InternalMessage> heard;
  auto* facade = static_cast<PhotonConnection*>(Networking::connection());
  // Added after the first message was handled, so the hiding message is the one it hears.
  // Parameter 2 carries the active state; 3 and 4 stay empty when hiding.
  facade->internalMessageRecived.Add([&](const Orvandel::Networking::Messages::InternalMessage& m) { heard.push_back(m); });
  source->GetTransform()->SetPosition({9, 9, 0});
  source->SetNetworkActive(false, true);
  host.Step(2);
  ASSERT_EQ(heard.size(), 1u);
  EXPECT_EQ(heard[0].parameter2, Orvandel::Networking::NetworkValue(false));
  EXPECT_TRUE(Orvandel::Networking::IsNone(heard[0].parameter3));
  EXPECT_TRUE(Orvandel::Networking::IsNone(heard[0].parameter4));
  EXPECT_FALSE(copy->GetGameObject()->ActiveSelf());
  // The sender applies the change to its own object too.
  EXPECT_FALSE(source->GetGameObject()->ActiveSelf());
  source->SetNetworkActive(true, false);
  host.Step(2);
  EXPECT_TRUE(copy->GetGameObject()->ActiveSelf());
  // The source has been at (9, 9) since before it was hidden, so the old place shows that showing
  // it again without the reset moved nothing.
  EXPECT_EQ(copy->GetTransform()->Position(), (Engine::Vector3{5, 6, 0})) << "no place without the reset";

  // The controlling client ignores the message: its own state stands.
  NetworkingView* mine = View("Mine");
  // Id 2001 belongs to this device's actor, so the message sent from the other device's copy must
  // not move this view.
  mine->Initialize(2001, Networking::connection(), "Props/Crate");
  NetworkingView* theirs = View("Theirs");
  theirs->Initialize(2001, other, "Props/Crate");
  theirs->GetTransform()->SetPosition({7, 7, 0});
  theirs->SetNetworkActive(true, true);
  host.Step(2);
  EXPECT_EQ(mine->GetTransform()->Position(), (Engine::Vector3{0, 0, 0}));
}

TEST_F(NetworkingViews, AClientThatBecomesMasterGainsControlOfTheSceneViews) {
  PhotonConnection* other = OtherAndNewcomer();
  NetworkingView* scene = View("Scene");
  scene->Initialize(5, Networking::connection(), "Props/Door");
  // The other device came first and is the master, and scene views follow the master.
  ASSERT_FALSE(scene->isControlledByMe());
  int gained = 0;
  scene->gainControll.Add([&] { ++gained; });
  // Destroying the object that holds the other connection takes that client out of the room, and
  // the master role passes to this one. The event must fire once, even over two steps.
  Engine::Object::Destroy(other->GetGameObject());
  host.Step(2);
  EXPECT_EQ(gained, 1);
  EXPECT_TRUE(scene->isControlledByMe());
}

TEST_F(NetworkingViews, ARemoteRigidBodyIsLeftToTheGameAndOneWithoutABodyIsNamed) {
  ConnectToRoom("duel");
  host.Step(4);
  NetworkingView* remote = View("Remote", SyncMode::RigidbodyPrediction);
  // The body is added before Initialize, so it is there when the view looks for one.
  auto* body = remote->GetGameObject()->AddComponent<Engine::Rigidbody>();
  remote->Initialize(3001, Networking::connection(), "Props/Ball");
  NetworkingView* bodiless = View("Bodiless", SyncMode::RigidbodyPrediction);
  bodiless->Initialize(3002, Networking::connection(), "Props/Ball");
  host.Step();
  EXPECT_EQ(remote->myRigidbody(), body);
  // A kinematic body is not moved by forces, so local physics does not compete with the positions
  // received.
  EXPECT_TRUE(body->IsKinematic());
  // Both views use the same mode, so a count of one means that the view with a body logged
  // nothing.
  EXPECT_EQ(log.Count(Engine::LogType::Error, "choosed rigidbody sync method but no rigidbody found on the object"), 1u);
}

TEST_F(NetworkingViews, TheLocalPlayersViewsGoWithTheConnectionAndAnnouncedOnesStay) {
  ConnectToRoom("duel");
  host.Step(4);
  NetworkingView* mine = View("Mine");
  mine->Initialize(Networking::connection(), "Props/Crate");
  NetworkingView* scene = View("Scene");
  scene->InitializeAsSceneObject(Networking::connection(), "Props/Door");
  NetworkingView* announced = View("Announced");
  announced->Initialize(3001, Networking::connection(), "Props/Crate");
  // Handles instead of the raw pointers, because a handle tests false once its object is
  // destroyed, while reading a dangling pointer would be undefined.
  const Engine::Handle<NetworkingView> a(mine), b(scene), c(announced);
  Networking::Disconect();
  host.Step(2);
  EXPECT_FALSE(a);
  EXPECT_FALSE(b);
  ASSERT_TRUE(c);
  // The view outlives its connection and answers -1, like one that was never initialised.
  EXPECT_EQ(c->viewID(), -1) << "its connection has ended";
  // The end of the connection leaves this object alive, so the test destroys it itself and steps
  // once more to let that take effect.
  Engine::Object::Destroy(c->GetGameObject());
  host.Step();
}

}  // namespace
