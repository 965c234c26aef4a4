/*
 * Assembles the story map screen under the hub's root and registers the map templates.
 * BuildStoryMapScreen creates the controller and the animation component first, then passes the
 * controller to the Build helpers, which make the parts and store them in its fields. BuildCovers
 * comes last because it copies those fields into the animation component and then calls
 * PrepareScreen. The maps are not made with the screen: RegisterStoryMapTemplates leaves one
 * factory per map, and what BuildMap returns carries its own button places and button template
 * paths. Smaller z is nearer, and parts that show only on some condition start inactive.
 */
#include "game/content/StoryMapContent.h"

#include <fmt/format.h>

#include <cmath>
#include <string>

#include "core/localization/TextMeshOutline.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/resources/Resources.h"
#include "engine/ui/SlicedSprite.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UIHitArea.h"
#include "engine/ui/UIItem.h"
#include "engine/ui/UIProgressBar.h"
#include "game/content/ArenaMapSelectorContent.h"
#include "game/content/SceneChangeContent.h"
#include "game/content/StoryLevelButtonContent.h"
#include "game/content/UIParts.h"
#include "game/content/VARNManagers.h"
#include "screens/fight_entry/ArenaMapController.h"
#include "screens/fight_entry/ArenaMapPopupController.h"
#include "screens/fight_entry/ArenaMapPopupTweens.h"

