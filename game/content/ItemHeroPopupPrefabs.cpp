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
#include "game/content/SwapInventoryContent.h"
#include "screens/heroes/BuyRandomSkinPopupController.h"
#include "screens/heroes/SkinsSelectionPopupController.h"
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
  RegisterPopupTemplate("VARNPopupSkinSelection", TitledPanel("ID_SKINS", 1000, 600, false),
                        ScreenPair<SkinsSelectionPopupController, SkinsSelectionPopupTweens>());

  // The buy button runs the purchase's click action and leaves the popup open:
  // the purchase itself closes it once it went through.
  PopupFrameSpec randomSkin = TitledPanel("ID_RANDOM_SKIN", 800, 520, true);
  randomSkin.buttons = {{"ID_BUY", "buttonYellow", {0, -520.0f / 2 + 70, -1}, false}};
  RegisterPopupTemplate("VARNPopupRandomSkin", randomSkin, [](Engine::GameObject& root) {
    ScreenPair<BuyRandomSkinPopupController, BuyRandomSkinPopupTweens>()(root);
    auto* popup = root.GetComponent<PopupController>();
    auto* controller = root.GetComponent<BuyRandomSkinPopupController>();
    if (popup && controller && !popup->buttons.empty())
      popup->buttons[0]->OnClick.Add(
          Engine::Delegate<void()>::Bind(controller, &BuyRandomSkinPopupController::ClickBuy));
  });

  RegisterPopupTemplate(kSwapInventoryTemplateName, SwapInventoryPopupFrame(), SwapInventoryScreenParts());
  RegisterPopupTemplate("VARNPopupProfileAvatar", ProfileAvatarPopupFrame(), ProfileAvatarScreenParts());
}

}  // namespace Quenthal
