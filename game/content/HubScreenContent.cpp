#include "game/content/HubScreenContent.h"

#include <array>
#include <string>

#include "app/widgets/SpriteGrayscale.h"
#include "app/widgets/text/UIObjectPositionToTextMesh.h"
#include "core/localization/TextMeshOutline.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/SlicedSprite.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TextMesh.h"
#include "engine/ui/UIHitArea.h"
#include "engine/ui/UIItem.h"
#include "game/content/ChestProgressWidgetContent.h"
#include "game/content/FreeRewardsButtonContent.h"
#include "game/content/HubHeroContent.h"
#include "game/content/HubHeroFigures.h"
#include "game/content/SceneChangeContent.h"
#include "game/content/UIAtlases.h"
#include "game/content/UIParts.h"
#include "game/content/UITutorialElementContent.h"
#include "game/content/VARNManagers.h"
#include "screens/chests/UIButtonFreeRewards.h"
#include "screens/hub/MainMenuCharactersTweens.h"
#include "screens/hub/MainMenuController.h"
#include "screens/hub/MainMenuTweens.h"
#include "screens/hub/UIBackgroundLight.h"
#include "screens/hub/UIButtonArena.h"
#include "screens/hub/UIButtonModesMap.h"
#include "screens/hub/UIButtonPvp.h"
#include "screens/hub/UIButtonShop.h"
#include "screens/tutorial/UITutorialElementEnums.h"

