/*
 * Prepares the popup with an ended league's standings: a frame spec without a close button, and a
 * finishing function that fills the root. The standings come from BuildLeagueBoard, and the
 * no-data panel and loading icon are laid over the same window. The panel's contents hang on one
 * container and the Next button on the root, so the tweens can move the two apart. PrepareScreen
 * runs after the tweens have both.
 */
#include "game/content/LeagueEndContent.h"

#include "app/popups/PopupController.h"
#include "core/localization/TextMeshOutline.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/resources/Resources.h"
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
#include "screens/league/PVPLastLeaguePopupController.h"
#include "screens/league/PVPLastLeaguePopupTweens.h"
#include "screens/league/RankingEntry.h"

namespace Quenthal {
namespace {

using Engine::GameObject;
using Engine::Transform;
using LastLeague = PVPLastLeaguePopupController;

// The badge comes from this collection; the no-data back and the Next button come from kE.
constexpr const char* kL = "League";
// The standings' own pictures.
constexpr const char* kE = "LeagueEnd";

// ---- The ended league's standings -----------------------------------------------------------

constexpr float kPanelWidth = 640, kPanelHeight = 560;
// The standings are drawn larger than the group rows they are made of.
constexpr float kListScale = 1.2f;
// The same width BuildLeagueBoard works out for its rows; the two formulas must stay alike or the
// no-data panel no longer fits the list.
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
  // The scroll area is a direct child of the scaled list root, so its parent is that root. A level
  // added between them in BuildLeagueBoard would change what this finds.
  Transform* l = board.scroll->GetTransform()->Parent();
  screen.playerPrefab = kLeagueGroupRowTemplate;
  screen.upPrefab = kLeaguePromotionLineTemplate;
  screen.downPrefab = kLeagueRelegationLineTemplate;

  // Placed in list units, so it grows with the list's scale; z -0.6 is in front of the rows but
  // behind the pinned row at -1.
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
  // The root must already carry a PopupController, as the pointer is used below without a check.
  auto* popup = root.GetComponent<PopupController>();
  screen->popupController = popup;
  // The return value is dropped because this frame is made without a close button.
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
  // Next stands in for the close button in the tweens, and so starts at that button's position.
  tweens->buttonClose = next->GetTransform();
  AddUISlicedSprite(UIChild("Background", next->GetTransform(), {0, 0, 0}), kE, "leagueButtonNext", 240, 72, 20);
  LabelAt("Label", next->GetTransform(), {0, 2, -0.2f}, 32, 200, 50)->SetText("ID_NEXT");
  screen->buttonNext = AddTapArea(next, 240, 72);

  if (GameObject* icon = Engine::Templates::Instantiate(kLoadingIconTemplate, i)) {
    // The icon hangs on the unscaled container, so the list's scale is applied here: a window
    // middle of -150 gives 125 - 180 = -55.
    icon->GetTransform()->SetLocalPosition({0, kListTop + kListScale * (kWindowTop + kWindowBottom) / 2, -3});
    screen->loading = icon;
    icon->SetActive(false);
  }
  tweens->PrepareScreen();
}

}  // namespace

PopupFrameSpec LastLeaguePopupFrame() {
  PopupFrameSpec frame = TitledPanel("ID_LAST_LEAGUE", kPanelWidth, kPanelHeight);
  // Leaves Next as the button this screen adds for going on.
  frame.closeButton = false;
  return frame;
}

PopupFinish LastLeagueScreenParts() { return &FinishLastLeague; }

}  // namespace Quenthal
