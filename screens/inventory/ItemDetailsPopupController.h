#pragma once
// The item details screen: its controller and its animation class. The
// set-up records the inventory's copy of the item (the given record when the
// inventory has none) and the selection mode; the statistics, prices and
// buttons come with the inventory. The animation class also plays the
// screen's upgrade and evolve particles and shakes its camera, which it
// records for now.
// Main thread; the controller's Instance is set when created and cleared
// when destroyed.

#include <cstdint>
#include <optional>
#include <vector>

#include "balance/types/ItemEnums.h"
#include "combat/records/JsonEntity_Item.h"
#include "screens/ScreenStandIn.h"
#include "engine/core/SceneSingleton.h"

namespace Quenthal {

class ItemDetailsPopupTweens final : public ScreenTweens {
 public:
  // In ends with one back-key unlock.
  void TweenPopup(EnumTweenDirection direction);

  void ParticlesPlayUpgradeFlow() { ++upgradeFlows_; }
  void ParticlesPlayEvolveFlow() { ++evolveFlows_; }
  // Stronger for higher rarities; a rarity outside Common to Mythic does not
  // shake.
  void ShakeCamera(EnumItemRarity rarity);
  // The strength of the shake for a rarity; 0 for none.
  static float ShakeStrength(EnumItemRarity rarity);

  int32_t UpgradeFlows() const { return upgradeFlows_; }
  int32_t EvolveFlows() const { return evolveFlows_; }
  // The strengths of the shakes played, in order.
  const std::vector<float>& Shakes() const { return shakes_; }

 private:
  int32_t upgradeFlows_ = 0;
  int32_t evolveFlows_ = 0;
  std::vector<float> shakes_;
};

class ItemDetailsPopupController final : public ScreenController<ItemDetailsPopupTweens>,
                                         public ::Engine::SceneSingleton<ItemDetailsPopupController> {
 public:
  ItemDetailsPopupController() = default;

  void Setup(const JsonEntity_Item& item, bool selectionMode);

  // The item shown; none before the first set-up.
  std::optional<JsonEntity_Item> item;
  bool selectionMode = false;

 private:
};

}  // namespace Quenthal
