#include "combat/fight/RelationsArmorElements.h"

namespace Quenthal {

Engine::Vector3 RelationsArmorElements::GetHelmetPositon(EnumSkeleton body, int32_t outfit, int32_t helmetId,
                                                         int32_t armourId) const {
  auto found = helmetPositions.find({body, outfit, helmetId, armourId});
  return found == helmetPositions.end() ? Engine::Vector3::zero() : found->second;
}

}  // namespace Quenthal
