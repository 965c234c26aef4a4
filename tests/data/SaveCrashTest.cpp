#include <gtest/gtest.h>

#include <poll.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <random>
#include <sstream>
#include <string>

#include "tests/data/DataFixture.h"
#include "tests/data/DataTestTypes.h"
#include "tests/support/ChildProcess.h"

// A process saving in a loop is killed at random moments. Whatever a save
// callback reported as stored before the kill must be read back afterwards,
// from a store that is still a sound database.

namespace DataTests {
namespace {

constexpr const char* kFolderVariable = "QUENTHAL_SAVE_CRASH_FOLDER";
constexpr const char* kReportVariable = "QUENTHAL_SAVE_CRASH_FD";
constexpr int kKills = 50;

// Two containers, both encoding on worker threads: one batches its deferred
// saves (one text for the container), the other writes one entry per
// property.
const std::string kSection =
    R"({"dataContainers":[)" +
    Container("Batched", "b", 0, R"(,"serializeOnThread":true,"enableSaveBatching":true,"saveBatchingDuration":0.05)") +
    "," +
    Container("Entries", "e", 0, R"(,"serializeOnThread":true)", "Orvandel.Data.PreferencesDataProvider",
              "Orvandel.Data.DictionaryContainerFormatter", 0) +
    "]}";
const char* const kContainers[] = {"Batched", "Entries"};

std::string CounterKey(const std::string& container) { return "counter." + container; }

class SaveCrashChildProcess : public DataFixture {};

// Saves ever larger values until killed, and reports on the pipe every value
// whose save callback answered success.
TEST_F(SaveCrashChildProcess, SavesInALoopUntilKilled) {
  const char* folder = std::getenv(kFolderVariable);
  const char* report = std::getenv(kReportVariable);
  if (!folder || !report) GTEST_SKIP() << "started only by the crash test";
  dataFolderOverride = folder;
  const int fd = std::atoi(report);
  WriteConfig(kSection);
  StartProcess();
  std::map<std::string, std::shared_ptr<Orvandel::SmartProperty<int32_t>>> counters;
  int32_t value = 0;
  for (const char* container : kContainers) {
    counters[container] = Data().GetProperty<int32_t>(CounterKey(container), 0, container);
    value = std::max(value, counters[container]->Value());
  }
  auto reportSaved = [fd](const std::string& container, int32_t saved) {
    const std::string line = container + " " + std::to_string(saved) + "\n";
    if (write(fd, line.data(), line.size()) != static_cast<ssize_t>(line.size())) _exit(3);
  };
  for (;;) {
    ++value;
    for (const char* container : kContainers) {
      const std::string name = container;
      counters[name]->SetValue(value);
      const int32_t captured = value;
      auto onContainer = [reportSaved, name, captured](const std::string&, bool ok) {
        if (ok) reportSaved(name, captured);
      };
      switch (value % 4) {
        case 0: Data().SaveImmediately(name, onContainer); break;
        case 1: Data().Save(name, onContainer); break;
        case 2: Data().SaveProperty(CounterKey(name), onContainer); break;
        default: Data().SavePropertyImmediately(CounterKey(name), onContainer); break;
      }
    }
    host->Step();
  }
}

std::string IntegrityCheck(const std::string& path) {
  sqlite3* db = nullptr;
  std::string result = "cannot open";
  if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
    result.clear();
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &statement, nullptr) == SQLITE_OK) {
      while (sqlite3_step(statement) == SQLITE_ROW)
        result += reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
    } else {
      result = sqlite3_errmsg(db);
    }
    sqlite3_finalize(statement);
  }
  sqlite3_close(db);
  return result;
}

class SaveCrashTest : public DataFixture {};

TEST_F(SaveCrashTest, AProcessKilledWhileSavingNeverReadsBackLessThanItReportedSaved) {
  WriteConfig(kSection);
  std::mt19937 random(20240501u);
  for (int kill = 0; kill < kKills; ++kill) {
    SCOPED_TRACE("kill " + std::to_string(kill));
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    const auto childLog = data.Path() / "child.log";
    const pid_t child = TestSupport::StartChildProcess(
        {.gtestFilter = "SaveCrashChildProcess.SavesInALoopUntilKilled",
         .tempFolder = data.Path() / "child-tmp",
         .logPath = childLog,
         .environment = {{kFolderVariable, data.Path().string()}, {kReportVariable, std::to_string(fds[1])}}});
    ASSERT_GE(child, 0);
    close(fds[1]);

    // Once the child reports its first save, it is killed somewhere in the
    // next few dozen milliseconds: between frames, in a commit, while a
    // worker encodes.
    std::string reported;
    char buffer[4096];
    pollfd waitFor{fds[0], POLLIN, 0};
    ssize_t got = 0;
    if (poll(&waitFor, 1, 120000) == 1) got = read(fds[0], buffer, sizeof buffer);
    if (got > 0) {
      reported.append(buffer, static_cast<size_t>(got));
      usleep(static_cast<useconds_t>(random() % 40000));
    }
    ::kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    while ((got = read(fds[0], buffer, sizeof buffer)) > 0) reported.append(buffer, static_cast<size_t>(got));
    close(fds[0]);
    ASSERT_FALSE(reported.empty()) << "the child never saved:\n" << TestSupport::ReadChildLog(childLog);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << TestSupport::ReadChildLog(childLog);

    std::map<std::string, int32_t> lastReported;
    std::istringstream lines(reported);
    std::string container;
    int32_t value = 0;
    while (lines >> container >> value) lastReported[container] = std::max(lastReported[container], value);

    ASSERT_EQ(IntegrityCheck((data.Path() / "prefs.sqlite").string()), "ok");
    StartProcess();
    for (const auto& [key, saved] : lastReported)
      EXPECT_GE(Data().GetProperty<int32_t>(CounterKey(key), 0, key)->Value(), saved) << "container " << key;
    // Leaves without writing anything: the next child goes on from the store.
    CrashProcess();
    if (HasFailure()) break;
  }
}

}  // namespace
}  // namespace DataTests
