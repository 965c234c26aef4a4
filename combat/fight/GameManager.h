#pragma once
// The fight manager's class-level state that other screens read before the
// fight scene exists: which multiplayer mode the current fight runs in. The
// caller writes it before loading the fight scene. Main thread.

#include <cstdint>

namespace Quenthal {

enum class GameMode : int32_t {
  SinglePlayer = 0,
  MultiPlayer = 1,
  MultiPlayerAppleTV = 2,
  SurvivalTower = 3,
  MultiPlayerRealTime = 4,
  ClanFights = 5,
};

class GameManager {
 public:
  static inline GameMode CurrentGameMode = GameMode::SinglePlayer;
};

}  // namespace Quenthal
