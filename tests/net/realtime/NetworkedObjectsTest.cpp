// Networked objects spawned across a room of the in-process service and a
// newcomer brought up to date: announced copies with and without views,
// alternate variants, templates holding two views, the synchronisation's
// answer, its refusals and its time-out, and the description it travels in.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "net/realtime/NetworkInstantiateData.h"
#include "net/realtime/NetworkingView.h"
#include "net/realtime/Rotation.h"
#include "net/realtime/kit/RoomKit.h"
#include "tests/net/realtime/RealtimeRoomFixture.h"

namespace {

using namespace Quenthal;
using ::Orvandel::Networking::INetworkingView;
using ::Orvandel::Networking::NetworkingView;
using ::Orvandel::Networking::QuaternionFromZ;
using ::Orvandel::Networking::PhotonCore::NetworkInstantiateData;

// The bytes C3 A4 are the UTF-8 form of one letter outside ASCII. This path is registered like the
// others, so a refusal of it can be put down to its characters.
const char* const kTemplates[] = {"Props/Plain",  "Props/Crate",         "Props/Crate_red", "Props/Double",
                                  "Props/Asleep", "Props/Kiste\xC3\xA4", "Props/Popup"};
// All but the popup may travel.
const char* const kNetworked[] = {"Props/Plain", "Props/Crate", "Props/Crate_red", "Props/Double", "Props/Asleep",
                                  "Props/Kiste\xC3\xA4"};

// All devices of a test live in one process and share the templates, so each copy any of them
// makes passes through Build and is counted in one list. That is how the tests see whether a peer
// made an object, made it twice or refused it.
class NetworkedObjects : public Testing::RealtimeRoomFixture {
 protected:
  NetworkedObjects() {
    for (const char* path : kTemplates)
      Engine::Templates::Register(path, [this, path] { return Build(path); });
    for (const char* path : kNetworked) PhotonConnection::RegisterNetworkedTemplate(path);
  }
  // The registered builders hold a pointer to this fixture, so they must be gone before it is.
  ~NetworkedObjects() override {
    for (const char* path : kTemplates) Engine::Templates::Unregister(path);
  }
  // Plain gets no view, Asleep one on an inactive child, Double one on the root and one on a
  // child, and the rest one on the root.
  Engine::GameObject* Build(const std::string& path) {
    Engine::GameObject* root = Engine::GameObject::Create(path);
    if (path != "Props/Plain" && path != "Props/Asleep") root->AddComponent<NetworkingView>();
    if (path == "Props/Asleep") {
      // Its only view is on an inactive child: registered, never awoken.
      Engine::GameObject* child = Engine::GameObject::Create("Inactive", root->GetTransform());
      // Switched off before the view is added, so the view is inactive from its first moment.
      child->SetActive(false);
      child->AddComponent<NetworkingView>();
    }
    if (path == "Props/Double") Engine::GameObject::Create("Inner", root->GetTransform())->AddComponent<NetworkingView>();
    // Noted as soon as it is built, so an object that is made and then thrown away still counts.
    built.push_back({path, root});
    return root;
  }
  // The facade's device (actor 1, the master) and another (actor 2).
  PhotonConnection* MasterAndOther() {
    // The facade joins first and becomes actor 1 and master. OtherAndNewcomer is the opposite
    // arrangement: there the other device is actor 1 and the facade's is the newcomer, actor 2.
    ConnectToRoom("duel");
    host.Step(4);
    PhotonConnection* other = Device("duel");
    host.Step(4);
    EXPECT_EQ(other->players().size(), 2u);
    return other;
  }
  static PhotonConnection* Facade() { return static_cast<PhotonConnection*>(Networking::connection()); }
  // A call the sender's kit sends on the connection object, as a modified client could.
  static void Forge(PhotonConnection* sender, const char* call, std::vector<Orvandel::Networking::NetworkValue> args,
                    Orvandel::Networking::Kit::RpcTarget target = {}) {
    // Goes through the kit directly and so past the checks the connection makes before it sends;
    // what stops a forged call is the receiver.
    sender->kit()->Rpc(PhotonConnection::ConnectionViewId, call, target, std::move(args));
  }
  static void Announce(PhotonConnection* sender, const std::string& path, int32_t viewId) {
    // The arguments are in the order the receiving call expects: path, position, rotation, view
    // id. An id of -1 announces a copy without a view.
    Forge(sender, "NetworkInstantiateInternal", {path, Engine::Vector3{}, QuaternionFromZ(0), viewId});
  }

