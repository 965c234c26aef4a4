#pragma once
// The item details screen: its controller and its animation class. The
// set-up records the inventory's copy of the item (the given record when the
// inventory has none) and the selection mode; the statistics, prices and
// buttons come with the inventory. The animation class also plays the
// screen's upgrade and evolve particles and shakes its camera; those come
// with the screen's effects and do nothing yet (virtual, so a test can
// record them).
// Main thread; the controller's Instance is set when created and cleared
// when destroyed.

#include <optional>

#include "app/widgets/icons/ItemUpgradeEffects.h"
#include "balance/types/ItemEnums.h"
#include "combat/records/JsonEntity_Item.h"
#include "screens/ScreenStandIn.h"
#include "engine/core/SceneSingleton.h"
#include "state/SharedManagerNeighbours.h"

namespace Quenthal {

class ItemDetailsPopupTweens : public ScreenTweens {
 public:
  // In ends with one back-key unlock.
  void TweenPopup(EnumTweenDirection direction);

  virtual void ParticlesPlayUpgradeFlow() {}
  virtual void ParticlesPlayEvolveFlow() {}
  // Stronger for higher rarities; a rarity outside Common to Mythic does not
  // shake.
  void ShakeCamera(EnumItemRarity rarity);
  // The strength of the shake for a rarity; 0 for none.
  static float ShakeStrength(EnumItemRarity rarity);

 protected:
  virtual void ShakeCameraBy(float /*strength*/) {}
};

class ItemDetailsPopupController final : public ScreenController<ItemDetailsPopupTweens>,
                                         public ::Engine::SceneSingleton<ItemDetailsPopupController>,
                                         public IItemUpgradeEffects {
 public:
  ItemDetailsPopupController();
  ~ItemDetailsPopupController() override;

  // Through the animation class; nothing without one.
  void PlayUpgradeEffects(bool evolve, EnumItemRarity rarity) const override;

  void Setup(const JsonEntity_Item& item, bool selectionMode);

  // The evolved item's icon appears beside the current one, with a sound.
  // Debt: the icons come with the screen; for now the showings are counted.
  void InstantiateItemIconEvolve() { ++evolveIconShowings_; }
  int32_t EvolveIconShowings() const { return evolveIconShowings_; }

  // The item shown; none before the first set-up.
  std::optional<JsonEntity_Item> item;
  bool selectionMode = false;

 private:
  int32_t evolveIconShowings_ = 0;
  NeighbourEntry<void()> evolveIconEntry_{SharedManagerNeighbours::ItemDetailsInstantiateItemIconEvolve,
                                          [this] { InstantiateItemIconEvolve(); }};
};

}  // namespace Quenthal
