/*
 * Swaps a sprite's drawing for a shared lightning material laid over a copied mesh. SetEffect
 * finds or adds the renderer and mesh filter on the sprite's object, turns the material name,
 * offset and speed into a cache id, and points the renderer at the material found for that id. It
 * then forces a sprite build, and the SpriteChanged handler answers by refilling the copy from the
 * sprite's current mesh. The stored speed and offset link the two halves: each rebuild writes them
 * into the mesh again. OnDestroy unhooks the handler.
 */
#include "combat/items/ArmorEffect_Lightning.h"

#include <charconv>
#include <cmath>
#include <map>

#include <fmt/format.h>

#include "app/widgets/SpriteEffectMesh.h"
#include "combat/fight/EffectMaterialsManager.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/GetOrAddComponent.h"
#include "engine/ui/Material.h"
#include "engine/ui/Mesh.h"
#include "engine/ui/MeshFilter.h"
#include "engine/ui/MeshRenderer.h"
#include "engine/ui/Sprite.h"

namespace Quenthal {

namespace {

// Halves go to the even neighbour (2.5 -> 2, 3.5 -> 4).
long RoundHalfToEven(float value) {
  const double x = static_cast<double>(value);
  const double down = std::floor(x);
  const double fraction = x - down;
  // Holds for negatives too: -2.5 floors to -3 with fraction 0.5, and as -3 is odd the result is
  // -2.
  double rounded = fraction < 0.5 ? down : fraction > 0.5 ? down + 1 : (std::fmod(down, 2.0) == 0 ? down : down + 1);
  return static_cast<long>(rounded);
}

}  // namespace

int ArmorEffect_Lightning::MaterialNumber(const std::string& materialName) {
  static std::map<std::string, int, std::less<>> numbers;
  // The size is read before the insert, so the first name gets 1 and the next new one 2. A known
  // name keeps its number, since try_emplace leaves an existing entry alone.
  auto [it, added] = numbers.try_emplace(materialName, static_cast<int>(numbers.size()) + 1);
  return it->second;
}

std::optional<int32_t> ArmorEffect_Lightning::MaterialID(int materialNumber, float offset, float speed) {
  // Material 1 with offset 0.25 and speed 35 gives "1", "2" (2.5 rounds to even) and "35", so the
  // id is 1235.
  const std::string text = fmt::format("{}{}{}", materialNumber, RoundHalfToEven(offset * 10), speed);
  int32_t id = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), id);
  // The whole text must be consumed. A speed of 1.5 stops the parse at the point, a negative
  // offset stops it at the minus sign, and a number too large for 32 bits sets the error.
  if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
  return id;
}

void ArmorEffect_Lightning::SetEffect(Engine::Sprite* target, float speed, float offset) {
  sprite = target;
  if (!target || !target->CurrentSprite()) {
    GetGameObject()->SetActive(false);
    return;
  }
  Engine::GameObject* owner = target->GetGameObject();
  // A sprite draws without a renderer of its own; the look needs one to
  // carry its material and mesh.
  meshRenderer = Engine::GetOrAddComponent<Engine::MeshRenderer>(*owner);
  meshFilter = Engine::GetOrAddComponent<Engine::MeshFilter>(*owner);

  Engine::MeshRenderer* renderer = meshRenderer.Get();
  originalMaterial = std::make_shared<Engine::Material>(EffectMaterialsManager::RendererMaterial(renderer->sharedMaterial));
  const std::optional<int32_t> id = MaterialID(MaterialNumber(originalMaterial->name), offset, speed);
  if (!id) {
    // The shared cache is keyed by whole numbers; such a speed or offset has
    // no key, and the sprite keeps its own look.
    Engine::Debug::LogError(fmt::format("ArmorEffect_Lightning: no material id for speed {} and offset {}", speed,
                                        offset));
    return;
  }
  // Edits go to a copy, so originalMaterial keeps the sprite's own shader and inputs.
  Engine::Material source = *originalMaterial;
  source.shader = ShaderName;
  source.floats[SpeedInput] = speed;
  source.floats[TimeOffsetInput] = offset;
  effectMaterial = std::make_shared<Engine::Material>(EffectMaterialsManager::GetEffectMaterial(*id, source));
  // Must be set before ForceBuild below, because the handler it triggers writes both values into
  // the mesh.
  speed_ = speed;
  offset_ = offset;

  renderer->sharedMaterial = effectMaterial->name;
  if (!spriteChangedHandler_) {
    spriteChangedHandler_ =
        Engine::Delegate<void(Engine::Sprite*)>::Bind(this, &ArmorEffect_Lightning::OnSpriteChanged);
    target->SpriteChanged += spriteChangedHandler_;
  }
  // Rebuilding the sprite refreshes its colours into its mesh; the handler
  // then lays the effect's copy over it.
  target->ForceBuild();
}

void ArmorEffect_Lightning::OnSpriteChanged(Engine::Sprite*) { RebuildMesh(); }

void ArmorEffect_Lightning::RebuildMesh() {
  Engine::Sprite* s = sprite.Get();
  if (!s || !s->GetMesh()) return;
  originalMesh = s->GetMesh();
  if (!effectMesh) effectMesh = std::make_shared<Engine::Mesh>();
  Engine::Mesh& mesh = *effectMesh;
  mesh.Clear();
  mesh.CopySurfaceFrom(*originalMesh);
  mesh.name = "ArmorEffect_Lightning";

  SpriteEffectMesh::SpanBoundsSquare(mesh, 1);
  // Runs after the surface copy, which settles the vertex count: every vertex carries the same
  // speed and offset.
  mesh.uv[2].assign(mesh.vertices.size(), {speed_, offset_, 0, 0});
  if (Engine::MeshFilter* filter = meshFilter.Get()) filter->mesh = effectMesh;
}

void ArmorEffect_Lightning::OnDestroy() {
  // The sprite may be gone first, so the handle is checked. A living sprite must drop the handler,
  // which is bound to this component.
  if (Engine::Sprite* s = sprite.Get(); s && spriteChangedHandler_) s->SpriteChanged -= spriteChangedHandler_;
}

}  // namespace Quenthal
