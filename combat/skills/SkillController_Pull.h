#pragma once
// Pull throws a hook on a chain straight out of the fighter's left hand.
// The first opponent it strikes takes the skill's blow (through block), is
// caught and dragged back with the hook, and is stunned for half a second
// when the hook is home; a hook that strikes nothing turns back at the
// skill's reach. Either way it returns at twice its outward speed and the
// use ends once it is within 50 of the hand or has passed behind it. A
// world boss is struck but never caught. While the hook is out the owner
// has no controls, keeps its facing and its main weapon is shrunk away.
// A_Pull is the same hook as a talisman's skill, without the voice line.
//
// The hook lives at the scene root once set up; this skill owns it and
// takes it along when it goes. Main thread.

#include <cstdint>
#include <vector>

#include "combat/skills/SkillController.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector3.h"

namespace Engine {
class GameObject;
}

namespace Quenthal {

class WeaponController;

class SkillController_Pull : public SkillController {
 public:
  static constexpr const char* DataFile = "DefaultJSON/default_json_skill_pull";
  // The use ends when the returning hook is this close to the hand.
  static constexpr float ArriveDistance = 50;
  // The caught fighter's stun once the hook is home.
  static constexpr float StunTime = 0.5f;
  // The owner's main weapon shrinks away and back over this long.
  static constexpr float WeaponScaleTime = 0.25f;

  Engine::Handle<WeaponController> Weapon;
  bool TurnOffWeaponOnPlay = true;
  bool isWhileThrow = false;
  // +1 or -1 outward, -2 or +2 on the way back.
  float direction = 1;
  float initialDirection = 1;
  float speed = 1750;
  bool isWhilePull = false;
  bool isWhilePullTarget = false;
  float Skill_Distance = 700;
  Engine::Vector3 hookStartPosition;
  Engine::Vector3 hookEndPosition;
  std::vector<Engine::Handle<Engine::GameObject>> ChainSegments;
  // Every child of every segment, segment by segment in child order.
  std::vector<Engine::Handle<Engine::GameObject>> chainElements;
  Engine::Handle<CharacterBase> hitOpponent;
  float _dist = 0;

  void BaseSetup() override;
  void PostSetup(CharacterBase* parent) override;
  void SetAtLevel(int32_t level) override;
  void PerUpgradeIncrease(const UpgradeEntry& increase, int32_t level) override;
  void PlaySkill(CharacterBase* parent, CharacterBase* opponent,
                 const std::vector<Engine::Handle<CharacterBase>>* opponents, int32_t skillID, bool flipX, bool world,
                 Callback callback, bool forced) override;
  void StopSkill() override;

  // Takes the hook out of the template and arms its catch.
  void initHook();
  void setupHook();
  // The hook flies from now on (the throw clip's event may call it).
  void throwSpear() { isWhileThrow = true; }
  void updateHookThrow();
  void updateHookChain();
  // Turns the hook back; with `grab`, the fighter it struck comes along.
  void pull(bool grab);

 protected:
  virtual const char* DataFilePath() const { return DataFile; }
  void Update() override;
  void OnDestroy() override;

 private:
  // The hook's weapon struck `target` and dealt its blow.
  void onHookHit(CharacterBase* target);
  // The owner's main weapon scaled to `scale` over WeaponScaleTime.
  void scaleMainWeapon(float scale) const;
};

class SkillController_A_Pull : public SkillController_Pull {
 public:
  static constexpr const char* TalismanDataFile = "JSONs/Talismans/Skills/json_skill_a_pull";

  void BaseSetup() override;

 protected:
  const char* DataFilePath() const override { return TalismanDataFile; }
};

}  // namespace Quenthal
