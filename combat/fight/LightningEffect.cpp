/*
 * Swaps a sprite's material and mesh for the lightning ones while the component is enabled. Awake
 * collects the renderer, the filter and both materials, builds the first effect mesh and
 * subscribes to the sprite's changes; enabling and disabling then only exchange what the renderer
 * and filter point to. Each change of the sprite while enabled rebuilds the mesh.
 */
#include "combat/fight/LightningEffect.h"

#include "app/widgets/SpriteEffectMesh.h"
#include "combat/fight/EffectMaterialsManager.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/GetOrAddComponent.h"
#include "engine/ui/Mesh.h"
#include "engine/ui/MeshFilter.h"
#include "engine/ui/MeshRenderer.h"
#include "engine/ui/Sprite.h"

namespace Quenthal {

void LightningEffect::Awake() {
  Engine::GameObject* owner = GetGameObject();
  Engine::Sprite* found = owner->GetComponent<Engine::Sprite>();
  if (!found) {
    Engine::Debug::LogWarning("LightningEffect: no sprite is attached to " + owner->Name() + "; it is turned off.");
    owner->SetActive(false);
    // Returning before sprite is set leaves its handle empty, which OnEnable, OnDisable and
    // OnDestroy test before doing anything.
    return;
  }
  sprite = found;
  // A sprite draws without a renderer of its own; the swap needs one to
  // carry the material and the mesh.
  meshRenderer = Engine::GetOrAddComponent<Engine::MeshRenderer>(*owner);
  mf = Engine::GetOrAddComponent<Engine::MeshFilter>(*owner);
  // Taken before OnEnable puts the effect's material name into the renderer; read later, it would
  // record the lightning material as the original one.
  originalMaterial = EffectMaterialsManager::RendererMaterial(meshRenderer->sharedMaterial);
  effectMaterial = EffectMaterialsManager::GetEffectMaterial(std::string(MaterialID), originalMaterial);
  PrepareMesh();
  spriteChangedHandler_ = Engine::Delegate<void(Engine::Sprite*)>::Bind(this, &LightningEffect::OnSpriteChanged);
  found->SpriteChanged += spriteChangedHandler_;
}

void LightningEffect::PrepareMesh() {
  const Engine::Sprite* s = sprite.Get();
  originalMesh = s ? s->GetMesh() : nullptr;
  Engine::Mesh* mesh = SpriteEffectMesh::Begin(effectMesh, originalMesh);
  if (!mesh) return;
  mesh->name = "LightningEffect";
  SpriteEffectMesh::SpanBoundsSquare(*mesh, 1);
}

void LightningEffect::OnEnable() {
  Engine::MeshRenderer* renderer = meshRenderer.Get();
  Engine::MeshFilter* filter = mf.Get();
  if (!sprite || !renderer || !filter) return;
  renderer->sharedMaterial = effectMaterial.name;
  filter->mesh = effectMesh;
}

void LightningEffect::OnDisable() {
  Engine::MeshRenderer* renderer = meshRenderer.Get();
  Engine::MeshFilter* filter = mf.Get();
  const Engine::Sprite* s = sprite.Get();
  if (!s || !renderer || !filter) return;
  renderer->sharedMaterial = originalMaterial.name;
  // Asks the sprite for its present mesh instead of using originalMesh, which is not refreshed by
  // changes that arrive while the effect is disabled.
  filter->mesh = s->GetMesh();
}

void LightningEffect::OnSpriteChanged(Engine::Sprite*) {
  // A disabled effect leaves the sprite's own mesh in place.
  if (!IsActiveAndEnabled()) return;
  PrepareMesh();
  // Assigned again so that the filter holds whatever mesh effectMesh points to after the rebuild.
  if (Engine::MeshFilter* filter = mf.Get()) filter->mesh = effectMesh;
}

void LightningEffect::OnDestroy() {
  // The handler is bound to this object, so it must not stay subscribed on a sprite that outlives
  // the effect.
  if (Engine::Sprite* s = sprite.Get(); s && spriteChangedHandler_) s->SpriteChanged -= spriteChangedHandler_;
}

}  // namespace Quenthal