namespace Quenthal {
namespace {

// [SECTION] Layout
// The top group's anchor; the group's own y is the screen animation's.
constexpr float kTopAnchorY = 200;
constexpr std::array<float, 5> kTopButtonsX = {20, 130, 240, 350, 460};
constexpr float kRoundButtonSize = 96;
// A hero's stand, as its tap area.
constexpr float kHeroStandWidth = 220, kHeroStandHeight = 320;
// The play containers in the bottom group, over its anchor at the bottom edge.
constexpr float kPlayRowY = 20;
constexpr float kModesMapX = -215;
constexpr float kPvpX = 200;
constexpr float kStoryMapX = 470;
// The corner buttons, over the bottom edge at their animation's y.
constexpr float kShopX = -555;
constexpr float kFreeRewardsX = -400;
// The side buttons, from the right edge at their animation's x.
// The right edge stands a little above the middle, so that the chest
// widget the hub's preparation puts 112 below it keeps the hints under its
// boost bar clear of the story button's level line; the side buttons are
// placed against that.
constexpr float kRightEdgeY = 24;
constexpr float kWheelY = 150 - kRightEdgeY;
constexpr float kHolidayY = 20 - kRightEdgeY;
constexpr float kSideButtonSize = 112;
// The hero figures' stands: the centre one, and the side ones' x (the game
// state places those by the screen's aspect once it has them).
constexpr float kHeroStandY = -150;
constexpr float kSideHeroX = 160;
// The choose-hero buttons stand where the side heroes would.
constexpr float kChooseHeroX = 230;
constexpr float kChooseHeroY = -40;
// The direct-deals toast, left of centre, at its animation's y.
constexpr float kToastX = -270;

const Engine::Color kCaptionColor = Engine::Color::FromBytes(255, 243, 212, 255);
const Engine::Color kOutlineColor = Engine::Color::FromBytes(42, 24, 50, 255);

using Label = Orvandel::Localization::TextMeshOutline;

// [SECTION] Small parts
Label* Caption(Engine::Transform* parent, const char* name, Engine::Vector3 at, int pixels, float width,
               float height) {
  Label* label = AddUILabel(UIChild(name, parent, at), pixels, width, height);
  label->SetColor(kCaptionColor);
  label->SetOutlineColor(kOutlineColor);
  return label;
}

Label* KeyCaption(Engine::Transform* parent, const char* key, Engine::Vector3 at, int pixels, float width) {
  Label* label = Caption(parent, "Caption", at, pixels, width, pixels + 8.0f);
  label->SetText(key);
  return label;
}

Engine::UIItem* MakeButton(Engine::GameObject* object, float width, float height) {
  object->AddComponent<Engine::UIHitArea>()->SetSize({width, height, 1});
  return object->AddComponent<Engine::UIItem>();
}


// A badge on a button's corner, hidden until it has news: its disc and the
// label written over it.
struct Badge {
  Engine::GameObject* container = nullptr;
  Label* label = nullptr;
};

Badge MakeBadge(Engine::Transform* button, const char* name, Engine::Vector3 at, const char* sprite,
                const char* text) {
  Badge b;
  b.container = UIChild(name, button, at);
  AddUISprite(b.container, kHubCollection, sprite);
  b.label = Caption(b.container->GetTransform(), "Label", {0, 1, -0.5f}, 24, 34, 30);
  b.label->SetTextDirectly(text);
  b.container->SetActive(false);
  return b;
}

// A feature button's line over it, on a dark plate.
Label* InfoLine(Engine::Transform* button, float y, float width) {
  Engine::GameObject* plate = UIChild("InfoPlate", button, {0, y, -0.3f});
  AddUISlicedSprite(plate, kHubCollection, "hubInfoPlate", width, 36, 14);
  return Caption(plate->GetTransform(), "LabelInfo", {0, 1, -0.5f}, 22, width - 16, 30);
}

// Where a holiday decoration hangs on a button.
Engine::Transform* OrnamentAnchor(Engine::Transform* button, float y) {
  return UIChild("Ornament", button, {0, y, -0.8f})->GetTransform();
}

// A round button of the top group, at its hidden scale.
struct RoundButton {
  Engine::GameObject* object = nullptr;
  Engine::UIItem* item = nullptr;
};

RoundButton MakeRoundButton(Engine::Transform* group, const char* name, float x, const char* sprite,
                            const char* key, Engine::Vector3 hiddenScale) {
  RoundButton b;
  b.object = UIChild(name, group, {x, 0, 0});
  AddUISprite(b.object, kHubCollection, sprite);
  KeyCaption(b.object->GetTransform(), key, {0, -58, -0.5f}, 20, 104);
  b.item = MakeButton(b.object, kRoundButtonSize, kRoundButtonSize);
  b.object->GetTransform()->SetLocalScale(hiddenScale);
  return b;
}

// A play container of the bottom group with its button: the picture, the
// caption along its foot and the info line over it.
struct PlayButton {
  Engine::Transform* container = nullptr;
  Engine::GameObject* button = nullptr;
  Engine::UIItem* item = nullptr;
  Label* info = nullptr;
};

PlayButton MakePlayButton(Engine::Transform* group, const char* name, float x, const char* sprite, float width,
                          float height, const char* key, Engine::Vector3 hiddenScale) {
  PlayButton b;
  b.container = UIChild(name, group, {x, kPlayRowY, 0})->GetTransform();
  b.button = UIChild("Button", b.container, {0, 0, 0});
  AddUISprite(b.button, kHubCollection, sprite);
  KeyCaption(b.button->GetTransform(), key, {0, -height / 2 + 22, -0.5f}, 28, width - 30);
  b.info = InfoLine(b.button->GetTransform(), height / 2 + 20, width);
  b.item = MakeButton(b.button, width, height);
  b.container->SetLocalScale(hiddenScale);
  return b;
}

// [SECTION] Background and light
void BuildBackground(Engine::Transform* root, float rootZ, MainMenuController& controller) {
  // Named as the hub's touch feedback looks for it: its taps land on it.
  Engine::GameObject* background = UIChild("Backdrop", root, {0, 0, kHubBackgroundDepth - rootZ});
  Engine::Transform* at = background->GetTransform();
  AddUISprite(UIChild("Picture", at, {0, 0, 0}), kHubCollection, "hubBackground");
  // The holiday background goes over the picture, under the light.
  controller.additionalBackgroundContainer = UIChild("AdditionalBackground", at, {0, 0, -1})->GetTransform();

  auto* light = background->AddComponent<UIBackgroundLight>();
  light->useAmbientLights = true;
  light->spriteAmbientLight1 = AddUISprite(UIChild("AmbientLight1", at, {0, 0, -2}), kHubCollection, "hubAmbientLight1");
  light->spriteAmbientLight2 = AddUISprite(UIChild("AmbientLight2", at, {0, 40, -3}), kHubCollection, "hubAmbientLight2");
  // Lit only while the inventory or the skins screen is open.
  Engine::GameObject* inventory = UIChild("AmbientLightInventory", at, {0, 0, -4});
  Engine::Sprite* inventoryLight = AddUISprite(inventory, kHubCollection, "hubAmbientLightInventory");
  inventoryLight->SetColor(Engine::Color::white().WithAlpha(0));
  inventory->SetActive(false);
  light->spriteAmbientLightInventory = inventoryLight;

  // The overlay darkens the heroes too, behind the screens that fade it in.
  Engine::GameObject* overlay = UIChild("Overlay", root, {0, 0, kHubOverlayDepth - rootZ});
  Engine::Sprite* dim = AddUISprite(overlay, kHubCollection, "hubOverlay", 2 * kUIHalfWidth + 400, 2 * kUIHalfHeight + 200);
  dim->SetColor(Engine::Color::black().WithAlpha(0));
  overlay->SetActive(false);
  light->spriteOverlay = dim;
}

// [SECTION] Hero figures
void BuildFigures(Engine::Transform* root, Engine::Vector3 rootPosition, Engine::GameObject* screen,
                  MainMenuController& controller) {
  auto* heroes = screen->AddComponent<MainMenuCharactersTweens>();
  heroes->absPosCharacterOutsideScreen = 1050;
  // The figures' moves mix world and local places, which agree only under a
  // parent at the world origin with unit scale.
  Engine::Transform* parent = UIChild("Characters", root, -rootPosition)->GetTransform();
  const std::array<float, 3> x = {0, -kSideHeroX, kSideHeroX};
  const std::array<float, 3> z = {heroes->defaultPosZContainerPlayer1, heroes->defaultPosZContainerPlayer2,
                                  heroes->defaultPosZContainerPlayer3};
  std::array<Engine::GameObject*, 3> stands{};
  for (size_t i = 0; i < stands.size(); ++i) {
    Engine::GameObject* stand =
        UIChild(("Hero" + std::to_string(i + 1)).c_str(), parent, {x[i], kHeroStandY, z[i]});
    AddHubHeroFeedback(*stand, static_cast<int>(i) + 1);
    stands[i] = stand;
  }
  heroes->containerPlayer1 = stands[0]->GetTransform();
  heroes->containerPlayer2 = stands[1]->GetTransform();
  heroes->containerPlayer3 = stands[2]->GetTransform();
  controller.editCharacter1 = stands[0]->GetComponent<Engine::UIItem>();
  controller.editCharacter2 = stands[1]->GetComponent<Engine::UIItem>();
  controller.editCharacter3 = stands[2]->GetComponent<Engine::UIItem>();
  AddTutorialHighlight(stands[0], EnumUITutorialElements::buttonCharacter1, kHeroStandWidth, kHeroStandHeight);
  AddTutorialHighlight(stands[1], EnumUITutorialElements::buttonCharacter2, kHeroStandWidth, kHeroStandHeight);
  AddTutorialHighlight(stands[2], EnumUITutorialElements::buttonCharacter3, kHeroStandWidth, kHeroStandHeight);
  SetUpHubHeroStands(stands);
}

// [SECTION] Top group
void BuildTopGroup(Engine::Transform* screen, MainMenuTweens& tweens, MainMenuController& controller) {
  const Engine::Vector3 hidden = tweens.minScale;
  Engine::Transform* anchor = UIChild("TopButtonsAnchor", screen, {0, kTopAnchorY, 0})->GetTransform();
  Engine::GameObject* group = UIChild("MainScreenButtons", anchor, {0, tweens.sPosContainerMainScreenButtons, 0});
  Engine::Transform* g = group->GetTransform();
  tweens.containerMainScreenButtons = g;

  const RoundButton skins = MakeRoundButton(g, "ButtonSkins", kTopButtonsX[0], "hubButtonSkins", "ID_SKINS", hidden);
  const RoundButton skills = MakeRoundButton(g, "ButtonSkills", kTopButtonsX[1], "hubButtonSkills", "ID_SKILLS", hidden);
  const RoundButton special =
      MakeRoundButton(g, "ButtonSpecialEvents", kTopButtonsX[2], "hubButtonSpecialEvents", "ID_SPECIAL_EVENT", hidden);
  const RoundButton event = MakeRoundButton(g, "ButtonEvent", kTopButtonsX[3], "hubButtonEvent", "ID_EVENT", hidden);
  const RoundButton missions =
      MakeRoundButton(g, "ButtonMissions", kTopButtonsX[4], "hubButtonMissions", "ID_MISSIONS", hidden);
  tweens.buttonSkins = skins.object->GetTransform();
  tweens.buttonSkills = skills.object->GetTransform();
  tweens.buttonSpecialEvents = special.object->GetTransform();
  tweens.buttonEvent = event.object->GetTransform();
  tweens.buttonMissions = missions.object->GetTransform();

  const Engine::Vector3 corner{34, 34, -1};
  controller.buttonSkins = skins.item;
  Engine::GameObject* skinsNew = UIChild("LabelSkinsNew", skins.object->GetTransform(), {26, 40, -1});
  AddUISprite(skinsNew, kHubCollection, "hubBadgeNew");
  Caption(skinsNew->GetTransform(), "Label", {0, 1, -0.5f}, 18, 56, 24)->SetText("ID_NEW");
  skinsNew->SetActive(false);
  controller.labelSkinsNew = skinsNew;

  controller.buttonSkills = skills.item;
  const Badge points = MakeBadge(skills.object->GetTransform(), "SkillsIndicator", corner, "hubBadgeCount", "0");
  controller.containerSkillsIndicator = points.container;
  controller.labelSkillsIndicator = points.label;

  controller.buttonSpecialEvents = special.item;
  const Badge specialBadge = MakeBadge(special.object->GetTransform(), "SpecialEventsIndicator", corner, "hubBadgeAlert", "!");
  controller.containerSpecialEventsIndicator = specialBadge.container;
  controller.labelSpecialEventsIndicator = specialBadge.label;

  controller.buttonEvent = event.item;
  // The event's own picture in the button's frame; the controller switches
  // it to the "off" picture on the event league's other days.
  controller.buttonEventIcon = AddUISprite(UIChild("EventIcon", event.object->GetTransform(), {0, 2, -0.3f}),
                                           kHubCollection, "EVENT-ICON");

  controller.buttonMissions = missions.item;
  const Badge missionsBadge = MakeBadge(missions.object->GetTransform(), "MissionsIndicator", corner, "hubBadgeAlert", "!");
  controller.containerMissionsIndicator = missionsBadge.container;
  controller.labelMissionsIndicator = missionsBadge.label;

  constexpr float r = kRoundButtonSize;
  AddTutorialHighlight(skins.object, EnumUITutorialElements::buttonSkin, r, r);
  AddTutorialHighlight(skills.object, EnumUITutorialElements::buttonSkills, r, r);
  AddTutorialHighlight(special.object, EnumUITutorialElements::buttonSpecialEvents, r, r);
  AddTutorialHighlight(event.object, EnumUITutorialElements::buttonEvent, r, r);
  AddTutorialHighlight(missions.object, EnumUITutorialElements::buttonMissions, r, r);
  group->SetActive(false);
}

// [SECTION] Bottom group, shop and free rewards
void BuildShop(Engine::Transform* anchor, MainMenuTweens& tweens, MainMenuController& controller) {
  constexpr float kWidth = 150, kHeight = 130;
  Engine::GameObject* shop = UIChild("ButtonShop", anchor, {kShopX, tweens.sPosButtonShop, 0});
  Engine::Transform* s = shop->GetTransform();
  controller.buttonShop = MakeButton(shop, kWidth, kHeight);
  tweens.buttonShop = s;
  auto* faces = shop->AddComponent<UIButtonShop>();

  Engine::GameObject* normal = UIChild("NormalState", s, {0, 0, 0});
  AddUISprite(normal, kHubCollection, "hubButtonShop");
  KeyCaption(normal->GetTransform(), "ID_SHOP", {0, -kHeight / 2 + 18, -0.5f}, 26, kWidth - 20);
  faces->containerNormalState = normal;

  // The offer's face has a button of its own in front of the shop's, so a
  // tap on it opens the offers as the special-offer button does.
  Engine::GameObject* offer = UIChild("SpecialOfferState", s, {0, 0, -0.1f});
  AddUISprite(offer, kHubCollection, "hubButtonSpecialOffer");
  Label* time = Caption(offer->GetTransform(), "LabelSpecialOfferTime", {0, -kHeight / 2 + 10, -0.5f}, 20,
                        kWidth + 10, 52);
  time->SetText("ID_AVAILABLE_FOR", "");
  faces->labelSpecialOfferTime = time;
  Engine::GameObject* offerButton = UIChild("ButtonSpecialOffer", offer->GetTransform(), {0, 0, -0.2f});
  controller.buttonSpecialOffer = MakeButton(offerButton, kWidth, kHeight);
  offer->SetActive(false);
  faces->containerSpecialOfferState = offer;

  const Badge deals = MakeBadge(s, "NewDirectDeals", {kWidth / 2 - 14, kHeight / 2 - 14, -1}, "hubBadgeAlert", "!");
  faces->newDirectDealsIndicator = deals.container;
  controller.ornamentation2Container.emplace_back(OrnamentAnchor(s, kHeight / 2));
  s->SetLocalScale(tweens.minScale);
  shop->SetActive(false);
}

void BuildFreeRewards(Engine::Transform* anchor, MainMenuTweens& tweens) {
  constexpr float kWidth = 140, kHeight = 124;
  Engine::GameObject* button = UIChild("ButtonFreeRewards", anchor, {kFreeRewardsX, tweens.sPosButtonFreeRewards, 0});
  Engine::Transform* b = button->GetTransform();
  MakeButton(button, kWidth, kHeight);
  auto* looks = button->AddComponent<UIButtonFreeRewards>();
  // The chests' flights start from the play buttons of the same group.
  BuildFreeRewardsButtonParts(button, kWidth, kHeight, *looks, anchor, kStoryMapX, kPvpX, kModesMapX, kPlayRowY);
  KeyCaption(b, "ID_FREE_REWARDS", {0, -kHeight / 2 + 16, -0.5f}, 22, kWidth - 10);
  tweens.buttonFreeRewards = b;
  AddTutorialHighlight(button, EnumUITutorialElements::buttonSponsorChest, kWidth, kHeight);
  b->SetLocalScale(tweens.minScale);
  button->SetActive(false);
}

void BuildBottomGroup(Engine::Transform* screen, MainMenuTweens& tweens, MainMenuController& controller) {
  const Engine::Vector3 hidden = tweens.minScale;
  Engine::Transform* anchor = UIChild("BottomButtonsAnchor", screen, {0, -kUIHalfHeight, 0})->GetTransform();
  // At the place the screen's preparation puts it (the negated start value).
  Engine::GameObject* group = UIChild("PlayableButtons", anchor, {0, -tweens.sPosContainerPlayableButtons, 0});
  Engine::Transform* g = group->GetTransform();
  tweens.containerPlayableButtons = g;

  const PlayButton story =
      MakePlayButton(g, "ArenaBattle", kStoryMapX, "hubButtonStoryMap", 300, 150, "ID_STORY_MAP", hidden);
  story.button->AddComponent<UIButtonArena>()->labelInfo = story.info;
  tweens.containerArenaBattle = story.container;
  controller.buttonArenaBattle = story.item;
  AddTutorialHighlight(story.button, EnumUITutorialElements::buttonArenaBattle, 300, 150);
  controller.ornamentation1Container.emplace_back(OrnamentAnchor(story.button->GetTransform(), 75));

  const PlayButton pvp = MakePlayButton(g, "Quickmatch", kPvpX, "hubButtonPvp", 220, 124, "ID_PVP", hidden);
  auto* pvpLine = pvp.button->AddComponent<UIButtonPvp>();
  pvpLine->labelInfo = pvp.info;
  Engine::GameObject* league = UIChild("PvpChangeIndicator", pvp.button->GetTransform(), {96, 48, -1});
  AddUISprite(league, kHubCollection, "hubIndicatorLeague");
  league->SetActive(false);
  tweens.containerQuickmatch = pvp.container;
  controller.buttonQuickmatch = pvp.item;
  controller.uiButtonPvp = pvpLine;
  controller.containerPvpChangeIndicator = league;
  AddTutorialHighlight(pvp.button, EnumUITutorialElements::buttonQuickmatch, 220, 124);
  controller.ornamentation1Container.emplace_back(OrnamentAnchor(pvp.button->GetTransform(), 62));

  // The modes map's container is the world boss's: its line counts the
  // boss down.
  const PlayButton modes =
      MakePlayButton(g, "WorldBoss", kModesMapX, "hubButtonModesMap", 220, 124, "ID_MODES_MAP", hidden);
  modes.button->AddComponent<UIButtonModesMap>()->labelInfo = modes.info;
  Engine::GameObject* reward = UIChild("ModesMapIndicator", modes.button->GetTransform(), {96, 48, -1});
  AddUISprite(reward, kHubCollection, "hubIndicatorReward");
  reward->SetActive(false);
  tweens.containerWorldBoss = modes.container;
  controller.buttonHeroValley = modes.item;
  controller.containerModesMapIndicator = reward;
  AddTutorialHighlight(modes.button, EnumUITutorialElements::buttonHeroValley, 220, 124);
  controller.ornamentation2Container.emplace_back(OrnamentAnchor(modes.button->GetTransform(), 62));
  group->SetActive(false);

  BuildShop(anchor, tweens, controller);
  BuildFreeRewards(anchor, tweens);
}

// [SECTION] Side buttons, choose-hero buttons, chest progress and toast
void BuildSideButtons(Engine::Transform* screen, MainMenuTweens& tweens, MainMenuController& controller) {
  const Engine::Vector3 hidden = tweens.minScale;
  Engine::Transform* edge = UIChild("RightEdge", screen, {kUIHalfWidth, kRightEdgeY, 0})->GetTransform();

  Engine::GameObject* wheel = UIChild("ButtonWheelOfFortune", edge, {tweens.sPosButtonHoliday, kWheelY, 0});
  AddUISprite(wheel, kHubCollection, "hubButtonWheel");
  KeyCaption(wheel->GetTransform(), "ID_WHEEL_OF_FORTUNE", {0, -kSideButtonSize / 2 - 6, -0.5f}, 18, 120);
  controller.buttonWheelOfFortune = MakeButton(wheel, kSideButtonSize, kSideButtonSize);
  const Badge spins = MakeBadge(wheel->GetTransform(), "WheelOfFortuneIndicator", {-40, 40, -1}, "hubBadgeAlert", "!");
  controller.containerWheelOfFortuneIndicator = spins.container;
  controller.labelWheelOfFortuneIndicator = spins.label;
  tweens.buttonWheelOfFortune = wheel->GetTransform();
  wheel->GetTransform()->SetLocalScale(hidden);
  wheel->SetActive(false);

  // In front of the chests' progress, whose chest reaches up under it.
  Engine::GameObject* holiday = UIChild("ButtonHoliday", edge, {tweens.sPosButtonHoliday, kHolidayY, -1});
  Engine::Transform* h = holiday->GetTransform();
  Engine::GameObject* picture = UIChild("Picture", h, {0, 0, 0});
  AddUISprite(picture, kHubCollection, "hubButtonHoliday");
  controller.grayscaleButtonHoliday = picture->AddComponent<SpriteGrayscale>();
  controller.buttonHolidayEvent = MakeButton(holiday, kSideButtonSize, kSideButtonSize);
  // Sparkles while the holiday is open; the window draws the still
  // sparkles, not the particles.
  Engine::GameObject* particles = UIChild("Particles", h, {0, 0, -0.6f});
  for (const Engine::Vector3 at : {Engine::Vector3{-38, 36, 0}, Engine::Vector3{40, 20, 0}, Engine::Vector3{-10, -44, 0}})
    AddUISprite(UIChild("Sparkle", particles->GetTransform(), at), kHubCollection, "hubSparkle");
  auto* burst = particles->AddComponent<Engine::ParticleSystem>();
  burst->SetLoop(true);
  burst->SetPlayOnAwake(true);
  burst->SetRateOverTime(6);
  burst->SetStartLifetime(1.2f);
  burst->SetStartSize(14);
  controller.containerButtonHolidayParticles = particles;
  // The count-down to the holiday's next day, its clock kept beside the text.
  Engine::GameObject* timer = UIChild("HolidaysTimer", h, {0, -kSideButtonSize / 2 - 4, -0.4f});
  AddUISlicedSprite(UIChild("Plate", timer->GetTransform(), {0, 0, 0}), kHubCollection, "hubInfoPlate", 124, 32, 14);
  Engine::GameObject* clock = UIChild("Clock", timer->GetTransform(), {-40, 0, -0.5f});
  AddUISprite(clock, kHubCollection, "hubClock");
  Label* time = Caption(timer->GetTransform(), "LabelHolidaysTime", {10, 1, -0.5f}, 20, 90, 28);
  auto* keep = time->GetGameObject()->AddComponent<UIObjectPositionToTextMesh>();
  keep->label = time->GetGameObject()->GetComponent<Engine::TextMesh>();
  keep->tSprite = clock->GetTransform();
  keep->selectedSide = UIObjectPositionToTextMesh::IconSide::Left;
  keep->offsetValue = 6;
  timer->SetActive(false);
  controller.containerHolidaysTimer = timer;
  controller.labelHolidaysTime = time;
  controller.labelHolidaysTimePosToTm = keep;
  controller.ornamentation1Container.emplace_back(OrnamentAnchor(h, kSideButtonSize / 2));
  tweens.buttonHoliday = h;
  h->SetLocalScale(hidden);
  holiday->SetActive(false);

  // The chest progress slides in from the right edge like the side buttons.
  Engine::GameObject* chests = UIChild("ChestsProgressParent", edge, {240, -112, 0});
  chests->GetTransform()->SetLocalScale(hidden);
  tweens.containerChestsProgressParent = chests->GetTransform();
  // The run's chest widget, which the hub's layout puts under the holder.
  BuildChestProgressWidget();
}

void BuildChooseHeroButtons(Engine::Transform* screen, MainMenuTweens& tweens, MainMenuController& controller) {
  for (int slot = 2; slot <= 3; ++slot) {
    const float x = slot == 2 ? -kChooseHeroX : kChooseHeroX;
    Engine::GameObject* button = UIChild(("ButtonChoseCharacter" + std::to_string(slot)).c_str(), screen,
                                         {x, kChooseHeroY, 0});
    AddUISprite(button, kHubCollection, "hubButtonChooseHero");
    KeyCaption(button->GetTransform(), "ID_CHOOSE_YOUR_HERO", {0, -70, -0.5f}, 20, 150);
    Engine::UIItem* item = MakeButton(button, 110, 110);
    button->GetTransform()->SetLocalScale({0, 0, 0});
    button->SetActive(false);
    (slot == 2 ? controller.buttonChoseCharacter2 : controller.buttonChoseCharacter3) = item;
    (slot == 2 ? tweens.buttonChoseCharacter2 : tweens.buttonChoseCharacter3) = button->GetTransform();
  }
}

void BuildDirectDealsToast(Engine::Transform* screen, MainMenuTweens& tweens) {
  Engine::GameObject* toast = UIChild("DirectDealsToast", screen, {kToastX, tweens.sPosContainerDirectDealsToast, -0.5f});
  AddUISprite(toast, kHubCollection, "hubToast");
  Caption(toast->GetTransform(), "Label", {20, 2, -0.5f}, 26, 260, 40)->SetText("ID_NEW_DIRECT_DEALS");
  Engine::GameObject* effect = UIChild("AppearEffect", toast->GetTransform(), {-130, 0, -0.8f});
  auto* burst = effect->AddComponent<Engine::ParticleSystem>();
  burst->SetLoop(false);
  burst->SetPlayOnAwake(false);
  burst->SetDuration(0.3f);
  burst->SetRateOverTime(40);
  burst->SetStartLifetime(0.5f);
  burst->SetStartSpeed(120);
  burst->SetStartSize(16);
  burst->SetStartColor(Engine::Color::FromBytes(255, 230, 140, 255));
  tweens.containerDirectDealsToast = toast->GetTransform();
  tweens.psDirectDealsAppeard = burst;
  toast->GetTransform()->SetLocalScale(tweens.minScale);
  toast->SetActive(false);
}

}  // namespace

void BuildHubScreen(Engine::Transform& hubRoot) {
  const Engine::Vector3 rootPosition = hubRoot.Position();
  Engine::GameObject* screen = UIChild("MainMenu", &hubRoot, {0, 0, -1});
  Engine::Transform* s = screen->GetTransform();
  auto* tweens = screen->AddComponent<MainMenuTweens>();
  auto* controller = screen->AddComponent<MainMenuController>();
  tweens->mainMenuController = controller;

  BuildBackground(&hubRoot, rootPosition.z, *controller);
  BuildFigures(&hubRoot, rootPosition, screen, *controller);
  BuildTopGroup(s, *tweens, *controller);
  BuildBottomGroup(s, *tweens, *controller);
  BuildSideButtons(s, *tweens, *controller);
  BuildChooseHeroButtons(s, *tweens, *controller);
  BuildDirectDealsToast(s, *tweens);
}

}  // namespace Quenthal