  // The handle turns empty when its object is destroyed, so a test can ask about an object that
  // may be gone without touching a stale pointer.
  struct Built {
    std::string path;
    Engine::Handle<Engine::GameObject> object;
  };
  // In order of building: after one spawn between two devices, entry 0 is the spawner's copy and
  // entry 1 the peer's.
  std::vector<Built> built;
};

TEST_F(NetworkedObjects, APlainTemplateAppearsEverywhereAtItsPlaceUnregisteredAndUnannounced) {
  PhotonConnection* other = MasterAndOther();
  // Both devices count into the same number, so the 0 at the end speaks for the two of them.
  int instantiated = 0;
  other->objectInstantiated.Add([&](INetworkingView*) { ++instantiated; });
  Networking::ObjectInstantiatedEvent.Add([&](INetworkingView*) { ++instantiated; });
  ASSERT_NE(Networking::NetworkInstantiate("Props/Plain", {3, 4, 0}, QuaternionFromZ(45), false, ""), nullptr);
  host.Step(2);
  ASSERT_EQ(built.size(), 2u);
  // Entry 1 is the other device's copy, so its position and angle have travelled.
  ASSERT_TRUE(built[1].object);
  EXPECT_EQ(built[1].object->GetTransform()->Position(), (Engine::Vector3{3, 4, 0}));
  EXPECT_NEAR(built[1].object->GetTransform()->EulerZ(), 45, 1e-3f);
  EXPECT_TRUE(other->viewsList().empty());
  EXPECT_TRUE(Networking::viewsList().empty());
  EXPECT_EQ(instantiated, 0);
}

TEST_F(NetworkedObjects, ViewsAreRegisteredEverywhereAndTheOthersSeeTheAlternateVariant) {
  PhotonConnection* other = MasterAndOther();
  std::vector<int32_t> announced;
  other->objectInstantiated.Add([&](INetworkingView* v) { announced.push_back(v->viewID()); });
  // The last argument is a suffix for the others: they build "Props/Crate" + "_red", while the
  // spawner builds the plain path.
  Engine::GameObject* local = Networking::NetworkInstantiate("Props/Crate", {1, 0, 0}, {}, false, "_red");
  ASSERT_NE(local, nullptr);
  host.Step(2);
  ASSERT_EQ(built.size(), 2u);
  EXPECT_EQ(built[0].path, "Props/Crate") << "the local copy is the plain template";
  EXPECT_EQ(built[1].path, "Props/Crate_red");
  // View ids are the actor number times 1000 plus a running number, so the first of actor 1 is
  // 1001 and the first of actor 2 would be 2001.
  EXPECT_EQ(announced, std::vector<int32_t>{1001});
  ASSERT_EQ(other->viewsList().size(), 1u);
  auto* copy = dynamic_cast<NetworkingView*>(other->viewsList().at(1001));
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->prefabName(), "Props/Crate_red");
  EXPECT_EQ(Networking::viewsList().count(1001), 1u);

  // A missing variant: the plain name travels, with a warning.
  Networking::NetworkInstantiate("Props/Crate", {}, {}, false, "_blue");
  host.Step(2);
  EXPECT_TRUE(log.Contains("Can't find alternate variant for prefab 'Props/Crate' with prefix '_blue'"));
  EXPECT_EQ(built.back().path, "Props/Crate");

  // A destroyed view leaves the registry.
  Engine::Object::Destroy(local);
  // The frame lets the destruction reach the registry before it is looked at.
  host.Step();
  EXPECT_EQ(Networking::viewsList().count(1001), 0u);
}

TEST_F(NetworkedObjects, TwoViewsInOneTemplateRegisterTheFirstWithAWarning) {
  MasterAndOther();
  Engine::GameObject* object = Networking::NetworkInstantiate("Props/Double", {}, {}, false, "");
  ASSERT_NE(object, nullptr);
  host.Step(2);
  EXPECT_EQ(log.Count(Engine::LogType::Warning, "Network views not supported in childs of prefab yet"), 2u)
      << "here and on the other device";
  ASSERT_EQ(Networking::viewsList().size(), 1u);
  // The registered view is the one on the root, not the one on "Inner".
  EXPECT_EQ(dynamic_cast<NetworkingView*>(Networking::viewsList().begin()->second)->GetGameObject(), object);
}

