/*
 * Each disk operation turns a relative path and a target folder into one full path through
 * Resolve. When that yields nothing, the operation returns its failure value, or just returns,
 * without touching the disk. The text and asynchronous writes end in WriteBytes, as the plain
 * binary write does, so refusals and error lines are alike on each route. Operations that change
 * files turn StreamingAssets away before resolving. File-system calls take an error code, so an
 * ordinary disk failure becomes a log line or a "missing" result instead of an exception.
 */
#include "core/utility/FileUtility.h"

#include <filesystem>
#include <fstream>
#include <system_error>
#include <thread>

#include "core/logging/Log.h"
#include "core/platform/Application.h"
#include "core/utility/Exceptions.h"
#include "core/utility/SystemExceptions.h"

namespace Orvandel::Utility {
namespace fs = std::filesystem;
namespace {

constexpr const char* kStreamingWrite = "You can't write to Streaming assets in runtime!";
constexpr const char* kStreamingModify = "You can't modify Streaming Assets in runtime!";

// Global gives an empty text, which is a valid base; nullopt is kept for a value outside the enum,
// such as an integer cast to it. Resolve relies on that difference.
std::optional<std::string> BaseFolder(TargetDirectory target) {
  switch (target) {
    case TargetDirectory::Global: return std::string();
    case TargetDirectory::DataPath: return Application::DataPath();
    case TargetDirectory::PersistentDataPath: return Application::PersistentDataPath();
    case TargetDirectory::Cache: return Application::TemporaryCachePath();
    case TargetDirectory::StreamingAssets: return Application::StreamingAssetsPath();
  }
  return std::nullopt;
}

// The full path, or nothing (with an error line) when it cannot be made.
std::optional<fs::path> Resolve(std::string_view relativePath, TargetDirectory target) {
  const auto base = BaseFolder(target);
  if (!base) {
    // Throw may return after only reporting, so the failure value has to follow it.
    Exceptions::Throw(ArgumentOutOfRangeException("targetDirectory"));
    return std::nullopt;
  }
  // Global paths skip the containment check, so absolute paths and ".." are accepted here and the
  // path is used as given.
  if (target == TargetDirectory::Global) return fs::path(relativePath);
  if (!FileUtility::StaysInside(relativePath)) {
    Log::ErrorFormat("Path '{0}' leaves its folder and is refused.", std::string(relativePath));
    return std::nullopt;
  }
  // Joining with "/" drops the base when the right side is absolute; the check above has already
  // refused such paths. An empty relative path gives the folder itself.
  return fs::path(*base) / fs::path(relativePath);
}

void ReportWriteFailure(std::string_view relativePath, const std::error_code& error) {
  // Comparing with std::errc matches by meaning, so system-specific codes for a refused access
  // also take this branch.
  if (error == std::errc::permission_denied || error == std::errc::operation_not_permitted ||
      error == std::errc::read_only_file_system) {
    Log::ErrorFormat("Unauthorized access exception while writing file {0}.\n{1}", std::string(relativePath),
                     error.message());
  } else {
    Log::ErrorFormat("Exception while writing file {0}.\n{1}", std::string(relativePath), error.message());
  }
}

bool WriteBytes(std::string_view relativePath, const char* data, size_t size, TargetDirectory target) {
  if (target == TargetDirectory::StreamingAssets) {
    Log::Error(kStreamingWrite);
    return false;
  }
  const auto path = Resolve(relativePath, target);
  if (!path) return false;
  std::error_code error;
  // A bare file name has no parent, and creating an empty path would be an error. A folder that
  // already exists leaves the error code clear.
  if (path->has_parent_path()) fs::create_directories(path->parent_path(), error);
  if (error) {
    ReportWriteFailure(relativePath, error);
    return false;
  }
  std::ofstream out(*path, std::ios::binary | std::ios::trunc);
  if (!out) {
    // Find out why it could not be opened.
    const auto status = fs::status(path->parent_path(), error);
    // The stream does not say why it failed, so the cause is inferred: a missing parent folder if
    // the status check shows that, otherwise denied permission.
    std::error_code why = std::make_error_code(std::errc::permission_denied);
    if (error || !fs::exists(status)) why = std::make_error_code(std::errc::no_such_file_or_directory);
    ReportWriteFailure(relativePath, why);
    return false;
  }
  out.write(data, static_cast<std::streamsize>(size));
  out.close();
  // Tested after close because buffered bytes may be written only then, and a full disk can first
  // show up at that point.
  if (!out) {
    ReportWriteFailure(relativePath, std::make_error_code(std::errc::io_error));
    return false;
  }
  return true;
}

}  // namespace

// Works on the text alone, without asking the disk. "a/../b" normalises to "b" and passes;
// "a/../../b" normalises to "../b", takes the depth to -1 and fails. An empty path passes.
bool FileUtility::StaysInside(std::string_view relativePath) {
  const fs::path p(relativePath);
  if (p.has_root_path()) return false;
  int depth = 0;
  for (const auto& part : p.lexically_normal()) {
    const std::string s = part.generic_string();
    if (s == "..") {
      // Fails as soon as the depth drops below zero, so names that follow cannot make up for
      // climbing out.
      if (--depth < 0) return false;
    } else if (!s.empty() && s != ".") {
      ++depth;
    }
  }
  return true;
}

std::string FileUtility::GetGlobalPathToFile(std::string_view relativePath, TargetDirectory targetDirectory) {
  const auto path = Resolve(relativePath, targetDirectory);
  return path ? path->generic_string() : std::string();
}

bool FileUtility::FileExists(std::string_view relativePath, TargetDirectory targetDirectory) {
  const auto path = Resolve(relativePath, targetDirectory);
  std::error_code error;
  return path && fs::is_regular_file(*path, error);
}

bool FileUtility::DirectoryExists(std::string_view relativePath, TargetDirectory targetDirectory) {
  const auto path = Resolve(relativePath, targetDirectory);
  std::error_code error;
  return path && fs::is_directory(*path, error);
}

std::optional<std::vector<uint8_t>> FileUtility::ReadBinaryFile(std::string_view relativePath,
                                                                TargetDirectory targetDirectory) {
  const auto path = Resolve(relativePath, targetDirectory);
  std::error_code error;
  // An empty file gives an empty vector, not nullopt, so callers can tell it from a missing one. A
  // folder counts as missing.
  if (!path || !fs::is_regular_file(*path, error)) return std::nullopt;
  std::ifstream in(*path, std::ios::binary);
  if (!in) return std::nullopt;
  return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::optional<std::string> FileUtility::ReadTextFile(std::string_view relativePath, TargetDirectory targetDirectory) {
  auto bytes = ReadBinaryFile(relativePath, targetDirectory);
  if (!bytes) return std::nullopt;
  std::string text(bytes->begin(), bytes->end());
  // A UTF-8 byte-order mark is not part of the text.
  if (text.starts_with("\xEF\xBB\xBF")) text.erase(0, 3);
  return text;
}

void FileUtility::WriteBinaryFile(std::string_view relativePath, const std::vector<uint8_t>& data,
                                  TargetDirectory targetDirectory) {
  WriteBytes(relativePath, reinterpret_cast<const char*>(data.data()), data.size(), targetDirectory);
}

void FileUtility::WriteTextFile(std::string_view relativePath, std::string_view text, TargetDirectory targetDirectory) {
  WriteBytes(relativePath, text.data(), text.size(), targetDirectory);
}

void FileUtility::WriteBinaryFileAsync(std::string_view relativePath, std::vector<uint8_t> data,
                                       TargetDirectory targetDirectory, std::function<void()> callback) {
  // The thread is detached and may outlive the call, so the lambda owns its path, data and
  // callback; a captured string_view could dangle.
  std::thread([path = std::string(relativePath), data = std::move(data), targetDirectory,
               callback = std::move(callback)] {
    try {
      WriteBytes(path, reinterpret_cast<const char*>(data.data()), data.size(), targetDirectory);
      if (callback) callback();
    } catch (const std::exception& e) {
      // An exception leaving a thread function ends the process. The callback runs inside the same
      // try, so its exceptions are caught and logged here as well.
      Log::ErrorFormat("Exception while writing file {0}.\n{1}", path, std::string(e.what()));
    } catch (...) {
      Log::ErrorFormat("Exception while writing file {0}.", path);
    }
  }).detach();
}

void FileUtility::WriteTextFileAsync(std::string_view relativePath, std::string text, TargetDirectory targetDirectory,
                                     std::function<void()> callback) {
  WriteBinaryFileAsync(relativePath, std::vector<uint8_t>(text.begin(), text.end()), targetDirectory,
                       std::move(callback));
}

void FileUtility::CreateDirectory(std::string_view relativePath, TargetDirectory targetDirectory) {
  if (targetDirectory == TargetDirectory::StreamingAssets) {
    Log::Error(kStreamingModify);
    return;
  }
  const auto path = Resolve(relativePath, targetDirectory);
  if (!path) return;
  std::error_code error;
  if (fs::is_directory(*path, error)) return;
  fs::create_directories(*path, error);
  if (error) ReportWriteFailure(relativePath, error);
}

void FileUtility::DeleteFile(std::string_view relativePath, TargetDirectory targetDirectory) {
  if (targetDirectory == TargetDirectory::StreamingAssets) {
    Log::Error(kStreamingModify);
    return;
  }
  const auto path = Resolve(relativePath, targetDirectory);
  std::error_code error;
  // A missing file, or a path that names a folder, is ignored without a log line.
  if (!path || !fs::is_regular_file(*path, error)) return;
  fs::remove(*path, error);
  if (error) ReportWriteFailure(relativePath, error);
}

void FileUtility::DeleteDirectory(std::string_view relativePath, TargetDirectory targetDirectory) {
  if (targetDirectory == TargetDirectory::StreamingAssets) {
    Log::Error(kStreamingModify);
    return;
  }
  const auto path = Resolve(relativePath, targetDirectory);
  std::error_code error;
  if (!path || !fs::is_directory(*path, error)) return;
  // Never remove the folder itself through an empty relative path.
  if (targetDirectory != TargetDirectory::Global && fs::path(relativePath).lexically_normal().empty()) return;
  // Removes the folder with everything below it.
  fs::remove_all(*path, error);
  if (error) ReportWriteFailure(relativePath, error);
}

void FileUtility::MoveFile(std::string_view oldRelativePath, std::string_view newRelativePath,
                           TargetDirectory targetDirectory) {
  if (targetDirectory == TargetDirectory::StreamingAssets) {
    Log::Error(kStreamingModify);
    return;
  }
  const auto from = Resolve(oldRelativePath, targetDirectory);
  const auto to = Resolve(newRelativePath, targetDirectory);
  if (!from || !to) return;
  std::error_code error;
  // Checked first because rename can silently replace an existing file. An occupied target is
  // therefore logged even when the source is missing.
  if (fs::exists(*to, error)) {
    Log::Error("Cannot move file to the occupied path.");
    return;
  }
  if (!fs::exists(*from, error)) return;
  if (to->has_parent_path()) fs::create_directories(to->parent_path(), error);
  // Overwrites the error of the folder creation above; if that failed, the rename into the missing
  // folder fails too and is reported.
  fs::rename(*from, *to, error);
  if (error) ReportWriteFailure(newRelativePath, error);
}

// Only the end of the text built so far is looked at: "a/", "" and "b" give "a/b", but "a" and
// "/b" give "a//b".
std::string FileUtility::CombinePath(std::initializer_list<std::string_view> parts) {
  std::string out;
  for (std::string_view part : parts) {
    if (part.empty()) continue;
    if (!out.empty() && out.back() != '/') out += '/';
    out += part;
  }
  return out;
}

std::string FileUtility::CombinePath(const std::vector<std::string>& parts) {
  std::string out;
  for (const auto& part : parts) {
    if (part.empty()) continue;
    if (!out.empty() && out.back() != '/') out += '/';
    out += part;
  }
  return out;
}

std::string FileUtility::FixPathFileProtocol(std::string_view path) {
  if (path.find("://") != std::string_view::npos) return std::string(path);
  return CombinePath({FileProtocol, path});
}

// Copies the path and swaps names as it goes: "/app/com.x.apk/lib" becomes "/app/base.apk/lib".
// Only a name directly after a "/" is considered.
std::string FileUtility::GetFilePathInBaseApk(std::string_view path) {
  // Each package file name: the letters, digits, "_" and "." that follow a
  // "/" and come before ".apk" (the last ".apk" the run reaches).
  auto allowed = [](char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '.';
  };
  std::string out;
  size_t i = 0;
  while (i < path.size()) {
    out += path[i];
    if (path[i] != '/') {
      ++i;
      continue;
    }
    size_t end = i + 1;
    while (end < path.size() && allowed(path[end])) ++end;
    size_t match = std::string_view::npos;
    // Later hits overwrite earlier ones, so "/a.apk.apk" becomes "/base.apk". The bound keeps the
    // whole extension inside the run.
    for (size_t q = i + 1; q + 4 <= end; ++q)
      if (path.compare(q, 4, ".apk") == 0) match = q;
    if (match == std::string_view::npos) {
      // Only the slash has been copied; the main loop copies the name itself.
      ++i;
      continue;
    }
    out += "base";
    // Resumes at the extension, so ".apk" is copied from the path and later slashes are still
    // examined.
    i = match;
  }
  return out;
}

}  // namespace Orvandel::Utility
