#pragma once
// The animated lightning look of a Mythic piece or skin on one sprite: the
// sprite draws with the fight's shared lightning material for its own
// material, speed and offset ("_Speed", "_TimeOffset"), over a copy of its
// mesh whose second texture coordinates span the sprite's bounds.

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace Engine {
class Sprite;
class Material;
class Mesh;
}  // namespace Engine

namespace Quenthal {

class ArmorEffect_Lightning : public Engine::Behaviour {
 public:
  Engine::Handle<Engine::Sprite> sprite;
  std::shared_ptr<Engine::Material> originalMaterial;
  std::shared_ptr<Engine::Material> effectMaterial;
  std::shared_ptr<Engine::Mesh> originalMesh;
  std::shared_ptr<Engine::Mesh> effectMesh;

  void SetEffect(Engine::Sprite* sprite, float speed, float offset);
};

}  // namespace Quenthal
