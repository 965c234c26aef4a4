#pragma once
// File systems made for one test: a small tmpfs that can be filled up or
// made read-only, and read-only binds of a folder or a single file over
// themselves. Mounting needs root (CAP_SYS_ADMIN); where it is refused the
// factories give nothing and say why, and the test skips or takes another
// way. Declare the mount after the TempFolder it lies in: it must go first.

#include <filesystem>
#include <memory>
#include <string>

namespace Quenthal::Testing {

class ScratchMount {
 public:
  // A tmpfs of about `bytes` over `folder` (created when missing).
  static std::unique_ptr<ScratchMount> Tmpfs(const std::filesystem::path& folder, size_t bytes, std::string& why);
  // `path`, a folder or a file, bound over itself read-only.
  static std::unique_ptr<ScratchMount> ReadOnly(const std::filesystem::path& path, std::string& why);
  ~ScratchMount();
  ScratchMount(const ScratchMount&) = delete;
  ScratchMount& operator=(const ScratchMount&) = delete;

  const std::filesystem::path& Path() const { return path_; }
  // Tmpfs only: writes a filler file until no byte is left; Drain removes it.
  bool Fill();
  void Drain();
  // Tmpfs only.
  bool SetReadOnly(bool readOnly);

 private:
  explicit ScratchMount(std::filesystem::path path) : path_(std::move(path)) {}
  std::filesystem::path path_;
};

}  // namespace Quenthal::Testing
