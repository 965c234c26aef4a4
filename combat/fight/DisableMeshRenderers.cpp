#include "combat/fight/DisableMeshRenderers.h"

#include "app/save/VARNSaveLoadManager.h"
#include "engine/ui/MeshRenderer.h"

namespace Quenthal {

namespace {

void DisableUnder(const std::vector<Engine::Handle<Engine::GameObject>>& roots) {
  for (const Engine::Handle<Engine::GameObject>& root : roots) {
    if (!root) continue;
    for (Engine::MeshRenderer* renderer : root->GetComponentsInChildren<Engine::MeshRenderer>(true))
      renderer->SetEnabled(false);
  }
}

}  // namespace

void DisableMeshRenderers::Awake() {
  VARNSaveLoadManager& save = VARNSaveLoadManager::Instance();
  if (!save.GetBool(DisableUIKey, false)) return;
  DisableUnder(parents);
  if (save.GetBool(DisableTopHUDKey, false)) DisableUnder(parentsTopHUD);
}

}  // namespace Quenthal
