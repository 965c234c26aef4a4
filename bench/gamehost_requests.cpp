// 100 signed game-host requests with gzip-coded 10 KB bodies and gzip
// replies against the loopback fake, one after the other, next to its peer in
// the same run: the same exchange as a bare libcurl POST of a ready-made
// gzip body to the same server, its reply decompressed. The counters give
// both costs per request, signed/bare as "ratio" and the difference. Goal:
// the signed request costs under 0.6 ms more per request on the client side
// (signing, form, gzip both ways, envelope decoding, retry and session
// bookkeeping, and the frames that carry the reply back). While the
// exchange is on the wire the frame loop sleeps until the reply is posted,
// as the bare peer sleeps in its transfer, instead of spinning frames.

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>

#include "core/Core.h"
#include "core/config/ConfigTools.h"
#include "core/threading/ThreadUtility.h"
#include "data/gamehost/GameHostClient.h"
#include "data/gamehost/GameHostEngineWebRequest.h"
#include "engine/compression/Compression.h"
#include "engine/net/HttpClient.h"
#include "engine/net/HttpForm.h"
#include "engine/net/MainThreadPort.h"
#include "engine/resources/Resources.h"
#include "engine/testing/TestHost.h"
#include "framework/FrameworkTypes.h"

// The benchmark programs link only the game's libraries; the loopback server
// and the game-host fake are compiled in from the test fixtures.
#include "tests/support/GameHostServerFake.h"
#include "tests/support/LoopbackHttpServer.h"

#include "bench/BareCurlPost.h"
#include "bench/PeerRatio.h"

namespace {

namespace fs = std::filesystem;
using Orvandel::GameHost::GameHostRequestArgs;
using Orvandel::GameHost::GameHostResponse;

constexpr int kRequests = 100;

std::string Payload() {
  // Text that compresses like a save does, not like a run of one letter.
  std::string text;
  uint32_t x = 12345;
  while (text.size() < 10 * 1024) {
    x = x * 1103515245u + 12345u;
    text += static_cast<char>('a' + (x >> 16) % 26);
    if ((x >> 8) % 7 == 0) text += "\"coins\":";
  }
  text.resize(10 * 1024);
  return text;
}

void BM_SignedGzipRequestsAgainstBareCurl(benchmark::State& state) {
  Orvandel::RegisterFrameworkTypes();
  Orvandel::Core::Reset();
  TestSupport::GameHostServerFake server;
  server.Start();
  server.SetScript([](const TestSupport::GameHostServerFake::Exchange& e) -> std::optional<TestSupport::ScriptedReply> {
    if (e.endpoint == "Bare" || e.endpoint == "Save") return TestSupport::GameHostServerFake::Envelope(true, 0, R"({"ok":"1"})");
    return std::nullopt;
  });

  const fs::path resources = fs::temp_directory_path() / ("quenthal-bench-gamehost-" + std::to_string(server.Http().Port()));
  fs::create_directories(resources / "Core");
  std::ofstream(resources / "Core" / "config.json")
      << R"({"servicesFacade":{"initializeCoreAutomatically":false,"remoteConfigHandlerTypeName":"","servicesConfig":{)"
         R"("loggerConfiguratorServiceType":"Orvandel.FilteredLoggerConfigurator.LoggerConfiguratorService",)"
         R"("engineHostServiceType":"Orvandel.Engine.EngineHostService"}},"diagnostics":{"throwExceptions":"true"},)"
         R"("logger":{"releaseBuildFilterSettings":{"outputType":"Orvandel.FilteredLogger.EngineConsoleOutput","typeFilter":4}},)"
         R"("gameHostClient":{"serverEndpointUrlFormat":")"
      << server.EndpointUrlFormat() << R"(","authenticationSecretKey":")" << server.Settings().secret
      << R"(","authenticationStringFormat":")" << server.Settings().authenticationFormat << R"("}})";
  Engine::Resources::SetRoot(resources);
  {
    Engine::TestHost host(
        Engine::TestHostOptions{.frameTime = 0.016f, .preferencesPath = ":memory:", .dataFolder = resources / "data"});
    Orvandel::Utility::ThreadUtility::Install(host.GetRuntime());
    bool started = false;
    Orvandel::Core::Initialize([&](bool ok) { started = ok; });
    for (int i = 0; i < 100000 && !started; ++i) host.Step(1);
    auto* client = Orvandel::Core::GetService<Orvandel::GameHost::GameHostClient>();
    bool session = false;
    if (client) client->StartSession([&](bool ok) { session = ok; });
    for (int i = 0; i < 100000 && !session; ++i) host.Step(1);
    if (!started || !client || !session) {
      state.SkipWithError("the core or the session did not start");
    } else {
      const std::string payload = Payload();
      Engine::HttpForm bareForm;
      bareForm.AddField("Contents", payload);
      const auto gz = Engine::Compression::Compress(bareForm.UrlEncoded());
      Bench::BareCurlPost bare(server.Http().Url("/api/Bare"), std::string(gz.data.begin(), gz.data.end()),
                               {"Content-Type: application/x-www-form-urlencoded", "Content-Encoding: gzip",
                                "Accept-Encoding: gzip"});
      int64_t failures = 0;
      auto& http = Orvandel::GameHost::GameHostEngineWebRequest::SharedClient();
      const auto port = Engine::MainThreadPort::For(host.GetRuntime());
      auto bareRequests = [&] {
        for (int i = 0; i < kRequests; ++i) {
          if (!bare.Post()) ++failures;
          auto decoded = Engine::Compression::Decompress(bare.Reply());
          benchmark::DoNotOptimize(decoded);
        }
      };
      auto signedRequests = [&] {
        for (int i = 0; i < kRequests; ++i) {
          Engine::HttpForm form;
          form.AddField("Contents", payload);
          auto args = std::make_shared<GameHostRequestArgs>(
              Orvandel::GameHost::Configuration::EndpointConfiguration("Save", false), std::move(form));
          args->compressRequest = true;
          args->acceptCompressedResponse = true;
          bool done = false;
          client->SendRequest<GameHostResponse>(args, [&](std::shared_ptr<GameHostResponse> r) {
            done = true;
            if (!r->isSuccessful) ++failures;
          });
          while (!done) {
            if (http.ActiveCount() > 0) port->WaitForPost(std::chrono::milliseconds(10));
            host.Step(1);
          }
        }
      };
      Bench::RunAgainstPeer(state, "signed", "bare", signedRequests, bareRequests, kRequests);
      state.counters["overhead_us"] = state.counters["signed_us"].value - state.counters["bare_us"].value;
      state.counters["failures"] = static_cast<double>(failures);
      state.counters["goal_overhead_us"] = 600;
    }
    Orvandel::Core::Reset();
  }
  server.Stop();
  Engine::Resources::SetRoot({});
  fs::remove_all(resources);
}
BENCHMARK(BM_SignedGzipRequestsAgainstBareCurl)->Unit(benchmark::kMillisecond)->Iterations(4);

}  // namespace