namespace Quenthal {
namespace {

using Engine::GameObject;
using Engine::Transform;
using Engine::Vector3;
using Label = ArenaMapPopupController::Label;

// The map picture's size; the buttons' road stays inside it.
constexpr float kMapWidth = 1040;
// Together with kMapY this puts the picture between y 205 and y -265. The hardcore and locked
// overlays reuse the same size and centre, so they follow a change here by themselves.
constexpr float kMapHeight = 470;
constexpr float kMapY = -30;
// The strip of the top bar's currencies, left to the bar.
constexpr float kTopBarHeight = 80;
// The pictures of the opening's cover and the map change's.
constexpr const char* kMotionCollection = "ArenaMapMotion";
// The opening's cover lies in front of everything of the screen, the
// frontier marker included; the map's cover in front of the buttons, which
// stand at depth 0 while a map changes (their numbers 5 in front of that).
// The map's cover leaves the map's bottom strip to the selector's row over it.
constexpr float kCoverDepth = -12;
constexpr float kMapCoverDepth = -5.5f;
// Cutting 55 off the bottom means a cover 415 high whose centre moves up by half of that, 27.5. It
// then spans y 205 to -210: the top edge still meets the map's, and only the bottom strip is left
// free.
constexpr float kMapCoverBottomLeft = 55;
// The shown places of the boxes that slide in: an anchor under each puts it
// where the screen's layout wants it.
constexpr float kTierBoxY = 280, kResetBoxY = 245, kTipY = 210.5f;

// In front of the hub's deepest parts (a feature's padlock, a tutorial
// pointer, a few units before their buttons), which would show through.
constexpr float kStoryMapDepth = -8;

// Each map's clouds take its own tint: sand, forest, desert, snow, swamp,
// ember and the sky road.
constexpr Engine::Color kCloudColors[kStoryMapCount] = {
    {1.0f, 0.96f, 0.88f, 0.9f}, {0.92f, 1.0f, 0.94f, 0.9f}, {1.0f, 0.93f, 0.8f, 0.9f}, {0.9f, 0.95f, 1.0f, 0.95f},
    {0.86f, 0.93f, 0.86f, 0.9f}, {1.0f, 0.82f, 0.74f, 0.85f}, {0.95f, 0.92f, 1.0f, 0.95f},
};

// Without a key the label keeps no text of its own here; that is for labels whose text is filled
// in at run time. The fixed captions pass their localization key.
Label* Caption(GameObject* parent, const char* name, Vector3 at, int pixels, float width, float height,
               const char* key = nullptr) {
  auto* label = AddUILabel(UIChild(name, parent->GetTransform(), at), pixels, width, height);
  label->SetColor(Engine::Color::white());
  if (key) label->SetText(key);
  return label;
}

// The picture and the tap area share one object and one size. Callers get the UIItem, and reach
// the object through it to hang a label on the button or to switch it off.
Engine::UIItem* Button(GameObject* parent, const char* name, Vector3 at, const char* sprite, float width,
                       float height) {
  GameObject* object = UIChild(name, parent->GetTransform(), at);
  AddUISprite(object, kStoryMapCollection, sprite, width, height);
  return AddTapArea(object, width, height);
}

GameObject* Panel(GameObject* parent, const char* name, Vector3 at, float width, float height) {
  GameObject* object = UIChild(name, parent->GetTransform(), at);
  AddUISlicedSprite(object, kStoryMapCollection, "storyMapPanel", width, height, 14);
  return object;
}

// A bar of the given width with its fill growing from the left.
Engine::UIProgressBar* Bar(GameObject* parent, Vector3 at, float width) {
  GameObject* bar = UIChild("ProgressBar", parent->GetTransform(), at);
  AddUISlicedSprite(UIChild("Back", bar->GetTransform(), {0, 0, 0}), kStoryMapCollection, "progressBarBack",
                    width, 22, 8);
  // The fill is 3 units shorter than the back at each end. Anchored at its left edge, it has to
  // start at minus half its full width: for a bar of 200 that is -97, and at 194 wide it ends at
  // 97. A centred anchor would make it grow both ways.
  GameObject* fill = UIChild("Fill", bar->GetTransform(), {-(width - 6) / 2, 0, -0.02f});
  auto* sprite = AddUISlicedSprite(fill, kStoryMapCollection, "progressBarFill", width - 6, 16, 6);
  sprite->SetAnchor(Engine::SpriteAnchor::MiddleLeft);
  auto* progress = fill->AddComponent<Engine::UIProgressBar>();
  progress->slicedSpriteBar = sprite;
  // Must equal the width the fill sprite was made with, or a full bar would stop short of the
  // frame or run over it.
  progress->slicedFullWidth = width - 6;
  return progress;
}

// Makes one map as a template object: its picture, its tier and cloud tint, and the places its
// buttons go to. The number also indexes kCloudColors, so it has to lie in 0 to kStoryMapCount -
// 1, which the registering loop keeps to.
GameObject* BuildMap(int map) {
  GameObject* root = UIChild(fmt::format("Arena Map - {:03}", map).c_str(), nullptr, {0, 0, 0});
  GameObject* picture = UIChild("Picture", root->GetTransform(), {0, kMapY, 0});
  auto* controller = root->AddComponent<ArenaMapController>();
  controller->spriteMap =
      AddUISprite(picture, kStoryMapCollection, fmt::format("arenaMap{:03}", map), kMapWidth, kMapHeight);
  // Map 0 stands before the tiers and gets -1; from there on the tier is one less than the map's
  // number, so map 1 is tier 0 and map 3 is tier 2.
  controller->arenaTier = map == 0 ? -1 : map - 1;
  controller->colorClouds = kCloudColors[map];
  controller->buttonTemplateNormal = kStoryLevelButtonTemplate;
  controller->buttonTemplateBoss = kStoryBossLevelButtonTemplate;
  // Shifted by kMapY like the picture, so the road's coordinates are relative to the picture's
  // centre and the two move together if the map is placed elsewhere.
  GameObject* places = UIChild("ButtonPositions", root->GetTransform(), {0, kMapY, 0});
  const auto at = StoryMapButtonPlaces(map);
  for (int i = 0; i < kStoryMapButtons; ++i) {
    // The order counts: entry i is the place of the i-th button along the road, while the object's
    // name counts from 1.
    controller->buttonPositions.emplace_back(
        UIChild(fmt::format("Position {}", i + 1).c_str(), places->GetTransform(), at[static_cast<size_t>(i)])
            ->GetTransform());
  }
  return root;
}

void BuildTierControls(ArenaMapPopupController& screen, GameObject* root) {
  // The anchor takes away what the box's own shown place adds: -48 + 280 = 232. The box can then
  // slide in its local coordinates around kTierBoxY and still come to rest in the row of the step
  // buttons.
  GameObject* tierAnchor = UIChild("CurrentTierAnchor", root->GetTransform(), {0, 232 - kTierBoxY, -0.5f});
  GameObject* tier = Panel(tierAnchor, "CurrentTier", {0, kTierBoxY, 0}, 200, 56);
  screen.containerCurrentTier = tier;
  screen.labelCurrentTier = Caption(tier, "Label", {0, 0, -0.05f}, 30, 180, 44);
  tier->SetActive(false);
  // One row per step button. The last two members point at the screen's own handles, so the loop
  // below fills the controller's fields directly.
  struct Step {
    const char* name;
    float x;
    const char* sprite;
    Engine::Handle<Engine::UIItem>* button;
    Engine::Handle<Label>* label;
  };
  const Step steps[] = {
      {"ButtonTierDecrease", -160, "tierStepDown", &screen.buttonTierDecrease, &screen.labelTierToDecrease},
      {"ButtonTierDecreaseX5", -250, "tierStepDownX5", &screen.buttonTierDecreaseX5, &screen.labelTierToDecreaseX5},
      {"ButtonTierIncrease", 160, "tierStepUp", &screen.buttonTierIncrease, &screen.labelTierToIncrease},
      {"ButtonTierIncreaseX5", 250, "tierStepUpX5", &screen.buttonTierIncreaseX5, &screen.labelTierToIncreaseX5},
  };
  for (const Step& step : steps) {
    Engine::UIItem* button = Button(root, step.name, {step.x, 232, -0.5f}, step.sprite, 76, 60);
    *step.button = button;
    *step.label = Caption(button->GetGameObject(), "Label", {0, -2, -0.05f}, 26, 50, 34);
    button->GetGameObject()->SetActive(false);
  }
}

void BuildModeToggle(ArenaMapPopupController& screen, GameObject* root) {
  GameObject* toggle = Panel(root, "DifficultyModeToggle", {-330, -308, -0.5f}, 330, 70);
  screen.containerDifficultyModeToggle = toggle;
  screen.labelTextCurrentMode = Caption(toggle, "LabelMode", {-90, 0, -0.05f}, 24, 130, 40, "ID_DIFFICULTY_MODE");
  screen.labelCurrentMode = Caption(toggle, "LabelCurrentMode", {10, 0, -0.05f}, 26, 110, 40);
  screen.buttonToggleDifficultyMode = Button(toggle, "ButtonToggle", {125, 0, -0.05f}, "buttonToggleMode", 60, 52);
  // The hint is centred on the panel and nearly as wide, so it lies across the mode labels and the
  // toggle. It starts hidden, and showing it calls for hiding those.
  auto* hint = Caption(toggle, "LabelHardModeInfo", {0, 0, -0.05f}, 22, 310, 60);
  hint->GetGameObject()->SetActive(false);
  screen.labelTextHardModeInfo = hint;
  toggle->SetActive(false);
}

// Points at the controller fields that one reset box fills, which lets the story reset and the
// small reset share a builder. The callers initialise it by position, and progress and count have
// the same type: swapping them would still compile and put each text in the other's label.
struct ResetBox {
  const char* name;
  Engine::Handle<GameObject>* box;
  Engine::Handle<Engine::UIProgressBar>* bar;
  Engine::Handle<Label>* progress;
  Engine::Handle<Label>* count;
  Engine::Handle<Engine::UIItem>* info;
  Engine::Handle<GameObject>* advance;
  Engine::Handle<Engine::UIItem>* advanceButton;
};

void BuildResetBox(const ResetBox& parts, GameObject* root) {
  // As with the tier box, anchor and shown place cancel out: -13 + 245 = 232. Both reset boxes use
  // these numbers, so they occupy the same spot and would overlap if shown at once.
  GameObject* anchor = UIChild((std::string(parts.name) + "Anchor").c_str(), root->GetTransform(),
                              {430, 232 - kResetBoxY, -0.5f});
  GameObject* box = Panel(anchor, parts.name, {0, kResetBoxY, 0}, 330, 70);
  *parts.box = box;
  GameObject* badge = UIChild("MasterLevel", box->GetTransform(), {-135, 0, -0.05f});
  AddUISprite(badge, kStoryMapCollection, "masterLevelBadge", 52, 52);
  *parts.count = Caption(badge, "Label", {0, -2, -0.05f}, 24, 40, 30);
  *parts.bar = Bar(box, {10, -12, -0.05f}, 200);
  *parts.progress = Caption(box, "LabelProgress", {10, 14, -0.05f}, 22, 200, 26);
  *parts.info = Button(box, "ButtonInfo", {140, 0, -0.05f}, "buttonInfo", 44, 44);
  // The advance button hangs 56 below the box's centre as its child, so it is seen only while both
  // the box and this container are active.
  GameObject* advance = UIChild("Advance", box->GetTransform(), {0, -56, -0.1f});
  *parts.advance = advance;
  *parts.advanceButton = Button(advance, "ButtonAdvance", {0, 0, 0}, "buttonAdvance", 170, 48);
  Caption((*parts.advanceButton)->GetGameObject(), "Label", {0, 0, -0.05f}, 24, 150, 36, "ID_ADVANCE");
  advance->SetActive(false);
  box->SetActive(false);
}

void BuildMapChest(ArenaMapPopupController& screen, GameObject* root) {
  GameObject* chest = UIChild("MapChest", root->GetTransform(), {560, -290, -0.5f});
  screen.containerMapChest = chest;
  // The tap area belongs to the chest itself and not to one of its looks, so it stays the same
  // whichever look is switched on.
  screen.buttonOpenChest = AddTapArea(chest, 130, 120);
  struct Look {
    const char* name;
    const char* sprite;
    Engine::Handle<GameObject>* look;
  };
  const Look looks[] = {{"ChestUnavailable", "mapChestUnavailable", &screen.spriteChestMapUnavailable},
                        {"ChestReadyToOpen", "mapChestReady", &screen.spriteChestMapReadyToOpen},
                        {"ChestOpened", "mapChestOpened", &screen.spriteChestMapOpened}};
  // The three looks lie on the same spot and all start inactive; one of them has to be activated
  // along with the chest for anything to be seen.
  for (const Look& look : looks) {
    GameObject* object = UIChild(look.name, chest->GetTransform(), {0, 8, -0.05f});
    AddUISprite(object, kStoryMapCollection, look.sprite, 110, 92);
    object->SetActive(false);
    *look.look = object;
  }
  // The ribbon with the tier's stars, on the closed and on the opened chest.
  auto ribbon = [&](GameObject* look, Engine::Handle<Engine::Sprite>& badge, Engine::Handle<Label>& stars) {
    GameObject* object = UIChild("Ribbon", look->GetTransform(), {0, -44, -0.05f});
    badge = AddUISprite(object, kStoryMapCollection, "ribbonStar", 120, 36);
    stars = Caption(object, "LabelStars", {10, 0, -0.05f}, 22, 80, 28);
  };
  // These read the look handles that the loop above has just stored, so they have to follow it.
  // The ready-to-open look gets no ribbon.
  ribbon(screen.spriteChestMapUnavailable.Get(), screen.spriteChestBadgeUnavailable, screen.labelCollectedStars);
  ribbon(screen.spriteChestMapOpened.Get(), screen.spriteChestBadgeOpened, screen.labelCollectedStarsOpened);
  chest->SetActive(false);
}

// The opening's cover with its logo and the map's cover, and what the
// animations move.
void BuildCovers(ArenaMapPopupController& screen, ArenaMapPopupTweens& tweens, GameObject* root,
                 GameObject* mapContainer) {
  // From here the animation component is given its references out of the controller's fields. A
  // part built after this call would be missing from it, even though the controller knows it.
  tweens.containerArenaMap = mapContainer;
  tweens.mapSelector = screen.mapSelector;
  GameObject* mapCover =
      UIChild("MapOverlay", root->GetTransform(), {0, kMapY + kMapCoverBottomLeft / 2, kMapCoverDepth});
  tweens.spriteMapOverlay = AddUISprite(mapCover, kMotionCollection, "storyMapChangeCover", kMapWidth,
                                        kMapHeight - kMapCoverBottomLeft);
  GameObject* cover = UIChild("Overlay", root->GetTransform(), {0, 0, kCoverDepth});
  tweens.spriteOverlay = AddUISprite(cover, kMotionCollection, "storyMapCover", 2 * kUIHalfWidth, 2 * kUIHalfHeight);
  tweens.spriteLogo =
      AddUISprite(UIChild("Logo", cover->GetTransform(), {0, 40, -0.05f}), kMotionCollection, "storyMapLogo", 420, 260);
  tweens.spriteSubLogo = AddUISprite(UIChild("SubLogo", cover->GetTransform(), {0, -130, -0.1f}), kMotionCollection,
                                     "storyMapSubLogo", 460, 90);
  // Works for handles to objects and to UI items alike, since both offer GetTransform. A handle
  // that was never filled becomes a null transform instead of being dereferenced.
  auto transformOf = [](const auto& handle) -> Engine::Transform* { return handle ? handle->GetTransform() : nullptr; };
  tweens.buttonClose = transformOf(screen.buttonClose);
  tweens.buttonTierIncrease = transformOf(screen.buttonTierIncrease);
  tweens.buttonTierDecrease = transformOf(screen.buttonTierDecrease);
  tweens.buttonTierIncreaseX5 = transformOf(screen.buttonTierIncreaseX5);
  tweens.buttonTierDecreaseX5 = transformOf(screen.buttonTierDecreaseX5);
  tweens.containerCurrentTier = transformOf(screen.containerCurrentTier);
  tweens.containerStoryReset = transformOf(screen.containerStoryReset);
  tweens.containerStorySmallReset = transformOf(screen.containerStorySmallReset);
  tweens.containerTipPreviousLevels = transformOf(screen.containerTipPreviousLevels);
  tweens.containerMapChest = transformOf(screen.containerMapChest);
  tweens.containerRankingButton = transformOf(screen.containerRanking);
  // Has to stay behind the assignments above, so that the component is prepared with its
  // references in place.
  tweens.PrepareScreen();
}

}  // namespace

// Gives the places relative to the map picture's centre. Steps of 93.3 from -420 bring the tenth
// button to 419.7, inside the picture's half width of 520. The sine keeps y between -140 and 120,
// inside its half height of 235.
std::array<Vector3, kStoryMapButtons> StoryMapButtonPlaces(int map) {
  // A road winding from left to right, each map with its own bends.
  std::array<Vector3, kStoryMapButtons> at{};
  // The phase shifts the same wave from map to map: the first button is at y -10 on map 0 and at
  // about 83 on map 1 (130 * sin 0.8 - 10).
  const float phase = 0.8f * static_cast<float>(map);
  for (int i = 0; i < kStoryMapButtons; ++i) {
    const float t = static_cast<float>(i);
    at[static_cast<size_t>(i)] = {-420 + 93.3f * t, 130 * std::sin(0.95f * t + phase) - 10, 0};
  }
  return at;
}

void RegisterStoryMapTemplates() {
  // The buttons every map is made with.
  RegisterStoryLevelButtonTemplates();
  for (int map = 0; map < kStoryMapCount; ++map) {
    // The number is padded to three digits, so map 3 is found under a path ending in "Arena Map -
    // 003". The factory captures the loop variable by value; a reference would dangle once the
    // loop is over.
    Engine::Templates::Register(fmt::format("{}Arena Map - {:03}", ArenaMapPopupController::MapTemplateFolder, map),
                                [map] { return BuildMap(map); });
  }
}

// Builds the screen as an inactive child of the hub and returns its root; showing it is left to
// the caller's side. The order of the steps matters: the animation component's positions are read
// while anchors are placed, and BuildCovers needs the finished parts.
GameObject* BuildStoryMapScreen(Transform& hubRoot) {
  // In front of everything of the hub; the backdrop leaves the top bar's
  // strip uncovered, so the currencies stay in sight.
  GameObject* root = UIChild("ArenaMap", &hubRoot, {0, 0, kStoryMapDepth});
  auto* screen = root->AddComponent<ArenaMapPopupController>();
  auto* tweens = root->AddComponent<ArenaMapPopupTweens>();
  screen->tweensController = tweens;
  tweens->arenaMapPopupController = screen;

  // The backdrop takes every tap the screen's controls leave, so the hub
  // behind it is not reached.
  GameObject* backdrop = UIChild("Backdrop", root->GetTransform(), {0, -kTopBarHeight / 2, 0});
  AddUISprite(backdrop, kStoryMapCollection, "storyMapBackdrop", 2 * kUIHalfWidth, 2 * kUIHalfHeight - kTopBarHeight);
  backdrop->AddComponent<Engine::UIHitArea>()->SetSize({2 * kUIHalfWidth, 2 * kUIHalfHeight - kTopBarHeight, 1});

  // The map with its overlays and clouds, shown from the opening's midst.
  GameObject* mapContainer = UIChild("ArenaMapContainer", root->GetTransform(), {0, 0, 0});
  // Empty for now; it holds the map on show. The layers over it follow in depth: hardcore overlay
  // -0.1, clouds -0.12, locked overlay -0.14 and the locked label -0.16, so a locked map is
  // covered together with its clouds and the label stays readable.
  screen->containerMap = UIChild("Map", mapContainer->GetTransform(), {0, 0, -0.05f})->GetTransform();
  GameObject* hard = UIChild("HardcoreModeOverlay", mapContainer->GetTransform(), {0, kMapY, -0.1f});
  AddUISprite(hard, kStoryMapCollection, "hardcoreModeOverlay", kMapWidth, kMapHeight);
  hard->SetActive(false);
  screen->spriteHardcoreModeOverlay = hard;
  GameObject* clouds = UIChild("Clouds", mapContainer->GetTransform(), {0, 0, -0.12f});
  for (const Vector3 at : {Vector3{-430, 175, 0}, Vector3{450, -215, 0}, Vector3{120, 205, 0}}) {
    screen->spritesClouds.emplace_back(
        AddUISprite(UIChild("Cloud", clouds->GetTransform(), at), kStoryMapCollection, "storyMapCloud", 260, 110));
  }
  GameObject* locked = UIChild("MapLockedOverlay", mapContainer->GetTransform(), {0, kMapY, -0.14f});
  AddUISprite(locked, kStoryMapCollection, "mapLockedOverlay", kMapWidth, kMapHeight);
  locked->SetActive(false);
  screen->spriteMapLockedOverlay = locked;
  GameObject* lockedLabel = UIChild("LabelLandIsLocked", mapContainer->GetTransform(), {0, kMapY, -0.16f});
  AddUISprite(UIChild("Padlock", lockedLabel->GetTransform(), {0, 60, 0}), kStoryMapCollection, "padlock", 90, 110);
  Caption(lockedLabel, "Label", {0, -40, -0.02f}, 34, 600, 60, "ID_LAND_IS_LOCKED");
  lockedLabel->SetActive(false);
  screen->labelLandIsLocked = lockedLabel;

  // A sibling of the map container and not its child, so moving, scaling or hiding that container
  // leaves the buttons alone. The party marker is kept apart in the same way, slightly nearer.
  screen->containerLevelButtons = UIChild("LevelButtons", root->GetTransform(), {0, 0, -0.2f})->GetTransform();
  GameObject* marker = UIChild("PartyIndicator", root->GetTransform(), {0, 0, -0.25f});
  // With the marker's rise of 55 it ends 125 over its button: just clear of
  // the stars of the tallest button, a boss's.
  AddUISprite(UIChild("Arrow", marker->GetTransform(), {0, 70, 0}), kStoryMapCollection, "partyIndicator", 56, 64);
  // Hidden by a zero scale rather than by being inactive, so it has to be scaled up before it can
  // be seen.
  marker->GetTransform()->SetLocalScale({0, 0, 0});
  screen->tPartyIndicator = marker->GetTransform();

  // The close button drops in from above the screen to its place.
  GameObject* closeAnchor =
      UIChild("CloseAnchor", root->GetTransform(), {-kUIHalfWidth + 60, 232 - tweens->ePosButtonClose, -0.5f});
  screen->buttonClose = Button(closeAnchor, "ButtonClose", {0, tweens->ePosButtonClose, 0}, "buttonClose", 76, 76);
  BuildArenaMapSelector(*screen, *root->GetTransform());

  BuildTierControls(*screen, root);
  BuildModeToggle(*screen, root);
  BuildResetBox({"StoryReset", &screen->containerStoryReset, &screen->labelStoryLevelProgressBar,
                 &screen->labelStoryResetProgress, &screen->labelStoryLevel, &screen->buttonResetInfo,
                 &screen->containerAdvance, &screen->buttonAdvance},
                root);
  BuildResetBox({"StorySmallReset", &screen->containerStorySmallReset, &screen->labelSmallStoryLevelProgressBar,
                 &screen->labelSmallStoryResetProgress, &screen->labelSmallStoryLevel, &screen->buttonSmallResetInfo,
                 &screen->containerSmallAdvance, &screen->buttonSmallAdvance},
                root);
  BuildMapChest(*screen, root);

  // The same trick sideways: the resting offset cancels out in x, so the button ends 60 in from
  // the left edge, in line with the close button.
  GameObject* rankingAnchor =
      UIChild("RankingAnchor", root->GetTransform(), {-kUIHalfWidth + 60 - tweens->ePosButtonRanking, -300, -0.5f});
  GameObject* ranking = UIChild("Ranking", rankingAnchor->GetTransform(), {tweens->ePosButtonRanking, 0, 0});
  screen->containerRanking = ranking;
  screen->buttonRanking = Button(ranking, "ButtonRanking", {0, 0, 0}, "buttonRanking", 76, 76);
  ranking->SetActive(false);

  // The anchor's -518.5 and the tip's 210.5 add up to -308, the height of the mode toggle's panel.
  GameObject* tipAnchor = UIChild("TipPreviousLevelsAnchor", root->GetTransform(), {40, -308 - kTipY, -0.5f});
  GameObject* tip = Panel(tipAnchor, "TipPreviousLevels", {0, kTipY, 0}, 380, 56);
  Caption(tip, "Label", {0, 0, -0.05f}, 22, 360, 46, "ID_PLAY_ANY_LEVEL_INFO");
  tip->SetActive(false);
  screen->containerTipPreviousLevels = tip;

  BuildCovers(*screen, *tweens, root, mapContainer);
  // Switched off only after everything is wired, so the screen leaves here complete but unseen.
  root->SetActive(false);
  return root;
}

}  // namespace Quenthal
