/*
 * Draws a sprite through a private mesh copy that carries the grey amount in every vertex. Awake
 * finds the sprite, OnEnable subscribes to its changes and takes its mesh, and Refresh rebuilds
 * the copy and hands it to the mesh filter. With an enabled SpriteBlink beside it, Refresh and
 * OnDisable call the shine's Refresh instead, which reads the amount from here and does not call
 * back, so the two cannot loop.
 */
#include "app/widgets/SpriteGrayscale.h"

#include <cmath>
#include <typeinfo>

#include "app/widgets/SpriteBlink.h"
#include "app/widgets/SpriteEffectMesh.h"
#include "core/logging/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/GetOrAddComponent.h"
#include "engine/math/Mathf.h"
#include "engine/ui/Material.h"
#include "engine/ui/MeshFilter.h"
#include "engine/ui/MeshRenderer.h"
#include "engine/ui/SlicedSprite.h"
#include "engine/ui/Sprite.h"

namespace Quenthal {

void SpriteGrayscale::SetGrayscaleAmount(float amount) {
  // NaN becomes 0 first, because a clamp made of comparisons can let it through into the vertex
  // data.
  grayscaleAmount = Engine::Mathf::Clamp01(std::isnan(amount) ? 0.0f : amount);
  // Before Awake has found the sprite the amount is only stored, and OnEnable's Refresh applies
  // it.
  if (sprite) Refresh();
}

void SpriteGrayscale::Awake() {
  Engine::GameObject* owner = GetGameObject();
  Engine::Sprite* found = owner->GetComponent<Engine::Sprite>();
  // The typeid test wants the exact class, so a type derived from either of these is turned away
  // too. The sprite handle then stays empty, which makes OnEnable and OnDisable return early.
  if (!found || (typeid(*found) != typeid(Engine::Sprite) && typeid(*found) != typeid(Engine::SlicedSprite))) {
    Orvandel::Log::Warning("SpriteGrayscale: " + owner->Name() + " has no sprite");
    owner->SetActive(false);
    return;
  }
  sprite = found;
  mf = Engine::GetOrAddComponent<Engine::MeshFilter>(*owner);
  auto* renderer = Engine::GetOrAddComponent<Engine::MeshRenderer>(*owner);
  // The default sprite material has no grey-out.
  if (renderer->sharedMaterial.empty()) {
    // The material is registered once under its shared name, and later components find it there.
    if (!Engine::Materials::Find(MaterialName)) Engine::Materials::Register({MaterialName, ShaderName, {}});
    renderer->sharedMaterial = MaterialName;
  }
  meshChangedHandler = Engine::Delegate<void(Engine::Sprite*)>::Bind(this, &SpriteGrayscale::OnSpriteChanged);
}

void SpriteGrayscale::OnEnable() {
  Engine::Sprite* s = sprite.Get();
  if (!s) return;
  s->SpriteChanged += meshChangedHandler;
  originalMesh = s->GetMesh();
  Refresh();
}

void SpriteGrayscale::OnDisable() {
  Engine::Sprite* s = sprite.Get();
  if (!s) return;
  s->SpriteChanged -= meshChangedHandler;
  // A shine drawing over the sprite goes on, now without the grey.
  if (SpriteBlink* blink = ShineBeside()) {
    // The shine writes a grey of 0 only if IsActiveAndEnabled is already false for this component
    // at this point.
    blink->Refresh();
    return;
  }
  if (Engine::MeshFilter* filter = mf.Get()) filter->mesh = s->GetMesh();
}

SpriteBlink* SpriteGrayscale::ShineBeside() const {
  SpriteBlink* blink = GetGameObject()->GetComponent<SpriteBlink>();
  return blink && blink->IsActiveAndEnabled() ? blink : nullptr;
}

void SpriteGrayscale::OnSpriteChanged(Engine::Sprite* changed) {
  // The rebuild comes first so that GetMesh below returns the new frame's mesh.
  SpriteEffectMesh::RebuildDetached(*changed, meshChangedHandler);
  originalMesh = changed->GetMesh();
  Refresh();
}

void SpriteGrayscale::Refresh() {
  if (!IsActiveAndEnabled()) return;
  Engine::Mesh* made = SpriteEffectMesh::Begin(effectMesh, originalMesh);
  if (!made) return;
  const Engine::Mesh& source = *originalMesh;
  Engine::Mesh& mesh = *made;
  vecList.assign(source.vertices.size(), {0, 0, grayscaleAmount, 0});
  mesh.uv[1] = vecList;
  // While a shine draws, the amount goes into its mesh instead.
  if (SpriteBlink* blink = ShineBeside()) {
    blink->Refresh();
    return;
  }
  if (Engine::MeshFilter* filter = mf.Get()) filter->mesh = effectMesh;
}

}  // namespace Quenthal
