#include "game/GameContent.h"

#include "balance/skills/SkillsManager.h"
#include "combat/rig/RigEffectTemplates.h"
#include "combat/rig/RigTemplates.h"
#include "config/analytics/PlayersEvaluationManager.h"
#include "config/binding/PluginManagerBinding.h"
#include "engine/core/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "game/content/EventCurrencyIcons.h"
#include "game/content/CharactersGalleryContent.h"
#include "game/content/RealtimeTemplates.h"
#include "game/content/ArenaTemplates.h"
#include "game/content/BackdropPrefabs.h"
#include "game/content/EventMapContent.h"
#include "game/content/CurrencyFlyInContent.h"
#include "game/content/CutsceneScenes.h"
#include "game/content/DamageNumberTemplates.h"
#include "game/content/EffectTemplates.h"
#include "game/content/FightSceneContent.h"
#include "game/content/GameScenes.h"
#include "game/content/HubHeroFigures.h"
#include "game/content/ItemArtTemplates.h"
#include "game/content/WeaponTemplates.h"
#include "game/content/ItemIconPrefabs.h"
#include "game/content/PopupPrefabs.h"
#include "game/content/RealTimeResultsContent.h"
#include "game/content/RankingEntryContent.h"
#include "game/content/RewardIconPrefabs.h"
#include "game/content/SharedManagerContent.h"
#include "game/content/SplashContent.h"
#include "game/content/StoryMapContent.h"
#include "game/content/TooltipPrefabs.h"
#include "game/content/TutorialInGamePrefab.h"
#include "game/content/UIAtlases.h"
#include "game/content/UITutorialElementContent.h"
#include "game/content/VARNManagers.h"
#include "game/content/WeatherTemplates.h"
#include "screens/shop/IAPManager.h"
#include "sdk/crosspromo/CrossPromoTemplates.h"
#include "sdk/crosspromo/MoreGamesAppTemplates.h"
#include "sdk/crosspromo/MoreGamesTemplates.h"
#include "sdk/testing/TesterGUITemplate.h"
#include "screens/chests/ChestManager.h"
#include "screens/chests/FreePacksManager.h"
#include "screens/chests/FreeRewardsManager.h"
#include "screens/chests/IncentiveRewardsData.h"
#include "screens/engagement/missions/MissionsManager.h"
#include "screens/engagement/wheel/WheelOfFortuneManager.h"
#include "screens/engagement/vip/VipManager.h"
#include "screens/events/HolidaysManager.h"
#include "screens/events/Event_BonusesManager.h"
#include "screens/events/SpecialEventsManager.h"
#include "screens/heroes/AvatarManager.h"
#include "screens/league/TrophyRoadManager.h"
#include "screens/shop/DirectDealsManager.h"
#include "screens/shop/FriendShopManager.h"
#include "screens/modes/ColosseumManager.h"
#include "screens/modes/worldboss/WorldBossManager.h"
#include "screens/shop/ShopManager.h"
#include "screens/shop/WelcomeOfferManager.h"
#include "screens/tutorial/TutorialManager.h"
#include "state/SharedManager.h"
#include "state/SkinsManager.h"

