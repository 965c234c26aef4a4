#include "game/content/ShopItemFocusContent.h"

#include <string>
#include <utility>

#include "core/localization/TextMeshOutline.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/SlicedSprite.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UIItem.h"
#include "game/content/ShopPopupContent.h"
#include "game/content/UIParts.h"
#include "screens/shop/ShopPopupController.h"
#include "screens/shop/UIShopItemFocusController.h"
#include "screens/shop/UIShopItemsController.h"

namespace Quenthal {
namespace {

using Engine::GameObject;
using Engine::Transform;
using Label = Orvandel::Localization::TextMeshOutline;

constexpr float kScreenWidth = 1400, kScreenHeight = 800;

// One rarity's box: its card stack and the count beside it.
GameObject* Box(const char* name, Transform* parent, const char* stack, Label** count) {
  GameObject* box = UIChild(name, parent, {0, 0, 0});
  AddUISprite(UIChild("Stack", box->GetTransform(), {-18, 0, -0.1f}), kShopCollection, stack, 44, 44);
  *count = AddUILabel(UIChild("Count", box->GetTransform(), {24, 0, -0.2f}), 26, 60, 32);
  (*count)->SetOutlineColor(Engine::Color::FromBytes(42, 24, 50, 255));
  box->SetActive(false);
  return box;
}

}  // namespace

void BuildShopItemFocus(GameObject& root, Transform* panel, ShopPopupController* screen) {
  // In front of the list's section banners too, which stack a unit nearer each, one per section.
  const float depth = -(static_cast<float>(kShopSectionCount) + 2);
  GameObject* layer = UIChild("ContainerItemFocus", panel, {0, 0, depth});
  Transform* t = layer->GetTransform();
  // On the screen, not the layer: its enable hides the layer, which a later showing must not undo.
  auto* tweens = root.AddComponent<UIShopItemFocusTweens>();
  auto* focus = root.AddComponent<UIShopItemFocusController>();
  focus->popupController = screen;
  focus->focusTweens = tweens;
  tweens->containerItemFocus = layer;
  GameObject* dim = UIChild("Background", t, {0, 0, 0.5f});
  tweens->spriteBackground = AddUISlicedSprite(dim, kShopCollection, "shopFocusDim", kScreenWidth, kScreenHeight, 4);
  // The whole dimmed screen takes the tap that sends the copy back.
  GameObject* unfocus = UIChild("ButtonUnfocus", t, {0, 0, 0.4f});
  focus->buttonUnfocus = AddTapArea(unfocus, kScreenWidth, kScreenHeight);
  focus->parentItemFocus = UIChild("ParentItemFocus", t, {0, 40, -1})->GetTransform();
  tweens->containerParticles = UIChild("ContainerParticles", t, {0, 40, -0.5f});
  // A focus and a glow system per shop chest kind, stopped until a copy of that kind comes in.
  using C = EnumChestType;
  const std::pair<C, const char*> kinds[] = {
      {C::SmallItems, "SmallItems"},     {C::MediumItems, "MediumItems"},     {C::BigItems, "BigItems"},
      {C::ClassArcher, "ClassArcher"},   {C::ClassWarrior, "ClassWarrior"},   {C::ClassMage, "ClassMage"},
      {C::ChestForGold, "ForGold"},      {C::ClassAssassin, "ClassAssassin"}, {C::ClassSpearman, "ClassSpearman"},
      {C::ClassReaper, "ClassReaper"},   {C::ClassPaladin, "ClassPaladin"},   {C::ClassShinobi, "ClassShinobi"}};
  Transform* sparks = tweens->containerParticles->GetTransform();
  for (const auto& [chest, name] : kinds) {
    UIShopItemFocusTweens::ChestParticles pair;
    pair.chest = chest;
    for (auto* handle : {&pair.focus, &pair.glow}) {
      const bool glow = handle == &pair.glow;
      // The assassin's glow keeps the name it has always had.
      const std::string object = std::string(glow ? "particleShopItemGlowChest" : "particleShopItemFocusChest") +
                                 (glow && chest == C::ClassAssassin ? "ClassAssasin" : name);
      auto* ps = UIChild(object.c_str(), sparks, {0, 0, 0})->AddComponent<Engine::ParticleSystem>();
      ps->SetPlayOnAwake(false);
      ps->Stop(true, Engine::ParticleSystemStopBehavior::StopEmittingAndClear);
      *handle = ps;
    }
    tweens->chestParticles.push_back(pair);
  }
  tweens->containerParticles->SetActive(false);

  GameObject* box = UIChild("ContainerChestInformations", t, {0, UIShopItemFocusTweens::sPosContainerChestInformations, -2});
  tweens->containerChestInformations = box->GetTransform();
  Transform* b = box->GetTransform();
  // The plate hangs low in the box, so the enlarged copy's price above it stays readable.
  constexpr float kPlateY = -88;
  AddUISlicedSprite(UIChild("Plate", b, {0, kPlateY, 0.1f}), kShopCollection, "shopTitlePlate", 420, 120, 20);
  focus->labelTitle = AddUILabel(UIChild("LabelTitle", b, {0, kPlateY + 34, -0.1f}), 30, 380, 40);
  Transform* rows = UIChild("Guaranteed", b, {0, kPlateY - 16, -0.1f})->GetTransform();
  Label* count = nullptr;
  focus->containerGuaranteedItemsQuantityRare = Box("Rare", rows, "cardsStackRare", &count);
  focus->labelGuaranteedItemsQuantityRare = count;
  focus->containerGuaranteedItemsQuantityEpic = Box("Epic", rows, "cardsStackEpic", &count);
  focus->labelGuaranteedItemsQuantityEpic = count;
  focus->containerGuaranteedItemsQuantityLegendary = Box("Legendary", rows, "cardsStackLegendary", &count);
  focus->labelGuaranteedItemsQuantityLegendary = count;
  tweens->PrepareLayer();
}

}  // namespace Quenthal
