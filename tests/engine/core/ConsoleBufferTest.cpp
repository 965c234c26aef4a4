#include "engine/core/ConsoleBuffer.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/testing/TestHost.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/StreamToFile.h"
#include "tests/support/TempFolder.h"

namespace Engine {
namespace {

// Standard error goes to a file for the test, with no sink in the way, so the
// lines take the console's own path.
class ConsoleBufferTest : public ::testing::Test {
 protected:
  void SetUp() override { previousSink_ = Debug::SetSink({}); }
  void TearDown() override { Debug::SetSink(std::move(previousSink_)); }
  std::string Written() const { return stderr_.Text(); }

  Debug::Sink previousSink_;
  Quenthal::Testing::StreamToFile stderr_{STDERR_FILENO};
};

TEST_F(ConsoleBufferTest, LinesWaitForTheFrameEndAndAnErrorTakesEverythingBeforeItOut) {
  TestHost host;
  Debug::Flush();
  const size_t start = Written().size();
  auto since = [&] { return Written().substr(start); };
  Debug::Log("held");
  Debug::LogWarning("held too");
  EXPECT_EQ(since(), "");
  Debug::LogError("at once");
  EXPECT_EQ(since(), "[info] held\n[warning] held too\n[error] at once\n");

  Debug::Log("until the frame ends");
  EXPECT_EQ(since().find("until the frame ends"), std::string::npos);
  host.Step(1);
  EXPECT_NE(since().find("[info] until the frame ends\n"), std::string::npos);

  Debug::LogException(std::make_exception_ptr(std::runtime_error("boom")), "Update");
  EXPECT_NE(since().find("[exception] Update: boom\n"), std::string::npos);
}

// Lines of every size (some larger than the whole buffer) from several
// threads while the main thread flushes: each arrives whole, exactly once,
// and each thread's lines in the order it wrote them.
TEST_F(ConsoleBufferTest, LinesFromWorkerThreadsArriveWholeOnceAndInOrder) {
  constexpr int kThreads = 6;
  constexpr int kLines = 1500;
  auto lineOf = [](int thread, int index) {
    const size_t padding = index % 250 == 0 ? 70000 : static_cast<size_t>((index * 37) % 300);
    return "t" + std::to_string(thread) + " n" + std::to_string(index) + " " + std::string(padding, 'a' + thread);
  };
  std::atomic<int> running{kThreads};
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([&, t] {
      for (int i = 0; i < kLines; ++i) Debug::Log(lineOf(t, i));
      --running;
    });
  }
  while (running.load() > 0) Debug::Flush();
  for (auto& thread : threads) thread.join();
  Debug::Flush();

  std::istringstream lines(Written());
  std::string line;
  std::map<int, int> next;  // thread -> index of its next line
  int count = 0;
  while (std::getline(lines, line)) {
    ++count;
    int thread = -1, index = -1;
    ASSERT_EQ(std::sscanf(line.c_str(), "[info] t%d n%d", &thread, &index), 2) << line.substr(0, 80);
    ASSERT_EQ(index, next[thread]) << "thread " << thread << ": a line lost, repeated or out of order";
    ASSERT_EQ(line, "[info] " + lineOf(thread, index)) << "a line cut or mixed with another";
    ++next[thread];
  }
  EXPECT_EQ(count, kThreads * kLines);
}

// --- a process that dies after an error -----------------------------------------

constexpr const char* kEndingVariable = "QUENTHAL_CONSOLE_ENDING";

// Logs, then ends the way it is told to. Started only by the test below.
TEST(ConsoleBufferChildProcess, LogsAnErrorAndDies) {
  const char* ending = std::getenv(kEndingVariable);
  if (!ending) GTEST_SKIP() << "started only by the crash test";
  Debug::SetSink({});
  Debug::Log("before the error");
  Debug::LogError("the error");
  Debug::Log("after the error");
  const std::string how = ending;
  if (how == "abort") std::abort();
  if (how == "terminate") std::terminate();
  if (how == "fault") {
    // A real fault, out of the sanitizers' sight: a store to a read-only page.
    void* page = mmap(nullptr, 4096, PROT_READ, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    *static_cast<volatile char*>(page) = 1;
  }
  std::_Exit(3);
}

TEST(ConsoleBufferCrashTest, AProcessThatDiesAfterAnErrorHasWrittenEveryLine) {
  struct Case {
    const char* ending;
    int signal;
  };
  const Case cases[] = {{"abort", SIGABRT}, {"terminate", SIGABRT}, {"fault", SIGSEGV}};
  Quenthal::Testing::TempFolder folder;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ending);
    const auto log = folder.Path() / (std::string(c.ending) + ".log");
    const pid_t child = TestSupport::StartChildProcess({.gtestFilter = "ConsoleBufferChildProcess.LogsAnErrorAndDies",
                                                        .tempFolder = folder.Path() / "tmp",
                                                        .logPath = log,
                                                        .environment = {{kEndingVariable, c.ending}}});
    ASSERT_GE(child, 0);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    const std::string output = TestSupport::ReadChildLog(log);
    // Under the address sanitizer a fault ends in its report and exit code
    // instead of the signal.
    if (WIFSIGNALED(status)) EXPECT_EQ(WTERMSIG(status), c.signal) << output;
    else EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) != 0 && WEXITSTATUS(status) != 3) << output;
    const size_t before = output.find("[info] before the error\n");
    const size_t error = output.find("[error] the error\n");
    const size_t after = output.find("[info] after the error\n");
    ASSERT_NE(error, std::string::npos) << output;
    EXPECT_LT(before, error) << output;
    EXPECT_NE(after, std::string::npos) << "the line after the error is lost:\n" << output;
    EXPECT_GT(after, error) << output;
  }
}

}  // namespace
}  // namespace Engine
