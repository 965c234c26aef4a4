/*
 * Builds the inventory screen's objects in code and hands each one to the component that drives
 * it. BuildInventoryPopup first puts the screen and its tweens on the popup's root, then adds the
 * groups under the popup's content, using the helpers for labels, buttons, class slots, worn
 * places and the talisman view. The screen and the tweens often hold pointers to the same part, so
 * replacing a part means updating both. The tweens' shown positions are also read here to place
 * the anchors, so the tweens must exist before the moving groups. The equip effects are separate:
 * they are registered as templates and built by path.
 */
#include "game/content/InventoryContent.h"

#include <string>

#include "app/popups/PopupController.h"
#include "app/widgets/SpriteGrayscale.h"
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
#include "game/content/MotionAnchors.h"
#include "game/content/PopupPrefabs.h"
#include "game/content/UIAtlases.h"
#include "game/content/UIParts.h"
#include "game/content/UITutorialElementContent.h"
#include "screens/inventory/EQManager.h"
#include "screens/inventory/InventoryClassSlot.h"
#include "screens/inventory/InventoryClassSlotsController.h"
#include "screens/inventory/InventoryItemScrollManager.h"
#include "screens/inventory/InventoryPopupControllerNew.h"
#include "screens/inventory/InventoryPopupTweens.h"
#include "screens/inventory/UIHeroStatisticsController.h"

