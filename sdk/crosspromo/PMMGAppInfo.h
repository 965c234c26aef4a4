#pragma once
// One application of the more-games window: its store id, the picture cache
// tag of its icon or banner (a prefix and the id), its sort key (ascending),
// and for icons the title, text and star rating shown with it.

#include <cstdint>
#include <string>

namespace PM {

class PMMGAppInfo {
 public:
  PMMGAppInfo(std::string appid, int32_t priority, std::string title, std::string text, float rating,
              const std::string& prefix);

  void SetPriority(int32_t value) { priority = value; }

  std::string appId;
  std::string iconInResources;
  int32_t priority = 0;
  std::string title;
  std::string text;
  float rating = 0;
};

}  // namespace PM
