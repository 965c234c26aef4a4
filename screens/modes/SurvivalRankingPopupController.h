#pragma once
// The ranking screen of one leaderboard category ("survival:floor",
// "story:lvl", "master_level", "event"): its controller and its entry
// animation. The set-up records the category; at the entrance end the
// category's ranking is asked for. The rows and the own rank come with the
// rankings. Main thread.

#include <string>
#include <vector>

#include "screens/ScreenStandIn.h"

namespace Quenthal {

class SurvivalRankingPopupTweens final : public ScreenTweens {
 public:
  // In ends with the ranking request, touch input on, one back-key unlock,
  // then the callback.
  void TweenPopup(EnumTweenDirection direction, Callback callback = {});

  // The categories whose ranking was asked for, in order.
  std::vector<std::string> requestedRankings;
};

class SurvivalRankingPopupController final : public ScreenController<SurvivalRankingPopupTweens> {
 public:
  void Setup(const std::string& category);

  std::string category;
};

}  // namespace Quenthal
