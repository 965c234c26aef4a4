#pragma once
// Content bundles: archives of named assets (and the scene paths they hold)
// that the game downloads and loads at run time.
//
// File layout (all integers little-endian):
//   8 bytes   "QBUNDLE1"
//   4 bytes   length N of the index
//   N bytes   the index, JSON: {"name":..., "scenes":[...],
//             "assets":[{"name":..., "offset":..., "size":...}, ...]}
//   the rest  the asset bytes; each asset's offset counts from here
// A file that does not follow this (not a regular file, wrong mark, index
// past the end, an offset or size that is not a whole number of bytes, an
// asset outside the data, two assets of one name) does not load.

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Engine {

class ContentBundle;

// An asynchronous load: progress while the file is read on a worker thread,
// then the bundle (or the reason it failed) on the main thread.
class BundleLoadRequest {
 public:
  float Progress() const { return progress_; }
  bool IsDone() const { return done_; }
  // Empty when the load failed; Error() says why.
  const std::shared_ptr<ContentBundle>& Bundle() const { return bundle_; }
  const std::string& Error() const { return error_; }

 private:
  friend class ContentBundle;
  float progress_ = 0;
  bool done_ = false;
  std::shared_ptr<ContentBundle> bundle_;
  std::string error_;
};

class ContentBundle {
 public:
  // Reads and checks the file at once (main thread).
  static std::shared_ptr<ContentBundle> LoadFromFile(const std::filesystem::path& file, std::string* error = nullptr);
  // Reads the file on a worker thread; progress and the result come back
  // through the current runtime's main-thread queue.
  static std::shared_ptr<BundleLoadRequest> LoadFromFileAsync(const std::filesystem::path& file);
  static std::vector<std::shared_ptr<ContentBundle>> GetAllLoadedBundles();
  // Unloads every loaded bundle.
  static void UnloadAllAssetBundles(bool unloadAllObjects);

  const std::string& Name() const { return name_; }
  bool Contains(const std::string& asset) const { return assets_.count(asset) != 0; }
  std::vector<std::string> GetAllAssetNames() const;
  const std::vector<std::string>& GetAllScenePaths() const { return scenes_; }
  bool IsStreamedSceneBundle() const { return !scenes_.empty(); }
  std::optional<std::string> LoadAsset(const std::string& asset) const;
  // Takes the bundle off the loaded list; with unloadAllObjects its asset
  // data goes too.
  void Unload(bool unloadAllObjects);
  bool IsLoaded() const { return loaded_; }

 private:
  static std::shared_ptr<ContentBundle> Parse(std::string bytes, std::string& error);
  static bool Register(const std::shared_ptr<ContentBundle>& bundle, std::string& error);

  std::string name_;
  std::vector<std::string> scenes_;
  std::map<std::string, std::pair<uint64_t, uint64_t>> assets_;  // name -> offset, size
  std::string data_;
  bool loaded_ = false;
};

// Builds bundle files (tools and tests).
class ContentBundleWriter {
 public:
  explicit ContentBundleWriter(std::string name) : name_(std::move(name)) {}
  void AddAsset(const std::string& asset, std::string bytes) { assets_.emplace_back(asset, std::move(bytes)); }
  void AddScene(const std::string& scenePath) { scenes_.push_back(scenePath); }
  std::string Build() const;
  bool Write(const std::filesystem::path& file) const;

 private:
  std::string name_;
  std::vector<std::pair<std::string, std::string>> assets_;
  std::vector<std::string> scenes_;
};

}  // namespace Engine
