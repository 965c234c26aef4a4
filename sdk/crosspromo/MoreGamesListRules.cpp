/*
 * Decides which applications and banners the more-games window lists, in what order, and how tall
 * the list is. Remote parameters arrive as text; the parse functions turn them into limits, giving
 * empty and unreadable text separate meanings. The list and count functions then apply those
 * limits to the entries, leaving out the game's own. Apart from the two FromRemoteParameters
 * readers, results depend only on the arguments and the installed check.
 */
#include "sdk/crosspromo/MoreGamesListRules.h"

#include <algorithm>
#include <cmath>

#include "engine/text/NumberParse.h"
#include "sdk/manager/PluginManager.h"

namespace PM {
namespace {

constexpr const char* kMaxApps = "PM_MG_MAX_APPS";
constexpr const char* kShowInstalled = "PM_MG_SHOW_INSTALLED_APPS";
constexpr const char* kNotInstalledFirst = "PM_MG_SHOW_NOT_INSTALLED_APPS_FIRST";
constexpr const char* kMaxBanners = "PM_MG_MAX_BANNERS";
constexpr const char* kBannersForInstalled = "PM_SHOW_BANNERS_INSTALLED_APPS";
constexpr float kDefaultDimness = 0.8f;

struct Split {
  std::vector<const PMMGAppInfo*> notInstalled;
  std::vector<const PMMGAppInfo*> installed;
};

// The entries other than the own one, by priority (stable), split by
// whether they are on the device.
Split SortedAndSplit(const std::vector<PMMGAppInfo>& apps, const std::string& ownAppId,
                     const MoreGamesInstalledCheck& isInstalled) {
  // Pointers into the caller's vector avoid copying entries while sorting; they hold only as long
  // as that vector is unchanged.
  std::vector<const PMMGAppInfo*> sorted;
  sorted.reserve(apps.size());
  for (const PMMGAppInfo& app : apps)
    if (app.appId != ownAppId) sorted.push_back(&app);
  // Lower numbers come first, and equal priorities keep the order they came in.
  std::stable_sort(sorted.begin(), sorted.end(),
                   [](const PMMGAppInfo* a, const PMMGAppInfo* b) { return a->priority < b->priority; });
  Split split;
  split.notInstalled.reserve(sorted.size());
  // Without a check to ask, every application counts as not installed.
  for (const PMMGAppInfo* app : sorted)
    (isInstalled && isInstalled(app->appId) ? split.installed : split.notInstalled).push_back(app);
  return split;
}

// upTo bounds the whole of out, not the share taken from this list. With a limit of 5 and 3
// entries already in, at most 2 more are added.
void Append(std::vector<PMMGAppInfo>& out, const std::vector<const PMMGAppInfo*>& from, size_t upTo) {
  for (size_t i = 0; i < from.size() && out.size() < upTo; ++i) out.push_back(*from[i]);
}

}  // namespace

// Any result below 1 means no limit to the callers, so empty text (-1) and unreadable text (0)
// both list everything.
int32_t ParseMaximumAppsToShow(const std::string& text) {
  if (text.empty()) return -1;
  return ::Engine::ParseInt(text).value_or(0);
}

// Unlike the application limit, 0 is a real limit here: "0" and unreadable text show no banners.
// Empty or negative means no limit.
std::optional<int32_t> ParseMaximumBannersToShow(const std::string& text) {
  if (text.empty()) return std::nullopt;
  const int32_t value = ::Engine::ParseInt(text).value_or(0);
  if (value < 0) return std::nullopt;
  return value;
}

// whenEmpty covers empty text only; unreadable text is false even where the default is true.
bool ParseMoreGamesSwitch(const std::string& text, bool whenEmpty) {
  if (text.empty()) return whenEmpty;
  return ::Engine::ParseBool(text).value_or(false);
}

float ParseMoreGamesDimness(const std::string& text) {
  if (text.empty()) return kDefaultDimness;
  const std::optional<float> value = ::Engine::ParseFloat(text);
  // NaN has to be caught here, since clamp would let it through.
  if (!value || std::isnan(*value)) return 0;
  return std::clamp(*value, 0.0f, 1.0f);
}

MoreGamesLimits MoreGamesLimits::FromRemoteParameters() {
  MoreGamesLimits limits;
  limits.maximumAppsToShow = ParseMaximumAppsToShow(PluginManager::GetRemoteParameter(kMaxApps));
  limits.showInstalledApps = ParseMoreGamesSwitch(PluginManager::GetRemoteParameter(kShowInstalled), true);
  limits.showNotInstalledAppsFirst = ParseMoreGamesSwitch(PluginManager::GetRemoteParameter(kNotInstalledFirst), true);
  return limits;
}

MoreGamesBannerLimits MoreGamesBannerLimits::FromRemoteParameters() {
  MoreGamesBannerLimits limits;
  limits.maximumBannersToShow = ParseMaximumBannersToShow(PluginManager::GetRemoteParameter(kMaxBanners));
  limits.showBannersForInstalledApps =
      ParseMoreGamesSwitch(PluginManager::GetRemoteParameter(kBannersForInstalled), false);
  return limits;
}

std::vector<PMMGAppInfo> MoreGamesAppsToShow(const std::vector<PMMGAppInfo>& apps, const std::string& ownAppId,
                                             const MoreGamesLimits& limits,
                                             const MoreGamesInstalledCheck& isInstalled) {
  const Split split = SortedAndSplit(apps, ownAppId, isInstalled);
  const size_t all = split.notInstalled.size() + split.installed.size();
  // Anything below 1 lifts the limit.
  const size_t limit = limits.maximumAppsToShow < 1 ? all : static_cast<size_t>(limits.maximumAppsToShow);
  std::vector<PMMGAppInfo> listed;
  listed.reserve(std::min(all, limit));
  if (!limits.showInstalledApps) {
    Append(listed, split.notInstalled, limit);
    return listed;
  }
  const auto& first = limits.showNotInstalledAppsFirst ? split.notInstalled : split.installed;
  const auto& second = limits.showNotInstalledAppsFirst ? split.installed : split.notInstalled;
  Append(listed, first, limit);
  Append(listed, second, limit);
  return listed;
}

// Gives the size MoreGamesAppsToShow would return for the same input, without sorting or copying.
// The order switch plays no part, as it changes only which entries come first.
int32_t CountMoreGamesApps(const std::vector<PMMGAppInfo>& apps, const std::string& ownAppId,
                           const MoreGamesLimits& limits, const MoreGamesInstalledCheck& isInstalled) {
  int32_t notInstalled = 0, installed = 0;
  for (const PMMGAppInfo& app : apps) {
    if (app.appId == ownAppId) continue;
    ++(isInstalled && isInstalled(app.appId) ? installed : notInstalled);
  }
  const int32_t shown = notInstalled + (limits.showInstalledApps ? installed : 0);
  return limits.maximumAppsToShow < 1 ? shown : std::min(shown, limits.maximumAppsToShow);
}

std::vector<PMMGAppInfo> MoreGamesBannersToShow(const std::vector<PMMGAppInfo>& banners, const std::string& ownAppId,
                                                const MoreGamesBannerLimits& limits,
                                                const MoreGamesInstalledCheck& isInstalled) {
  const size_t limit = limits.maximumBannersToShow ? static_cast<size_t>(*limits.maximumBannersToShow) : banners.size();
  std::vector<PMMGAppInfo> kept;
  for (const PMMGAppInfo& banner : banners) {
    // The limit counts banners kept, not banners looked at, and a limit of 0 stops at once.
    if (kept.size() >= limit) break;
    if (banner.appId == ownAppId) continue;
    if (!limits.showBannersForInstalledApps && isInstalled && isInstalled(banner.appId)) continue;
    kept.push_back(banner);
  }
  // Sorted after the cut, so priority orders the kept banners but does not choose them. With a
  // limit of 2, priorities 3, 2, 1 give 2, 3.
  std::stable_sort(kept.begin(), kept.end(),
                   [](const PMMGAppInfo& a, const PMMGAppInfo& b) { return a.priority < b.priority; });
  return kept;
}

MoreGamesHeight MoreGamesListHeight(const MoreGamesHeightInput& input) {
  using namespace MoreGamesLayout;
  // Rounds up, so a partly filled row counts as a whole one; a negative count gives no rows.
  const int32_t rows = (std::max(0, input.appsToLoad) + IconsPerRow - 1) / IconsPerRow;
  const bool landscape = input.screenWidth > input.screenHeight;
  MoreGamesHeight height;
  // The height test comes first to keep the division from meeting zero.
  if (landscape && input.screenHeight > 0 && input.screenWidth / input.screenHeight >= WideScreenRatio) {
    const float fits = input.canvasHeight - input.bannerHeight - TitleAndMarginHeight;
    float preferred = std::min(fits, static_cast<float>(rows) * RowHeight);
    // Applies both when the canvas leaves too little room, even a negative amount, and when there
    // are few rows.
    if (preferred < MinimumListHeight) {
      preferred = MinimumListHeight;
      height.raisedToFloor = true;
    }
    height.preferredHeight = preferred;
  } else if (input.makersLayout) {
    height.preferredHeight = std::min(landscape ? LandscapeCap : PortraitCap, static_cast<float>(rows) * RowHeight);
  } else if (landscape) {
    // A portrait screen without makersLayout matches no branch and keeps the default height.
    height.preferredHeight = std::min(LandscapeCapOtherLayout, static_cast<float>(rows) * RowHeightOtherLayout);
  }
  return height;
}

}  // namespace PM
