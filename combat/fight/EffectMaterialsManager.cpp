/*
 * Makes effect materials on demand and keeps them in two caches, one keyed by number and one by
 * text. Each new material is also registered with the engine under its name, so clearing has to
 * empty both places. The references handed out point into the caches and hold until the next
 * clearing.
 */
#include "combat/fight/EffectMaterialsManager.h"

#include <optional>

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
  // A hit ignores originalMaterial: whichever material came first with this number is used until
  // the caches are cleared.
  if (found != byId.end()) return found->second;
  Engine::Material made = originalMaterial;
  // An original named "Stone" with number 7 gives "Stone (effect 7)".
  made.name = fmt::format("{} (effect {})", originalMaterial.name, materialID);
  // Registration comes before the move below, which leaves the local material emptied.
  Engine::Materials::Register(made);
  return byId.emplace(materialID, std::move(made)).first->second;
}

const Engine::Material& EffectMaterialsManager::GetEffectMaterial(const std::string& materialID,
                                                                  const Engine::Material& originalMaterial) {
  auto& byText = EffectMaterials();
  auto found = byText.find(materialID);
  if (found != byText.end()) return found->second;
  Engine::Material made{.name = "LightningAnim:" + materialID, .shader = LightningShader};
  // The main texture is all that is taken from the original; the shader and the atlas are the
  // lightning's own.
  made.textures[Engine::Material::MainTextureSlot] = originalMaterial.MainTexture();
  made.textures[Engine::Material::AtlasTextureSlot] = LightningAtlas;
  Engine::Materials::Register(made);
  return byText.emplace(materialID, std::move(made)).first->second;
}

// Returns a copy. An unknown name gives a plain sprite material of that name, which is not
// registered.
Engine::Material EffectMaterialsManager::RendererMaterial(const std::string& name) {
  if (std::optional<Engine::Material> found = Engine::Materials::Find(name)) return *found;
  return Engine::Material{.name = name, .shader = "Sprite"};
}

void EffectMaterialsManager::ClearEffectMaterials() {
  // The names needed for unregistering are stored in the cached materials, so this must come
  // before the clear.
  for (const auto& [id, material] : EffectMaterials()) Engine::Materials::Unregister(material.name);
  EffectMaterials().clear();
  for (const auto& [id, material] : MaterialsById()) Engine::Materials::Unregister(material.name);
  MaterialsById().clear();
}

}  // namespace Quenthal
