/*
 * Prepares the leaderboard popup in two steps: a spec for its titled frame, and a finishing
 * function that fills the built root. The finishing function sets up the screen and its tweens,
 * has BuildDroppingPanelFrame move the panel under a view that can travel, then hangs the toggles,
 * the rank label and the board on that view. The builders pass results on through the fields of
 * the screen and the tweens, so PrepareScreen runs last, once those are set.
 */
#include "game/content/LeaderboardContent.h"

#include "app/popups/PopupController.h"
#include "core/localization/TextMeshOutline.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/SlicedSprite.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UIItem.h"
#include "engine/ui/UIScrollArea.h"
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
// The window reaches half a row past the outermost row centres: with a first centre at 0 and a
// step of 40, its top would be at 20.
constexpr float kWindowTop = Screen::RowTop + Screen::RowStep / 2;
constexpr float kWindowBottom = Screen::PinnedLowest - Screen::RowStep / 2;
constexpr float kListX = 120, kListTop = 185;
// Centred at -330 and 250 wide, a toggle runs from -455 to -205, inside the panel's left edge at
// -490.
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
    // Slot 0 is the look with the first key, slot 1 the one with the second. Both are left active,
    // so choosing between them falls to the code that holds the array.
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
  const LoadingLeagueBoard board = BuildLoadingLeagueBoard(panel, {kListX, kListTop, -0.5f}, kListScale,
                                                           Screen::RowStep, kWindowTop, kWindowBottom);
  screen.playersScrollableArea = board.scroll;
  screen.playersContainer = board.rows;
  screen.me = board.me;
  // This is the name of a template; the group rows themselves are not created here.
  screen.playerPrefab = kLeagueGroupRowTemplate;
  screen.loading = board.loading;
}

void FinishLeaderboard(GameObject& root) {
  ScreenPair<Screen, SurvivalRankingPopupTweens>()(root);
  // ScreenPair has to come first: the screen is looked up on the root and its tweensController is
  // followed without a null check.
  auto* screen = root.GetComponent<Screen>();
  auto* tweens = screen->tweensController.Get();
  tweens->popupController = screen;
  // The frame's panel and title travel with the board.
  const DroppingPanelFrame frame = BuildDroppingPanelFrame(root, "ContainerRanking", kPanelWidth,
                                                           tweens->sPosContainerRanking, tweens->sPosButtonClose);
  screen->popupController = frame.popup;
  tweens->overlay = frame.overlay;
  // Counted from the top anchor at 360, so -350 puts the view 10 above the root's origin.
  tweens->ePosContainerRanking = -350;
  tweens->containerRanking = frame.view;
  // A frame without a close button leaves both fields untouched.
  if (frame.close) {
    screen->buttonClose = frame.close;
    tweens->buttonClose = frame.close->GetTransform();
  }
  BuildToggles(*screen, frame.view);
  BuildBoard(*screen, frame.view);
  tweens->PrepareScreen();
}

}  // namespace

PopupFrameSpec LeaderboardPopupFrame() { return TitledPanel("ID_LEADERBOARD", kPanelWidth, kPanelHeight); }

PopupFinish LeaderboardScreenParts() { return &FinishLeaderboard; }

}  // namespace Quenthal
