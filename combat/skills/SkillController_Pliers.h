#pragma once
// Pliers thrust a pair of open pliers straight out of the fighter's body.
// They bite the opponent they reach once (each opponent of a tower wave
// once) with the skill's strong blow, which unlike other skill blows may be
// 0, close at the end of their reach and creep on at a third of their
// speed while closed: the owner gets its controls back 0.15 s of real time
// after the close, and the pliers vanish 0.15 s after that. While they
// thrust the owner has no controls and keeps its facing.
//
// The pliers live at the scene root once set up; this skill owns them and
// takes them along when it goes. Main thread.

#include <cstdint>

#include "combat/skills/SkillController.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector3.h"

namespace Engine {
class BoxCollider;
class Sprite;
}  // namespace Engine

namespace Quenthal {

class WeaponController;

class SkillController_Pliers : public SkillController {
 public:
  static constexpr const char* DataFile = "DefaultJSON/default_json_skill_Pliers";
  // The frames of the pliers' sprite.
  static constexpr const char* OpenFrame = "attack_open";
  static constexpr const char* ClosedFrame = "attack_closed";
  // Real seconds from the close to the owner's release, and from there to
  // the end.
  static constexpr float BlowStepTime = 0.15f;
  // In front of the body, towards the camera.
  static constexpr float DepthOffset = 6;

  Engine::Handle<WeaponController> Weapon;
  Engine::Handle<Engine::Sprite> TargetSprite;
  Engine::Handle<Engine::BoxCollider> collider;
  bool distanceCompleted = false;
  bool isWhileThrow = false;
  float direction = 1;
  float speed = 1000;
  float Skill_Distance = 500;
  Engine::Vector3 pliersStartPosition;
  Engine::Vector3 pliersEndPosition;
  float _dist = 0;

  void BaseSetup() override;
  void PostSetup(CharacterBase* parent) override;
  void SetAtLevel(int32_t level) override;
  void PerUpgradeIncrease(const UpgradeEntry& increase, int32_t level) override;
  void PlaySkill(CharacterBase* parent, CharacterBase* opponent,
                 const std::vector<Engine::Handle<CharacterBase>>* opponents, int32_t skillID, bool flipX, bool world,
                 Callback callback, bool forced) override;
  // Hides the pliers; the owner's controls, facing and clip stay as they are.
  void StopSkill() override;

  // Takes the pliers out of the template.
  void initPliers();
  void setupPliers();
  void updatePliers();

 protected:
  void Update() override;
  void OnDestroy() override;

 private:
  // The close and the two waits after it, for that use.
  Engine::Routine blow(uint32_t use);
  // The owner's controls, its rig's rest and its facing back.
  void releaseOwner();
  void showFrame(const char* frame) const;

  // The use the pliers were thrust for.
  uint32_t thrust_ = 0;
};

}  // namespace Quenthal
