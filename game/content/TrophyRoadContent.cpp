#include "game/content/TrophyRoadContent.h"

#include <iterator>
#include <string>
#include <utility>

#include "app/popups/PopupController.h"
#include "app/widgets/icons/UIClassAvatarSetter.h"
#include "app/widgets/text/UIObjectPositionToTextMesh.h"
#include "config/EnumNames.h"
#include "core/localization/TextMeshOutline.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/resources/Resources.h"
#include "engine/ui/SlicedSprite.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UIItem.h"
#include "engine/ui/UIProgressBar.h"
#include "game/content/FightButtonArt.h"
#include "game/content/MissionsContent.h"
#include "game/content/PopupPrefabs.h"
#include "game/content/UIAtlases.h"
#include "game/content/UIParts.h"
#include "screens/league/TrophyRoadPopupController.h"
#include "screens/league/TrophyRoadScrollManager.h"
#include "screens/league/UITrophyRoadCharacterSelect.h"
#include "screens/league/UITrophyRoadCharacterSelectSlot.h"
#include "screens/league/UITrophyRoadProfile.h"
#include "screens/league/UITrophyRoadSection.h"
#include "screens/league/UITrophyRoadSectionRewardController.h"
#include "screens/league/UITrophyRoadSectionsController.h"

namespace Quenthal {
namespace {

using Engine::GameObject;
using Engine::Transform;
using Engine::Vector3;
using Orvandel::Localization::TextMeshOutline;
using Strip = UITrophyRoadSectionsController;

constexpr const char* kL = "League";
constexpr float kW = Strip::DefaultSectionWidth;
// The strip's visible width and the bar's height in the section frame.
constexpr float kVisible = 1120, kBarY = -120;
// The reward box is drawn at half its layout size.
constexpr float kBoxScale = 0.5f;

// An effect of the strip or a reward box, still until it is played.
Engine::ParticleSystem* BarEffect(const char* name, Transform* parent, float rate, float lifetime, float speed,
                                  float size, Engine::Color colour) {
  auto* ps = UIChild(name, parent, {0, 0, 0})->AddComponent<Engine::ParticleSystem>();
  ps->SetPlayOnAwake(false);
  ps->SetLoop(true);
  ps->SetDuration(1.5f);
  ps->SetRateOverTime(rate);
  ps->SetStartLifetime(lifetime);
  ps->SetStartSpeed(speed);
  ps->SetStartSize(size);
  ps->SetStartColor(colour);
  ps->SetUseUnscaledTime(true);
  ps->Stop(true, Engine::ParticleSystemStopBehavior::StopEmittingAndClear);
  return ps;
}

// The sparks riding on the bar's edge: a few idle ones, more while the bar
// moves, with a glow.
void BuildBarParticles(Strip& strip, Transform* parent) {
  Transform* p = UIChild("ProgressBarParticles", parent, {0, kBarY, -1})->GetTransform();
  strip.containerProgressBarParticles = p;
  const Engine::Color spark = Engine::Color::FromBytes(255, 222, 120, 255);
  strip.psProgressBarWanderingSparksIdle = BarEffect("WanderingSparksIdle", p, 3, 1.2f, 14, 5, spark);
  strip.psProgressBarWanderingSparksSetting = BarEffect("WanderingSparksSetting", p, 12, 0.8f, 30, 6, spark);
  strip.psProgressBarSparksUp = BarEffect("SparksUp", p, 10, 0.6f, 60, 5, spark);
  strip.psProgressBarSparksDown = BarEffect("SparksDown", p, 10, 0.6f, 40, 4, spark);
  strip.psProgressBarMainGlow = BarEffect("MainGlow", p, 4, 0.5f, 0, 40, spark.WithAlpha(0.5f));
}

void BuildRewardBox(UITrophyRoadSection& section, Transform* t) {
  GameObject* box = UIChild("Reward", t, UITrophyRoadSectionRewardsSetupData::posContainerRewardDefault);
  box->GetTransform()->SetLocalScale({kBoxScale, kBoxScale, 1});
  auto* controller = box->AddComponent<UITrophyRoadSectionRewardController>();
  Transform* b = box->GetTransform();
  controller->spriteBgFrame = AddUISlicedSprite(UIChild("Frame", b, {0, 0, 0.2f}), kL, "leaguePanel", 512, 262, 14);
  controller->spriteBgInside =
      AddUISlicedSprite(UIChild("Inside", b, {0, 0, 0.1f}), kL, "leagueDivisionRow", 498, 248, 16);
  // In front of the box's background: the views draw their plate behind their picture.
  GameObject* parent = UIChild("RewardParent", b, {0, 6, -3});
  parent->GetTransform()->SetLocalScale({1.5f, 1.5f, 1});
  controller->tParentReward = parent->GetTransform();
  GameObject* check = UIChild("Checkmark", b, UITrophyRoadSectionRewardsSetupData::posCheckmarkBgSmall);
  controller->spriteCheckmark = AddUISprite(check, kMissionsCollection, "missionsCheckmark", 90, 90);
  check->SetActive(false);
  GameObject* claim = UIChild("ButtonClaim", b, {0, -190, -0.3f});
  Transform* ct = claim->GetTransform();
  controller->spriteButtonClaimBackground =
      AddUISlicedSprite(UIChild("Background", ct, {0, 0, 0}), kL, "leagueButtonFight", 320, 96, 24);
  // The flash as the button lands: the mask over its face, the outlines growing out of it.
  controller->spriteButtonClaimOutline =
      AddUISlicedSprite(UIChild("Outline", ct, {0, 0, -0.05f}), kL, "leagueButtonFightOutline", 330, 106, 24);
  controller->spriteButtonClaimMask =
      AddUISlicedSprite(UIChild("Mask", ct, {0, 0, -0.2f}), kL, "leagueButtonFightMask", 320, 96, 24);
  controller->spriteButtonClaimMaskOutline =
      AddUISlicedSprite(UIChild("MaskOutline", ct, {0, 0, -0.25f}), kL, "leagueButtonFightMaskOutline", 340, 116, 24);
  for (auto* flash : {controller->spriteButtonClaimOutline.Get(), controller->spriteButtonClaimMask.Get(),
                      controller->spriteButtonClaimMaskOutline.Get()}) {
    flash->SetAlpha(0);
    flash->GetGameObject()->SetActive(false);
  }
  controller->labelClaim = LabelAt("Label", ct, {0, 4, -0.1f}, 44, 280, 60);
  controller->labelClaim->SetText("ID_CLAIM");
  const Engine::Color gold = Engine::Color::FromBytes(255, 214, 110, 255);
  controller->psClaimGlowBelow = BarEffect("GlowBelow", ct, 3, 1, 0, 180, gold.WithAlpha(0.35f));
  controller->psClaimWanderingSparksAbove = BarEffect("WanderingSparksAbove", ct, 6, 1.2f, 30, 6, gold);
  controller->psClaimInsideRaysBelow = BarEffect("InsideRaysBelow", ct, 2, 1.5f, 0, 140, gold.WithAlpha(0.25f));
  controller->psClaimInsideRaysBelow->SetLoop(false);
  controller->psClaimExplodeSparksAbove = BarEffect("ExplodeSparksAbove", ct, 120, 0.6f, 260, 8, gold);
  controller->psClaimExplodeSparksAbove->SetLoop(false);
  controller->psClaimExplodeSparksAbove->SetDuration(0.2f);
  controller->psClaimWanderingSparksOutsideAbove = BarEffect("WanderingSparksOutsideAbove", ct, 30, 1, 120, 6, gold);
  controller->psClaimWanderingSparksOutsideAbove->SetLoop(false);
  controller->psClaimWanderingSparksOutsideAbove->SetDuration(0.5f);
  controller->buttonClaimReward = AddTapArea(claim, 320, 96);
  claim->SetActive(false);
  section.rewardController = controller;
}

// A bar of the section growing from its left edge by its x scale.
Engine::SlicedSprite* SectionBar(const char* name, Transform* parent, const char* sprite, float height, float z) {
  GameObject* bar = UIChild(name, parent, {0, 0, z});
  auto* sliced = AddUISlicedSprite(bar, kL, sprite, kW, height, 6);
  sliced->SetAnchor(Engine::SpriteAnchor::MiddleLeft);
  bar->GetTransform()->SetLocalScale({0, 1, 1});
  return sliced;
}

GameObject* BuildSection() {
  using Setup = UITrophyRoadSectionRewardsSetupData;
  const Setup defaults;
  GameObject* root = UIChild("Section", nullptr, {0, 0, 0});
  auto* section = root->AddComponent<UITrophyRoadSection>();
  Transform* t = root->GetTransform();
  AddUISlicedSprite(UIChild("Back", t, {kW / 2, 20, 0.5f}), kL, "leaguePanel", kW - 8, 340, 14);
  // Between the previous section's reward box and its own, which stand on the ends.
  section->labelSectionId = LabelAt("LabelSectionId", t, {kW / 2 - 10, 172, 0}, 22, 60, 28);

  GameObject* bar = UIChild("ContainerProgressBar", t, {0, kBarY, 0.3f});
  section->containerProgressBar = bar;
  Transform* bt = bar->GetTransform();
  section->spriteProgressBarBg = AddUISlicedSprite(UIChild("SpriteProgressBarBg", bt, {kW / 2, 0, 0.05f}), kL,
                                                   "trophyRoadBarBg", kW, 30, 8);
  section->spriteProgressBarHighestTrophies = SectionBar("SpriteProgressBarHighestTrophies", bt, "trophyRoadBarHighest", 22, 0);
  section->spriteProgressBarThumb = SectionBar("SpriteProgressBarThumb", bt, "trophyRoadBarThumb", 22, -0.05f);
  GameObject* edge = UIChild("TProgressBarRightEdge", t, {0, kBarY, -0.2f});
  AddUISprite(edge, kL, "trophyRoadBarEdge", 8, 34);
  section->tProgressBarRightEdge = edge->GetTransform();
  GameObject* start = UIChild("SpriteSectionStart", t, {-14, kBarY, 0.25f});
  section->spriteSectionStart = AddUISlicedSprite(start, kL, "trophyRoadSectionStart", 40, 48, 0);
  start->SetActive(false);
  section->spriteSectionEnd =
      AddUISlicedSprite(UIChild("SpriteSectionEnd", t, {kW, kBarY, 0.1f}), kL, "trophyRoadSectionEnd", 8, 48, 0);
  section->spriteSectionEnd->SetColor(defaults.colorSpriteSectionTrophiesLineNotReached);

  // The badge and the requirement below it hang from the section's end on the bar.
  Transform* end = UIChild("RankAnchor", t, {kW, kBarY, -0.1f})->GetTransform();
  GameObject* rank = UIChild("ContainerRank", end, {0, 0, 0});
  section->containerRank = rank;
  GameObject* punched = UIChild("ContainerTweenTargetRank", rank->GetTransform(), {0, 0, 0});
  section->containerTweenTargetRank = punched;
  section->spriteRank = AddUISprite(UIChild("SpriteRank", punched->GetTransform(), {0, 0, 0}), kL, "trophyRoadRankBronze3");
  // The flash covers the badge: the mask's own scale is half the picture, so
  // the view's 1.1 and 1.45 sit just over the 0.55 and 0.75 badges.
  GameObject* mask = UIChild("SpriteRankMask", punched->GetTransform(), {0, 0, -0.05f});
  section->spriteRankMask = AddUISprite(mask, kL, "trophyRoadRankMask");
  section->spriteRankMask->SetScale({0.5f, 0.5f, 1});
  section->spriteRankMask->SetAlpha(0);
  mask->SetActive(false);
  const Engine::Color gold = Engine::Color::FromBytes(255, 222, 120, 255);
  section->psExplodeLightGlow = BarEffect("PsExplodeLightGlow", rank->GetTransform(), 6, 0.5f, 0, 90, gold.WithAlpha(0.5f));
  section->psExplodeLightGlow->SetLoop(false);
  section->psExplodeLightGlow->SetDuration(0.3f);
  section->psDisappearingSparks = BarEffect("PsDisappearingSparks", rank->GetTransform(), 60, 0.7f, 120, 6, gold);
  section->psDisappearingSparks->SetLoop(false);
  section->psDisappearingSparks->SetDuration(0.25f);
  section->labelTrophiesRequirement =
      LabelAt("LabelTrophiesRequirement", end, {0, Setup::posVertTrophiesReqRankSmall, -0.1f}, 22, 120, 28);
  section->labelTrophiesRequirement->SetColor(defaults.colorLabelSectionTrophiesReqNotReached);
  section->psSectionFilled = BarEffect("PsSectionFilled", end, 40, 0.5f, 90, 5, gold);
  section->psSectionFilled->SetLoop(false);
  section->psSectionFilled->SetDuration(0.2f);

  // The next-goal marker floats over the reward box at the reward's height.
  Transform* goalAnchor = UIChild("NextGoalAnchor", t, {kW, 20, -0.5f})->GetTransform();
  GameObject* goal = UIChild("ContainerNextGoal", goalAnchor, {0, Setup::posVertNextGoalCurrency, 0});
  section->containerNextGoal = goal;
  // The label's activity is the marker's: the arrow goes with it.
  section->labelNextGoal = LabelAt("LabelNextGoal", goal->GetTransform(), {0, 28, -0.1f}, 22, 160, 28);
  section->labelNextGoal->SetText("ID_NEXT");
  AddUISprite(UIChild("SpriteNextGoal", section->labelNextGoal->GetTransform(), {0, -28, 0.1f}), kL,
              "trophyRoadNextGoal", 34, 24);
  section->labelNextGoal->GetGameObject()->SetActive(false);
  section->psWanderingSparks = BarEffect("PsWanderingSparks", goal->GetTransform(), 5, 1.2f, 20, 5, gold);
  BuildRewardBox(*section, t);
  section->containerReward = section->rewardController->GetGameObject();
  return root;
}

UITrophyRoadProfile* BuildCard(Transform* c);

// ---------------------------------------------------------------- the strip

void BuildStrip(TrophyRoadPopupController& screen, TrophyRoadPopupTweens& tweens, Transform* centre) {
  // The strip's origin is the middle of the view: the current section's end
  // is put there, the player card lies left of the first section.
  GameObject* stripObject = UIChild("ContainerTrophyRoad", centre, {0, tweens.sPosContainerTrophyRoad, -1});
  tweens.containerTrophyRoad = stripObject->GetTransform();
  Transform* s = stripObject->GetTransform();
  auto* manager = stripObject->AddComponent<TrophyRoadScrollManager>();
  // A dark band behind the sections hides whatever the screen opened over.
  AddUISprite(UIChild("Backdrop", s, {0, -86, 0.8f}), kL, "trophyRoadBackdrop", 1400, 600);
  manager->backgroundUIItem = AddTapArea(UIChild("Background", s, {0, 0, 0.6f}), kVisible, 440);
  GameObject* content = UIChild("Content", s, {0, 0, 0});
  manager->scrollTransform = content->GetTransform();
  // The view is wider than the component's default; the left end stays at 30.
  manager->visibleAreaRangeX = kVisible;
  manager->transitionXLeft = 30 + kVisible / 2;
  manager->transitionXRight = kVisible - kVisible / 2;

  auto* strip = stripObject->AddComponent<Strip>();
  screen.sectionsController = strip;
  manager->sectionsController = strip;
  strip->scrollManager = manager;
  strip->containerScroll = content->GetTransform();
  Transform* c = content->GetTransform();
  strip->trophyRoadPlayerProfile = BuildCard(c);
  strip->tProfileVisibilityChecker = UIChild("ProfileVisibilityChecker", c, {-kW / 2, 0, 0})->GetTransform();
  strip->containerSections = UIChild("Sections", c, {0, 0, 0})->GetTransform();
  strip->containerSectionTemplate = kTrophyRoadSectionTemplate;
  GameObject* counter = UIChild("TrophiesCollected", c, {0, kBarY - 86, -1});
  strip->containerTrophiesCollected = counter->GetTransform();
  strip->labelTrophiesCollected = LabelAt("Label", counter->GetTransform(), {0, 0, 0}, 26, 120, 32);
  strip->spriteTrophiesCollectedLine =
      AddUISprite(UIChild("Line", counter->GetTransform(), {0, 24, 0}), kL, "leagueTooltipArrow", 22, 12);
  BuildBarParticles(*strip, c);
  strip->tScreenEdgeLeft = UIChild("ScreenEdgeLeft", s, {-kVisible / 2, 0, 0})->GetTransform();
  strip->tScreenEdgeRight = UIChild("ScreenEdgeRight", s, {kVisible / 2, 0, 0})->GetTransform();

  // The jump buttons slide between their rest and shown heights in this
  // anchor, at the strip's top corners, clear of the parts below the strip.
  Transform* buttons = UIChild("JumpButtons", s, {0, 328, -3})->GetTransform();
  GameObject* current = UIChild("ButtonGoToCurrentSection", buttons, {0, Strip::ButtonHiddenY, 0});
  strip->spriteButtonCurrentSectionBg =
      AddUISlicedSprite(UIChild("Background", current->GetTransform(), {0, 0, 0}), kL, "leagueButtonFight", 90, 56, 20);
  GameObject* left = UIChild("ArrowL", current->GetTransform(), {0, 0, -0.1f});
  strip->spriteButtonCurrentSectionArrowL = AddUISprite(left, kL, "rankingArrowUp", 30, 30);
  left->GetTransform()->SetLocalEulerZ(90);
  GameObject* right = UIChild("ArrowR", current->GetTransform(), {0, 0, -0.1f});
  strip->spriteButtonCurrentSectionArrowR = AddUISprite(right, kL, "rankingArrowUp", 30, 30);
  right->GetTransform()->SetLocalEulerZ(-90);
  strip->buttonGoToCurrentSection = AddTapArea(current, 90, 56);
  current->SetActive(false);
  GameObject* profile = UIChild("ButtonGoToProfile", buttons, {-kVisible / 2 + 60, Strip::ButtonHiddenY, 0});
  strip->spriteButtonGoToProfileBg =
      AddUISlicedSprite(UIChild("Background", profile->GetTransform(), {0, 0, 0}), kL, "leagueButtonFight", 90, 56, 20);
  GameObject* back = UIChild("Arrow", profile->GetTransform(), {0, 0, -0.1f});
  strip->spriteButtonGoToProfileArrow = AddUISprite(back, kL, "rankingArrowUp", 30, 30);
  back->GetTransform()->SetLocalEulerZ(90);
  strip->buttonGoToProfile = AddTapArea(profile, 90, 56);
  profile->SetActive(false);
}

// ---------------------------------------------------------------- the hero picker

// A hero's round portrait: its frame and inside (coloured by the code) and
// the avatar setter on top.
UIClassAvatarSetter* Portrait(Transform* parent, Vector3 at, float size, Engine::Sprite** frame,
                              Engine::Sprite** inside) {
  GameObject* root = UIChild("Portrait", parent, at);
  Transform* t = root->GetTransform();
  *frame = AddUISprite(UIChild("Frame", t, {0, 0, 0}), kL, "trophyRoadSlotFrame", size, size);
  *inside = AddUISprite(UIChild("Inside", t, {0, 0, -0.1f}), kL, "trophyRoadSlotInside", size - 12, size - 12);
  GameObject* avatar = UIChild("Avatar", t, {0, 0, -0.2f});
  Engine::Sprite* picture = AddUISprite(avatar, UIClassAvatarSetter::PortraitCollection, "HumanWarrior_big_01");
  auto* setter = avatar->AddComponent<UIClassAvatarSetter>();
  setter->spriteAvatar = picture;
  setter->avatarPos = {0, 0, -0.2f};
  setter->avatarScale = {(size - 16) / 200.0f, (size - 16) / 200.0f, 1};
  return setter;
}

// A trophy icon that keeps beside its label.
UIObjectPositionToTextMesh* TrophyIcon(Transform* parent, TextMeshOutline* label, Vector3 at) {
  GameObject* icon = UIChild("IconTrophy", parent, at);
  AddUISprite(icon, kL, "trophyRoadTrophy", 26, 26);
  return IconBeside(icon->GetTransform(), label, 18);
}

// The heroes in the panel, in rows of three; the last slot is the hero to come.
constexpr EnumClass kSlots[] = {EnumClass::WeaponShield, EnumClass::Archer,   EnumClass::Mage,
                                EnumClass::Assassin,     EnumClass::Reaper,   EnumClass::Spearman,
                                EnumClass::Paladin,      EnumClass::Shinobi,  EnumClass::Count};
constexpr float kSlotW = 290, kSlotH = 132;

void BuildSlot(UITrophyRoadCharacterSelect& picker, Transform* grid, int index) {
  const float x = (static_cast<float>(index % 3) - 1) * (kSlotW + 16);
  const float y = 150 - static_cast<float>(index / 3) * (kSlotH + 14);
  GameObject* root = UIChild("Slot", grid, {x, y, 0});
  root->SetName("Slot - " + std::string(EnumName(kSlots[index])));
  Transform* t = root->GetTransform();
  auto* slot = root->AddComponent<UITrophyRoadCharacterSelectSlot>();
  slot->currentClassInSlot = kSlots[index];
  slot->characterSelect = &picker;
  AddUISlicedSprite(UIChild("Background", t, {0, 0, 0.1f}), kL, "trophyRoadSlot", kSlotW, kSlotH, 20);
  Engine::Sprite* frame = nullptr;
  Engine::Sprite* inside = nullptr;
  slot->avatarSetter = Portrait(t, {-kSlotW / 2 + 64, 0, -0.1f}, 104, &frame, &inside);
  if (slot->IsComingSoon()) {
    // No face yet for the hero to come: a question mark in its place.
    slot->avatarSetter->GetGameObject()->SetActive(false);
    LabelAt("Unknown", t, {-kSlotW / 2 + 64, 0, -0.3f}, 64, 80, 80)->SetTextDirectly("?");
  }
  slot->spriteBackgroundFrame = frame;
  slot->spriteBackgroundInside = inside;
  slot->spriteLock = AddUISprite(UIChild("Lock", t, {-kSlotW / 2 + 64, 0, -0.5f}), kL, "trophyRoadLock", 44, 44);
  slot->labelCharacterClass = LeftLabel("ClassName", t, {-kSlotW / 2 + 126, 36, -0.2f}, 22, 150, 28);
  slot->labelCharacterTrophies = LeftLabel("Trophies", t, {-kSlotW / 2 + 150, 2, -0.2f}, 22, 100, 28);
  slot->labelCharacterClassPosToTm = TrophyIcon(t, slot->labelCharacterTrophies.Get(), {-kSlotW / 2 + 136, 2, -0.2f});
  // The fights-left bar, filling from its left end, with its stone at the right.
  GameObject* bar = UIChild("GamesLimit", t, {-kSlotW / 2 + 126, -34, -0.2f});
  Transform* b = bar->GetTransform();
  AddUISlicedSprite(UIChild("Track", b, {55, 0, 0.05f}), kL, "trophyRoadSlotBarBg", 114, 22, 10);
  GameObject* fill = UIChild("Fill", b, {2, 0, 0});
  Engine::SlicedSprite* sliced = AddUISlicedSprite(fill, kL, "trophyRoadSlotBar", 110, 16, 8);
  sliced->SetAnchor(Engine::SpriteAnchor::MiddleLeft);
  auto* progress = bar->AddComponent<Engine::UIProgressBar>();
  progress->slicedSpriteBar = sliced;
  progress->slicedFullWidth = 110;
  slot->spriteProgressGamesLimit = sliced;
  slot->progressbarGamesLimit = progress;
  AddUISprite(UIChild("IconEmpty", b, {132, 0, -0.05f}), kL, UITrophyRoadCharacterSelect::EmptyStoneSprite, 30, 30);
  slot->spriteIconGamesLimitFull =
      AddUISprite(UIChild("IconFull", b, {132, 0, -0.1f}), kL, UITrophyRoadCharacterSelect::FullStoneSprite, 30, 30);
  slot->labelCharacterGamesLimit = LabelAt("Label", b, {55, 0, -0.1f}, 16, 60, 20);
  slot->buttonCharacter = AddTapArea(UIChild("Button", t, {0, 0, -0.6f}), kSlotW, kSlotH);
  picker.characterSlots.emplace_back(slot);
}

// An info bubble above its button, its arrow down at it: frame, inside,
// arrow and wrapped text, hidden until it is asked for.
struct Bubble {
  Transform* container;
  Engine::SlicedSprite *frame, *inside;
  Engine::Sprite* arrow;
  TextMeshOutline* text;
};
Bubble BuildBubble(const char* name, Transform* parent, Vector3 at, float width, float height, float arrowX,
                   const char* textKey) {
  GameObject* tooltip = UIChild(name, parent, at);
  Transform* tt = tooltip->GetTransform();
  Bubble b{tt, nullptr, nullptr, nullptr, nullptr};
  b.frame = AddUISlicedSprite(UIChild("Frame", tt, {0, 0, 0.1f}), kL, "trophyRoadTooltip", width, height, 12);
  b.inside = AddUISlicedSprite(UIChild("Inside", tt, {0, 0, 0.05f}), kL, "leagueTooltipInside", width - 14, height - 14, 10);
  b.arrow = AddUISprite(UIChild("Arrow", tt, {arrowX, -height / 2 - 8, 0.1f}), kL, "leagueTooltipArrow", 32, 20);
  b.text = LabelAt("Description", tt, {0, 0, 0}, 18, width - 30, height - 20, true);
  b.text->SetText(textKey);
  tooltip->SetActive(false);
  return b;
}

void BuildPanel(UITrophyRoadCharacterSelect& picker, Transform* root, bool fightsLeft) {
  GameObject* all = UIChild("ContainerAllCharacters", root, {0, 0, -10});
  picker.containerAllCharacters = all;
  Transform* a = all->GetTransform();
  GameObject* dimmer = UIChild("Dimmer", a, {0, 0, 0.5f});
  picker.spriteBackgroundDimmerAllCharacters = AddUISlicedSprite(dimmer, kL, "leaguePanel", 1400, 800, 14);
  picker.spriteBackgroundDimmerAllCharacters->SetColor(Engine::Color::FromBytes(6, 10, 24, 255));
  // A tap beside the panel closes it.
  picker.buttonHideAllCharacters = AddTapArea(dimmer, 1400, 800);
  GameObject* moving = UIChild("TweenTarget", a, {0, UITrophyRoadCharacterSelect::PanelShownY, 0});
  picker.containerTweenTargetAllCharacters = moving->GetTransform();
  Transform* m = moving->GetTransform();
  AddUISlicedSprite(UIChild("Background", m, {0, 0, 0.2f}), kL, "trophyRoadPanel", 960, 560, 30);
  // Taps on the panel itself stay on it.
  AddTapArea(UIChild("Blocker", m, {0, 0, 0.15f}), 960, 560);
  LabelAt("Title", m, {0, 240, -0.1f}, 34, 600, 44)->SetText("ID_SELECT_HERO");
  GameObject* close = UIChild("ButtonClose", m, {446, 246, -0.3f});
  AddUISprite(close, kUICollection, "buttonClose", 56, 56);
  AddTapArea(close, 64, 64)->OnClick.Add(
      Engine::Delegate<void()>::Bind(&picker, &UITrophyRoadCharacterSelect::HideAllCharacters));
  Transform* grid = UIChild("Slots", m, {0, -6, -0.2f})->GetTransform();
  for (int i = 0; i < static_cast<int>(std::size(kSlots)); ++i) BuildSlot(picker, grid, i);

  // The daily reset of the fight limits, with its info button and bubble.
  if (fightsLeft) {
    GameObject* reset = UIChild("GameLimitReset", m, {0, -248, -0.2f});
    Transform* r = reset->GetTransform();
    LeftLabel("Caption", r, {-250, 0, 0}, 22, 230, 28)->SetText("ID_PVP_FIGHTS_RESET_IN");
    GameObject* clock = UIChild("Clock", r, {0, 0, 0});
    AddUISprite(clock, kL, "trophyRoadClock", 28, 28);
    picker.labelTimeToGameLimitReset = LeftLabel("Timer", r, {22, 0, 0}, 24, 140, 30);
    picker.labelTimeToGameLimitResetPosToTm = IconBeside(clock->GetTransform(), picker.labelTimeToGameLimitReset.Get(), 18);
    GameObject* info = UIChild("ButtonGameLimitInfo", r, {200, 0, -0.1f});
    AddUISprite(info, kL, "leagueInfoButton", 34, 34);
    picker.buttonGameLimitInfo = AddTapArea(info, 48, 48);
    const Bubble tip = BuildBubble("ContainerTooltipGameLimit", r, {110, 92, -2}, 420, 120, 90, "ID_TROPHY_ROAD_GAMES_LIMIT_DESC");
    picker.containerTooltipGameLimit = tip.container;
    picker.spriteTooltipGameLimitBackgroundFrame = tip.frame;
    picker.spriteTooltipGameLimitBackgroundInside = tip.inside;
    picker.spriteTooltipGameLimitArrow = tip.arrow;
    picker.labelTooltipGameLimitDesc = tip.text;
  }
  dimmer->SetActive(false);
  all->SetActive(false);
}

}  // namespace

// The chosen hero's plate on `group`: the portrait that opens the panel
// (built under panelRoot), class name, power, trophies and, with the fights
// left shown, the stone with its glow.
UITrophyRoadCharacterSelect* BuildTrophyRoadHeroPicker(GameObject* group, Transform* panelRoot, bool fightsLeft) {
  Transform* g = group->GetTransform();
  auto* picker = group->AddComponent<UITrophyRoadCharacterSelect>();
  picker->hideEnergy = !fightsLeft;
  AddUISlicedSprite(UIChild("Background", g, {0, 0, 0.3f}), kL, "trophyRoadSlot", 480, 128, 20);
  Engine::Sprite* frame = nullptr;
  Engine::Sprite* inside = nullptr;
  picker->selectedCharacterAvatar = Portrait(g, {-176, 0, -0.1f}, 112, &frame, &inside);
  picker->spriteBackgroundFrame = frame;
  picker->spriteBackgroundInside = inside;
  // The portrait opens the panel; its swap mark says so.
  AddUISprite(UIChild("Swap", g, {-130, -40, -0.5f}), kL, "trophyRoadSwap", 34, 34);
  picker->buttonSelectGladiator = AddTapArea(UIChild("ButtonSelectGladiator", g, {-176, 0, -0.6f}), 120, 120);
  picker->labelSelectedCharacterClassName = LeftLabel("ClassName", g, {-106, 34, -0.1f}, 28, 220, 34);
  LeftLabel("PowerCaption", g, {-106, 0, -0.1f}, 18, 100, 24)->SetText("ID_TOTAL_POWER");
  picker->labelSelectedCharacterPower = LeftLabel("Power", g, {4, 0, -0.1f}, 22, 100, 28);
  picker->labelSelectedCharacterTrophies = LeftLabel("Trophies", g, {-78, -34, -0.1f}, 24, 120, 30);
  picker->labelSelectedCharacterTrophiesPosToTm =
      TrophyIcon(g, picker->labelSelectedCharacterTrophies.Get(), {-92, -34, -0.1f});
  if (fightsLeft) {
    GameObject* stone = UIChild("GamesLimit", g, {176, 0, -0.1f});
    picker->spriteIconGameLimit = AddUISprite(stone, kL, UITrophyRoadCharacterSelect::FullStoneSprite, 64, 64);
    picker->psGameLimit =
        BarEffect("Glow", stone->GetTransform(), 4, 0.8f, 0, 70, Engine::Color::FromBytes(120, 210, 255, 120));
    picker->psGameLimit->Play();
  }
  BuildPanel(*picker, panelRoot, fightsLeft);
  return picker;
}

namespace {

void BuildPicker(TrophyRoadPopupController& screen, TrophyRoadPopupTweens& tweens, Transform* centre,
                 Transform* root) {
  GameObject* group = UIChild("ContainerSelectedCharacter", centre, {0, tweens.sPosContainerSelectedCharacter, -2});
  tweens.containerSelectedCharacter = group->GetTransform();
  screen.characterSelect = BuildTrophyRoadHeroPicker(group, root, true);
}

// ---------------------------------------------------------------- the player card

UITrophyRoadProfile* BuildCard(Transform* c) {
  GameObject* card = UIChild("PlayerCard", c, {-kW / 2, 0, 0});
  Transform* pc = card->GetTransform();
  AddUISlicedSprite(UIChild("Back", pc, {0, 20, 0.5f}), kL, "leaguePanel", kW - 20, 380, 14);
  auto* profile = card->AddComponent<UITrophyRoadProfile>();
  // The avatar with its subscription frame and VIP badge; a tap changes it.
  GameObject* avatar = UIChild("Avatar", pc, {-90, 140, -0.1f});
  Transform* a = avatar->GetTransform();
  profile->spritePlayerAvatar = AddUISprite(UIChild("Picture", a, {0, 0, 0}), kAvatarsCollection, "playerAvatarSimple1", 84, 84);
  profile->spritePlayerAvatarFrame =
      AddUISlicedSprite(UIChild("Frame", a, {0, 0, -0.05f}), kAvatarsCollection, "playerAvatarFrameType0", 96, 96, 16);
  GameObject* vip = UIChild("VipBadge", a, {34, -34, -0.2f});
  AddUISprite(vip, kL, "trophyRoadToast", 40, 26);
  profile->vipBadge = vip;
  profile->vipLvl = LabelAt("Level", vip->GetTransform(), {0, 0, -0.1f}, 18, 36, 22);
  profile->buttonProfileAvatar = AddTapArea(UIChild("ButtonAvatar", a, {0, 0, -0.3f}), 96, 96);
  profile->labelPlayerNickname = LeftLabel("Nickname", pc, {-40, 160, -0.1f}, 26, 190, 32);
  // The highest rank's badge, or "N/A" in its place.
  profile->spriteHighestRank = AddUISprite(UIChild("HighestRank", pc, {kW / 2 - 60, 120, -0.1f}), kL, "trophyRoadRankBronze3", 40, 44);
  profile->labelHighestRank = LabelAt("HighestRankNone", pc, {kW / 2 - 60, 118, -0.1f}, 20, 60, 26);
  LeftLabel("HighestRankCaption", pc, {-40, 118, -0.1f}, 16, 120, 20)->SetText("ID_TROPHY_ROAD_HIGHEST_RANK");
  using Row = std::pair<const char*, Engine::Handle<UITrophyRoadProfile::Label> UITrophyRoadProfile::*>;
  const Row rows[] = {{"ID_TROPHY_ROAD_HIGHEST", &UITrophyRoadProfile::labelHighestTrophies},
                      {"ID_TOTAL_POWER", &UITrophyRoadProfile::labelTeamPower},
                      {"ID_TROPHY_ROAD_FIGHTS_PLAYED", &UITrophyRoadProfile::labelGamesPlayed},
                      {"ID_BEST_POSITION", &UITrophyRoadProfile::labelHighestPosition},
                      {"ID_MOST_WINS", &UITrophyRoadProfile::labelMostWins}};
  float y = 70;
  for (const auto& [key, field] : rows) {
    LeftLabel("Caption", pc, {-kW / 2 + 26, y, -0.1f}, 18, 170, 24)->SetText(key);
    profile->*field = LabelAt("Value", pc, {kW / 2 - 60, y, -0.1f}, 20, 90, 26);
    y -= 34;
  }
  // The league badges beside the best position and the most wins.
  profile->spriteHighestPosition = AddUISprite(UIChild("BadgePosition", pc, {kW / 2 - 118, 70 - 3 * 34, -0.1f}), kL, "badge1", 26, 28);
  profile->spriteMostWins = AddUISprite(UIChild("BadgeWins", pc, {kW / 2 - 118, 70 - 4 * 34, -0.1f}), kL, "badge1", 26, 28);
  LeftLabel("FavoriteCaption", pc, {-kW / 2 + 26, -110, -0.1f}, 18, 170, 24)->SetText("ID_TROPHY_ROAD_FAVORITE");
  GameObject* favourite = UIChild("Favorite", pc, {kW / 2 - 116, -128, -0.1f});
  GameObject* face = UIChild("Avatar", favourite->GetTransform(), {0, 0, 0});
  Engine::Sprite* picture = AddUISprite(face, UIClassAvatarSetter::PortraitCollection, "HumanWarrior_big_01");
  auto* setter = face->AddComponent<UIClassAvatarSetter>();
  setter->spriteAvatar = picture;
  setter->avatarScale = {0.24f, 0.24f, 1};
  profile->avatarFavoriteCharacter = setter;
  profile->labelFavoriteCharacter = LeftLabel("Name", pc, {-kW / 2 + 26, -138, -0.1f}, 20, 150, 26);
  return profile;
}

// ---------------------------------------------------------------- the rest of the screen

void BuildFightButton(TrophyRoadPopupController& screen, TrophyRoadPopupTweens& tweens, Transform* bottomRight) {
  // Drawn at half of its pictures' size; it stands where it rests, and the
  // exit moves it down to its start height.
  GameObject* fight = UIChild("ButtonFight", bottomRight, {-200, 78, -3});
  tweens.buttonFight = fight->GetTransform();
  const FightButtonArt art = AddFightButtonArt(fight->GetTransform());
  tweens.spriteButtonFightBackground = art.background;
  tweens.spriteButtonFightOutline = art.outline;
  tweens.spriteButtonFightMask = art.mask;
  tweens.spriteButtonFightMaskOutline = art.maskOutline;
  tweens.labelFight = art.label;
  const Engine::Color gold = Engine::Color::FromBytes(255, 214, 110, 255);
  Transform* f = fight->GetTransform();
  tweens.psGlowBelow = BarEffect("GlowBelow", f, 3, 1, 0, 180, gold.WithAlpha(0.35f));
  tweens.psWanderingSparksAbove = BarEffect("WanderingSparksAbove", f, 6, 1.2f, 30, 6, gold);
  tweens.psInsideRaysBelow = BarEffect("InsideRaysBelow", f, 2, 1.5f, 0, 140, gold.WithAlpha(0.25f));
  tweens.psInsideRaysBelow->SetLoop(false);
  tweens.psExplodeSparksAbove = BarEffect("ExplodeSparksAbove", f, 120, 0.6f, 260, 8, gold);
  tweens.psExplodeSparksAbove->SetLoop(false);
  tweens.psWanderingSparksOutsideAbove = BarEffect("WanderingSparksOutsideAbove", f, 30, 1, 120, 6, gold);
  tweens.psWanderingSparksOutsideAbove->SetLoop(false);
  screen.buttonFight = AddTapArea(fight, 280, 75);
}

void BuildLeaderboards(TrophyRoadPopupController& screen, TrophyRoadPopupTweens& tweens, Transform* bottomLeft) {
  GameObject* group = UIChild("ContainerLeaderboards", bottomLeft, {200, tweens.sPosContainerLeaderboards, -2});
  tweens.containerLeaderboards = group->GetTransform();
  Transform* g = group->GetTransform();
  GameObject* rankings = UIChild("ButtonRankings", g, {0, -24, 0});
  tweens.buttonRankings = rankings->GetTransform();
  AddUISlicedSprite(UIChild("Background", rankings->GetTransform(), {0, 0, 0}), kL, "leagueButtonFight", 240, 60, 20);
  LabelAt("Label", rankings->GetTransform(), {0, 0, -0.1f}, 26, 210, 32)->SetText("ID_RANKINGS");
  screen.buttonRnakings = AddTapArea(rankings, 240, 60);

  // The season's countdown above the button, or the finished label in its place.
  GameObject* season = UIChild("Season", g, {0, 40, 0});
  Transform* s = season->GetTransform();
  AddUISlicedSprite(UIChild("Background", s, {0, 0, 0.1f}), kL, "leagueTooltipInside", 330, 40, 12);
  GameObject* timer = UIChild("ContainerSeasonResetTimer", s, {0, 0, 0});
  screen.containerSeasonResetTimer = timer;
  Transform* t = timer->GetTransform();
  LeftLabel("Caption", t, {-150, 0, -0.1f}, 18, 140, 24)->SetText("ID_TROPHY_ROAD_SEASON_ENDS");
  GameObject* clock = UIChild("Clock", t, {14, 0, -0.1f});
  AddUISprite(clock, kL, "trophyRoadClock", 24, 24);
  screen.labelTimeToSeasonReset = LeftLabel("Timer", t, {30, 0, -0.1f}, 20, 100, 26);
  screen.labelTimeToSeasonResetPosToTm = IconBeside(clock->GetTransform(), screen.labelTimeToSeasonReset.Get(), 16);
  screen.labelSeasonFinished = LabelAt("SeasonFinished", s, {-20, 0, -0.1f}, 20, 260, 26);
  screen.labelSeasonFinished->SetText("ID_SEASON_FINISHED");
  screen.labelSeasonFinished->GetGameObject()->SetActive(false);
  GameObject* info = UIChild("ButtonSeasonEndInfo", s, {146, 0, -0.2f});
  AddUISprite(info, kL, "leagueInfoButton", 30, 30);
  screen.buttonSeasonEndInfo = AddTapArea(info, 44, 44);
  // The bubble opens above, its arrow down at the info button.
  const Bubble tip = BuildBubble("ContainerTooltipSeasonEnd", s, {60, 96, -4}, 440, 130, 86, "ID_TROPHY_ROAD_SEASON_END_DESC");
  tweens.containerTooltipSeasonEnd = tip.container;
  tweens.spriteTooltipSeasonEndBackgroundFrame = tip.frame;
  tweens.spriteTooltipSeasonEndBackgroundInside = tip.inside;
  tweens.spriteTooltipSeasonEndArrow = tip.arrow;
  tweens.labelTooltipSeasonEndDesc = tip.text;
  screen.labelTooltipSeasonEndDesc = tip.text;
}

void BuildTop(TrophyRoadPopupController& screen, TrophyRoadPopupTweens& tweens, Transform* centre,
              Transform* topRight) {
  GameObject* info = UIChild("ContainerTrophyRoadInfo", centre, {0, tweens.sPosContainerTrophyRoadInfo, -2});
  tweens.containerTrophyRoadInfo = info->GetTransform();
  Transform* i = info->GetTransform();
  LabelAt("Title", i, {0, 32, 0}, 40, 520, 50)->SetText("ID_TROPHY_ROAD");
  AddUISlicedSprite(UIChild("RuleBackground", i, {0, -14, 0.1f}), kL, "leagueTooltipInside", 820, 34, 12);
  tweens.labelTrophyRoadInfo = LabelAt("Rule", i, {0, -14, 0}, 18, 800, 28);
  tweens.labelTrophyRoadInfo->SetText("ID_TROPHY_ROAD_SPECIAL_RULE");

  GameObject* community = UIChild("ContainerCommunity", topRight, {-200, tweens.sPosContainerCommunity, -2});
  tweens.containerCommunity = community->GetTransform();
  Transform* c = community->GetTransform();
  GameObject* discord = UIChild("ButtonDiscord", c, {-40, 0, 0});
  AddUISprite(discord, kL, "trophyRoadDiscord", 56, 56);
  screen.buttonDiscord = AddTapArea(discord, 64, 64);
  GameObject* facebook = UIChild("ButtonFacebook", c, {40, 0, 0});
  AddUISprite(facebook, kL, "trophyRoadCommunity", 56, 56);
  screen.buttonFacebook = AddTapArea(facebook, 64, 64);
}

void BuildMaskAndToast(TrophyRoadPopupTweens& tweens, Transform* content) {
  // The sweep that brings the screen in and takes it out, behind its parts.
  GameObject* mask = UIChild("ScreenMask", content, {TrophyRoadPopupTweens::MaskHiddenX, 0, 0.5f});
  tweens.containerScreenMask = mask->GetTransform();
  AddUISprite(UIChild("Picture", mask->GetTransform(), {0, 0, 0}), kL, "trophyRoadMask", 1400, 760);
  const Engine::Color light = Engine::Color::FromBytes(190, 240, 255, 200);
  tweens.psMaskParticles1 = BarEffect("Particles1", mask->GetTransform(), 40, 0.8f, 80, 8, light);
  tweens.psMaskParticles1->GetTransform()->SetLocalPosition({-700, 0, -0.1f});
  tweens.psMaskParticles2 = BarEffect("Particles2", mask->GetTransform(), 20, 1.2f, 40, 14, light.WithAlpha(0.5f));
  tweens.psMaskParticles2->GetTransform()->SetLocalPosition({-700, 0, -0.1f});

  GameObject* toast = UIChild("SeasonEndToast", content, {0, tweens.sPosContainerSeasonEndToast, -8});
  AddUISlicedSprite(UIChild("Background", toast->GetTransform(), {0, 0, 0.1f}), kL, "trophyRoadToast", 520, 80, 16);
  LabelAt("Label", toast->GetTransform(), {0, 0, 0}, 30, 480, 50)->SetText("ID_SEASON_FINISHED");
  tweens.containerSeasonEndToast = toast->GetTransform();
  tweens.psSeasonEndToastAppeard = BarEffect("Appeared", toast->GetTransform(), 30, 0.8f, 120, 6,
                                            Engine::Color::FromBytes(255, 214, 110, 255));
  tweens.psSeasonEndToastAppeard->SetLoop(false);
  toast->SetActive(false);
}

void FinishTrophyRoad(GameObject& root) {
  auto* popup = root.GetComponent<PopupController>();
  // The road draws its own backdrop: only the frame's looks go.
  if (popup) {
    HideFrameLooks(*popup);
    popup->OverlayShowAlpha = 0;
  }
  auto* controller = root.AddComponent<TrophyRoadPopupController>();
  auto* tweens = root.AddComponent<TrophyRoadPopupTweens>();
  controller->tweensController = tweens;
  controller->popupController = popup;
  tweens->trophyRoadPopupController = controller;
  // The screen's parts live under the frame's content, around its anchors.
  Transform* content = popup && popup->Content ? popup->Content->GetTransform() : root.GetTransform();
  // The road covers the whole screen: whatever it opened over (the hub, the
  // modes map, which stays open beneath it) must not show around its parts.
  // Behind everything, the sweep included; the animation shows it while the
  // sweep is away.
  GameObject* backdrop = UIChild("ScreenBackdrop", content, {0, 0, 0.9f});
  AddUISprite(backdrop, kL, "trophyRoadScreenBackdrop", 1480, 820);
  tweens->containerScreenBackdrop = backdrop->GetTransform();
  Transform* centre = UIChild("AnchorCenter", content, {0, 0, -1})->GetTransform();
  Transform* topLeft = UIChild("AnchorTopLeft", content, {-640, 360, -2})->GetTransform();
  Transform* topRight = UIChild("AnchorTopRight", content, {640, 360, -2})->GetTransform();
  Transform* bottomLeft = UIChild("AnchorBottomLeft", content, {-640, -360, -2})->GetTransform();
  Transform* bottomRight = UIChild("AnchorBottomRight", content, {640, -360, -2})->GetTransform();
  if (Engine::UIItem* close = TakeFrameCloseButton(popup)) {
    close->GetTransform()->SetParent(topLeft, false);
    controller->buttonClose = close;
    tweens->buttonClose = close->GetTransform();
  }
  // Inside the rankings' panel when they open over the road, so that their
  // close button is the only one in sight.
  tweens->posXButtonClose = 72;
  tweens->ePosButtonClose = -62;
  tweens->sPosContainerTrophyRoad = 620;
  tweens->ePosContainerTrophyRoad = 14;
  tweens->sPosContainerSelectedCharacter = -460;
  tweens->ePosContainerSelectedCharacter = -282;
  tweens->sPosContainerTrophyRoadInfo = 420;
  tweens->ePosContainerTrophyRoadInfo = 292;
  BuildTop(*controller, *tweens, centre, topRight);
  BuildStrip(*controller, *tweens, centre);
  BuildPicker(*controller, *tweens, centre, content);
  BuildLeaderboards(*controller, *tweens, bottomLeft);
  BuildFightButton(*controller, *tweens, bottomRight);
  BuildMaskAndToast(*tweens, content);
}

}  // namespace

PopupFrameSpec TrophyRoadPopupFrame() { return TitledPanel("ID_TROPHY_ROAD", 1280, 720); }

PopupFinish TrophyRoadScreenParts() {
  Engine::Templates::Register(kTrophyRoadSectionTemplate, &BuildSection);
  return &FinishTrophyRoad;
}

}  // namespace Quenthal
