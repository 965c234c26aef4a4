#include "game/content/PvPMainViewContent.h"

#include <string>

#include "app/popups/PopupController.h"
#include "app/widgets/text/UIObjectPositionToTextMesh.h"
#include "app/widgets/woven/UIWovenBackgroundController.h"
#include "core/localization/TextMeshOutline.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/resources/Resources.h"
#include "engine/ui/SlicedSprite.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TextMesh.h"
#include "engine/ui/UIItem.h"
#include "engine/ui/UIScrollArea.h"
#include "game/content/BackdropPrefabs.h"
#include "game/content/FightButtonArt.h"
#include "game/content/PartyFormationContent.h"
#include "game/content/RankingEntryContent.h"
#include "game/content/UIParts.h"
#include "game/content/UITutorialElementContent.h"
#include "screens/league/DivisionEntry.h"
#include "screens/league/PVPMainViewPopupController.h"
#include "screens/league/PVPMainViewPopupTweens.h"
#include "screens/league/RankingEntry.h"
#include "screens/tutorial/UITutorialElement.h"

namespace Quenthal {
namespace {

using Engine::GameObject;
using Engine::Transform;
using Screen = PVPMainViewPopupController;

constexpr const char* kL = "League";
// A group row is the shared leaderboard row shrunk to the group's row step;
// the list itself is drawn larger, so a row shows at kListScale of that.
constexpr float kRowScale = Screen::RowStep / kRankingEntryHeight;
constexpr float kListScale = 1.4f;
constexpr float kRowWidth = kRankingEntryWidth * kRowScale;
// The group's window in list units: the pinned row's range and a row beyond.
constexpr float kWindowTop = Screen::RowTop + Screen::RowStep / 2;
constexpr float kWindowBottom = Screen::PinnedLowest - Screen::RowStep / 2;
constexpr float kDivisionHeight = 100, kDivisionWidth = 470;
// The leagues' window starts below the league's header.
constexpr float kDivisionsWindowTop = -150;

// ---- Rows and lines ----------------------------------------------------------------------

GameObject* BuildDivisionEntry() {
  GameObject* root = UIChild("DivisionEntry", nullptr, {0, 0, 0});
  auto* entry = root->AddComponent<DivisionEntry>();
  Transform* t = root->GetTransform();
  entry->background = AddUISlicedSprite(UIChild("Background", t, {0, -kDivisionHeight / 2, 0.1f}), kL,
                                        "leagueDivisionRow", kDivisionWidth, kDivisionHeight - 8, 16);
  entry->banner = AddUISlicedSprite(UIChild("Banner", t, {-10, -30, 0}), kL, "bannerOneSidedOrange", 300, 40, 14);
  entry->badge = AddUISprite(UIChild("Badge", t, {-185, -kDivisionHeight / 2, -0.1f}), kL, "badge1", 68, 75);
  entry->name = LeftLabel("Name", t, {-135, -30, -0.1f}, 24, 280, 30);
  GameObject* bonus = UIChild("Bonus", t, {-135, -68, -0.1f});
  entry->bonusObject = bonus;
  entry->bonus = LeftLabel("Value", bonus->GetTransform(), {0, 0, 0}, 24, 80, 28);
  if (auto* label = entry->bonus.Get()) label->SetColor(Engine::Color(0.5f, 1, 0.45f, 1));
  // The text sits past the bonus; a league without one moves it to x = 0.
  entry->description = LeftLabel("Description", t, {-60, -68, -0.1f}, 18, 270, 26);
  GameObject* marker = UIChild("PlayerIndicator", t, {-kDivisionWidth / 2 + 4, -kDivisionHeight / 2, -0.2f});
  AddUISprite(marker, kL, "leaguePlayerIndicator", 30, 30);
  entry->playerIndicator = marker;
  marker->SetActive(false);
  return root;
}

GameObject* BuildGroupRow() {
  GameObject* root = UIChild("GroupRow", nullptr, {0, 0, 0});
  if (GameObject* row = Engine::Templates::Instantiate(kRankingEntryTemplate, root->GetTransform())) {
    row->GetTransform()->SetLocalPosition({0, 0, 0});
    row->GetTransform()->SetLocalScale({kRowScale, kRowScale, 1});
  }
  return root;
}

GameObject* BuildLine(const char* name, const char* sprite) {
  GameObject* root = UIChild(name, nullptr, {0, 0, 0});
  // The line lies between two rows: half a step above the next one.
  AddUISprite(UIChild("Line", root->GetTransform(), {0, Screen::RowStep / 2 - 1, -0.05f}), kL, sprite, kRowWidth, 10);
  return root;
}

// ---- The screen --------------------------------------------------------------------------

// The league group: a window of rows that scroll under two covers, and the
// player's own row pinned in it.
void BuildGroup(Screen& screen, Transform* panel) {
  GameObject* list = UIChild("LeagueGroup", panel, {300, -40, 0});
  list->GetTransform()->SetLocalScale({kListScale, kListScale, 1});
  Transform* l = list->GetTransform();
  AddUISlicedSprite(UIChild("Back", l, {0, (kWindowTop + kWindowBottom) / 2, 0.3f}), kL, "leaguePanel", kRowWidth + 16,
                    kWindowTop - kWindowBottom + 12, 14);
  GameObject* area = UIChild("ScrollArea", l, {0, 0, 0});
  auto* scroll = area->AddComponent<Engine::UIScrollArea>();
  scroll->backgroundUIItem = AddTapArea(UIChild("Background", area->GetTransform(), {0, (kWindowTop + kWindowBottom) / 2, 0.2f}),
                                        kRowWidth, kWindowTop - kWindowBottom);
  GameObject* content = UIChild("Content", area->GetTransform(), {0, 0, 0});
  scroll->contentContainer = content->GetTransform();
  // The screen sets each list's content length as its whole scroll range.
  scroll->SetVisibleAreaLength(0);
  screen.playersScrollableArea = scroll;
  screen.playersContainer = UIChild("Players", content->GetTransform(), {0, 0, 0})->GetTransform();
  // Rows scrolled out of the window are cut off at the scroll area's tap
  // rectangle; the pinned row lies outside the content and is never cut.
  GameObject* pinned = UIChild("Pinned", area->GetTransform(), {0, 0, -1});
  if (GameObject* me = Engine::Templates::Instantiate(kRankingEntryPlayerTemplate, pinned->GetTransform())) {
    me->GetTransform()->SetLocalScale({kRowScale, kRowScale, 1});
    screen.me = me->GetComponent<RankingEntry>();
    me->SetActive(false);
  }
  screen.playerPrefab = kLeagueGroupRowTemplate;
  screen.upPrefab = kLeaguePromotionLineTemplate;
  screen.downPrefab = kLeagueRelegationLineTemplate;
}

void BuildLeague(Screen& screen, PVPMainViewPopupTweens& tweens, Transform* top) {
  GameObject* info = UIChild("ContainerLeagueInformations", top, {0, tweens.sPosContainerLeagueInformations, -2});
  tweens.containerLeagueInformations = info->GetTransform();
  Transform* i = info->GetTransform();
  // The league: its panel, badge, name and the week's clock.
  GameObject* league = UIChild("League", i, {-300, 0, 0});
  Transform* lg = league->GetTransform();
  AddUISlicedSprite(UIChild("Back", lg, {0, -235, 0.3f}), kL, "leaguePanel", 520, 480, 14);
  screen.badge = AddUISprite(UIChild("Badge", lg, {-170, -75, -0.5f}), kL, "badge1", 100, 110);
  screen.divisionName = LeftLabel("DivisionName", lg, {-100, -55, -0.5f}, 34, 330, 44);
  GameObject* clock = UIChild("Clock", lg, {-100, -100, -0.5f});
  AddUISprite(UIChild("Icon", clock->GetTransform(), {14, 0, 0}), kL, "leagueClock", 28, 28);
  screen.timeToEnd = LeftLabel("TimeToEnd", clock->GetTransform(), {36, 0, 0}, 22, 280, 28);
  screen.timeToEnd->SetText(PVPMainViewPopupController::TimeLeftTextKey, "");
  screen.clock = clock;
  // Every league, the highest on top.
  GameObject* area = UIChild("Divisions", lg, {0, kDivisionsWindowTop - Screen::DivisionsWindowTop, 0});
  auto* scroll = area->AddComponent<Engine::UIScrollArea>();
  constexpr float kWindowMiddle = (Screen::DivisionsWindowTop + Screen::DivisionsWindowBottom) / 2;
  scroll->backgroundUIItem = AddTapArea(UIChild("Background", area->GetTransform(), {0, kWindowMiddle, 0.2f}),
                                        kDivisionWidth, Screen::DivisionsWindow);
  GameObject* content = UIChild("Content", area->GetTransform(), {0, 0, 0});
  scroll->contentContainer = content->GetTransform();
  scroll->SetVisibleAreaLength(0);
  screen.divisionsScrollableArea = scroll;
  // Leagues scrolled out of the window are cut off at its tap rectangle.
  screen.divisionsContainer = content->GetTransform();
  screen.divisonInfoPrefab = kDivisionEntryTemplate;
  // The first visit's highlight is the league's panel itself, so the whole
  // panel comes forward in front of the mentor's dimmer, its frame around it.
  UITutorialElement* highlight = AddTutorialHighlight(league, EnumUITutorialElements::containerLeagueInformations, 520, 480);
  if (GameObject* frame = highlight->containerTutorialElements.Get())
    frame->GetTransform()->SetLocalPosition({0, -235, -0.6f});
  BuildGroup(screen, i);
}

void BuildFightParts(Screen& screen, PVPMainViewPopupTweens& tweens, Transform* bottom) {
  GameObject* team = UIChild("ContainerTeamFormation", bottom, {-300, tweens.sPosContainerTeamFormation, -2});
  tweens.containerTeamFormation = team->GetTransform();
  screen.partyController = AttachPartyFormationRow(team->GetTransform(), {-150, 0, 0});

  // The Fight button is drawn at half of its pictures' size.
  // The entrance only scales the button: it stands at its shown height, which
  // the exit leaves for its start height.
  GameObject* fight = UIChild("ButtonFight", bottom, {330, tweens.ePosButtonFight, -3});
  tweens.buttonFight = fight->GetTransform();
  const FightButtonArt art = AddFightButtonArt(fight->GetTransform());
  tweens.spriteButtonFightBackground = art.background;
  tweens.spriteButtonFightOutline = art.outline;
  tweens.spriteButtonFightMask = art.mask;
  tweens.spriteButtonFightMaskOutline = art.maskOutline;
  tweens.labelFight = art.label;
  screen.buttonFight = AddTapArea(fight, 280, 75);

  // Below the button: the fights left, or the reset count-down with its tooltip.
  GameObject* remaining = UIChild("LabelRemainingFights", bottom, {330, 45, -3});
  tweens.labelRemainingFights = AddUILabel(remaining, 22, 360, 28);
  screen.labelRemainingFights = tweens.labelRemainingFights;
  tweens.ePosContainerRemainingFights = 45;
  GameObject* limit = UIChild("ContainerRemainingFights", bottom, {330, tweens.ePosContainerRemainingFights, -3});
  tweens.containerRemainingFights = limit->GetTransform();
  Transform* lt = limit->GetTransform();
  tweens.spriteButtonGamesLimitBg = AddUISlicedSprite(UIChild("Background", lt, {0, 0, 0.1f}), kL, "leagueTooltipInside", 380, 44, 12);
  tweens.labelRemainingFightsTitle = LeftLabel("Title", lt, {-170, 0, 0}, 20, 170, 26);
  tweens.labelRemainingFightsTitle->SetText("ID_PVP_FIGHTS_RESET_IN");
  GameObject* timer = UIChild("Timer", lt, {40, 0, 0});
  tweens.labelRemainingFightsTimer = LeftLabel("Label", timer->GetTransform(), {0, 0, 0}, 22, 110, 28);
  screen.labelRemainingFightsTimer = tweens.labelRemainingFightsTimer;
  GameObject* clockIcon = UIChild("Icon", lt, {26, 0, 0});
  tweens.spritesRemainigFights.emplace_back(AddUISprite(clockIcon, kL, "leagueClock", 24, 24));
  auto* placer = timer->AddComponent<UIObjectPositionToTextMesh>();
  placer->label = tweens.labelRemainingFightsTimer->TextMesh();
  placer->tSprite = clockIcon->GetTransform();
  placer->offsetValue = -16;
  screen.labelRemainingFightsTimerPosToTm = placer;
  GameObject* info = UIChild("ButtonGameLimitInfo", lt, {165, 0, -0.1f});
  tweens.spritesRemainigFights.emplace_back(AddUISprite(info, kL, "leagueInfoButton", 32, 32));
  screen.buttonGameLimitInfo = AddTapArea(info, 44, 44);

  // The tooltip opens above the Fight button, its arrow down at the info
  // button: over the button, the tap that closes it would start a fight.
  GameObject* tooltip = UIChild("ContainerTooltipGameLimit", lt, {60, 170, -2});
  Transform* tt = tooltip->GetTransform();
  screen.containerTooltipGameLimit = tt;
  screen.spriteTooltipGameLimitBackgroundFrame =
      AddUISlicedSprite(UIChild("Frame", tt, {0, 0, 0.1f}), kL, "leagueTooltipFrame", 380, 110, 12);
  screen.spriteTooltipGameLimitBackgroundInside =
      AddUISlicedSprite(UIChild("Inside", tt, {0, 0, 0.05f}), kL, "leagueTooltipInside", 368, 98, 10);
  screen.spriteTooltipGameLimitArrow = AddUISprite(UIChild("Arrow", tt, {105, -63, 0.1f}), kL, "leagueTooltipArrow", 32, 20);
  screen.labelTooltipGameLimitDesc = LabelAt("Description", tt, {0, 0, 0}, 18, 350, 90, true);
  screen.labelTooltipGameLimitDesc->SetText("ID_PVP_FIGHTS_LIMIT_INFO");
  tooltip->SetActive(false);
}

void FinishPvPMainView(GameObject& root) {
  ScreenPair<Screen, PVPMainViewPopupTweens>()(root);
  auto* screen = root.GetComponent<Screen>();
  auto* tweens = screen->tweensController.Get();
  tweens->pvpMainViewPopupController = screen;
  auto* popup = root.GetComponent<PopupController>();
  screen->popupController = popup;
  Transform* r = root.GetTransform();
  tweens->wovenBackgroundController = AddWovenScreenBackdrop(popup, r);
  GameObject* top = UIChild("AnchorTop", r, {0, 360, -2});
  GameObject* bottom = UIChild("AnchorBottom", r, {0, -360, -6});
  if (Engine::UIItem* close = TakeFrameCloseButton(popup)) {
    close->GetTransform()->SetParent(top->GetTransform(), false);
    close->GetTransform()->SetLocalPosition({560, tweens->sPosButtonClose, -9});
    screen->buttonClose = close;
    tweens->buttonClose = close->GetTransform();
  }
  tweens->ePosContainerLeagueInformations = -30;
  BuildLeague(*screen, *tweens, top->GetTransform());
  BuildFightParts(*screen, *tweens, bottom->GetTransform());
  if (GameObject* icon = Engine::Templates::Instantiate(kLoadingIconTemplate, r)) {
    icon->GetTransform()->SetLocalPosition({300, 40, -4});
    screen->loading = icon;
    icon->SetActive(false);
  }
  tweens->PrepareScreen();
}

}  // namespace

PopupFrameSpec PvPMainViewPopupFrame() { return TitledPanel("ID_PVP_LEAGUE", 1280, 720); }

PopupFinish PvPMainViewScreenParts() {
  Engine::Templates::Register(kDivisionEntryTemplate, &BuildDivisionEntry);
  Engine::Templates::Register(kLeagueGroupRowTemplate, &BuildGroupRow);
  Engine::Templates::Register(kLeaguePromotionLineTemplate,
                              [] { return BuildLine("PromotionLine", "leaguePromotionLine"); });
  Engine::Templates::Register(kLeagueRelegationLineTemplate,
                              [] { return BuildLine("RelegationLine", "leagueRelegationLine"); });
  return &FinishPvPMainView;
}

}  // namespace Quenthal
