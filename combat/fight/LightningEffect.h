#pragma once
// The animated lightning over a sprite of an arena or an effect: while
// enabled the sprite draws with the fight's shared lightning material over
// a copy of its mesh whose texture channel 1 spans the sprite's bounds (the
// lightning atlas's coordinates); disabling puts the sprite's own material
// and mesh back. The copy follows the sprite's rebuilds, so tints and fades
// show. An object without a sprite warns and turns itself off. Main thread.

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Delegate.h"
#include "engine/core/Handle.h"
#include "engine/ui/Material.h"

namespace Engine {
class Sprite;
struct Mesh;
class MeshFilter;
class MeshRenderer;
}  // namespace Engine

namespace Quenthal {

class LightningEffect : public Engine::Behaviour {
 public:
  // Every lightning sprite shares the material made under this id.
  static constexpr const char* MaterialID = "";

  Engine::Handle<Engine::Sprite> sprite;
  Engine::Handle<Engine::MeshRenderer> meshRenderer;
  Engine::Handle<Engine::MeshFilter> mf;
  Engine::Material originalMaterial;
  Engine::Material effectMaterial;
  std::shared_ptr<const Engine::Mesh> originalMesh;
  std::shared_ptr<Engine::Mesh> effectMesh;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void OnSpriteChanged(Engine::Sprite* changed);
  // The effect mesh made anew from the sprite's current mesh.
  void PrepareMesh();
  Engine::Delegate<void(Engine::Sprite*)> spriteChangedHandler_;
};

}  // namespace Quenthal
