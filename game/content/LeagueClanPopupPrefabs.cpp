#include "game/content/LeagueClanPopupPrefabs.h"

#include <functional>
#include <string>
#include <utility>

#include "app/popups/PopupController.h"
#include "app/popups/PopupTemplates.h"
#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"
#include "game/content/PopupPrefabs.h"
#include "screens/clans/ClanChooseBadgeController.h"
#include "screens/clans/ClanChooseRegionController.h"
#include "screens/clans/ClanLeavePopupController.h"
#include "screens/clans/ClanPopupController.h"
#include "screens/clans/ClanPopupTweens.h"
#include "screens/clans/ClanSmallInfoController.h"
#include "screens/clans/ClanWarsCharacterSelectPopupController.h"
#include "screens/clans/ClanWarsCharacterSelectPopupTweens.h"
#include "screens/clans/ClanWarsInfoPopupController.h"
#include "screens/clans/ClanWarsInfoPopupTweens.h"
#include "screens/league/PVPChangeTierPopupController.h"
#include "screens/league/PVPLastLeaguePopupController.h"
#include "screens/league/PVPLastLeaguePopupTweens.h"
#include "screens/league/PVPMainViewPopupController.h"
#include "screens/league/PVPMainViewPopupTweens.h"
#include "screens/league/RankingsPopupController.h"
#include "screens/league/RankingsPopupTweens.h"
#include "screens/league/TrophyRoadPopupController.h"
#include "screens/league/TrophyRoadPopupTweens.h"

namespace Quenthal {
namespace {

using Finish = std::function<void(Engine::GameObject&)>;

void Add(const std::string& name, PopupFrameSpec frame, Finish finish) {
  frame.name = name;
  Engine::Templates::Register(std::string(kPopupTemplateFolder) + name, [frame, finish] {
    Engine::GameObject* root = BuildPopupFrame(frame);
    finish(*root);
    return root;
  });
}

// A titled panel with a close button: the screens whose insides come with
// their features.
PopupFrameSpec Panel(float width, float height, const char* titleKey) {
  PopupFrameSpec frame;
  frame.width = width;
  frame.height = height;
  frame.titleKey = titleKey;
  frame.withBody = false;
  frame.closeButton = true;
  return frame;
}

// The screen's controller, and its animation linked to it.
template <class Controller, class Tweens>
Finish Screen() {
  return [](Engine::GameObject& root) {
    auto* controller = root.AddComponent<Controller>();
    controller->tweensController = root.AddComponent<Tweens>();
  };
}

template <class Controller>
Finish Only() {
  return [](Engine::GameObject& root) { root.AddComponent<Controller>(); };
}

}  // namespace

void RegisterLeagueClanPopupTemplates() {
  const float buttonY = PopupFrameSpec{}.height / -2 + 70;

  // ---- PvP league, trophy road, rankings ----
  Add("VARNPopupPVPMainView", Panel(1000, 600, "ID_PVP_LEAGUE"),
      Screen<PVPMainViewPopupController, PVPMainViewPopupTweens>());
  Add("VARNPopupPVPLastLeague", Panel(800, 560, "ID_LAST_LEAGUE"),
      Screen<PVPLastLeaguePopupController, PVPLastLeaguePopupTweens>());
  // Its set-up hides the close button: the result is left by the back key
  // or a tap beside it.
  Add("VARNPopupPVPChangeLeague", Panel(700, 440, "ID_LEAGUE_RESULT"), Only<PVPChangeTierPopupController>());
  Add("VARNPopupTrophyRoad", Panel(1000, 600, "ID_TROPHY_ROAD"),
      Screen<TrophyRoadPopupController, TrophyRoadPopupTweens>());
  Add("VARNPopupRankings", Panel(900, 600, "ID_RANKINGS"), Screen<RankingsPopupController, RankingsPopupTweens>());

  // ---- Clans ----
  Add("VARNPopupClan", Panel(1000, 600, "ID_CLAN"), Screen<ClanPopupController, ClanPopupTweens>());

  PopupFrameSpec card = Panel(600, 400, "ID_CLAN_INFO");
  card.buttons = {{"ID_JOIN", "buttonYellow", {0, card.height / -2 + 70, -1}}};
  Add("VARNPopupClanInfo", card, [](Engine::GameObject& root) {
    auto* controller = root.AddComponent<ClanSmallInfoController>();
    auto* popup = root.GetComponent<PopupController>();
    if (!popup->buttons.empty()) {
      Engine::UIItem* join = popup->buttons.front().Get();
      controller->joinButtonObject = join->GetGameObject();
      join->OnClick.Add(ClanSmallInfoController::Action::Bind(controller, &ClanSmallInfoController::Join));
    }
  });

  PopupFrameSpec leave;
  leave.titleKey = "ID_LEAVE_CLAN";
  leave.buttons = {{"ID_CANCEL", "buttonBlue", {-140, buttonY, -1}},
                   {"ID_CONFIRM", "buttonYellow", {140, buttonY, -1}}};
  Add("VARNPopupLeavePopup", leave, [](Engine::GameObject& root) {
    auto* controller = root.AddComponent<ClanLeavePopupController>();
    auto* popup = root.GetComponent<PopupController>();
    if (auto* body = popup->Body.Get()) body->SetText("ID_LEAVE_CLAN_BODY");
    // Accepting runs before the button's own close.
    if (popup->buttons.size() > 1)
      popup->buttons[1]->OnClick.Add(
          ClanLeavePopupController::Action::Bind(controller, &ClanLeavePopupController::Accept));
  });

  Add("VARNPopupChooseBadge", Panel(700, 560, "ID_CHOOSE_BADGE"), Only<ClanChooseBadgeController>());
  Add("VARNPopupChooseRegion", Panel(700, 560, "ID_CHOOSE_REGION"), Only<ClanChooseRegionController>());
  Add("VARNPopupClanWarsCharacterSelect", Panel(1000, 600, "ID_CLAN_WARS"),
      Screen<ClanWarsCharacterSelectPopupController, ClanWarsCharacterSelectPopupTweens>());
  Add("VARNPopupClanWarsInfo", Panel(800, 560, "ID_CLAN_WARS_INFO"),
      Screen<ClanWarsInfoPopupController, ClanWarsInfoPopupTweens>());
}

}  // namespace Quenthal
