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
  // is registered for as long as this change lives, and one it holds is
  // left as the scene made it.
  if (!newMaterial.name.empty() && !Engine::Materials::Find(newMaterial.name)) {
    Engine::Materials::Register(newMaterial);
    registered_ = true;
  }
  renderer->sharedMaterial = newMaterial.name;
}

void MaterialChange::OnDestroy() {
  if (registered_) Engine::Materials::Unregister(newMaterial.name);
  registered_ = false;
}

}  // namespace Quenthal