namespace Quenthal {

void RegisterGameContent() {
  RegisterUIAtlases();
  RegisterPopupTemplates();
  RegisterRewardIconTemplates();
  RegisterItemIconTemplate();
  RegisterTooltipTemplates();
  RegisterBackdropTemplates();
  RegisterRankingEntryTemplates();
  // The top bar's currency fly-in: icons, sparks, bursts and labels.
  RegisterCurrencyFlyInTemplates();
  RegisterCutsceneScenes();
  // The live fight's own result banner, which no screen opens yet.
  RegisterRealTimeResultsTemplate();
  // The fighters' rigs, one per body.
  RigTemplates::Register();
  RigEffectTemplates::Register();
  // The worn pieces' art, which the fighters' equipment set-up finds by path.
  RegisterItemArtTemplates();
  // The status effects, which the fight's effects factory copies by path.
  RegisterEffectTemplates();
  // The rigs' floating numbers, blood and hit spark.
  RegisterDamageNumberTemplates();
  // The fight scene's footprints.
  RegisterFightSceneTemplates();
  RegisterCharactersGalleryTemplates();
  // The arrows and the weapons' particle effects.
  RegisterWeaponTemplates();
  // The hub's menu figures.
  RegisterHubHeroFigures();
  // The heroic challenge's currency icons, which its bundles name.
  RegisterEventCurrencyIconTemplates();
  // The story map's seven maps, which its screen loads by path.
  RegisterStoryMapTemplates();
  // The built-in arenas, which the fight instantiates by number.
  RegisterArenaTemplates();
  // The fight's rain and snow, which its weather manager creates by path.
  RegisterWeatherTemplates();
  // The first fight's tutorial overlay, which the tutorial makes on a fresh save.
  RegisterTutorialInGameTemplate();
  // The touch burst under the tutorial's pointing hand.
  RegisterTutorialElementTemplates();
  // The real-time layer's connection object, made at each connect.
  RegisterRealtimeTemplates();
  // The heroic challenge's machinery, map column and backgrounds, which its bundles name.
  RegisterEventMapTemplates();
  // The plug-in manager's overlay camera, made when it starts, and its
  // cross-promotion view.
  PM::CrossPromoTemplates::Register();
  // The more-games window's list entries and its canvas, made on first use.
  PM::MoreGamesAppTemplates::Register();
  PM::MoreGamesTemplates::Register();
  // The tester overlay, which the plug-in manager's engine makes in a developer build.
  PM::TesterGUITemplate::Register();
  // The start-up scene: the managers that live for the whole run; the rest
  // of its content arrives with the app flow.
  Engine::SceneRegistry::Register(kFirstScene, [](Engine::Scene&) {
    Engine::GameObject* managers = BuildVARNManagers();
    // The highlight registry, before any scene makes an element.
    BuildTutorialElementsManager(*managers);
    // The skill allocation lives for the whole run beside the other managers.
    if (!managers->GetComponent<SkillsManager>()) managers->AddComponent<SkillsManager>();
    // The purchase manager first: the plug-in manager binding takes the
    // store products from it when it starts. The binding starts the plug-in
    // manager, one binding per run.
    if (!managers->GetComponent<IAPManager>()) managers->AddComponent<IAPManager>();
    if (!managers->GetComponent<PluginManagerBinding>()) managers->AddComponent<PluginManagerBinding>();
    // Counts every rewarded video and purchase of the run, so it starts with the run.
    if (!managers->GetComponent<Players_Evaluation::PlayersEvaluationManager>())
      managers->AddComponent<Players_Evaluation::PlayersEvaluationManager>();
    // The central state after the binding, which starts the plug-in manager
    // it waits for; it lives for the whole run and sets itself up, with the
    // managers its set-up prepares beside it (in its order), so that they
    // are there at the first set-up and still there after a reload.
    if (!SharedManager::Instance()) {
      Engine::GameObject* shared = Engine::GameObject::Create(kSharedManager);
      Engine::GameObject::DontDestroyOnLoad(shared);
      shared->AddComponent<SharedManager>();
      shared->AddComponent<MissionsManager>();
      shared->AddComponent<FreePacksManager>();
      // The free rewards' position, and their cycles on the data set's carrier,
      // there before the set-up's loaders apply the data set.
      shared->AddComponent<IncentiveRewards::FreeRewardsManager>();
      Engine::GameObject::SurvivingComponent<IncentiveRewards::IncentiveRewardsData>(
          IncentiveRewardsDataHandler::dataSet.carrierName);
      shared->AddComponent<ChestManager>();
      shared->AddComponent<ShopManager>();
      shared->AddComponent<WelcomeOfferManager>();
      shared->AddComponent<TrophyRoadManager>();
      shared->AddComponent<AvatarManager>();
      // The skins collection, which the set-up loads from the save.
      shared->AddComponent<SkinsManager>();
      shared->AddComponent<DirectDealsManager>();
      shared->AddComponent<HolidaysManager>();
      // A plain object; made here so that it answers the set-up and the day change.
      WheelOfFortuneManager::instance();
      shared->AddComponent<FriendShopManager>();
      shared->AddComponent<ColosseumManager>();
      // There before the set-up applies the world boss's document.
      shared->AddComponent<WorldBossManager>();
      // The special events, there before the set-up applies their document.
      shared->AddComponent<SpecialEventsManager>();
      // The heroic challenge's bonuses, which every fighter's set-up reads.
      shared->AddComponent<Event_BonusesManager>();
      // The tutorial's tracks, which the splash reads to send a fresh save
      // into the first fight.
      shared->AddComponent<TutorialManager>();
      // On its own surviving object; there before the set-up applies the VIP data set.
      VipManager::Instance();
      // Its toast and overlays, on its own object.
      BuildSharedManagerContent(*shared->GetComponent<SharedManager>(), *managers);
    }
    AnchorSharedManager();
    BuildSplash();
  });
  RegisterGameScenes();
}

}  // namespace Quenthal
