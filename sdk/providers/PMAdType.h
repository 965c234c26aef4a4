#pragma once
// The kinds of advertisement the plug-in manager's trackers count.

#include <cstdint>

namespace PM {

enum class PMAdType : int32_t { interstitial = 0, banner = 1, interactive_icon = 2, video = 3, moreGames = 4 };

}  // namespace PM
