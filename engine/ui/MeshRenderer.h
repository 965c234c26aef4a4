#pragma once
// What draws an object's mesh (a text mesh's glyphs): the material, the
// sorting layer and order, and shadow switches. Disabling it hides the mesh.
// The null renderer draws nothing; a real renderer reads this state.

#include <string>

#include "engine/core/Behaviour.h"

namespace Engine {

class MeshRenderer final : public Behaviour {
 public:
  std::string sharedMaterial;
  int sortingLayerID = 0;
  std::string sortingLayerName = "Default";
  int sortingOrder = 0;
  bool castShadows = true;
  bool receiveShadows = true;
};

}  // namespace Engine
