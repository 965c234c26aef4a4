#include "game/content/EnchantmentsContent.h"

#include "app/popups/PopupController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/content/MiniCharacterSelectorContent.h"
#include "game/content/UIParts.h"
#include "screens/crafting/EnchantmentsPopupController.h"
#include "screens/crafting/UIEnchantedItemsController.h"
#include "screens/inventory/UIMiniCharacterSelectorController.h"

namespace Quenthal {
namespace {

// Under the title bar of the 1000 x 600 panel, with room for the selected class name above the row.
constexpr Engine::Vector3 kHeroRowAt{0, 175, -1};

}  // namespace

PopupFinish EnchantmentsScreenParts() {
  return [](Engine::GameObject& root) {
    ScreenPair<EnchantmentsPopupController, EnchantmentsPopupTweens>()(root);
    auto* screen = root.GetComponent<EnchantmentsPopupController>();
    auto* popup = root.GetComponent<PopupController>();
    Engine::Transform* panel = popup && popup->Content ? popup->Content->GetTransform() : root.GetTransform();

    auto* items = UIChild("EnchantedItems", panel, {0, -40, -1})->AddComponent<UIEnchantedItemsController>();
    auto* enchanting = UIChild("Enchanting", panel, {0, 0, -1})->AddComponent<UIEnchantmentController>();
    screen->enchantedItemsController = items;
    screen->enchantmentController = enchanting;

    UIMiniCharacterSelectorController* row = AttachMiniCharacterSelector(panel, kHeroRowAt);
    if (!row) return;
    row->enchantedItemsController = items;
    row->enchantmentController = enchanting;
    items->miniCharacterSelectorController = row;
    screen->miniCharacterSelectorController = row;
  };
}

}  // namespace Quenthal
