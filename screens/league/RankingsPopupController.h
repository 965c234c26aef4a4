#pragma once
// The rankings screen: its controller and its entry animation. For now the
// set-up hooks the back action; the own rank, the hero selector, the
// category buttons and the top-ranks label come with the rankings screen.
// Main thread.

#include "screens/ScreenStandIn.h"

namespace Quenthal {

class RankingsPopupTweens final : public ScreenTweens {
 public:
  // In ends with one back-key unlock, then the callback.
  void TweenPopup(EnumTweenDirection direction, Callback callback = {});
};

class RankingsPopupController final : public ScreenController<RankingsPopupTweens> {};

}  // namespace Quenthal
