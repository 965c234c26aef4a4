#pragma once
// Files relative to the application's folders. Missing files read as
// nothing; refused writes are logged and the call returns. The streaming
// assets folder is read-only at run time. A relative path that would leave
// its folder (absolute, or climbing out with "..") is refused with an error
// line and reads as missing.

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/StdFunction.h"

namespace Orvandel::Utility {

enum class TargetDirectory { Global = 0, DataPath = 1, PersistentDataPath = 2, Cache = 3, StreamingAssets = 4 };

class FileUtility {
 public:
  static constexpr std::string_view FileProtocol = "file://";
  static constexpr std::string_view DirectorySeparatorString = "/";

  // Global: the path unchanged; otherwise the folder joined with the path.
  // An unknown target is an out-of-range error naming "targetDirectory";
  // a path leaving its folder gives the empty text.
  static std::string GetGlobalPathToFile(std::string_view relativePath, TargetDirectory targetDirectory);

  static bool FileExists(std::string_view relativePath, TargetDirectory targetDirectory);
  static bool DirectoryExists(std::string_view relativePath, TargetDirectory targetDirectory);
  static std::optional<std::vector<uint8_t>> ReadBinaryFile(std::string_view relativePath,
                                                            TargetDirectory targetDirectory);
  static std::optional<std::string> ReadTextFile(std::string_view relativePath, TargetDirectory targetDirectory);
  static void WriteBinaryFile(std::string_view relativePath, const std::vector<uint8_t>& data,
                              TargetDirectory targetDirectory);
  static void WriteTextFile(std::string_view relativePath, std::string_view text, TargetDirectory targetDirectory);
  // Writes on a worker thread and calls back there when done.
  static void WriteBinaryFileAsync(std::string_view relativePath, std::vector<uint8_t> data,
                                   TargetDirectory targetDirectory, std::function<void()> callback);
  static void WriteTextFileAsync(std::string_view relativePath, std::string text, TargetDirectory targetDirectory,
                                 std::function<void()> callback);
  static void CreateDirectory(std::string_view relativePath, TargetDirectory targetDirectory);
  static void DeleteFile(std::string_view relativePath, TargetDirectory targetDirectory);
  static void DeleteDirectory(std::string_view relativePath, TargetDirectory targetDirectory);
  // Refuses to overwrite; a missing source does nothing.
  static void MoveFile(std::string_view oldRelativePath, std::string_view newRelativePath,
                       TargetDirectory targetDirectory);

  // The non-empty parts joined with "/" (unless a part already ends with one).
  // True when the relative path, once normalised, stays inside its folder
  // (no root, never climbs above the start).
  static bool StaysInside(std::string_view relativePath);

  static std::string CombinePath(std::initializer_list<std::string_view> parts);
  static std::string CombinePath(const std::vector<std::string>& parts);
  // "file://" in front of a path that has no "://".
  static std::string FixPathFileProtocol(std::string_view path);
  // The installed package's file name in the path replaced by "base".
  static std::string GetFilePathInBaseApk(std::string_view path);
};

}  // namespace Orvandel::Utility
