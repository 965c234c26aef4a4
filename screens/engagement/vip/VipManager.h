#pragma once
// The player's VIP state as the rest of the game reads it: points, level and
// the current level's benefits. A component on the object "VipManager",
// which survives scene loads; Instance finds or creates it, Current answers
// the live one or none without creating anything.
//
// Until the VIP data set is applied there is one level, 0, whose benefits
// are all 0, so every reader of a benefit finds it present. Main thread.

#include <cstdint>
#include <map>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "screens/engagement/vip/BonusType.h"

namespace Quenthal {

class VipManager : public Engine::Behaviour {
 public:
  static VipManager* Instance();
  static VipManager* Current() { return instance_.Get(); }

  VipManager();

  // The current level's benefits, percentages or counts by kind.
  std::map<BonusType, float> bonuses;
  int32_t currentVipLevel = 0;
  // Points and levels gained by the last AddVipPoints.
  int32_t vipPointsDifference = 0;
  int32_t vipLevelDifference = 0;

  // Every point ever earned; kept in the cloud save under "vipPoints".
  int32_t vipPoints() const;
  // Adds the points (a negative count takes them away), works the level out
  // again and saves.
  void AddVipPoints(int32_t points);

 protected:
  void Awake() override;

 private:
  static inline Engine::Handle<VipManager> instance_;
};

}  // namespace Quenthal
