#pragma once
// What the more-games window lists and how tall its list is, as plain
// functions of the entries and the settings, so that they can be read
// without a window.
//
// Icons: the own application is left out; the rest, by priority (ascending,
// equal ones in list order), split into installed and not installed, keeping
// that order. Installed ones come after (or before) the others, or not at
// all; a limit of 1 or more cuts the result, the first group filling first.
// Banners: the own application left out, installed ones only when allowed,
// the first `maximumBannersToShow` of them in list order, then by priority.
// Settings are read from remote parameters each time they are asked for;
// an unparsable value counts as 0 or false.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "sdk/crosspromo/PMMGAppInfo.h"

namespace PM {

// Whether an application is on the device.
using MoreGamesInstalledCheck = std::function<bool(const std::string& appId)>;

struct MoreGamesLimits {
  // Below 1: no limit. "PM_MG_MAX_APPS", default -1.
  int32_t maximumAppsToShow = -1;
  // "PM_MG_SHOW_INSTALLED_APPS", default true.
  bool showInstalledApps = true;
  // "PM_MG_SHOW_NOT_INSTALLED_APPS_FIRST", default true.
  bool showNotInstalledAppsFirst = true;

  static MoreGamesLimits FromRemoteParameters();
};

struct MoreGamesBannerLimits {
  // Nothing: every entry. "PM_MG_MAX_BANNERS"; a negative value also means
  // every entry.
  std::optional<int32_t> maximumBannersToShow;
  // "PM_SHOW_BANNERS_INSTALLED_APPS", default false.
  bool showBannersForInstalledApps = false;

  static MoreGamesBannerLimits FromRemoteParameters();
};

// The remote-parameter readings, one rule each.
int32_t ParseMaximumAppsToShow(const std::string& text);
std::optional<int32_t> ParseMaximumBannersToShow(const std::string& text);
bool ParseMoreGamesSwitch(const std::string& text, bool whenEmpty);
// "PM_MG_DIMNESS": 0.8 when empty, 0 when unparsable, clamped to 0..1.
float ParseMoreGamesDimness(const std::string& text);

// The icons to list, in order.
std::vector<PMMGAppInfo> MoreGamesAppsToShow(const std::vector<PMMGAppInfo>& apps, const std::string& ownAppId,
                                             const MoreGamesLimits& limits,
                                             const MoreGamesInstalledCheck& isInstalled);
// How many MoreGamesAppsToShow would list, without building the list.
int32_t CountMoreGamesApps(const std::vector<PMMGAppInfo>& apps, const std::string& ownAppId,
                           const MoreGamesLimits& limits, const MoreGamesInstalledCheck& isInstalled);
// The banners for the strip, in the order it shows them.
std::vector<PMMGAppInfo> MoreGamesBannersToShow(const std::vector<PMMGAppInfo>& banners, const std::string& ownAppId,
                                                const MoreGamesBannerLimits& limits,
                                                const MoreGamesInstalledCheck& isInstalled);

// The list area's height rule.
struct MoreGamesHeightInput {
  float screenWidth = 0;
  float screenHeight = 0;
  float canvasHeight = 0;
  float bannerHeight = 0;
  int32_t appsToLoad = 0;
  // The maker's layout constants (the window's isTarvosk).
  bool makersLayout = true;
};
struct MoreGamesHeight {
  // Nothing: leave the template's height.
  std::optional<float> preferredHeight;
  // The wide-screen rule fell below its floor and was raised to it.
  bool raisedToFloor = false;
};

namespace MoreGamesLayout {
constexpr int32_t IconsPerRow = 3;
constexpr float RowHeight = 270;
constexpr float RowHeightOtherLayout = 290;
constexpr float TitleAndMarginHeight = 220;
constexpr float MinimumListHeight = 200;
constexpr float FocusOffset = 193;
constexpr float WideScreenRatio = 1.8f;
constexpr float LandscapeCap = 470;
constexpr float PortraitCap = 933;
constexpr float LandscapeCapOtherLayout = 490;
}  // namespace MoreGamesLayout

MoreGamesHeight MoreGamesListHeight(const MoreGamesHeightInput& input);

}  // namespace PM
