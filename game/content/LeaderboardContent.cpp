#include "game/content/LeaderboardContent.h"

#include "app/popups/PopupController.h"
#include "core/localization/TextMeshOutline.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/resources/Resources.h"
#include "engine/ui/SlicedSprite.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UIItem.h"
#include "engine/ui/UIScrollArea.h"
#include "game/content/BackdropPrefabs.h"
#include "game/content/LeagueBoardContent.h"
#include "game/content/PvPMainViewContent.h"
#include "game/content/UIParts.h"
#include "screens/league/RankingEntry.h"
#include "screens/modes/SurvivalRankingPopupController.h"

namespace Quenthal {
namespace {

using Engine::GameObject;
using Engine::Transform;
using Screen = SurvivalRankingPopupController;

constexpr const char* kR = "Rankings";
constexpr float kPanelWidth = 980, kPanelHeight = 640;
constexpr float kListScale = 1.3f;
constexpr float kWindowTop = Screen::RowTop + Screen::RowStep / 2;
constexpr float kWindowBottom = Screen::PinnedLowest - Screen::RowStep / 2;
constexpr float kListX = 120, kListTop = 185;
constexpr float kToggleX = -330, kToggleWidth = 250, kToggleHeight = 60;

// A toggle: its two looks, each naming the view it stands for, and one tap
// area.
Engine::UIItem* Toggle(const char* name, Transform* parent, Engine::Vector3 at, const char* firstKey,
                       const char* secondKey, Engine::Handle<GameObject> (&states)[2]) {
  GameObject* button = UIChild(name, parent, at);
  Transform* b = button->GetTransform();
  const struct {
    const char* name;
    const char* sprite;
    const char* key;
  } looks[] = {{"First", "rankingsChoiceOn", firstKey}, {"Second", "rankingsChoiceOff", secondKey}};
  for (size_t i = 0; i < 2; ++i) {
    GameObject* look = UIChild(looks[i].name, b, {0, 0, 0});
    AddUISlicedSprite(UIChild("Back", look->GetTransform(), {0, 0, 0.1f}), kR, looks[i].sprite, kToggleWidth,
                      kToggleHeight, 18);
    LabelAt("Label", look->GetTransform(), {0, 2, -0.1f}, 24, kToggleWidth - 24, kToggleHeight - 12)
        ->SetText(looks[i].key);
    states[i] = look;
  }
  return AddTapArea(button, kToggleWidth, kToggleHeight);
}

void BuildToggles(Screen& screen, Transform* panel) {
  screen.globalRankButton = Toggle("GlobalRankButton", panel, {kToggleX, 150, -1}, "ID_RANKINGS_GLOBAL",
                                   "ID_RANKINGS_LOCAL", screen.globalRankButtonStates);
  screen.topRankButton = Toggle("TopRankButton", panel, {kToggleX, 70, -1}, "ID_LEADERBOARD_AROUND_ME",
                                "ID_LEADERBOARD_TOP", screen.topRankButtonStates);
  screen.yourRank = LabelAt("YourRank", panel, {kToggleX, -40, -1}, 30, kToggleWidth + 40, 40);
}

void BuildBoard(Screen& screen, Transform* panel) {
  const LeagueBoard board = BuildLeagueBoard("Board", panel, {kListX, kListTop, -0.5f}, kListScale, Screen::RowStep,
                                             kWindowTop, kWindowBottom);
  screen.playersScrollableArea = board.scroll;
  screen.playersContainer = board.rows;
  screen.me = board.me;
  screen.playerPrefab = kLeagueGroupRowTemplate;
  if (GameObject* icon = Engine::Templates::Instantiate(kLoadingIconTemplate, panel)) {
    icon->GetTransform()->SetLocalPosition({kListX, kListTop + kListScale * (kWindowTop + kWindowBottom) / 2, -3});
    screen.loading = icon;
    icon->SetActive(false);
  }
}

void FinishLeaderboard(GameObject& root) {
  ScreenPair<Screen, SurvivalRankingPopupTweens>()(root);
  auto* screen = root.GetComponent<Screen>();
  auto* tweens = screen->tweensController.Get();
  tweens->popupController = screen;
  auto* popup = root.GetComponent<PopupController>();
  screen->popupController = popup;
  Engine::UIItem* close = HandMotionToScreen(popup);
  tweens->overlay = popup->Overlay;
  Transform* r = root.GetTransform();
  GameObject* top = UIChild("AnchorTop", r, {0, 360, -2});
  // The frame's panel and title travel with the board.
  tweens->ePosContainerRanking = -350;
  GameObject* view = UIChild("ContainerRanking", top->GetTransform(), {0, tweens->sPosContainerRanking, 0});
  tweens->containerRanking = view->GetTransform();
  Transform* v = view->GetTransform();
  if (GameObject* panel = popup->Content.Get()) panel->GetTransform()->SetParent(v, false);
  if (close) {
    close->GetTransform()->SetParent(top->GetTransform(), false);
    close->GetTransform()->SetLocalPosition({kPanelWidth / 2 - 30, tweens->sPosButtonClose, -9});
    screen->buttonClose = close;
    tweens->buttonClose = close->GetTransform();
  }
  BuildToggles(*screen, v);
  BuildBoard(*screen, v);
  tweens->PrepareScreen();
}

}  // namespace

PopupFrameSpec LeaderboardPopupFrame() { return TitledPanel("ID_LEADERBOARD", kPanelWidth, kPanelHeight); }

PopupFinish LeaderboardScreenParts() { return &FinishLeaderboard; }

}  // namespace Quenthal
