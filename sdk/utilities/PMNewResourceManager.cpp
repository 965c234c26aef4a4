/*
 * Keeps an index from a tag to the place of its picture: in memory, packed with the application,
 * in a cache file or at a web address. LoadResource tries the pictures already loaded, then
 * follows the index, and answers through an event. Remote pictures pass through a queue, one
 * download at a time, and are then registered under their tag as cached ones. The index is read
 * from disk on first need and written again when an entry is registered. A successful load counts
 * a use, which ReleaseResource gives back.
 */
#include "sdk/utilities/PMNewResourceManager.h"

#include <fstream>
#include <iterator>
#include <sstream>
#include <system_error>
#include <vector>

#include "core/Core.h"
#include "core/assets/IAssetFileDownloadRequest.h"
#include "core/assets/IAssetsService.h"
#include "engine/core/Application.h"
#include "engine/core/LifetimeGuard.h"
#include "engine/core/RunWide.h"
#include "engine/core/Runtime.h"
#include "engine/crypto/Digest.h"
#include "engine/resources/Resources.h"
#include "sdk/utilities/QZLogger.h"

namespace PM {
namespace {

constexpr const char* kIndexFile = "index.txt";
constexpr const char* kPackedFolder = "PluginManager/";

// Index lines are "place<TAB>tag<TAB>location"; a tab, a line break or a
// '%' inside a field is written as %09, %0A or %25.
std::string Escape(const std::string& text) {
  std::string out;
  for (char c : text) {
    // The '%' itself is escaped too, so text that already holds "%09" comes back unchanged: it is
    // written as "%2509".
    if (c == '%') out += "%25";
    else if (c == '\t') out += "%09";
    else if (c == '\n') out += "%0A";
    else out += c;
  }
  return out;
}

// Undoes Escape in one pass over the text, so what has been decoded is not decoded again: "%2509"
// gives "%09", not a tab.
std::string Unescape(const std::string& text) {
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '%' && text.size() - i >= 3) {
      const std::string code = text.substr(i + 1, 2);
      out += code == "09" ? '\t' : code == "0A" ? '\n' : '%';
      i += 2;
    } else {
      out += text[i];
    }
  }
  return out;
}

std::optional<std::vector<uint8_t>> ReadBytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

// Moves a finished download into the cache folder under a name of its own;
// nothing when it cannot be moved.
std::optional<std::filesystem::path> TakeDownloadedFile(const std::filesystem::path& downloaded) {
  static uint64_t serial = 0;
  std::error_code error;
  std::filesystem::create_directories(PMNewResourceManager::CacheFolder(), error);
  const std::filesystem::path taken =
      PMNewResourceManager::CacheFolder() / ("downloaded-" + std::to_string(++serial) + ".part");
  std::filesystem::rename(downloaded, taken, error);
  if (!error) return taken;
  // A rename cannot cross file systems, so a copy is tried next; the downloaded file then stays
  // where it was until DownloadEnded asks for its removal.
  std::filesystem::copy_file(downloaded, taken, std::filesystem::copy_options::overwrite_existing, error);
  if (error) return std::nullopt;
  return taken;
}

// The assets service's temporary files are removed only once none of our
// downloads is still on its way: removing the last file of their folder
// removes the folder too, from under a download that has not written its
// first byte yet.
struct AssetsDownloads {
  int inFlight = 0;
  std::vector<std::string> answeredUrls;
};

AssetsDownloads& Downloads() {
  static AssetsDownloads downloads;
  static const bool enrolled = (Engine::RunWideState::Enrol([] { downloads = {}; }), true);
  (void)enrolled;
  return downloads;
}

void DownloadEnded(const std::optional<std::string>& answeredUrl) {
  AssetsDownloads& downloads = Downloads();
  if (answeredUrl) downloads.answeredUrls.push_back(*answeredUrl);
  // With two downloads on the way, the first answer leaves 1 and returns; the second leaves 0 and
  // goes on to delete both files. The test for a positive count matters after a run-wide reset,
  // when an older download may still answer although the count is already 0.
  if (downloads.inFlight > 0 && --downloads.inFlight > 0) return;
  const std::vector<std::string> urls = std::move(downloads.answeredUrls);
  downloads.answeredUrls.clear();
  if (Orvandel::Assets::IAssetsService* service = Orvandel::Core::Assets())
    for (const std::string& url : urls) service->DeleteTemporaryResource(url);
}

