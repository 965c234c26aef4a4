#include "game/content/TrophyRoadContent.h"

#include <utility>

#include "core/localization/TextMeshOutline.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/resources/Resources.h"
#include "engine/ui/SlicedSprite.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UIItem.h"
#include "engine/ui/UIScrollArea.h"
#include "game/content/MissionsContent.h"
#include "game/content/UIParts.h"
#include "screens/league/TrophyRoadPopupController.h"
#include "screens/league/TrophyRoadScrollManager.h"
#include "screens/league/UITrophyRoadCharacterSelect.h"
#include "screens/league/UITrophyRoadProfile.h"
#include "screens/league/UITrophyRoadSection.h"
#include "screens/league/UITrophyRoadSectionRewardController.h"
#include "screens/league/UITrophyRoadSectionsController.h"

namespace Quenthal {
namespace {

using Engine::GameObject;
using Engine::Transform;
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

GameObject* BuildSection() {
  GameObject* root = UIChild("Section", nullptr, {0, 0, 0});
  auto* section = root->AddComponent<UITrophyRoadSection>();
  Transform* t = root->GetTransform();
  AddUISlicedSprite(UIChild("Back", t, {kW / 2, 20, 0.5f}), kL, "leaguePanel", kW - 8, 340, 14);
  // Between the previous section's reward box and its own, which stand on the ends.
  section->labelPosition = LabelAt("Position", t, {kW / 2 - 10, 172, 0}, 22, 60, 28);
  // The bar: its track, the highest total ever and the fill, all growing
  // from the section's left edge.
  AddUISlicedSprite(UIChild("Track", t, {kW / 2, kBarY, 0.3f}), kL, "leagueTooltipInside", kW, 26, 10);
  GameObject* highest = UIChild("HighestTrophies", t, {0, kBarY, 0.25f});
  AddUISlicedSprite(UIChild("Bar", highest->GetTransform(), {kW / 2, 0, 0}), kL, "leagueDivisionRow", kW, 22, 10);
  highest->GetTransform()->SetLocalScale({0, 1, 1});
  section->tProgressBarHighestTrophies = highest->GetTransform();
  GameObject* fill = UIChild("Fill", t, {0, kBarY, 0.2f});
  AddUISlicedSprite(UIChild("Bar", fill->GetTransform(), {kW / 2, 0, 0}), kL, "leagueButtonFight", kW, 18, 8);
  fill->GetTransform()->SetLocalScale({0, 1, 1});
  section->tProgressBar = fill->GetTransform();
  GameObject* edge = UIChild("RightEdge", t, {0, kBarY, -0.2f});
  section->tProgressBarRightEdge = edge->GetTransform();
  GameObject* end = UIChild("SectionEnd", t, {kW, kBarY, 0.1f});
  section->spriteSectionEnd = AddUISprite(end, kL, "leagueTooltipFrame", 6, 44);
  section->spriteTrophiesLine = section->spriteSectionEnd;
  section->labelTrophiesRequirement = LabelAt("Requirement", t, {kW, kBarY - 40, 0}, 22, 120, 28);
  section->spriteRank = AddUISprite(UIChild("Rank", t, {kW, kBarY + 46, -0.1f}), kL, "badge1", 40, 44);
  GameObject* goal = UIChild("NextGoal", t, {kW, 150, -0.5f});
  section->containerNextGoal = goal;
  section->spriteNextGoal = AddUISprite(goal, kL, "leagueTooltipArrow", 40, 26);
  goal->SetActive(false);
  BuildRewardBox(*section, t);
  return root;
}

void FinishTrophyRoad(GameObject& root) {
  auto* controller = root.AddComponent<TrophyRoadPopupController>();
  auto* tweens = root.AddComponent<TrophyRoadPopupTweens>();
  controller->tweensController = tweens;
  tweens->trophyRoadPopupController = controller;
  Transform* r = root.GetTransform();

  // The strip's origin is the middle of the view: the current section's end
  // is put there, the player card lies left of the first section.
  GameObject* stripObject = UIChild("Strip", r, {0, -10, -1});
  Transform* s = stripObject->GetTransform();
  GameObject* area = UIChild("ScrollArea", s, {0, 0, 0});
  auto* scroll = area->AddComponent<Engine::UIScrollArea>();
  scroll->scrollAxes = Engine::UIScrollArea::Axes::XAxis;
  scroll->backgroundUIItem = AddTapArea(UIChild("Background", area->GetTransform(), {0, 0, 0.6f}), kVisible, 440);
  GameObject* content = UIChild("Content", area->GetTransform(), {0, 0, 0});
  scroll->contentContainer = content->GetTransform();
  scroll->SetVisibleAreaLength(kVisible);
  auto* manager = stripObject->AddComponent<TrophyRoadScrollManager>();
  manager->scrollArea = scroll;

  auto* strip = stripObject->AddComponent<Strip>();
  controller->sectionsController = strip;
  strip->scrollManager = manager;
  strip->containerScroll = content->GetTransform();
  // The player card's place, then the sections.
  Transform* c = content->GetTransform();
  GameObject* card = UIChild("PlayerCard", c, {-kW / 2, 0, 0});
  Transform* pc = card->GetTransform();
  AddUISlicedSprite(UIChild("Back", pc, {0, 20, 0.5f}), kL, "leaguePanel", kW - 20, 340, 14);
  auto* playerCard = card->AddComponent<UITrophyRoadProfile>();
  playerCard->labelNickname = LabelAt("Nickname", pc, {0, 160, 0}, 28, kW - 60, 36);
  playerCard->spriteHighestRank = AddUISprite(UIChild("HighestRank", pc, {0, 95, 0}), kL, "badge1", 64, 70);
  // Each value under its caption.
  const std::pair<const char*, Engine::Handle<UITrophyRoadProfile::Label> UITrophyRoadProfile::*> rows[] = {
      {"ID_TROPHY_ROAD_HIGHEST", &UITrophyRoadProfile::labelTrophiesHighest},
      {"ID_TOTAL_POWER", &UITrophyRoadProfile::labelTeamPower},
      {"ID_TROPHY_ROAD_FIGHTS_PLAYED", &UITrophyRoadProfile::labelGamesPlayed},
      {"ID_BEST_POSITION", &UITrophyRoadProfile::labelBestLeaguePosition}};
  float y = 30;
  for (const auto& [key, field] : rows) {
    LeftLabel("Caption", pc, {-kW / 2 + 26, y, 0}, 18, 170, 24)->SetText(key);
    playerCard->*field = LabelAt("Value", pc, {kW / 2 - 60, y, 0}, 20, 90, 26);
    y -= 36;
  }
  strip->trophyRoadPlayerProfile = playerCard;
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

  // The jump buttons slide between their rest and shown heights in this anchor.
  Transform* buttons = UIChild("JumpButtons", r, {0, -137, -3})->GetTransform();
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

  GameObject* picker = UIChild("CharacterSelect", r, {kVisible / 2 - 120, 240, -2});
  auto* select = picker->AddComponent<UITrophyRoadCharacterSelect>();
  select->labelTrophies = LabelAt("Trophies", picker->GetTransform(), {0, 0, 0}, 26, 200, 32);
  controller->characterSelect = select;

  GameObject* rankings = UIChild("ButtonRankings", r, {kVisible / 2 - 110, -262, -2});
  AddUISlicedSprite(UIChild("Background", rankings->GetTransform(), {0, 0, 0}), kL, "leagueButtonFight", 200, 60, 20);
  LabelAt("Label", rankings->GetTransform(), {0, 0, -0.1f}, 24, 180, 32)->SetText("ID_RANKINGS");
  AddTapArea(rankings, 200, 60)->OnClick.Add(
      Engine::Delegate<void()>::Bind(controller, &TrophyRoadPopupController::ShowRankingsPopup));

  GameObject* toast = UIChild("SeasonEndToast", r, {0, tweens->posToastHidden, -8});
  AddUISlicedSprite(UIChild("Background", toast->GetTransform(), {0, 0, 0.1f}), kL, "leagueTooltipFrame", 520, 80, 12);
  LabelAt("Label", toast->GetTransform(), {0, 0, 0}, 30, 480, 50)->SetText("ID_SEASON_FINISHED");
  tweens->containerSeasonEndToast = toast->GetTransform();
  tweens->cameraShakeTarget = stripObject->GetTransform();
  toast->SetActive(false);
}

}  // namespace

PopupFrameSpec TrophyRoadPopupFrame() { return TitledPanel("ID_TROPHY_ROAD", 1200, 640); }

PopupFinish TrophyRoadScreenParts() {
  Engine::Templates::Register(kTrophyRoadSectionTemplate, &BuildSection);
  return &FinishTrophyRoad;
}

}  // namespace Quenthal
