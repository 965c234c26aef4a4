#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/data/datapoints/CachedProviderFixture.h"

extern char** environ;

namespace DataPointTests {
namespace {

constexpr const char* kFolderVariable = "QUENTHAL_CRASH_CHILD_FOLDER";
constexpr const char* kSignalVariable = "QUENTHAL_CRASH_CHILD_FD";

// The process that is killed: it saves on the device, starts an upload that
// the server never answers, tells the parent and waits.
// It runs only when the crash-safety test starts it.
class CachedCrashChildProcess : public CachedProviderFixture {};

TEST_F(CachedCrashChildProcess, SavesThenHangsInAServerExchange) {
  const char* folder = std::getenv(kFolderVariable);
  const char* signal = std::getenv(kSignalVariable);
  if (!folder || !signal) GTEST_SKIP() << "started only by the crash-safety test";
  dataFolderOverride = folder;
  server.SetScript([](const TestSupport::GameHostServerFake::Exchange& e) -> std::optional<TestSupport::ScriptedReply> {
    if (e.endpoint == "UpdateDatapoint") return TestSupport::GameHostServerFake::StalledReply();
    return std::nullopt;
  });
  StartProcess();
  ASSERT_FALSE(Provider().IsOffline());
  Data().SetPropertyValue<int>("level", 12, "Local");
  ASSERT_TRUE(Save("Local"));
  SetCoins(77);
  Data().SetPropertyValue<std::string>("hero", "Irla", "Cloud");
  ASSERT_TRUE(Save("Cloud"));
  // No frame runs from here on, so nothing but the save itself can have
  // made the values durable: the upload goes out on its own thread.
  for (int i = 0; i < 100000 && server.Count("UpdateDatapoint") == 0; ++i) usleep(1000);
  ASSERT_EQ(server.Count("UpdateDatapoint"), 1u);
  const int fd = std::atoi(signal);
  ASSERT_EQ(write(fd, "k", 1), 1);
  // In the middle of the exchange until the parent kills this process.
  for (int i = 0; i < 600000; ++i) usleep(1000);
  FAIL() << "not killed";
}

class CachedCrashSafetyTest : public CachedProviderFixture {};

TEST_F(CachedCrashSafetyTest, AProcessKilledDuringAServerExchangeLosesNothingSavedBefore) {
  int fds[2];
  ASSERT_EQ(pipe(fds), 0);
  const std::string childLog = (data.Path() / "child.log").string();
  // Everything the child needs is prepared before the fork.
  // The child's own temporary folders live in this test's folder, so they
  // go with it although the child never cleans up.
  const auto childTemp = data.Path() / "child-tmp";
  std::filesystem::create_directories(childTemp);
  std::vector<std::string> variables;
  for (char** e = environ; *e; ++e)
    if (std::string(*e).rfind("TMPDIR=", 0) != 0) variables.emplace_back(*e);
  variables.push_back("TMPDIR=" + childTemp.string());
  variables.push_back(std::string(kFolderVariable) + "=" + data.Path().string());
  variables.push_back(std::string(kSignalVariable) + "=" + std::to_string(fds[1]));
  std::vector<char*> envp;
  for (auto& v : variables) envp.push_back(v.data());
  envp.push_back(nullptr);
  std::string self = "/proc/self/exe";
  std::string filter = "--gtest_filter=CachedCrashChildProcess.SavesThenHangsInAServerExchange";
  char* argv[] = {self.data(), filter.data(), nullptr};

  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // A fresh program image: no threads or state of this process carry over.
    close(fds[0]);
    const int log = open(childLog.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (log >= 0) {
      dup2(log, STDOUT_FILENO);
      dup2(log, STDERR_FILENO);
    }
    execve(self.c_str(), argv, envp.data());
    _exit(127);
  }
  close(fds[1]);
  pollfd waitFor{fds[0], POLLIN, 0};
  char byte = 0;
  const bool signalled = poll(&waitFor, 1, 120000) == 1 && read(fds[0], &byte, 1) == 1 && byte == 'k';
  close(fds[0]);
  kill(child, SIGKILL);
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  std::ostringstream childOutput;
  childOutput << std::ifstream(childLog).rdbuf();
  ASSERT_TRUE(signalled) << "the child never reached the exchange:\n" << childOutput.str();
  EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);

  // The device on its own: everything saved before the exchange is there.
  reachability.Set(false);
  StartProcess();
  EXPECT_EQ(Data().GetProperty<int>("level", 0, "Local")->Value(), 12);
  EXPECT_EQ(Coins(), 77);
  EXPECT_EQ(Data().GetProperty<std::string>("hero", "", "Cloud")->Value(), "Irla");
}

}  // namespace
}  // namespace DataPointTests
