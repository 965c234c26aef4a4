// The window game's start with its sound files against the same start with
// them absent, in one run (goal: at most 1.2 times as long): the release game
// on a private Xvfb, `--scene Main_Scene --frames 60` on a fresh save, with
// SDL's dummy sound driver. Without the files the backend still opens the
// device and looks each clip up; with them the hub's music opens its stream
// and effects are decoded when first played, so the difference is what the
// sound files cost the start. Each iteration runs both starts, in turns.
//   ratio       with sounds / without, wall time
//   with_s      one start with the sound files, seconds
//   without_s   one start without them, seconds
//   rss_more_MB the peak resident memory the sound files add to a seeded fight of
//               900 frames, where the effects are decoded (goal: under 20), measured
//               once after the timed starts

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/resources/Resources.h"

namespace {

namespace fs = std::filesystem;

constexpr double kGoalRatio = 1.2, kGoalRssMb = 20;

// An Xvfb of our own, on the display number it picks.
struct Display {
  pid_t pid = -1;
  std::string name;
  Display() {
    int fds[2];
    if (pipe(fds) != 0) return;
    pid = fork();
    if (pid == 0) {
      close(fds[0]);
      const std::string fd = std::to_string(fds[1]);
      execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1280x720x24", "-nolisten", "tcp",
             static_cast<char*>(nullptr));
      _exit(127);
    }
    close(fds[1]);
    char buffer[16] = {};
    const ssize_t n = read(fds[0], buffer, sizeof buffer - 1);
    close(fds[0]);
    if (n > 0) name = ":" + std::string(buffer, static_cast<size_t>(n - (buffer[n - 1] == '\n' ? 1 : 0)));
  }
  ~Display() {
    if (pid > 0) {
      kill(pid, SIGTERM);
      waitpid(pid, nullptr, 0);
    }
  }
};

struct Start {
  double seconds = 0;
  double rssMb = 0;
  bool ok = false;
};

const std::vector<std::string> kHubStart = {"--scene", "Main_Scene", "--frames", "60"};
const std::vector<std::string> kFight = {"--fight", "quick-bot", "--seed", "7", "--frames", "900"};

Start RunGame(const fs::path& game, const fs::path& resources, const std::string& display,
              const std::vector<std::string>& args) {
  char pattern[] = "/tmp/quenthal-sound-start-XXXXXX";
  const char* data = mkdtemp(pattern);
  Start start;
  if (!data) return start;
  const auto began = std::chrono::steady_clock::now();
  const pid_t pid = fork();
  if (pid == 0) {
    setenv("DISPLAY", display.c_str(), 1);
    setenv("QUENTHAL_DATA", data, 1);
    setenv("QUENTHAL_RESOURCES", resources.c_str(), 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    setenv("LIBGL_ALWAYS_SOFTWARE", "1", 1);
    const int null = open("/dev/null", O_WRONLY);
    dup2(null, STDOUT_FILENO);
    dup2(null, STDERR_FILENO);
    std::vector<std::string> copy = args;
    std::vector<char*> argv{const_cast<char*>(game.c_str())};
    for (auto& a : copy) argv.push_back(a.data());
    argv.push_back(nullptr);
    execv(game.c_str(), argv.data());
    _exit(127);
  }
  int status = 0;
  rusage usage{};
  wait4(pid, &status, 0, &usage);
  start.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
  start.rssMb = static_cast<double>(usage.ru_maxrss) / 1024.0;
  start.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
  std::error_code ec;
  fs::remove_all(data, ec);
  return start;
}

// The resources with every folder but Sounds, as links.
fs::path ResourcesWithoutSounds(const fs::path& resources) {
  char pattern[] = "/tmp/quenthal-no-sounds-XXXXXX";
  const fs::path folder = mkdtemp(pattern);
  for (const auto& entry : fs::directory_iterator(resources))
    if (entry.path().filename() != "Sounds") fs::create_symlink(entry.path(), folder / entry.path().filename());
  return folder;
}

void BM_WindowStartWithAndWithoutSounds(benchmark::State& state) {
  const fs::path game = fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "quenthal";
  const fs::path resources = Engine::Resources::Root();
  if (!fs::exists(game) || !fs::exists(resources / "Sounds")) {
    state.SkipWithError("needs build/release/quenthal and resources/Sounds");
    return;
  }
  Display display;
  if (display.name.empty()) {
    state.SkipWithError("Xvfb does not start");
    return;
  }
  const fs::path silent = ResourcesWithoutSounds(resources);
  double with = 0, without = 0;
  int turn = 0;
  for (auto _ : state) {
    Start a, b;
    if (turn++ % 2 == 0) {
      a = RunGame(game, resources, display.name, kHubStart);
      b = RunGame(game, silent, display.name, kHubStart);
    } else {
      b = RunGame(game, silent, display.name, kHubStart);
      a = RunGame(game, resources, display.name, kHubStart);
    }
    if (!a.ok || !b.ok) {
      state.SkipWithError("the game did not end cleanly");
      break;
    }
    with += a.seconds;
    without += b.seconds;
  }
  const Start fightWith = RunGame(game, resources, display.name, kFight);
  const Start fightWithout = RunGame(game, silent, display.name, kFight);
  fs::remove_all(silent);
  const double rssMore = fightWith.rssMb - fightWithout.rssMb;
  if (turn == 0 || without <= 0) return;
  state.counters["ratio"] = with / without;
  state.counters["with_s"] = with / turn;
  state.counters["without_s"] = without / turn;
  state.counters["rss_more_MB"] = rssMore;
  state.SetLabel(std::string(with / without <= kGoalRatio ? "start within" : "start OVER") + " the 1.2x goal, " +
                 (fightWith.ok && fightWithout.ok && rssMore <= kGoalRssMb ? "memory within" : "memory OVER") +
                 " the 20 MB goal");
}
BENCHMARK(BM_WindowStartWithAndWithoutSounds)->Iterations(6)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
