#include "game/content/LeagueEndContent.h"

#include "app/popups/PopupController.h"
#include "core/localization/TextMeshOutline.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/resources/Resources.h"
#include "engine/ui/RadialFillSprite.h"
#include "engine/ui/SlicedSprite.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteCollection.h"
#include "engine/ui/UIItem.h"
#include "engine/ui/UIScrollArea.h"
#include "game/content/BackdropPrefabs.h"
#include "game/content/LeagueBoardContent.h"
#include "game/content/PvPMainViewContent.h"
#include "game/content/RankingEntryContent.h"
#include "game/content/UIParts.h"
#include "screens/league/PVPChangeTierPopupController.h"
#include "screens/league/PVPLastLeaguePopupController.h"
#include "screens/league/PVPLastLeaguePopupTweens.h"
#include "screens/league/RankingEntry.h"

namespace Quenthal {
namespace {

using Engine::GameObject;
using Engine::Transform;
using LastLeague = PVPLastLeaguePopupController;
using ChangeTier = PVPChangeTierPopupController;

constexpr const char* kL = "League";
// The pictures of these two screens.
constexpr const char* kE = "LeagueEnd";

// ---- The ended league's standings -----------------------------------------------------------

constexpr float kPanelWidth = 640, kPanelHeight = 560;
// The standings are drawn larger than the group rows they are made of.
constexpr float kListScale = 1.2f;
constexpr float kRowWidth = kRankingEntryWidth * LastLeague::RowStep / kRankingEntryHeight;
// The standings' window in list units: the pinned row's range and half a row beyond.
constexpr float kWindowTop = LastLeague::RowTop + LastLeague::RowStep / 2;
constexpr float kWindowBottom = LastLeague::PinnedLowest - LastLeague::RowStep / 2;
constexpr float kListTop = 125;

void BuildStandings(LastLeague& screen, Transform* panel) {
  const LeagueBoard board = BuildLeagueBoard("Standings", panel, {0, kListTop, -0.5f}, kListScale, LastLeague::RowStep,
                                             kWindowTop, kWindowBottom);
  screen.playersScrollableArea = board.scroll;
  screen.playersContainer = board.rows;
  screen.me = board.me;
  Transform* l = board.scroll->GetTransform()->Parent();
  screen.playerPrefab = kLeagueGroupRowTemplate;
  screen.upPrefab = kLeaguePromotionLineTemplate;
  screen.downPrefab = kLeagueRelegationLineTemplate;

  GameObject* noData = UIChild("NoData", l, {0, (kWindowTop + kWindowBottom) / 2, -0.6f});
  AddUISlicedSprite(UIChild("Back", noData->GetTransform(), {0, 0, 0.1f}), kE, "leagueNoData", kRowWidth - 20, 120, 14);
  LabelAt("Label", noData->GetTransform(), {0, 0, 0}, 20, kRowWidth - 50, 100, true)->SetText("ID_LAST_LEAGUE_NO_DATA");
  screen.noDataPanel = noData;
  noData->SetActive(false);
}

void FinishLastLeague(GameObject& root) {
  ScreenPair<LastLeague, PVPLastLeaguePopupTweens>()(root);
  auto* screen = root.GetComponent<LastLeague>();
  auto* tweens = screen->tweensController.Get();
  tweens->pvpLastLeaguePopupController = screen;
  auto* popup = root.GetComponent<PopupController>();
  screen->popupController = popup;
  HandMotionToScreen(popup);
  tweens->overlay = popup->Overlay;
  Transform* r = root.GetTransform();
  // The frame's panel and title travel with the standings.
  GameObject* info = UIChild("ContainerLeagueInformations", r, {0, tweens->sPosContainerLeagueInformations, -2});
  tweens->containerLeagueInformations = info->GetTransform();
  Transform* i = info->GetTransform();
  if (GameObject* panel = popup->Content.Get()) panel->GetTransform()->SetParent(i, false);
  screen->badge = AddUISprite(UIChild("Badge", i, {-235, 165, -1}), kL, "badge1", 72, 80);
  screen->divisionName = LeftLabel("DivisionName", i, {-185, 165, -1}, 30, 420, 40);
  BuildStandings(*screen, i);

  GameObject* next = UIChild("ButtonNext", r, {0, tweens->sPosButtonClose, -4});
  tweens->buttonClose = next->GetTransform();
  AddUISlicedSprite(UIChild("Background", next->GetTransform(), {0, 0, 0}), kE, "leagueButtonNext", 240, 72, 20);
  LabelAt("Label", next->GetTransform(), {0, 2, -0.2f}, 32, 200, 50)->SetText("ID_NEXT");
  screen->buttonNext = AddTapArea(next, 240, 72);

  if (GameObject* icon = Engine::Templates::Instantiate(kLoadingIconTemplate, i)) {
    icon->GetTransform()->SetLocalPosition({0, kListTop + kListScale * (kWindowTop + kWindowBottom) / 2, -3});
    screen->loading = icon;
    icon->SetActive(false);
  }
  tweens->PrepareScreen();
}

// ---- The league result ---------------------------------------------------------------------

constexpr float kResultWidth = 780, kResultHeight = 580;

Engine::RadialFillSprite* Ring(Transform* parent, Engine::Vector3 at, float size) {
  auto* radial = UIChild("RingFill", parent, at)->AddComponent<Engine::RadialFillSprite>();
  if (auto atlas = Engine::SpriteCollection::Get(kE)) {
    radial->SetSprite(atlas, "leagueRingFill");
    if (const auto* definition = radial->CurrentSprite())
      radial->SetScale({size / definition->bounds.width, size / definition->bounds.height, 1});
  }
  return radial;
}

// One record box: its title, the record's league badge and value, and the new-best mark.
void RecordBox(const char* name, Transform* parent, Engine::Vector3 at, const char* titleKey,
               Engine::Handle<Engine::Sprite>& badge, Engine::Handle<ChangeTier::Label>& value,
               Engine::Handle<GameObject>& mark) {
  GameObject* box = UIChild(name, parent, at);
  Transform* b = box->GetTransform();
  AddUISlicedSprite(UIChild("Back", b, {0, 0, 0.1f}), kE, "leagueRecordBox", 320, 130, 18);
  LabelAt("Title", b, {0, 40, -0.1f}, 24, 290, 32)->SetText(titleKey);
  badge = AddUISprite(UIChild("Badge", b, {-90, -18, -0.1f}), kL, "badge1", 56, 62);
  value = LabelAt("Value", b, {20, -18, -0.1f}, 38, 150, 50);
  GameObject* best = UIChild("NewRecord", b, {110, 62, -0.3f});
  AddUISprite(UIChild("Back", best->GetTransform(), {0, 0, 0.1f}), kE, "leagueNewBest", 120, 40);
  LabelAt("Label", best->GetTransform(), {0, 1, 0}, 18, 100, 26)->SetText("ID_NEW_BEST");
  mark = best;
  best->SetActive(false);
}

void FinishChangeTier(GameObject& root) {
  auto* screen = root.AddComponent<ChangeTier>();
  auto* popup = root.GetComponent<PopupController>();
  screen->popupController = popup;
  Transform* panel = popup->Content.Get()->GetTransform();
  screen->labelResult = LabelAt("Result", panel, {0, 180, -1}, 40, 600, 50);
  constexpr float badgeY = 60;
  screen->badge = AddUISprite(UIChild("Badge", panel, {-230, badgeY, -1}), kL, "badge1", 120, 132);
  screen->labelLeagueName = LabelAt("LeagueName", panel, {-230, badgeY - 85, -1}, 24, 220, 32);
  screen->badgeNew = AddUISprite(UIChild("BadgeNew", panel, {230, badgeY, -1}), kL, "badge1", 120, 132);
  screen->labelLeagueNameNew = LabelAt("LeagueNameNew", panel, {230, badgeY - 85, -1}, 24, 220, 32);
  // The rank meter: the ring fills by the share of the group the player finished ahead of.
  GameObject* meter = UIChild("RankMeter", panel, {0, badgeY, -1});
  Transform* m = meter->GetTransform();
  screen->ring = AddUISprite(UIChild("Ring", m, {0, 0, 0.1f}), kE, "leagueRing", 170, 170);
  screen->ringFill = Ring(m, {0, 0, 0}, 170);
  screen->labelPosition = LabelAt("Position", m, {0, 0, -0.2f}, 36, 110, 46);
  RecordBox("HighestPosition", panel, {-185, -135, -1}, "ID_BEST_POSITION", screen->badgeHighestPosition,
            screen->labelHighestPosition, screen->newRecordHighestPosition);
  RecordBox("MostWins", panel, {185, -135, -1}, "ID_MOST_WINS", screen->badgeMostWins, screen->labelMostWins,
            screen->newRecordMostWins);
  // A tap anywhere continues, once the result has been shown.
  GameObject* tap = UIChild("TapToContinue", root.GetTransform(), {0, 0, -5});
  LabelAt("Label", tap->GetTransform(), {0, -kResultHeight / 2 + 40, -0.1f}, 26, 400, 34)->SetText("ID_TAP_TO_CONTINUE");
  screen->buttonHidePopup = AddTapArea(tap, 1280, 720);
  tap->SetActive(false);
}

}  // namespace

PopupFrameSpec LastLeaguePopupFrame() {
  PopupFrameSpec frame = TitledPanel("ID_LAST_LEAGUE", kPanelWidth, kPanelHeight);
  frame.closeButton = false;
  return frame;
}

PopupFinish LastLeagueScreenParts() { return &FinishLastLeague; }

PopupFrameSpec ChangeTierPopupFrame() {
  PopupFrameSpec frame = TitledPanel("ID_LEAGUE_RESULT", kResultWidth, kResultHeight);
  frame.closeButton = false;
  return frame;
}

PopupFinish ChangeTierScreenParts() { return &FinishChangeTier; }

}  // namespace Quenthal
