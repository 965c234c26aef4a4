#include "combat/fight/EffectMaterialsManager.h"

#include <fmt/format.h>

namespace Quenthal {

namespace {

std::map<int32_t, Engine::Material>& MaterialsById() {
  static std::map<int32_t, Engine::Material> cache;
  return cache;
}

}  // namespace

std::map<std::string, Engine::Material>& EffectMaterialsManager::EffectMaterials() {
  static std::map<std::string, Engine::Material> cache;
  return cache;
}

const Engine::Material& EffectMaterialsManager::GetEffectMaterial(int32_t materialID,
                                                                  const Engine::Material& originalMaterial) {
  auto& byId = MaterialsById();
  auto found = byId.find(materialID);
  if (found != byId.end()) return found->second;
  Engine::Material made = originalMaterial;
  made.name = fmt::format("{} (effect {})", originalMaterial.name, materialID);
  Engine::Materials::Register(made);
  return byId.emplace(materialID, std::move(made)).first->second;
}

void EffectMaterialsManager::ClearEffectMaterials() {
  EffectMaterials().clear();
  for (const auto& [id, material] : MaterialsById()) Engine::Materials::Unregister(material.name);
  MaterialsById().clear();
}

}  // namespace Quenthal
