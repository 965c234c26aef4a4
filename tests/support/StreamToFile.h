#pragma once
// Sends one of the process's own streams (standard output or error, by file
// descriptor, so writes that bypass stdio are caught too) to a file while it
// lives. What the console buffer holds is written out first, to the stream
// it was meant for, and again when the stream is given back.

#include <filesystem>
#include <string>

#include "tests/support/TempFolder.h"

namespace Quenthal::Testing {

class StreamToFile {
 public:
  explicit StreamToFile(int fd);
  ~StreamToFile();
  StreamToFile(const StreamToFile&) = delete;
  StreamToFile& operator=(const StreamToFile&) = delete;

  // Everything written to the file so far.
  std::string Text() const;

 private:
  int fd_;
  int saved_ = -1;
  TempFolder folder_;
  std::filesystem::path path_;
};

}  // namespace Quenthal::Testing
