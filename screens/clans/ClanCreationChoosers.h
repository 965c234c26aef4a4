#pragma once
// The two choosers of clan creation, badge and region, which share their
// stand-in: the set-up hooks the back action, and FinishSetup, run when the
// chooser has come in, is an empty hook that counts its calls. The badge
// grid (filled with the badge entries) and the region list (one entry per
// clan region) come with clan creation. Main thread.

#include <cstdint>

#include "screens/ScreenStandIn.h"

namespace Quenthal {

class ClanChooserController : public ScreenControllerBase {
 public:
  void FinishSetup() { ++finishSetupCount; }

  int32_t finishSetupCount = 0;
};

class ClanChooseBadgeController final : public ClanChooserController {};
class ClanChooseRegionController final : public ClanChooserController {};

}  // namespace Quenthal