TEST_F(NetworkedObjects, AnIdAlreadyHeldMakesNoSecondObjectAndANewMasterPassesOverTheOldMastersIds) {
  PhotonConnection* other = OtherAndNewcomer();
  int instantiated = 0;
  Networking::ObjectInstantiatedEvent.Add([&](INetworkingView*) { ++instantiated; });
  // The true asks for a scene object, whose id comes from the range 2 to 999 shared by the room
  // instead of the actor's own range. The first one is 2.
  ASSERT_NE(other->NetworkInstantiate("Props/Crate", {}, {}, true, ""), nullptr);
  host.Step(2);
  ASSERT_EQ(built.size(), 2u);
  Orvandel::Networking::Kit::KitView* first = Facade()->kit()->FindView(2);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->GetGameObject(), built[1].object.Get());

  // The same id announced again: no stray copy, no event, the first stays fed.
  Announce(other, "Props/Crate", 2);
  host.Step(2);
  // Still 2: the repeated announcement is refused before anything is built, not built and then
  // removed.
  EXPECT_EQ(built.size(), 2u);
  EXPECT_EQ(instantiated, 1);
  EXPECT_EQ(Facade()->kit()->FindView(2), first);
  EXPECT_TRUE(log.Contains("View with this is allready exist?!?!?"));

  // The old master leaves; the new one's first scene object takes a free id.
  Engine::Object::Destroy(other->GetGameObject());
  // With its connection object the old master leaves the room, and the facade's device moves up.
  // The scene object it made stays.
  host.Step(2);
  ASSERT_TRUE(Networking::isMasterClient());
  Engine::GameObject* mine = Networking::NetworkInstantiate("Props/Crate", {}, {}, true, "");
  ASSERT_NE(mine, nullptr);
  const auto* view = mine->GetComponent<NetworkingView>();
  // The new master has handed out no scene id yet, so its own count would begin at 2. That one is
  // held by the object the old master left, and it must move on to 3.
  EXPECT_EQ(view->viewID(), 3);
  EXPECT_EQ(Facade()->kit()->FindView(2), first);
  EXPECT_EQ(Networking::viewsList().size(), 2u);
}

TEST_F(NetworkedObjects, IdsWrapToThoseGivenBackAndASpawnWithNoneFreeIsNeitherMadeNorAnnounced) {
  MasterAndOther();
  struct Case {
    bool sceneObject;
    int32_t first;
    int count;
    const char* error;
  };
  // Actor 1 has the ids 1001 to 1999, which makes 999, and the scene has 2 to 999, which makes
  // 998. The loop takes them all, so one more spawn has nothing left.
  for (const Case c : {Case{false, 1001, 999, "Real-time: all 999 view ids of actor 1 are held"},
                       Case{true, 2, 998, "Real-time: all 998 scene view ids are held"}}) {
    SCOPED_TRACE(c.first);
    std::vector<Engine::GameObject*> spawned;
    for (int i = 0; i < c.count; ++i)
      spawned.push_back(Networking::NetworkInstantiate("Props/Crate", {}, {}, c.sceneObject, ""));
    ASSERT_NE(spawned.front(), nullptr);
    ASSERT_NE(spawned.back(), nullptr);
    const auto idOf = [](Engine::GameObject* object) { return object->GetComponent<NetworkingView>()->viewID(); };
    EXPECT_EQ(idOf(spawned.front()), c.first);
    // The first one's id comes back once it is destroyed.
    Engine::Object::Destroy(spawned.front());
    // The destroyed object's id is free after these frames and is now the single free one of its
    // range.
    host.Step(2);
    Engine::GameObject* again = Networking::NetworkInstantiate("Props/Crate", {}, {}, c.sceneObject, "");
    ASSERT_NE(again, nullptr);
    // The last id handed out was the end of the range, so the search must wrap to its beginning to
    // find the freed one.
    EXPECT_EQ(idOf(again), c.first);
    host.Step(2);
    const size_t made = built.size();
    // The caller gets null and not an object without an id, so it has to test the result.
    EXPECT_EQ(Networking::NetworkInstantiate("Props/Crate", {}, {}, c.sceneObject, ""), nullptr);
    host.Step(2);
    EXPECT_EQ(log.Count(Engine::LogType::Error, c.error), 1u);
    // One more than before is the spawner's own copy; a second one would mean the peer had been
    // told.
    EXPECT_EQ(built.size(), made + 1) << "made here, destroyed, and never announced";
    EXPECT_FALSE(built.back().object);
    EXPECT_EQ(Networking::viewsList().count(0), 0u);
    // The front entry still points to the object destroyed above. It is replaced so that the loop
    // below destroys living objects and no stale pointer.
    spawned.front() = again;
    for (Engine::GameObject* object : spawned) Engine::Object::Destroy(object);
    host.Step(2);
    // The second round counts its own errors from an empty log.
    log.Clear();
  }
}

