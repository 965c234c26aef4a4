/*
 * Fills the requirement view with an item icon and a coloured level text, and switches the view on
 * and off.
 */
#include "screens/crafting/UIMythicForgeItemRequirement.h"

#include "app/widgets/icons/ItemIcon.h"
#include "core/localization/TextMeshOutline.h"
#include "engine/core/GameObject.h"
#include "state/SharedManager.h"

namespace Quenthal {

// The first two parameters are a bare opening and closing tag for the text to place; the third is
// wrapped already. Level 10 not yet met gives "<color=#E4060FFF>10</color>".
std::vector<std::string> UIMythicForgeItemRequirement::TextParameters(int32_t lvlRequirement, bool ready) {
  return {HighlightOpen, Close, std::string(ready ? ReadyOpen : NotReadyOpen) + std::to_string(lvlRequirement) + Close};
}

void UIMythicForgeItemRequirement::Setup(EnumItemType itemType, EnumClass itemClass, int32_t lvlRequirement) {
  if (auto* icon = itemIcon.Get()) icon->SetupSimple(itemClass, itemType, EnumItemRarity::Legendary, 0);
  const SharedManager* shared = SharedManager::Instance();
  // Without a SharedManager the requirement counts as not met.
  const bool ready = shared && shared->IsLegendaryItemMythicReady(itemType, itemClass);
  if (auto* label = labelDesc.Get()) {
    const std::vector<std::string> parameters = TextParameters(lvlRequirement, ready);
    label->SetText(TextKey, &parameters);
  }
}

void UIMythicForgeItemRequirement::Show() {
  // The object is activated before the icon's show tween starts.
  GetGameObject()->SetActive(true);
  if (auto* icon = itemIcon.Get()) icon->TweenShow();
}

void UIMythicForgeItemRequirement::Hide() {
  if (auto* icon = itemIcon.Get()) icon->TweenHide();
  GetGameObject()->SetActive(false);
}

}  // namespace Quenthal
