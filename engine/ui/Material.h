#pragma once
// Materials by name: what a MeshRenderer's sharedMaterial names. A material
// picks the content shader its meshes draw with ("Custom2D/BlinkAnim"); a
// name that is not registered draws with the default sprite shader.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/math/Vector4.h"

namespace Engine {

struct Material {
  std::string name;
  std::string shader;  // a shader of resources/Shaders, by name
  // Texture slots by their shader name ("_MainTex", "_AtlasTex") -> picture.
  // The window draws a sprite's mesh with the sprite's own picture; "_AtlasTex"
  // names a picture of resources/Textures that a shader sampling a second
  // picture gets beside it; the other slots say what a material was made for.
  std::map<std::string, std::string, std::less<>> textures = {};
  // Number inputs by their shader name ("_Speed"). The window draws many
  // meshes of one shader together, so a shader reads per-mesh numbers from
  // its mesh's channels; these are the values the material was made with.
  std::map<std::string, float, std::less<>> floats = {};
  // Four-number inputs by their shader name ("_ClipRect"), as set at run
  // time.
  std::map<std::string, Vector4, std::less<>> vectors = {};

  static constexpr const char* MainTextureSlot = "_MainTex";
  // A second picture the window binds for shaders that sample one.
  static constexpr const char* AtlasTextureSlot = "_AtlasTex";
  std::string MainTexture() const {
    auto it = textures.find(MainTextureSlot);
    return it == textures.end() ? std::string() : it->second;
  }
};

class Materials {
 public:
  // Replaces a material of the same name.
  static void Register(Material material);
  static std::optional<Material> Find(std::string_view name);
  static void Unregister(std::string_view name);
  // Moves on every change to the table, so what was found by name may be
  // kept until it moves.
  static uint64_t Version();
};

}  // namespace Engine
