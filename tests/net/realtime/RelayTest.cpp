// The relay's rooms on the in-process service (actors, the master, a full
// room, a silent client), and the relay on 127.0.0.1: frames out of bounds
// close their sender, and two games' connections meet and start together.

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <future>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/net/TcpConnection.h"
#include "net/realtime/kit/RelayRoomKit.h"
#include "net/realtime/kit/RoomWire.h"
#include "net/realtime/relay/RelayServer.h"
#include "tests/net/realtime/RealtimeRoomFixture.h"
#include "tests/support/ClosedLoopbackPort.h"

namespace {

using namespace Quenthal;
using namespace Orvandel::Networking::Kit;
using Orvandel::Networking::NetworkValue;

// Notes what a kit reports, one line each.
class KitReports final : public IRoomKitCallbacks {
 public:
  // Kept in order of arrival and not cleared, so Saw answers for the kit's whole life up to the
  // moment it is asked.
  std::vector<std::string> lines;
  void OnConnectedToMaster() override { lines.push_back("master"); }
  void OnJoinedRoom() override { lines.push_back("joined"); }
  void OnJoinRandomFailed(int16_t, const std::string& m) override { lines.push_back("random failed " + m); }
  void OnJoinRoomFailed(int16_t, const std::string& m) override { lines.push_back("join failed " + m); }
  void OnCreateRoomFailed(int16_t, const std::string& m) override { lines.push_back("create failed " + m); }
  void OnPlayerEnteredRoom(const KitPlayer& p) override { lines.push_back("entered " + std::to_string(p.ActorNumber)); }
  void OnPlayerLeftRoom(const KitPlayer& p) override { lines.push_back("left " + std::to_string(p.ActorNumber)); }
  void OnMasterClientSwitched(const KitPlayer& p) override { lines.push_back("master " + std::to_string(p.ActorNumber)); }
  void OnDisconnected(const std::string& cause) override { lines.push_back("ended " + cause); }
  void OnRpc(int32_t, const std::string& name, int32_t sender, const std::vector<NetworkValue>&) override {
    lines.push_back("call " + name + " from " + std::to_string(sender));
  }
  // Compares whole lines, so the number or the reason must match exactly: "left 1" does not find
  // "left 12".
  bool Saw(const std::string& line) const { return std::find(lines.begin(), lines.end(), line) != lines.end(); }
};

// The kit is given the address of the reports member, so the object must stay where it was built;
// a vector holds it through a pointer.
struct ReportedKit {
  std::unique_ptr<RoomKit> kit;
  KitReports reports;
  explicit ReportedKit(std::unique_ptr<RoomKit> made) : kit(std::move(made)) { kit->SetCallbacks(&reports); }
  // Members go in reverse order, reports before kit. Detaching here keeps a kit that is being torn
  // down from reporting into an object already destroyed.
  ~ReportedKit() { kit->SetCallbacks(nullptr); }
};

// How long a wait on the relay's thread may take: it ends as soon as what it
// waits for holds, so only a machine slowed far down meets it.
constexpr std::chrono::seconds kPatience{30};

// Services the kits until the predicate holds (the relay answers from its
// own thread).
template <class Predicate>
bool Await(const std::vector<ReportedKit*>& kits, Predicate done) {
  // The steady clock keeps a change of the system's time from shortening or stretching the wait.
  // The predicate is asked after each round of Service, so false means the limit passed without it
  // holding.
  const auto limit = std::chrono::steady_clock::now() + kPatience;
  while (std::chrono::steady_clock::now() < limit) {
    for (ReportedKit* k : kits) k->kit->Service();
    if (done()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return false;
}

TEST(RelayRooms, ActorsCountFromOneTheFirstIsMasterAndAFullRoomRefuses) {
  InProcessRoomService service;
  RoomOptions two;
  two.MaxPlayers = 2;
  std::vector<std::unique_ptr<ReportedKit>> kits;
  // Each kit finishes its join before the next one is made, so actor numbers follow the loop:
  // index 0 becomes actor 1, index 1 actor 2, and index 2 meets a room already holding its two
  // players.
  for (int i = 0; i < 3; ++i) {
    kits.push_back(std::make_unique<ReportedKit>(service.MakeKit()));
    kits.back()->kit->Connect("Zuli Vant 2,1.0,1.0", Orvandel::Networking::Region::none);
    kits.back()->kit->Service();  // greets the relay
    kits.back()->kit->Service();  // is greeted
    kits.back()->kit->JoinOrCreateRoom("duel", two, {});
    kits.back()->kit->Service();
  }
  EXPECT_EQ(kits[0]->kit->LocalActor(), 1);
  EXPECT_TRUE(kits[0]->kit->IsMasterClient());
  EXPECT_EQ(kits[1]->kit->LocalActor(), 2);
  EXPECT_FALSE(kits[1]->kit->IsMasterClient());
  EXPECT_TRUE(kits[2]->reports.Saw("join failed room full"));
  EXPECT_FALSE(kits[2]->kit->InRoom());

  // The master leaves: the next lowest actor takes over.
  kits[0]->kit->LeaveRoom(false);
  // Kit 0 did the leaving, but kit 1 hears of it in its own Service, and this one call brings both
  // the departure and the new master.
  kits[1]->kit->Service();
  EXPECT_TRUE(kits[1]->reports.Saw("left 1"));
  EXPECT_TRUE(kits[1]->reports.Saw("master 2"));
  EXPECT_TRUE(kits[1]->kit->IsMasterClient());

  // A client of another game version never meets them.
  ReportedKit stranger(service.MakeKit());
  // Differs from the others in the middle part alone, 1.1 against 1.0. Actor 2 is still in "duel"
  // on this same service, so the refusal comes from the identity and not from an emptied room.
  stranger.kit->Connect("Zuli Vant 2,1.1,1.0", Orvandel::Networking::Region::none);
  stranger.kit->Service();
  stranger.kit->Service();
  stranger.kit->JoinRoom("duel");
  stranger.kit->Service();
  EXPECT_TRUE(stranger.reports.Saw("join failed room does not exist"));
}

TEST(RelayRooms, AClientSilentForTenSecondsIsDroppedAndItsRoomSeesItLeave) {
  InProcessRoomService service;
  ReportedKit quiet(service.MakeKit()), talking(service.MakeKit());
  // quiet joins first and so is actor 1, the one that "left 1" names below.
  for (ReportedKit* k : {&quiet, &talking}) {
    k->kit->Connect("g", Orvandel::Networking::Region::none);
    k->kit->Service();
    k->kit->Service();
    k->kit->JoinOrCreateRoom("duel", {}, {});
    k->kit->Service();
  }
  // quiet was last serviced at 0 ms. talking is serviced at 5000 and 9999, when quiet is still
  // counted as present; one more millisecond makes its silence 10000, and it is dropped.
  service.AdvanceMs(5000);
  talking.kit->Service();  // its keep-alive ping
  service.AdvanceMs(4999);
  talking.kit->Service();
  EXPECT_FALSE(talking.reports.Saw("left 1"));
  service.AdvanceMs(1);
  talking.kit->Service();
  EXPECT_TRUE(talking.reports.Saw("left 1"));
  // The first service of the dropped kit since its join, where it learns that its own connection
  // has ended.
  quiet.kit->Service();
  EXPECT_TRUE(quiet.reports.Saw("ended timed out"));
  // talking is still inside, so the room outlives the member it lost.
  EXPECT_EQ(service.RoomCount(), 1u);
}

TEST(FrameServer, ServesNothingUntilStartedSoItsHandlersMayUseWhatIsSetAfterListening) {
  // Set only after Listen returns, as the relay sets its own server.
  Engine::TcpFrameServer* echoing = nullptr;
  Engine::TcpFrameServer::Handlers echo;
  // The pointer is captured by reference, so the handler reads it when a frame comes and not now,
  // while it is null. Start must therefore come after the assignment, or an early frame would be
  // answered through a null pointer.
  echo.frame = [&echoing](int32_t client, std::string payload) { echoing->Send(client, std::move(payload)); };
  std::string error;
  // Port 0 lets the system choose a free port, which the client then reads from the server.
  const auto server = Engine::TcpFrameServer::Listen(0, Wire::MaxFrame, 1000, echo, error);
  ASSERT_TRUE(server) << error;
  const auto client = Engine::TcpConnection::Create("127.0.0.1", server->Port(), Wire::MaxFrame);
  client->Connect();
  client->Send("early");
  std::vector<Engine::TcpEvent> events;
  // Drained events are added to the one shared list, and the whole list is searched each time, so
  // an event that came in during an earlier wait still counts.
  const auto until = [&](Engine::TcpEvent::Type type) {
    const auto limit = std::chrono::steady_clock::now() + kPatience;
    while (std::chrono::steady_clock::now() < limit) {
      for (auto& event : client->Drain()) events.push_back(std::move(event));
      for (const auto& event : events)
        if (event.type == type) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return false;
  };
  // The frame is on its way before the server may answer it.
  ASSERT_TRUE(until(Engine::TcpEvent::Type::Opened));
  echoing = server.get();
  server->Start();
  ASSERT_TRUE(until(Engine::TcpEvent::Type::Frame));
  EXPECT_EQ(events.back().data, "early");
  server->Stop();
}

// A listener whose queue is full, so a connect to it waits unanswered, as
// one to a host that never answers.
class UnansweredPort {
 public:
  UnansweredPort() {
    listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof(address);
    // The address has port 0, so bind picks a free one and getsockname writes it back. The order
    // matters: the filler below connects to this same address and needs the real port in it.
    if (::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0 || ::listen(listener_, 0) != 0 ||
        ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length) != 0)
      throw std::runtime_error("UnansweredPort: cannot listen");
    port_ = ntohs(address.sin_port);
    // The one connection the queue holds.
    filler_ = ::socket(AF_INET, SOCK_STREAM, 0);
    // With a backlog of 0, Linux still queues one finished connection. This one takes that place
    // and is not accepted, so it must stay open for as long as the port is to remain unanswered.
    if (::connect(filler_, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0)
      throw std::runtime_error("UnansweredPort: cannot fill the queue");
  }
  ~UnansweredPort() {
    ::close(filler_);
    ::close(listener_);
  }
  uint16_t Port() const { return port_; }

 private:
  int listener_ = -1, filler_ = -1;
  uint16_t port_ = 0;
};

TEST(RelayKit, AKitStillConnectingGoesAtOnceWhenDropped) {
  // Declared before the future and so destroyed after it. The future of an async task waits for
  // the task in its destructor, so the port stays valid for the lambda that reads it by reference.
  const UnansweredPort unanswered;
  // The drop runs beside the test, which gives it far more than it needs:
  // a connect that cannot be interrupted would hold it for the system's
  // two minutes of retries.
  auto dropped = std::async(std::launch::async, [&] {
    // Local to the task, so its destruction, which is what the test times, is part of what the
    // future waits for.
    ReportedKit waiting(std::make_unique<RelayRoomKit>(RelayAddress{"127.0.0.1", unanswered.Port()}));
    waiting.kit->Connect("g", Orvandel::Networking::Region::none);
    for (int i = 0; i < 5; ++i) {
      waiting.kit->Service();
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    // The copy is made before waiting is destroyed, so the lines cover the five rounds of Service
    // and not the drop itself.
    return waiting.reports.lines;
  });
  // Twice the patience is 60 seconds, below the two minutes of retries, so a connect that blocks
  // the drop fails here.
  ASSERT_EQ(dropped.wait_for(kPatience * 2), std::future_status::ready);
  EXPECT_TRUE(dropped.get().empty()) << "still connecting when it went";
}

// Puts a relay on a loopback port beside the base's in-process service, which stays in use until a
// test replaces kitFactory. The relay is destroyed before the base's destructor disconnects the
// facade, so a connection may outlive the relay it talks to.
class LoopbackRelay : public Testing::RealtimeRoomFixture {
 protected:
  LoopbackRelay() {
    std::string error;
    EXPECT_TRUE(relay.Start(0, error)) << error;
    // Filled in after Start, when the port chosen by the system is known.
    address = {"127.0.0.1", relay.Port()};
  }
  // Steps the host until done holds, within the file's patience.
  bool StepUntil(const std::function<bool()>& done) {
    const auto limit = std::chrono::steady_clock::now() + kPatience;
    // done is asked before each step and once more at the end, so a condition that already holds
    // costs no frame and the last frame still counts.
    while (!done() && std::chrono::steady_clock::now() < limit) {
      host.Step();
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return done();
  }
  Orvandel::Networking::Relay::RelayServer relay{[](const std::string&) {}};
  RelayAddress address;
};

TEST_F(LoopbackRelay, FramesOutOfBoundsCloseTheirSender) {
  // One length just outside each end of the allowed range: an empty frame and one byte more than
  // the largest.
  for (const size_t length : {size_t{0}, Wire::MaxFrame + 1}) {
    SCOPED_TRACE(length);
    const auto tcp = Engine::TcpConnection::Create("127.0.0.1", relay.Port(), Wire::MaxFrame);
    tcp->Connect();
    tcp->Send(std::string(length, 'x'));
    bool closed = false;
    const auto limit = std::chrono::steady_clock::now() + kPatience;
    while (!closed && std::chrono::steady_clock::now() < limit) {
      // The earlier value is carried along, so an event behind Closed in the same batch cannot
      // turn the answer back to false.
      for (const auto& event : tcp->Drain()) closed = closed || event.type == Engine::TcpEvent::Type::Closed;
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    EXPECT_TRUE(closed);
  }
  const TestSupport::ClosedLoopbackPort nobody;
  ReportedKit refused(std::make_unique<RelayRoomKit>(RelayAddress{"127.0.0.1", nobody.Port()}));
  refused.kit->Connect("g", Orvandel::Networking::Region::none);
  EXPECT_TRUE(Await({&refused}, [&] { return refused.reports.Saw("ended connect failed"); }));
}

TEST_F(LoopbackRelay, TwoGamesMeetExchangeMessagesAndStartAtOneMoment) {
  // Set before either connection is made, or they would take the in-process kit and not reach the
  // relay.
  PhotonConnection::kitFactory = [this] { return std::make_unique<RelayRoomKit>(address); };
  ConnectToRoom("duel");
  PhotonConnection* other = Device("duel");
  // Each side learns of the other in its own time, so both lists have to be full before a message
  // to Others can be sure of a receiver.
  ASSERT_TRUE(StepUntil([&] { return Networking::players().size() == 2 && other->players().size() == 2; }));
  EXPECT_TRUE(log.Contains("Real-time: connected to 127.0.0.1:" + std::to_string(relay.Port())));

  std::string heard;
  other->messageRecived.Add([&](int32_t id, const NetworkValue& text, const NetworkValue&, const NetworkValue&) {
    heard = std::to_string(id) + ":" + Orvandel::Networking::TextOf(text);
  });
  Networking::SendMessage(NetworkTargets::Others, 14, std::string("ready"));
  ASSERT_TRUE(StepUntil([&] { return !heard.empty(); }));
  EXPECT_EQ(heard, "14:ready");

  ASSERT_TRUE(Networking::connection());
  // A server time of 0 is treated as not yet known. The connection is looked up again in each
  // round because it may end while the host steps.
  ASSERT_TRUE(StepUntil([&] { return Networking::connection() && Networking::connection()->GetServerTime() != 0; }));
  // Both connections reach the relay over their own sockets, so either may arrive first. The test
  // asks who is master and takes the other as follower.
  PhotonConnection* master = Networking::isMasterClient() ? static_cast<PhotonConnection*>(Networking::connection()) : other;
  master->StartGame();
  PhotonConnection* follower = master == other ? static_cast<PhotonConnection*>(Networking::connection()) : other;
  ASSERT_TRUE(StepUntil([&] { return follower->GetConnectionState() == Orvandel::Networking::ConnectionStatus::InGame; }));
  // Equality without tolerance: both must hold one agreed moment, not each its own reading of when
  // the game began.
  EXPECT_EQ(follower->gameTime()->startGameTime(), master->gameTime()->startGameTime());
}

TEST_F(LoopbackRelay, ARangeQueryFindsTheRoomAtItsUpperBoundOverTcp) {
  using namespace Orvandel::Networking::PhotonCore;
  PhotonConnection::kitFactory = [this] { return std::make_unique<RelayRoomKit>(address); };
  const auto setup = [](int32_t c2, const MatchmakingQuerry& querry) {
    MatchmakingSetup made("arena");
    made.SetParameter(PARAMETER_ID::C2, MatchmakingParameter(c2));
    made.AddMatchmakingQuerry(querry);
    return made;
  };
  // The room's maker carries C2 = 20 and searches for -1, a value nobody here has, so it ends up
  // in a room of its own.
  Networking::ConnectUsingCustomMatchmaking("app", "Zuli Vant 2", 2, setup(20, MatchmakingQuerry(60, "C2 = -1")), "1.0");
  ASSERT_TRUE(StepUntil([&] { return InRoom(); }));
  MatchmakingQuerry range(60);
  // The room's 20 sits on the upper edge of 10 to 20, so a bound that left out its end would miss
  // it.
  range.AddParamCondition(ParamCondition(PARAMETER_ID::C2, 10, 20));
  auto* seeker = Engine::Templates::Instantiate(PhotonConnection::TemplatePath)->GetComponent<PhotonConnection>();
  // The seeker's own C2 is 0, outside its range, so only the room's value can satisfy the search.
  seeker->ConnectUsingCustomMatchmaking("app", "Zuli Vant 2", "1.0", 2, setup(0, range));
  ASSERT_TRUE(StepUntil([&] { return Networking::players().size() == 2; }));
  EXPECT_EQ(seeker->kit()->CurrentRoom()->Name, static_cast<PhotonConnection*>(Networking::connection())->kit()->CurrentRoom()->Name);
}

}  // namespace