TEST_F(NetworkedObjects, TheNextRoomsObjectTakesAnIdTheLastRoomsObjectStillHolds) {
  // The facade's device is actor 2 here, and the spawn by actor 1 puts a copy under 1001 into its
  // registries.
  PhotonConnection* first = OtherAndNewcomer();
  ASSERT_NE(first->NetworkInstantiate("Props/Crate", {}, {}, false, ""), nullptr);
  host.Step(2);
  ASSERT_EQ(built.size(), 2u);
  const Engine::Handle<Engine::GameObject> old = built[1].object;
  // This device moves to a room where another device is actor 1 too.
  PhotonConnection* second = Device("rematch");
  host.Step(4);
  // The room is left through the kit and the connection stays up, so the copy from "duel" lives on
  // into the next room.
  Facade()->kit()->LeaveRoom(false);
  Facade()->kit()->JoinOrCreateRoom("rematch", {}, {});
  host.Step(4);
  ASSERT_TRUE(InRoom());
  EXPECT_TRUE(Networking::viewsList().empty()) << "the last room's view is forgotten with its room";

  ASSERT_NE(second->NetworkInstantiate("Props/Crate", {}, {}, false, ""), nullptr);
  host.Step(2);
  // Entries 0 and 1 are from "duel"; 2 is the copy of the second device and 3 the one this device
  // made on its announcement. Had the old holder of 1001 still counted, there would be no entry 3.
  ASSERT_EQ(built.size(), 4u) << "made here under the id the last room's copy holds";
  const Engine::Handle<Engine::GameObject> fresh = built[3].object;
  Orvandel::Networking::Kit::KitView* live = Facade()->kit()->FindView(1001);
  ASSERT_NE(live, nullptr);
  EXPECT_EQ(live->GetGameObject(), fresh.Get());
  ASSERT_EQ(Networking::viewsList().count(1001), 1u);

  // The last room's copy goes; the new one keeps its place in both registries.
  Engine::Object::Destroy(old.Get());
  // The old copy still carries the id 1001. If its end cleared the registries by id alone, it
  // would take out the new view, so an entry may go only when it belongs to the view that is
  // ending.
  host.Step(2);
  EXPECT_EQ(Facade()->kit()->FindView(1001), live);
  ASSERT_EQ(Networking::viewsList().count(1001), 1u);
  EXPECT_EQ(dynamic_cast<NetworkingView*>(Networking::viewsList().at(1001))->GetGameObject(), fresh.Get());
}

TEST_F(NetworkedObjects, AViewGoneWithoutTellingIsSkippedWhenTheMasterAnswersANewcomer) {
  PhotonConnection* other = MasterAndOther();
  Engine::GameObject* object = Networking::NetworkInstantiate("Props/Asleep", {}, {}, false, "");
  ASSERT_NE(object, nullptr);
  // Registered although the view sits on an inactive child, so waking up is not what registers it.
  ASSERT_EQ(Networking::viewsList().size(), 1u);
  Engine::Object::Destroy(object);
  host.Step(2);
  // The view never awoke and so does not sign off when it is destroyed; the registry has to notice
  // by itself that it is gone.
  EXPECT_TRUE(Networking::viewsList().empty());
  // The master walks its registry for the answer: the gone view is passed over.
  Forge(other, "SyncRequestRecived", {other->myID()});
  // Answering makes the master read each view it has registered, so an entry left pointing at the
  // destroyed view would be used here.
  host.Step(2);
  EXPECT_TRUE(Networking::viewsList().empty());
  EXPECT_NE(Networking::NetworkInstantiate("Props/Crate", {}, {}, false, ""), nullptr) << "its id is free again";
}

TEST_F(NetworkedObjects, ANonAsciiPathAMissingTemplateOrOneThatDoesNotTravelMakesNothing) {
  MasterAndOther();
  // Registered, so only the name's characters refuse it.
  ASSERT_TRUE(Engine::Templates::Contains("Props/Kiste\xC3\xA4"));
  EXPECT_EQ(Networking::NetworkInstantiate("Props/Kiste\xC3\xA4", {}, {}, false, ""), nullptr);
  host.Step(2);
  EXPECT_TRUE(built.empty());
  EXPECT_EQ(log.Count(Engine::LogType::Warning,
                      "Networking: the template path 'Props/Kiste\xC3\xA4' is not ASCII; nothing is instantiated"),
            1u);
  // The path is refused before any attempt to load the template.
  EXPECT_FALSE(log.Contains("Can't load object"));
  // Allowed to travel but without a builder, so this one passes the check for networked templates
  // and fails at loading.
  PhotonConnection::RegisterNetworkedTemplate("Props/Missing");
  EXPECT_EQ(Networking::NetworkInstantiate("Props/Missing", {}, {}, false, ""), nullptr);
  host.Step(2);
  EXPECT_TRUE(built.empty());
  EXPECT_TRUE(log.Contains("Can't load object at path 'Props/Missing'."));
  // One that does not travel is not spawned either: no peer would make it.
  EXPECT_EQ(Networking::NetworkInstantiate("Props/Popup", {}, {}, false, ""), nullptr);
  host.Step(2);
  EXPECT_TRUE(built.empty());
  EXPECT_TRUE(log.Contains("Networking: the template 'Props/Popup' is not registered as networked; nothing is instantiated"));
}

