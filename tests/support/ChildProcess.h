#pragma once
// Starts this test program again as a child process running one test (a
// suite named "...ChildProcess", which the test list leaves out), for tests
// that must kill a process in the middle of its work. The child is a fresh
// program image (fork, then exec at once): no thread or state of the parent
// carries over. Its temporary folders go under `tempFolder`, its output to
// `logPath`.

#include <sys/types.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace TestSupport {

struct ChildProcessOptions {
  std::string gtestFilter;  // "Suite.Test"
  std::filesystem::path tempFolder;
  std::filesystem::path logPath;
  std::vector<std::pair<std::string, std::string>> environment;  // added to this process's
};

// The child's id; -1 when it could not be started.
pid_t StartChildProcess(const ChildProcessOptions& options);

// The child's output so far.
std::string ReadChildLog(const std::filesystem::path& logPath);

}  // namespace TestSupport
