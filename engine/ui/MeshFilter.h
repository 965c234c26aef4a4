#pragma once
// Holds the mesh an object draws with its MeshRenderer. While it has a mesh
// and the renderer is enabled, the mesh replaces the quads of the object's
// sprite (drawn with the sprite's picture and the renderer's material).
// Plain state: the renderer reads it every frame.

#include <memory>

#include "engine/core/Component.h"
#include "engine/ui/Mesh.h"

namespace Engine {

class MeshFilter final : public Component {
 public:
  std::shared_ptr<Mesh> mesh;
};

}  // namespace Engine
