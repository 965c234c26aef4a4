#include "combat/fight/RelationsArmorElements.h"

namespace Quenthal {

Engine::Vector3 RelationsArmorElements::GetHelmetPositon(EnumSkeleton body, int32_t outfit, int32_t helmetId,
                                                         int32_t armourId) const {
  return FindHelmetPosition(body, outfit, helmetId, armourId).value_or(Engine::Vector3::zero());
}

std::optional<Engine::Vector3> RelationsArmorElements::FindHelmetPosition(EnumSkeleton body, int32_t outfit,
                                                                          int32_t helmetId, int32_t armourId) const {
  auto found = helmetPositions.find({body, outfit, helmetId, armourId});
  if (found == helmetPositions.end()) return std::nullopt;
  return found->second;
}

}  // namespace Quenthal