TEST_F(NetworkedObjects, ANewcomerIgnoresAnnouncementsAndGetsTheObjectsWithItsSynchronisation) {
  Networking::allowConnectAfterGameStart = true;
  // Settled before the state says the room is joined.
  std::vector<bool> groupAtJoin;
  // Looks at the group at the moment the state changes, not after the frame, so a group settled
  // too late would show as false.
  Networking::ConnectionStateChangedEvent.Add([&](auto, Orvandel::Networking::ConnectionStatus now) {
    if (now == Orvandel::Networking::ConnectionStatus::InRoom)
      groupAtJoin.push_back(Facade()->IsGroupEnabled(PhotonConnection::ConnectAfterStartGroup));
  });
  // The first one in a room is its master, and a master has everything there is, so it takes
  // announcements from the start.
  Networking::ConnectUsingPhotonToRoom("app", "Zuli Vant 2", "first", "1.0");
  host.Step(4);
  EXPECT_EQ(groupAtJoin, std::vector<bool>{true}) << "alone: the master";
  Networking::Disconect("", true);
  host.Step();

  // Now the other device is master and the facade's is the newcomer with nothing yet. The group is
  // what keeps announcements from it until it has the objects that came before.
  PhotonConnection* master = OtherAndNewcomer();
  ASSERT_TRUE(master->IsMasterClient());
  EXPECT_TRUE(master->IsGroupEnabled(PhotonConnection::ConnectAfterStartGroup));
  EXPECT_FALSE(Facade()->IsGroupEnabled(PhotonConnection::ConnectAfterStartGroup));
  master->NetworkInstantiate("Props/Crate", {7, 8, 0}, {}, false, "");
  host.Step(2);
  // The one entry is the master's own copy.
  ASSERT_EQ(built.size(), 1u) << "the announcement reached a newcomer not yet synchronised";
  std::vector<bool> finished;
  Networking::syncFinished.Add([&](bool ok) { finished.push_back(ok); });
  // Asks the master for the objects it has; the answer makes the missing copies here.
  Networking::SyncObjects();
  EXPECT_TRUE(Networking::syncInProgress());
  host.Step(4);
  EXPECT_EQ(finished, std::vector<bool>{true});
  ASSERT_EQ(built.size(), 2u);
  // Entry 1 is the newcomer's copy. It stands where the master spawned it, so the answer carries
  // the place as well as the template.
  EXPECT_EQ(built[1].object->GetTransform()->Position(), (Engine::Vector3{7, 8, 0}));
  EXPECT_EQ(Networking::viewsList().count(1001), 1u);
  EXPECT_TRUE(Facade()->syncDone);
  // A successful synchronisation opens the group, and from here on announcements reach this device
  // directly.
  EXPECT_TRUE(Facade()->IsGroupEnabled(PhotonConnection::ConnectAfterStartGroup));

  // Synchronised, it takes announcements as they come.
  master->NetworkInstantiate("Props/Crate", {}, {}, false, "");
  host.Step(2);
  // Two before and two now: the master's new object and the copy announced to this device.
  EXPECT_EQ(built.size(), 4u);
}

TEST_F(NetworkedObjects, AnEmptyAnswerSucceedsAndAViewDestroyedElsewhereIsNotMadeAgain) {
  Networking::allowConnectAfterGameStart = true;
  PhotonConnection* master = OtherAndNewcomer();
  std::vector<bool> finished;
  Networking::syncFinished.Add([&](bool ok) { finished.push_back(ok); });
  Networking::SyncObjects();
  host.Step(4);
  // An answer with no objects in it is still an answer: it ends the wait with true and not by
  // time-out.
  EXPECT_EQ(finished, std::vector<bool>{true});
  EXPECT_TRUE(built.empty());

  // A second newcomer: the master destroys an object this one never had.
  PhotonConnection* newcomer = Device("duel");
  // In the room but not synchronised, so the announcement that follows passes it by, while the
  // facade's device makes its copy.
  host.Step(4);
  master->NetworkInstantiate("Props/Crate", {}, {}, false, "");
  host.Step(2);
  const size_t before = built.size();
  master->kit()->DestroyView(1001);
  host.Step(2);
  // The newcomer is told to destroy a view it does not have and notes the id. The facade's device
  // had the view and simply destroyed it, which is why 1001 stands here once. The list is static,
  // so all devices of the process share it.
  EXPECT_EQ(PhotonConnection::ZombieViewIds, std::vector<int32_t>{1001});
  newcomer->SyncObjects();
  host.Step(4);
  EXPECT_EQ(built.size(), before) << "the zombie is not made by the answer";
  EXPECT_EQ(newcomer->viewsList().count(1001), 0u);
}

TEST_F(NetworkedObjects, ASynchronisationWithoutAnswerFailsAfterItsTimeOut) {
  Networking::allowConnectAfterGameStart = true;
  // Alone in the room there is no other device to answer, so the request can end in the time-out
  // and nothing else.
  ConnectToRoom("duel");
  host.Step(4);
  std::vector<bool> finished;
  Networking::syncFinished.Add([&](bool ok) { finished.push_back(ok); });
  Networking::SyncObjects();
  Networking::SyncObjects();
  // The second call is turned away with this line. It starts no wait of its own, as the single
  // false at the end shows.
  EXPECT_TRUE(log.Contains("Called synObject when syncObjects is in progress? nope"));
  // Nothing after 9.5 seconds and a result after 10.5, so the time-out lies between the two.
  host.StepSeconds(9.5);
  EXPECT_TRUE(finished.empty());
  host.StepSeconds(1);
  EXPECT_EQ(finished, std::vector<bool>{false});
  EXPECT_TRUE(log.Contains("SyncObjectFailed"));
  EXPECT_FALSE(Networking::syncInProgress());
  // A failed synchronisation does not count as done.
  EXPECT_FALSE(Facade()->syncDone);
}

