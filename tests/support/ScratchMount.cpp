/*
 * Mounts a file system over a path and ties its life to an object: both factories build the object
 * only after a mount has succeeded, so the destructor has one to undo.
 */
#include "tests/support/ScratchMount.h"

#include <fcntl.h>
#include <sys/mount.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

namespace Quenthal::Testing {

namespace {
constexpr const char* kFiller = ".filler";
}

std::unique_ptr<ScratchMount> ScratchMount::Tmpfs(const std::filesystem::path& folder, size_t bytes,
                                                  std::string& why) {
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  const std::string options = "size=" + std::to_string(bytes) + ",mode=0755";
  if (::mount("quenthal-test", folder.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, options.c_str()) != 0) {
    why = std::string("cannot mount a tmpfs here (") + std::strerror(errno) + "); run the tests as root to cover this";
    return nullptr;
  }
  return std::unique_ptr<ScratchMount>(new ScratchMount(folder));
}

std::unique_ptr<ScratchMount> ScratchMount::ReadOnly(const std::filesystem::path& path, std::string& why) {
  if (::mount(path.c_str(), path.c_str(), nullptr, MS_BIND, nullptr) != 0) {
    why = std::string("cannot bind-mount here (") + std::strerror(errno) + "); run the tests as root to cover this";
    return nullptr;
  }
  // Owned before the remount, so that a refusal there unmounts the bind on return.
  auto made = std::unique_ptr<ScratchMount>(new ScratchMount(path));
  // Linux ignores MS_RDONLY in the call that creates a bind, hence this second call.
  if (::mount(nullptr, path.c_str(), nullptr, MS_BIND | MS_REMOUNT | MS_RDONLY, nullptr) != 0) {
    why = std::string("cannot make the bind read-only (") + std::strerror(errno) + ")";
    return nullptr;
  }
  return made;
}

// The lazy detach does not fail with EBUSY while files below are still open.
ScratchMount::~ScratchMount() { ::umount2(path_.c_str(), MNT_DETACH); }

bool ScratchMount::Fill() {
  const int fd = ::open((path_ / kFiller).c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
  if (fd < 0) return false;
  const std::vector<char> block(4096, 'f');
  // Whole blocks first, then single bytes into the last partial page.
  while (::write(fd, block.data(), block.size()) > 0) {
  }
  while (::write(fd, block.data(), 1) > 0) {
  }
  // Read before close, which may overwrite errno; a write stopped by another error gives false.
  const bool full = errno == ENOSPC;
  ::close(fd);
  return full;
}

// Fill has closed its descriptor by now, so the unlink can free the space.
void ScratchMount::Drain() { ::unlink((path_ / kFiller).c_str()); }

// Going read-only is refused while a file on the mount is open for writing.
bool ScratchMount::SetReadOnly(bool readOnly) {
  return ::mount(nullptr, path_.c_str(), nullptr, MS_REMOUNT | (readOnly ? MS_RDONLY : 0), nullptr) == 0;
}

}  // namespace Quenthal::Testing
