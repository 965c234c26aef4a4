#pragma once
// Item Fall (and Item Fall 2): a row of heavy items drops from high above
// in front of the fighter, one after the other, each dealing the drop's one
// blow to the opponent it lands on; dust rises where the fighter stands.
// The Necromancy talisman's variant (A_ZombieFall) drops smaller items with
// critical blows and sounds of its own, and may make a computer opponent
// react.
//
// The items are the template's and are reused: a drop detaches them into
// the world, arms their weapons and lets them fall; each ends once, on a
// fighter (its hit particles) or on the floor (also its dust), and hides.
// The drop takes the owner's controls and facing; the controls come back
// after a second or at the first landing that finds none, and that landing
// also frees the facing. Main thread.

#include <cstdint>
#include <string>
#include <vector>

#include "combat/skills/SkillController.h"
#include "engine/core/Handle.h"

namespace Engine {
class SpriteAnimator;
}

namespace Quenthal {

class FallingItemController;

class SkillController_ItemFall : public SkillController {
 public:
  static constexpr const char* DataFileFormat = "DefaultJSON/default_json_skill_{}";
  static constexpr float ControlsBackDelay = 1;
  static constexpr float ItemsGap = 0.12f;
  static constexpr float ItemDepth = 140;
  static constexpr float DustY = 48;
  static constexpr float ShakeStrength = 50;
  static constexpr float ShakeTime = 0.5f;
  // A landed item's effects last this long when it has a skill animation.
  static constexpr float EffectsTime = 2;
  static constexpr float ItemFall2Scale = 3;

  std::vector<Engine::Handle<Engine::SpriteAnimator>> SpriteAnimators_Skill;
  std::vector<Engine::Handle<FallingItemController>> ItemsToFall;
  bool IsFromBack = false;
  float DistanceBetweenItems = 35;
  float shift = 0;
  bool UseCriticalHits = false;
  bool IsFlipped = false;
  float startPositionY = 650;
  int32_t itemfallSpriteCount = 1;
  float minScale = 3;
  float maxScale = 3.5f;

  void BaseSetup() override;
  void PostSetup(CharacterBase* parent) override;
  void SetAtLevel(int32_t level) override;
  void PerUpgradeIncrease(const UpgradeEntry& increase, int32_t level) override;
  void PlaySkill(CharacterBase* parent, CharacterBase* opponent,
                 const std::vector<Engine::Handle<CharacterBase>>* opponents, int32_t skillID, bool flipX, bool world,
                 Callback callback, bool forced) override;
  void StopSkill() override {}

  virtual void setDustAnimatorPosition(Engine::SpriteAnimator& animator);
  virtual void playSkeletonAnimation();
  void playSkillItemFallAnimation(bool flipX, bool world);
  void itemFall();
  void explodeItem(int32_t index, bool onPlayer);

 protected:
  // The data file of the skill's type.
  virtual std::string DataFilePath() const;
  void findDust();
  // A skill set rebuilt mid-drop frees the fighter; items and dust in the
  // world go with this object.
  void OnDestroy() override;

 private:
  struct Drop {
    float damage = 0;
    bool isCritical = false;
  };
  void dropItem(int32_t index, const Drop& drop);
  void giveControlsBack();
  bool isWhileDrop_ = false;
};

class SkillController_A_ZombieFall : public SkillController_ItemFall {
 public:
  static constexpr const char* DataFile = "JSONs/Talismans/Skills/json_skill_a_zombie_fall";
  static constexpr float ZombieScale = 1.5f;
  // The dust rises this far over the owner's blob shadow.
  static constexpr float DustOverShadow = 120;

  void BaseSetup() override;
  void PostSetup(CharacterBase* parent) override;
  void PlaySkill(CharacterBase* parent, CharacterBase* opponent,
                 const std::vector<Engine::Handle<CharacterBase>>* opponents, int32_t skillID, bool flipX, bool world,
                 Callback callback, bool forced) override;
  void setDustAnimatorPosition(Engine::SpriteAnimator& animator) override;

 protected:
  std::string DataFilePath() const override { return DataFile; }
};

}  // namespace Quenthal
