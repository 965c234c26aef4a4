#include "game/content/FightPopupPrefabs.h"

#include "app/popups/PopupController.h"
#include "core/localization/TextMeshOutline.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Sprite.h"
#include "game/content/PopupPrefabs.h"
#include "game/content/UIAtlases.h"
#include "game/content/UIParts.h"
#include "screens/fight_entry/GameResultPopupController.h"
#include "screens/fight_entry/SummaryEnemiesPopupController.h"
#include "screens/modes/PerksPopupController.h"
#include "screens/fight_entry/BoostsPopupController.h"

namespace Quenthal {
namespace {

constexpr float kPanelWidth = 900, kPanelHeight = 560;

// The panel the popup's own parts go on.
Engine::Transform* Panel(Engine::GameObject& root) {
  auto* popup = root.GetComponent<PopupController>();
  return popup && popup->Content ? popup->Content->GetTransform() : root.GetTransform();
}

void FinishBoosts(Engine::GameObject& root) {
  auto* boosts = root.AddComponent<BoostsPopupController>();
  Engine::Transform* panel = Panel(root);

  Engine::GameObject* button = UIChild("ButtonCreatedPotions", panel, {0, -170, -1});
  boosts->buttonCreatedPotions = button;
  boosts->buttonCreatedPotionsSprite = AddUISprite(button, kUICollection, "buttonBlue", 300, 84);
  Engine::GameObject* label = UIChild("Label", button->GetTransform(), {0, 0, -0.5f});
  AddUILabel(label, 30, 260, 60)->SetText("ID_CREATED_POTIONS");

  // The badge sits on the button's upper right corner.
  Engine::GameObject* badge = UIChild("UsedPotionBadge", panel, {140, -135, -2});
  boosts->usedPotionBadge = badge;
  AddUISprite(badge, kUICollection, "buttonYellow", 48, 48);
}

void FinishPerks(Engine::GameObject& root) {
  auto* perks = root.AddComponent<PerksPopupController>();
  perks->ReferencedPopup = root.GetComponent<PopupController>();
  Engine::Transform* panel = Panel(root);
  for (int slot = 0; slot < 3; ++slot) {
    Engine::GameObject* object = UIChild("PerkSlot", panel, {-260.0f + 260.0f * static_cast<float>(slot), -30, -1});
    AddUISprite(object, kUICollection, "popupFrame", 220, 320);
  }
}

}  // namespace

void RegisterFightPopupTemplates() {
  RegisterPopupTemplate("VARNPopupSummaryEnemies", TitledPanel("ID_SUMMARY_ENEMIES", kPanelWidth, kPanelHeight),
                        ScreenPair<SummaryEnemiesPopupController, SummaryEnemiesPopupTweens>());
  RegisterPopupTemplate("VARNPopupGameResult", TitledPanel("", kPanelWidth, kPanelHeight),
                        ScreenPair<GameResultPopupController, GameResultPopupTweens>());
  RegisterPopupTemplate("VARNPopupBoosts", TitledPanel("ID_BOOSTS", 800, 520), FinishBoosts);
  RegisterPopupTemplate("VARNPopupPerks", TitledPanel("ID_PERKS", kPanelWidth, kPanelHeight), FinishPerks);
}

}  // namespace Quenthal
