#pragma once
// Items lobbed in an arc that lands at the opponent's x (at least 500 units
// a second, faster for a farther target, so every lob takes at most a
// second) and bursts into its explosion where it hits a fighter or sinks
// below the floor. The yeti boss (BossID 6) throws its own items, at 0.7 of
// their size. Each item ends once (IsExploded); a new throw re-arms every
// item. Main thread.

#include <cstdint>
#include <string>
#include <vector>

#include "combat/skills/SkillController.h"
#include "engine/core/Handle.h"

namespace Quenthal {

class ThrowingItemController;

class SkillController_ItemThrow : public SkillController {
 public:
  static constexpr const char* DataFile = "DefaultJSON/default_json_skill_item_throw";
  static constexpr int32_t YetiBossID = 6;
  static constexpr float YetiItemScale = 0.7f;
  static constexpr float MinSpeed = 500;
  // The burst shows in front of the item it replaces.
  static constexpr float ExplosionDepthOffset = -10;

  std::vector<Engine::Handle<ThrowingItemController>> ItemsToThrow;
  // The template path of the yeti boss's item.
  std::string YetiItemToThrowPrefab;

  void SetAtLevel(int32_t level) override;
  void PerUpgradeIncrease(const UpgradeEntry& increase, int32_t level) override;
  void BaseSetup() override;
  void PlaySkill(CharacterBase* parent, CharacterBase* opponent,
                 const std::vector<Engine::Handle<CharacterBase>>* opponents, int32_t skillID, bool flipX, bool world,
                 Callback callback, bool forced) override;
  // Thrown items fly to their end.
  void StopSkill() override {}
  // The yeti boss's items replace the template's.
  void AdditionalSetup(CharacterBase* character) override;

  void itemThrow();
  // The end of item `index`: a hit and a landing alike.
  void explodeItem(int32_t index, bool onPlayer);

 protected:
  // Items and bursts left in the world go with this object.
  void OnDestroy() override;
};

}  // namespace Quenthal
