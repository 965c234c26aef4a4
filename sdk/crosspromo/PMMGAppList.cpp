/*
 * Appends entries to two process-wide lists, icons and banners, whose tags differ by prefix.
 */
#include "sdk/crosspromo/PMMGAppList.h"

namespace PM {

void PMMGAppList::AddMGApp(const std::string& appid, int32_t priority, const std::string& title,
                           const std::string& text, float rating) {
  if (!mgAppList) mgAppList.emplace();
  mgAppList->emplace_back(appid, priority, title, text, rating, II_PREFIX);
}

// Banner entries leave title and text empty.
void PMMGAppList::AddMGBanner(const std::string& appid, int32_t priority, float rating) {
  if (!mgBannerList) mgBannerList.emplace();
  mgBannerList->emplace_back(appid, priority, std::string(), std::string(), rating, IB_PREFIX);
}

// Makes both lists absent rather than empty, as before the first add.
void PMMGAppList::ClearMGAppList() {
  mgAppList.reset();
  mgBannerList.reset();
}

}  // namespace PM
