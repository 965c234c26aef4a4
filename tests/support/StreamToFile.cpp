/*
 * Redirects a descriptor with dup2 and keeps a duplicate of the original to restore it.
 */
#include "tests/support/StreamToFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <stdexcept>

#include "engine/core/Debug.h"

namespace Quenthal::Testing {

StreamToFile::StreamToFile(int fd) : fd_(fd), path_(folder_.Path() / "stream.log") {
  Engine::Debug::Flush();
  saved_ = dup(fd);
  const int file = open(path_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  if (saved_ < 0 || file < 0 || dup2(file, fd) < 0) throw std::runtime_error("cannot send the stream to a file");
  // The stream's descriptor now refers to the file itself, so this one is spare.
  close(file);
}

StreamToFile::~StreamToFile() {
  // Must precede the restore, so that buffered output still reaches the file.
  Engine::Debug::Flush();
  dup2(saved_, fd_);
  close(saved_);
}

std::string StreamToFile::Text() const {
  std::ostringstream text;
  text << std::ifstream(path_).rdbuf();
  return text.str();
}

}  // namespace Quenthal::Testing
