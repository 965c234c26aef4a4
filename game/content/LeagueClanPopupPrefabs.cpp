/*
 * Registers the popup templates of the league and clan screens in one pass. A registration joins a
 * name, a frame spec and the parts that finish the popup, while screens with templates of their
 * own are registered through their own functions. No call uses the result of another.
 */
#include "game/content/LeagueClanPopupPrefabs.h"

#include <string>

#include "app/popups/PopupController.h"
#include "engine/core/GameObject.h"
#include "game/content/ChatViewContent.h"
#include "game/content/ClanFormContent.h"
#include "game/content/ClanJoinContent.h"
#include "game/content/ClanMembersContent.h"
#include "game/content/ClanRaidsContent.h"
#include "game/content/ClanUpgradesContent.h"
#include "game/content/ClanPopupContent.h"
#include "game/content/ClanWarsContent.h"
#include "game/content/LeagueEndContent.h"
#include "game/content/PVPChangeTierContent.h"
#include "game/content/PartyFormationContent.h"
#include "game/content/PopupPrefabs.h"
#include "game/content/PvPMainViewContent.h"
#include "game/content/TrophyRoadContent.h"
#include "game/content/RankingsContent.h"
#include "screens/league/PVPChangeTierPopupController.h"
#include "screens/league/PVPLastLeaguePopupController.h"
#include "screens/league/PVPMainViewPopupController.h"
#include "screens/league/RankingsPopupController.h"

namespace Quenthal {
void RegisterLeagueClanPopupTemplates() {
  // ---- PvP league, trophy road, rankings ----
  RegisterPopupTemplate("VARNPopupPVPMainView", PvPMainViewPopupFrame(), PvPMainViewScreenParts());
  // Frame and parts must come from the same screen, since the finishing function relies on what
  // its frame provides. The spec is made now; here the parts are a function pointer, so their
  // building waits until it is called.
  RegisterPopupTemplate("VARNPopupPVPLastLeague", LastLeaguePopupFrame(), LastLeagueScreenParts());
  RegisterPopupTemplate("VARNPopupPVPChangeLeague", ChangeTierPopupFrame(), ChangeTierScreenParts());
  RegisterPopupTemplate("VARNPopupTrophyRoad", TrophyRoadPopupFrame(), TrophyRoadScreenParts());
  RegisterPopupTemplate("VARNPopupRankings", RankingsPopupFrame(), RankingsScreenParts());

  // ---- Clans ----
  RegisterPopupTemplate("VARNPopupClan", ClanPopupFrame(), ClanScreenParts());

  // Names and frames for these are kept with the functions called, so a new clan template may
  // belong there.
  RegisterClanJoinTemplates();
  RegisterClanMembersTemplates();
  RegisterChatViewTemplates();
  RegisterClanUpgradesTemplates();
  RegisterClanRaidsTemplates();
  RegisterClanFormTemplates();
  // These two have no frame function, so title and size are set here.
  RegisterPopupTemplate("VARNPopupClanWarsCharacterSelect", TitledPanel("ID_CLAN_WARS", 1000, 600),
                        ClanWarsCharacterSelectParts());
  RegisterPopupTemplate("VARNPopupClanWarsInfo", TitledPanel("ID_CLAN_WARS_INFO", 800, 560),
                        ClanWarsInfoParts());
}

}  // namespace Quenthal
