// The cost of a log line that is written, with standard error sent to a file
// (or, second argument 1, to /dev/null, which leaves out the kernel's copy):
// the framework's Log::Info (a ready message and a composite format) and the
// engine's Debug::Log, both routed as the game routes them, through the
// built-in output to the engine console. Lines come in frames (the first
// argument is the number of lines per frame), each frame ending with the
// console's end-of-frame flush. The peer, in the same iteration, writes the
// same lines to another file through a fully buffered stdio stream with a
// buffer as large as the console's (formatting with printf where ours
// formats), and flushes it; "ratio" is ours over the peer.
// Goal: under 100 ns per written info line. The kernel's copy into the file
// is part of both sides and costs per write and per byte: with few lines per
// frame it dominates either side.

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>

#include "core/logging/EngineConsole.h"
#include "core/logging/Log.h"
#include "engine/core/Debug.h"

namespace {
namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int kLinesPerFile = 200000;  // then both files start again, so they stay small
constexpr const char* kLine = "Saving property 'counter.Batched' in container 'Batched' because its value changed.";

// Standard error goes to a file of its own while the benchmark runs; the
// engine's log is routed into the framework's, as at start-up.
class StderrToFile {
 public:
  explicit StderrToFile(bool devNull)
      : folder_(fs::temp_directory_path() / ("quenthal-bench-log-" + std::to_string(::getpid()))), devNull_(devNull) {
    fs::create_directories(folder_);
    saved_ = dup(STDERR_FILENO);
    const int fd = open(devNull ? "/dev/null" : (folder_ / "stderr.log").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    dup2(fd, STDERR_FILENO);
    close(fd);
    peer_ = std::fopen(devNull ? "/dev/null" : (folder_ / "peer.log").c_str(), "w");
    std::setvbuf(peer_, nullptr, _IOFBF, 64 * 1024);  // as large as the console's buffer
    Orvandel::EngineConsole::RouteEngineLogIntoLog();
  }
  ~StderrToFile() {
    Orvandel::EngineConsole::StopRoutingEngineLog();
    Engine::Debug::Flush();
    dup2(saved_, STDERR_FILENO);
    close(saved_);
    std::fclose(peer_);
    std::error_code ec;
    fs::remove_all(folder_, ec);
  }
  std::FILE* Peer() const { return peer_; }
  // Empties both files between frames, outside the timed parts.
  void Restart() {
    Engine::Debug::Flush();
    std::fflush(peer_);
    if (devNull_) return;
    if (ftruncate(STDERR_FILENO, 0) != 0 || lseek(STDERR_FILENO, 0, SEEK_SET) < 0) std::abort();
    if (ftruncate(fileno(peer_), 0) != 0 || lseek(fileno(peer_), 0, SEEK_SET) < 0) std::abort();
  }

 private:
  fs::path folder_;
  bool devNull_;
  int saved_ = -1;
  std::FILE* peer_ = nullptr;
};

void PeerLine(std::FILE* peer) { std::fprintf(peer, "[info] %s\n", kLine); }

template <class WriteLine, class PeerWrite = decltype(&PeerLine)>
void RunFrames(benchmark::State& state, WriteLine&& writeLine, PeerWrite&& peerLine = &PeerLine) {
  StderrToFile files(state.range(1) != 0);
  const auto linesPerFrame = static_cast<int>(state.range(0));
  const int framesPerFile = kLinesPerFile / linesPerFrame;
  Clock::duration ours{}, peer{};
  int64_t frames = 0;
  for (auto _ : state) {
    const auto t0 = Clock::now();
    for (int i = 0; i < linesPerFrame; ++i) writeLine(i);
    Engine::Debug::Flush();
    const auto t1 = Clock::now();
    for (int i = 0; i < linesPerFrame; ++i) peerLine(files.Peer());
    std::fflush(files.Peer());
    const auto t2 = Clock::now();
    ours += t1 - t0;
    peer += t2 - t1;
    if (++frames % framesPerFile == 0) files.Restart();
  }
  const double lines = static_cast<double>(state.iterations()) * linesPerFrame;
  const double oursNs = std::chrono::duration<double, std::nano>(ours).count() / lines;
  const double peerNs = std::chrono::duration<double, std::nano>(peer).count() / lines;
  state.counters["ns_per_line"] = oursNs;
  state.counters["peer_ns_per_line"] = peerNs;
  state.counters["ratio"] = peerNs > 0 ? oursNs / peerNs : 0.0;
  state.SetItemsProcessed(state.iterations() * linesPerFrame);
  state.SetLabel("goal: ns_per_line < 100");
}

void WrittenInfo_Message(benchmark::State& state) {
  RunFrames(state, [](int) { Orvandel::Log::Info(kLine); });
}
BENCHMARK(WrittenInfo_Message)->ArgsProduct({{100, 1000}, {0, 1}})->Unit(benchmark::kMicrosecond);

// The peer formats the same line with printf.
void WrittenInfo_Format(benchmark::State& state) {
  const std::string key = "counter.Batched";
  const std::string container = "Batched";
  RunFrames(
      state,
      [&](int) {
        Orvandel::Log::InfoFormat("Saving property '{0}' in container '{1}' because its value changed.", key,
                                  container);
      },
      [&](std::FILE* peer) {
        std::fprintf(peer, "[info] Saving property '%s' in container '%s' because its value changed.\n", key.c_str(),
                     container.c_str());
      });
}
BENCHMARK(WrittenInfo_Format)->ArgsProduct({{100, 1000}, {0, 1}})->Unit(benchmark::kMicrosecond);

void WrittenEngineLine(benchmark::State& state) {
  RunFrames(state, [](int) { Engine::Debug::Log(kLine); });
}
BENCHMARK(WrittenEngineLine)->ArgsProduct({{100, 1000}, {0, 1}})->Unit(benchmark::kMicrosecond);

}  // namespace
