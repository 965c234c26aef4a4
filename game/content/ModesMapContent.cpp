/*
 * Builds the whole modes map in code, with no scene file behind it: a map object with its
 * controller and tweens, an inactive arena holding the buildings, and above them the overlay,
 * close button and cross-fade cover. The buildings share one recipe, Dress, which adds the typed
 * component, its common sprites and its tap area; the specific builders then add what only their
 * house has. Finished parts are stored in the fields of the controller and the tweens, which both
 * work on the same objects. Only when these are wired do the closing PrepareScreen and
 * FinishCreation calls run, in that order.
 */
#include "game/content/ModesMapContent.h"

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "core/localization/TextMeshOutline.h"
#include "engine/animation/SpriteAnimator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteCollection.h"
#include "engine/ui/UIHitArea.h"
#include "engine/ui/UIItem.h"
#include "engine/ui/UIScrollArea.h"
#include "game/content/FrameAnimators.h"
#include "game/content/SceneChangeContent.h"
#include "game/content/UIAtlases.h"
#include "game/content/UIParts.h"
#include "game/content/UITutorialElementContent.h"
#include "screens/modes/ModesMapPopupController.h"
#include "screens/modes/ModesMapPopupTweens.h"
#include "screens/modes/map/ModesMapHouseClips.h"
#include "screens/modes/map/UIButtonModesEnchantments.h"
#include "screens/modes/map/UIButtonModesPlainBuildings.h"
#include "screens/modes/map/UIButtonModesPotions.h"
#include "screens/modes/map/UIButtonModesWorldBoss.h"

