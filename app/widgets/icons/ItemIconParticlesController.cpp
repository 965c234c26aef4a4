/*
 * Turns the kind that a card has recorded (rarity, currency, class, resource or book type) into
 * one call on the icon manager, passing this controller's transform as the place. The kind is read
 * at the moment of the call, so the card must be set up before ItemAppeard runs.
 */
#include "app/widgets/icons/ItemIconParticlesController.h"

#include "app/widgets/icons/ItemIcon.h"
#include "app/widgets/icons/ItemIconBook.h"
#include "app/widgets/icons/ItemIconCurrency.h"
#include "app/widgets/icons/ItemIconResource.h"
#include "app/widgets/icons/ItemIconSkin.h"
#include "app/widgets/icons/ItemIconManager.h"

namespace Quenthal {

void ItemIconParticlesController::ItemAppeard() {
  ItemIconManager* manager = ItemIconManager::Instance();
  // Without a manager the effect is dropped, and nothing here tries it again later.
  if (!manager) return;
  ::Engine::Transform* at = GetTransform();
  if (itemIcon)
    manager->SetItemAppearParticleSystem(at, itemIcon->itemRarity);
  else if (itemIconCurrency)
    manager->SetCurrencyAppearParticleSystem(at, itemIconCurrency->currentCurrencyType);
  else if (itemIconSkin)
    manager->SetSkinAppearParticleSystem(at, itemIconSkin->currentClass);
  else if (ItemIconResource)
    manager->SetResourcesAppearParticleSystem(at, ItemIconResource->currentResourceType);
  else if (itemIconBook)
    manager->SetBookAppearParticleSystem(at, itemIconBook->currentBookType);
}

}  // namespace Quenthal
