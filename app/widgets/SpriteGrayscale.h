#pragma once
// Greys out a plain or sliced sprite by an amount (locked items, bought
// offers, tutorial highlights). The component copies the sprite's mesh and
// writes (0, 0, amount, 0) into texture-coordinate channel 1 of the copy; the
// sprite's own material stays, and its shader blends towards grey by that
// third component. A sprite drawn with the default material is given
// MaterialName, the sprite material that can grey out ("Custom2D/Grayscale").
// An amount set while disabled is kept and applied on enable; a frame change
// of the sprite keeps the effect. While an enabled SpriteBlink shines on the
// same object, the shine draws the sprite and carries the amount.

#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Delegate.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector4.h"
#include "engine/ui/Mesh.h"

namespace Engine {
class Sprite;
class MeshFilter;
}  // namespace Engine

namespace Quenthal {

class SpriteBlink;

class SpriteGrayscale final : public Engine::Behaviour {
 public:
  static constexpr const char* MaterialName = "Sprites/Grayscale";
  static constexpr const char* ShaderName = "Custom2D/Grayscale";

  float GrayscaleAmount() const { return grayscaleAmount; }
  // Clamped to 0..1; rebuilds when the sprite is there.
  void SetGrayscaleAmount(float amount);

  void Refresh();

  const std::shared_ptr<Engine::Mesh>& EffectMesh() const { return effectMesh; }
  const std::shared_ptr<const Engine::Mesh>& OriginalMesh() const { return originalMesh; }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnSpriteChanged(Engine::Sprite* changed);
  // The enabled shine on the same object, if any.
  SpriteBlink* ShineBeside() const;
  Engine::Delegate<void(Engine::Sprite*)> meshChangedHandler;

  float grayscaleAmount = 0;
  std::vector<Engine::Vector4> vecList;
  Engine::Handle<Engine::Sprite> sprite;
  Engine::Handle<Engine::MeshFilter> mf;
  std::shared_ptr<const Engine::Mesh> originalMesh;
  std::shared_ptr<Engine::Mesh> effectMesh;
};

}  // namespace Quenthal
