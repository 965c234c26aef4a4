#pragma once
// The animated lightning look of a Mythic piece or skin on one sprite: the
// sprite draws with the fight's shared lightning material for its own
// material, speed and offset ("_Speed", "_TimeOffset"), over a copy of its
// mesh whose second texture coordinates span the sprite's bounds. The copy
// follows the sprite's rebuilds, so tints and fades of the sprite show.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Delegate.h"
#include "engine/core/Handle.h"

namespace Engine {
class Sprite;
struct Material;
struct Mesh;
class MeshFilter;
class MeshRenderer;
}  // namespace Engine

namespace Quenthal {

class ArmorEffect_Lightning : public Engine::Behaviour {
 public:
  static constexpr const char* ShaderName = "Custom2D/ArmorEffect_Lightning";
  static constexpr const char* SpeedInput = "_Speed";
  static constexpr const char* TimeOffsetInput = "_TimeOffset";

  Engine::Handle<Engine::Sprite> sprite;
  std::shared_ptr<Engine::Material> originalMaterial;
  std::shared_ptr<Engine::Material> effectMaterial;
  Engine::Handle<Engine::MeshRenderer> meshRenderer;
  Engine::Handle<Engine::MeshFilter> meshFilter;
  std::shared_ptr<const Engine::Mesh> originalMesh;
  std::shared_ptr<Engine::Mesh> effectMesh;

  void SetEffect(Engine::Sprite* sprite, float speed, float offset);

  // The id the fight's material cache shares the effect under: the texts of
  // the material's number, offset x 10 (halves to even) and speed, read as
  // one number; none when that is no 32-bit whole number.
  static std::optional<int32_t> MaterialID(int materialNumber, float offset, float speed);
  // A material's number in this run: one per material name, from 1 (the
  // engine names materials instead of numbering them).
  static int MaterialNumber(const std::string& materialName);

 protected:
  void OnDestroy() override;

 private:
  void OnSpriteChanged(Engine::Sprite* changed);
  void RebuildMesh();
  Engine::Delegate<void(Engine::Sprite*)> spriteChangedHandler_;
  float speed_ = 0;
  float offset_ = 0;
};

}  // namespace Quenthal
