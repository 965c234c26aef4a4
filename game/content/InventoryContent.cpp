#include "game/content/InventoryContent.h"

#include <string>

#include "app/popups/PopupController.h"
#include "app/widgets/icons/UIClassAvatarSetter.h"
#include "combat/rig/RigEquipEffect.h"
#include "core/localization/TextMeshOutline.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/resources/Resources.h"
#include "engine/ui/SlicedSprite.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UIItem.h"
#include "game/content/HeroStatisticsContent.h"
#include "game/content/InventoryItemListContent.h"
#include "game/content/ItemIconPrefabs.h"
#include "game/content/PopupPrefabs.h"
#include "game/content/UIAtlases.h"
#include "game/content/UIParts.h"
#include "screens/inventory/EQManager.h"
#include "screens/inventory/InventoryClassSlot.h"
#include "screens/inventory/InventoryClassSlotsController.h"
#include "screens/inventory/InventoryItemScrollManager.h"
#include "screens/inventory/InventoryPopupControllerNew.h"
#include "screens/inventory/UIHeroStatisticsController.h"

namespace Quenthal {
namespace {

using Label = Orvandel::Localization::TextMeshOutline;
using Screen = InventoryPopupControllerNew;

constexpr const char* kPortraits = UIClassAvatarSetter::PortraitCollection;
// Columns and rows of the layout, in UI units from the screen's centre.
constexpr float kLeftX = -500, kTopY = 232;
constexpr float kWornX = 215, kWornTopY = 110, kWornBottomY = -60;
constexpr float kStatsX = 470, kStatsY = 262;
constexpr float kTalismanY = 30;
constexpr float kListY = -190;
constexpr float kCircle = 92;
// The talisman view is laid out in the units of its inner heights (320, 414)
// and drawn at this scale.
constexpr float kTalismanScale = 0.42f;
constexpr float kTalismanWidth = 700;

Label* LabelAt(const char* name, Engine::Transform* parent, Engine::Vector3 at, int pixels, float width) {
  return AddUILabel(UIChild(name, parent, at), pixels, width, pixels * 1.4f);
}

Engine::UIItem* IconButton(const char* name, Engine::Transform* parent, Engine::Vector3 at, const char* sprite,
                           float size) {
  Engine::GameObject* button = UIChild(name, parent, at);
  AddUISprite(button, kInventoryCollection, sprite, size, size);
  return AddTapArea(button, size + 12, size + 12);
}

// One round class slot: frame, inside, portrait, name, lock and badge.
InventoryClassSlot* BuildClassSlot(InventoryClassSlotsController& row, Engine::Transform* parent, int slot) {
  const std::string name = "ClassSlot" + std::to_string(slot);
  Engine::GameObject* object = UIChild(name.c_str(), parent, {slot * (kCircle + 16), 0, 0});
  Engine::Transform* t = object->GetTransform();
  auto* s = object->AddComponent<InventoryClassSlot>();
  s->slotId = slot;
  s->inventoryClassSlotsController = &row;
  s->spriteBackgroundFrame =
      AddUISprite(UIChild("SpriteBackgroundFrame", t, {0, 0, 0}), kInventoryCollection, "InventoryClassFrame", kCircle,
                  kCircle);
  s->spriteBackgroundInside = AddUISprite(UIChild("SpriteBackgroundInside", t, {0, 0, -0.2f}), kInventoryCollection,
                                          "InventoryClassInside", kCircle - 12, kCircle - 12);
  Engine::GameObject* avatar = UIChild("AvatarSetter", t, {0, 0, -0.4f});
  Engine::Sprite* portrait = AddUISprite(avatar, kPortraits, "HumanWarrior_big_01");
  auto* setter = avatar->AddComponent<UIClassAvatarSetter>();
  setter->spriteAvatar = portrait;
  setter->avatarPos = {0, 2, -0.4f};
  setter->avatarScale = {0.36f, 0.36f, 1};
  s->avatarSetter = setter;
  Engine::GameObject* button = UIChild("ButtonAvatar", t, {0, 0, -0.6f});
  s->buttonAvatar = AddTapArea(button, kCircle, kCircle);
  // One outlined name: its key and its selection colours.
  Label* className = LabelAt("LabelCharacterClassName", t, {0, -kCircle / 2 - 12, -0.8f}, 18, kCircle + 10);
  s->labelCharacterClassName = className;
  s->labelClassName = className;
  Engine::GameObject* lock = UIChild("SpriteLock", t, {0, 0, -1});
  AddUISprite(lock, kInventoryCollection, "InventoryLock", 40, 40);
  lock->SetActive(false);
  s->spriteLock = lock;
  Engine::GameObject* badge = UIChild("ContainerUpgradesAvailableIndicator", t, {kCircle / 2 - 10, kCircle / 2 - 10, -1});
  AddUISprite(badge, kInventoryCollection, "InventoryBadge", 32, 32);
  s->labelUpgradesAvailableAmount = LabelAt("LabelUpgradesAvailableAmount", badge->GetTransform(), {0, 0, -0.2f}, 18, 28);
  badge->SetActive(false);
  s->containerUpgradesAvailableIndicator = badge;
  return s;
}

void BuildTalismanView(Screen& c, Engine::Transform* parent) {
  Engine::GameObject* talisman = UIChild("ContainerTalisman", parent, {kStatsX, kTalismanY, -1});
  talisman->GetTransform()->SetLocalScale({kTalismanScale, kTalismanScale, 1});
  c.containerTalisman = talisman;
  Engine::Transform* t = talisman->GetTransform();
  // Anchored at its top: the locked view is taller and grows downwards.
  Engine::GameObject* inside = UIChild("SpriteContainerSelectedTalismanBgInside", t, {0, 0, 0.4f});
  c.spriteContainerSelectedTalismanBgInside =
      AddUISlicedSprite(inside, kInventoryCollection, "InventoryTalismanInside", kTalismanWidth,
                        Screen::TalismanInsideHeightLocked, 24);
  c.labelTalismanName = LabelAt("LabelTalismanName", t, {0, 120, -0.5f}, 56, kTalismanWidth - 60);

  Engine::GameObject* locked = UIChild("ContainerTalismansLocked", t, {0, -40, -0.5f});
  AddUISprite(UIChild("Lock", locked->GetTransform(), {0, 20, 0}), kInventoryCollection, "InventoryLock", 110, 110);
  c.labelTextTalismanUnlock = AddUILabel(UIChild("LabelTextTalismanUnlock", locked->GetTransform(), {0, -100, -0.2f}),
                                         40, kTalismanWidth - 80, 120, true);
  c.containerTalismansLocked = locked;

  Engine::GameObject* selected = UIChild("ContainerSelectedTalisman", t, {0, -40, -0.5f});
  Engine::Transform* s = selected->GetTransform();
  c.spriteTalismanBackground = AddUISprite(UIChild("SpriteTalismanBackground", s, {-170, 0, 0}), kInventoryCollection,
                                           "backgroundRarityRare", 190, 190);
  c.spriteTalisman =
      AddUISprite(UIChild("SpriteTalisman", s, {-170, 0, -0.3f}), kInventoryCollection, "talismanIce", 150, 150);
  c.spriteTalismanSkill =
      AddUISprite(UIChild("SpriteTalismanSkill", s, {60, 10, -0.3f}), kInventoryCollection, "skillIce", 130, 130);
  c.labelTalismanLevel = LabelAt("LabelTalismanLevel", s, {60, -85, -5}, 40, 240);
  Engine::GameObject* arrow = UIChild("SpriteUpgradeArrow", s, {-90, 70, -0.6f});
  c.spriteUpgradeArrow = AddUISprite(arrow, kInventoryCollection, "InventoryUpgradeArrow", 60, 70);
  arrow->SetActive(false);
  Engine::GameObject* sparks = UIChild("PsTalismanUpgradeReady", s, {-170, 0, -0.8f});
  auto* ps = sparks->AddComponent<Engine::ParticleSystem>();
  ps->SetPlayOnAwake(false);
  ps->SetRateOverTime(12);
  ps->SetStartSize(14);
  ps->SetStartLifetime(0.8f);
  c.psTalismanUpgradeReady = ps;
  c.containerSelectedTalisman = selected;

  Engine::GameObject* none = UIChild("ContainerNoTalismanSelected", t, {0, -40, -0.5f});
  AddUISprite(UIChild("Empty", none->GetTransform(), {0, 0, 0}), kInventoryCollection, "InventoryTalismanEmpty", 170,
              170);
  none->SetActive(false);
  c.containerNoTalismanSelected = none;

  c.buttonSelectTalisman = IconButton("ButtonSelectTalisman", t, {kTalismanWidth / 2 - 70, -130, -1},
                                      "InventoryButtonTalisman", 96);
}

// The parts of one worn-item place: its frame and the anchor of its icon.
Engine::Transform* WornPlace(const char* name, Engine::Transform* parent, Engine::Vector3 at) {
  Engine::GameObject* place = UIChild(name, parent, at);
  AddUISprite(UIChild("Frame", place->GetTransform(), {0, 0, 0.3f}), kInventoryCollection, "InventorySlotFrame", 128,
              160);
  return place->GetTransform();
}

// The worn items' burst: a glow that flashes while its particles play.
Engine::GameObject* BuildEquipBurst(EnumEquipParticle kind) {
  Engine::GameObject* burst = UIChild(std::string(EquipParticleName(kind)).c_str(), nullptr, {0, 0, -2});
  AddUISprite(burst, kInventoryCollection, "InventoryEquipBurst", 150, 150);
  auto* ps = burst->AddComponent<Engine::ParticleSystem>();
  ps->SetPlayOnAwake(false);
  ps->SetLoop(false);
  ps->SetDuration(0.3f);
  ps->SetRateOverTime(60);
  ps->SetStartSpeed(120);
  ps->SetStartSize(16);
  ps->SetStartLifetime(0.6f);
  ps->SetStartColor(Engine::Color(1, 0.86f, 0.4f, 1));
  return burst;
}

}  // namespace

void BuildInventoryPopup(Engine::GameObject& root) {
  auto* popup = root.GetComponent<PopupController>();
  // The hub and the hero stay in sight around the screen's parts.
  popup->OverlayShowAlpha = 0;
  popup->AddDefaultOverlayClick = false;
  Engine::Transform* panel = popup->Content->GetTransform();
  if (auto* frame = popup->Content->GetComponent<Engine::SlicedSprite>()) frame->SetAlpha(0);
  if (Engine::Transform* bar = panel->Find("TitleBar")) bar->GetGameObject()->SetActive(false);
  if (auto* title = popup->Title.Get()) title->GetGameObject()->SetActive(false);

  // The screen hides itself as soon as it is made: its parts come after it.
  auto* c = root.AddComponent<Screen>();
  c->tweensController = root.AddComponent<InventoryPopupTweens>();
  c->popupController = popup;
  c->itemIconTemplate = kItemIconTemplate;

  c->buttonBack = IconButton("ButtonBack", panel, {-590, 300, -1}, "InventoryButtonBack", 72);

  // ---- Class slots, top left ----
  Engine::GameObject* rowObject = UIChild("SlotsController", panel, {kLeftX - 50, kTopY, -1});
  auto* row = rowObject->AddComponent<InventoryClassSlotsController>();
  row->popupController = c;
  row->colorSelectedInside = Engine::Color::FromBytes(255, 244, 214, 255);
  row->colorSelectedBorder = Engine::Color::FromBytes(122, 44, 6, 255);
  row->colorDeselectedInside = Engine::Color::FromBytes(205, 226, 255, 255);
  row->colorDeselectedBorder = Engine::Color::FromBytes(16, 22, 52, 255);
  for (int slot = 0; slot < 3; ++slot) row->slots[static_cast<size_t>(slot)] = BuildClassSlot(*row, rowObject->GetTransform(), slot);
  c->slotsController = row;

  // ---- Ingots and the side buttons, left ----
  Engine::GameObject* ingots = UIChild("ContainerIngots", panel, {kLeftX, 100, -1});
  AddUISlicedSprite(ingots, kInventoryCollection, "InventoryIngotCounter", 190, 52, 20);
  AddUISprite(UIChild("Icon", ingots->GetTransform(), {-72, 0, -0.3f}), "Icons", "iconCurrencyIngots", 44, 44);
  c->labelCurrencyIngots = LabelAt("LabelCurrencyIngots", ingots->GetTransform(), {18, 0, -0.3f}, 26, 120);
  c->ingotsAnimationPlace = UIChild("IngotsAnimationPlace", ingots->GetTransform(), {-72, 0, -0.5f})->GetTransform();
  c->buttonSelectCharacters =
      IconButton("ButtonSelectCharacters", panel, {kLeftX - 50, 10, -1}, "InventoryButtonHeroes", 80);
  c->buttonSwapInventory = IconButton("ButtonSwapInventory", panel, {kLeftX + 50, 10, -1}, "InventoryButtonSwap", 80);
  Engine::UIItem* evolve = IconButton("ButtonEvolveAll", panel, {kLeftX, -90, -1}, "InventoryButtonEvolveAll", 96);
  evolve->GetGameObject()->SetActive(false);
  c->buttonEvolveAll = evolve;

  // ---- The worn items, both sides of the hero ----
  c->itemIconSlotPlaceHelmet = WornPlace("ItemIconSlotPlaceHelmet", panel, {-kWornX, kWornTopY, -1});
  c->itemIconSlotPlaceArmor = WornPlace("ItemIconSlotPlaceArmor", panel, {-kWornX, kWornBottomY, -1});
  c->itemIconSlotPlaceWeapon = WornPlace("ItemIconSlotPlaceWeapon", panel, {kWornX, kWornTopY, -1});
  c->itemIconSlotPlaceAdditionalGear = WornPlace("ItemIconSlotPlaceAdditionalGear", panel, {kWornX, kWornBottomY, -1});

  // ---- Statistics and the talisman, right; the list, bottom ----
  BuildTalismanView(*c, panel);
  Engine::GameObject* stats = UIChild("HeroStatisticsPlace", panel, {kStatsX, kStatsY, -3});
  c->heroStatisticsController = BuildHeroStatisticsPanel(*stats);
  Engine::GameObject* list = UIChild("ItemListPlace", panel, {-kInventoryItemListWidth / 2, kListY, -1});
  c->scrollManager = BuildInventoryItemList(*list);
}

PopupFrameSpec InventoryPopupFrame() {
  PopupFrameSpec frame = TitledPanel("", 1280, 720, false);
  frame.closeButton = false;
  return frame;
}

void RegisterEquipEffectTemplates() {
  Engine::Templates::Register(RigEquipEffect::EquipEffectTemplatePath, [] {
    Engine::GameObject* effect = Engine::GameObject::Create("EquipEffect");
    effect->AddComponent<EQManager>();
    return effect;
  });
  for (int32_t k = 0; k < static_cast<int32_t>(EnumEquipParticle::Count); ++k) {
    const auto kind = static_cast<EnumEquipParticle>(k);
    Engine::Templates::Register(EQManager::ParticlePath(kind), [kind] { return BuildEquipBurst(kind); });
  }
}

}  // namespace Quenthal