namespace Quenthal {
namespace {

using Label = Orvandel::Localization::TextMeshOutline;
using Screen = InventoryPopupControllerNew;

constexpr const char* kPortraits = UIClassAvatarSetter::PortraitCollection;
// Columns and rows of the layout, in UI units from the screen's centre.
constexpr float kLeftX = -500, kTopY = 232;
// The frames are 128 by 160, so the rows at 110 and -60 leave 10 units between them: the upper
// frame ends at 30 and the lower begins at 20.
constexpr float kWornX = 215, kWornTopY = 110, kWornBottomY = -60;
// The x is the shown place of the whole right column on the panel; the y is counted inside that
// column.
constexpr float kStatsX = 470, kStatsY = 262;
constexpr float kTalismanY = 30;
constexpr float kListY = -190;
// The slot's parts are sized from this: the inside is 80 across, the slots stand 108 apart and the
// name hangs 58 below the centre.
constexpr float kCircle = 92;
// The talisman view is laid out in the units of its inner heights (320, 414)
// and drawn at this scale.
constexpr float kTalismanScale = 0.42f;
// Drawn at 0.42 this is 294 units, so around the column's centre at 470 it reaches from 323 to
// 617, inside the screen's edge at 640.
constexpr float kTalismanWidth = 700;

// The label's box is 1.4 times the letter size high, room for one line: 18 pixels give 25.2 units.
Label* LabelAt(const char* name, Engine::Transform* parent, Engine::Vector3 at, int pixels, float width) {
  return AddUILabel(UIChild(name, parent, at), pixels, width, pixels * 1.4f);
}

// The tap area is 12 units larger than the picture, 6 on each side, so a button of size 72 takes
// taps over 84. Neighbouring buttons must be spaced by the larger figure.
Engine::UIItem* IconButton(const char* name, Engine::Transform* parent, Engine::Vector3 at, const char* sprite,
                           float size) {
  Engine::GameObject* button = UIChild(name, parent, at);
  AddUISprite(button, kInventoryCollection, sprite, size, size);
  return AddTapArea(button, size + 12, size + 12);
}

// One round class slot: frame, inside, portrait, name, lock and badge.
InventoryClassSlot* BuildClassSlot(InventoryClassSlotsController& row, Engine::Transform* parent, int slot) {
  const std::string name = "ClassSlot" + std::to_string(slot);
  // Slots are placed from the first one's centre, at x 0, 108 and 216, so the row grows to the
  // right of its own origin.
  Engine::GameObject* object = UIChild(name.c_str(), parent, {slot * (kCircle + 16), 0, 0});
  Engine::Transform* t = object->GetTransform();
  auto* s = object->AddComponent<InventoryClassSlot>();
  s->slotId = slot;
  s->inventoryClassSlotsController = &row;
  // The parts step towards the viewer as z falls: frame 0, inside -0.2, portrait -0.4, tap area
  // -0.6, name -0.8, lock and badge -1. A new part needs a z between its neighbours, or it hides
  // them.
  s->spriteBackgroundFrame =
      AddUISprite(UIChild("SpriteBackgroundFrame", t, {0, 0, 0}), kInventoryCollection, "InventoryClassFrame", kCircle,
                  kCircle);
  s->spriteBackgroundInside = AddUISprite(UIChild("SpriteBackgroundInside", t, {0, 0, -0.2f}), kInventoryCollection,
                                          "InventoryClassInside", kCircle - 12, kCircle - 12);
  Engine::GameObject* avatar = UIChild("AvatarSetter", t, {0, 0, -0.4f});
  Engine::Sprite* portrait = AddUISprite(avatar, kPortraits, "HumanWarrior_big_01");
  auto* setter = avatar->AddComponent<UIClassAvatarSetter>();
  setter->spriteAvatar = portrait;
  // The z repeats the avatar object's own -0.4, so the portrait keeps its layer between the inside
  // and the name if the setter writes this position.
  setter->avatarPos = {0, 2, -0.4f};
  setter->avatarScale = {0.36f, 0.36f, 1};
  s->avatarSetter = setter;
  Engine::GameObject* button = UIChild("ButtonAvatar", t, {0, 0, -0.6f});
  s->buttonAvatar = AddTapArea(button, kCircle, kCircle);
  // One outlined name: its key and its selection colours.
  Label* className = LabelAt("LabelCharacterClassName", t, {0, -kCircle / 2 - 12, -0.8f}, 18, kCircle + 10);
  // Both fields point at the same label, so whatever is written through one shows through the
  // other.
  s->labelCharacterClassName = className;
  s->labelClassName = className;
  Engine::GameObject* lock = UIChild("SpriteLock", t, {0, 0, -1});
  AddUISprite(lock, kInventoryCollection, "InventoryLock", 40, 40);
  // The lock is built inactive, and so is the badge below, so a fresh slot shows neither until its
  // object is switched on through the slot's field.
  lock->SetActive(false);
  s->spriteLock = lock;
  // The offset is 46 - 10 = 36 both ways, about 51 from the centre, which puts the badge's middle
  // just outside the circle's rim of 46.
  Engine::GameObject* badge = UIChild("ContainerUpgradesAvailableIndicator", t, {kCircle / 2 - 10, kCircle / 2 - 10, -1});
  AddUISprite(badge, kInventoryCollection, "InventoryBadge", 32, 32);
  // The number is a child of the badge, so switching the badge off hides it as well.
  s->labelUpgradesAvailableAmount = LabelAt("LabelUpgradesAvailableAmount", badge->GetTransform(), {0, 0, -0.2f}, 18, 28);
  badge->SetActive(false);
  s->containerUpgradesAvailableIndicator = badge;
  return s;
}

// Three alternative contents, locked, selected and empty, share the place (0, -40). The first two
// are left active here and the empty one is not, so showing one state means setting all three.
void BuildTalismanView(Screen& c, Engine::Transform* column) {
  Engine::GameObject* talisman = UIChild("ContainerTalisman", column, {0, kTalismanY, -1});
  // The scale sits on the container alone, so everything below is given in unscaled units: the
  // 96-unit button comes out about 40 wide.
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
  // LabelAt would allow 40 * 1.4 = 56 units of height; this text needs 120, so the label is added
  // directly.
  c.labelTextTalismanUnlock = AddUILabel(UIChild("LabelTextTalismanUnlock", locked->GetTransform(), {0, -100, -0.2f}),
                                         40, kTalismanWidth - 80, 120, true);
  c.containerTalismansLocked = locked;

  Engine::GameObject* selected = UIChild("ContainerSelectedTalisman", t, {0, -40, -0.5f});
  Engine::Transform* s = selected->GetTransform();
  // The pictures named here are starting ones; the screen keeps the sprites' pointers to change
  // them.
  c.spriteTalismanBackground = AddUISprite(UIChild("SpriteTalismanBackground", s, {-170, 0, 0}), kInventoryCollection,
                                           "backgroundRarityRare", 190, 190);
  c.spriteTalisman =
      AddUISprite(UIChild("SpriteTalisman", s, {-170, 0, -0.3f}), kInventoryCollection, "talismanIce", 150, 150);
  c.spriteTalismanSkill =
      AddUISprite(UIChild("SpriteTalismanSkill", s, {60, 10, -0.3f}), kInventoryCollection, "skillIce", 130, 130);
  // At z -5 the level stands in front of the skill picture, the arrow, the particles and even the
  // select button at -1. The container's z scale is 1, so these depths are not shrunk.
  c.labelTalismanLevel = LabelAt("LabelTalismanLevel", s, {60, -85, -5}, 40, 240);
  Engine::GameObject* arrow = UIChild("SpriteUpgradeArrow", s, {-90, 70, -0.6f});
  c.spriteUpgradeArrow = AddUISprite(arrow, kInventoryCollection, "InventoryUpgradeArrow", 60, 70);
  arrow->SetActive(false);
  Engine::GameObject* sparks = UIChild("PsTalismanUpgradeReady", s, {-170, 0, -0.8f});
  auto* ps = sparks->AddComponent<Engine::ParticleSystem>();
  // The sparks wait for a call through the screen's pointer. At 12 a second, each living 0.8 s,
  // about 10 are alive at once.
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

  // The button hangs on the view itself, not on one of the three contents, so it stays whichever
  // is shown. Its centre at x 280 leaves its tap area's edge at 334, inside the panel's 350.
  c.buttonSelectTalisman = IconButton("ButtonSelectTalisman", t, {kTalismanWidth / 2 - 70, -130, -1},
                                      "InventoryButtonTalisman", 96);
}

// The parts of one worn-item place: its frame and the anchor of its icon.
Engine::Transform* WornPlace(const char* name, Engine::Transform* parent, Engine::Vector3 at) {
  // The frame lies 0.3 behind the returned transform, so an icon put at that transform's origin is
  // drawn in front of it.
  Engine::GameObject* place = UIChild(name, parent, at);
  AddUISprite(UIChild("Frame", place->GetTransform(), {0, 0, 0.3f}), kInventoryCollection, "InventorySlotFrame", 128,
              160);
  return place->GetTransform();
}

// The worn items' burst: a glow that flashes while its particles play.
Engine::GameObject* BuildEquipBurst(EnumEquipParticle kind) {
  // The burst is made without a parent, so whoever asks for it must place it. The temporary string
  // lasts to the end of this statement, long enough for the call.
  Engine::GameObject* burst = UIChild(std::string(EquipParticleName(kind)).c_str(), nullptr, {0, 0, -2});
  AddUISprite(burst, kInventoryCollection, "InventoryEquipBurst", 150, 150);
  auto* ps = burst->AddComponent<Engine::ParticleSystem>();
  // One short shower: 0.3 s at 60 a second gives about 18 particles, and the last ones die near
  // 0.9 s. It neither starts by itself nor repeats.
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

// The root must already carry a PopupController with its Content made, since both are used at once
// without a check.
void BuildInventoryPopup(Engine::GameObject& root) {
  auto* popup = root.GetComponent<PopupController>();
  OpenOverHub(*popup);
  Engine::Transform* panel = popup->Content->GetTransform();

  // The screen hides itself as soon as it is made: its parts come after it.
  auto* c = root.AddComponent<Screen>();
  // Both components are on the root before the parts below exist, so nothing they do while waking
  // may count on the fields filled in later.
  auto* tweens = root.AddComponent<InventoryPopupTweens>();
  c->tweensController = tweens;
  tweens->inventoryPopupController = c;
  c->popupController = popup;
  c->itemIconTemplate = kItemIconTemplate;

  // Each moving part sits in an anchor placed so that its shown place is
  // where the layout wants it; its hidden place is past the screen's edge.
  const InventoryPopupTweens& at = *tweens;
  // The anchor takes the shown y away and the button adds it back, so the button stands at 300
  // whatever ePosButtonClose is; in x, -633 + 43 gives -590. The other anchored groups use the
  // same sum.
  Engine::Transform* closeAnchor = MotionAnchor("AnchorButtonBack", panel, {-633, 300 - at.ePosButtonClose, -1});
  c->buttonBack = IconButton("ButtonBack", closeAnchor, {43, at.ePosButtonClose, 0}, "InventoryButtonBack", 72);
  // After the upgrade lesson the hand shows the way back to the hub.
  AddTutorialHighlight(c->buttonBack->GetGameObject(), EnumUITutorialElements::inventoryButtonBack, 72, 72);
  // The tweens get the button's transform, not the anchor's, because their positions are counted
  // from the anchor.
  tweens->buttonClose = c->buttonBack->GetTransform();

  // ---- Class slots, top left ----
  Engine::Transform* slotsAnchor =
      MotionAnchor("AnchorHeroAvatars", panel, {kLeftX - 50, kTopY - at.ePosContainerHeroAvatars, -1});
  Engine::GameObject* rowObject = UIChild("SlotsController", slotsAnchor, {0, at.ePosContainerHeroAvatars, 0});
  auto* row = rowObject->AddComponent<InventoryClassSlotsController>();
  row->popupController = c;
  // The colours are kept on the row, one set for all its slots.
  row->colorSelectedInside = Engine::Color::FromBytes(255, 244, 214, 255);
  row->colorSelectedBorder = Engine::Color::FromBytes(122, 44, 6, 255);
  row->colorDeselectedInside = Engine::Color::FromBytes(205, 226, 255, 255);
  row->colorDeselectedBorder = Engine::Color::FromBytes(16, 22, 52, 255);
  for (int slot = 0; slot < 3; ++slot) row->slots[static_cast<size_t>(slot)] = BuildClassSlot(*row, rowObject->GetTransform(), slot);
  c->slotsController = row;
  tweens->containerHeroAvatars = rowObject->GetTransform();
  // The tweens name the three slots one by one, so a different number of slots needs changes here
  // as well as in the loop.
  tweens->containerHeroAvatar1 = row->slots[0]->GetTransform();
  tweens->containerHeroAvatar2 = row->slots[1]->GetTransform();
  tweens->containerHeroAvatar3 = row->slots[2]->GetTransform();

  // ---- Ingots and the side buttons, left ----
  Engine::GameObject* ingots = UIChild("ContainerIngots", panel, {kLeftX, 100, -1});
  // The counter sits straight on the panel without an anchor; the tweens get its sprites and label
  // rather than a transform.
  tweens->spriteBackgroundCurrencyIngots =
      AddUISlicedSprite(ingots, kInventoryCollection, "InventoryIngotCounter", 190, 52, 20);
  tweens->spriteIconCurrencyIngots =
      AddUISprite(UIChild("Icon", ingots->GetTransform(), {-72, 0, -0.3f}), "Icons", "iconCurrencyIngots", 44, 44);
  Label* ingotsLabel = LabelAt("LabelCurrencyIngots", ingots->GetTransform(), {18, 0, -0.3f}, 26, 120);
  c->labelCurrencyIngots = ingotsLabel;
  tweens->labelCurrencyIngots = ingotsLabel;
  // It has the icon's x and lies 0.2 in front of it, so what is placed here appears over the ingot
  // icon.
  c->ingotsAnimationPlace = UIChild("IngotsAnimationPlace", ingots->GetTransform(), {-72, 0, -0.5f})->GetTransform();
  // The hero-selection button: a round face the screen turns yellow or grey,
  // the two figures (greyed with it) and its caption.
  c->buttonSelectCharacters =
      IconButton("ButtonSelectCharacters", panel, {kLeftX - 50, 10, -1}, "buttonCircleYellow", 80);
  tweens->buttonSelectCharacters = c->buttonSelectCharacters->GetTransform();
  Engine::Transform* heroes = c->buttonSelectCharacters->GetTransform();
  // This works because IconButton puts the sprite and the tap area on the same object.
  tweens->spriteSelectCharactersBackground = c->buttonSelectCharacters->GetGameObject()->GetComponent<Engine::Sprite>();
  Engine::Sprite* figures =
      AddUISprite(UIChild("Icon", heroes, {0, 2, -0.3f}), kInventoryCollection, "InventoryButtonHeroesFigure", 64, 64);
  // Set here as well: the screen's tweens look for it as they wake, before this part is built.
  tweens->grayscaleSelectCharactersIcon = figures->GetGameObject()->AddComponent<SpriteGrayscale>();
  tweens->spriteSelectCharactersIcon = figures;
  Label* heroesLabel = LabelAt("Label", heroes, {0, -50, -0.5f}, 16, 96);
  heroesLabel->SetText("ID_SELECT_HERO");
  tweens->labelSelectCharacters = heroesLabel;
  // The two buttons stand 100 apart around kLeftX with tap areas 92 wide, which leaves 8 units
  // between them.
  c->buttonSwapInventory = IconButton("ButtonSwapInventory", panel, {kLeftX + 50, 10, -1}, "InventoryButtonSwap", 80);
  Engine::Transform* evolveAnchor =
      MotionAnchor("AnchorButtonEvolveAll", panel, {kLeftX, -90 - InventoryPopupTweens::PosButtonEvolveAllIn, -1});
  // Shown at y -90, its tap area of 108 reaches up to -36, just where those of the two buttons
  // above end. Enlarging either makes them overlap.
  Engine::UIItem* evolve = IconButton("ButtonEvolveAll", evolveAnchor, {0, InventoryPopupTweens::PosButtonEvolveAllIn, 0},
                                      "InventoryButtonEvolveAll", 96);
  // The button starts inactive, yet the screen and the tweens keep its pointers, so it can be
  // switched on later without building it again.
  evolve->GetGameObject()->SetActive(false);
  c->buttonEvolveAll = evolve;
  tweens->buttonEvolveAll = evolve->GetTransform();

  // ---- The worn items, both sides of the hero, coming in together from the right ----
  constexpr float kEquipmentY = -25;
  // Both offsets cancel, so the shown container stands at the panel's centre and the worn places'
  // coordinates are panel coordinates: the helmet is at (-215, 110). kEquipmentY must stay the
  // same in both lines, or the group shifts.
  Engine::Transform* equipmentAnchor =
      MotionAnchor("AnchorEquipmentSlots", panel, {-at.ePosContainerEquipmentSlots, -kEquipmentY, 0});
  Engine::Transform* equipment =
      UIChild("ContainerEquipmentSlots", equipmentAnchor, {at.ePosContainerEquipmentSlots, kEquipmentY, 0})
          ->GetTransform();
  tweens->containerEquipmentSlots = equipment;
  c->itemIconSlotPlaceHelmet = WornPlace("ItemIconSlotPlaceHelmet", equipment, {-kWornX, kWornTopY, -1});
  c->itemIconSlotPlaceArmor = WornPlace("ItemIconSlotPlaceArmor", equipment, {-kWornX, kWornBottomY, -1});
  c->itemIconSlotPlaceWeapon = WornPlace("ItemIconSlotPlaceWeapon", equipment, {kWornX, kWornTopY, -1});
  c->itemIconSlotPlaceAdditionalGear =
      WornPlace("ItemIconSlotPlaceAdditionalGear", equipment, {kWornX, kWornBottomY, -1});
  // The tweens take the same four places as objects, while the screen keeps their transforms.
  tweens->containerEquipmentSlotHelmet = c->itemIconSlotPlaceHelmet->GetGameObject();
  tweens->containerEquipmentSlotArmor = c->itemIconSlotPlaceArmor->GetGameObject();
  tweens->containerEquipmentSlotWeapon = c->itemIconSlotPlaceWeapon->GetGameObject();
  tweens->containerEquipmentSlotAdditionalGear = c->itemIconSlotPlaceAdditionalGear->GetGameObject();
  // The size repeats the frame's 128 by 160 from WornPlace, so the two must be changed together.
  AddTutorialHighlight(c->itemIconSlotPlaceWeapon->GetGameObject(), EnumUITutorialElements::inventoryWeaponSlot, 128,
                       160);

  // ---- Statistics and the talisman, one column at the right edge; the list, bottom ----
  Engine::Transform* column = MirroredPart(
      "ContainerHeroStatistics",
      MirroredMotionAnchor("AnchorHeroStatistics", panel, {kStatsX + at.ePosContainerHeroStatistics, 0, 0}),
      {at.ePosContainerHeroStatistics, 0, 0});
  // The shown x is added to the anchor's place here, not taken away, because a mirrored anchor
  // counts x backwards: 470 + e - e is 470 again. The talisman and the statistics are both
  // children of this column, so one movement carries them.
  tweens->containerHeroStatistics = column;
  BuildTalismanView(*c, column);
  Engine::GameObject* stats = UIChild("HeroStatisticsPlace", column, {0, kStatsY, -3});
  c->heroStatisticsController = BuildHeroStatisticsPanel(*stats);
  Engine::Transform* listAnchor = MotionAnchor("AnchorScrollItems", panel, {0, kListY - at.ePosContainerScrollItems, 0});
  // The list is shifted left by half its width, which centres content that runs from its left end.
  Engine::GameObject* list =
      UIChild("ItemListPlace", listAnchor, {-kInventoryItemListWidth / 2, at.ePosContainerScrollItems, -1});
  c->scrollManager = BuildInventoryItemList(*list);
  tweens->containerScrollItems = list->GetTransform();
}

// The panel covers the whole 1280 by 720 screen, and its own close button is off because
// ButtonBack does that work.
PopupFrameSpec InventoryPopupFrame() {
  PopupFrameSpec frame = TitledPanel("", 1280, 720, false);
  frame.closeButton = false;
  return frame;
}

// This must run before an effect is first asked for by these paths.
void RegisterEquipEffectTemplates() {
  Engine::Templates::Register(RigEquipEffect::EquipEffectTemplatePath, [] {
    Engine::GameObject* effect = Engine::GameObject::Create("EquipEffect");
    effect->AddComponent<EQManager>();
    return effect;
  });
  // The loop relies on the kinds being numbered from 0 without gaps, with Count last; a new kind
  // before Count is then registered too, provided it has a path and a name.
  for (int32_t k = 0; k < static_cast<int32_t>(EnumEquipParticle::Count); ++k) {
    const auto kind = static_cast<EnumEquipParticle>(k);
    // The kind is captured by value because the function is kept after this turn of the loop ends;
    // a reference would point at a variable that is gone.
    Engine::Templates::Register(EQManager::ParticlePath(kind), [kind] { return BuildEquipBurst(kind); });
  }
}

}  // namespace Quenthal
