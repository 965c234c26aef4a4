#pragma once
// Nova, the mage's bursting ring that hits each opponent once as it reaches
// it. The ring grows over 0.2 s; five checks along the way each reach a
// larger share of the skill's distance (up to 1.1 of it), and a target is
// hit at the first check that covers it, with a strong knock-back. At the
// top levels a hit also stuns the main opponent for 2 s. The mage is
// invulnerable and without controls from the burst to the end of the
// ring's fade. Main thread.

#include <vector>

#include "combat/skills/SkillController.h"
#include "engine/core/Handle.h"
#include "engine/math/Color.h"

namespace Engine {
class ParticleSystem;
class Sprite;
class Transform;
}  // namespace Engine

namespace Quenthal {

class SkillController_Nova : public SkillController {
 public:
  static constexpr const char* DataFile = "DefaultJSON/default_json_skill_nova";
  // The ring's full size for a rig of scale 1.
  static constexpr float RingScale = 0.17f;
  static constexpr float GrowTime = 0.2f;
  static constexpr float FadeTime = 0.25f;
  // Check i of 1 to CheckCount comes after i x CheckInterval with the share
  // i x ShareStep + ShareBase of the distance.
  static constexpr int CheckCount = 5;
  static constexpr float CheckInterval = 0.04f;
  static constexpr float ShareStep = 0.2f;
  static constexpr float ShareBase = 0.1f;
  static constexpr float FloorZ = 300;
  static constexpr float RingZ = 90;
  static constexpr float SparksZ = 100;
  static constexpr float MainOpponentStun = 2;

  Engine::Handle<Engine::Transform> SpriteTransform;
  Engine::Handle<Engine::Sprite> NovaSprite;
  Engine::Handle<Engine::Sprite> NovaFloorSprite;
  Engine::Color initialNovaColor = Engine::Color::white();
  float Skill_Distance = 350;
  Engine::Handle<Engine::ParticleSystem> Sparks;
  std::vector<Engine::Handle<CharacterBase>> tempCharactersList;
  std::vector<bool> isDamageDealt;
  float scaleFactor = 1;

  void BaseSetup() override;
  void PostSetup(CharacterBase* parent) override;
  void SetAtLevel(int32_t level) override;
  void PerUpgradeIncrease(const UpgradeEntry& increase, int32_t level) override;
  void PlaySkill(CharacterBase* parent, CharacterBase* opponent,
                 const std::vector<Engine::Handle<CharacterBase>>* opponents, int32_t skillID, bool flipX, bool world,
                 Callback callback, bool forced) override;
  // The ring fades, then the mage has its controls back.
  void StopSkill() override;

  // The damage check reaching that share of the distance.
  void tryDealDamage(float share);

 protected:
  void OnDestroy() override;

 private:
  // The mage has its controls back and can be hurt again.
  void ReleaseMage();
  void nova();
  void ShowRings(bool shown);
};

}  // namespace Quenthal
