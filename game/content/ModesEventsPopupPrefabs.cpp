#include "game/content/ModesEventsPopupPrefabs.h"

#include <string>

#include "app/popups/PopupController.h"
#include "app/popups/PopupTemplates.h"
#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"
#include "game/content/PopupPrefabs.h"
#include "screens/events/EventInfoPopupController.h"
#include "screens/events/EventMenuScreens.h"
#include "screens/events/EventSummaryPopupController.h"
#include "screens/events/SpecialEventsPopupController.h"
#include "screens/fight_entry/PrestigeLevelRewardPopupController.h"
#include "screens/fight_entry/StoryResetPopupController.h"
#include "screens/modes/ColosseumPopupController.h"
#include "screens/modes/SurvivalCharacterSelectPopupController.h"
#include "screens/modes/SurvivalRankingPopupController.h"
#include "screens/modes/SurvivalTowerPopupController.h"
#include "screens/modes/WorldBossCharacterSelectPopupController.h"
#include "screens/modes/WorldBossPopupController.h"

namespace Quenthal {
namespace {

// A titled panel with a close button; the body only where the set-up writes one.
PopupFrameSpec Panel(const char* titleKey, bool withBody, float width = 900, float height = 560) {
  PopupFrameSpec spec;
  spec.width = width;
  spec.height = height;
  spec.titleKey = titleKey;
  spec.withBody = withBody;
  spec.closeButton = true;
  return spec;
}

// Registers "VARNPopup" + kind (or the given name) with the screen's pair.
template <class Controller, class Tweens>
void Screen(const std::string& name, PopupFrameSpec spec) {
  spec.name = name;
  Engine::Templates::Register(std::string(kPopupTemplateFolder) + name, [spec] {
    Engine::GameObject* root = BuildPopupFrame(spec);
    auto* controller = root->AddComponent<Controller>();
    controller->tweensController = root->AddComponent<Tweens>();
    return root;
  });
}

}  // namespace

void RegisterModesEventsPopupTemplates() {
  Screen<WorldBossPopupController, WorldBossPopupTweens>("VARNPopupWorldBoss", Panel("ID_WORLD_BOSS", false));
  Screen<WorldBossCharacterSelectPopupController, WorldBossCharacterSelectPopupTweens>(
      "VARNPopupWorldBossCharacterSelect", Panel("ID_CHOOSE_YOUR_HEROES", false));
  Screen<SurvivalTowerPopupController, SurvivalTowerPopupTweens>("VARNPopupSurvivalTower",
                                                                 Panel("ID_SURVIVAL_TOWER", false));
  Screen<SurvivalCharacterSelectPopupController, SurvivalCharacterSelectPopupTweens>(
      "VARNPopupSurvivalCharacterSelect", Panel("ID_CHOOSE_YOUR_HEROES", false));
  Screen<SurvivalRankingPopupController, SurvivalRankingPopupTweens>("VARNPopupSurvivalRanking",
                                                                     Panel("ID_LEADERBOARD", false, 700));
  Screen<ColosseumPopupController, ColosseumPopupTweens>("VARNPopupColosseum", Panel("ID_COLOSSEUM", false));
  Screen<StoryResetPopupController, StoryResetPopupTweens>("VARNPopupStoryResetInfo",
                                                           Panel("ID_STORY_RESET", true, 700, 440));
  Screen<PrestigeLevelRewardPopupController, PrestigeLevelRewardPopupTweens>(
      "VARNPopupPrestigeLevelReward", Panel("ID_PRESTIGE_LEVEL", true, 700, 440));
  Screen<SpecialEventsPopupController, SpecialEventsPopupTweens>("VARNPopupSpecialEvents",
                                                                 Panel("ID_SPECIAL_EVENT", false));
  Screen<EventStartPopupController, EventStartPopupTweens>("VARNPopupEventStart", Panel("ID_EVENT", false));
  Screen<EventInfoPopupController, EventInfoPopupTweens>("VARNPopupEventInfo",
                                                         Panel("ID_EVENT_INFO", true, 700, 440));
  Screen<EventCharacterSelectPopupController, EventCharacterSelectPopupTweens>(
      "VARNPopupEventCharacterSelect", Panel("ID_CHOOSE_YOUR_HEROES", false));
  Screen<EventCharacterStatsPopupController, EventCharacterStatsPopupTweens>(
      "VARNPopupEventCharacterStats", Panel("ID_HERO_STATISTICS", false));
  Screen<EventCharacterUpgradePopupController, EventCharacterUpgradePopupTweens>(
      "VARNPopupEventCharacterUpgrade", Panel("ID_HERO_UPGRADE", false));
  Screen<EventCurrencyShopPopupController, EventCurrencyShopPopupTweens>("VARNPopupEventCurrencyShop",
                                                                         Panel("ID_EVENT_SHOP", false));
  Screen<EventBonusesShopPopupController, EventBonusesShopPopupTweens>("VARNPopupEventBonusesShop",
                                                                       Panel("ID_EVENT_BONUSES", false));
  Screen<EventSummaryPopupController, EventSummaryPopupTweens>("SummaryPopup",
                                                               Panel("ID_EVENT_MEDIUM_FIGHT", true, 700, 440));
}

}  // namespace Quenthal
