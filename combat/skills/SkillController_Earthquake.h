#pragma once
// Earthquake, a computer fighter's ground slam: the owner hops (0.35 s,
// untouchable and without controls), lands, the cracks and rocks appear on
// the floor under it, the camera shakes, and every opponent on the ground
// is hit once over three checks within 0.2 s; the main opponent is stunned
// for half a second. An owner knocked down or hurt at the landing loses the
// quake and keeps its cool-down. The cracks fade out over 3.5 s. Main
// thread.

#include <cstdint>
#include <vector>

#include "combat/skills/SkillController.h"
#include "engine/core/Handle.h"

namespace Engine {
class GameObject;
class Sprite;
}  // namespace Engine

namespace Quenthal {

class SkillController_Earthquake : public SkillController {
 public:
  static constexpr const char* DataFile = "DefaultJSON/default_json_skill_earthquake";
  static constexpr const char* MythicLevelKey = "MYTHICSKILL_EARTHQUAKE_LEVEL";
  static constexpr int32_t MythicLevelDefault = 10;
  static constexpr float HopForce = 40000;
  static constexpr float HopTime = 0.35f;
  // The floor line and depths of the cracks (the first asset) and the rest.
  static constexpr float AssetsY = -105;
  static constexpr float MainAssetZ = 142.5f;
  static constexpr float OtherAssetsZ = 140.5f;
  static constexpr float ShakeStrength = 50;
  static constexpr float ShakeTime = 0.35f;
  static constexpr float CheckTimes[] = {0, 0.1f, 0.2f};
  static constexpr float FadeDelay = 0.8f;
  static constexpr float FadeTime = 3.5f;
  static constexpr float MainSpriteAlpha = 0.9f;

  std::vector<bool> isDamageDealt;
  // The template's effect sprites, in order; the first is the cracks.
  std::vector<Engine::Handle<Engine::GameObject>> assets;
  Engine::Handle<Engine::Sprite> mainSprite;

  void BaseSetup() override;
  void PostSetup(CharacterBase* parent) override;
  void SetAtLevel(int32_t level) override;
  void PerUpgradeIncrease(const UpgradeEntry& increase, int32_t level) override;
  void PlaySkill(CharacterBase* parent, CharacterBase* opponent,
                 const std::vector<Engine::Handle<CharacterBase>>* opponents, int32_t skillID, bool flipX, bool world,
                 Callback callback, bool forced) override;
  // A quake, once started, runs to its end.
  void StopSkill() override {}

  // The cracks white at that alpha (for the template's animations).
  void UpdateColor(float alpha);

 protected:
  virtual const char* DataFilePath() const { return DataFile; }
  void OnDestroy() override;

 private:
  void playSkillEarthquakeAnimation(bool world);
  void land(bool world);
  void earthquake();
  void tryDealDamage();
  void tryDealDamageOpponent(CharacterBase* target, size_t index);
  void HideAssets();

  // Between the take-off and the landing.
  bool isWhileHop_ = false;
};

// The earthquake talisman's variant: the same skill with its own data file,
// clip slot and template.
class SkillController_A_Earthquake : public SkillController_Earthquake {
 public:
  static constexpr const char* DataFile = "JSONs/Talismans/Skills/json_skill_a_earthquake";

  void BaseSetup() override;

 protected:
  // The level rule is the base's, read from this file.
  const char* DataFilePath() const override { return DataFile; }
};

}  // namespace Quenthal
