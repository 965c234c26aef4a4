// Two devices in one room of the in-process service: who is announced and
// when, messages and properties, and the matchmaking mode's ends.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/device/PlayerPrefs.h"
#include "tests/net/realtime/RealtimeRoomFixture.h"

namespace {

using namespace Quenthal;
using ::Orvandel::Networking::IPlayer;
using ::Orvandel::Networking::NetworkValue;
using ::Orvandel::Networking::NoValue;

// Puts several connections on one in-process service and compares what each side hears. The facade
// is one device and Device() or a template makes the others; their handlers write into local
// variables that are checked after the host has stepped. News crosses between devices as frames
// pass, so a check made before stepping shows what the sender alone knows. The order of joining
// decides the actor numbers and the master, so a test that needs the facade as actor 2 connects
// the other device first.
class RoomConnection : public Testing::RealtimeRoomFixture {
 protected:
  void StepBoth(int frames = 2) { host.Step(frames); }
};

TEST_F(RoomConnection, JoiningAnnouncesEveryPlayerOnceInListOrderAndALeaverWithTheSameRecord) {
  PhotonConnection* first = Device("duel");
  StepBoth();
  std::vector<int32_t> connected, disconnected;
  std::vector<std::shared_ptr<IPlayer>> records;
  // Added before the facade connects, so the announcement of the player already in the room is
  // caught as well.
  Networking::PlayerConnectedEvent.Add([&](const std::shared_ptr<IPlayer>& p) {
    connected.push_back(p->actorID());
    records.push_back(p);
  });
  Networking::PlayerDisconectedEvent.Add([&](const std::shared_ptr<IPlayer>& p) {
    disconnected.push_back(p->actorID());
    records.push_back(p);
  });
  ConnectToRoom("duel");
  ASSERT_TRUE(host.RunUntil([&] { return InRoom(); }, 10));
  StepBoth();
  EXPECT_EQ(connected, (std::vector<int32_t>{1, 2})) << "the one present, then the local player";
  EXPECT_EQ(Networking::myID(), 2);
  EXPECT_TRUE(first->IsMasterClient());
  EXPECT_FALSE(Networking::isMasterClient());
  ASSERT_TRUE(Networking::GetMasterClient());
  EXPECT_EQ(Networking::GetMasterClient()->actorID(), 1);

  // A third arrives and goes: one announcement each, one record.
  PhotonConnection* third = Device("duel");
  // Lets the arrival be announced before the object is destroyed, so that there is a record to
  // compare with the departure.
  StepBoth();
  Engine::Object::Destroy(third->GetGameObject());
  StepBoth();
  EXPECT_EQ(connected, (std::vector<int32_t>{1, 2, 3}));
  EXPECT_EQ(disconnected, std::vector<int32_t>{3});
  // Both handlers fill this list: 0 to 2 are the arrivals of actors 1, 2 and 3, and 3 is the
  // departure. Comparing shared pointers asks for the same object, not merely an equal one.
  EXPECT_EQ(records[2], records[3]);
  EXPECT_EQ(Networking::players().size(), 2u);
}

TEST_F(RoomConnection, MessagesToAllReachTheSenderAndOtherTargetsSendNothing) {
  PhotonConnection* other = Device("duel");
  ConnectToRoom("duel");
  StepBoth(4);
  std::vector<std::string> mine, theirs;
  Networking::onMessageRecived.Add([&](int32_t id, const NetworkValue& text, const NetworkValue& b, const NetworkValue&) {
    // The plus would mark a value in the second slot, so a bare "14:ready" shows that an argument
    // left out arrives as none.
    mine.push_back(std::to_string(id) + ":" + Orvandel::Networking::TextOf(text) +
                   (Orvandel::Networking::IsNone(b) ? "" : "+"));
  });
  other->messageRecived.Add([&](int32_t id, const NetworkValue& text, const NetworkValue&, const NetworkValue&) {
    theirs.push_back(std::to_string(id) + ":" + Orvandel::Networking::TextOf(text));
  });
  Networking::SendMessage(NetworkTargets::All, 14, std::string("ready"));
  Networking::SendMessage(NetworkTargets::Others, 5, std::string("-300;-70;250;-70"));
  // Neither list below has an entry starting with 6, so a target of 7 reaches nobody, not even the
  // sender.
  Networking::SendMessage(static_cast<NetworkTargets>(7), 6, std::string("lost"));
  StepBoth();
  EXPECT_EQ(mine, std::vector<std::string>{"14:ready"});
  EXPECT_EQ(theirs, (std::vector<std::string>{"14:ready", "5:-300;-70;250;-70"}));
}

TEST_F(RoomConnection, ARoomPropertyChangesAtOnceForItsSenderAndWhenDistributedForTheOthers) {
  PhotonConnection* other = Device("duel");
  ConnectToRoom("duel");
  StepBoth(4);
  int mine = 0, theirs = 0;
  Networking::RoomPropertyChangedEvent.Add([&](const std::string& key, const NetworkValue& v) {
    mine += key == "stage" && Orvandel::Networking::IntOf(v) == 3;
  });
  other->roomPropertyChanged.Add([&](const std::string& key, const NetworkValue&) { theirs += key == "stage"; });
  EXPECT_TRUE(Networking::SetRoomProperty("stage", 3));
  // No frame has passed since the change: the sender's event was raised inside the call itself,
  // while the other device still waits for the distribution.
  EXPECT_EQ(mine, 1);
  EXPECT_EQ(theirs, 0);
  StepBoth();
  EXPECT_EQ(theirs, 1);
  EXPECT_EQ(Orvandel::Networking::IntOf(other->GetRoomProperty("stage")), 3);

  // Player properties likewise, and a late arrival learns them on joining.
  ASSERT_TRUE(Networking::myPlayer()->SetPlayerProperty("hero", std::string("mage")));
  EXPECT_EQ(Orvandel::Networking::TextOf(Networking::myPlayer()->GetPlayerProperty("hero")), "mage");
  StepBoth();
  // The facade joined second, so its player is actor 2 when seen from the other device.
  EXPECT_EQ(Orvandel::Networking::TextOf(other->GetPlayer(2)->GetPlayerProperty("hero")), "mage");
}

TEST_F(RoomConnection, AFullRoomRefusesAndAFailedNamedJoinForgetsTheLastRoom) {
  // Set before the room is made, so the two devices below fill it and the facade comes third.
  Networking::defaultMaxPlayers = 2;
  Device("duel");
  Device("duel");
  StepBoth();
  // Stored beforehand so that the failed join has a last room to forget.
  Engine::PlayerPrefs::SetString(PhotonConnection::PhotonLastRoomKey, "duel");
  Networking::enableDisconnectForOnPhotonJoinRoomFailed = true;
  std::vector<std::string> ends;
  Networking::DisconectedEvent.Add([&](const std::string& reason) { ends.push_back(reason); });
  ConnectToRoom("duel");
  host.Step(4);
  EXPECT_EQ(ends, std::vector<std::string>{"OnPhotonJoinRoomFailed"});
  EXPECT_EQ(Engine::PlayerPrefs::GetString(PhotonConnection::PhotonLastRoomKey, "?"), "");
  EXPECT_TRUE(log.Contains("Relay: room duel: actor 2 joined"));
}

TEST_F(RoomConnection, MatchmakingIsReadyOnceOnEachWhenTheRoomFillsAndTimesOutAlone) {
  // The identity both devices send.
  ConnectToRoom("id");
  EXPECT_EQ(static_cast<PhotonConnection*>(Networking::connection())->appUniqueName(), "Zuli Vant 2,1.0,1.0");
  Networking::Disconect("", true);

  int ready = 0;
  Networking::MatchmakingSuccessEvent.Add([&] { ++ready; });
  Networking::ConnectUsingMatchmaking("app", "eu", "match-1", 2);
  host.Step(4);
  Engine::GameObject* object = Engine::Templates::Instantiate(PhotonConnection::TemplatePath);
  auto* other = object->GetComponent<PhotonConnection>();
  int otherReady = 0;
  other->matchmakingReady.Add([&] { ++otherReady; });
  other->ConnectUsingMatchmaking("app", "eu", "match-1", 2);
  host.Step(6);
  EXPECT_EQ(ready, 1);
  EXPECT_EQ(otherReady, 1);
  EXPECT_EQ(Networking::players().size(), 2u);
  Engine::Object::Destroy(object);
  host.Step();

  // Alone in a new search: nobody comes within the time-out.
  std::vector<std::string> ends;
  Networking::DisconectedEvent.Add([&](const std::string& reason) { ends.push_back(reason); });
  // ends is already listening and must still be empty 19 seconds on, so a connection ended here
  // has to go without raising the event.
  if (Networking::connection()) Networking::Disconect("", true);
  Networking::ConnectUsingMatchmaking("app", "eu", "match-2", 2);
  // Nothing may end at 19 seconds, and 1.5 more make 20.5, so the time-out has to fall between the
  // two.
  host.StepSeconds(19);
  EXPECT_TRUE(ends.empty());
  host.StepSeconds(1.5);
  EXPECT_EQ(ends, std::vector<std::string>{"Matchmaking timeout"});
}

TEST_F(RoomConnection, AHandlerMayEndTheConnectionInsideTheSendersOwnReport) {
  // Outside a frame, as here, an ended connection's object goes at once,
  // inside the report that ended it.
  const std::vector<std::pair<const char*, std::function<bool()>>> changes = {
      {"room property", [] { return Networking::SetRoomProperty("stage", 3); }},
      {"player property", [] { return Networking::myPlayer()->SetPlayerProperty("hero", std::string("mage")); }},
  };
  // Kept as a named handler because the same one is passed to Remove after each pass.
  const decltype(Networking::RoomPropertyChangedEvent)::Handler onRoom = [](const std::string&, const NetworkValue&) {
    if (Networking::connection()) Networking::Disconect();
  };
  const decltype(Networking::PlayerPropertyChangedEvent)::Handler onPlayer =
      [](const std::shared_ptr<IPlayer>&, const std::string&, const NetworkValue&) {
        if (Networking::connection()) Networking::Disconect();
      };
  PhotonConnection* other = Device("duel");
  for (const auto& [name, change] : changes) {
    SCOPED_TRACE(name);
    ConnectToRoom("duel");
    StepBoth(4);
    ASSERT_TRUE(InRoom());
    // Added once the facade is in the room, so nothing reported during the join can end the
    // connection early.
    Networking::RoomPropertyChangedEvent.Add(onRoom);
    Networking::PlayerPropertyChangedEvent.Add(onPlayer);
    // The handler ends the connection while this call is still running, and the call must still
    // return true. Whatever it does after raising its event must not rely on the connection being
    // there.
    EXPECT_TRUE(change());
    // Taken off before the next pass, which would otherwise run with two copies of each handler.
    Networking::RoomPropertyChangedEvent.Remove(onRoom);
    Networking::PlayerPropertyChangedEvent.Remove(onPlayer);
    EXPECT_FALSE(Networking::connection());
    StepBoth();
    EXPECT_EQ(other->players().size(), 1u) << "the other saw it leave";
  }
}

TEST_F(RoomConnection, ASlotReservedForYearsStillKeepsALeaversPlace) {
  // Seconds whose milliseconds are past what an int holds.
  Networking::slotReservationTimeInSeconds = 3'000'000;
  Networking::ConnectUsingPhoton("app", "Zuli Vant 2", "1.0");
  StepBoth(4);
  ASSERT_TRUE(InRoom()) << "a failed random join creates the room";
  Engine::GameObject* object = Engine::Templates::Instantiate(PhotonConnection::TemplatePath);
  auto* other = object->GetComponent<PhotonConnection>();
  // No room is named, so the random join finds the one the facade has just made, and two players
  // are counted.
  other->Connect("app", "Zuli Vant 2", "1.0", std::nullopt);
  StepBoth(4);
  ASSERT_EQ(other->players().size(), 2u);
  int inactive = 0, gone = 0;
  other->playerActivityChanged.Add([&](int32_t) { ++inactive; });
  other->playerDisconected.Add([&](const std::shared_ptr<IPlayer>&) { ++gone; });
  // Leaves through the kit with true, where the relay tests pass false. The place is kept, so the
  // other device hears one change of activity and no departure.
  static_cast<PhotonConnection*>(Networking::connection())->kit()->LeaveRoom(true);
  StepBoth();
  EXPECT_EQ(inactive, 1);
  EXPECT_EQ(gone, 0);
}

}  // namespace
