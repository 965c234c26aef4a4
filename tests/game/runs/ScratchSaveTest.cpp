// Traced and scripted runs play on a scratch copy of the save: the copy
// itself (plain files and folders only, never through a link, removed at
// the end), and two traced runs of the real program on one data folder
// playing the same fight and leaving that folder as it was.

#include "game/ScratchSave.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "tests/support/TempFolder.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using Quenthal::ScratchSave;
using Quenthal::Testing::TempFolder;

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteFile(const fs::path& path, const std::string& text) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

// Every entry under the folder, by relative path: a folder, a file with its
// bytes, or a link with its target.
std::map<std::string, std::string> Snapshot(const fs::path& folder) {
  std::map<std::string, std::string> entries;
  if (!fs::exists(folder)) return entries;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
    const std::string relative = entry.path().lexically_relative(folder).generic_string();
    const fs::file_status status = entry.symlink_status();
    if (fs::is_symlink(status)) entries[relative] = "link to " + fs::read_symlink(entry.path()).string();
    else if (fs::is_directory(status)) entries[relative] = "folder";
    else if (fs::is_regular_file(status)) entries[relative] = "file " + ReadFile(entry.path());
    else entries[relative] = "other";
  }
  return entries;
}

// The entries two snapshots do not share alike, one a line; empty when they
// are the same (the bytes are not printed).
std::string Differences(const std::map<std::string, std::string>& was, const std::map<std::string, std::string>& is) {
  std::string text;
  for (const auto& [path, entry] : was) {
    const auto found = is.find(path);
    if (found == is.end()) text += path + ": gone\n";
    else if (found->second != entry) text += path + ": changed\n";
  }
  for (const auto& [path, entry] : is)
    if (!was.count(path)) text += path + ": new\n";
  return text;
}

// TMPDIR names the folder while it lives; the one before comes back after.
class TempDirectoryIs {
 public:
  explicit TempDirectoryIs(const fs::path& folder) {
    if (const char* old = std::getenv("TMPDIR")) before_ = old;
    setenv("TMPDIR", folder.c_str(), 1);
  }
  ~TempDirectoryIs() {
    if (before_) setenv("TMPDIR", before_->c_str(), 1);
    else unsetenv("TMPDIR");
  }
  TempDirectoryIs(const TempDirectoryIs&) = delete;
  TempDirectoryIs& operator=(const TempDirectoryIs&) = delete;

 private:
  std::optional<std::string> before_;
};

TEST(ScratchSave, CopiesThePlainFilesAndFoldersOnlyAndGoesWithTheObject) {
  TempFolder root;
  const fs::path save = root / "save";
  const fs::path outside = root / "outside";
  const fs::path temp = root / "temp";
  for (const fs::path& folder : {save / "Cache" / "deep", outside, temp}) fs::create_directories(folder);
  WriteFile(save / "prefs.sqlite", std::string("SQLite format 3\0\x01\xff", 18));
  WriteFile(save / "Cache" / "deep" / "bundle.bin", std::string(200000, 'b'));
  WriteFile(save / "empty", "");
  WriteFile(outside / "secret", "not the game's");
  fs::last_write_time(save / "prefs.sqlite", fs::file_time_type::clock::now() - std::chrono::hours(48));
  fs::create_symlink(outside / "secret", save / "link-to-file");
  fs::create_directory_symlink(outside, save / "link-to-folder");
  fs::create_symlink("prefs.sqlite", save / "link-inside");
  ASSERT_EQ(mkfifo((save / "pipe").c_str(), 0600), 0);
  const auto before = Snapshot(save);
  const auto outsideBefore = Snapshot(outside);

  TempDirectoryIs tmp(temp);
  fs::path copied;
  {
    std::string error;
    std::optional<ScratchSave> scratch = ScratchSave::CopyOf(save, error);
    ASSERT_TRUE(scratch) << error;
    copied = scratch->Path();
    EXPECT_EQ(copied.parent_path(), temp);
    EXPECT_EQ(fs::status(copied).permissions() & fs::perms::all, fs::perms::owner_all) << "only the player's";
    const std::map<std::string, std::string> expected = {
        {"prefs.sqlite", before.at("prefs.sqlite")},
        {"Cache", "folder"},
        {"Cache/deep", "folder"},
        {"Cache/deep/bundle.bin", before.at("Cache/deep/bundle.bin")},
        {"empty", "file "},
    };
    EXPECT_EQ(Differences(expected, Snapshot(copied)), "") << "links and the pipe are left out";
    EXPECT_EQ(fs::last_write_time(copied / "prefs.sqlite"), fs::last_write_time(save / "prefs.sqlite"));

    // The run writes in its copy only.
    WriteFile(copied / "prefs.sqlite", "changed");
    WriteFile(copied / "new", "made by the run");
    fs::remove_all(copied / "Cache");
    EXPECT_EQ(Differences(before, Snapshot(save)), "");
  }
  EXPECT_FALSE(fs::exists(copied)) << "removed with the object";
  EXPECT_TRUE(fs::is_empty(temp));
  EXPECT_EQ(Differences(before, Snapshot(save)), "");
  EXPECT_EQ(Differences(outsideBefore, Snapshot(outside)), "");
}

