// The cloud connection's costs on the main thread.
//  - An idle frame's queue check: goal under 20 ns, no lock taken.
//  - A 1 KiB frame read by the Phoenix socket and handed to its channel's
//    listener: goal under 20 us.
//  - A push answered by the loopback channel server, carried back through
//    the main-thread queue, next to its peer in the same run: a bare engine
//    WebSocket sending a frame to a loopback echo server and getting it back
//    through the same queue. Goal: ours/bare ("ratio") within 1.2.
// The round trips drain the queue in a loop instead of running engine
// frames, so the frame loop's own cost is not measured. Each push writes its
// info line as in the game, to a sink that drops it: the line is made, the
// console's output is not timed.

#include <benchmark/benchmark.h>

#include <atomic>
#include <memory>
#include <string>
#include <thread>

#include "engine/core/Debug.h"
#include "engine/crypto/Digest.h"
#include "engine/net/WebSocket.h"
#include "net/cloud/Channel.h"
#include "net/cloud/WebsocketAdapter.h"
#include "net/cloud/WebsocketSynchronization.h"
#include "net/cloud/phoenix/Socket.h"
#include "tests/support/CloudChannelServer.h"
#include "tests/support/LoopbackWebSocketServer.h"

#include "bench/PeerRatio.h"

namespace {

using TarvoskCloud::WebsocketSynchronization;

void BM_IdleQueueCheck(benchmark::State& state) {
  WebsocketSynchronization::ClearQueue();
  for (auto _ : state) {
    WebsocketSynchronization::Drain();
    benchmark::DoNotOptimize(WebsocketSynchronization::Pending());
  }
  if (WebsocketSynchronization::Pending() != 0) state.SkipWithError("the queue was not empty");
}
BENCHMARK(BM_IdleQueueCheck);

// A WebSocket that never connects: the benchmark hands frames to the
// socket's callbacks itself.
class StillWebsocket final : public Phoenix::IWebsocket {
 public:
  explicit StillWebsocket(Phoenix::WebsocketConfiguration config) : config(std::move(config)) {}
  void Connect() override {}
  void Send(const std::string&) override {}
  void Close(std::optional<uint16_t>, std::optional<std::string>) override {}
  Phoenix::WebsocketConfiguration config;
};

class StillFactory final : public Phoenix::IWebsocketFactory {
 public:
  std::unique_ptr<Phoenix::IWebsocket> Build(Phoenix::WebsocketConfiguration config) override {
    auto ws = std::make_unique<StillWebsocket>(std::move(config));
    built = ws.get();
    return ws;
  }
  StillWebsocket* built = nullptr;
};

void BM_KilobyteFrameToItsListener(benchmark::State& state) {
  auto factory = std::make_shared<StillFactory>();
  auto socket = std::make_shared<Phoenix::Socket>(factory, Phoenix::SocketOptions{});
  socket->Connect("ws://127.0.0.1:1/socket", {});
  factory->built->config.onOpenCallback(*factory->built);
  TarvoskCloud::Channel channel(socket->MakeChannel("room:0:world"));
  size_t heard = 0;
  channel.AttachListener<TarvoskCloud::JObject>("message", [&](const TarvoskCloud::JObject& payload) {
    heard += payload.container["text"].AsString().size();
  });
  std::string text(900, 'x');
  const std::string frame = R"({"topic":"room:0:world","event":"message","payload":{"user_id":"p7","text":")" + text +
                            R"(","timestamp":"1735689600000"},"ref":null})";
  for (auto _ : state) factory->built->config.onMessageCallback(*factory->built, frame);
  if (heard != text.size() * static_cast<size_t>(state.iterations())) state.SkipWithError("a frame was not heard");
  state.counters["frame_bytes"] = static_cast<double>(frame.size());
}
BENCHMARK(BM_KilobyteFrameToItsListener);

// Drains the queue until the flag is set (or a second passes: false).
bool DrainUntil(const std::atomic<bool>& done) {
  const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(1);
  while (!done.load()) {
    WebsocketSynchronization::Drain();
    if (std::chrono::steady_clock::now() > limit) return false;
    std::this_thread::yield();
  }
  return true;
}

void BM_PushAnsweredAgainstBareEcho(benchmark::State& state) {
  TestSupport::CloudChannelServer server;
  server.Answer("echo", "ok", R"({"text":"hello"})");
  auto socket = std::make_shared<Phoenix::Socket>(std::make_shared<TarvoskCloud::WebsocketFactory>(),
                                                  Phoenix::SocketOptions{});
  const std::string r = "BENCHMARKLETTERS";
  socket->Connect(server.Url() + "/socket",
                  {{"user_id", "p7"}, {"app_id", "0"}, {"r", r}, {"auth", Engine::Digest::MD5Hex("a:0:" + r + ":")}});
  TarvoskCloud::Channel channel(socket->MakeChannel("bench:0:p7"));
  std::atomic<bool> joined{false};
  channel.Join([&] { joined = true; });
  if (!DrainUntil(joined)) return state.SkipWithError("the channel did not join");

  TestSupport::LoopbackWebSocketServer echo;
  echo.Start();
  Engine::WebSocketOptions options;
  options.dispatcher = [](std::function<void()> work) { WebsocketSynchronization::Queue(std::move(work)); };
  auto bare = Engine::WebSocket::Create(echo.Url("/"), std::move(options));
  std::atomic<bool> open{false}, echoed{false};
  bare->Opened += Engine::Delegate<void()>([&] { open = true; });
  bare->MessageReceived += Engine::Delegate<void(const std::string&)>([&](const std::string&) { echoed = true; });
  bare->Connect();
  if (!DrainUntil(open)) return state.SkipWithError("the echo server did not open");

  const std::string sent = R"({"topic":"bench:0:p7","event":"echo","payload":{"text":"hello"},"ref":"1"})";
  bool failed = false;
  Engine::Debug::Sink previousSink = Engine::Debug::SetSink([](Engine::LogType, std::string_view) {});
  Bench::RunAgainstPeer(
      state, "push", "bare",
      [&] {
        std::atomic<bool> answered{false};
        channel.Push("echo", TarvoskCloud::JObject(), [&](const TarvoskCloud::JObject& response) {
          answered = response.container["text"].AsString() == "hello";
        }, nullptr);
        failed |= !DrainUntil(answered);
      },
      [&] {
        echoed = false;
        bare->Send(sent);
        failed |= !DrainUntil(echoed);
      });
  if (failed) state.SkipWithError("a reply did not come");
  Engine::Debug::SetSink(std::move(previousSink));
  bare.reset();
  socket->Disconnect();
  WebsocketSynchronization::ClearQueue();
}
BENCHMARK(BM_PushAnsweredAgainstBareEcho)->Unit(benchmark::kMicrosecond);

}  // namespace
