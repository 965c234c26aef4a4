/*
 * Runs this same binary again with one test selected, its output going to a log file that can be
 * read while it runs; the caller gets the pid and has to wait for it.
 */
#include "tests/support/ChildProcess.h"

#include <fcntl.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

extern char** environ;

namespace TestSupport {

pid_t StartChildProcess(const ChildProcessOptions& options) {
  // Everything the child needs is prepared before the fork.
  std::filesystem::create_directories(options.tempFolder);
  std::vector<std::string> variables;
  // The old TMPDIR is left out, as getenv finds the first match.
  for (char** e = environ; *e; ++e)
    if (std::string(*e).rfind("TMPDIR=", 0) != 0) variables.emplace_back(*e);
  variables.push_back("TMPDIR=" + options.tempFolder.string());
  for (const auto& [name, value] : options.environment) variables.push_back(name + "=" + value);
  std::vector<char*> envp;
  // These pointers reach into variables, which must not change from here on.
  for (auto& v : variables) envp.push_back(v.data());
  envp.push_back(nullptr);
  std::string self = "/proc/self/exe";
  std::string filter = "--gtest_filter=" + options.gtestFilter;
  char* argv[] = {self.data(), filter.data(), nullptr};
  const std::string logPath = options.logPath.string();

  const pid_t child = fork();
  if (child == 0) {
    const int log = open(logPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (log >= 0) {
      dup2(log, STDOUT_FILENO);
      dup2(log, STDERR_FILENO);
    }
    execve(self.c_str(), argv, envp.data());
    // _exit skips the parent's exit handlers and unflushed stdio buffers.
    _exit(127);
  }
  return child;
}

std::string ReadChildLog(const std::filesystem::path& logPath) {
  std::ostringstream output;
  output << std::ifstream(logPath).rdbuf();
  return output.str();
}

}  // namespace TestSupport
