// The real-time layer's message paths. Relay: a game message from one room
// kit to the other through the relay on 127.0.0.1, against a bare TCP echo
// of the same bytes (both cross the loopback twice); the counter
// "extra_us" is what the relay adds, meant to stay under 300 µs. In
// process: the facade's SendMessage and its delivery at the other device's
// Service(), meant to stay under 2 µs.

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>

#include "bench/PeerRatio.h"
#include "engine/core/GameObject.h"
#include "engine/core/RunWide.h"
#include "engine/net/TcpConnection.h"
#include "engine/resources/Resources.h"
#include "engine/testing/TestHost.h"
#include "game/content/RealtimeTemplates.h"
#include "net/realtime/Networking.h"
#include "net/realtime/PhotonConnection.h"
#include "net/realtime/kit/InProcessRoomService.h"
#include "net/realtime/kit/RelayRoomKit.h"
#include "net/realtime/kit/RoomWire.h"
#include "net/realtime/relay/RelayServer.h"

namespace {

using namespace Orvandel::Networking;
using namespace Orvandel::Networking::Kit;

// Counts the calls a kit delivers.
class CallCounter final : public IRoomKitCallbacks {
 public:
  // Only grows; a timed pass compares it with the value noted before its send, so it is not reset
  // between messages.
  int64_t calls = 0;
  bool joined = false;
  bool ready = false;
  void OnConnectedToMaster() override { ready = true; }
  void OnJoinedRoom() override { joined = true; }
  void OnRpc(int32_t, const std::string&, int32_t, const std::vector<NetworkValue>&) override { ++calls; }
};

// Tests the condition before the first spin, so one that already holds costs no call to spin. It
// gives up with false after five seconds, which keeps a lost message from hanging the run.
template <class Done, class Spin>
bool SpinUntil(Done done, Spin spin) {
  const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (!done()) {
    if (std::chrono::steady_clock::now() > limit) return false;
    spin();
  }
  return true;
}

// Used by both the kit's call and the echoed frame, so the two sides carry the same values.
const std::vector<NetworkValue> kMessage = {int32_t{5}, std::string("-300.5;-70;250.25;-70"), NoValue(), NoValue()};

void BM_GameMessageThroughTheRelay(benchmark::State& state) {
  Relay::RelayServer relay([](const std::string&) {});
  std::string error;
  // Port 0 lets the system pick a free port, so the address below can be built only after the
  // start has succeeded.
  if (!relay.Start(0, error)) return state.SkipWithError(error.c_str());
  const RelayAddress address{"127.0.0.1", relay.Port()};
  RelayRoomKit sender(address), receiver(address);
  CallCounter sent, heard;
  sender.SetCallbacks(&sent);
  receiver.SetCallbacks(&heard);
  // Each kit is serviced until it reports ready and only then asks for the room. Both must have
  // joined before the timing, or a call would have no receiver.
  for (RelayRoomKit* kit : {&sender, &receiver}) {
    CallCounter& reports = kit == &sender ? sent : heard;
    kit->Connect("bench", Region::none);
    if (!SpinUntil([&] { return reports.ready; }, [&] { kit->Service(); }))
      return state.SkipWithError("the relay did not greet the kit");
    kit->JoinOrCreateRoom("bench", {}, {});
    if (!SpinUntil([&] { return reports.joined; }, [&] { kit->Service(); }))
      return state.SkipWithError("the kit did not join");
  }

  // The peer: the very frame the kit sends, echoed by a bare frame server.
  ::Engine::TcpFrameServer* echoServer = nullptr;
  ::Engine::TcpFrameServer::Handlers echo;
  // The handler needs the server that Listen has yet to return, so it captures the pointer
  // variable by reference. That variable is filled before Start().
  echo.frame = [&echoServer](int32_t client, std::string payload) { echoServer->Send(client, std::move(payload)); };
  auto server = ::Engine::TcpFrameServer::Listen(0, Wire::MaxFrame, 1000, echo, error);
  if (!server) return state.SkipWithError(error.c_str());
  echoServer = server.get();
  server->Start();
  const auto bare = ::Engine::TcpConnection::Create("127.0.0.1", server->Port(), Wire::MaxFrame);
  bare->Connect();
  // Drain() hands over the connection's first events here and they are dropped, so the timed loop
  // starts with an empty queue.
  if (!SpinUntil([&] { return !bare->Drain().empty(); }, [] { std::this_thread::yield(); }))
    return state.SkipWithError("the echo server did not answer");
  const std::string frame = Wire::Writer(Wire::Kind::Rpc).Int(1).Text("MessageRecived").Byte(0).Int(0).Values(kMessage).Take();

  // Balance of echoes received and not yet consumed by a pass.
  int64_t echoed = 0;
  bool lost = false;
  Bench::RunAgainstPeer(
      state, "relay", "tcp_echo",
      [&] {
        // Noted before the send; the call is counted when receiver.Service() runs inside the wait.
        // A timeout only sets the flag, which is reported after the timing.
        const int64_t before = heard.calls;
        sender.Rpc(1, "MessageRecived", {}, kMessage);
        lost |= !SpinUntil([&] { return heard.calls > before; }, [&] { receiver.Service(); });
      },
      [&] {
        bare->Send(frame);
        lost |= !SpinUntil(
            [&] {
              // One drain may return several events, and only frames count. A pass takes one off
              // the balance: 0 becomes 1 on arrival and 0 again after the decrement.
              for (const auto& event : bare->Drain()) echoed += event.type == ::Engine::TcpEvent::Type::Frame;
              return echoed > 0;
            },
            [] {});
        --echoed;
      });
  if (lost) state.SkipWithError("a message did not arrive");
  // Needs both counters, so it follows the peer run: 90 µs against 60 µs would give 30.
  state.counters["extra_us"] = state.counters["relay_us"] - state.counters["tcp_echo_us"];
  // The counters are declared after the kits and so are destroyed first; clearing the callbacks
  // keeps the kits from holding dangling pointers.
  sender.SetCallbacks(nullptr);
  receiver.SetCallbacks(nullptr);
}
BENCHMARK(BM_GameMessageThroughTheRelay)->Unit(benchmark::kMicrosecond);

void BM_SendMessageInProcess(benchmark::State& state) {
  ::Engine::RunWideState::Reset();
  {
    ::Engine::TestHost host;
    InProcessRoomService service;
    Quenthal::RegisterRealtimeTemplates();
    // Must be set before either device connects, since the connections get their kits from it;
    // both then share one service.
    PhotonCore::PhotonConnection::kitFactory = [&] { return service.MakeKit(); };
    Networking::ConnectUsingPhotonToRoom("app", "Zuli Vant 2", "duel", "1.0");
    // The facade speaks for the first device, so the second is instantiated from the template and
    // driven directly.
    auto* other = ::Engine::Templates::Instantiate(PhotonCore::PhotonConnection::TemplatePath)
                      ->GetComponent<PhotonCore::PhotonConnection>();
    other->Connect("app", "Zuli Vant 2", "1.0", std::string("duel"));
    // Both sides must list two players before sending, because the message goes to the others in
    // the room.
    host.RunUntil([&] { return Networking::players().size() == 2 && other->players().size() == 2; }, 20);
    int64_t heard = 0;
    other->messageRecived.Add([&](int32_t, const NetworkValue&, const NetworkValue&, const NetworkValue&) { ++heard; });
    const NetworkValue text = std::string("-300.5;-70;250.25;-70");
    int64_t sent = 0;
    for (auto _ : state) {
      Networking::SendMessage(NetworkTargets::Others, 5, text);
      // Delivery happens inside this call on the same thread, so a pass needs no waiting.
      other->kit()->Service();
      ++sent;
    }
    // Equality catches duplicates as well as losses.
    if (heard != sent) state.SkipWithError("a message was not delivered");
    Networking::Disconect("", true);
    // Runs a frame after the disconnect while the service and the template still exist.
    host.Step();
    ::Engine::Templates::Unregister(PhotonCore::PhotonConnection::TemplatePath);
  }
  ::Engine::RunWideState::Reset();
}
BENCHMARK(BM_SendMessageInProcess)->Unit(benchmark::kMicrosecond);

}  // namespace
