#include <gtest/gtest.h>
#include <sqlite3.h>

#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <new>
#include <set>
#include <thread>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/device/PlayerPrefs.h"
#include "engine/device/PreferenceStore.h"
#include "engine/testing/TestHost.h"
#include "tests/support/LogCapture.h"
#include "tests/support/ScratchMount.h"
#include "tests/support/TempFolder.h"

namespace Engine {
namespace {

using Quenthal::Testing::LogCapture;
using Quenthal::Testing::ScratchMount;
using Quenthal::Testing::TempFolder;

std::string Bytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// A store holding the player's progress, written and closed as a quit does.
void SeedStore(const std::string& path) {
  PreferenceStore store(path);
  store.SetInt("coins", 1250);
  store.SetString("hero", "Mira");
  ASSERT_TRUE(store.Commit());
  ASSERT_TRUE(store.IsPersistent());
}

// Copies set aside next to the store.
std::set<std::string> CopiesBeside(const std::string& path) {
  std::set<std::string> copies;
  const std::string prefix = std::filesystem::path(path).filename().string() + ".corrupt-";
  for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(path).parent_path())) {
    const std::string name = entry.path().filename().string();
    if (name.rfind(prefix, 0) == 0 && name.find("-wal") == std::string::npos) copies.insert(entry.path().string());
  }
  return copies;
}

// What a game on a store that cannot write must see: the old values, a
// store that says it is not saving, saves that fail, one error naming the
// folder and no claim of a move.
void ExpectReadButNotSaving(const std::string& path, const std::string& folder) {
  LogCapture log;
  {
    TestHost host({.preferencesPath = path, .dataFolder = folder});
    PreferenceStore& store = host.GetRuntime().Preferences();
    EXPECT_FALSE(store.IsPersistent());
    EXPECT_FALSE(PlayerPrefs::IsPersistent());
    EXPECT_EQ(PlayerPrefs::GetInt("coins"), 1250);
    EXPECT_EQ(PlayerPrefs::GetString("hero"), "Mira");
    PlayerPrefs::SetString("hero", "Mira");
    EXPECT_FALSE(store.Commit()) << "a value equal to the one read still has not been saved";
    PlayerPrefs::SetInt("coins", 1);
    EXPECT_FALSE(store.Commit());
    host.Step(3);
    EXPECT_EQ(PlayerPrefs::GetInt("coins"), 1);  // the session goes on with its own values
    host.GetRuntime().Shutdown();
  }
  EXPECT_EQ(log.Count(LogType::Error), 1u);
  EXPECT_TRUE(log.Contains("cannot write the preference store in " + folder));
  EXPECT_FALSE(log.Contains("moved it")) << "no move happened";
  EXPECT_TRUE(CopiesBeside(path).empty());
}

