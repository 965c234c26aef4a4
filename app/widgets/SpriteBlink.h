#pragma once
// A moving shine over a plain sprite (item icons, offer slots). The component
// copies the sprite's mesh and writes the band into texture-coordinate
// channels 1-3 of the copy, which the content shader "Custom2D/BlinkAnim"
// reads: channel 1 (position along the direction 0..1, band width, edge
// smoothing, 0), channel 2 the band colour, channel 3 (cycle time, cycle
// delay, grey amount, 0). While enabled the copy and the blink material
// replace the sprite's own; disabling puts both back. The effects compose:
// with an enabled SpriteGrayscale on the same object the shine carries its
// amount (0 without one), and switching the shine off leaves the grey-out
// drawing. A frame change of the sprite is followed: the copy is rebuilt from
// the new mesh. The object is given a MeshFilter and MeshRenderer when it
// lacks them.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Delegate.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/math/Color.h"
#include "engine/math/Vector4.h"
#include "engine/ui/Mesh.h"

namespace Engine {
class Sprite;
class MeshFilter;
class MeshRenderer;
}  // namespace Engine

namespace Quenthal {

class SpriteBlink final : public Engine::Behaviour {
 public:
  static constexpr const char* ShaderName = "Custom2D/BlinkAnim";
  static constexpr const char* AtlasTextureName = "_AtlasTex";

  // Source material name -> its blink twin, shared by every blink.
  static std::map<std::string, std::string, std::less<>>& EffectMaterials();

  float blinkDirection = 0;  // degrees; 0 along +x, 90 along +y
  Engine::Color blinkColor = Engine::Color::white();
  bool playOnce = false;
  float blinkWidth = 0.2f;
  float slopeSmoothing = 1;
  float cycleTime = 4;
  float cycleDelay = 1;
  // true: blinkWidth is a fraction of the extent along the direction;
  // false: it is in mesh units.
  bool scaleBlinkWithSize = true;

  void SetupParameters(Engine::Color color, float direction, float width, float smoothing, float delay, float time,
                       bool once);
  void Refresh();
  void DisableThis();

  // The blink material for a source material, made and registered on first
  // request.
  static std::string GetEffectMaterial(const std::string& source);
  // Forgets the cache and unregisters the materials it made.
  static void ClearMaterials();

  const std::shared_ptr<Engine::Mesh>& EffectMesh() const { return effectMesh; }
  const std::shared_ptr<const Engine::Mesh>& OriginalMesh() const { return originalMesh; }
  const std::string& OriginalMaterial() const { return originalMaterial; }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnSpriteChanged(Engine::Sprite* changed);
  void TakeSource();
  void CancelDisable();
  Engine::Delegate<void(Engine::Sprite*)> meshChangedHandler;
  Engine::RoutineHandle pendingDisable_;

  std::vector<Engine::Vector4> vecList;
  Engine::Handle<Engine::Sprite> sprite;
  Engine::Handle<Engine::MeshRenderer> spriteRenderer;
  Engine::Handle<Engine::MeshFilter> mf;
  std::string originalMaterial;
  std::string effectMaterial;
  std::shared_ptr<const Engine::Mesh> originalMesh;
  std::shared_ptr<Engine::Mesh> effectMesh;
};

}  // namespace Quenthal
