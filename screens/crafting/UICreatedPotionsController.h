#pragma once
// The brewed-potions list of the collected-potions screen, and one potion in
// it: the nine kinds laid out left to right, those held first, then the
// others, each group in catalogue order. Tapping a held potion takes it
// for the next fight: the boosts screen keeps it, the collected-potions
// screen closes and the fight's HUD shows it.
// Main thread.

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "state/ConsumableItem.h"

namespace Engine {
class Sprite;
class Transform;
class UIItem;
}  // namespace Engine

namespace Orvandel::Localization {
class TextMeshOutline;
}

namespace Quenthal {

class UICreatedPotionsController;

class UICreatedPotion final : public ::Engine::Behaviour {
 public:
  ::Engine::Handle<::Engine::Sprite> spritePotion;
  ::Engine::Handle<::Orvandel::Localization::TextMeshOutline> labelQuantity;
  ::Engine::Handle<::Engine::UIItem> button;
  ::Engine::Handle<UICreatedPotionsController> list;

  ConsumableItem potion;

  void Setup(const ConsumableItem& shown);
  // Only a held potion can be taken.
  void OnTap();

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

class UICreatedPotionsController final : public ::Engine::Behaviour {
 public:
  // ---- Set by the template ----
  std::string templatePotion;
  ::Engine::Handle<::Engine::Transform> container;
  float spacingX = 110;

  std::vector<::Engine::Handle<UICreatedPotion>> potions;

  void PopulateScroll();
  void PotionUsed(const ConsumableItem& potion);
};

}  // namespace Quenthal
