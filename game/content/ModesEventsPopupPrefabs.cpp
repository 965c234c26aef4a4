#include "game/content/ModesEventsPopupPrefabs.h"

#include <string>

#include "app/popups/PopupController.h"
#include "engine/core/GameObject.h"
#include "game/content/PartyFormationContent.h"
#include "game/content/PopupPrefabs.h"
#include "game/content/SpecialEventsPopupContent.h"
#include "game/content/StoryResetContent.h"
#include "screens/events/EventInfoPopupController.h"
#include "screens/events/EventMenuScreens.h"
#include "screens/events/EventSummaryPopupController.h"
#include "screens/modes/ColosseumPopupController.h"
#include "screens/modes/SurvivalCharacterSelectPopupController.h"
#include "screens/modes/SurvivalRankingPopupController.h"
#include "screens/modes/SurvivalTowerPopupController.h"
#include "screens/modes/WorldBossCharacterSelectPopupController.h"
#include "screens/modes/WorldBossPopupController.h"

namespace Quenthal {

void RegisterModesEventsPopupTemplates() {
  RegisterPopupTemplate("VARNPopupWorldBoss", TitledPanel("ID_WORLD_BOSS", 900, 560, false),
                        ScreenPair<WorldBossPopupController, WorldBossPopupTweens>());
  RegisterPopupTemplate("VARNPopupWorldBossCharacterSelect", TitledPanel("ID_CHOOSE_YOUR_HEROES", 900, 560, false),
                        PartyPickerPair<WorldBossCharacterSelectPopupController, WorldBossCharacterSelectPopupTweens>());
  RegisterPopupTemplate("VARNPopupSurvivalTower", TitledPanel("ID_SURVIVAL_TOWER", 900, 560, false),
                        ScreenPair<SurvivalTowerPopupController, SurvivalTowerPopupTweens>());
  RegisterPopupTemplate("VARNPopupSurvivalCharacterSelect", TitledPanel("ID_CHOOSE_YOUR_HEROES", 900, 560, false),
                        PartyPickerPair<SurvivalCharacterSelectPopupController, SurvivalCharacterSelectPopupTweens>());
  RegisterPopupTemplate("VARNPopupSurvivalRanking", TitledPanel("ID_LEADERBOARD", 700, 560, false),
                        ScreenPair<SurvivalRankingPopupController, SurvivalRankingPopupTweens>());
  RegisterPopupTemplate("VARNPopupColosseum", TitledPanel("ID_COLOSSEUM", 900, 560, false),
                        ScreenPair<ColosseumPopupController, ColosseumPopupTweens>());
  RegisterStoryResetPopupTemplates();
  RegisterSpecialEventRewardTemplate();
  RegisterPopupTemplate("VARNPopupSpecialEvents", SpecialEventsPopupFrame(), SpecialEventsScreenParts());
  RegisterPopupTemplate("VARNPopupEventStart", TitledPanel("ID_EVENT", 900, 560, false),
                        ScreenPair<EventStartPopupController, EventStartPopupTweens>());
  RegisterPopupTemplate("VARNPopupEventInfo", TitledPanel("ID_EVENT_INFO", 700, 440, true),
                        ScreenPair<EventInfoPopupController, EventInfoPopupTweens>());
  RegisterPopupTemplate("VARNPopupEventCharacterSelect", TitledPanel("ID_CHOOSE_YOUR_HEROES", 900, 560, false),
                        PartyPickerPair<EventCharacterSelectPopupController, EventCharacterSelectPopupTweens>());
  RegisterPopupTemplate("VARNPopupEventCharacterStats", TitledPanel("ID_HERO_STATISTICS", 900, 560, false),
                        ScreenPair<EventCharacterStatsPopupController, EventCharacterStatsPopupTweens>());
  RegisterPopupTemplate("VARNPopupEventCharacterUpgrade", TitledPanel("ID_HERO_UPGRADE", 900, 560, false),
                        ScreenPair<EventCharacterUpgradePopupController, EventCharacterUpgradePopupTweens>());
  RegisterPopupTemplate("VARNPopupEventCurrencyShop", TitledPanel("ID_EVENT_SHOP", 900, 560, false),
                        ScreenPair<EventCurrencyShopPopupController, EventCurrencyShopPopupTweens>());
  RegisterPopupTemplate("VARNPopupEventBonusesShop", TitledPanel("ID_EVENT_BONUSES", 900, 560, false),
                        ScreenPair<EventBonusesShopPopupController, EventBonusesShopPopupTweens>());
  RegisterPopupTemplate("SummaryPopup", TitledPanel("ID_EVENT_MEDIUM_FIGHT", 700, 440, true),
                        ScreenPair<EventSummaryPopupController, EventSummaryPopupTweens>());
}

}  // namespace Quenthal
