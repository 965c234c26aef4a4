#pragma once
// A throw-away copy of the player's data folder, for runs that must leave
// the save alone and start from the same save every time (traced and
// scripted runs). It is made in a fresh private folder under the system's
// temp directory and removed with the object. Only folders and plain files
// are copied; symbolic links and special files are left out (and logged), so
// nothing outside the data folder is read, or later written through the
// copy. The source is walked by open folder handles, never by path, so a
// link swapped in during the copy is not followed either.

#include <filesystem>
#include <optional>
#include <string>

namespace Quenthal {

class ScratchSave {
 public:
  // A copy of `source` (empty when the folder does not exist yet); none,
  // with the reason in `error`, when it cannot be made in full.
  static std::optional<ScratchSave> CopyOf(const std::filesystem::path& source, std::string& error);

  ScratchSave(ScratchSave&& other) noexcept;
  ScratchSave& operator=(ScratchSave&& other) noexcept;
  ScratchSave(const ScratchSave&) = delete;
  ScratchSave& operator=(const ScratchSave&) = delete;
  ~ScratchSave();

  const std::filesystem::path& Path() const { return path_; }

 private:
  explicit ScratchSave(std::filesystem::path path) : path_(std::move(path)) {}
  void Remove();

  std::filesystem::path path_;
};

}  // namespace Quenthal
