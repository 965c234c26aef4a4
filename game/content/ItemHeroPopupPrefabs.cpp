/*
 * Registers the eight popups of the hero's equipment and collection under their template names,
 * each with a frame and a builder for its parts. The equip effects and the skin row go in beside
 * them through their own functions, as they are not popups and take no frame here.
 */
#include "game/content/ItemHeroPopupPrefabs.h"

#include "app/popups/PopupController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/content/HeroSelectionContent.h"
#include "game/content/InventoryContent.h"
#include "game/content/ItemDetailsContent.h"
#include "game/content/PopupPrefabs.h"
#include "game/content/ProfileAvatarContent.h"
#include "game/content/SkillsContent.h"
#include "game/content/SkinsSelectionContent.h"
#include "game/content/SwapInventoryContent.h"
#include "screens/inventory/ItemDetailsPopupController.h"
#include "screens/inventory/SkillsPopupController.h"

namespace Quenthal {

void RegisterItemHeroPopupTemplates() {
  RegisterPopupTemplate(kInventoryTemplateName, InventoryPopupFrame(), BuildInventoryPopup);
  // The hub heroes' equip effects, which their rigs place on their first frame.
  RegisterEquipEffectTemplates();
  RegisterPopupTemplate(kItemDetailsTemplateName, ItemDetailsPopupFrame(), BuildItemDetailsPopup);
  RegisterPopupTemplate(kSkillsPopupTemplate, SkillsPopupFrame(), BuildSkillsPopup);
  RegisterPopupTemplate(kHeroSelectionTemplate, HeroSelectionFrame(), BuildHeroSelectionPopup);
  RegisterSkinRowTemplate();
  RegisterPopupTemplate(kSkinsSelectionTemplate, SkinsSelectionFrame(), BuildSkinsSelectionPopup);
  RegisterPopupTemplate(kRandomSkinTemplate, RandomSkinFrame(), BuildRandomSkinPopup);

  // The parentheses matter: these two functions are called now and what they return serves as the
  // builder, while the entries above pass the building function itself.
  RegisterPopupTemplate(kSwapInventoryTemplateName, SwapInventoryPopupFrame(), SwapInventoryScreenParts());
  RegisterPopupTemplate("VARNPopupProfileAvatar", ProfileAvatarPopupFrame(), ProfileAvatarScreenParts());
}

}  // namespace Quenthal