// Runs the body in a child process and returns how it ended.
int InChild(const std::function<void()>& body) {
  pid_t pid = fork();
  if (pid == 0) {
    body();
    _exit(0);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  return status;
}

TEST(Preferences, ValuesWrittenByOneProcessAreReadByTheNext) {
  TempFolder folder;
  const std::string path = (folder / "prefs.sqlite").string();
  const std::string text = std::string("caf\xc3\xa9 \0 zero", 11);
  int status = InChild([&] {
    TestHost host({.preferencesPath = path, .dataFolder = folder.Path()});
    PlayerPrefs::SetInt("coins", 1250);
    PlayerPrefs::SetFloat("volume", 0.35f);
    PlayerPrefs::SetString("name", text);
    PlayerPrefs::SetString("gone", "x");
    PlayerPrefs::DeleteKey("gone");
    host.GetRuntime().Shutdown();
  });
  ASSERT_TRUE(WIFEXITED(status));
  PreferenceStore store(path);
  EXPECT_EQ(store.GetInt("coins"), 1250);
  EXPECT_EQ(store.GetFloat("volume"), 0.35f);
  EXPECT_EQ(store.GetString("name"), text);
  EXPECT_FALSE(store.HasKey("gone"));
}

TEST(Preferences, AKillRightAfterAFrameKeepsEverythingSetBeforeIt) {
  TempFolder folder;
  const std::string path = (folder / "prefs.sqlite").string();
  int status = InChild([&] {
    TestHost host({.preferencesPath = path, .dataFolder = folder.Path()});
    struct Writer : Behaviour {
      void Update() override { PlayerPrefs::SetInt("written in frame " + std::to_string(Time::FrameCount()), 1); }
    };
    PlayerPrefs::SetString("before the loop", "yes");
    GameObject::Create("writer")->AddComponent<Writer>();
    host.Step(3);
    raise(SIGKILL);
  });
  ASSERT_TRUE(WIFSIGNALED(status));
  ASSERT_EQ(WTERMSIG(status), SIGKILL);
  PreferenceStore store(path);
  EXPECT_EQ(store.GetString("before the loop"), "yes");
  for (int frame = 1; frame <= 3; ++frame) EXPECT_TRUE(store.HasKey("written in frame " + std::to_string(frame)));
}

TEST(Preferences, DamagedDatabasesAreMovedAsideWithoutReplacingEarlierCopies) {
  TempFolder folder;
  const std::string path = (folder / "prefs.sqlite").string();
  // Copies under the names this second and the next would give.
  const auto now = std::chrono::duration_cast<std::chrono::seconds>(
                       std::chrono::system_clock::now().time_since_epoch()).count();
  for (auto stamp : {now, now + 1}) std::ofstream(path + ".corrupt-" + std::to_string(stamp)) << "earlier copy";
  std::set<std::string> asides;
  for (size_t junk : {size_t(8192), size_t(4096)}) {
    { std::ofstream(path, std::ios::binary) << std::string(junk, '\x5a'); }
    PreferenceStore store(path);
    EXPECT_TRUE(store.IsPersistent());
    ASSERT_FALSE(store.RecoveredFrom().empty());
    EXPECT_EQ(std::filesystem::file_size(store.RecoveredFrom()), junk);
    asides.insert(store.RecoveredFrom());
  }
  EXPECT_EQ(asides.size(), 2u);
  for (auto stamp : {now, now + 1}) EXPECT_EQ(Bytes(path + ".corrupt-" + std::to_string(stamp)), "earlier copy");
}

TEST(Preferences, ACorruptDatabaseIsMovedAsideAndANewOneStarted) {
  TempFolder folder;
  const std::string path = (folder / "prefs.sqlite").string();
  {
    std::ofstream junk(path, std::ios::binary);
    junk << std::string(8192, '\x5a');
  }
  Quenthal::Testing::LogCapture log;
  {
    PreferenceStore store(path);
    EXPECT_FALSE(store.HasKey("anything"));
    ASSERT_FALSE(store.RecoveredFrom().empty());
    EXPECT_TRUE(std::filesystem::exists(store.RecoveredFrom()));
    EXPECT_EQ(std::filesystem::file_size(store.RecoveredFrom()), 8192u);
    store.SetInt("fresh", 1);
    EXPECT_TRUE(store.Commit());
  }
  EXPECT_TRUE(log.Contains("moved it to"));
  PreferenceStore reopened(path);
  EXPECT_EQ(reopened.GetInt("fresh"), 1);
  EXPECT_TRUE(reopened.RecoveredFrom().empty());
}

TEST(Preferences, KindsDefaultsAndDeletion) {
  TempFolder folder;
  const std::string path = (folder / "prefs.sqlite").string();
  {
    PreferenceStore store(path);
    store.SetString("k", "text");
    EXPECT_EQ(store.GetInt("k", -1), -1);  // another kind reads as the default
    EXPECT_EQ(store.GetFloat("k", 2.5f), 2.5f);
    store.SetInt("k", 3);  // a new kind replaces the old
    EXPECT_EQ(store.GetString("k", "none"), "none");
    EXPECT_EQ(store.GetInt("k"), 3);
    store.SetInt("a", 1);
    store.Commit();
    store.DeleteAll();
    store.SetInt("b", 2);
    EXPECT_TRUE(store.Dirty());
  }
  PreferenceStore store(path);
  EXPECT_FALSE(store.HasKey("k"));
  EXPECT_FALSE(store.HasKey("a"));
  EXPECT_EQ(store.GetInt("b"), 2);
}

// A deleted key reads as absent at once and its row goes with the next
// commit, also when the key is set and deleted again around commits.
TEST(Preferences, DeletionsReachTheFileAndAKeyMaySetAgainAfterIt) {
  TempFolder folder;
  const std::string path = (folder / "prefs.sqlite").string();
  {
    PreferenceStore store(path);
    store.SetInt("gone", 1);
    store.SetInt("back", 1);
    store.SetString("kept", "yes");
    ASSERT_TRUE(store.Commit());

    store.DeleteKey("never set");
    EXPECT_FALSE(store.Dirty());
    store.DeleteKey("gone");
    store.DeleteKey("gone");
    EXPECT_FALSE(store.HasKey("gone"));
    EXPECT_EQ(store.GetInt("gone", -1), -1);
    store.DeleteKey("back");
    store.SetInt("back", 2);  // set again before the deletion was written
    ASSERT_TRUE(store.Commit());
    EXPECT_FALSE(store.Dirty());

    store.SetInt("gone", 3);  // the deleted key comes back after its deletion was written
    store.DeleteKey("kept");
    ASSERT_TRUE(store.Commit());
    store.DeleteKey("gone");
    ASSERT_TRUE(store.Commit());
  }
  PreferenceStore reopened(path);
  EXPECT_FALSE(reopened.HasKey("gone"));
  EXPECT_FALSE(reopened.HasKey("kept"));
  EXPECT_EQ(reopened.GetInt("back"), 2);
}

// A save rewrites every chunk of a large text; only the chunks that differ
// may cost a copy and a row.
TEST(Preferences, SettingWhatAKeyAlreadyHoldsChangesNothing) {
  TempFolder folder;
  const std::string path = (folder / "prefs.sqlite").string();
  PreferenceStore store(path);
  store.SetInt("i", 7);
  store.SetFloat("f", 0.0f);
  store.SetString("s", std::string(300000, 'x'));
  ASSERT_TRUE(store.Commit());

  struct Case {
    const char* title;
    std::function<void()> set;
    bool changes;
  };
  const Case cases[] = {
      {"same int", [&] { store.SetInt("i", 7); }, false},
      {"same float", [&] { store.SetFloat("f", 0.0f); }, false},
      {"same text", [&] { store.SetString("s", std::string(300000, 'x')); }, false},
      {"another int", [&] { store.SetInt("i", 8); }, true},
      {"minus zero is not zero", [&] { store.SetFloat("f", -0.0f); }, true},
      {"same number as another kind", [&] { store.SetFloat("i", 8.0f); }, true},
      {"text one letter longer", [&] { store.SetString("s", std::string(300001, 'x')); }, true},
      {"a new key", [&] { store.SetInt("new", 0); }, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    c.set();
    EXPECT_EQ(store.Dirty(), c.changes);
    ASSERT_TRUE(store.Commit());
  }
  PreferenceStore reopened(path);
  EXPECT_TRUE(std::signbit(reopened.GetFloat("f", 1.0f)));
  EXPECT_EQ(reopened.GetFloat("i"), 8.0f);
  EXPECT_EQ(reopened.GetString("s").size(), 300001u);
  EXPECT_TRUE(reopened.HasKey("new"));
}

TEST(Preferences, PauseCommits) {
  TempFolder folder;
  const std::string path = (folder / "prefs.sqlite").string();
  TestHost host({.preferencesPath = path, .dataFolder = folder.Path()});
  PlayerPrefs::SetInt("level", 4);
  host.GetRuntime().SetPaused(true);
  EXPECT_FALSE(host.GetRuntime().Preferences().Dirty());
  PreferenceStore other(path);
  EXPECT_EQ(other.GetInt("level"), 4);
}

// Another program's connection to the store's file.
struct OtherConnection {
  sqlite3* db = nullptr;
  explicit OtherConnection(const std::string& path) { sqlite3_open(path.c_str(), &db); }
  ~OtherConnection() { sqlite3_close(db); }
  void Exec(const char* sql) { ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sql; }
  std::map<std::string, int> Ints() {
    std::map<std::string, int> rows;
    sqlite3_exec(
        db, "SELECT key, value FROM prefs",
        [](void* out, int, char** values, char**) {
          (*static_cast<std::map<std::string, int>*>(out))[values[0]] = std::atoi(values[1]);
          return 0;
        },
        &rows, nullptr);
    return rows;
  }
};

// A commit waits on another writer's lock while the game keeps changing
// values; the writer then adds a rule that refuses one of the commit's rows.
// The game is never held up, the failed commit writes nothing, and its
// changes come back without overriding what was done meanwhile.
TEST(Preferences, ChangesMadeDuringAFailedCommitWinOverTheChangesItGivesBack) {
  struct Case {
    const char* title;
    std::function<void(PreferenceStore&)> meanwhile;
    std::map<std::string, int> saved;
  };
  const Case cases[] = {
      {"newer value", [](PreferenceStore& s) { s.SetInt("coins", 3); }, {{"coins", 3}, {"refused", 2}}},
      {"delete all", [](PreferenceStore& s) { s.DeleteAll(); s.SetInt("fresh", 5); }, {{"fresh", 5}}},
      {"deletion", [](PreferenceStore& s) { s.DeleteKey("coins"); }, {{"refused", 2}}},
      {"set back to the saved value", [](PreferenceStore& s) { s.SetInt("coins", 1); }, {{"coins", 1}, {"refused", 2}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    TempFolder folder;
    const std::string path = (folder / "prefs.sqlite").string();
    PreferenceStore store(path);
    store.SetInt("coins", 1);
    ASSERT_TRUE(store.Commit());
    OtherConnection other(path);
    other.Exec("BEGIN IMMEDIATE");
    store.SetInt("coins", 2);
    store.SetInt("refused", 2);
    LogCapture log;
    bool committed = true;
    std::thread commit([&] { committed = store.Commit(); });
    // Once the commit has taken the changes the store is clean again.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (store.Dirty() && std::chrono::steady_clock::now() < deadline) std::this_thread::yield();
    EXPECT_FALSE(store.Dirty()) << "the commit holds the values while it waits";
    c.meanwhile(store);
    other.Exec("CREATE TRIGGER refuse BEFORE INSERT ON prefs WHEN NEW.key = 'refused' "
               "BEGIN SELECT RAISE(ABORT, 'refused by the other program'); END");
    other.Exec("COMMIT");
    commit.join();
    EXPECT_FALSE(committed);
    EXPECT_TRUE(log.Contains("refused by the other program"));
    EXPECT_EQ(other.Ints(), (std::map<std::string, int>{{"coins", 1}})) << "a failed commit writes nothing";
    EXPECT_TRUE(store.Dirty());

    other.Exec("DROP TRIGGER refuse");
    ASSERT_TRUE(store.Commit());
    EXPECT_EQ(other.Ints(), c.saved);
  }
}

// The soak keys a save's survival of a kill on the commit's line: it comes
// once the changes are in the file, once per commit that wrote something,
// and never for a refused one.
TEST(Preferences, ACommitSaysSoOnlyOnceItsChangesAreInTheFile) {
  TempFolder folder;
  const std::string path = (folder / "prefs.sqlite").string();
  PreferenceStore store(path);
  ASSERT_TRUE(store.IsPersistent());
  OtherConnection other(path);
  std::vector<std::string> said;
  std::vector<std::map<std::string, int>> inTheFile;
  const Debug::Sink previous = Debug::SetSink([&](LogType, std::string_view message) {
    if (message.find("Preferences: committed") == std::string_view::npos) return;
    said.emplace_back(message);
    inTheFile.push_back(other.Ints());
  });
  store.SetInt("coins", 7);
  store.SetInt("gems", 2);
  EXPECT_TRUE(store.Commit());
  EXPECT_TRUE(store.Commit()) << "nothing left to write";
  other.Exec("CREATE TRIGGER refuse BEFORE INSERT ON prefs WHEN NEW.key = 'refused' "
             "BEGIN SELECT RAISE(ABORT, 'refused'); END");
  store.SetInt("refused", 1);
  EXPECT_FALSE(store.Commit());
  Debug::SetSink(previous);
  EXPECT_EQ(said, std::vector<std::string>{"Preferences: committed 2 changes"});
  EXPECT_EQ(inTheFile, (std::vector<std::map<std::string, int>>{{{"coins", 7}, {"gems", 2}}}));
}

TEST(Preferences, CommitsFromSeveralThreadsAllLand) {
  TempFolder folder;
  const std::string path = (folder / "prefs.sqlite").string();
  constexpr int kThreads = 4, kRounds = 50;
  {
    PreferenceStore store(path);
    std::vector<std::thread> threads;
    std::vector<int> failures(kThreads, 0);
    for (int t = 0; t < kThreads; ++t) {
      threads.emplace_back([&, t] {
        for (int round = 1; round <= kRounds; ++round) {
          store.SetInt("thread " + std::to_string(t), round);
          store.SetString("text " + std::to_string(t), std::string(static_cast<size_t>(round), 'a' + t));
          if (!store.Commit()) ++failures[t];
        }
      });
    }
    for (auto& thread : threads) thread.join();
    EXPECT_EQ(failures, std::vector<int>(kThreads, 0));
  }
  PreferenceStore reopened(path);
  for (int t = 0; t < kThreads; ++t) {
    EXPECT_EQ(reopened.GetInt("thread " + std::to_string(t)), kRounds);
    EXPECT_EQ(reopened.GetString("text " + std::to_string(t)), std::string(kRounds, 'a' + t));
  }
}

// A save grown past the journal's limit reaches the database file itself
// while the store stays open and nothing more is committed; closing copies
// the rest, so another program reading the file alone finds the last save.
TEST(Preferences, TheJournalIsCopiedIntoTheFileWithoutACommitWaitingForIt) {
  TempFolder folder;
  const std::string path = (folder / "prefs.sqlite").string();
  std::string save(20000, 'a');
  {
    PreferenceStore store(path);
    // Each commit rewrites the pages of a changed 20 KB text: well over a
    // thousand journal pages in all.
    for (int round = 0; round < 300; ++round) {
      for (size_t at = 0; at < save.size(); at += 1000) save[at] = static_cast<char>('a' + round % 26);
      store.SetString("save", save);
      ASSERT_TRUE(store.Commit());
    }
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (std::filesystem::file_size(path) < save.size() && std::chrono::steady_clock::now() < deadline)
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_GE(std::filesystem::file_size(path), save.size()) << "the journal was never copied into the file";
  }
  EXPECT_FALSE(std::filesystem::exists(path + "-wal"));
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open_v2(("file:" + path + "?immutable=1").c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI,
                            nullptr),
            SQLITE_OK);
  sqlite3_stmt* row = nullptr;
  ASSERT_EQ(sqlite3_prepare_v2(db, "SELECT value FROM prefs WHERE key = 'save'", -1, &row, nullptr), SQLITE_OK);
  ASSERT_EQ(sqlite3_step(row), SQLITE_ROW);
  EXPECT_EQ(std::string(static_cast<const char*>(sqlite3_column_blob(row, 0)),
                        static_cast<size_t>(sqlite3_column_bytes(row, 0))),
            save);
  sqlite3_finalize(row);
  sqlite3_close(db);
}

// Each round's one commit passes the journal's limit and the store closes at
// once, mostly while its journal is still being copied: every round's save
// is the one the next open reads, and no journal is left behind.
TEST(Preferences, ClosingWhileTheJournalIsCopiedKeepsTheLastSave) {
  TempFolder folder;
  const std::string path = (folder / "prefs.sqlite").string();
  for (int round = 0; round < 6; ++round) {
    const std::string save(5 * 1024 * 1024, static_cast<char>('a' + round));
    {
      PreferenceStore store(path);
      ASSERT_TRUE(store.IsPersistent());
      if (round > 0) {
        EXPECT_EQ(store.GetString("save"), std::string(5 * 1024 * 1024, static_cast<char>('a' + round - 1)));
      }
      store.SetString("save", save);
      store.SetInt("round", round);
      ASSERT_TRUE(store.Commit());
    }
    EXPECT_FALSE(std::filesystem::exists(path + "-wal")) << "round " << round;
  }
  PreferenceStore store(path);
  EXPECT_EQ(store.GetInt("round"), 5);
}

// Waits up to ten seconds for done(); false if it never came.
bool Eventually(const std::function<bool()>& done) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!done()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

// A commit handed to the store's thread: the new value reads back at once,
// reaches the file while the store stays open and nothing else commits, and
// is what the next open finds.
TEST(Preferences, ABackgroundCommitReachesTheFileOnItsOwn) {
  TempFolder folder;
  const std::string path = (folder / "prefs.sqlite").string();
  {
    PreferenceStore store(path);
    store.SetInt("coins", 1);
    ASSERT_TRUE(store.Commit());
    store.SetInt("coins", 2);
    store.SetInt("gems", 7);
    store.CommitInBackground();
    EXPECT_EQ(store.GetInt("coins"), 2);
    OtherConnection other(path);
    const std::map<std::string, int> saved{{"coins", 2}, {"gems", 7}};
    EXPECT_TRUE(Eventually([&] { return other.Ints() == saved; })) << "the store's thread never wrote the change";
  }
  PreferenceStore reopened(path);
  EXPECT_EQ(reopened.GetInt("coins"), 2);
  EXPECT_EQ(reopened.GetInt("gems"), 7);
}

// The store's thread has taken a commit and waits on another writer's lock
// while the game changes more values; the other writer then lets it through
// or refuses one of its rows. A commit made meanwhile waits for the thread's
// and answers for everything: nothing set before or during the background
// commit is lost, and the newer value of a key wins.
TEST(Preferences, ChangesMadeWhileTheStoresThreadCommitsAreNotLost) {
  struct Case {
    const char* title;
    bool refuse;
  };
  for (const Case& c : {Case{"let through", false}, Case{"refused", true}}) {
    SCOPED_TRACE(c.title);
    TempFolder folder;
    const std::string path = (folder / "prefs.sqlite").string();
    {
      PreferenceStore store(path);
      store.SetInt("coins", 1);
      ASSERT_TRUE(store.Commit());
      OtherConnection other(path);
      other.Exec("BEGIN IMMEDIATE");
      store.SetInt("coins", 2);
      store.SetInt("refused", 2);
      store.CommitInBackground();
      ASSERT_TRUE(Eventually([&] { return !store.Dirty(); })) << "the store's thread never took the changes";
      store.SetInt("coins", 3);
      store.SetInt("later", 4);
      EXPECT_EQ(store.GetInt("coins"), 3);
      if (c.refuse)
        other.Exec("CREATE TRIGGER refuse BEFORE INSERT ON prefs WHEN NEW.key = 'refused' "
                   "BEGIN SELECT RAISE(ABORT, 'refused by the other program'); END");
      other.Exec("COMMIT");
      EXPECT_EQ(store.Commit(), !c.refuse);
      if (c.refuse) {
        EXPECT_EQ(other.Ints(), (std::map<std::string, int>{{"coins", 1}})) << "a refused commit writes nothing";
        other.Exec("DROP TRIGGER refuse");
        ASSERT_TRUE(store.Commit());
      }
      EXPECT_EQ(other.Ints(), (std::map<std::string, int>{{"coins", 3}, {"refused", 2}, {"later", 4}}));
    }
    PreferenceStore reopened(path);
    EXPECT_EQ(reopened.GetInt("coins"), 3);
    EXPECT_EQ(reopened.GetInt("later"), 4);
  }
}

// A refused commit on the store's thread whose log line throws (no memory
// left for it, say): the thread goes on, the game with it, and the refused
// changes stay pending for the next commit.
TEST(Preferences, AThrowOnTheStoresThreadKeepsTheGameAndTheChanges) {
  TempFolder folder;
  const std::string path = (folder / "prefs.sqlite").string();
  PreferenceStore store(path);
  store.SetInt("coins", 1);
  ASSERT_TRUE(store.Commit());
  OtherConnection other(path);
  other.Exec("CREATE TRIGGER refuse BEFORE INSERT ON prefs WHEN NEW.key = 'gems' "
             "BEGIN SELECT RAISE(ABORT, 'refused by the other program'); END");
  store.SetInt("gems", 7);
  std::atomic<int> lines{0};
  std::atomic<bool> caught{false};
  const Debug::Sink previous = Debug::SetSink([&](LogType type, std::string_view) {
    if (type == LogType::Exception) caught = true;
    if (lines++ == 0) throw std::bad_alloc();
  });
  store.CommitInBackground();
  const bool reported = Eventually([&] { return caught.load(); });
  Debug::SetSink(previous);
  EXPECT_TRUE(reported) << "the failure never reached the log";
  EXPECT_TRUE(store.Dirty());
  other.Exec("DROP TRIGGER refuse");
  store.SetInt("coins", 2);
  store.CommitInBackground();
  EXPECT_TRUE(Eventually([&] { return other.Ints() == std::map<std::string, int>{{"coins", 2}, {"gems", 7}}; }))
      << "the store's thread no longer commits, or lost the refused change";
}

// A large save handed to the store's thread, then the end of a frame, a
// pause or a quit, and the process is killed at once: each of them waited
// for the thread's write, so the next start reads the save.
TEST(Preferences, AFrameEndPauseOrQuitWaitsForTheBackgroundCommit) {
  struct Case {
    const char* title;
    std::function<void(TestHost&)> then;
  };
  const Case cases[] = {
      {"frame end", [](TestHost& host) { host.Step(1); }},
      {"pause", [](TestHost& host) { host.GetRuntime().SetPaused(true); }},
      {"quit", [](TestHost& host) { host.GetRuntime().Shutdown(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    TempFolder folder;
    const std::string path = (folder / "prefs.sqlite").string();
    const std::string save(4 * 1024 * 1024, 's');
    const int status = InChild([&] {
      TestHost host({.preferencesPath = path, .dataFolder = folder.Path()});
      PlayerPrefs::SetString("inventory", save);
      PlayerPrefs::SetInt("chests opened", 26);
      PlayerPrefs::SaveInBackground();
      c.then(host);
      raise(SIGKILL);
    });
    ASSERT_TRUE(WIFSIGNALED(status));
    PreferenceStore store(path);
    EXPECT_EQ(store.GetInt("chests opened"), 26);
    EXPECT_EQ(store.GetString("inventory").size(), save.size());
  }
}

class PreferencesOnABadDisk : public ::testing::Test {
 protected:
  TempFolder folder;
};

TEST_F(PreferencesOnABadDisk, AFullDiskKeepsTheStoreUntouchedAndSavesFail) {
  std::string why;
  auto disk = ScratchMount::Tmpfs(folder / "disk", 256 * 1024, why);
  if (!disk) GTEST_SKIP() << why << " (AFileSizeLimitKeepsTheStoreUntouched covers the same without mounting)";
  const std::string path = (disk->Path() / "prefs.sqlite").string();
  SeedStore(path);
  ASSERT_TRUE(disk->Fill());
  const std::string before = Bytes(path);
  ExpectReadButNotSaving(path, disk->Path().string());
  EXPECT_EQ(Bytes(path), before);

  // Space comes back: the next start saves again, from the old values.
  disk->Drain();
  PreferenceStore store(path);
  EXPECT_TRUE(store.IsPersistent());
  EXPECT_EQ(store.GetInt("coins"), 1250);
  store.SetInt("coins", 1300);
  EXPECT_TRUE(store.Commit());
}

TEST_F(PreferencesOnABadDisk, AFileSizeLimitKeepsTheStoreUntouched) {
  const std::string path = (folder / "prefs.sqlite").string();
  SeedStore(path);
  const std::string before = Bytes(path);
  // A limit below what the store's journal needs refuses its writes the way
  // a full disk does; it lives in a child so the test process keeps none.
  int status = InChild([&] {
    signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{1024, 1024};
    if (setrlimit(RLIMIT_FSIZE, &limit) != 0) _exit(3);
    ExpectReadButNotSaving(path, folder.Path().string());
    _exit(::testing::Test::HasFailure() ? 1 : 0);
  });
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << "the child's checks failed (their output is above)";
  EXPECT_EQ(Bytes(path), before);
  PreferenceStore store(path);
  EXPECT_TRUE(store.IsPersistent());
  EXPECT_EQ(store.GetInt("coins"), 1250);
}

TEST_F(PreferencesOnABadDisk, AReadOnlyFolderOrFileIsReadAndNeverMoved) {
  struct Case {
    const char* title;
    bool wholeFolder;
  };
  for (const Case& c : {Case{"read-only folder", true}, Case{"read-only file", false}}) {
    SCOPED_TRACE(c.title);
    const std::filesystem::path home = folder / (c.wholeFolder ? "folder" : "file");
    std::filesystem::create_directories(home);
    const std::string path = (home / "prefs.sqlite").string();
    SeedStore(path);
    const std::string before = Bytes(path);
    const std::filesystem::path locked = c.wholeFolder ? home : std::filesystem::path(path);
    std::unique_ptr<ScratchMount> mount;
    if (geteuid() == 0) {
      // Permissions do not stop root; a read-only mount does.
      std::string why;
      mount = ScratchMount::ReadOnly(locked, why);
      if (!mount) GTEST_SKIP() << why;
    } else {
      std::filesystem::permissions(locked, c.wholeFolder ? std::filesystem::perms(0555) : std::filesystem::perms(0444));
    }
    ExpectReadButNotSaving(path, home.string());
    mount.reset();
    std::filesystem::permissions(locked, c.wholeFolder ? std::filesystem::perms(0755) : std::filesystem::perms(0644));
    EXPECT_EQ(Bytes(path), before);
  }
}

TEST_F(PreferencesOnABadDisk, NoFolderAtAllRunsInMemoryAndSaysSo) {
  // A file where the folder should be: nothing can be created under it.
  { std::ofstream(folder / "blocker") << "x"; }
  const std::string path = (folder / "blocker" / "prefs.sqlite").string();
  LogCapture log;
  PreferenceStore store(path);
  EXPECT_FALSE(store.IsPersistent());
  store.SetInt("coins", 5);
  EXPECT_EQ(store.GetInt("coins"), 5);
  EXPECT_FALSE(store.Commit());
  EXPECT_EQ(log.Count(LogType::Error), 1u);
  EXPECT_FALSE(log.Contains("moved it"));
}

}  // namespace
}  // namespace Engine
