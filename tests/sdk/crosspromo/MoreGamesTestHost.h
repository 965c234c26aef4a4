#pragma once
// The cross-promotion host for the more-games pieces: their templates, the
// activity tracker counting impressions, and pictures in the picture cache
// under their tags, downloaded from addresses that a test may hold back and
// answer later. Each picture's first byte is its own shade, so a test can
// tell which one an image shows. Everything goes at the end.

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/image/ImageEncoder.h"
#include "engine/resources/RuntimePictures.h"
#include "engine/ui/RawImage.h"
#include "sdk/crosspromo/MoreGamesAppTemplates.h"
#include "sdk/providers/PMActivityTracker.h"
#include "sdk/utilities/PMNewResourceManager.h"
#include "tests/sdk/crosspromo/CrossPromoTestHost.h"
#include "tests/support/TempFolder.h"

namespace PM::Testing {

class MoreGamesTest : public CrossPromoTest {
 protected:
  struct Picture {
    int width, height;
    uint8_t shade;
  };

  MoreGamesTest() {
    MoreGamesAppTemplates::Register();
    PMActivityTracker::Create();
    PMNewResourceManager::SetDownloader(
        [this](const std::string& url, std::function<void(std::optional<std::string>)> done) {
          if (hold) {
            held.emplace_back(url, std::move(done));
            return;
          }
          done(PictureFile(url));
        });
  }
  ~MoreGamesTest() override { MoreGamesAppTemplates::Unregister(); }

  // A picture the cache fetches for the tag; a shade of 0 fails to download.
  void AddPicture(const std::string& tag, Picture picture) {
    const std::string url = "https://img.test/" + tag + ".png";
    pictures[url] = picture;
    PMNewResourceManager::RegisterRemoteResource(tag, url);
  }
  // Answers the downloads held so far, each as it was asked for.
  void ReleaseHeld() {
    auto waiting = std::exchange(held, {});
    for (auto& [url, done] : waiting) done(PictureFile(url));
  }
  // The shade an image shows; 0 for none.
  static uint8_t ShadeOf(const ::Engine::RawImage* image) {
    const ::Engine::RuntimePicture* shown = image ? image->Texture() : nullptr;
    return shown && !shown->Rgba().empty() ? shown->Rgba()[0] : 0;
  }

  bool hold = false;
  std::vector<std::pair<std::string, std::function<void(std::optional<std::string>)>>> held;

 private:
  std::optional<std::string> PictureFile(const std::string& url) {
    const auto found = pictures.find(url);
    if (found == pictures.end() || found->second.shade == 0) return std::nullopt;
    const Picture p = found->second;
    const std::vector<uint8_t> pixels(static_cast<size_t>(p.width) * static_cast<size_t>(p.height) * 4, p.shade);
    const auto png = ::Engine::ImageEncoder::EncodePng(p.width, p.height, pixels);
    const std::filesystem::path file = folder.Path() / (std::to_string(++files) + ".png");
    std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(png->data()),
                                                static_cast<std::streamsize>(png->size()));
    return file.string();
  }

  Quenthal::Testing::TempFolder folder;
  std::map<std::string, Picture> pictures;
  int files = 0;
};

}  // namespace PM::Testing
