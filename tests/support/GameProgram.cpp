#include "tests/support/GameProgram.h"

#include <sys/wait.h>
#include <unistd.h>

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
  char buffer[4096];
  for (ssize_t n; (n = read(fds[0], buffer, sizeof buffer)) > 0;) run.output.append(buffer, static_cast<size_t>(n));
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
