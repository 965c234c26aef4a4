/*
 * Registers a builder that creates the hidden-object scene in code and hands each working part to
 * one HopaManager, which runs the play afterwards. Nothing is built at registration; the builder
 * makes a fresh tree when the registry calls it. Lower z is nearer the viewer, and the layers rely
 * on that: room, objects, panel and back button, penalty, celebration, then the reward's tap area
 * in front.
 */
#include "game/content/HolidaySceneContent.h"

#include <string>

#include "app/widgets/SpriteGrayscale.h"
#include "core/localization/TextMeshOutline.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/RadialFillSprite.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteCollection.h"
#include "engine/ui/UIItem.h"
#include "game/content/UIAtlases.h"
#include "game/content/UIParts.h"
#include "screens/events/HolidaysManager.h"
#include "screens/events/HopaManager.h"

namespace Quenthal {
namespace {

using Engine::GameObject;
using Engine::Transform;
using Label = Orvandel::Localization::TextMeshOutline;

constexpr const char* kAtlas = "Holidays";
constexpr float kSceneDepth = 200;
constexpr float kItemSize = 96;
const Engine::Color kGold = Engine::Color::FromBytes(255, 214, 90, 255);
const Engine::Color kCream = Engine::Color::FromBytes(255, 243, 212, 255);
const Engine::Color kOutline = Engine::Color::FromBytes(42, 24, 50, 255);

// Where each object hides in the room, in the order of their names: away
// from the panel at the top and the labels at the bottom.
constexpr Engine::Vector2 kItemPlaces[] = {
    {-40, 120},  {-560, -150}, {-330, 60},  {560, -20},  {90, 40},    {0, 190},    {-540, -10},
    {140, -170}, {430, 90},    {-200, -90}, {300, -120}, {-430, 160}, {-130, 170}, {540, -200},
    {-470, -40}, {280, 170},   {-300, -190}, {40, -100},  {-560, 200}, {480, 200},
};

// The box is 14 units taller than the letters, so 38 pixels give a height of 52. Without a key the
// label gets no text here, as with the object's name and the cool-down's seconds, whose text
// changes during play.
Label* Text(const char* name, Transform* parent, Engine::Vector3 at, int pixels, float width, Engine::Color color,
            const char* key = nullptr) {
  Label* label = LabelAt(name, parent, at, pixels, width, pixels + 14.0f, true);
  label->SetColor(color);
  label->SetOutlineColor(kOutline);
  if (key) label->SetText(key);
  return label;
}

Engine::Sprite* Picture(const char* name, Transform* parent, Engine::Vector3 at, const char* art, float w = 0,
                        float h = 0) {
  return AddUISprite(UIChild(name, parent, at), kAtlas, art, w, h);
}

void BuildHolidayScene() {
  GameObject* root = UIChild("HopaScene", nullptr, {0, 0, kSceneDepth});
  Transform* t = root->GetTransform();
  // Built inactive, so the manager wakes with every part set.
  root->SetActive(false);
  auto* hopa = root->AddComponent<HopaManager>();
  hopa->hopaMaterial = "Holidays/HopaAtlas";

  // The room; a tap on it is a wrong tap.
  GameObject* background = UIChild("Background", t, {0, 0, 0});
  AddUISprite(background, kAtlas, "hopaBackground", 1920, 720);
  hopa->spriteBackgroundGrayscale = background->AddComponent<SpriteGrayscale>();
  // The room's tap area covers the whole picture but lies behind the objects, so a tap on an
  // object reaches that object and only the rest counts as the room.
  hopa->buttonBacground = AddTapArea(background, 1920, 720);

  GameObject* items = UIChild("Items", t, {0, 0, -1});
  // Counts from 1 because it forms the object's name and its picture's name: the third place gives
  // "Item3" with "hopaItem3" at depth -0.03. A further place in the table therefore needs a
  // picture of the next number in the atlas.
  int number = 1;
  for (const Engine::Vector2& place : kItemPlaces) {
    const std::string name = "Item" + std::to_string(number);
    // Each object gets a depth of its own, so pictures that touch keep a fixed order. The
    // twentieth stands only 0.2 nearer than the first, far behind the panel at -5.
    GameObject* item = UIChild(name.c_str(), items->GetTransform(), {place.x, place.y, -0.01f * number});
    HopaManager::Element element;
    element.object = item;
    element.sprite = AddUISprite(item, kAtlas, "hopaItem" + std::to_string(number), kItemSize, kItemSize);
    element.button = AddTapArea(item, kItemSize, kItemSize);
    // Added once its three fields are set; the list follows the table, so index 0 is "Item1".
    hopa->allElements.push_back(element);
    ++number;
  }

  // The object to find, named at the top.
  GameObject* panel = UIChild("ContainerItemInformations", t, {0, 340, -5});
  Picture("Plate", panel->GetTransform(), {0, 0, 0}, "hopaPanel");
  Text("LabelFind", panel->GetTransform(), {0, 24, -0.1f}, 24, 480, kCream, "ID_HOPA_FIND");
  hopa->labelItemName = Text("LabelItemName", panel->GetTransform(), {0, -18, -0.1f}, 38, 480, kGold);
  hopa->containerItemInformations = panel;

  GameObject* back = UIChild("ButtonBack", t, {-580, 290, -5});
  AddUISprite(back, kAtlas, "hopaButtonBack", 90, 90);
  hopa->buttonBack = AddTapArea(back, 90, 90);

  // The penalty: the dimmer, the dial and its seconds, the try-again line.
  Engine::Sprite* dimmer = AddUISprite(UIChild("Dimmer", t, {0, 0, -10}), kUICollection, "popupOverlay", 4000, 4000);
  // Starts fully transparent, so the room is clear until the alpha is raised. At depth -10 it then
  // darkens the panel and the back button too, while the dial and its seconds stay bright in
  // front.
  dimmer->SetColor(Engine::Color::black().WithAlpha(0));
  hopa->spriteCooldownDimmer = dimmer;
  Engine::Sprite* top = Picture("RadialDimmerTop", t, {0, 210, -11}, "hopaEdgeDimmer");
  Engine::Sprite* bottom = Picture("RadialDimmerBottom", t, {0, -210, -11}, "hopaEdgeDimmer");
  // Flipped upside down, so one edge picture serves both the top and the bottom.
  bottom->GetTransform()->SetLocalScale({1, -1, 1});
  hopa->spriteRadialDimmerTop = top;
  hopa->spriteRadialDimmerBottom = bottom;
  hopa->spriteRadialBackground = Picture("RadialBackground", t, {0, 20, -12}, "hopaDialBackground");
  auto* dial = UIChild("RadialCooldown", t, {0, 20, -13})->AddComponent<Engine::RadialFillSprite>();
  // If the atlas can't be had, the dial merely stays without a picture; the manager still gets the
  // component.
  if (auto atlas = Engine::SpriteCollection::Get(kAtlas)) dial->SetSprite(atlas, "hopaDial");
  hopa->spriteRadialCooldown = dial;
  hopa->labelCooldown = Text("LabelCooldown", t, {0, 20, -14}, 72, 180, kCream);
  GameObject* tryAgain = UIChild("LabelTryAgain", t, {0, -360, -14});
  Text("Label", tryAgain->GetTransform(), {0, 0, 0}, 44, 700, kCream, "ID_TRY_AGAIN");
  hopa->labelTryAgain = tryAgain;

  // The celebration's lines and sparks.
  hopa->labelCongratulations = Text("LabelCongratulations", t, {0, -360, -20}, 56, 900, kGold, "ID_CONGRATULATIONS");
  hopa->labelTapToContinue = Text("LabelTapToContinue", t, {0, -360, -20}, 34, 700, kCream, "ID_TAP_TO_CONTINUE");
  const Engine::Vector3 middle{0, 50, -21};
  hopa->psItemSparks = AddPictureBurst(Picture("PsItemSparks", t, middle, "hopaSparkle", 160, 160));
  hopa->psItemGlowSpiral = AddPictureBurst(Picture("PsItemGlowSpiral", t, middle, "hopaSparkle", 260, 260));
  hopa->psExplodeSparksInside = AddPictureBurst(Picture("PsExplodeSparksInside", t, middle, "hopaSparkle", 90, 90));
  hopa->psExplodeSparksOutside = AddPictureBurst(Picture("PsExplodeSparksOutside", t, middle, "hopaSparkle", 360, 360));

  // Once the object is found a tap anywhere collects the reward.
  GameObject* give = UIChild("ButtonGiveRewards", t, {0, 0, -25});
  // Nearest of all the scene's tap areas and as large as the room: while its object is active it
  // takes the taps meant for the objects and the back button as well.
  hopa->buttonGiveRewards = AddTapArea(give, 1920, 720);
  // Must stay last, since a field set below this line would come after the manager has woken.
  root->SetActive(true);
}

}  // namespace

// Has to run before the scene is first loaded. The scene argument goes unused, because the builder
// makes its root without a parent.
void RegisterHolidayScene() {
  Engine::SceneRegistry::Register(HolidaysManager::HolidayScene, [](Engine::Scene&) { BuildHolidayScene(); });
}

}  // namespace Quenthal
