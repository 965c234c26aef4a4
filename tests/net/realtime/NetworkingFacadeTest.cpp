// The facade without a connection, the ends of a connection as callers see
// them, and one player's queue of timed inputs.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "net/realtime/CharacterGameInput.h"
#include "net/realtime/NetworkingInput.h"
#include "tests/net/realtime/RealtimeRoomFixture.h"

namespace {

using namespace Quenthal;
using ::Orvandel::Networking::ConnectionStatus;
using ::Orvandel::Networking::NoValue;
using ::Orvandel::Networking::StartGameMode;
using ::Orvandel::Networking::Input::NetworkingInput;

// Records what the facade reports as text in one list, so a single comparison covers the kind,
// content and order of the events. Nothing is recorded until a test calls Watch; the tests that
// enter a room then clear the list, so that just the entries of the step under test are left. The
// handlers write into this object, and TearDown takes them off the facade's static events.
class NetworkingFacade : public Testing::RealtimeRoomFixture {
 protected:
  // Every state change and end the facade reports, in order.
  void Watch() {
    Networking::ConnectionStateChangedEvent.Add(onState_);
    Networking::DisconectedEvent.Add(onEnd_);
  }
  // Before the fixture's own teardown ends the connection: these write
  // into this test's members.
  void TearDown() override {
    // This runs for tests that never called Watch as well, so Remove has to accept a handler that
    // was not added.
    Networking::ConnectionStateChangedEvent.Remove(onState_);
    Networking::DisconectedEvent.Remove(onEnd_);
  }
  std::vector<std::string> seen;

