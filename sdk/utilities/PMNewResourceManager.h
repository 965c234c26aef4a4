#pragma once
// The plug-in manager's picture cache. A tag names a picture held in
// memory, packed with the game (resources/PluginManager/), kept in a file
// of the cache folder (<data folder>/PMResources/, named by the hex SHA-1
// of its tag, as tags carry downloaded application ids) or to be
// downloaded, one download at a time. The index of tags lives in the cache
// folder too, so downloaded pictures load from their files in later runs.
// Loaded pictures are counted by use and forgotten at the last release.
// Every load or failure is raised to every subscriber, whoever asked.
// Main thread.

#include <cstdint>
#include <deque>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "core/assets/Texture2D.h"
#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "engine/core/RunWide.h"
#include "engine/core/StdFunction.h"

namespace PM {

class PMNewResourceManager {
 public:
  using Texture = std::shared_ptr<Orvandel::Assets::Texture2D>;
  enum class Place : int32_t { Memory = 0, Packed = 1, File = 2, Remote = 3 };
  enum class ResourceType : int32_t { Texture = 0, Other = 1 };
  // Fetches a URL and answers with the downloaded file's path, or nothing
  // when the download failed. The assets service's temporary download
  // unless a test sets another.
  using Downloader = std::function<void(const std::string& url, std::function<void(std::optional<std::string>)> done)>;

  static inline Engine::Event<Texture, const std::string&> ResourceLoadedEvent;
  static inline Engine::Event<const std::string&> FailToLoadResourceEvent;

  static bool IsReourceExist(const std::string& tag);
  // Events may arrive within the call (loaded, in memory, packed, unknown).
  // A remote picture joins the download queue at its end with fifo, else
  // at its front.
  static void LoadResource(const std::string& tag, bool fifo);
  static void ReleaseResource(const std::string& tag);
  // Keeps a picture under the tag: in a cache file, or in memory when it
  // cannot be saved. An entry in use is kept; anything but a texture is
  // refused. False when nothing was added.
  static bool AddResourceAsObject(ResourceType type, const std::string& tag, const Texture& texture);
  static void RegisterPackedResource(const std::string& tag, const std::string& path);
  static void RegisterRemoteResource(const std::string& tag, const std::string& url);

  // Fetches a picture that is not kept, through the downloader: done with
  // the picture, or with none when the download or its decoding failed.
  // Nothing answers after a run-wide reset.
  static void DownloadTexture(const std::string& url, std::function<void(Texture)> done);

  static std::filesystem::path CacheFolder();
  static std::string FileNameOf(const std::string& tag);
  static int UseCount(const std::string& tag);
  static void SetDownloader(Downloader downloader) { downloader_ = std::move(downloader); }

 private:
  struct Entry {
    Place place = Place::Memory;
    std::string location;  // packed path, file name or URL
    Texture held;           // a memory entry's picture
  };
  struct Loaded {
    Texture texture;
    int uses = 0;
  };
  static void ReadIndex();
  static void SaveIndex();
  static void Arrived(const std::string& tag, const Texture& texture);
  static void NextDownload();
  static Texture ReadPicture(const std::filesystem::path& file);
  static Engine::Routine LoadFileLater(std::string tag, std::filesystem::path file);

  static inline std::map<std::string, Entry> index_;
  static inline bool indexRead_ = false;
  static inline std::map<std::string, Loaded> loaded_;
  static inline std::deque<std::string> queue_;
  static inline bool downloading_ = false;
  static inline Downloader downloader_;

 public:
  static inline ::Engine::RunWide runWide_{ResourceLoadedEvent, FailToLoadResourceEvent, index_, indexRead_, loaded_,
                                           queue_, downloading_, downloader_};
};

}  // namespace PM
