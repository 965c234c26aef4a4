#pragma once
// The applications the more-games window lists, kept for the process: icon
// entries and banner entries, each list absent until its first entry.
// Entries stay in the order they were added, duplicates and all; the
// window orders them. A host fills the lists, with the pictures in the
// picture cache under the entries' tags, before the window opens.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/RunWide.h"
#include "sdk/crosspromo/PMMGAppInfo.h"

namespace PM {

class PMMGAppList {
 public:
  using List = std::vector<PMMGAppInfo>;

  static constexpr const char* II_PREFIX = "PMII_";
  static constexpr const char* IB_PREFIX = "PMMGB_";

  static void AddMGApp(const std::string& appid, int32_t priority, const std::string& title, const std::string& text,
                       float rating);
  static void AddMGBanner(const std::string& appid, int32_t priority, float rating);
  static void ClearMGAppList();

  static inline std::optional<List> mgAppList;
  static inline std::optional<List> mgBannerList;

 private:
  static inline ::Engine::RunWide runWide_{mgAppList, mgBannerList};
};

}  // namespace PM
