#pragma once
// The cache of effect materials that the fights' effects share: by name, and
// the lightning effect's materials by id, so one material is made once. An
// id's material is made from the first material given for it and
// registered under its own name, so renderers find it; later calls return
// it whatever they pass. Cleared when a scene change releases what no scene
// uses any more. Main thread.

#include <cstdint>
#include <map>
#include <string>

#include "engine/ui/Material.h"

namespace Quenthal {

class EffectMaterialsManager {
 public:
  static std::map<std::string, Engine::Material>& EffectMaterials();
  static const Engine::Material& GetEffectMaterial(int32_t materialID, const Engine::Material& originalMaterial);
  static void ClearEffectMaterials();
};

}  // namespace Quenthal
