#pragma once
// Mesh and picture-coordinate helpers for the small banner element of the
// kit's texture atlas. The first one started is the instance.

#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector2.h"
#include "engine/ui/Mesh.h"

namespace Engine {
class MeshFilter;
}

namespace PM {

class TextureOperations final : public Engine::Behaviour {
 public:
  enum class GraphicsComponent : int32_t { SmallBanner = 0 };

  static TextureOperations* Instance() { return instance_.Get(); }

  // Both change the coordinates in place and hand them back.
  static std::vector<Engine::Vector2>& MoveUvByOffset(std::vector<Engine::Vector2>& uv, Engine::Vector2 offset);
  static std::vector<Engine::Vector2>& ScaleUv(std::vector<Engine::Vector2>& uv, float factor);
  // (1, 0.325) for the small banner, (0, 0) otherwise.
  static Engine::Vector2 TilingToAtlasElementOfType(GraphicsComponent type);
  // The small banner's quad; an empty mesh for any other kind.
  static std::shared_ptr<Engine::Mesh> CreateMeshOfType(GraphicsComponent type);
  // A new filter, on the object, holding that mesh.
  static Engine::MeshFilter* CreateMeshFilterOfType(Engine::GameObject& object, GraphicsComponent type);
  void Initialize(int /*elementCount*/) {}
  static void LogVertices(const Engine::Mesh& mesh);
  static void LogTriangles(const Engine::Mesh& mesh);
  static void LogUv(const Engine::Mesh& mesh);

 protected:
  void Start() override {
    if (!instance_.Get()) instance_ = Engine::Handle<TextureOperations>(this);
  }

 private:
  static inline Engine::Handle<TextureOperations> instance_;
};

}  // namespace PM
