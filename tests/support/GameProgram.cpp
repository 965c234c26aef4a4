#include "tests/support/GameProgram.h"

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iterator>

#include "engine/device/PreferenceStore.h"
#include "engine/json/JsonReader.h"
#include "tests/support/TempFolder.h"

namespace Quenthal::Testing {

GameProgramRun RunGameProgram(const GameProgramStart& start) {
  TempFolder data;
  if (!start.startFrom.empty())
    std::filesystem::copy(start.startFrom, data.Path(), std::filesystem::copy_options::recursive);
  if (start.tutorialOff || !start.deviceTexts.empty() || !start.deviceInts.empty()) {
    Engine::PreferenceStore prefs((data / "prefs.sqlite").string());
    if (start.tutorialOff) prefs.SetInt("is_tutorial_disabled", 1);
    for (const auto& [key, value] : start.deviceTexts) prefs.SetString(key, value);
    for (const auto& [key, value] : start.deviceInts) prefs.SetInt(key, value);
    EXPECT_TRUE(prefs.Commit());
  }
  std::vector<std::string> args = {start.executable};
  if (!start.window) args.push_back("--headless");
  args.insert(args.end(), start.args.begin(), start.args.end());
  GameProgramRun run;
  int fds[2];
  if (pipe(fds) != 0) {
    ADD_FAILURE() << "no pipe for the game's output";
    return run;
  }
  const pid_t pid = fork();
  if (pid == 0) {
    // A group of its own: a timeout ends whatever the program started too.
    if (start.timeoutSeconds > 0) setpgid(0, 0);
    dup2(fds[1], STDERR_FILENO);
    close(fds[0]);
    close(fds[1]);
    setenv("QUENTHAL_DATA", data.Path().c_str(), 1);
    for (const auto& [name, value] : start.environment) {
      if (value) setenv(name.c_str(), value->c_str(), 1);
      else unsetenv(name.c_str());
    }
    if (!start.window) unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    execv(argv[0], argv.data());
    _exit(127);
  }
  close(fds[1]);
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(start.timeoutSeconds);
  char buffer[4096];
  for (;;) {
    if (start.timeoutSeconds > 0 && !run.timedOut) {
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
      pollfd readable{.fd = fds[0], .events = POLLIN, .revents = 0};
      if (left.count() <= 0 || poll(&readable, 1, static_cast<int>(left.count())) == 0) {
        // Killing the group closes every copy of the pipe: the reads below end.
        kill(-pid, SIGKILL);
        run.timedOut = true;
        continue;
      }
    }
    const ssize_t n = read(fds[0], buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    run.output.append(buffer, static_cast<size_t>(n));
  }
  close(fds[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  if (WIFEXITED(status)) run.status = WEXITSTATUS(status);
  return run;
}

size_t CountInOutput(const std::string& output, const std::string& fragment) {
  size_t count = 0;
  for (size_t at = output.find(fragment); at != std::string::npos; at = output.find(fragment, at + 1)) ++count;
  return count;
}

std::string ShippedConfigValue(const std::string& node, const std::string& key) {
  const char* resources = std::getenv("QUENTHAL_RESOURCES");
  std::ifstream in(std::string(resources ? resources : "resources") + "/Core/config.json", std::ios::binary);
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  Engine::JsonReadResult read = Engine::JsonReader::Parse(text);
  return read ? read.value[node][key].AsString() : std::string();
}

::testing::AssertionResult LinesInOrder(const std::string& output, const std::vector<std::string>& lines) {
  size_t at = 0;
  for (const std::string& line : lines) {
    const size_t found = output.find(line, at);
    if (found == std::string::npos)
      return ::testing::AssertionFailure() << "\"" << line << "\" after offset " << at << "\n" << output;
    at = found + line.size();
  }
  return ::testing::AssertionSuccess();
}

}  // namespace Quenthal::Testing
