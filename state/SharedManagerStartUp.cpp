// The central state's start-up road: the first frame, the start-up routine,
// the maintenance gate, the set-up in its fixed order, reload, the screen
// measures and the small lookups. Pause, resume and the per-frame work are
// in SharedManager.cpp, beside the day change they reach.
//
// [SECTION] first frame and the start-up routine
// [SECTION] the maintenance gate and setup
// [SECTION] reload and save slots
// [SECTION] screen, random seed, lookups
// [SECTION] later parts' least forms

#include "state/SharedManager.h"


#include "app/save/VARNSaveLoadManager.h"
#include "balance/calculator/Items.h"
#include "balance/loader/AllDataSets.h"
#include "balance/utils/Converters.h"
#include "combat/records/RecordText.h"
#include "combat/records/StoryManager.h"
#include "config/PM_RemoteParameters.h"
#include "core/Core.h"
#include "core/logging/Log.h"
#include "core/utility/FontUtility.h"
#include "data/IDataService.h"
#include "engine/core/Application.h"
#include "engine/core/Runtime.h"
#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "engine/json/JsonReader.h"
#include "engine/random/Random.h"
#include "engine/resources/Resources.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Font.h"
#include "engine/ui/Material.h"
#include "engine/ui/Screen.h"
#include "sdk/manager/PluginManager.h"
#include "state/ConsumableItemsManager.h"
#include "state/ItemResourcesManager.h"
#include "state/PvPModificator.h"
#include "state/SetUpAfterLoad.h"
#include "state/SharedManagerNeighbours.h"
#include "state/SkinsManager.h"
#include "state/TalismansManager.h"