TEST_F(NetworkedObjects, AClientThatFindsTheMatchStartedStartsASecondLaterAsALateComer) {
  Networking::allowConnectAfterGameStart = true;
  PhotonConnection* master = OtherAndNewcomer();
  std::vector<Orvandel::Networking::StartGameMode> starts;
  Networking::StartGameRecivedEvent.Add([&](Orvandel::Networking::StartGameMode mode) { starts.push_back(mode); });
  // Writes the room property without sending the start call, so the facade's device can learn of
  // the match from the property alone.
  ASSERT_TRUE(master->SetRoomProperty("_StartGameTime", 4000));
  host.Step(2);
  // The start is held back at first: a few frames are not enough, the 1.2 seconds below are.
  EXPECT_TRUE(starts.empty());
  host.StepSeconds(1.2);
  EXPECT_EQ(starts, std::vector{Orvandel::Networking::StartGameMode::ConnectingAfterStart});
  // The clock counts from the time found in the room, 4000, and not from the moment this device
  // joined in.
  EXPECT_EQ(Facade()->gameTime()->startGameTime(), 4000);
}

TEST_F(NetworkedObjects, AnOwnershipChangeIsReportedEverywhere) {
  PhotonConnection* other = MasterAndOther();
  Networking::NetworkInstantiate("Props/Crate", {}, {}, false, "");
  host.Step(2);
  std::vector<std::vector<int32_t>> here, there;
  // The arguments are the view, its new owner and its previous owner, so {1001, 2, 1} is 1001
  // going from actor 1 to actor 2.
  Networking::OwnershipTransfered.Add([&](int32_t v, int32_t n, int32_t p) { here.push_back({v, n, p}); });
  other->viewOwnershipTransfered.Add([&](int32_t v, int32_t n, int32_t p) { there.push_back({v, n, p}); });
  // Not the owner: refused at once, as its peers would refuse it.
  other->kit()->TransferOwnership(1001, 2);
  host.Step(2);
  EXPECT_EQ(dynamic_cast<NetworkingView*>(other->viewsList().at(1001))->ownerID(), 1);
  EXPECT_TRUE(here.empty());
  EXPECT_TRUE(there.empty());
  EXPECT_TRUE(log.Contains("Real-time: this client may not give away view 1001; nothing changes"));
  // The owner itself gives the view away, and both devices report the same change once.
  Facade()->kit()->TransferOwnership(1001, 2);
  host.Step(2);
  EXPECT_EQ(here, (std::vector<std::vector<int32_t>>{{1001, 2, 1}}));
  EXPECT_EQ(there, (std::vector<std::vector<int32_t>>{{1001, 2, 1}}));
  EXPECT_EQ(dynamic_cast<NetworkingView*>(other->viewsList().at(1001))->ownerID(), 2);
}

