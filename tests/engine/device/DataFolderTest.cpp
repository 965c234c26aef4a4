/*
 * Checks which folder Device::DefaultDataFolder picks from QUENTHAL_DATA, XDG_DATA_HOME, HOME and
 * the account's entry in the password database. InChild forks for each case, so changes to the
 * environment, the working folder or the user id end with the child. The verdict comes back as its
 * exit code: 0 for a match, 1 for a mismatch, 2 or 3 when the setup did not hold.
 */
#include <gtest/gtest.h>

#include <pwd.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <functional>

#include "engine/device/Device.h"
#include "tests/support/TempFolder.h"

namespace Engine {
namespace {

// The environment is the process's own: each case changes it in a child.
int InChild(const std::function<int()> body) {
  const pid_t pid = fork();
  // A gtest failure recorded in the child would be lost with it, so the body reports by return
  // value; _exit skips the exit handlers and stdio buffers copied from the parent.
  if (pid == 0) _exit(body());
  int status = 0;
  waitpid(pid, &status, 0);
  // A child ended by a signal gives 100 plus the signal's number, so SIGSEGV (11) reads as 111 and
  // cannot pass for one of the body's codes.
  return WIFEXITED(status) ? WEXITSTATUS(status) : 100 + WTERMSIG(status);
}

TEST(DataFolder, FollowsTheEnvironmentAndNeverTheLaunchFolder) {
  Quenthal::Testing::TempFolder launch;
  const passwd* account = getpwuid(geteuid());
  ASSERT_NE(account, nullptr);
  const std::filesystem::path accountHome = account->pw_dir;
  struct Case {
    const char* title;
    const char* data;
    const char* xdg;
    const char* home;
    std::filesystem::path expected;
  };
  const Case cases[] = {
      {"an explicit folder", "/srv/q", "/x", "/h", "/srv/q"},
      {"the XDG data home", nullptr, "/x", "/h", "/x/quenthal"},
      {"HOME", nullptr, nullptr, "/h", "/h/.local/share/quenthal"},
      {"no HOME: the account's home", nullptr, nullptr, nullptr, accountHome / ".local/share/quenthal"},
      {"an empty HOME counts as none", nullptr, "", "", accountHome / ".local/share/quenthal"},
      {"a relative XDG data home is ignored", nullptr, "rel/x", "/h", "/h/.local/share/quenthal"},
      {"so is a bare name", nullptr, "x", nullptr, accountHome / ".local/share/quenthal"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    const int result = InChild([&] {
      auto set = [](const char* name, const char* value) {
        // Null removes the variable, while "" leaves it set but empty; the table tells the two
        // apart.
        if (value) setenv(name, value, 1); else unsetenv(name);
      };
      set("QUENTHAL_DATA", c.data);
      set("XDG_DATA_HOME", c.xdg);
      set("HOME", c.home);
      // Launched from a folder that is gone: nothing may ask for it.
      if (chdir(launch.Path().c_str()) != 0 || rmdir(launch.Path().c_str()) != 0) return 2;
      return Device::DefaultDataFolder() == c.expected ? 0 : 1;
    });
    EXPECT_EQ(result, 0);
    // The child removed the folder on disk, so the next case needs it back for its chdir and
    // rmdir.
    std::filesystem::create_directories(launch.Path());
  }
}

TEST(DataFolder, AnAccountWithoutAHomeHasNone) {
  if (geteuid() != 0) GTEST_SKIP() << "needs root to run as an account the password database does not know";
  const int result = InChild([] {
    unsetenv("QUENTHAL_DATA");
    unsetenv("XDG_DATA_HOME");
    unsetenv("HOME");
    // An id no account has.
    if (setgid(54321) != 0 || setuid(54321) != 0) return 2;
    if (getpwuid(54321)) return 3;
    return Device::DefaultDataFolder().empty() ? 0 : 1;
  });
  EXPECT_EQ(result, 0);
}

}  // namespace
}  // namespace Engine
