#include <gtest/gtest.h>

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "tests/data/datapoints/CachedProviderFixture.h"
#include "tests/support/ChildProcess.h"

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
  const auto childLog = data.Path() / "child.log";
  // The child's own temporary folders live in this test's folder, so they
  // go with it although the child never cleans up.
  const pid_t child = TestSupport::StartChildProcess(
      {.gtestFilter = "CachedCrashChildProcess.SavesThenHangsInAServerExchange",
       .tempFolder = data.Path() / "child-tmp",
       .logPath = childLog,
       .environment = {{kFolderVariable, data.Path().string()}, {kSignalVariable, std::to_string(fds[1])}}});
  ASSERT_GE(child, 0);
  close(fds[1]);
  pollfd waitFor{fds[0], POLLIN, 0};
  char byte = 0;
  const bool signalled = poll(&waitFor, 1, 120000) == 1 && read(fds[0], &byte, 1) == 1 && byte == 'k';
  close(fds[0]);
  kill(child, SIGKILL);
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(signalled) << "the child never reached the exchange:\n" << TestSupport::ReadChildLog(childLog);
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
