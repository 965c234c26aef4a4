#include "game/content/HubHeroContent.h"

#include <string>

#include "screens/hub/UIMenuCharacterFeedback.h"
#include "app/widgets/icons/UIClassAvatarSetter.h"
#include "core/localization/TextMeshOutline.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UIHitArea.h"
#include "engine/ui/UIItem.h"
#include "game/content/UIAtlases.h"
#include "game/content/UIParts.h"

namespace Quenthal {

UIMenuCharacterFeedback* AddHubHeroFeedback(Engine::GameObject& hero, int slot) {
  Engine::Transform* root = hero.GetTransform();
  // The stand's place is the figure's feet: the tap area rises over the
  // figure to its head, and stops short of the feature buttons above.
  auto* tap = hero.AddComponent<Engine::UIHitArea>();
  tap->SetSize({kHubHeroTapWidth, kHubHeroTapHeight, 1});
  tap->SetCenter({0, kHubHeroTapHeight / 2 - kHubHeroTapBelowFeet, 0});
  hero.AddComponent<Engine::UIItem>();
  auto* feedback = hero.AddComponent<UIMenuCharacterFeedback>();
  feedback->characterSlotId = slot;
  feedback->posInventoryFeedback = 0;
  feedback->posContainerFloatingTextMenuCharacter = 0;
  // The inventory shows its hero further left than the hub does.
  feedback->posContainerFloatingTextInventoryCharacter = -60;

  // The press arrow, the stats card and the items badge are placed from the
  // figure's body: from the feet the badge and the card would sink below the
  // hero, among the play buttons, and the arrow would point at its chest.
  Engine::Transform* arrowBase = UIChild("ArrowBase", root, {0, kHubHeroArrowBaseY, 0})->GetTransform();
  Engine::Transform* waist = UIChild("Waist", root, {0, kHubHeroWaistY, 0})->GetTransform();
  Engine::GameObject* indicator = UIChild("InventoryClickFeedback", arrowBase, {0, 130, -5.5f});
  AddUISprite(indicator, "Items", "itemArrowDown", 45, 54);
  feedback->containerInventoryClickFeedback = indicator->GetTransform();

  Engine::GameObject* stats = UIChild("CharacterStats", waist, {25, -160, -6});
  AddUISlicedSprite(stats, kUICollection, "popupFrame", 230, 112);
  auto statLabel = [&](const char* name, float y, int pixels) {
    auto* label = AddUILabel(UIChild(name, stats->GetTransform(), {0, y, -0.5f}), pixels, 200, 34);
    label->SetColor(Engine::Color::FromBytes(255, 243, 212, 255));
    label->SetOutlineColor(Engine::Color::FromBytes(86, 30, 40, 255));
    return label;
  };
  feedback->containerCharacterStats = stats->GetTransform();
  feedback->labelCharacterName = statLabel("ClassName", 28, 30);
  feedback->labelCharacterStat1 = statLabel("Damage", -4, 26);
  feedback->labelCharacterStat2 = statLabel("MaxHP", -32, 26);

  Engine::GameObject* badge = UIChild("ItemsBadge", waist, {85, -141, 0});
  feedback->spriteBadgeNewItem = AddUISprite(badge, kUICollection, "indicatorGreen");
  feedback->labelReadyForUpgradeItemsAmount = AddUILabel(UIChild("Amount", badge->GetTransform(), {0, 2, -0.5f}), 28, 40, 36);
  feedback->containerReadyForUpgradeItemsIndicator = badge->GetTransform();

  Engine::GameObject* floating = UIChild("FloatingText", root, {0, 120, -7});
  feedback->containerFloatingText = floating->GetTransform();
  for (int i = 0; i < kHubHeroFloatingLabels; ++i) {
    Engine::GameObject* object = UIChild(("FloatingStat" + std::to_string(i + 1)).c_str(), floating->GetTransform(), {0, 0, 0});
    auto* label = AddUILabel(object, 34, 260, 44);
    label->SetOutlineColor(Engine::Color::FromBytes(20, 12, 8, 255));
    object->SetActive(false);
    feedback->listLabelsFloatingStatDifference.emplace_back(label);
  }

  // The silhouette of a hero not yet chosen, in the slot's place.
  if (slot == 2 || slot == 3) {
    Engine::GameObject* shadow = UIChild("Placeholder", root, {0, 0, 0.5f});
    AddUISprite(shadow, UIClassAvatarSetter::PortraitCollection, "HumanWarrior_big_00", 200, 200)
        ->SetColor(Engine::Color::FromBytes(0, 0, 0, 140));
    feedback->placeholder = shadow;
  }
  return feedback;
}

}  // namespace Quenthal
