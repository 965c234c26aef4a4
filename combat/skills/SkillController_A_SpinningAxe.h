#pragma once
// The Spinning talisman's axe: thrown the way the owner faces, it carries a
// damage area (the gas cloud's ticks, with the owner's item effects) that
// hurts every opponent within reach, slows from full Speed to a stop over
// maxHalfSpinTime, then flies back at full speed, drifting to the owner's
// height, and is caught as soon as it reaches the owner's x, wherever the
// owner has gone. The reach grows with the opponent's size; the spin turns
// one way out and the other way back. The axe object is reused for every
// throw. Main thread.

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "combat/skills/SkillController_InfiniteGas.h"
#include "engine/core/Handle.h"
#include "engine/math/Color.h"

namespace Engine {
class GameObject;
class ParticleSystem;
class TrailRenderer;
}  // namespace Engine

namespace Quenthal {

class InfiniteGasController;
class Operation_Object_Rotate;

class SkillController_A_SpinningAxe : public SkillController_InfiniteGas {
 public:
  static constexpr const char* DataFile = "JSONs/Talismans/Skills/json_skill_a_spinning_axe";
  // The rig scale at which the reach is "Distance".
  static constexpr float BaseRigScale = 0.2f;
  // On the way back the axe closes this share of the height gap per frame
  // when 500 units away from the owner, more as it comes closer.
  static constexpr float HomingAtDistance = 500 * 0.1f;
  static constexpr float IdleDelay = 0.5f;
  static constexpr float TrailFadeTime = 0.1f;
  // The looping sound and the axe outlast the stop by this much.
  static constexpr float PutAwayDelay = 0.2f;

  Engine::Handle<InfiniteGasController> SpinningAxe;
  Engine::Handle<Engine::GameObject> SpinningAxeIcons;
  Engine::Handle<Operation_Object_Rotate> SpinningAxeRotate;
  bool IsWhileThrow = false;
  float Speed = 1000;
  float Direction = -1;
  float maxHalfSpinTime = 1;
  float halfSpinTime = 1;
  bool isForward = false;
  std::vector<Engine::Handle<Engine::ParticleSystem>> Particles;
  Engine::Handle<Engine::TrailRenderer> WeaponTrail;

  void SetAtLevel(int32_t level) override;
  void BaseSetup() override;
  void PlaySkill(CharacterBase* parent, CharacterBase* opponent,
                 const std::vector<Engine::Handle<CharacterBase>>* opponents, int32_t skillID, bool flipX, bool world,
                 Callback callback, bool forced) override;
  void StopSkill() override;
  float GetDelay() override { return Skills_Delay; }

 protected:
  void Update() override;
  // The axe flies in the world, not under this object: it goes with it.
  void OnDestroy() override;

 private:
  void throwAxe();
  void updateSpinningAxe();
  // The skill clip, then idle half a second later unless the owner lies,
  // gets up or jumps by then.
  void playClipThenIdle();
  void flipSpin();
  // The height the returning axe gains this frame: never past the owner's.
  static float HomingStep(float gapX, float gapY);

  // The trail's own colours, put back at each throw after a fade.
  std::optional<std::pair<Engine::Color, Engine::Color>> trailColors_;
  // Throws so far: a stop's late steps leave a later throw alone.
  uint32_t throws_ = 0;
};

}  // namespace Quenthal