namespace Quenthal {
namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::Sprite;
using Engine::Transform;
using Engine::Vector3;
using Label = Orvandel::Localization::TextMeshOutline;

constexpr const char* kM = kModesMapCollection;
// Half of the 720-unit screen height; the map, cover, overlay and drag area take their heights
// from it.
constexpr float kUIHalfHeight = 360;
// Where each building's ribbon rests, below its house.
constexpr float kRibbonAnchorY = -100;

Sprite* SpriteAt(const char* name, Transform* parent, Vector3 at, const char* picture, float width = 0,
                 float height = 0) {
  return AddUISprite(UIChild(name, parent, at), kM, picture, width, height);
}

// A flip-book of the collection's frames, played on demand; the last frame
// carries the "end" event when `endEvent`.
Engine::SpriteAnimator* Animated(Sprite* sprite, const char* clipName, const char* framePrefix, int frames, float fps,
                                 bool loop, bool endEvent) {
  // Frames are numbered from 1 in the collection, so "smoke" with 6 frames gives smoke1 to smoke6.
  // Every one of these names has to exist there.
  std::vector<std::string> names;
  for (int i = 1; i <= frames; ++i) names.push_back(framePrefix + std::to_string(i));
  std::vector<std::pair<size_t, const char*>> events;
  // Event positions count from 0: with 5 frames the event sits at index 4, on the picture numbered
  // 5. It needs at least one frame, as the size less one would wrap round on an empty list.
  if (endEvent) events.emplace_back(names.size() - 1, ModesMapHouses::EndEventName);
  return AddFrameAnimator(sprite, kM, clipName, names, fps,
                          loop ? Engine::SpriteWrapMode::Loop : Engine::SpriteWrapMode::Once, events);
}

Label* RibbonLabel(const char* name, Transform* parent, Vector3 at, int pixels, float width) {
  Label* label = LabelAt(name, parent, at, pixels, width, 40);
  label->SetColor(Color::FromBytes(255, 243, 212, 255));
  label->SetOutlineColor(Color::FromBytes(70, 34, 20, 255));
  return label;
}

// What Dress needs to know of a house. The other sizes follow from width and height: 210 by 200
// gives an outline of 254 by 240 and a tap area of 210 by 230.
struct Footprint {
  const char* picture;
  float width, height;
  Color outline;
};

// The parts every building has: the outline behind the house, the house,
// the ribbon with the name, and the lock with its level (hidden with it).
template <class Building>
Building* Dress(GameObject* object, const Footprint& look, const char* nameKey, float ribbonAnchorY) {
  auto* building = object->AddComponent<Building>();
  Transform* t = object->GetTransform();
  Sprite* outline = SpriteAt("Outline", t, {0, 6, 0.05f}, "buildingOutline", look.width + 44, look.height + 40);
  // Keeps the building's colour but starts fully transparent, so that showing the outline later is
  // only a matter of raising its alpha.
  outline->SetColor(look.outline.WithAlpha(0));
  building->spriteModeButtonOutline = outline;
  building->spritesOnLockState.emplace_back(SpriteAt("House", t, {0, 6, 0}, look.picture, look.width, look.height));
  // The anchor holds the resting height while the ribbon itself starts at local 0, so a motion of
  // the ribbon works in offsets and need not know which building it belongs to.
  Transform* anchor = UIChild("RibbonAnchor", t, {0, ribbonAnchorY, -0.1f})->GetTransform();
  Transform* ribbon = UIChild("ContainerModeRibbon", anchor, {0, 0, 0})->GetTransform();
  building->containerModeRibbon = ribbon;
  building->spriteModeRibbon = SpriteAt("Ribbon", ribbon, {0, 0, 0}, "ribbon", 230, 58);
  Label* name = RibbonLabel("LabelModeName", ribbon, {0, 4, -0.05f}, 22, 180);
  // This takes a localization key, unlike the badge's mark, whose literal "!" is set with
  // SetTextDirectly.
  name->SetText(nameKey);
  building->labelModeName = name;
  Sprite* lock = SpriteAt("Lock", t, {0, 26, -0.15f}, "lock", 54, 64);
  // Hidden by alpha and not by deactivation, so the lock stays an active object that can be faded
  // in.
  lock->SetAlpha(0);
  building->spriteLock = lock;
  building->labelLockedLevel = RibbonLabel("LabelLockedLevel", lock->GetTransform(), {0, -46, -0.05f}, 20, 150);
  // Placed on the building's own object because ItemOf later looks for the UIItem there; on a
  // child, the map's button fields would end up null.
  AddTapArea(object, look.width, look.height + 30);
  return building;
}

// Works for any building class that has the three notification fields. The badge starts inactive,
// and its label is a child, so switching `containerNotification` shows or hides both.
template <class Building>
void Badge(Building& building, Transform* t, Vector3 at) {
  GameObject* badge = UIChild("ContainerNotification", t, at);
  building.containerNotification = badge;
  building.spriteNotification = AddUISprite(badge, kM, "badge", 44, 44);
  Label* mark = LabelAt("LabelNotification", badge->GetTransform(), {0, 2, -0.05f}, 26, 36, 36);
  mark->SetTextDirectly("!");
  building.labelNotification = mark;
  badge->SetActive(false);
}

GameObject* Place(const char* buttonName, Transform* container, Vector3 at) { return UIChild(buttonName, container, at); }

Engine::UIItem* ItemOf(GameObject* object) { return object->GetComponent<Engine::UIItem>(); }

UIButtonModesPotions* BuildPotions(Transform* container) {
  GameObject* object = Place("ButtonModePotionsCreation", container, {-430, 120, 0});
  auto* house = Dress<UIButtonModesPotions>(object, {"buildingPotions", 210, 200, Color::FromBytes(120, 255, 150)},
                                            "ID_HEROVALLEY_MODE_POTIONS", kRibbonAnchorY);
  Transform* t = object->GetTransform();
  Sprite* lights = SpriteAt("WindowLights", t, {-8, -6, -0.02f}, "windowLights", 120, 70);
  // Alpha 153 of 255 makes the lit windows 60 per cent opaque from the start; the explosion flash
  // in front of them starts invisible.
  lights->SetColor(Color::FromBytes(150, 255, 120, 153));
  house->spriteWindowLights = lights;
  Sprite* flash = SpriteAt("WindowLightsExplosion", t, {-8, -6, -0.03f}, "windowLightsExplosion", 150, 100);
  flash->SetAlpha(0);
  house->spriteWindowLightsExplosion = flash;
  Sprite* smoke = SpriteAt("ChimneySmoke", t, {52, 140, -0.02f}, "smoke1", 60, 90);
  // The chimney smoke is the one looping clip on the map and carries no end event: 6 frames at 8 a
  // second repeat every 0.75 seconds.
  house->spriteAnimatedChimneySmoke = Animated(smoke, "ChimneySmoke", "smoke", 6, 8, true, false);
  // The pointer to member lets one table row name the house field its animator goes into, so the
  // four explosions share a single loop.
  struct Blast {
    const char* name;
    Vector3 at;
    float size;
    Engine::Handle<Engine::SpriteAnimator> UIButtonModesPotions::*field;
  };
  const Blast blasts[] = {
      {"ChimneyExplosion", {52, 108, -0.04f}, 90, &UIButtonModesPotions::spriteAnimatedChimneyExplosion},
      {"WindowExplosion1", {-46, -4, -0.04f}, 70, &UIButtonModesPotions::spriteAnimatedWindowExplosion1},
      {"WindowExplosion2", {14, -4, -0.04f}, 70, &UIButtonModesPotions::spriteAnimatedWindowExplosion2},
      {"WindowExplosion3", {-16, -44, -0.04f}, 80, &UIButtonModesPotions::spriteAnimatedWindowExplosion3}};
  // Each explosion gets its own sprite and a clip named after it, all from the same five frames. A
  // run lasts 5 / 14, about 0.36 seconds, then raises the end event. The sprites start
  // transparent, so the first frame is not seen at rest.
  for (const Blast& blast : blasts) {
    Sprite* sprite = SpriteAt(blast.name, t, blast.at, "explosion1", blast.size, blast.size);
    sprite->SetAlpha(0);
    house->*blast.field = Animated(sprite, blast.name, "explosion", 5, 14, false, true);
  }
  auto* burst = UIChild("WindowExplosionParticles", t, {-16, -10, -0.05f})->AddComponent<Engine::ParticleSystem>();
  burst->SetPlayOnAwake(false);
  burst->SetLoop(false);
  burst->SetDuration(0.3f);
  // At 90 a second over the 0.3 seconds of the burst, about 27 particles are released. They live
  // 0.6 seconds, so the last ones outlast the emission.
  burst->SetRateOverTime(90);
  burst->SetStartSpeed(160);
  burst->SetStartSize(9);
  burst->SetStartLifetime(0.6f);
  // Runs on unscaled time, so the burst keeps moving while the game's time scale is zero.
  burst->SetUseUnscaledTime(true);
  burst->SetStartColor({Color::FromBytes(170, 255, 120), Color::FromBytes(255, 230, 90)});
  house->psWindowExplosion = burst;
  return house;
}

// Wider than the other houses, with its ribbon anchored at -120 instead of the shared -100. Flame
// and smoke are one-shot clips that raise the end event on their last frame.
UIButtonModesWorldBoss* BuildWorldBoss(Transform* container) {
  GameObject* object = Place("ButtonModeWorldBoss", container, {410, 110, 0});
  auto* lair = Dress<UIButtonModesWorldBoss>(object, {"buildingWorldBoss", 300, 230, Color::FromBytes(255, 150, 60)},
                                             "ID_HEROVALLEY_MODE_WORLDBOSS", -120);
  Transform* t = object->GetTransform();
  Sprite* flame = SpriteAt("DragonFlame", t, {-150, 30, -0.03f}, "flame1", 170, 80);
  flame->SetAlpha(0);
  // The flame starts at 0.4 of its size, 68 by 32 units instead of 170 by 80, and transparent; the
  // smoke below is prepared in the same way.
  flame->GetTransform()->SetLocalScale({0.4f, 0.4f, 1});
  lair->spriteAnimatedDragonFlame = Animated(flame, "DragonFlame", "flame", 5, 10, false, true);
  Sprite* smoke = SpriteAt("DragonSmoke", t, {-140, 40, -0.03f}, "dragonSmoke1", 150, 80);
  smoke->SetAlpha(0);
  smoke->GetTransform()->SetLocalScale({0.4f, 0.4f, 1});
  lair->spriteAnimatedDragonSmoke = Animated(smoke, "DragonSmoke", "dragonSmoke", 5, 9, false, true);
  Badge(*lair, t, {110, 100, -0.2f});
  AddTutorialHighlight(object, EnumUITutorialElements::buttonWorldBoss, 300, 230);
  return lair;
}

// The only house whose ribbon anchor is above the origin. With the rise to -128 noted below, the
// ribbon ends at 28 - 128 = -100, level with those that use kRibbonAnchorY.
UIButtonModesEnchantments* BuildEnchantments(Transform* container) {
  GameObject* object = Place("ButtonEnchantments", container, {190, -120, 0});
  // Its ribbon rises to -128 of its own height, just under the house.
  auto* house = Dress<UIButtonModesEnchantments>(
      object, {"buildingEnchantments", 220, 210, Color::FromBytes(140, 200, 255)}, "ID_HEROVALLEY_MODE_ENCHANTMENTS", 28);
  Transform* t = object->GetTransform();
  house->spriteRocksRunes = SpriteAt("RocksRunes", t, {0, -92, -0.02f}, "runesRocks", 150, 50);
  house->spriteHouseRunes = SpriteAt("HouseRunes", t, {0, 30, -0.02f}, "runesHouse", 64, 64);
  // The light shares its centre with the runes but is nearly twice their size and slightly in
  // front, so it surrounds them as a halo once its alpha is raised.
  Sprite* glow = SpriteAt("HouseRunesLight", t, {0, 30, -0.03f}, "runesHouseLight", 120, 120);
  glow->SetAlpha(0);
  house->spriteHouseRunesLight = glow;
  Sprite* window = SpriteAt("HouseWindowLight", t, {-2, -30, -0.03f}, "enchantWindowLight", 70, 70);
  window->SetAlpha(0);
  house->spriteHouseWindowLight = window;
  return house;
}

// For houses without animated parts of their own. The template argument picks the component class;
// a badge and a tutorial highlight are left to the caller, because not every house has them.
template <class Building>
Building* BuildPlain(Transform* container, const char* buttonName, Vector3 at, const Footprint& look,
                     const char* nameKey) {
  return Dress<Building>(Place(buttonName, container, at), look, nameKey, kRibbonAnchorY);
}

// The cover reaches 100 units past the screen's sides and 50 past its top and bottom, so no edge
// shows. It lies in front of the close button (-0.6 against -0.4), with the logo just ahead of it
// at -0.65.
void BuildCover(Transform* root, ModesMapPopupTweens& tweens) {
  Sprite* cover = SpriteAt("Cover", root, {0, 0, -0.6f}, "cover", 2 * kUIHalfWidth + 200, 2 * kUIHalfHeight + 100);
  cover->SetAlpha(0);
  tweens.spriteOverlay = cover;
  Sprite* logo = SpriteAt("Logo", root, {0, 40, -0.65f}, "logo", 440, 130);
  logo->SetAlpha(0);
  tweens.spriteLogo = logo;
}

}  // namespace

