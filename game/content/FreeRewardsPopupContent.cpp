/*
 * Registers the free rewards popup and fills its titled panel once the template hands over the
 * root. FinishFreeRewards adds a controller and a tweens component that point at each other, then
 * has BuildSlot make four equal slots and store their parts in the controller's own fields. Each
 * picture, button face and tick is built up front and left inactive, so a slot changes by
 * switching objects on and off. The tweens set the panel's starting pose last, when everything is
 * in place.
 */
#include "game/content/FreeRewardsPopupContent.h"

#include "app/popups/PopupController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/SlicedSprite.h"
#include "engine/ui/Sprite.h"
#include "game/content/PanelPopupParts.h"
#include "game/content/PopupPrefabs.h"
#include "game/content/UIParts.h"
#include "screens/chests/FreeRewardsPopupController.h"

namespace Quenthal {
namespace {

using Label = Orvandel::Localization::TextMeshOutline;
using Slot = FreeRewardsPopupController::FreeReward;

constexpr const char* kCollection = "FreeRewards";
constexpr float kWidth = 900, kHeight = 560;
constexpr float kSlotWidth = 400, kSlotHeight = 160;
// The pictures stand left of a slot's centre, its name and button right.
constexpr float kPictureX = -135;
constexpr float kTextX = 55;
// Plates are drawn 390 wide, 10 less than kSlotWidth, so the columns run from -400 to -10 and from
// 10 to 400, 20 apart and 50 from the panel's edges. Rows 175 apart leave 15 between plates 160
// high.
const Engine::Vector3 kSlotPlaces[4] = {{-205, 100, -0.2f}, {205, 100, -0.2f}, {-205, -75, -0.2f}, {205, -75, -0.2f}};

// An inactive holder at the slot's centre. It shifts depth alone, so the x and y of its children
// are still measured from the slot's centre.
Engine::GameObject* Container(const char* name, Engine::Transform* slot) {
  Engine::GameObject* container = UIChild(name, slot, {0, 0, -0.1f});
  container->SetActive(false);
  return container;
}

// Fills r, which belongs to the controller, with the parts built under panel. The index picks both
// name and place from tables of four, so it must stay within 0 to 3.
void BuildSlot(Slot& r, Engine::Transform* panel, int index) {
  static const char* const kNames[4] = {"FreeReward1", "FreeReward2", "FreeReward3", "FreeReward4"};
  Engine::GameObject* slot = UIChild(kNames[index], panel, kSlotPlaces[index]);
  Engine::Transform* s = slot->GetTransform();
  r.bgSprite = AddUISlicedSprite(slot, kCollection, "freeRewardsSlot", kSlotWidth - 10, kSlotHeight, 20);

  Engine::GameObject* currency = Container("Currency_Container", s);
  r.Currency_Container = currency;
  r.CurrencySprite = AddUISprite(UIChild("CurrencySprite", currency->GetTransform(), {kPictureX, 0, -0.11f}),
                                 kCollection, "iconCurrencyGold", 96, 96);
  Engine::GameObject* chest = Container("Chest_Container", s);
  r.Chest_Container = chest;
  r.ChestSprite = AddUISprite(UIChild("ChestSprite", chest->GetTransform(), {kPictureX, 0, -0.11f}), kCollection,
                              "chestNormal");
  Engine::GameObject* item = Container("Item_Container", s);
  r.Item_Container = item;
  // A fan with centres at x -159, -135 and -111. Cards 64 wide overlap at steps of 24, and the
  // falling depth puts each one in front of the card to its left.
  const Engine::Vector3 stacks[3] = {{kPictureX - 24, -6, -0.11f}, {kPictureX, 0, -0.12f}, {kPictureX + 24, 6, -0.13f}};
  for (int i = 0; i < 3; ++i)
    r.ItemSprite[static_cast<size_t>(i)] =
        AddUISprite(UIChild("ItemSprite", item->GetTransform(), stacks[i]), kCollection, "cardsStackCommon", 64, 75);
  Engine::GameObject* skill = Container("Skill_Container", s);
  r.Skill_Container = skill;
  r.SkillSprite = AddUISprite(UIChild("SkillSprite", skill->GetTransform(), {kPictureX, 0, -0.11f}), kCollection,
                              "iconSkillPoints", 96, 96);

  r.nameLabel = AddUILabel(UIChild("NameLabel", s, {kTextX, 34, -0.3f}), 28, 230, 64, true);

  // This button, its greyed copy and the tick share one place, so they are meant to show one at a
  // time. The button spans x -50 to 160, clear of a 96 wide picture that ends at -87.
  Engine::GameObject* watch = UIChild("CollectActive", s, {kTextX, -40, -0.3f});
  AddUISlicedSprite(watch, kCollection, "freeRewardsWatch", 210, 58, 14);
  AddUISprite(UIChild("VideoIcon", watch->GetTransform(), {-70, 0, -0.1f}), kCollection, "freeRewardsVideoIcon");
  AddUILabel(UIChild("Label", watch->GetTransform(), {20, 2, -0.1f}), 26, 130, 40)->SetText("ID_BOOST_WATCH_AD");
  r.collectActive = AddTapArea(watch, 210, 58);
  watch->SetActive(false);

  Engine::GameObject* greyed = UIChild("CollectDeactivate", s, {kTextX, -40, -0.3f});
  AddUISlicedSprite(greyed, kCollection, "freeRewardsWatchOff", 210, 58, 14);
  AddUISprite(UIChild("VideoIcon", greyed->GetTransform(), {-70, 0, -0.1f}), kCollection, "freeRewardsVideoIcon")
      ->SetAlpha(0.5f);
  AddUILabel(UIChild("Label", greyed->GetTransform(), {20, 2, -0.1f}), 26, 130, 40)->SetText("ID_BOOST_WATCH_AD");
  // Kept as a plain object: the greyed copy is given no tap area.
  r.collectDeactivate = greyed;
  greyed->SetActive(false);

  Engine::GameObject* collected = UIChild("CollectedObject", s, {kTextX, -40, -0.4f});
  AddUISprite(collected, kCollection, "freeRewardsCollected", 56, 56);
  r.collectedObject = collected;
  collected->SetActive(false);
}

void FinishFreeRewards(Engine::GameObject& root) {
  PopupController& popup = PanelPopupParts::SelfAnimated(root);
  auto* controller = root.AddComponent<FreeRewardsPopupController>();
  auto* tweens = root.AddComponent<FreeRewardsPopupTweens>();
  controller->popupController = &popup;
  controller->tweensController = tweens;
  tweens->popupController = controller;
  // Filled by position, so the order here must follow the order in the controller's colors; a
  // swapped pair would still compile.
  controller->colors = {
      Engine::Color::FromBytes(255, 236, 196, 255),  // collected or available: warm parchment
      Engine::Color::FromBytes(122, 112, 150, 255),  // coming or waiting: dusk grey
      Engine::Color::FromBytes(176, 255, 170, 255),  // name of a collected slot
      Engine::Color::FromBytes(26, 70, 30, 255),
      Engine::Color::FromBytes(42, 24, 50, 255),  // outline of an available or coming slot
      Engine::Color::FromBytes(210, 204, 226, 255),  // name of a coming or waiting slot
      Engine::Color::FromBytes(34, 28, 52, 255),
  };
  Engine::Transform* panel = popup.Content->GetTransform();
  Slot* slots[4] = {&controller->freeReward1, &controller->freeReward2, &controller->freeReward3,
                    &controller->freeReward4};
  for (int i = 0; i < 4; ++i) BuildSlot(*slots[i], panel, i);
  Label* reset = AddUILabel(UIChild("ResetInLabel", panel, {0, -kHeight / 2 + 45, -0.5f}), 30, kWidth - 120, 44);
  reset->SetText(FreeRewardsPopupController::ResetLabelKey, "");
  reset->GetGameObject()->SetActive(false);
  controller->resetIn_Label = reset;
  PanelPopupParts::WirePanel(*tweens, popup);
  // The panel waits hidden, lifted and shrunk, for the entrance.
  tweens->PrepareScreen();
}

}  // namespace

void RegisterFreeRewardsPopupTemplate() {
  RegisterPopupTemplate("VARNPopupFreeRewards", TitledPanel("ID_FREE_REWARDS", kWidth, kHeight), FinishFreeRewards);
}

}  // namespace Quenthal
