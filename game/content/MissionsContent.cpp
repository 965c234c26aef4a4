/*
 * Builds the inside of the missions popup: a daily quest tab with a strip of reward chests, an
 * achievements tab, and the row templates for both lists. MissionsPopupFrame describes the frame,
 * and MissionsScreenParts registers the two row templates and hands back FinishMissions, which
 * fills the finished popup's root. The helper builders create objects and pass their parts on
 * through controller fields or out pointers, so FinishMissions is where screen, tab controllers
 * and tweens get connected. No list row is placed here; each tab controller receives a template
 * name and a parent for its rows. Positions are panel coordinates with zero at the centre, and a
 * smaller z stands further in front.
 */
#include "game/content/MissionsContent.h"

#include <string>

#include "app/popups/PopupController.h"
#include "app/scenes/UIEffectFadeTransition.h"
#include "app/widgets/text/UIObjectPositionToTextMesh.h"
#include "balance/constants/UIConstants.h"
#include "core/localization/TextMeshOutline.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/resources/Resources.h"
#include "engine/ui/SlicedSprite.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TextMesh.h"
#include "engine/ui/UIItem.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UIScrollArea.h"
#include "game/content/SelfAnimatedScreen.h"
#include "game/content/UIParts.h"
#include "screens/engagement/missions/MissionsPopupController.h"
#include "screens/engagement/missions/MissionsPopupTweens.h"
#include "screens/engagement/missions/UIMissionsAchievement.h"
#include "screens/engagement/missions/UIMissionsAchievementsController.h"
#include "screens/engagement/missions/UIMissionsDailyQuest.h"
#include "screens/engagement/missions/UIMissionsDailyQuestsController.h"
#include "screens/engagement/missions/UIMissionsDailyQuestsReward.h"
#include "screens/engagement/missions/UIMissionsDailyQuestsRewardsController.h"

