/*
 * Switches mesh renderers off once, on waking, when the developer switches ask for it; nothing
 * here switches them on again.
 */
#include "combat/fight/DisableMeshRenderers.h"

#include "app/save/DeveloperSwitches.h"
#include "engine/ui/MeshRenderer.h"

namespace Quenthal {

namespace {

void DisableUnder(const std::vector<Engine::Handle<Engine::GameObject>>& roots) {
  for (const Engine::Handle<Engine::GameObject>& root : roots) {
    // Empty entries, or ones whose object is gone, are passed over.
    if (!root) continue;
    for (Engine::MeshRenderer* renderer : root->GetComponentsInChildren<Engine::MeshRenderer>(true))
      renderer->SetEnabled(false);
  }
}

}  // namespace

void DisableMeshRenderers::Awake() {
  if (!DeveloperSwitches::Get(DisableUIKey)) return;
  DisableUnder(parents);
  if (DeveloperSwitches::Get(DisableTopHUDKey)) DisableUnder(parentsTopHUD);
}

}  // namespace Quenthal
