#pragma once
// The price view of the mythic forge: the recipe's nine resources in
// recipe order (one slot each) and the diamond cost, green when the balance
// covers it and red otherwise. Hiding the view hides its slots, so the next
// selection after a deselection or a forge sets every value at once; a
// change of selection while it stays shown animates only what changed.
// Main thread; on unscaled time.

#include <cstdint>
#include <vector>

#include "balance/types/ItemEnums.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace Orvandel::Localization {
class TextMeshOutline;
}

namespace Quenthal {

class UIMythicForgeResourceSlot;

class UIMythicForgePriceController final : public ::Engine::Behaviour {
 public:
  using Label = ::Orvandel::Localization::TextMeshOutline;
  static constexpr float CostCountSeconds = 0.35f;

  // ---- Set by the template ----
  std::vector<::Engine::Handle<UIMythicForgeResourceSlot>> resourcesSlots;
  ::Engine::Handle<Label> labelDiamondsCost;

  bool isSetInitially = false;
  int32_t currentDiamondsCost = 0;

  void SetupResources(EnumItemType itemType);
  void Show();
  void Hide();
  void TweenDiamondsCost(int32_t prevDiamondsCost, int32_t currentDiamondsCostShown);
};

}  // namespace Quenthal
