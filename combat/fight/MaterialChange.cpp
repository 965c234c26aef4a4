#include "combat/fight/MaterialChange.h"

#include "combat/fight/EffectMaterialsManager.h"
#include "engine/core/GameObject.h"
#include "engine/ui/MeshRenderer.h"

namespace Quenthal {

void MaterialChange::Start() {
  if (!targetRenderer) targetRenderer = GetGameObject()->GetComponent<Engine::MeshRenderer>();
  Engine::MeshRenderer* renderer = targetRenderer.Get();
  if (!renderer) return;
  baseMaterialReference = EffectMaterialsManager::RendererMaterial(renderer->sharedMaterial);
  // A renderer finds its material by name; one the table does not hold yet
  // is registered, and one it holds is left as the scene made it.
  if (!newMaterial.name.empty() && !Engine::Materials::Find(newMaterial.name)) Engine::Materials::Register(newMaterial);
  renderer->sharedMaterial = newMaterial.name;
}

}  // namespace Quenthal
