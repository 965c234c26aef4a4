/*
 * Looks up an item type's mythic requirement, passes its recipe to the resource slots and shows
 * its diamond cost coloured by the balance. The cost last set is kept, so that a later change can
 * count from it.
 */
#include "screens/crafting/UIMythicForgePriceController.h"

#include <memory>
#include <string>

#include "app/widgets/SpriteTweens.h"
#include "balance/calculator/Items.h"
#include "balance/constants/UIConstants.h"
#include "balance/utils/VARNExtensions.h"
#include "core/localization/TextMeshOutline.h"
#include "core/logging/Log.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "screens/crafting/UIMythicForgeResourceSlot.h"
#include "state/SharedManager.h"

namespace Quenthal {
namespace {

using ::Engine::Ease;
using ::Engine::Tweens;

// A balance equal to the cost is enough: 250 diamonds cover 250, 249 do not. Without a
// SharedManager nothing is covered.
bool DiamondsCover(int32_t cost) {
  const SharedManager* shared = SharedManager::Instance();
  return shared && shared->Diamonds() >= cost;
}

::Engine::Color CostColour(int32_t cost) {
  return DiamondsCover(cost) ? UIConstants::colorUIGreen : UIConstants::colorUIRed;
}

}  // namespace

void UIMythicForgePriceController::SetupResources(EnumItemType itemType) {
  const GMCalculator::Items* items = GMCalculator::Items::Instance();
  const MythicRequirement* found = nullptr;
  if (items)
    if (const auto it = items->allMythicRequirements.find(itemType); it != items->allMythicRequirements.end())
      found = &it->second;
  // Leaves before any slot or label is touched, so the view keeps the values it had.
  if (!found) {
    ::Orvandel::Log::Warning("UIMythicForgePriceController: no mythic requirement for the item type");
    return;
  }
  const MythicRequirement& requirement = *found;
  size_t i = 0;
  for (const auto& [resource, amount] : requirement.itemRecipe) {
    // Recipe entries beyond the last slot are not shown.
    if (i >= resourcesSlots.size()) break;
    // An empty slot handle still uses up its recipe entry, which keeps the later entries in their
    // own positions.
    if (auto* slot = resourcesSlots[i].Get()) slot->Setup(resource, amount);
    ++i;
  }
  const int32_t cost = requirement.costInDiamonds;
  if (Label* label = labelDiamondsCost.Get()) {
    label->SetColor(CostColour(cost));
    if (isSetInitially && cost != currentDiamondsCost)
      TweenDiamondsCost(currentDiamondsCost, cost);
    else
      label->SetTextDirectly(VARNExtensions::KiloFormat(cost));
  }
  // Stored only after the comparison above, which needs the previous cost.
  currentDiamondsCost = cost;
}

void UIMythicForgePriceController::TweenDiamondsCost(int32_t prevDiamondsCost, int32_t currentDiamondsCostShown) {
  Label* label = labelDiamondsCost.Get();
  if (!label) return;
  const ::Engine::Handle<Label> handle(label);
  // Getter and setter share this counter, and their copies of the pointer keep it alive after the
  // function returns.
  auto shown = std::make_shared<int>(prevDiamondsCost);
  Tweens::To([shown] { return *shown; },
             [shown, handle](int value) {
               *shown = value;
               // The label is tested on each step, as it may go away while the count runs.
               if (handle) handle->SetTextDirectly(std::to_string(value));
             },
             currentDiamondsCostShown, CostCountSeconds)
      .SetEase(Ease::InOutSine)
      .SetUpdate(true)
      .SetTarget(this);
  OutlinedLabelColorTween(handle, CostColour(currentDiamondsCostShown), CostCountSeconds).SetUpdate(true).SetTarget(this);
}

void UIMythicForgePriceController::Show() {
  GetGameObject()->SetActive(true);
  for (const auto& slot : resourcesSlots)
    if (slot) slot->Show();
}

void UIMythicForgePriceController::Hide() {
  // Makes the next SetupResources write the cost directly instead of counting from a price no
  // longer on view.
  isSetInitially = false;
  // Each slot's Hide also clears its own flag, so the slots start afresh along with the cost.
  for (const auto& slot : resourcesSlots)
    if (slot) slot->Hide();
  GetGameObject()->SetActive(false);
}

}  // namespace Quenthal
