#pragma once
// The cache of effect materials that the fights' effects share, so one
// material is made once: the armour lightning's by whole-number id (made
// from the first material given for it), the lightning sprites' by text id
// (made with the animated lightning shader, the first material's main
// picture and the built-in "lightnings" atlas). Each is registered under
// its own name, so renderers find it; later calls return it whatever they
// pass. Cleared when a scene change releases what no scene uses any more.
// Main thread.

#include <cstdint>
#include <map>
#include <string>

#include "engine/ui/Material.h"

namespace Quenthal {

class EffectMaterialsManager {
 public:
  static constexpr const char* LightningShader = "Custom2D/LightningAnim";
  static constexpr const char* LightningAtlas = "lightnings";

  // The lightning sprites' materials by text id.
  static std::map<std::string, Engine::Material>& EffectMaterials();
  static const Engine::Material& GetEffectMaterial(int32_t materialID, const Engine::Material& originalMaterial);
  static const Engine::Material& GetEffectMaterial(const std::string& materialID,
                                                   const Engine::Material& originalMaterial);
  // The material a renderer's name stands for; the default sprite material
  // under that name where the table knows none.
  static Engine::Material RendererMaterial(const std::string& name);
  // Empties both caches and unregisters what they made.
  static void ClearEffectMaterials();
};

}  // namespace Quenthal
