#pragma once
// The cache of effect materials by name that the fights' effects share, so
// one material is made once per name. Cleared when a scene change releases
// what no scene uses any more. Main thread.

#include <map>
#include <string>

#include "engine/ui/Material.h"

namespace Quenthal {

class EffectMaterialsManager {
 public:
  static std::map<std::string, Engine::Material>& EffectMaterials();
  static void ClearEffectMaterials();
};

}  // namespace Quenthal