TEST_F(NetworkedObjects, AnotherPlayerCannotTakeDestroyHideOrPreMoveSomeoneElsesObject) {
  PhotonConnection* other = MasterAndOther();
  ASSERT_NE(Networking::NetworkInstantiate("Props/Crate", {}, {}, false, ""), nullptr);
  host.Step(2);
  auto* copy = dynamic_cast<NetworkingView*>(other->viewsList().at(1001));
  ASSERT_NE(copy, nullptr);
  // A third player, actor 3, that holds a view under the same id.
  PhotonConnection* impostor = Device("duel");
  // It joins after the spawn and has no copy, so the id 1001 is still free on its side for the
  // forged view.
  host.Step(4);
  ASSERT_EQ(impostor->myID(), 3);
  // Made by hand and not from a template, so it does not show up in "built".
  NetworkingView* forged = Engine::GameObject::Create("Forged")->AddComponent<NetworkingView>();
  forged->Initialize(1001, impostor, "Props/Crate");
  std::vector<int32_t> transfers;
  other->viewOwnershipTransfered.Add([&](int32_t v, int32_t, int32_t) { transfers.push_back(v); });

  // A modified client that believes it owns the view, so its kit sends.
  forged->photonView->ownerActor = 3;
  // The forged owner gets the call past the impostor's own kit; the others still know actor 1 as
  // the owner and refuse it by who sent it.
  impostor->kit()->TransferOwnership(1001, 3);
  host.Step(2);
  EXPECT_EQ(copy->ownerID(), 1) << "only the owner hands a view on";
  EXPECT_EQ(Facade()->viewsList().count(1001), 1u);
  EXPECT_EQ(dynamic_cast<NetworkingView*>(Facade()->viewsList().at(1001))->ownerID(), 1);
  EXPECT_TRUE(transfers.empty());

  forged->SetNetworkActive(false, false);
  host.Step(2);
  EXPECT_TRUE(copy->GetGameObject()->ActiveSelf()) << "only the controller hides a view";

  impostor->kit()->DestroyView(1001);
  host.Step(2);
  ASSERT_EQ(built.size(), 2u);
  // Entry 0 is the spawner's object and entry 1 the other device's copy; the impostor is none of
  // the three that may destroy them.
  EXPECT_TRUE(built[0].object) << "only the owner, creator or master destroys a view";
  EXPECT_TRUE(built[1].object);
  // The refused call leaves no id behind either. A noted 1001 would keep a later synchronisation
  // from making the object.
  EXPECT_TRUE(PhotonConnection::ZombieViewIds.empty());

  // A state the impostor sent before the view existed is not adopted.
  NetworkingView* early = Engine::GameObject::Create("Early")->AddComponent<NetworkingView>();
  // The mode is set before Initialize here and for "late" below, so both views synchronise from
  // their first frame.
  early->_syncMode = Orvandel::Networking::SyncMode::PositionRotation;
  early->Initialize(2005, impostor, "Props/Crate");
  // Here too the impostor must believe it is the owner, or its kit would send no state for 2005.
  early->photonView->ownerActor = 3;
  service.AdvanceMs(100);
  host.Step(2);
  NetworkingView* late = Engine::GameObject::Create("Late")->AddComponent<NetworkingView>();
  late->_syncMode = Orvandel::Networking::SyncMode::PositionRotation;
  // The view appears after the state for its id has come in. The state is from actor 3, which does
  // not own this view, so it must not become the view's starting point.
  late->Initialize(2005, Networking::connection(), "Props/Crate");
  EXPECT_TRUE(late->photonView->lastReceived.empty());

  // The owner itself still may.
  Facade()->kit()->TransferOwnership(1001, 2);
  host.Step(2);
  EXPECT_EQ(copy->ownerID(), 2);
  EXPECT_EQ(transfers, std::vector<int32_t>{1001});
  // Actor 2 is neither the creator nor the master, so what allows this is the ownership it has
  // just received.
  other->kit()->DestroyView(1001);
  host.Step(2);
  EXPECT_FALSE(built[0].object) << "the new owner destroys it";
}

TEST_F(NetworkedObjects, TheMasterAnswersOnlyTheOneThatAsksAndAMasterNotInTheRoomChangesNoGroup) {
  Networking::allowConnectAfterGameStart = true;
  PhotonConnection* other = MasterAndOther();
  PhotonConnection* third = Device("duel");
  host.Step(4);
  ASSERT_TRUE(Facade()->IsGroupEnabled(PhotonConnection::ConnectAfterStartGroup));
  // Actor 2 asks in actor 3's name: the master sends nothing to actor 3,
  // which would say an answer came that it never asked for.
  Forge(other, "SyncRequestRecived", {third->myID()});
  host.Step(2);
  // All devices write to one log, so the line would show up here if actor 3 had received an
  // answer.
  EXPECT_FALSE(log.Contains("Networking: a synchronisation answer nobody asked for is ignored"));

  // A master the room does not hold: a warning, and the groups stay as they were.
  Orvandel::Networking::Kit::KitPlayer stranger;
  stranger.ActorNumber = 9;
  // Called through the callback interface, the way the kit reports a new master, with a player no
  // room ever held.
  static_cast<Orvandel::Networking::Kit::IRoomKitCallbacks*>(Facade())->OnMasterClientSwitched(stranger);
  EXPECT_TRUE(log.Contains("Master client changed but cant find new master with id: 9"));
  EXPECT_TRUE(Facade()->IsGroupEnabled(PhotonConnection::ConnectAfterStartGroup));
}