 private:
  // Kept as a member because Add and Remove must be given the same handler. An entry holds the old
  // and new state as enum numbers, so "state 2>0" is a change from 2 to 0, and renumbering
  // ConnectionStatus changes the texts expected below.
  decltype(Networking::ConnectionStateChangedEvent)::Handler onState_ = [this](ConnectionStatus from,
                                                                              ConnectionStatus to) {
    seen.push_back("state " + std::to_string(static_cast<int>(from)) + ">" + std::to_string(static_cast<int>(to)));
  };
  decltype(Networking::DisconectedEvent)::Handler onEnd_ = [this](const std::string& reason) {
    seen.push_back("ended " + reason);
  };
};

TEST_F(NetworkingFacade, WithoutAConnectionQueriesAreNeutralAndCommandsWarn) {
  EXPECT_EQ(Networking::timestamp(), 0.0f);
  EXPECT_EQ(Networking::myID(), -1);
  EXPECT_FALSE(Networking::isMasterClient());
  EXPECT_EQ(Networking::connectionState(), ConnectionStatus::NotConnected);
  EXPECT_FALSE(Networking::SetRoomProperty("k", 1));
  EXPECT_FALSE(Networking::myPlayer());
  EXPECT_TRUE(Orvandel::Networking::IsNone(Networking::GetRoomProperty("k")));
  // A new list each call: what one caller adds, the next does not see.
  Orvandel::Networking::PlayerList first = Networking::players();
  first.push_back(nullptr);
  EXPECT_TRUE(Networking::players().empty());

  // Commands that need a connection. NetworkInstantiate also returns something, which its lambda
  // expects to be empty.
  const std::vector<std::pair<const char*, std::function<void()>>> commands = {
      {"SendMessage", [] { Networking::SendMessage(NetworkTargets::Others, 1, std::string("x")); }},
      {"AddInput", [] { Networking::AddInput(std::make_shared<CharacterGameInput>()); }},
      {"StartGame", [] { Networking::StartGame(); }},
      {"NetworkInstantiate", [] { EXPECT_FALSE(Networking::NetworkInstantiate("p", {}, {}, false, "")); }},
  };
  for (const auto& [name, command] : commands) {
    SCOPED_TRACE(name);
    // Cleared before each command, so the count of one belongs to that command alone.
    log.Clear();
    command();
    EXPECT_EQ(log.Count(Engine::LogType::Warning, "No connection avalible"), 1u);
  }
  log.Clear();
  Networking::Disconect();
  // Disconect words its warning differently from the commands in the table, so it is counted apart
  // from them.
  EXPECT_EQ(log.Count(Engine::LogType::Warning, "No connection available"), 1u);
}

TEST_F(NetworkingFacade, ACallersDisconnectEndsWithItsReasonUnlessSilent) {
  Watch();
  ConnectToRoom("r1");
  ASSERT_TRUE(host.RunUntil([&] { return InRoom(); }, 10));
  seen.clear();
  Networking::Disconect();
  // Both entries are there as soon as the call returns, with no host step between: first the state
  // change, then the end with the default reason.
  EXPECT_EQ(seen, (std::vector<std::string>{"state 2>0", "ended manual disconnect"}));
  EXPECT_FALSE(Networking::connection());

  ConnectToRoom("r1");
  ASSERT_TRUE(host.RunUntil([&] { return InRoom(); }, 10));
  seen.clear();
  Networking::Disconect("leaving", true);
  // Silent suppresses the end event, and with it the reason "leaving", but the state change is
  // still reported.
  EXPECT_EQ(seen, (std::vector<std::string>{"state 2>0"}));
  log.Clear();
  Networking::Disconect();
  EXPECT_EQ(log.Count(Engine::LogType::Warning, "No connection available"), 1u);
}

TEST_F(NetworkingFacade, AConnectionThatEndsByItselfReportsItsStateThenOneEnd) {
  Watch();
  ConnectToRoom("r1");
  ASSERT_TRUE(host.RunUntil([&] { return InRoom(); }, 10));
  seen.clear();
  // The service cuts the client off here and the facade is not asked to disconnect, so the end is
  // noticed during the host steps. The exact list also shows that three steps do not repeat it.
  service.DropClient(1);
  host.Step(3);
  EXPECT_EQ(seen, (std::vector<std::string>{"state 2>0", "ended relay closed the connection"}));
  EXPECT_FALSE(Networking::connection());
}

TEST_F(NetworkingFacade, ASecondConnectIsRefusedAndTheFirstGoesOn) {
  Networking::ConnectUsingPhoton("app", "Zuli Vant 2", "1.0");
  Orvandel::Networking::IConnection* first = Networking::connection();
  // The other overload, with a region, meets the same refusal.
  Networking::ConnectUsingPhoton("app", "Zuli Vant 2", Orvandel::Networking::Region::eu, "1.0");
  EXPECT_TRUE(log.Contains("Connection allready exists"));
  // The same pointer means that the refused call neither replaced nor rebuilt the connection,
  // which then still reaches its room.
  EXPECT_EQ(Networking::connection(), first);
  ASSERT_TRUE(host.RunUntil([&] { return InRoom(); }, 10));
  EXPECT_EQ(Networking::myID(), 1);
}

TEST_F(NetworkingFacade, ARegionTextOutsideTheListReadsAsNone) {
  using Orvandel::Networking::Region;
  // The match is exact, including case: "eu" is a region, "EU" is not.
  const std::pair<const char*, Region> cases[] = {
      {"eu", Region::eu}, {"rue", Region::rue}, {"none", Region::none}, {"EU", Region::none}, {"", Region::none}};
  for (const auto& [text, region] : cases) EXPECT_EQ(Orvandel::Networking::StringToRegion(text), region) << text;
}

TEST_F(NetworkingFacade, WithoutAKitAConnectEndsAtOnceWithNoRelay) {
  // Must be cleared before connecting. Without a factory the attempt ends with the reason "no
  // relay", and no state change is reported.
  Orvandel::Networking::PhotonCore::PhotonConnection::kitFactory = nullptr;
  Watch();
  // The second attempt is not refused as a duplicate, because the first left no connection behind.
  // Both report their end, while the log line is written for one of them.
  for (int i = 0; i < 2; ++i) ConnectToRoom("r1");
  EXPECT_EQ(seen, (std::vector<std::string>{"ended no relay", "ended no relay"}));
  EXPECT_FALSE(Networking::connection());
  size_t told = 0;
  for (const auto& line : log.Lines()) told += line.message == "Real-time: no relay address, live fights are offline";
  EXPECT_EQ(told, 1u) << "once per run";
}

TEST_F(NetworkingFacade, TheStartEventCarriesOnlyTheMode) {
  std::vector<StartGameMode> starts;
  Networking::StartGameRecivedEvent.Add([&](StartGameMode mode) { starts.push_back(mode); });
  ConnectToRoom("r1");
  ASSERT_TRUE(host.RunUntil([&] { return InRoom(); }, 10));
  // Five seconds pass in the room before the start. A clock counting from the room's entry would
  // read about 5 below; it reads 0, so the match clock begins with StartGame.
  service.AdvanceMs(5000);
  Networking::StartGame();
  EXPECT_EQ(starts, std::vector<StartGameMode>{StartGameMode::Normal});
  EXPECT_EQ(Networking::connectionState(), ConnectionStatus::InGame);
  EXPECT_EQ(Networking::timestamp(), 0.0f);
}

// The queue against the match clock of a live connection.
TEST_F(NetworkingFacade, TheInputQueueKeepsTheInputInForceAndEveryLaterOne) {
  ConnectToRoom("r1");
  ASSERT_TRUE(host.RunUntil([&] { return InRoom(); }, 10));
  Networking::StartGame();  // the clock reads 0 now
  int made = 0;
  // The queue asks this factory for an input when it has none that is due, and made counts those
  // requests.
  Networking::getInputInstance = [&] {
    ++made;
    return std::make_shared<CharacterGameInput>();
  };
  NetworkingInput queue;
  const auto at = [](float seconds, CharacterInputFlags flags) {
    auto input = std::make_shared<CharacterGameInput>();
    input->executeTimestamp = seconds;
    input->flags = flags;
    return input;
  };

  // Empty, then all in the future: a fresh neutral input each time.
  for (int i = 0; i < 2; ++i) {
    // The first pass finds the queue empty. The second finds an input for 1.0 s while the clock
    // reads 0, which is not due yet, so the factory is asked again.
    const auto input = queue.GetLastInput();
    ASSERT_TRUE(input);
    EXPECT_EQ(dynamic_cast<CharacterGameInput&>(*input).flags, CharacterInputFlags::NONE);
    queue.RegisterInput(at(1.0f, CharacterInputFlags::Jump));
  }
  EXPECT_EQ(made, 2);
  EXPECT_EQ(queue.input().size(), 1u) << "with nothing due, only the newest stays";
  queue.inputInternal.clear();

  // The input a is due at once and is registered first. With nothing due, registering c would
  // leave no b, as the size check above shows.
  const auto a = at(0.0f, CharacterInputFlags::Jump), b = at(0.5f, CharacterInputFlags::Skill1),
             c = at(1.0f, CharacterInputFlags::Skill2);
  queue.RegisterInput(a);
  queue.RegisterInput(b);
  queue.RegisterInput(c);
  // Compares pointers, so these are the very objects that were registered.
  EXPECT_EQ(queue.input(), (std::vector<std::shared_ptr<Orvandel::Networking::NetworkInputData>>{a, b, c}));
  EXPECT_EQ(queue.GetLastInput(), a);
  service.AdvanceMs(500);  // B is due
  // The clock now reads 0.5, exactly b's time: an input counts as due when its time is reached,
  // not just when it is passed.
  EXPECT_EQ(queue.GetLastInput(), b);
  const auto d = at(2.0f, CharacterInputFlags::Skill3);
  queue.RegisterInput(d);
  // At 0.5 s b is in force, so a, which it replaced, is gone, while c (1.0) and d (2.0) are still
  // to come and stay.
  EXPECT_EQ(queue.input(), (std::vector<std::shared_ptr<Orvandel::Networking::NetworkInputData>>{b, c, d}));
}

}  // namespace
