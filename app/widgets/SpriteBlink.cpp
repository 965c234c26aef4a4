#include "app/widgets/SpriteBlink.h"

#include <algorithm>
#include <cmath>
#include <typeinfo>

#include "app/widgets/SpriteEffectMesh.h"
#include "app/widgets/SpriteGrayscale.h"
#include "core/logging/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/GetOrAddComponent.h"
#include "engine/math/Mathf.h"
#include "engine/ui/Material.h"
#include "engine/ui/MeshFilter.h"
#include "engine/ui/MeshRenderer.h"
#include "engine/ui/Sprite.h"

namespace Quenthal {
namespace {
Engine::Routine DisableAfter(SpriteBlink* blink, float seconds) {
  co_await Engine::WaitForSeconds{seconds};
  blink->DisableThis();
}
}  // namespace

std::map<std::string, std::string, std::less<>>& SpriteBlink::EffectMaterials() {
  static std::map<std::string, std::string, std::less<>> materials;
  return materials;
}

std::string SpriteBlink::GetEffectMaterial(const std::string& source) {
  auto& cache = EffectMaterials();
  if (auto it = cache.find(source); it != cache.end()) return it->second;
  Engine::Material material;
  material.name = std::string("BlinkAnim/") + (source.empty() ? "Default" : source);
  material.shader = ShaderName;
  const std::optional<Engine::Material> original = Engine::Materials::Find(source);
  material.textures[AtlasTextureName] = original ? original->MainTexture() : std::string();
  std::string name = material.name;
  Engine::Materials::Register(std::move(material));
  cache.emplace(source, name);
  return name;
}

void SpriteBlink::ClearMaterials() {
  for (const auto& [source, twin] : EffectMaterials()) Engine::Materials::Unregister(twin);
  EffectMaterials().clear();
}

void SpriteBlink::SetupParameters(Engine::Color color, float direction, float width, float smoothing, float delay,
                                  float time, bool once) {
  blinkColor = color;
  blinkDirection = direction;
  blinkWidth = width;
  slopeSmoothing = smoothing;
  cycleDelay = delay;
  cycleTime = time;
  playOnce = once;
  // A new request plays a whole cycle of its own.
  CancelDisable();
  Refresh();
}

void SpriteBlink::Awake() {
  Engine::GameObject* owner = GetGameObject();
  // Only a plain sprite: sliced and radial ones lay out meshes of their own.
  Engine::Sprite* found = owner->GetComponent<Engine::Sprite>();
  if (!found || typeid(*found) != typeid(Engine::Sprite)) {
    Orvandel::Log::Warning("SpriteBlink: " + owner->Name() + " has no sprite");
    owner->SetActive(false);
    return;
  }
  sprite = found;
  mf = Engine::GetOrAddComponent<Engine::MeshFilter>(*owner);
  spriteRenderer = Engine::GetOrAddComponent<Engine::MeshRenderer>(*owner);
  meshChangedHandler = Engine::Delegate<void(Engine::Sprite*)>::Bind(this, &SpriteBlink::OnSpriteChanged);
}

void SpriteBlink::TakeSource() {
  Engine::Sprite* s = sprite.Get();
  if (!s) return;
  originalMesh = s->GetMesh();
  if (Engine::MeshRenderer* r = spriteRenderer.Get()) {
    // The renderer still wears our twin after a rebuild of the sprite: its
    // own material is the one we took before.
    if (effectMaterial.empty() || r->sharedMaterial != effectMaterial) originalMaterial = r->sharedMaterial;
  }
  effectMaterial = GetEffectMaterial(originalMaterial);
}

void SpriteBlink::OnEnable() {
  Engine::Sprite* s = sprite.Get();
  if (!s) return;
  s->SpriteChanged += meshChangedHandler;
  TakeSource();
  Refresh();
}

void SpriteBlink::OnDisable() {
  CancelDisable();
  Engine::Sprite* s = sprite.Get();
  if (!s) return;
  s->SpriteChanged -= meshChangedHandler;
  if (Engine::MeshRenderer* r = spriteRenderer.Get()) r->sharedMaterial = originalMaterial;
  // A grey-out beside the shine draws its own mesh again, so the sprite stays grey.
  if (SpriteGrayscale* grey = GetGameObject()->GetComponent<SpriteGrayscale>(); grey && grey->IsActiveAndEnabled()) {
    grey->Refresh();
    return;
  }
  if (Engine::MeshFilter* filter = mf.Get()) filter->mesh = s->GetMesh();
}

void SpriteBlink::OnSpriteChanged(Engine::Sprite* changed) {
  SpriteEffectMesh::RebuildDetached(*changed, meshChangedHandler);
  TakeSource();
  Refresh();
}

void SpriteBlink::Refresh() {
  if (!IsActiveAndEnabled()) return;
  Engine::Mesh* made = SpriteEffectMesh::Begin(effectMesh, originalMesh);
  if (!made) return;
  const Engine::Mesh& source = *originalMesh;
  Engine::Mesh& mesh = *made;

  // The band travels along d; [a, b] is the mesh's extent along it.
  const float theta = blinkDirection * Engine::Mathf::Deg2Rad;
  const float dx = std::cos(theta), dy = std::sin(theta);
  const Engine::Vector3 lo = source.bounds.min(), hi = source.bounds.max();
  const float projections[4] = {lo.x * dx + lo.y * dy, lo.x * dx + hi.y * dy, hi.x * dx + hi.y * dy,
                                hi.x * dx + lo.y * dy};
  const float a = *std::min_element(std::begin(projections), std::end(projections));
  const float b = *std::max_element(std::begin(projections), std::end(projections));
  const float extent = b - a;
  // A mesh with no extent along the direction (a line, a point) has nowhere
  // for the band to travel: every vertex sits at its start.
  const bool flat = !(extent > 0);
  const float width = scaleBlinkWithSize || flat ? blinkWidth : blinkWidth / extent;

  const size_t n = source.vertices.size();
  vecList.clear();
  for (const Engine::Vector3& p : source.vertices)
    vecList.push_back({flat ? 0.0f : (p.x * dx + p.y * dy - a) / extent, width, slopeSmoothing, 0});
  mesh.uv[1] = vecList;
  vecList.assign(n, {blinkColor.r, blinkColor.g, blinkColor.b, blinkColor.a});
  mesh.uv[2] = vecList;
  // A grey-out beside the shine rides along in channel 3 z, as the shader greys by it.
  const SpriteGrayscale* grey = GetGameObject()->GetComponent<SpriteGrayscale>();
  const float greyAmount = grey && grey->IsActiveAndEnabled() ? grey->GrayscaleAmount() : 0.0f;
  vecList.assign(n, {cycleTime, cycleDelay, greyAmount, 0});
  mesh.uv[3] = vecList;

  if (Engine::MeshFilter* filter = mf.Get()) filter->mesh = effectMesh;
  if (Engine::MeshRenderer* r = spriteRenderer.Get()) r->sharedMaterial = effectMaterial;
  if (playOnce && !pendingDisable_.IsRunning()) pendingDisable_ = StartRoutine(DisableAfter(this, cycleTime + cycleDelay));
}

void SpriteBlink::CancelDisable() {
  if (pendingDisable_.IsRunning()) StopRoutine(pendingDisable_);
  pendingDisable_ = {};
}

void SpriteBlink::DisableThis() { SetEnabled(false); }

}  // namespace Quenthal