TEST(ScratchSave, AMissingSaveGivesAnEmptyCopyAndAFileInItsPlaceIsRefused) {
  TempFolder root;
  const fs::path temp = root / "temp";
  fs::create_directories(temp);
  WriteFile(root / "a-file", "not a folder");
  TempDirectoryIs tmp(temp);
  std::string error;
  {
    std::optional<ScratchSave> scratch = ScratchSave::CopyOf(root / "no-save-yet", error);
    ASSERT_TRUE(scratch) << error;
    EXPECT_TRUE(fs::is_directory(scratch->Path()));
    EXPECT_TRUE(fs::is_empty(scratch->Path()));
    EXPECT_FALSE(fs::exists(root / "no-save-yet")) << "the player's folder is not made";

    // Moved, the copy goes with its new owner only.
    std::optional<ScratchSave> moved = std::move(scratch);
    scratch.reset();
    EXPECT_TRUE(fs::is_directory(moved->Path()));
  }
  EXPECT_TRUE(fs::is_empty(temp));

  EXPECT_FALSE(ScratchSave::CopyOf(root / "a-file", error));
  EXPECT_NE(error.find("a-file"), std::string::npos) << error;
  EXPECT_TRUE(fs::is_empty(temp)) << "a failed copy leaves nothing";
}

// ---- the program ----

struct ProgramRun {
  int status = -1;
  std::string log;
};

// The game binary with `args`, the save in `dataFolder`, its temp
// directory `tempFolder`, no display; its standard error is the log.
ProgramRun Launch(const std::vector<std::string>& args, const fs::path& dataFolder, const fs::path& tempFolder,
           const fs::path& logPath) {
  std::vector<std::string> environment;
  auto replaced = [](const std::string& text) {
    for (const char* name : {"QUENTHAL_DATA=", "TMPDIR=", "DISPLAY=", "WAYLAND_DISPLAY="})
      if (text.rfind(name, 0) == 0) return true;
    return false;
  };
  for (char** entry = environ; *entry; ++entry)
    if (!replaced(*entry)) environment.emplace_back(*entry);
  environment.push_back("QUENTHAL_DATA=" + dataFolder.string());
  environment.push_back("TMPDIR=" + tempFolder.string());
  std::vector<char*> envp;
  for (std::string& text : environment) envp.push_back(text.data());
  envp.push_back(nullptr);
  std::string exe = QUENTHAL_EXECUTABLE;
  std::vector<std::string> argvText = args;
  std::vector<char*> argv = {exe.data()};
  for (std::string& arg : argvText) argv.push_back(arg.data());
  argv.push_back(nullptr);

  const int log = ::open(logPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  EXPECT_GE(log, 0);
  const pid_t pid = fork();
  if (pid == 0) {
    dup2(log, STDERR_FILENO);
    execve(exe.c_str(), argv.data(), envp.data());
    _exit(127);
  }
  ::close(log);
  ProgramRun run;
  waitpid(pid, &run.status, 0);
  run.log = ReadFile(logPath);
  return run;
}

bool Clean(const ProgramRun& run) { return WIFEXITED(run.status) && WEXITSTATUS(run.status) == 0; }

std::string Tail(const std::string& log) { return log.substr(log.size() > 3000 ? log.size() - 3000 : 0); }

// The log's lines that start with `head`, in order.
std::vector<std::string> LinesWith(const std::string& log, const std::string& head) {
  std::vector<std::string> lines;
  std::istringstream in(log);
  for (std::string line; std::getline(in, line);)
    if (const size_t at = line.find(head); at != std::string::npos) lines.push_back(line.substr(at));
  return lines;
}

// A save the player has played on, then two traced story fights with one
// seed: the same trace and the same result and rewards both times, and the
// save folder byte for byte as it was, with no scratch copy left behind.
TEST(ScratchSaveProgram, TwoTracedRunsOnOneSavePlayAlikeAndLeaveTheSaveAsItWas) {
  TempFolder data, temp, out;
  const ProgramRun played = Launch({"--headless", "--frames", "30"}, data.Path(), temp.Path(), out / "played.log");
  ASSERT_TRUE(Clean(played)) << Tail(played.log);
  const auto saved = Snapshot(data.Path());
  ASSERT_TRUE(saved.count("prefs.sqlite")) << "the player's save";

  struct Traced {
    ProgramRun run;
    std::string trace;
  };
  std::vector<Traced> runs;
  for (int i = 0; i < 2; ++i) {
    SCOPED_TRACE(i);
    const fs::path trace = out / ("fight" + std::to_string(i) + ".trace");
    Traced traced;
    traced.run = Launch({"--headless", "--scene", "FightScene", "--seed", "7", "--trace", trace.string()},
                        data.Path(), temp.Path(), out / ("fight" + std::to_string(i) + ".log"));
    ASSERT_TRUE(Clean(traced.run)) << Tail(traced.run.log);
    traced.trace = ReadFile(trace);
    EXPECT_NE(traced.run.log.find("(a scratch copy of " + data.Path().string() + ", removed at the end)"),
              std::string::npos)
        << Tail(traced.run.log);
    EXPECT_EQ(Differences(saved, Snapshot(data.Path())), "") << "the player's save is left alone";
    EXPECT_TRUE(fs::is_empty(temp.Path())) << "the scratch copy is gone";
    runs.push_back(std::move(traced));
  }
  const std::string& first = runs[0].trace;
  const std::string& second = runs[1].trace;
  ASSERT_NE(first.find("\n# result won="), std::string::npos) << "the fight reached its result";
  EXPECT_TRUE(second == first) << "the runs part at byte "
                               << std::mismatch(first.begin(), first.end(), second.begin()).first - first.begin();
  // Only a won fight pays.
  const bool won = first.find("\n# result won=1 ") != std::string::npos;
  for (const char* head : {"Fight result: ", "Fight rewards: "}) {
    SCOPED_TRACE(head);
    const std::vector<std::string> lines = LinesWith(runs[0].run.log, head);
    EXPECT_EQ(lines.size(), std::string_view(head) == "Fight rewards: " && !won ? 0u : 1u);
    EXPECT_EQ(LinesWith(runs[1].run.log, head), lines);
  }
}

}  // namespace
