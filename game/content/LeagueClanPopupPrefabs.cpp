#include "game/content/LeagueClanPopupPrefabs.h"

#include <string>

#include "app/popups/PopupController.h"
#include "engine/core/GameObject.h"
#include "game/content/ClanPopupContent.h"
#include "game/content/LeagueEndContent.h"
#include "game/content/PVPChangeTierContent.h"
#include "game/content/PartyFormationContent.h"
#include "game/content/PopupPrefabs.h"
#include "game/content/PvPMainViewContent.h"
#include "game/content/TrophyRoadContent.h"
#include "game/content/RankingsContent.h"
#include "screens/clans/ClanCreationChoosers.h"
#include "screens/clans/ClanLeavePopupController.h"
#include "screens/clans/ClanSmallInfoController.h"
#include "screens/clans/ClanWarsCharacterSelectPopupController.h"
#include "screens/clans/ClanWarsInfoPopupController.h"
#include "screens/league/PVPChangeTierPopupController.h"
#include "screens/league/PVPLastLeaguePopupController.h"
#include "screens/league/PVPMainViewPopupController.h"
#include "screens/league/RankingsPopupController.h"

namespace Quenthal {
namespace {

template <class Controller>
PopupFinish Only() {
  return [](Engine::GameObject& root) { root.AddComponent<Controller>(); };
}

}  // namespace

void RegisterLeagueClanPopupTemplates() {
  const float buttonY = PopupFrameSpec{}.height / -2 + 70;

  // ---- PvP league, trophy road, rankings ----
  RegisterPopupTemplate("VARNPopupPVPMainView", PvPMainViewPopupFrame(), PvPMainViewScreenParts());
  RegisterPopupTemplate("VARNPopupPVPLastLeague", LastLeaguePopupFrame(), LastLeagueScreenParts());
  RegisterPopupTemplate("VARNPopupPVPChangeLeague", ChangeTierPopupFrame(), ChangeTierScreenParts());
  RegisterPopupTemplate("VARNPopupTrophyRoad", TrophyRoadPopupFrame(), TrophyRoadScreenParts());
  RegisterPopupTemplate("VARNPopupRankings", RankingsPopupFrame(), RankingsScreenParts());

  // ---- Clans ----
  RegisterPopupTemplate("VARNPopupClan", ClanPopupFrame(), ClanScreenParts());

  PopupFrameSpec card = TitledPanel("ID_CLAN_INFO", 600, 400);
  card.buttons = {{"ID_JOIN", "buttonYellow", {0, card.height / -2 + 70, -1}}};
  RegisterPopupTemplate("VARNPopupClanInfo", card, [](Engine::GameObject& root) {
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
  RegisterPopupTemplate("VARNPopupLeavePopup", leave, [](Engine::GameObject& root) {
    auto* controller = root.AddComponent<ClanLeavePopupController>();
    auto* popup = root.GetComponent<PopupController>();
    if (auto* body = popup->Body.Get()) body->SetText("ID_LEAVE_CLAN_BODY");
    // Accepting runs before the button's own close.
    if (popup->buttons.size() > 1)
      popup->buttons[1]->OnClick.Add(
          ClanLeavePopupController::Action::Bind(controller, &ClanLeavePopupController::Accept));
  });

  RegisterPopupTemplate("VARNPopupChooseBadge", TitledPanel("ID_CHOOSE_BADGE", 700, 560),
                        Only<ClanChooseBadgeController>());
  RegisterPopupTemplate("VARNPopupChooseRegion", TitledPanel("ID_CHOOSE_REGION", 700, 560),
                        Only<ClanChooseRegionController>());
  RegisterPopupTemplate("VARNPopupClanWarsCharacterSelect", TitledPanel("ID_CLAN_WARS", 1000, 600),
                        PartyPickerPair<ClanWarsCharacterSelectPopupController, ClanWarsCharacterSelectPopupTweens>());
  RegisterPopupTemplate("VARNPopupClanWarsInfo", TitledPanel("ID_CLAN_WARS_INFO", 800, 560),
                        ScreenPair<ClanWarsInfoPopupController, ClanWarsInfoPopupTweens>());
}

}  // namespace Quenthal