namespace Quenthal {
namespace {

using Remote = PMBindings::PM_RemoteParameters;
using N = SharedManagerNeighbours;

// Our text meshes draw their glyph atlas with the sprite shader.
constexpr const char* kTextShader = "Sprite";

// A base-stat table: a JSON array of whole numbers (numbers or their texts).
// A missing or unreadable table is empty; a bad element ends it there, so
// the levels before it keep their values.
std::vector<int32_t> LoadItemStatsTable(const std::string& path) {
  std::vector<int32_t> table;
  const auto text = ::Engine::Resources::LoadText(path);
  const auto parsed = text ? ::Engine::JsonReader::Parse(*text) : ::Engine::JsonReadResult{};
  if (!parsed || !parsed.value.IsArray()) {
    ::Engine::Debug::LogError("SharedManager.setupItemsStats: the resource \"" + path +
                              "\" is missing or no JSON array; its stats read 0");
    return table;
  }
  for (const auto& element : parsed.value.Items()) {
    const auto value = RecordText::Int(element);
    if (!value) {
      ::Engine::Debug::LogError("SharedManager.setupItemsStats: the resource \"" + path + "\" holds a value that is "
                                "no whole number at level " + std::to_string(table.size()) + "; the table ends there");
      break;
    }
    table.push_back(*value);
  }
  return table;
}

bool IsDefaultCloudContainer(const std::string& key) {
  auto* data = ::Orvandel::Core::Data();
  return data && key == data->DefaultCloudContainerKey();
}

// The container's events, each reacting once however often the routine runs.
void OnContainerInitializationSucceeded(const std::string& key) {
  if (!IsDefaultCloudContainer(key) || SharedManager::isSaveReloaded) return;
  if (SharedManager* shared = SharedManager::Instance()) shared->PerformSetup();
}

void OnContainerFailed(const std::string& key) {
  if (IsDefaultCloudContainer(key)) SharedManager::ShowNoInternetPopup();
}

// A restarted core brings a new data service: the handlers go on it once;
// the old service's events ended with it.
void SubscribeOnce(::Orvandel::Data::IDataService& data) {
  data.ContainerInitializationSucceeded() -= &OnContainerInitializationSucceeded;
  data.ContainerInitializationSucceeded() += &OnContainerInitializationSucceeded;
  data.ContainerInitializationFailed() -= &OnContainerFailed;
  data.ContainerInitializationFailed() += &OnContainerFailed;
  data.DataFormatError() -= &OnContainerFailed;
  data.DataFormatError() += &OnContainerFailed;
}

bool DataServiceRuns() {
  auto* data = ::Orvandel::Core::Data();
  return data && data->IsInitialized();
}

// Held by handle: the scene manager may run it on its own object, and the
// central state may end first.
::Engine::Routine StartUpRoutine(::Engine::Handle<SharedManager> self) {
  // The core starts after the first scene has loaded.
  while (!SharedManager::IsOfflineGameMode && !DataServiceRuns()) co_await ::Engine::NextFrame{};
  if (DataServiceRuns()) {
    auto& data = *::Orvandel::Core::Data();
    const std::string cloud = data.DefaultCloudContainerKey();
    if (!data.IsContainerAvailable(cloud)) data.InitializeDataContainer(cloud);
    SubscribeOnce(data);
  }
  if (SharedManager::IsSaveReady() && !SharedManager::isSaveReloaded && self) self->PerformSetup();
  if (SharedManager::IsOfflineGameMode && !SharedManager::isSaveReloaded && self) self->PerformSetup();
  // A state that ended meanwhile sets nothing up: the wait ends with it.
  while (!SharedManager::isSaveReloaded && self) co_await ::Engine::NextFrame{};
}

::Engine::Routine NoSetUp() { co_return; }

}  // namespace

// ---------------------------------------------------------------- [SECTION] first frame and the start-up routine

void SharedManager::Start() {
  ::Engine::Application::SetTargetFrameRate(60);
  isIphoneX = false;
  if (!::PM::PluginManager::IsPluginManagerReady()) {
    ::Orvandel::Log::Info("SharedManager - PM not ready setup on PluginManagerIsReadyEvent");
    ::PM::PluginManager::PluginManagerIsReadyEvent() += ::Engine::Delegate<void()>::Bind(this, &SharedManager::OnPluginManagerReady);
    return;
  }
  StartUpOnceReady();
}

void SharedManager::OnPluginManagerReady() {
  ::PM::PluginManager::PluginManagerIsReadyEvent() -= ::Engine::Delegate<void()>::Bind(this, &SharedManager::OnPluginManagerReady);
  StartUpOnceReady();
}

void SharedManager::StartUpOnceReady() {
  isSaveReloaded = false;
  StartRoutine(WaitForSaveAndSetup());
  if (Remote::MENU_ADS_ENABLED()) ::PM::PluginManager::CacheAdWithVariant("MENU_AD");
}

::Engine::Routine SharedManager::WaitForSaveAndSetup() { return StartUpRoutine(::Engine::Handle<SharedManager>(this)); }

::Engine::Routine SetUpAfterLoad() {
  if (SharedManager* shared = SharedManager::Instance()) return shared->WaitForSaveAndSetup();
  ::Orvandel::Log::Error("SetUpAfterLoad: there is no central state to set up after the load");
  return NoSetUp();
}

void SharedManager::OnDestroy() {
  ::PM::PluginManager::PluginManagerIsReadyEvent() -= ::Engine::Delegate<void()>::Bind(this, &SharedManager::OnPluginManagerReady);
  VARNSaveLoadManager::Instance().SaveResult -= ::Engine::Delegate<void(bool)>::Bind(this, &SharedManager::SaveResult);
  EndAliasesEvents();
}

// ---------------------------------------------------------------- [SECTION] the maintenance gate and setup

void SharedManager::PerformSetup() {
  const std::string maintenanceEnd = Remote::MAINTENANCE_TIME_UNTIL_UTC();
  if (Remote::GET_REMOTE_PARAMETER_BOOL("_GAME_SERVER_MAINTENANCE_ON_GAME_START", false) && !maintenanceEnd.empty()) {
    if (N::ShowInformationPopup) {
      StateInformationPopup popup = MaintenancePopup(maintenanceEnd);
      popup.forceOrder = true;
      popup.onHidden = [self = ::Engine::Handle<SharedManager>(this)] {
        if (self) self->PerformSetup();
      };
      N::ShowInformationPopup(popup);
    }
    return;
  }
  isSaveReloaded = true;
  if (VARNSaveLoadManager::Instance().GetIntFromCore("currentTutorialQuickFightStep", 0) >= 1)
    N::ManageLeagueByClient.IfPresent();
  setup();
}

void SharedManager::setup() {
  // 1. The data sets, the balance tables first.
  PrepareAllDataSets();
  // 2. The engine's settings, or what the previous run left behind.
  if (isFirstSetup) {
    ::Engine::Time::SetTimeScale(1);
    if (auto* runtime = ::Engine::Runtime::Current()) ::Engine::Tweens::Install(*runtime);
  } else {
    N::FreePacksTryLoadLastUpdateTime.IfPresent();
    N::TutorialSetEntryStep.IfPresent(N::TutorialEntryFinished, false);
    N::DisableMentor.IfPresent();
    N::ResetHubHeroesPosition.IfPresent();
    N::ForceUnlockBackKey.IfPresent();
    N::EnableItemIconButtons.IfPresent();
    N::TweenTopHUD.IfPresent(N::TopHudShowFull);
    N::BindingSetupCoreEvents.IfPresent();
    N::BindingHandleIfNewTickets.IfPresent();
    N::ClearPurchaseReadiness.IfPresent();
    N::BindingSetupIaps.IfPresent();
  }
  // 3 to 9.
  replaceFontMaterialShader();
  setupItemsStats();
  SetupSharedGameSave();
  SelectedLevelMain = -1;
  SelectedLevelExtra = -1;
  SelectedLevelBossID = -1;
  measureScreen();
  SetupInventoryItems();
  SetupArchEnemies();
  setupClansViewPosition();
  // 10.
  N::TutorialSetup.IfPresent();
  N::MissionsInit.IfPresent();
  if (auto* consumables = ConsumableItemsManager::Instance()) consumables->Init();
  if (auto* resources = ItemResourcesManager::Instance()) resources->Init();
  N::FreePacksInitialSetup.IfPresent();
  // 11, 12.
  PrepareAllCharacters();
  if (!isFirstSetup) {
    N::RefreshTopHUDWithoutAnimation.IfPresent();
    LoadCharactersToMemory();
    ShowCharacters(true);
    N::RestartReachabilityCheck.IfPresent();
  }
  // 13. Directly, without the story's change action.
  StoryManager::InitLastPassedLevelMain(VARNSaveLoadManager::Instance().GetIntFromCore(
      VARNConstants::Quenthal_Save_LastPassedLevel(), 0, StoryManager::PassedLevelRange));
  // 14, 15.
  SetupSkillPoints();
  N::ChestsInitialize.IfPresent();
  if (auto* skins = SkinsManager::Instance()) skins->LoadSkinsCollection();
  N::ShopInit.IfPresent();
  CharactersManager::Init();
  N::TrophyRoadInit.IfPresent();
  N::LoadAvatarCollection.IfPresent();
  if (N::BossRewards) BossRewardData = N::BossRewards();
  N::LoadDirectDeals.IfPresent();
  if (auto* talismans = TalismansManager::Instance()) talismans->LoadTalismans();
  N::HolidaysInit.IfPresent();
  N::LoadWheelOfFortune.IfPresent();
  N::LoadFriendShop.IfPresent();
  // 16 to 18.
  SetupRandomSeed();
  pvpLeagueDifficultyModifier =
      VARNSaveLoadManager::Instance().GetFloat(PvPModificator::LeagueKey, 0, PvPModificator::Range());
  SetupSessionEvents();
  // 19.
  isWhileReload = false;
  isFirstSetup = false;
  isSetupAliases = false;
  IsSetupComplete = true;
  OnSetupComplete.Raise();
  OnSharedManagerLoaded.Raise();
}

void SharedManager::replaceFontMaterialShader() {
  auto give = [](const std::shared_ptr<::Engine::Font>& font) {
    if (!font) return;
    std::optional<::Engine::Material> material = ::Engine::Materials::Find(font->Material());
    if (!material || material->shader == kTextShader) return;
    material->shader = kTextShader;
    ::Engine::Materials::Register(std::move(*material));
  };
  give(DefaultFont);
  give(::Orvandel::Utility::FontUtility::DefaultFont());
}

// ---------------------------------------------------------------- [SECTION] reload and save slots

void SharedManager::ReloadGame() {
  ::Engine::Time::SetTimeScale(1);
  N::ResetAllIconParents.IfPresent();
  N::DisableAllIcons.IfPresent();
  N::ResetTopHUDCurrencies.IfPresent();
  N::DeactivateProgressMinis.IfPresent();
  ::Engine::Tweens::KillAll(false);
  N::HideClansViewIfOpen.IfPresent();
  isSaveReloaded = false;
  ForgetCachedAssetsManager();
  ReloadingGame.Raise();
  if (!N::ReloadIntoHub) {
    ::Orvandel::Log::Error("SharedManager.ReloadGame: there is no scene manager to load the hub with");
    return;
  }
  // The instance at the time the job runs: the one that survived the load.
  N::ReloadIntoHub(&SetUpAfterLoad);
}

void SharedManager::LoadSaveWithNavigation(int32_t id, const std::string& sceneToNavigate,
                                           std::function<void()> callback) {
  VARNSaveLoadManager::Instance().SetIntFromCore("Quenthal_Save_LastPlayerSaveID", id);
  if (!N::LoadSceneWithCurtains) {
    ::Orvandel::Log::Error("SharedManager.LoadSaveWithNavigation: there is no scene manager to load " +
                           sceneToNavigate + " with");
    return;
  }
  N::LoadSceneWithCurtains(sceneToNavigate, std::move(callback), [self = ::Engine::Handle<SharedManager>(this)] {
    N::LoadLevelXPFromSave.IfPresent();
    if (!self) return;
    self->GameLoaded = true;
    self->ReportScoreToMultiplayer();
  });
}

// ---------------------------------------------------------------- [SECTION] screen, random seed, lookups

void SharedManager::measureScreen() {
  if (!isFirstSetup) return;
  auto *left = LeftAnchor.Get(), *right = RightAnchor.Get(), *top = TopAnchor.Get(), *bottom = BottomAnchor.Get();
  if (!left || !right || !top || !bottom) return;
  screnWidth = right->LocalPosition().x - left->LocalPosition().x;
  screenHeight = top->LocalPosition().y - bottom->LocalPosition().y;
  const float x = left->Position().x;
  const float y = bottom->Position().y;
  screenBounds = ::Engine::Rect(x, y, right->Position().x - x, top->Position().y - y);
}

// A read of 0 measures again (which only the first set-up's time allows).
float SharedManager::ScreenWidth() {
  if (screnWidth == 0) measureScreen();
  return screnWidth;
}

float SharedManager::ScreenHeight() {
  if (screenHeight == 0) measureScreen();
  return screenHeight;
}

void SharedManager::setupClansViewPosition() {
  if (!isFirstSetup || !N::PlaceClansView) return;
  if (auto* left = LeftAnchor.Get()) N::PlaceClansView(left->Position().x, left->Position().y);
}

float SharedManager::GetScreenScaler() {
  const float aspect = static_cast<float>(::Engine::Screen::Width()) / static_cast<float>(::Engine::Screen::Height());
  return aspect / 1.7777778f;
}

void SharedManager::SetupRandomSeed() {
  if (FixedRandomSeed) {
    ::Engine::Random::InitState(*FixedRandomSeed);
    return;
  }
  using ::Engine::DateTime;
  const int32_t seed = DateTime::Now().DayOfYear() + DateTime::Now().Day() + DateTime::Now().Hour() +
                       DateTime::Now().Minute() + DateTime::Now().Second() + DateTime::Now().Millisecond();
  ::Engine::Random::InitState(seed);
}

int32_t SharedManager::GetClassId(EnumClass characterClass) { return Converters::GetIdInJSONByClass(characterClass); }

MenuHeroView SharedManager::GetCharacterByClassType(int32_t classId) const {
  for (const MenuHeroView& view : PlayerUI)
    if (const IMenuHero* hero = view.Get(); hero && GetClassId(hero->HeroClass()) == classId) return view;
  return PlayerUI[0];
}

bool SharedManager::IsWorldBossCharacter(EnumSkeleton skeleton) {
  return skeleton == EnumSkeleton::RedDragon || skeleton == EnumSkeleton::GreenDragon ||
         skeleton == EnumSkeleton::BlueDragon;
}

bool SharedManager::IsAssetBundleCharacters(EnumSkeleton skeleton) {
  const int32_t value = static_cast<int32_t>(skeleton);
  auto within = [value](int32_t first, int32_t last) { return value >= first && value <= last; };
  return within(3, 11) || within(19, 21) || within(24, 26) || within(31, 39) || within(43, 48);
}

// ---------------------------------------------------------------- [SECTION] later parts' least forms

// The balance's tables are rebuilt beside the inventory's own base stats.
void SharedManager::setupItemsStats() {
  if (auto* items = GMCalculator::Items::Instance()) items->PrepareStatsTables();
  _item_stats_weapon_min_dmg = LoadItemStatsTable("JSONs/ItemsBaseStats/json_weapon_min_dmg");
  _item_stats_weapon_max_dmg = LoadItemStatsTable("JSONs/ItemsBaseStats/json_weapon_max_dmg");
  _item_stats_hp = LoadItemStatsTable("JSONs/ItemsBaseStats/json_item_hp");
}
void SharedManager::SetupInventoryItems() { LoadInventoryObjects(0); }
}  // namespace Quenthal
