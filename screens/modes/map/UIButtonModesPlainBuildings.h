#pragma once
// The four buildings without a house animation: the survival tower, the
// path of gods (the trophy road), the mythic forge and the colosseum. The
// colosseum locks at the potion house's level, read through its own
// remote reader, so the two always open together. Badges:
//   - tower: the tower's daily rewards are ready and the tower is open;
//   - path of gods: the game server holds a "highscore" reward;
//   - colosseum: it holds a "highscore_colosseum" reward, locked or not.
// Main thread.

#include <cstdint>

#include "screens/modes/map/UIButtonModesBuilding.h"

namespace Quenthal {

class UIButtonModesTower final : public UIButtonModesBadgeBuilding {
 public:
  static int32_t UnlockLevel();
  void ShowRibbon() { AppearRibbon(0); }
  void RefreshNotificationBadge();

 protected:
  void OnEnable() override;
};

class UIButtonModesPathOfGods final : public UIButtonModesBadgeBuilding {
 public:
  static int32_t UnlockLevel();
  void ShowRibbon() { AppearRibbon(0); }
  void RefreshNotificationBadge();

 protected:
  void OnEnable() override;
};

class UIButtonModesMythicForge final : public UIButtonModesBuilding {
 public:
  static int32_t UnlockLevel();
  void ShowRibbon() { AppearRibbon(0); }

 protected:
  void OnEnable() override;
};

class UIButtonModesColosseum final : public UIButtonModesBadgeBuilding {
 public:
  static int32_t UnlockLevel();
  void ShowRibbon() { AppearRibbon(0); }
  void RefreshNotificationBadge();

 protected:
  void OnEnable() override;
};

}  // namespace Quenthal
