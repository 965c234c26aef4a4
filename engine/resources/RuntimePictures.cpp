/*
 * Keeps run-time pictures in a map by resource path, checking their size on the way in.
 */
#include "engine/resources/RuntimePictures.h"

namespace Engine {

bool RuntimePictures::Register(const std::string& resourcePath, int width, int height, std::vector<uint8_t> rgba) {
  // Moves the pixels into shared storage without copying them.
  return Register(resourcePath, width, height, std::make_shared<const std::vector<uint8_t>>(std::move(rgba)));
}

bool RuntimePictures::Register(const std::string& resourcePath, int width, int height,
                               std::shared_ptr<const std::vector<uint8_t>> rgba) {
  // Widened before multiplying, so large sizes don't overflow int; 2 by 3 needs 24 bytes. A
  // refused call leaves the path's earlier picture alone.
  if (width <= 0 || height <= 0 || !rgba ||
      rgba->size() != static_cast<size_t>(width) * static_cast<size_t>(height) * 4) {
    return false;
  }
  // One counter serves every path, so a picture removed and registered again still gets a new
  // version.
  pictures_[resourcePath] = RuntimePicture{width, height, std::move(rgba), ++versions_};
  return true;
}

void RuntimePictures::Unregister(std::string_view resourcePath) {
  if (const auto it = pictures_.find(resourcePath); it != pictures_.end()) pictures_.erase(it);
}

const RuntimePicture* RuntimePictures::Find(std::string_view resourcePath) {
  // The result points into the map and ends with the entry.
  const auto it = pictures_.find(resourcePath);
  return it == pictures_.end() ? nullptr : &it->second;
}

}  // namespace Engine
