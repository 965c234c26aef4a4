/*
 * Copies a save folder into a private temp folder and ties that copy's life to a ScratchSave
 * object. CopyOf makes the folder, opens source and copy, and walks the tree with CopyFolder and
 * CopyFile. Names are resolved against open folder descriptors and links inside the tree are not
 * followed, so an entry swapped during the walk cannot lead it elsewhere. Errors travel up as
 * false plus a text; entries that are neither plain files nor folders are logged and skipped. The
 * destructor deletes the copy.
 */
#include "game/ScratchSave.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fmt/format.h>

#include <cerrno>
#include <cstdlib>
#include <memory>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

#include "engine/core/Debug.h"

namespace Quenthal {
namespace {

// Each level of the walk holds three descriptors open (the source, the copy
// and the listing's own); deeper trees are refused.
constexpr int kMostDepth = 64;

// Owns one descriptor and closes it on every way out of a scope. It cannot be copied, as two
// owners would close the same number twice; a negative value means the open failed.
class FileHandle {
 public:
  explicit FileHandle(int fd) : fd_(fd) {}
  ~FileHandle() {
    if (fd_ >= 0) ::close(fd_);
  }
  FileHandle(const FileHandle&) = delete;
  FileHandle& operator=(const FileHandle&) = delete;

  int Get() const { return fd_; }
  explicit operator bool() const { return fd_ >= 0; }

