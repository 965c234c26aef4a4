#include "combat/fight/EffectMaterialsManager.h"

namespace Quenthal {

std::map<std::string, Engine::Material>& EffectMaterialsManager::EffectMaterials() {
  static std::map<std::string, Engine::Material> cache;
  return cache;
}

void EffectMaterialsManager::ClearEffectMaterials() { EffectMaterials().clear(); }

}  // namespace Quenthal
