#pragma once
// Where a promoted application was requested or seen, for the activity
// tracker's impression statistics.

#include <cstdint>

namespace PM {

enum class PMImpressionType : int32_t {
  all = 0,
  interactive_icon = 1,
  cross_promo_interstitial = 2,
  cross_promo_banner = 3,
  more_games_icon = 4,
  more_games_banner = 5,
  screen_ad = 6,
};

}  // namespace PM
