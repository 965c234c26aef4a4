// Game-server requests through the client's queue against the loopback game
// server, one after the other, next to their peer in the same run: a bare
// libcurl POST of the same body to the same server. Each of ours is a
// signed form posted as a game-server request (re-sends armed), checked byte
// for byte by the server, its reply carried back by engine frames and its
// outcome handed through the queue's turn-over. Goal: within 1 ms of the
// bare POST per request ("overhead_us", and ours/bare as "ratio"). While the
// exchange is on the wire the frame loop sleeps until the reply is posted,
// as the bare peer sleeps in its transfer.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "core/Core.h"
#include "core/threading/ThreadUtility.h"
#include "engine/crypto/Digest.h"
#include "engine/net/HttpForm.h"
#include "engine/net/MainThreadPort.h"
#include "engine/resources/Resources.h"
#include "engine/testing/TestHost.h"
#include "framework/FrameworkTypes.h"
#include "net/server/requests/RequestQueue.h"
#include "net/server/requests/WWWRequest.h"
#include "tests/support/GameServerFake.h"

#include "bench/BareCurlPost.h"
#include "bench/PeerRatio.h"

namespace {

namespace fs = std::filesystem;
using Fake = TestSupport::GameServerFake;

constexpr int kRequests = 50;

void BM_QueuedRequestAgainstBareCurl(benchmark::State& state) {
  Orvandel::RegisterFrameworkTypes();
  Orvandel::Core::Reset();
  const Fake::Settings settings{"quenthal-bench", "c0de", "session-secret-of-thirty-one-ch"};
  Fake fake(settings);
  const std::string session = fake.IssueSession();
  const Fake::Expected expected{Fake::FormKind::Anonymous, {{"C", "league"}, {"Am", "50"}}};
  fake.Declare("GetHighscores", expected);

  const fs::path resources = fs::temp_directory_path() / ("quenthal-bench-oplux-" + fake.ServerUrl().substr(17));
  fs::create_directories(resources / "Core");
  std::ofstream(resources / "Core" / "config.json")
      << R"({"servicesFacade":{"initializeCoreAutomatically":false,"remoteConfigHandlerTypeName":"","servicesConfig":{)"
         R"("loggerConfiguratorServiceType":"Orvandel.FilteredLoggerConfigurator.LoggerConfiguratorService",)"
         R"("engineHostServiceType":"Orvandel.Engine.EngineHostService"}},"diagnostics":{"throwExceptions":"true"},)"
         R"("logger":{"releaseBuildFilterSettings":{"outputType":"Orvandel.FilteredLogger.EngineConsoleOutput","typeFilter":4}}})";
  Engine::Resources::SetRoot(resources);
  {
    Engine::TestHost host(
        Engine::TestHostOptions{.frameTime = 0.0f, .preferencesPath = ":memory:", .dataFolder = resources / "data"});
    Orvandel::Utility::ThreadUtility::Install(host.GetRuntime());
    bool started = false;
    Orvandel::Core::Initialize([&](bool ok) { started = ok; });
    for (int i = 0; i < 100000 && !started; ++i) host.Step(1);
    if (!started) {
      state.SkipWithError("the core did not start");
    } else {
      int counter = 0;
      auto signedForm = [&] {
        Engine::HttpForm form;
        const std::string r = Engine::Digest::MD5Hex(std::to_string(++counter)).substr(0, 16);
        form.AddField("r", r);
        form.AddField("auth", Engine::Digest::MD5Hex("a:" + settings.appId + ":" + r + ":" + settings.code));
        form.AddField("Ap", settings.appId);
        form.AddField("sessid", session);
        for (const auto& [name, value] : expected.fields) form.AddField(name, value);
        return form;
      };
      Bench::BareCurlPost bare(fake.Address("GetHighscores"), signedForm().UrlEncoded(),
                               {"Content-Type: application/x-www-form-urlencoded"});
      int64_t failures = 0;
      const auto port = Engine::MainThreadPort::For(host.GetRuntime());
      OPLUX::RequestQueue queue;
      auto bareRequests = [&] {
        for (int i = 0; i < kRequests; ++i)
          if (!bare.Post()) ++failures;
      };
      auto queuedRequests = [&] {
        for (int i = 0; i < kRequests; ++i) {
          auto request = std::make_shared<OPLUX::WWWRequest>(fake.Address("GetHighscores"), signedForm());
          request->maxRetries = 2;
          bool done = false;
          request->Request<>::RequestSucceeded += Engine::Delegate<void()>([&] { done = true; });
          request->Request<>::RequestFailed += Engine::Delegate<void()>([&] {
            done = true;
            ++failures;
          });
          queue.Add(request);
          while (!done) {
            port->WaitForPost(std::chrono::milliseconds(10));
            host.Step(1);
          }
        }
      };
      Bench::RunAgainstPeer(state, "queued", "bare", queuedRequests, bareRequests, kRequests);
      state.counters["overhead_us"] = state.counters["queued_us"].value - state.counters["bare_us"].value;
      state.counters["failures"] = static_cast<double>(failures);
      state.counters["goal_overhead_us"] = 1000;
    }
    Orvandel::Core::Reset();
  }
  Engine::Resources::SetRoot({});
  fs::remove_all(resources);
}
BENCHMARK(BM_QueuedRequestAgainstBareCurl)->Unit(benchmark::kMillisecond)->Iterations(4);

}  // namespace
