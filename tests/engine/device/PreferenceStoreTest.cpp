#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <functional>

#include "engine/core/GameObject.h"
#include "engine/device/PlayerPrefs.h"
#include "engine/device/PreferenceStore.h"
#include "engine/testing/TestHost.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"

namespace Engine {
namespace {

using Quenthal::Testing::TempFolder;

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

}  // namespace
}  // namespace Engine