 private:
  int fd_;
};

// Always returns false, so a caller can report and leave in one statement. The code is passed in
// because errno may change before the text is built; the empty path of the top folder is shown as
// ".".
bool Fail(std::string& error, std::string_view what, const std::string& relative, int code) {
  error = fmt::format("{} '{}': {}", what, relative.empty() ? "." : relative, std::generic_category().message(code));
  return false;
}

void LeaveOut(const std::string& relative) {
  Engine::Debug::LogWarning(
      fmt::format("Quenthal: the scratch save leaves out '{}', which is no plain file or folder", relative));
}

bool CopyBytes(int from, int to, const std::string& relative, std::string& error) {
  std::vector<char> buffer(64 * 1024);
  for (;;) {
    const ssize_t got = ::read(from, buffer.data(), buffer.size());
    // A signal may interrupt a read or a write before any byte has moved; the call is simply made
    // again.
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return Fail(error, "cannot read", relative, errno);
    if (got == 0) return true;
    // write may take less than it was offered. With 65536 bytes read and 40000 taken, the next
    // round offers the remaining 25536 from offset 40000.
    for (ssize_t done = 0; done < got;) {
      const ssize_t put = ::write(to, buffer.data() + done, static_cast<size_t>(got - done));
      if (put < 0 && errno == EINTR) continue;
      if (put < 0) return Fail(error, "cannot write the copy of", relative, errno);
      done += put;
    }
  }
}

bool CopyFile(int fromFolder, int toFolder, const char* name, const std::string& relative, std::string& error) {
  // Non-blocking, so that a pipe put in the file's place cannot hang the open.
  FileHandle from(::openat(fromFolder, name, O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK));
  if (!from) {
    // Replaced by a link since it was listed.
    if (errno == ELOOP) {
      LeaveOut(relative);
      return true;
    }
    return Fail(error, "cannot open", relative, errno);
  }
  struct stat status {};
  if (::fstat(from.Get(), &status) != 0) return Fail(error, "cannot read", relative, errno);
  // The type is checked again on the open descriptor, since the name may have been given to
  // something else after the folder walk looked at it.
  if (!S_ISREG(status.st_mode)) {
    LeaveOut(relative);
    return true;
  }
  // O_EXCL makes the open fail if the name already exists in the copy, so nothing is overwritten;
  // 0600 keeps the file to its owner whatever the source's mode.
  FileHandle to(::openat(toFolder, name, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
  if (!to) return Fail(error, "cannot make the copy of", relative, errno);
  if (!CopyBytes(from.Get(), to.Get(), relative, error)) return false;
  // The copy keeps the file's times: the game may go by when a file changed.
  const struct timespec times[2] = {status.st_atim, status.st_mtim};
  ::futimens(to.Get(), times);
  return true;
}

bool CopyFolder(int fromFolder, int toFolder, const std::string& relative, int depth, std::string& error) {
  // The top folder has depth 0, so 64 levels below it are copied and a folder at level 65 fails
  // the whole copy. ELOOP only supplies the message text.
  if (depth > kMostDepth) return Fail(error, "folders nested too deep at", relative, ELOOP);
  // The listing reads through a handle of its own, which closedir closes.
  const int listed = ::fcntl(fromFolder, F_DUPFD_CLOEXEC, 0);
  if (listed < 0) return Fail(error, "cannot list", relative, errno);
  DIR* opened = ::fdopendir(listed);
  if (!opened) {
    // Kept before close, which may overwrite errno.
    const int code = errno;
    ::close(listed);
    return Fail(error, "cannot list", relative, code);
  }
  const std::unique_ptr<DIR, int (*)(DIR*)> listing(opened, &::closedir);
  for (;;) {
    // readdir returns null both at the end and on an error; only an errno cleared beforehand tells
    // the two apart.
    errno = 0;
    const dirent* entry = ::readdir(listing.get());
    if (!entry) {
      if (errno != 0) return Fail(error, "cannot list", relative, errno);
      return true;
    }
    const std::string_view name = entry->d_name;
    if (name == "." || name == "..") continue;
    const std::string path = relative.empty() ? std::string(name) : relative + "/" + std::string(name);
    struct stat status {};
    if (::fstatat(fromFolder, entry->d_name, &status, AT_SYMLINK_NOFOLLOW) != 0) {
      // Gone since it was listed: nothing to copy.
      if (errno == ENOENT) continue;
      return Fail(error, "cannot read", path, errno);
    }
    if (S_ISREG(status.st_mode)) {
      if (!CopyFile(fromFolder, toFolder, entry->d_name, path, error)) return false;
    } else if (S_ISDIR(status.st_mode)) {
      FileHandle from(::openat(fromFolder, entry->d_name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
      if (!from) {
        // Replaced by a link since it was listed.
        if (errno == ELOOP || errno == ENOTDIR) {
          LeaveOut(path);
          continue;
        }
        return Fail(error, "cannot open", path, errno);
      }
      if (::mkdirat(toFolder, entry->d_name, 0700) != 0) return Fail(error, "cannot make the copy of", path, errno);
      FileHandle to(::openat(toFolder, entry->d_name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
      if (!to) return Fail(error, "cannot open the copy of", path, errno);
      // Both handles stay open until the subfolder is done, which is why the depth limit also
      // bounds the open descriptors.
      if (!CopyFolder(from.Get(), to.Get(), path, depth + 1, error)) return false;
    } else {
      LeaveOut(path);
    }
  }
}

// A fresh folder only this user can enter, under the system's temp directory.
std::filesystem::path MakePrivateFolder(std::string& error) {
  std::error_code code;
  const std::filesystem::path base = std::filesystem::temp_directory_path(code);
  if (code) {
    error = "no temp directory: " + code.message();
    return {};
  }
  // mkdtemp replaces the six X characters in place and creates the folder with mode 0700, so the
  // string must be writable and holds the real name afterwards.
  std::string pattern = (base / "quenthal-scratch-save-XXXXXX").string();
  if (!::mkdtemp(pattern.data())) {
    error = fmt::format("cannot make a folder in '{}': {}", base.string(), std::generic_category().message(errno));
    return {};
  }
  return pattern;
}

}  // namespace

std::optional<ScratchSave> ScratchSave::CopyOf(const std::filesystem::path& source, std::string& error) {
  const std::filesystem::path made = MakePrivateFolder(error);
  if (made.empty()) return std::nullopt;
  // From here on the folder has an owner: each failing return below destroys scratch and with it a
  // half-made copy.
  ScratchSave scratch(made);
  // Opened without O_NOFOLLOW, unlike the entries below it: the save folder itself may be a link.
  FileHandle from(::open(source.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  // No folder yet: the run starts from a fresh save.
  if (!from && errno == ENOENT) return scratch;
  if (!from) {
    error = fmt::format("cannot open '{}': {}", source.string(), std::generic_category().message(errno));
    return std::nullopt;
  }
  FileHandle to(::open(made.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
  if (!to) {
    error = fmt::format("cannot open '{}': {}", made.string(), std::generic_category().message(errno));
    return std::nullopt;
  }
  std::string why;
  if (!CopyFolder(from.Get(), to.Get(), "", 0, why)) {
    error = fmt::format("copying '{}': {}", source.string(), why);
    return std::nullopt;
  }
  return scratch;
}

// exchange leaves the other path empty, which a plain move does not promise. The moved-from object
// then has nothing to remove, so returning scratch from CopyOf does not delete the copy.
ScratchSave::ScratchSave(ScratchSave&& other) noexcept : path_(std::exchange(other.path_, {})) {}

ScratchSave& ScratchSave::operator=(ScratchSave&& other) noexcept {
  if (this != &other) {
    // The folder held so far is deleted before the new one is taken over, or its path would be
    // lost and the folder left behind.
    Remove();
    path_ = std::exchange(other.path_, {});
  }
  return *this;
}

ScratchSave::~ScratchSave() { Remove(); }

void ScratchSave::Remove() {
  if (path_.empty()) return;
  // remove_all takes links away without following them.
  std::error_code code;
  std::filesystem::remove_all(path_, code);
  if (code)
    Engine::Debug::LogWarning("Quenthal: cannot remove the scratch save " + path_.string() + ": " + code.message());
  // Cleared even when the removal failed, so the folder is tried and reported once; a later call
  // returns at the first check.
  path_.clear();
}

}  // namespace Quenthal