TEST_F(NetworkedObjects, AnAnnouncementMakesOnlyTheSendersOwnViewsOfTemplatesThatTravel) {
  int kits = 0;
  // The wrapper must call this copy. Calling kitFactory from inside would call the wrapper again
  // without end.
  const auto makeKit = PhotonConnection::kitFactory;
  PhotonConnection::kitFactory = [&] {
    ++kits;
    return makeKit();
  };
  PhotonConnection* other = MasterAndOther();  // the facade is actor 1 and the master; other is 2
  // One kit for each connection, so a third would mean an announcement had made another connection
  // on some device.
  ASSERT_EQ(kits, 2);
  struct Case {
    const char* what;
    std::string path;
    int32_t viewId;
    bool made;
  };
  const Case cases[] = {
      {"its own view", "Props/Crate", 2001, true},
      {"a plain copy", "Props/Plain", -1, true},
      {"another player's view", "Props/Crate", 1005, false},
      {"a scene view from one not the master", "Props/Crate", 7, false},
      {"the connection", PhotonConnection::TemplatePath, -1, false},
      {"the connection with a view id", PhotonConnection::TemplatePath, 2002, false},
      {"a template that does not travel (a popup)", "Props/Popup", -1, false},
      {"a template that does not travel, with a view id", "Props/Popup", 2003, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Taken anew for each case, so a case is judged by what it adds.
    const size_t views = Networking::viewsList().size(), made = built.size();
    // Actor 2 may announce 2001, from its own range, but not 1005 of actor 1, nor 7, a scene id,
    // which is the master's. The template is checked apart from the id, so a popup or a connection
    // is refused with 2002 or 2003 as well.
    Announce(other, c.path, c.viewId);
    host.Step(2);
    // A refused one is never built at all: nothing of it has run.
    ASSERT_EQ(built.size(), made + (c.made ? 1 : 0));
    if (c.made) EXPECT_EQ(built.back().path, c.path);
    // A copy announced with -1 is built but has no view, so the registry does not grow.
    EXPECT_EQ(Networking::viewsList().size(), views + (c.made && c.viewId >= 0 ? 1 : 0));
  }
  EXPECT_EQ(kits, 2) << "no second connection on this client";
  EXPECT_TRUE(log.Contains("Networking: the template 'PhotonConnector' is not made for another player"));
  EXPECT_TRUE(log.Contains("Networking: the template 'Props/Popup' is not made for another player"));
  EXPECT_TRUE(log.Contains("Networking: actor 2 may not announce view 1005; it is ignored"));
}

TEST_F(NetworkedObjects, ASynchronisationAnswerIsTakenOnlyWhileAskedAndFromTheMaster) {
  Networking::allowConnectAfterGameStart = true;
  PhotonConnection* master = OtherAndNewcomer();
  PhotonConnection* third = Device("duel");
  host.Step(4);
  // An id from the master's range and a template that may travel, so the item itself gives no
  // reason to refuse it.
  NetworkInstantiateData item;
  item.prefabName = "Props/Crate";
  item.viewID = 1007;
  // Addressed to actor 2 alone, which is the facade's device in this arrangement.
  const Orvandel::Networking::Kit::RpcTarget toFacade{Orvandel::Networking::Kit::RpcTarget::Kind::Actor, 2};

  Forge(master, "SyncRequestResponceRecived", {item.ToValue()}, toFacade);
  host.Step(2);
  EXPECT_TRUE(built.empty()) << "nobody asked";
  // The unasked answer must not open the group either, or the device would pass for synchronised
  // without having the objects.
  EXPECT_FALSE(Facade()->IsGroupEnabled(PhotonConnection::ConnectAfterStartGroup));

  // Asked, but a player that is not the master answers first.
  Networking::SyncObjects();
  Forge(third, "SyncRequestResponceRecived", {item.ToValue()}, toFacade);
  // One frame brings the answer of actor 3 in while the device is still waiting; the refusal
  // depends on the sender and not on the waiting.
  host.Step(1);
  EXPECT_TRUE(log.Contains("Networking: a synchronisation answer nobody asked for is ignored"));
  host.Step(3);
  EXPECT_TRUE(built.empty()) << "the master holds no objects";
  // The refused answer did not end the wait. The master's own, empty one did, and with success.
  EXPECT_FALSE(Networking::syncInProgress());
  EXPECT_TRUE(Facade()->syncDone);
}

TEST(NetworkInstantiateDataBytes, ThirtyTwoBigEndianBytesThenTheAsciiName) {
  NetworkInstantiateData data;
  data.prefabName = "Props/Crate";
  data.position = {1, -2, 0.5f};
  data.rotation = {0, 0, 0, 1};
  data.viewID = 2001;
  const auto value = data.ToValue();
  EXPECT_EQ(value.typeCode, 65);
  // Twelve bytes of position, sixteen of rotation and four of view id make 32; "Props/Crate" adds
  // 11.
  ASSERT_EQ(value.payload.size(), 32u + 11u);
  // The length is given because the text holds zero bytes, at which a plain C string would end.
  EXPECT_EQ(value.payload.substr(0, 4), std::string("\x3F\x80\x00\x00", 4)) << "1.0f, big-endian";
  EXPECT_EQ(value.payload.substr(4, 4), std::string("\xC0\x00\x00\x00", 4));
  // 2001 is 0x7D1, after the seven floats in the first 28 bytes.
  EXPECT_EQ(value.payload.substr(28, 4), std::string("\x00\x00\x07\xD1", 4));
  EXPECT_EQ(value.payload.substr(32), "Props/Crate");
  const auto back = NetworkInstantiateData::FromValue(value);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->position, data.position);
  EXPECT_EQ(back->viewID, 2001);
  EXPECT_EQ(back->prefabName, "Props/Crate");
  // One byte short of the fixed part: no value comes back.
  EXPECT_FALSE(NetworkInstantiateData::Deserialize(std::string(31, '\0')));
}

}  // namespace
