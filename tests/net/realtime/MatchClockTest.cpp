// The match clock on the service's server time, the start of a match on
// both devices, timed inputs run once at their stamp, and the input delay.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "net/realtime/CharacterGameInput.h"
#include "net/realtime/NetworkGameTime.h"
#include "net/realtime/Player.h"
#include "tests/net/realtime/RealtimeRoomFixture.h"

namespace {

using namespace Quenthal;
using ::Orvandel::Networking::IPlayer;
using ::Orvandel::Networking::NetworkInputData;

class MatchClock : public Testing::RealtimeRoomFixture {
 protected:
  // The facade's connection (the master, actor 1) and another device.
  PhotonConnection* Pair() {
    // The facade's device must be in the room before the other one is made: the order of joining
    // decides who is actor 1 and master.
    ConnectToRoom("duel");
    EXPECT_TRUE(host.RunUntil([&] { return InRoom(); }, 10));
    PhotonConnection* other = Device("duel");
    host.Step(3);
    return other;
  }
  // Sets the flags and leaves the stamp alone: AddInput stamps an input with the match clock, and
  // a test that needs a certain time writes executeTimestamp itself.
  static std::shared_ptr<CharacterGameInput> Input(CharacterInputFlags flags) {
    auto input = std::make_shared<CharacterGameInput>();
    input->flags = flags;
    return input;
  }
};

TEST_F(MatchClock, AStartReadsZeroOnTheMasterAndTheCallsTravelTimeOnTheOther) {
  PhotonConnection* other = Pair();
  Networking::StartGame();  // server time 0, no wait
  EXPECT_EQ(Networking::connection()->gameTime()->startGameTime(), 0);
  EXPECT_EQ(Networking::timestamp(), 0.0f);
  // The service's clock moves on before the other device handles the call. Both devices count from
  // the same start at 0, so the other reads 30 ms, 0.03, at once instead of starting late at zero.
  service.AdvanceMs(30);  // the call is on its way
  host.Step();
  EXPECT_EQ(other->GetConnectionState(), Orvandel::Networking::ConnectionStatus::InGame);
  EXPECT_FLOAT_EQ(other->gameTime()->timestamp(), 0.03f);
  // The start is also kept as a room property, where a device can read it without having received
  // the call.
  EXPECT_EQ(Orvandel::Networking::IntOf(other->GetRoomProperty("_StartGameTime")), 0);
}

TEST_F(MatchClock, TheClockReadsRightAcrossTheServerTimestampsWrap) {
  ConnectToRoom("duel");
  ASSERT_TRUE(host.RunUntil([&] { return InRoom(); }, 10));
  auto* clock = static_cast<Orvandel::Networking::Misc::NetworkGameTime*>(Networking::connection()->gameTime());
  // 7 ms below the largest signed 32-bit value, 2147483647. The 20 ms added after the start carry
  // the server time past it to -2147483636, yet the clock must still read a difference of 20 ms,
  // 0.02.
  service.AdvanceMs(2147483640);
  clock->GameStart(2147483640);
  service.AdvanceMs(20);
  EXPECT_FLOAT_EQ(Networking::timestamp(), 0.02f);
}

TEST_F(MatchClock, EachInputRunsOnceAtItsStampOnBothDevicesInOrder) {
  PhotonConnection* other = Pair();
  // A device needs this factory to make an input object for what it receives; without it incoming
  // inputs are dropped, as the next test shows.
  Networking::getInputInstance = [] { return std::make_shared<CharacterGameInput>(); };
  Networking::StartGame();
  host.Step();
  std::vector<std::string> here, there;
  // Notes an input as "actor:bits": "1:1" is Jump by actor 1 and "1:16" is Skill1.
  const auto record = [](std::vector<std::string>& into) {
    return [&into](IPlayer& player, NetworkInputData& input) {
      into.push_back(std::to_string(player.actorID()) + ":" + std::to_string(input.GetCompressedInput()));
    };
  };
  Networking::executeInput.Add(record(here));
  other->executeInput.Add(record(there));

  Networking::AddInput(Input(CharacterInputFlags::Jump));
  host.Step(2);
  EXPECT_EQ(here, std::vector<std::string>{"1:1"});
  EXPECT_EQ(there, std::vector<std::string>{"1:1"});

  // Two inputs with one stamp (the server clock stands still): only the
  // first runs, here and there.
  service.AdvanceMs(100);
  // The 100 ms give this input a later stamp than the Jump. The clock then stands still, so Skill2
  // gets the same stamp as Skill1 and is passed over on both devices.
  Networking::AddInput(Input(CharacterInputFlags::Skill1));
  host.Step(2);
  Networking::AddInput(Input(CharacterInputFlags::Skill2));
  host.Step(2);
  EXPECT_EQ(here, (std::vector<std::string>{"1:1", "1:16"}));
  EXPECT_EQ(there, (std::vector<std::string>{"1:1", "1:16"}));
}

TEST_F(MatchClock, AnInputArrivingBeforeTheGameSetItsFactoryIsDroppedWithOneWarning) {
  // No factory is set in this test, so the facade's device cannot build what the other one sends.
  PhotonConnection* other = Pair();
  Networking::StartGame();
  host.Step();
  for (int i = 0; i < 2; ++i) {
    other->AddInput(Input(CharacterInputFlags::Jump));
    host.Step(2);
  }
  EXPECT_TRUE(Networking::myPlayer()->input().input().empty());
  // Two inputs were dropped, but the warning is not repeated.
  EXPECT_EQ(log.Count(Engine::LogType::Warning), 1u);
}

TEST_F(MatchClock, ALateInputRunsNextFrameUnlessALaterOneAlreadyRan) {
  ConnectToRoom("duel");
  ASSERT_TRUE(host.RunUntil([&] { return InRoom(); }, 10));
  Networking::StartGame();
  service.AdvanceMs(1000);
  auto me = std::static_pointer_cast<Orvandel::Networking::PhotonCore::Player>(Networking::myPlayer());
  std::vector<int32_t> ran;
  Networking::executeInput.Add([&](IPlayer&, NetworkInputData& input) { ran.push_back(input.GetCompressedInput()); });
  // These inputs go straight to RegisterInput, so the stamp chosen here is the one that counts.
  const auto stamped = [](float at, CharacterInputFlags flags) {
    auto input = Input(flags);
    input->executeTimestamp = at;
    return input;
  };
  me->input().RegisterInput(stamped(0.5f, CharacterInputFlags::Jump));  // already past
  host.Step();
  EXPECT_EQ(ran, std::vector<int32_t>{1});
  // 0.2 lies before the 0.5 that already ran. Running it now would put the inputs out of order, so
  // it is dropped, while the 0.5 was merely late against the clock's 1.0 and did run.
  me->input().RegisterInput(stamped(0.2f, CharacterInputFlags::Skill1));  // behind the one that ran
  host.Step();
  EXPECT_EQ(ran, std::vector<int32_t>{1});
}

TEST_F(MatchClock, TheDelayFollowsTheHighestPingAndItsCap) {
  ConnectToRoom("duel");
  ASSERT_TRUE(host.RunUntil([&] { return InRoom(); }, 10));
  auto* clock = static_cast<Orvandel::Networking::Misc::NetworkGameTime*>(Networking::connection()->gameTime());
  clock->inputDelayInternal = 0.07f;
  service.SetRoundTripMs(50);
  clock->UpdateTimeModifier();
  EXPECT_FLOAT_EQ(clock->inputDelay(), 0.07f) << "alone, the delay stays";

  PhotonConnection* other = Device("duel");
  PhotonConnection* third = Device("duel");
  host.Step(3);
  struct Case {
    int32_t pingA, pingB;
    float delay;
  };
  // Swapping 40 and 10 between the devices leaves the delay at 0.135, so the highest ping counts
  // and not the last or the average. With 84 the delay stands at its cap of 0.2.
  const Case cases[] = {{40, 10, 0.135f}, {10, 40, 0.135f}, {84, 0, 0.2f}};
  for (const Case& c : cases) {
    // Each device publishes its ping as a property of its own player; the facade's device sees it
    // once its kit has been serviced.
    other->GetPlayer(other->myID())->SetPlayerProperty("ping", c.pingA);
    third->GetPlayer(third->myID())->SetPlayerProperty("ping", c.pingB);
    // Serviced by hand: a frame would publish each device's own round trip.
    static_cast<PhotonConnection*>(Networking::connection())->kit()->Service();
    clock->UpdateTimeModifier();
    EXPECT_NEAR(clock->inputDelay(), c.delay, 1e-6f) << c.pingA << " and " << c.pingB;
  }
}

}  // namespace
