#pragma once
// Materials by name: what a MeshRenderer's sharedMaterial names. A material
// picks the content shader its meshes draw with ("Custom2D/BlinkAnim"); a
// name that is not registered draws with the default sprite shader.

#include <optional>
#include <string>
#include <string_view>

namespace Engine {

struct Material {
  std::string name;
  std::string shader;  // a shader of resources/Shaders, by name
};

class Materials {
 public:
  // Replaces a material of the same name.
  static void Register(Material material);
  static std::optional<Material> Find(std::string_view name);
  static void Unregister(std::string_view name);
};

}  // namespace Engine
