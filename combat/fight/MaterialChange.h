#pragma once
// Swaps a renderer's material for another when the scene starts and keeps
// the one it replaced. The engine's renderer has a single material slot, so
// both kinds change that slot; the kind says which of the two the scene
// meant. Main thread.

#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/ui/Material.h"

namespace Engine {
class MeshRenderer;
}  // namespace Engine

namespace Quenthal {

enum class MaterialType : int32_t { MATERIAL = 0, SHARED_MATERIAL = 1 };

class MaterialChange : public Engine::Behaviour {
 public:
  // Defaults to the mesh renderer on the same object.
  Engine::Handle<Engine::MeshRenderer> targetRenderer;
  MaterialType materialTypeToChange = MaterialType::MATERIAL;
  Engine::Material newMaterial;
  // The material replaced.
  Engine::Material baseMaterialReference;

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  // The new material was put in the table by this change, and goes with it.
  bool registered_ = false;
};

}  // namespace Quenthal