void DownloadThroughAssets(const std::string& url, std::function<void(std::optional<std::string>)> done) {
  Orvandel::Assets::IAssetsService* assets = Orvandel::Core::Assets();
  if (!assets) {
    done(std::nullopt);
    return;
  }
  ++Downloads().inFlight;
  assets->DownloadTemporaryResource(
      url, 1, {},
      [done, url](const std::shared_ptr<Orvandel::Assets::IAssetFileDownloadRequest>& request) {
        // The temporary copy goes before the answer: the answer may start
        // the next download into the same folder, which removing the last
        // file of that folder would take away from under it. The picture is
        // read from a file of our own, removed once answered.
        const std::optional<std::filesystem::path> taken = TakeDownloadedFile(request->DestinationPath());
        DownloadEnded(url);
        done(taken ? std::optional<std::string>(taken->string()) : std::nullopt);
        std::error_code ignored;
        if (taken) std::filesystem::remove(*taken, ignored);
      },
      [done](const std::shared_ptr<Orvandel::Assets::IAssetFileDownloadRequest>&) {
        // A failure names no file to delete but must still count down, or the files already
        // answered would go on waiting for their removal.
        DownloadEnded(std::nullopt);
        done(std::nullopt);
      });
}

// One run of the cache: a download answer or a file read that arrives after
// a run-wide reset belongs to the run before and is dropped.
Engine::LifetimeGuard& ThisRun() {
  static Engine::LifetimeGuard run;
  static const bool enrolled = (Engine::RunWideState::Enrol([] { run.Renew(); }), true);
  (void)enrolled;
  return run;
}

}  // namespace

std::filesystem::path PMNewResourceManager::CacheFolder() { return Engine::Application::PersistentDataPath() / "PMResources"; }

std::string PMNewResourceManager::FileNameOf(const std::string& tag) { return Engine::Digest::SHA1Hex(tag); }

void PMNewResourceManager::ReadIndex() {
  if (indexRead_) return;
  // Set before reading, so a missing file just leaves the index empty and is not tried again at
  // each call.
  indexRead_ = true;
  std::ifstream in(CacheFolder() / kIndexFile);
  std::string line;
  while (std::getline(in, line)) {
    std::istringstream fields(line);
    std::string place, tag, location;
    if (!std::getline(fields, place, '\t') || !std::getline(fields, tag, '\t') || !std::getline(fields, location)) continue;
    // These digits are the numeric values of Place as SaveIndex writes them, so renumbering the
    // enum would misread existing files.
    const int kind = place == "1" ? 1 : place == "2" ? 2 : place == "3" ? 3 : -1;
    if (kind < 0) continue;  // memory entries do not outlive their run
    Entry entry{static_cast<Place>(kind), Unescape(location), nullptr};
    const std::string name = Unescape(tag);
    // A cache file is always named by its tag; any other name in the index
    // could point outside the cache folder.
    if (entry.place == Place::File && entry.location != FileNameOf(name)) {
      QZLogger::Warning("PMNewResourceManager: the index names another file for " + name + "; its own is read");
      entry.location = FileNameOf(name);
    }
    index_[name] = std::move(entry);
  }
}

// Writes the whole index anew, so ReadIndex must have run first, or the entries still on disk
// would be lost.
void PMNewResourceManager::SaveIndex() {
  std::error_code error;
  std::filesystem::create_directories(CacheFolder(), error);
  std::ofstream out(CacheFolder() / kIndexFile, std::ios::trunc);
  for (const auto& [tag, entry] : index_) {
    if (entry.place == Place::Memory) continue;
    out << static_cast<int>(entry.place) << '\t' << Escape(tag) << '\t' << Escape(entry.location) << '\n';
  }
}

bool PMNewResourceManager::IsReourceExist(const std::string& tag) {
  ReadIndex();
  return index_.contains(tag);
}

int PMNewResourceManager::UseCount(const std::string& tag) {
  const auto it = loaded_.find(tag);
  return it == loaded_.end() ? 0 : it->second.uses;
}

PMNewResourceManager::Texture PMNewResourceManager::ReadPicture(const std::filesystem::path& file) {
  const auto bytes = ReadBytes(file);
  if (!bytes) return nullptr;
  auto texture = std::make_shared<Orvandel::Assets::Texture2D>(0, 0);
  return texture->LoadImage(*bytes) ? texture : nullptr;
}

// Ends a load with one of the two events; a null picture is the failure. The use is counted before
// the event, so a handler already finds the picture loaded. When two file loads of one tag
// overlap, the second replaces the picture and brings the count to 2.
void PMNewResourceManager::Arrived(const std::string& tag, const Texture& texture) {
  if (!texture) {
    FailToLoadResourceEvent(tag);
    return;
  }
  Loaded& loaded = loaded_[tag];
  loaded.texture = texture;
  ++loaded.uses;
  ResourceLoadedEvent(texture, tag);
}

// Takes its arguments by value, since the caller's own may be gone when the wait ends. The token
// is taken before the wait, so a reset in between is noticed.
Engine::Routine PMNewResourceManager::LoadFileLater(std::string tag, std::filesystem::path file) {
  const Engine::LifetimeToken run = ThisRun().Token();
  co_await Engine::NextFrame{};
  if (run.IsAlive()) Arrived(tag, ReadPicture(file));
}