// Creates the map under `parent` and returns its controller, a component of the new "ModesMap"
// object. The root stays active while it is filled; only the arena is switched off.
ModesMapPopupController* BuildModesMap(Transform& parent) {
  GameObject* root = UIChild("ModesMap", &parent, {0, 0, -1.5f});
  auto* map = root->AddComponent<ModesMapPopupController>();
  auto* tweens = root->AddComponent<ModesMapPopupTweens>();
  // Linked both ways, since the controller and the tweens each hold a reference to the other.
  map->tweensController = tweens;
  tweens->modesMapPopupController = map;
  Transform* r = root->GetTransform();

  // Behind the buildings: a drag anywhere on the map scrolls it.
  GameObject* scrollObject = UIChild("MapScroll", r, {0, 0, 0.4f});
  auto* scroll = scrollObject->AddComponent<Engine::UIScrollArea>();
  scroll->scrollAxes = Engine::UIScrollArea::Axes::XAxis;
  scroll->backgroundUIItem = AddTapArea(scrollObject, 2 * kUIHalfWidth, 2 * kUIHalfHeight);
  map->mapScroll = scroll;

  GameObject* arena = UIChild("ContainerArenaMap", r, {0, 0, 0});
  // Hidden before the buildings join it: their activation steps (the lock
  // test among them) belong to the map's opening, not to its making.
  arena->SetActive(false);
  map->mapContainerWithoutScroll = arena;
  tweens->containerArenaMap = arena;
  Transform* a = arena->GetTransform();
  SpriteAt("Map", a, {0, 0, 0.3f}, "map", 1400, 2 * kUIHalfHeight + 40);
  Sprite* lava = SpriteAt("LavaGlow", a, {300, -250, 0.2f}, "lavaGlow", 560, 190);
  // Starts from the tweens' own constant, so the glow already rests at the dim level that the
  // animation class defines.
  lava->SetAlpha(ModesMapPopupTweens::LavaDimAlpha);
  tweens->spriteLavaGlow = lava;

  UIButtonModesPotions* potions = BuildPotions(a);
  UIButtonModesWorldBoss* boss = BuildWorldBoss(a);
  // The badge and highlight follow the build because they need the finished object. Badge offsets
  // are relative to the house: {70, 110} puts it near the tower's upper right corner, the tower
  // being 150 by 250.
  auto* tower = BuildPlain<UIButtonModesTower>(a, "ButtonModeTower", {110, 160, 0},
                                               {"buildingTower", 150, 250, Color::FromBytes(170, 210, 255)},
                                               "ID_HEROVALLEY_MODE_TOWER");
  Badge(*tower, tower->GetTransform(), {70, 110, -0.2f});
  AddTutorialHighlight(tower->GetGameObject(), EnumUITutorialElements::buttonTowerOfLegends, 150, 250);
  auto* road = BuildPlain<UIButtonModesPathOfGods>(a, "ButtonPathOfGods", {-160, 140, 0},
                                                   {"buildingPathOfGods", 230, 190, Color::FromBytes(255, 220, 110)},
                                                   "ID_TROPHY_ROAD");
  Badge(*road, road->GetTransform(), {100, 80, -0.2f});
  AddTutorialHighlight(road->GetGameObject(), EnumUITutorialElements::buttonPathOfGods, 230, 190);
  // This house and the forge get neither a badge nor a tutorial highlight, and the potions house
  // has none either.
  UIButtonModesEnchantments* enchantments = BuildEnchantments(a);
  auto* forge = BuildPlain<UIButtonModesMythicForge>(a, "ButtonMythicForge", {-100, -150, 0},
                                                     {"buildingMythicForge", 220, 180, Color::FromBytes(255, 120, 80)},
                                                     "ID_HEROVALLEY_MODE_MYTHICFORGE");
  auto* colosseum = BuildPlain<UIButtonModesColosseum>(a, "ButtonColosseum", {-410, -150, 0},
                                                       {"buildingColosseum", 250, 180, Color::FromBytes(255, 235, 160)},
                                                       "ID_HEROVALLEY_MODE_COLOSSEUM");
  Badge(*colosseum, colosseum->GetTransform(), {110, 80, -0.2f});
  AddTutorialHighlight(colosseum->GetGameObject(), EnumUITutorialElements::buttonColosseum, 250, 180);

  // The controller gets typed references to five houses only; the enchantments house and the forge
  // reach it just as tap items below, while the tweens receive all seven.
  map->modePotionsCreation = potions;
  map->modeWorldBoss = boss;
  map->modeTower = tower;
  map->modePathOfGods = road;
  map->modeColosseum = colosseum;
  // These lookups rely on Dress having put a tap area on each building's own object.
  map->buttonModePotionsCreation = ItemOf(potions->GetGameObject());
  map->buttonModeWorldBoss = ItemOf(boss->GetGameObject());
  map->buttonModeTower = ItemOf(tower->GetGameObject());
  map->buttonPathOfGods = ItemOf(road->GetGameObject());
  map->buttonEnchantments = ItemOf(enchantments->GetGameObject());
  map->buttonMythicForge = ItemOf(forge->GetGameObject());
  map->buttonColosseum = ItemOf(colosseum->GetGameObject());
  tweens->buttonModesPotions = potions;
  tweens->buttonModesWorldBoss = boss;
  tweens->buttonModesTower = tower;
  tweens->buttonPathOfGods = road;
  tweens->buttonEnchantments = enchantments;
  tweens->buttonMythicForge = forge;
  tweens->buttonColosseum = colosseum;

  // The narrow screens' hint that the map goes on past the edges.
  GameObject* overlay = UIChild("MapOverlay", r, {0, 0, -0.3f});
  AddUISprite(overlay, kM, "mapOverlay", 2 * kUIHalfWidth, 2 * kUIHalfHeight);
  map->mapOverlay = overlay;
  // Starts hidden; `map->mapOverlay` is the reference through which it can be shown.
  overlay->SetActive(false);

  // Under the top bar's settings button; it drops in from above the screen.
  Transform* closeAnchor =
      UIChild("AnchorClose", r, {kUIHalfWidth - 60, 232 - tweens->ePosButtonClose, -0.4f})->GetTransform();
  // Starts at the tweens' start offset. When its local y reaches `ePosButtonClose`, the anchor's
  // 232 - ePosButtonClose cancels it out and the button rests at 232 whatever the offset is: an
  // end offset of -80 would put the anchor at 312, and 312 - 80 = 232.
  GameObject* close = UIChild("ButtonClose", closeAnchor, {0, tweens->sPosButtonClose, 0});
  AddUISprite(close, kUICollection, "buttonClose", 64, 64);
  // The tap area is 72 units against the picture's 64, giving a finger 4 units of slack on each
  // side.
  map->buttonClose = AddTapArea(close, 72, 72);
  tweens->buttonClose = close->GetTransform();
  close->SetActive(false);

  BuildCover(r, *tweens);
  // Both calls come last because the fields of the tweens and the map are filled in above; moved
  // further up, they would run with some of them still empty.
  tweens->PrepareScreen();
  map->FinishCreation();
  return map;
}

}  // namespace Quenthal