namespace Quenthal {
namespace {

using Label = Orvandel::Localization::TextMeshOutline;
using Engine::GameObject;
using Engine::Transform;

constexpr const char* kC = kMissionsCollection;
// The 1000 x 600 panel; its title bar reaches 80 below the top. In view it
// stands below the hub's top bar, whose counters the claimed diamonds fly to.
constexpr float kPanelWidth = 1000, kPanelHeight = 600, kTop = kPanelHeight / 2;
constexpr float kPanelInViewY = -35;
// The 900-wide rows leave 50 on either side of the 1000-wide panel, so x inside a row runs from
// -450 to 450. The row heights also go into Window, which uses them to line up the first row.
constexpr float kRowWidth = 900, kDailyRowHeight = 78, kAchievementRowHeight = 92;
// With kTop at 300 the tabs sit at 185, the chest strip at 85 and the count-down at 10. The daily
// window then runs from -8 down to -285, while the achievements window can start at 88 because
// only its progress line at 120 stands above it.
constexpr float kTabsY = kTop - 115;
// The daily list's window, and the achievements list's.
constexpr float kDailyWindowTop = kTop - 308, kAchievementsWindowTop = kTop - 212, kWindowBottom = 15 - kTop;
// The reward strip, the reset count-down and the achievements' share.
constexpr float kStripY = kTop - 215, kTimerY = kTop - 290, kAchievementsShareY = kTop - 180;
// The three layers depend on this order: rows scroll behind the masks, and tabs, strip and labels
// stand in front of them. Parts inside a row reach about 0.4 further forward, to roughly -0.6, so
// they still pass behind a mask at -1.5.
constexpr float kRowsZ = -0.2f, kMaskZ = -1.5f, kFrontZ = -2;
// Chests stand 150 apart from -230, so places 0, 1 and 2 land at -230, -80 and 70. A 140-wide bar
// gets a back 6 wider, which leaves a gap of 4 between neighbouring bars; a wider bar needs a
// wider spacing.
constexpr float kChestSpacing = 150, kFirstChestX = -230, kChestBarWidth = 140;
// This is the size of the star pool in an achievement row, so a row can show at most six stars
// without creating more.
constexpr int kStarSprites = 6;

Label* LabelAt(const char* name, Transform* parent, Engine::Vector3 at, int pixels, float width, float height,
               bool wrap = false) {
  return AddUILabel(UIChild(name, parent, at), pixels, width, height, wrap);
}

// With the left anchor, `at.x` is where the text begins and not its middle, so descriptions of
// different lengths share one left edge.
Label* LeftLabel(const char* name, Transform* parent, Engine::Vector3 at, int pixels, float width, float height) {
  Label* label = LabelAt(name, parent, at, pixels, width, height);
  if (Engine::TextMesh* mesh = label->TextMesh()) {
    mesh->SetAnchor(Engine::TextAnchor::MiddleLeft);
    mesh->SetAlignment(Engine::TextAlignment::Left);
  }
  return label;
}

// A bar of the given width: its back, its fill growing from the left, and
// optionally the looping sweep over it.
Engine::UIProgressBar* Bar(Transform* parent, Engine::Vector3 at, float width, float height,
                           UIEffectFadeTransition** sweep = nullptr) {
  GameObject* holder = UIChild("ProgressBarHolder", parent, at);
  // The back is 3 larger than the fill on every side and shows as a rim around a full bar.
  AddUISlicedSprite(UIChild("Back", holder->GetTransform(), {0, 0, 0}), kC, "missionsBarBack", width + 6, height + 6, 6);
  GameObject* bar = UIChild("ProgressBar", holder->GetTransform(), {0, 0, -0.05f});
  GameObject* fill = UIChild("Fill", bar->GetTransform(), {-width / 2, 0, 0});
  auto* fillSprite = AddUISlicedSprite(fill, kC, "missionsBarFill", width, height, 5);
  // Anchored on its left edge at -width/2, the fill changes its width only towards the right. A
  // centred anchor would make it grow both ways from the bar's left end.
  fillSprite->SetAnchor(Engine::SpriteAnchor::MiddleLeft);
  fillSprite->SetColor(UIConstants::colorBrightGreen);
  auto* progress = bar->AddComponent<Engine::UIProgressBar>();
  progress->slicedSpriteBar = fillSprite;
  // The fill is created at full width, and that same width is recorded here as the measure of a
  // full bar. The two must stay equal.
  progress->slicedFullWidth = width;
  if (sweep) {
    GameObject* shine = UIChild("EffectFadeTransition", bar->GetTransform(), {-width / 2, 0, -0.05f});
    auto* shineSprite = AddUISlicedSprite(shine, kC, "missionsBarSweep", 20, height, 0);
    shineSprite->SetAnchor(Engine::SpriteAnchor::MiddleLeft);
    // The sweep starts fully transparent, so no bright strip rests on the bar before the effect
    // runs.
    shineSprite->SetColor(Engine::Color::clear());
    auto* effect = shine->AddComponent<UIEffectFadeTransition>();
    effect->spriteBase = fillSprite;
    effect->spriteTransition = shineSprite;
    effect->startingWidth = 20;
    effect->startingHeight = height;
    effect->startingPoxX = -width / 2;
    // The sweep is anchored on its left edge too, so its final width of 40 is taken off the end
    // position. On a 420-wide bar it goes from -210 to 170, and 170 + 40 meets the bar's right end
    // at 210.
    effect->endXPositionValue = width / 2 - 40;
    effect->endXDimensionValue = 40;
    *sweep = effect;
  }
  return progress;
}

// Plain pointers to the parts of one button, for the caller to copy into its controller. The
// background and the tap area share one object and the label is its child, so switching off the
// item's object hides the whole button.
struct Button {
  Engine::UIItem* item;
  Engine::SlicedSprite* background;
  Label* label;
};

Button MakeButton(const char* name, Transform* parent, Engine::Vector3 at, float width, float height,
                  const char* sprite, const char* key) {
  GameObject* object = UIChild(name, parent, at);
  Button button{};
  button.background = AddUISlicedSprite(object, kC, sprite, width, height, 16);
  button.label = LabelAt("Label", object->GetTransform(), {0, 1, -0.1f}, 20, width - 16, height - 14);
  button.label->SetText(key);
  button.item = AddTapArea(object, width, height);
  return button;
}

// The reward icon with its amount under it.
Engine::Sprite* Reward(const char* name, Transform* parent, Engine::Vector3 at, const char* sprite, Label** amount) {
  // The amount label is a sibling of the icon and not its child, so hiding the icon's object
  // leaves the amount on screen; both have to be switched.
  Engine::Sprite* icon = AddUISprite(UIChild(name, parent, at), kC, sprite, 34, 34);
  *amount = LabelAt((std::string(name) + "Amount").c_str(), parent, {at.x, at.y - 26, at.z}, 17, 60, 20);
  return icon;
}

// The completed mark: the text and its checkmark, hidden until claimed.
void Completed(Transform* t, Label** label, Engine::Sprite** check) {
  *label = LabelAt("LabelCompleted", t, {345, 0, -0.3f}, 20, 140, 28);
  (*label)->SetText("ID_MISSIONS_COMPLETED");
  (*label)->SetColor(UIConstants::colorBrightOrange);
  (*label)->GetGameObject()->SetActive(false);
  *check = AddUISprite(UIChild("Checkmark", t, {250, 0, -0.3f}), kC, "missionsCheckmark", 40, 40);
  (*check)->GetGameObject()->SetActive(false);
}

// ---- The rows ---------------------------------------------------------------------------------

GameObject* BuildDailyQuestRow() {
  // A template root has no parent and starts inactive, so a row needs its parent and its
  // activation from whoever uses the template. The part positions below are relative to the row's
  // centre.
  GameObject* root = UIChild("Container - Daily Quest", nullptr, {0, 0, 0});
  root->SetActive(false);
  auto* row = root->AddComponent<UIMissionsDailyQuest>();
  Transform* t = root->GetTransform();
  AddUISlicedSprite(UIChild("Background", t, {0, 0, 0}), kC, "missionsRowBlue", kRowWidth, kDailyRowHeight, 18);
  row->labelDailyQuestDesc = LeftLabel("LabelDesc", t, {-425, 16, -0.2f}, 19, 450, 26);
  // Bar writes through a plain pointer, so a local variable carries the result over to the row's
  // field. The reward and completed parts below are passed the same way.
  UIEffectFadeTransition* sweep = nullptr;
  // Centred at -210 and 420 wide, the bar spans -420 to 0 and ends before the reward icons at 70
  // and 150.
  row->progressBar = Bar(t, {-210, -17, -0.1f}, 420, 16, &sweep);
  row->effectFadeTransition = sweep;
  row->labelProgress = LabelAt("LabelProgress", t, {-210, -17, -0.4f}, 14, 200, 16);
  Label* points = nullptr;
  Label* diamonds = nullptr;
  row->spriteIconMissionPoints = Reward("MissionPoints", t, {70, 9, -0.2f}, "missionsIconPoints", &points);
  row->labelMissionPointsReward = points;
  row->spriteIconDiamonds = Reward("Diamonds", t, {150, 9, -0.2f}, "missionsIconDiamond", &diamonds);
  row->labelDiamondsReward = diamonds;
  // Advance and claim occupy the same place, and the completed mark overlaps it. A new row
  // therefore shows advance only, and whoever changes its state must hide one part when showing
  // another.
  row->buttonAdvance = MakeButton("ButtonAdvance", t, {330, 0, -0.2f}, 170, 54, "missionsButtonAdvance", "ID_MISSIONS_GO").item;
  const Button claim = MakeButton("ButtonClaim", t, {330, 0, -0.2f}, 170, 54, "missionsButtonClaim", "ID_MISSIONS_CLAIM");
  row->buttonClaim = claim.item;
  row->spriteBackgroundButtonClaim = claim.background;
  row->labelTextButtonClaim = claim.label;
  claim.item->GetGameObject()->SetActive(false);
  Label* completed = nullptr;
  Engine::Sprite* check = nullptr;
  Completed(t, &completed, &check);
  row->labelTextCompleted = completed;
  row->spriteCheckmark = check;
  return root;
}

GameObject* BuildAchievementRow() {
  GameObject* root = UIChild("Container - Achievement", nullptr, {0, 0, 0});
  root->SetActive(false);
  auto* row = root->AddComponent<UIMissionsAchievement>();
  Transform* t = root->GetTransform();
  // Unlike the daily row, this one keeps its background in a field, so the row's controller can
  // reach it.
  row->spriteBackgroundBlue =
      AddUISlicedSprite(UIChild("BackgroundBlue", t, {0, 0, 0}), kC, "missionsRowBlue", kRowWidth, kAchievementRowHeight, 18);
  row->labelAchievementDesc = LeftLabel("LabelDesc", t, {-425, 24, -0.2f}, 19, 450, 26);
  UIEffectFadeTransition* sweep = nullptr;
  row->progressBar = Bar(t, {-210, -4, -0.1f}, 420, 16, &sweep);
  row->effectFadeTransition = sweep;
  row->labelProgress = LabelAt("LabelProgress", t, {-210, -4, -0.4f}, 14, 200, 16);
  // The bar sits higher than in the daily row to make room for the stars: at -30 with a size of 18
  // they end at -39, inside the row's lower edge at -46.
  Transform* stars = UIChild("Stars", t, {-210, -30, -0.2f})->GetTransform();
  for (int k = 0; k < kStarSprites; ++k) {
    // All stars are created hidden on the same point. Which ones show, and how they are spread
    // out, has to be set later through spritesStars.
    Engine::Sprite* star = AddUISprite(UIChild("Star", stars, {0, 0, 0}), kC, "iconStarOff", 18, 18);
    star->GetGameObject()->SetActive(false);
    row->spritesStars.emplace_back(star);
  }
  Label* diamonds = nullptr;
  row->spriteIconDiamond = Reward("Diamonds", t, {150, 9, -0.2f}, "missionsIconDiamond", &diamonds);
  row->labelDiamondsRewardQuantity = diamonds;
  const Button claim = MakeButton("ButtonClaimReady", t, {330, 0, -0.2f}, 170, 54, "missionsButtonClaim", "ID_MISSIONS_CLAIM");
  row->buttonClaimReady = claim.item;
  row->spriteBackgroundButtonClaimReady = claim.background;
  row->labelTextButtonClaimReady = claim.label;
  claim.item->GetGameObject()->SetActive(false);
  // The not-ready button is a picture with a label and has no tap area, so it cannot be pressed.
  // It starts visible while the ready button starts hidden, which makes a fresh row look
  // unclaimable until its data arrives.
  GameObject* notReady = UIChild("ButtonClaimNotReady", t, {330, 0, -0.2f});
  AddUISlicedSprite(notReady, kC, "missionsButtonNotReady", 170, 54, 16);
  LabelAt("Label", notReady->GetTransform(), {0, 1, -0.1f}, 20, 154, 40)->SetText("ID_MISSIONS_CLAIM");
  row->buttonClaimNotReady = notReady;
  Label* completed = nullptr;
  Engine::Sprite* check = nullptr;
  Completed(t, &completed, &check);
  row->labelTextCompleted = completed;
  row->spriteCheckmark = check;
  return root;
}

// ---- The reward strip -------------------------------------------------------------------------

Engine::ParticleSystem* Burst(Transform* parent, const char* name) {
  auto* burst = UIChild(name, parent, {0, 20, -0.6f})->AddComponent<Engine::ParticleSystem>();
  // A burst neither loops nor starts by itself, so it stays still until something plays it.
  burst->SetLoop(false);
  burst->SetPlayOnAwake(false);
  return burst;
}

// `place` counts from zero and sets both the object's name and its x. The chest learns of its
// strip here, but its dailyQuestsController stays unset until FinishMissions fills it in.
UIMissionsDailyQuestsReward* BuildChest(Transform* strip, int place, UIMissionsDailyQuestsRewardsController& rewards) {
  GameObject* root = UIChild(("Reward " + std::to_string(place)).c_str(), strip,
                             {kFirstChestX + kChestSpacing * static_cast<float>(place), 0, 0});
  auto* chest = root->AddComponent<UIMissionsDailyQuestsReward>();
  chest->rewardsController = &rewards;
  Transform* t = root->GetTransform();
  chest->spriteChestOpenGlow = AddUISprite(UIChild("Glow", t, {0, 22, 0}), kC, "missionsChestGlow", 110, 100);
  // The closed and open chests stand on the same spot, each in its own container, so the picture
  // changes by switching containers and nothing has to move.
  GameObject* closed = UIChild("ContainerChestClosed", t, {0, 22, -0.2f});
  chest->containerChestClosed = closed;
  chest->spriteChestClosed = AddUISprite(UIChild("Chest", closed->GetTransform(), {0, 0, 0}), kC, "missionsChestClosed", 70, 60);
  GameObject* open = UIChild("ContainerChestOpen", t, {0, 22, -0.2f});
  AddUISprite(UIChild("Chest", open->GetTransform(), {0, 0, 0}), kC, "missionsChestOpen", 70, 60);
  chest->containerChestOpen = open;
  GameObject* particles = UIChild("ContainerParticles", t, {0, 22, -0.4f});
  auto* sparkle = particles->AddComponent<Engine::ParticleSystem>();
  // In contrast to the bursts, this sparkle loops and starts on its own, so its container's active
  // state is the switch. Five particles a second living one second each keep about five in view.
  sparkle->SetLoop(true);
  sparkle->SetPlayOnAwake(true);
  sparkle->SetRateOverTime(5);
  sparkle->SetStartLifetime(1);
  sparkle->SetStartSize(10);
  chest->containerParticles = particles;
  chest->psRewardReadySideSparks = Burst(t, "SideSparks");
  chest->psRewardReadyExplodeGlow = Burst(t, "ExplodeGlow");
  // The tap area is larger than the 70 x 60 chest and stands in front of it. It has an object of
  // its own, so it does not depend on which chest container is active.
  chest->buttonReward = AddTapArea(UIChild("ButtonReward", t, {0, 22, -0.5f}), 90, 76);
  UIEffectFadeTransition* sweep = nullptr;
  chest->progressBar = Bar(t, {0, -26, -0.1f}, kChestBarWidth, 12, &sweep);
  chest->effectFadeTransition = sweep;
  // The group is shifted 10 to the right because the icon hangs on the number's left side and
  // would otherwise make the pair look off centre.
  GameObject* requirement = UIChild("Requirement", t, {10, -46, -0.2f});
  Label* label = LabelAt("LabelRequirement", requirement->GetTransform(), {0, 0, 0}, 17, 60, 20);
  chest->labelMissionPointsRequirement = label;
  Engine::Sprite* icon = AddUISprite(UIChild("MissionPointsIcon", requirement->GetTransform(), {-22, 0, -0.1f}), kC,
                                     "missionsIconPoints", 20, 20);
  chest->spriteMissionPointsIcon = icon;
  auto* placer = label->GetGameObject()->AddComponent<UIObjectPositionToTextMesh>();
  // The placer takes the text mesh found on the label's own object, not the outline label itself,
  // so both components must sit on the same object.
  placer->label = label->GetGameObject()->GetComponent<Engine::TextMesh>();
  placer->tSprite = icon->GetTransform();
  placer->selectedSide = UIObjectPositionToTextMesh::IconSide::Left;
  placer->offsetValue = 16;
  chest->labelMissionPointsRequirementPosToTm = placer;
  return chest;
}

UIMissionsDailyQuestsRewardsController* BuildStrip(Transform* parent) {
  GameObject* root = UIChild("DailyRewards", parent, {0, kStripY, kFrontZ});
  auto* strip = root->AddComponent<UIMissionsDailyQuestsRewardsController>();
  Transform* t = root->GetTransform();
  // The plate lies 0.1 behind the strip's other parts, which puts it at -1.9 in the panel: still
  // in front of the tab's mask at -1.5.
  AddUISlicedSprite(UIChild("Plate", t, {0, 0, 0.1f}), kC, "missionsStripPlate", kRowWidth, 120, 18);
  strip->spriteIconMissionPoints =
      AddUISprite(UIChild("MissionPointsIcon", t, {-400, 16, -0.1f}), kC, "missionsIconPoints", 48, 48);
  strip->labelMissionPointsCurrent = LabelAt("LabelMissionPoints", t, {-400, -28, -0.1f}, 26, 90, 30);
  // The loop runs over the controller's own count, so every slot of its rewards array gets a
  // chest, and the slot index equals the chest's place from left to right.
  for (int place = 0; place < UIMissionsDailyQuestsRewardsController::numberOfRewards; ++place)
    strip->rewards[static_cast<size_t>(place)] = BuildChest(t, place, *strip);
  return strip;
}

// ---- The two tabs -----------------------------------------------------------------------------

// A scroll window of rows from `top` down to the panel's list bottom.
Engine::UIScrollArea* Window(Transform* parent, float top, Transform** rows, float firstRowY, float rowHeight) {
  // `parent` must sit at the panel's origin, since `top` and kWindowBottom are panel coordinates.
  // For the daily tab the height is -8 + 285 = 277.
  GameObject* area = UIChild("ScrollArea", parent, {0, 0, kRowsZ});
  auto* scroll = area->AddComponent<Engine::UIScrollArea>();
  const float height = top - kWindowBottom;
  // This tap area fills the window slightly behind the rows, so drags that start between rows
  // still have something to hit while the rows' buttons stay in front.
  scroll->backgroundUIItem = AddTapArea(UIChild("Background", area->GetTransform(), {0, (top + kWindowBottom) / 2, 0.05f}),
                                        kRowWidth, height);
  // The rows' parent is offset so that a row at `firstRowY` ends up 2 below the window's top. For
  // the daily list that row's centre is at -8 - 39 - 2 = -49 and its upper edge at -10, whatever
  // `firstRowY` is.
  GameObject* content = UIChild("Content", area->GetTransform(), {0, 0, 0});
  scroll->contentContainer = content->GetTransform();
  // The first row's top edge meets the window's top.
  *rows = UIChild("Rows", content->GetTransform(), {0, top - rowHeight / 2 - 2 - firstRowY, 0})->GetTransform();
  scroll->SetVisibleAreaLength(height);
  // The panel above the window covers rows scrolled out of it.
  const float above = kTop - top;
  // The mask hangs on the tab and not on the scrolled content, so it stays put while rows move and
  // vanishes with its tab. For the daily list it is 308 high around y 146, covering -8 up to the
  // panel's top at 300.
  AddUISlicedSprite(UIChild("MaskTop", parent, {0, top + above / 2, kMaskZ}), kC, "missionsCover", kPanelWidth - 16,
                    above, 12);
  return scroll;
}

// Both state pictures are created active and only the badge starts hidden, so the caller has to
// keep `on` and `off` and switch between them.
GameObject* Tab(const char* name, Transform* panel, float x, const char* key, GameObject** on, GameObject** off,
                GameObject** badge, Engine::UIItem** item) {
  GameObject* root = UIChild(name, panel, {x, kTabsY, kFrontZ});
  *on = UIChild("Active", root->GetTransform(), {0, 0, 0});
  AddUISlicedSprite(*on, kC, "missionsTabOn", 200, 54, 16);
  *off = UIChild("NotActive", root->GetTransform(), {0, 0, 0});
  AddUISlicedSprite(*off, kC, "missionsTabOff", 200, 54, 16);
  // The label belongs to the tab's root and not to either picture, so one text serves both states.
  LabelAt("Label", root->GetTransform(), {0, 1, -0.2f}, 21, 180, 36)->SetText(key);
  *badge = UIChild("Badge", root->GetTransform(), {92, 22, -0.3f});
  AddUISprite(*badge, kC, "missionsBadge", 26, 26);
  (*badge)->SetActive(false);
  *item = AddTapArea(root, 200, 54);
  return root;
}

void FinishMissions(GameObject& root) {
  // Everything below hangs on the linked screen, tweens and panel, so the root must supply all
  // three. Only the popup may be absent, and then just the title adjustment is skipped.
  const auto [screen, tweens, popup, panel] =
      LinkSelfAnimatedScreen(root, &MissionsPopupTweens::missionsPopupController);
  if (popup) {
    // The frame's title and close button stand in front of the masks.
    for (Transform* child : panel->Children()) {
      const std::string& name = child->GetGameObject()->Name();
      if (name == "TitleBar" || name == "Title" || child->GetGameObject() == popup->CloseButton.Get()) {
        // The masks reach the panel's top edge and would cover the title bar, hence the move
        // forward. The shift is relative to the current z, so running this twice on one popup
        // would move these parts 6 instead of 3.
        const Engine::Vector3 at = child->LocalPosition();
        child->SetLocalPosition({at.x, at.y, at.z - 3});
      }
    }
  }
  tweens->containerMissions = panel;
  tweens->ePosContainerPopup = kPanelInViewY;

  // `on`, `off` and `item` are reused for both tabs, so they must be stored in the screen before
  // the second Tab call overwrites them. The badges have separate variables because the tab
  // controllers take them further down.
  GameObject *on = nullptr, *off = nullptr, *badgeDaily = nullptr, *badgeAchievements = nullptr;
  Engine::UIItem* item = nullptr;
  Tab("TabDailyQuests", panel, -370, "ID_MISSIONS_TAB_DAILY", &on, &off, &badgeDaily, &item);
  screen->containerTabDailyQuestsActive = on;
  screen->containerTabDailyQuestsNotActive = off;
  screen->buttonTabDailyQuests = item;
  Tab("TabAchievements", panel, -160, "ID_MISSIONS_TAB_ACHIEVEMENTS", &on, &off, &badgeAchievements, &item);
  screen->containerTabAchievementsActive = on;
  screen->containerTabAchievementsNotActive = off;
  screen->buttonTabAchievements = item;
  GameObject* claimAll = UIChild("ButtonClaimAll", panel, {360, kTabsY, kFrontZ});
  GameObject* claimOn = UIChild("Active", claimAll->GetTransform(), {0, 0, 0});
  AddUISlicedSprite(claimOn, kC, "missionsButtonClaim", 220, 54, 16);
  GameObject* claimOff = UIChild("NotActive", claimAll->GetTransform(), {0, 0, 0});
  AddUISlicedSprite(claimOff, kC, "missionsButtonNotReady", 220, 54, 16);
  LabelAt("Label", claimAll->GetTransform(), {0, 1, -0.2f}, 21, 200, 36)->SetText("ID_MISSIONS_CLAIM_ALL");
  screen->containerClaimAllButtonActive = claimOn;
  screen->containerClaimAllButtonNotActive = claimOff;
  // The tap area sits on the parent of both pictures, so it stays live while the inactive picture
  // shows; the picture alone does not stop a tap.
  screen->buttonClaimAll = AddTapArea(claimAll, 220, 54);

  // The daily quests.
  GameObject* daily = UIChild("ContainerScrollDailyQuests", panel, {0, 0, 0});
  screen->containerScrollDailyQuests = daily;
  auto* quests = daily->AddComponent<UIMissionsDailyQuestsController>();
  screen->dailyQuestsController = quests;
  quests->missionsPopupController = screen;
  quests->containerNotificationBadgeDailyQuests = badgeDaily;
  quests->rewardsController = BuildStrip(daily->GetTransform());
  // BuildChest knows only the strip, so the link to the quests controller is added here, once the
  // strip and all its chests exist.
  for (const auto& chest : quests->rewardsController->rewards) chest->dailyQuestsController = quests;
  quests->labelTimeDailyQuestsRefresh = LabelAt("LabelTimeRefresh", daily->GetTransform(), {0, kTimerY, kFrontZ}, 18, 600, 24);
  Transform* rows = nullptr;
  // The controller's initial row position is read once, while the window is being built. Changing
  // that field afterwards would shift the first row away from the window's top.
  quests->scrollArea = Window(daily->GetTransform(), kDailyWindowTop, &rows,
                              quests->scrollElementsInitialVerticalPosition, kDailyRowHeight);
  quests->containerDailyQuestsParent = rows;
  // This is a template name and not an object, so it works only if MissionsScreenParts has
  // registered that name before the first row is made.
  quests->containerDailyQuestTemplate = kDailyQuestRowTemplate;

  // The achievements.
  GameObject* achievementsTab = UIChild("ContainerScrollAchievements", panel, {0, 0, 0});
  screen->containerScrollAchievements = achievementsTab;
  auto* achievements = achievementsTab->AddComponent<UIMissionsAchievementsController>();
  screen->achievementsController = achievements;
  achievements->containerNotificationBadgeAchievements = badgeAchievements;
  achievements->labelAchievementsProgress =
      LabelAt("LabelAchievementsProgress", achievementsTab->GetTransform(), {0, kAchievementsShareY, kFrontZ}, 22, 600, 30);
  achievements->labelAchievementsProgress->SetText("ID_MISSIONS_TOTAL_PROGRESS", "");
  achievements->scrollArea = Window(achievementsTab->GetTransform(), kAchievementsWindowTop, &rows,
                                    achievements->scrollElementsInitialVerticalPosition, kAchievementRowHeight);
  achievements->containerAchievementsParent = rows;
  achievements->containerAchievementTemplate = kAchievementRowTemplate;
  // The popup opens on the daily quests, so the achievements tab is switched off, after all its
  // parts have been built and linked.
  achievementsTab->SetActive(false);

  // The tab change's covers: the lists, the scroll bar's edge and the count-down.
  const struct {
    const char* name;
    Engine::Vector3 at;
    float width, height;
    // Points at the tweens' own handle, so the loop below can store each finished cover straight
    // into its field.
    Engine::Handle<Engine::SlicedSprite>* into;
  } covers[] = {
      {"CoverScrolls", {0, (kAchievementsWindowTop + kWindowBottom) / 2, kFrontZ - 0.5f}, kRowWidth + 20,
       kAchievementsWindowTop - kWindowBottom, &tweens->spriteScrollsCover},
      {"CoverScrollbars", {470, (kAchievementsWindowTop + kWindowBottom) / 2, kFrontZ - 0.5f}, 24,
       kAchievementsWindowTop - kWindowBottom, &tweens->spriteScrollbarsCover},
      {"CoverTimer", {0, kStripY - 10, kFrontZ - 0.5f}, kRowWidth + 20, 150, &tweens->spriteTimerCover},
  };
  // The scroll covers use the taller achievements window, 88 down to -285, and so hide the shorter
  // daily list as well. The timer cover spans 0 to 150, across the chest strip and the count-down.
  for (const auto& cover : covers)
    *cover.into = AddUISlicedSprite(UIChild(cover.name, panel, cover.at), kC, "missionsCover", cover.width, cover.height, 12);
  // This comes last, when the panel, its in-view height and the three covers have all been handed
  // to the tweens.
  tweens->PrepareScreen();
}

}  // namespace

// The frame takes its size from the same constants as the layout above, so a change to the panel
// moves the tabs, windows and masks with it.
PopupFrameSpec MissionsPopupFrame() { return TitledPanel("ID_MISSIONS", kPanelWidth, kPanelHeight); }

// The row templates are registered at once, but FinishMissions is only returned, not run; it needs
// a popup root that the caller passes in later.
PopupFinish MissionsScreenParts() {
  Engine::Templates::Register(kDailyQuestRowTemplate, &BuildDailyQuestRow);
  Engine::Templates::Register(kAchievementRowTemplate, &BuildAchievementRow);
  return &FinishMissions;
}

}  // namespace Quenthal