// A picture already loaded, held in memory or packed is answered within this call, as is an
// unknown tag; a cache file is answered a frame later, and a remote picture when its download
// ends.
void PMNewResourceManager::LoadResource(const std::string& tag, bool fifo) {
  ReadIndex();
  if (auto it = loaded_.find(tag); it != loaded_.end()) {
    ++it->second.uses;
    ResourceLoadedEvent(it->second.texture, tag);
    return;
  }
  const auto found = index_.find(tag);
  if (found == index_.end()) {
    FailToLoadResourceEvent(tag);
    return;
  }
  const Entry& entry = found->second;
  switch (entry.place) {
    case Place::Memory: Arrived(tag, entry.held); return;
    case Place::Packed: {
      const auto file = Engine::Resources::Locate(kPackedFolder + entry.location);
      Arrived(tag, file ? ReadPicture(*file) : nullptr);
      return;
    }
    case Place::File:
      Engine::Runtime::Require().Routines().Start(nullptr, LoadFileLater(tag, CacheFolder() / FileNameOf(tag)));
      return;
    case Place::Remote:
      // With fifo false the tag goes ahead of those waiting, but the download under way is not
      // disturbed.
      if (fifo) queue_.push_back(tag);
      else queue_.push_front(tag);
      NextDownload();
      return;
  }
  FailToLoadResourceEvent(tag);
}

void PMNewResourceManager::NextDownload() {
  if (downloading_ || queue_.empty()) return;
  const std::string tag = queue_.front();
  queue_.pop_front();
  const auto found = index_.find(tag);
  if (found == index_.end() || found->second.place != Place::Remote) {
    FailToLoadResourceEvent(tag);
    NextDownload();
    return;
  }
  // Set before the call, since a downloader may answer at once, as DownloadThroughAssets does
  // without an assets service; set afterwards, it would stay true and hold up the queue.
  downloading_ = true;
  const Downloader& download = downloader_ ? downloader_ : Downloader(DownloadThroughAssets);
  download(found->second.location, ThisRun().Wrap([tag](std::optional<std::string> path) {
    downloading_ = false;
    Texture texture = path ? ReadPicture(*path) : nullptr;
    // Kept as a cache file, so that later runs need no download.
    if (texture) AddResourceAsObject(ResourceType::Texture, tag, texture);
    Arrived(tag, texture);
    NextDownload();
  }));
}

// Stands apart from the index, the queue and the use counts, so it may run beside a queued
// download. The caller gets null on failure, and no answer after a run-wide reset.
void PMNewResourceManager::DownloadTexture(const std::string& url, std::function<void(Texture)> done) {
  const Downloader& download = downloader_ ? downloader_ : Downloader(DownloadThroughAssets);
  download(url, ThisRun().Wrap([done = std::move(done)](std::optional<std::string> path) {
    done(path ? ReadPicture(*path) : nullptr);
  }));
}

// Gives back one use counted by a load. At the last one the manager lets go of the picture, though
// another holder of the shared pointer keeps it alive. A tag that is not loaded is ignored.
void PMNewResourceManager::ReleaseResource(const std::string& tag) {
  const auto it = loaded_.find(tag);
  if (it == loaded_.end()) return;
  if (--it->second.uses <= 0) loaded_.erase(it);
}

bool PMNewResourceManager::AddResourceAsObject(ResourceType type, const std::string& tag, const Texture& texture) {
  if (type != ResourceType::Texture || !texture) {
    if (QZLogger::DEBUG()) QZLogger::Warning("PMNewResourceManager: only pictures are kept, not " + tag);
    return false;
  }
  ReadIndex();
  if (UseCount(tag) > 0) return false;
  // Begins as a memory entry and becomes a file entry only when encoding, folder and stream report
  // no failure. Otherwise the picture is still registered, but SaveIndex leaves it out and it
  // lasts for this run.
  Entry entry{Place::Memory, {}, texture};
  const auto png = texture->EncodeToPNG();
  std::error_code error;
  std::filesystem::create_directories(CacheFolder(), error);
  if (png && !error) {
    const std::string name = FileNameOf(tag);
    std::ofstream out(CacheFolder() / name, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(png->data()), static_cast<std::streamsize>(png->size()));
    if (out.good()) entry = Entry{Place::File, name, nullptr};
  }
  index_[tag] = std::move(entry);
  SaveIndex();
  return true;
}

void PMNewResourceManager::RegisterPackedResource(const std::string& tag, const std::string& path) {
  ReadIndex();
  index_[tag] = Entry{Place::Packed, path, nullptr};
  SaveIndex();
}

void PMNewResourceManager::RegisterRemoteResource(const std::string& tag, const std::string& url) {
  ReadIndex();
  // Registering a new address for a cached tag therefore changes nothing, and the picture is not
  // downloaded again.
  if (auto it = index_.find(tag); it != index_.end() && it->second.place == Place::File) return;  // cached already
  index_[tag] = Entry{Place::Remote, url, nullptr};
  SaveIndex();
}

}  // namespace PM
