/*
 * Builds the scrolling board that several league screens share, and the frame that lets a screen
 * move its panel and close button. The list root carries the caller's scale, so everything below
 * it is placed in list units, while the loading icon hangs on the panel and needs its place
 * converted. Results come back as plain pointers, and a part that could not be made stays null.
 */
#include "game/content/LeagueBoardContent.h"

#include "app/popups/PopupController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/resources/Resources.h"
#include "engine/ui/UIItem.h"
#include "engine/ui/UIScrollArea.h"
#include "game/content/BackdropPrefabs.h"
#include "game/content/PopupPrefabs.h"
#include "game/content/PvPMainViewContent.h"
#include "game/content/RankingEntryContent.h"
#include "game/content/UIParts.h"
#include "screens/league/RankingEntry.h"

namespace Quenthal {

LeagueBoard BuildLeagueBoard(const char* name, Engine::Transform* parent, Engine::Vector3 at, float scale,
                             float rowStep, float top, float lowest) {
  LeagueBoard board;
  // One factor fits the shared row to the step in both directions: a row 80 high at a step of 60
  // would be scaled by 0.75, and its width with it.
  const float rowScale = rowStep / kRankingEntryHeight;
  const float width = kRankingEntryWidth * rowScale;
  Engine::GameObject* list = UIChild(name, parent, at);
  list->GetTransform()->SetLocalScale({scale, scale, 1});
  Engine::Transform* l = list->GetTransform();
  // The back is 16 wider and 12 higher than the window, a rim of 8 at the sides and 6 above and
  // below.
  AddUISlicedSprite(UIChild("Back", l, {0, (top + lowest) / 2, 0.3f}), "League", "leaguePanel", width + 16,
                    top - lowest + 12, 14);
  Engine::GameObject* area = UIChild("ScrollArea", l, {0, 0, 0});
  auto* scroll = area->AddComponent<Engine::UIScrollArea>();
  scroll->backgroundUIItem =
      AddTapArea(UIChild("Background", area->GetTransform(), {0, (top + lowest) / 2, 0.2f}), width, top - lowest);
  Engine::GameObject* content = UIChild("Content", area->GetTransform(), {0, 0, 0});
  scroll->contentContainer = content->GetTransform();
  // The screen sets the board's content length as its whole scroll range.
  scroll->SetVisibleAreaLength(0);
  board.scroll = scroll;
  board.rows = UIChild("Players", content->GetTransform(), {0, 0, 0})->GetTransform();
  // Pinned hangs on the scroll area and not on Content, so moving the content leaves it in place;
  // z -1 puts it in front of the rows.
  Engine::GameObject* pinned = UIChild("Pinned", area->GetTransform(), {0, 0, -1});
  if (Engine::GameObject* me = Engine::Templates::Instantiate(kRankingEntryPlayerTemplate, pinned->GetTransform())) {
    me->GetTransform()->SetLocalScale({rowScale, rowScale, 1});
    board.me = me->GetComponent<RankingEntry>();
    me->SetActive(false);
  }
  return board;
}

LoadingLeagueBoard BuildLoadingLeagueBoard(Engine::Transform* panel, Engine::Vector3 at, float scale, float rowStep,
                                           float top, float lowest) {
  LoadingLeagueBoard board;
  // Copies just the base part; loading keeps its null until an icon is made.
  static_cast<LeagueBoard&>(board) = BuildLeagueBoard("Board", panel, at, scale, rowStep, top, lowest);
  if (Engine::GameObject* icon = Engine::Templates::Instantiate(kLoadingIconTemplate, panel)) {
    // The panel does not share the list's scale, so the window's middle is scaled by hand: at y
    // 185 and scale 1.3, a middle of -150 gives 185 - 195 = -10.
    icon->GetTransform()->SetLocalPosition({at.x, at.y + scale * (top + lowest) / 2, at.z - 2.5f});
    board.loading = icon;
    icon->SetActive(false);
  }
  return board;
}

DroppingPanelFrame BuildDroppingPanelFrame(Engine::GameObject& root, const char* viewName, float panelWidth,
                                           float viewStartY, float closeStartY) {
  DroppingPanelFrame frame;
  frame.popup = root.GetComponent<PopupController>();
  frame.close = HandMotionToScreen(frame.popup);
  if (frame.popup) frame.overlay = frame.popup->Overlay.Get();
  Engine::GameObject* top = UIChild("AnchorTop", root.GetTransform(), {0, 360, -2});
  Engine::GameObject* view = UIChild(viewName, top->GetTransform(), {0, viewStartY, 0});
  frame.view = view->GetTransform();
  if (frame.popup)
    if (Engine::GameObject* panel = frame.popup->Content.Get()) panel->GetTransform()->SetParent(frame.view, false);
  if (frame.close) {
    // The button goes under the anchor, beside the view, so it can move apart from the panel. A
    // panel 980 wide puts it at x 460.
    frame.close->GetTransform()->SetParent(top->GetTransform(), false);
    frame.close->GetTransform()->SetLocalPosition({panelWidth / 2 - 30, closeStartY, -9});
  }
  return frame;
}

}  // namespace Quenthal
