#pragma once
// The item details screen's controller (its animation class is in
// ItemDetailsPopupTweens.h). The set-up records the inventory's copy of the
// item (the given record when the inventory has none) and the selection mode;
// the statistics, prices and buttons come with the inventory.
// Main thread; the controller's Instance is set when created and cleared
// when destroyed.

#include <optional>

#include "app/widgets/icons/ItemUpgradeEffects.h"
#include "balance/types/ItemEnums.h"
#include "combat/records/JsonEntity_Item.h"
#include "screens/ScreenStandIn.h"
#include "engine/core/SceneSingleton.h"
#include "screens/inventory/ItemDetailsPopupTweens.h"
#include "state/SharedManagerNeighbours.h"

namespace Quenthal {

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
