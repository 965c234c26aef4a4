#pragma once
// Where a helmet sits on a head: the head's position for a combination of
// body, outfit, helmet and armour, from a table that the scene's content
// fills. A combination the table lacks reads as zero; the fighters then
// keep their rig's own head position under a helmet. Main thread.

#include <cstdint>
#include <map>
#include <optional>
#include <tuple>

#include "balance/types/EnumSkeleton.h"
#include "engine/core/Behaviour.h"
#include "engine/core/SceneSingleton.h"
#include "engine/math/Vector3.h"

namespace Quenthal {

class RelationsArmorElements : public ::Engine::Behaviour,
                               public ::Engine::SceneSingleton<RelationsArmorElements> {
 public:
  struct Combination {
    EnumSkeleton body;
    int32_t outfit;
    int32_t helmetId;
    int32_t armourId;
    bool operator<(const Combination& o) const {
      return std::tie(body, outfit, helmetId, armourId) < std::tie(o.body, o.outfit, o.helmetId, o.armourId);
    }
  };

  std::map<Combination, ::Engine::Vector3> helmetPositions;

  ::Engine::Vector3 GetHelmetPositon(EnumSkeleton body, int32_t outfit, int32_t helmetId, int32_t armourId) const;
  // The table's position for the combination; none when it lacks it.
  std::optional<::Engine::Vector3> FindHelmetPosition(EnumSkeleton body, int32_t outfit, int32_t helmetId,
                                                      int32_t armourId) const;

 protected:
  void OnDestroy() override { ReleaseInstance(); }
};

}  // namespace Quenthal
