/*
 * Starts the game's executable in a forked child on a prepared save folder and captures its
 * standard error. The blocking run reads a pipe until the last writer closes it and then collects
 * the exit status, while the long-lived object sends the output to a log file that the test polls.
 * Both prepare the save in the parent before forking, and both use the same child-side code to set
 * up the environment and arguments. The text helpers at the end search captured output or read a
 * configuration value to compare with.
 */
#include "tests/support/GameProgram.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <thread>

#include "engine/device/PreferenceStore.h"
#include "engine/json/JsonReader.h"
#include "tests/support/TempFolder.h"

namespace Quenthal::Testing {

namespace {

// The fresh save the program starts on, in the data folder.
void PrepareSave(const GameProgramStart& start, const std::filesystem::path& data) {
  if (!start.startFrom.empty())
    std::filesystem::copy(start.startFrom, data, std::filesystem::copy_options::recursive);
  if (start.tutorialOff || !start.deviceTexts.empty() || !start.deviceInts.empty()) {
    Engine::PreferenceStore prefs((data / "prefs.sqlite").string());
    if (start.tutorialOff) prefs.SetInt("is_tutorial_disabled", 1);
    for (const auto& [key, value] : start.deviceTexts) prefs.SetString(key, value);
    for (const auto& [key, value] : start.deviceInts) prefs.SetInt(key, value);
    EXPECT_TRUE(prefs.Commit());
  }
}

// In the forked child: the program on that save, its log going to out.
[[noreturn]] void ExecGame(const GameProgramStart& start, const std::filesystem::path& data, int out) {
  // The duplicate made by dup2 does not carry the close-on-exec flag, so standard error survives
  // execv even when out was opened with O_CLOEXEC. Standard output is not redirected.
  dup2(out, STDERR_FILENO);
  close(out);
  setenv("QUENTHAL_DATA", data.c_str(), 1);
  // These entries come after QUENTHAL_DATA and can override it. The display variables are removed
  // after them, so an entry cannot give a headless run a display.
  for (const auto& [name, value] : start.environment) {
    if (value) setenv(name.c_str(), value->c_str(), 1);
    else unsetenv(name.c_str());
  }
  if (!start.window) unsetenv("DISPLAY");
  unsetenv("WAYLAND_DISPLAY");
  std::vector<std::string> args = {start.executable};
  if (!start.window) args.push_back("--headless");
  args.insert(args.end(), start.args.begin(), start.args.end());
  // The pointers lead into the strings of args, so args must not change once this list is built.
  // execv needs the null pointer at its end.
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  execv(argv[0], argv.data());
  // Reached only when execv failed. _exit skips the exit handlers and stream buffers the child
  // inherited from the test process, which would otherwise run or be written twice.
  _exit(127);
}

// Death by a signal has no exit code and becomes -1.
int ExitStatus(int status) { return WIFEXITED(status) ? WEXITSTATUS(status) : -1; }

}  // namespace

GameProgramRun RunGameProgram(const GameProgramStart& start) {
  TempFolder data;
  PrepareSave(start, data.Path());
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
    close(fds[0]);
    ExecGame(start, data.Path(), fds[1]);
  }
  // The parent's own write end must go, or read would never report the end of the output.
  close(fds[1]);
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(start.timeoutSeconds);
  char buffer[4096];
  for (;;) {
    // After the kill this wait is skipped, and the loop only drains what is left in the pipe.
    if (start.timeoutSeconds > 0 && !run.timedOut) {
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
      pollfd readable{.fd = fds[0], .events = POLLIN, .revents = 0};
      // The time left is checked first because a negative timeout would make poll wait without
      // limit. A poll result of 0 means the time ran out with nothing to read.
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
  // Collected only after the pipe has ended, so a program blocked on a full pipe cannot hold up
  // the wait.
  waitpid(pid, &status, 0);
  run.status = ExitStatus(status);
  return run;
}

// The log path is built from folder_, which is declared before log_ and therefore already exists.
// If the log cannot be opened, pid_ stays -1, and the destructor and WaitExit then do nothing.
RunningGameProgram::RunningGameProgram(const GameProgramStart& start) : log_(folder_ / "game.log") {
  const std::filesystem::path data = folder_ / "data";
  std::filesystem::create_directories(data);
  PrepareSave(start, data);
  const int out = open(log_.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (out < 0) {
    ADD_FAILURE() << "no log file for the game at " << log_;
    return;
  }
  pid_ = fork();
  if (pid_ == 0) {
    // A group of its own, so that the kill ends whatever it started too.
    setpgid(0, 0);
    ExecGame(start, data, out);
  }
  // Also set here: a kill right after the fork must find the group.
  if (pid_ > 0) setpgid(pid_, pid_);
  close(out);
  if (pid_ < 0) ADD_FAILURE() << "the game could not be started";
}

RunningGameProgram::~RunningGameProgram() {
  // A known status means the process was already reaped. Its number may belong to another process
  // by now, so it must not be signalled.
  if (pid_ <= 0 || status_) return;
  kill(-pid_, SIGKILL);
  // Reaps the killed program, so no zombie stays behind, before the folder member is destroyed.
  waitpid(pid_, nullptr, 0);
}

std::string RunningGameProgram::Output() const {
  std::ifstream in(log_, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// An early end of the program is not noticed here: without the text, the call lasts until the
// deadline.
bool RunningGameProgram::WaitForOutput(const std::string& text, Clock::time_point deadline) const {
  // Each poll reads only what was logged since the last one; the text's
  // length is kept back, so a match split between two reads is still found.
  std::ifstream in(log_, std::ios::binary);
  std::string tail;
  for (;;) {
    in.clear();
    tail.append(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (tail.find(text) != std::string::npos) return true;
    // Trimming comes after the search. For a text of 5 characters the last 5 are kept, enough to
    // complete a match that has begun.
    if (tail.size() > text.size()) tail.erase(0, tail.size() - text.size());
    // Checked after the read, so even a deadline already past gets one look at the log.
    if (Clock::now() > deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
}

std::optional<int> RunningGameProgram::WaitExit(Clock::time_point deadline) {
  // A status found earlier is returned at once, since a process can be reaped only once. A program
  // that never started gives none without waiting.
  while (!status_ && pid_ > 0) {
    int status = 0;
    const pid_t done = waitpid(pid_, &status, WNOHANG);
    if (done == pid_) {
      status_ = ExitStatus(status);
      break;
    }
    if (Clock::now() > deadline) return std::nullopt;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return status_;
}

void KeepShotIfAsked(const std::filesystem::path& shot) {
  const char* keep = std::getenv("QUENTHAL_KEEP_SHOTS");
  if (!keep) return;
  // Copy errors end up here instead of throwing, so a missing screenshot or folder does not fail
  // the test.
  std::error_code ignored;
  std::filesystem::copy_file(shot, std::filesystem::path(keep) / shot.filename(),
                             std::filesystem::copy_options::overwrite_existing, ignored);
}

size_t CountInOutput(const std::string& output, const std::string& fragment) {
  size_t count = 0;
  // The search resumes one character after each hit, so overlapping matches count: "aa" stands
  // twice in "aaa".
  for (size_t at = output.find(fragment); at != std::string::npos; at = output.find(fragment, at + 1)) ++count;
  return count;
}

std::string ShippedConfigValue(const std::string& node, const std::string& key) {
  // Without the variable, the path is relative to the working directory. A configuration that does
  // not parse yields an empty text.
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
    // Continues behind the match, so the same line listed twice must occur twice. Lines match as
    // fragments, not as whole lines.
    at = found + line.size();
  }
  return ::testing::AssertionSuccess();
}

}  // namespace Quenthal::Testing
