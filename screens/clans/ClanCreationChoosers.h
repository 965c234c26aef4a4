#pragma once
// The two choosers of clan creation, badge and region, which share their
// stand-in: the set-up hooks the back action, and FinishSetup, run when the
// chooser has come in, marks the set-up finished. The badge
// grid (filled with the badge entries) and the region list (one entry per
// clan region) come with clan creation. Main thread.

#include "screens/ScreenStandIn.h"

namespace Quenthal {

class ClanChooserController : public ScreenControllerBase {
 public:
  void FinishSetup() { setupFinished = true; }

  bool setupFinished = false;
};

class ClanChooseBadgeController final : public ClanChooserController {};
class ClanChooseRegionController final : public ClanChooserController {};

}  // namespace Quenthal
