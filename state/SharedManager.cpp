/*
 * Carries the central state's reactions to the application's life (pause, resume, quit, frames),
 * the gate of the online features, the readiness checks and some values that are read from the
 * save at each access. An instance registers itself as the current ICentralState when built and
 * withdraws when destroyed, while the static members work without one. Popups, music and other
 * screens are reached through SharedManagerNeighbours entries that may be unset, so each is tested
 * or called through IfPresent. A pause records its time, and the next resume measures the absence
 * from it to choose between reloading the game and refreshing it.
 */
#include "state/SharedManager.h"

#include "combat/records/JsonEntity_Item.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "config/binding/PluginManagerBinding.h"
#include "config/tuning/ChestsTunables.h"
#include "core/services/IPluginsService.h"
#include "balance/skills/SkillsManager.h"
#include "app/save/VARNSaveLoadManager.h"
#include "balance/utils/TutorialProgress.h"
#include "combat/records/RigNames.h"
#include "config/CurrentSource.h"
#include "config/PM_RemoteParameters.h"
#include "config/RemoteParametersGame.h"
#include "core/Core.h"
#include "core/assets/download/DownloadAssetsManager.h"
#include "data/IDataService.h"
#include "engine/core/Time.h"
#include "engine/device/PlayerPrefs.h"
#include "engine/input/TouchScreenKeyboard.h"
#include "engine/math/Mathf.h"
#include "engine/random/Random.h"
#include "net/server/MultiplayerState.h"
#include "balance/constants/VARNConstants.h"
#include "config/CurrentSource.h"
#include "core/logging/Log.h"
#include "screens/clans/RequestManager.h"
#include "sdk/manager/PluginManager.h"
#include "state/SharedManagerNeighbours.h"

namespace Quenthal {
namespace {
// Not owned here: AssetsManager() fills it on a successful lookup, and ForgetAssetsManager empties
// it so that no pointer to a destroyed service is kept.
DownloadAssetsManagerSpace::DownloadAssetsManager* gAssetsManager = nullptr;
// The core destroys its services when it stops: the kept one goes with them.
void ForgetAssetsManager() { gAssetsManager = nullptr; }

// The remote parameters settle the A/B group against the save and reload the
// game when it changed: the state answers them for the whole run.
class RemoteParametersGame final : public IRemoteParametersGame {
 public:
  RemoteParametersGame() { CurrentSource<IRemoteParametersGame>::Set(*this); }
  ~RemoteParametersGame() { CurrentSource<IRemoteParametersGame>::Clear(*this); }
  bool IsSaveReady() const override { return SharedManager::IsSaveReady(); }
  void ReloadGame() const override { SharedManager::ReloadGame(); }
};
// Its life is that of the program, not of a SharedManager. It can still answer without an
// instance, because both of its answers come from static members.
const RemoteParametersGame gRemoteParametersGame;
}  // namespace

SharedManager::SharedManager() {
  // Before any rig exists: rigs build their resource names from these.
  RigNames::FillNameTables();
  CurrentSource<ICentralState>::Set(*this);
  worldBossData.SetHost(this);
}

void SharedManager::WatchVideo(::Engine::Delegate<void(bool)> callback, const std::string& videoVariant) {
  SharedManagerNeighbours::PauseMusic.IfPresent();
  // Stored before anything can answer: the failure path below replies through this same binding,
  // so a later assignment would leave this caller without its false.
  PluginManagerBinding::VideoCallback = std::move(callback);
  PM::CoreModule::IVideo* video = Orvandel::RewardedVideoOf(Orvandel::Core::Plugins());
  if (!video) {
    Orvandel::Log::Warning("SharedManager.WatchVideo: there is no plug-ins service to show video '" + videoVariant +
                           "' with; the video fails");
    PluginManagerBinding::AnswerVideo(false);
    return;
  }
  video->Show(videoVariant);
}

namespace {
// Why the online features are closed now, if they are: one set of rules for
// the quiet and the loud check.
enum class OnlineGate { Open, Banned, Maintenance, Outdated };

// The order decides which reason is reported when several hold: a ban hides maintenance, and
// maintenance hides an outdated version. The version is asked with false so that finding the
// reason never raises the update popup; the loud check does that itself.
OnlineGate OnlineGateNow(bool skipVersionChecking) {
  if (RequestManager::isPlayerBanned) return OnlineGate::Banned;
  if (!PMBindings::PM_RemoteParameters::MAINTENANCE_TIME_UNTIL_UTC().empty()) return OnlineGate::Maintenance;
  if (!skipVersionChecking && !SharedManager::DoIHaveNewestVersion(false)) return OnlineGate::Outdated;
  return OnlineGate::Open;
}
}  // namespace

bool SharedManager::CanEnterPvPAndClansQuietly(bool skipVersionChecking) {
  return OnlineGateNow(skipVersionChecking) == OnlineGate::Open;
}

bool SharedManager::CheckIfCanEnterPvPAndClans(bool showPopupOnFalse, bool skipVersionChecking) {
  switch (OnlineGateNow(skipVersionChecking)) {
    case OnlineGate::Open:
      return true;
    // Refused without a popup, even when the caller asked for one.
    case OnlineGate::Banned:
      return false;
    case OnlineGate::Maintenance:
      // Told whatever the caller asked: the player must know why nothing opens.
      SharedManagerNeighbours::ShowInformationPopup.IfPresent(
          MaintenancePopup(PMBindings::PM_RemoteParameters::MAINTENANCE_TIME_UNTIL_UTC()));
      return false;
    case OnlineGate::Outdated:
      // The gate has already found the version outdated; this second call is made for its popup,
      // and its result is not needed.
      if (showPopupOnFalse) DoIHaveNewestVersion(true);
      return false;
  }
  return false;
}

void SharedManager::GiveClanJoinReward() {
  if (!RequestManager::isAvailableReward()) return;
  if (!SharedManagerNeighbours::ShowDiamondsReceivedPopup) {
    ::Orvandel::Log::Warning("SharedManager.GiveClanJoinReward: no popups to show the clan-join reward with; it waits");
    return;
  }
  // Read once and captured, so the amount granted is the one the popup showed even if the remote
  // value changes meanwhile.
  const int32_t amount = PMBindings::PM_RemoteParameters::JOIN_TO_CLAN_BRIBE();
  // The popup may outlive this state. The handle lets the callback notice that and grant nothing,
  // where a plain pointer would dangle.
  const ::Engine::Handle<SharedManager> self(this);
  SharedManagerNeighbours::ShowDiamondsReceivedPopup(amount, "ID_CONGRATULATIONS", "ID_REWARD_CLAN", nullptr,
                                                     [self, amount] {
                                                       // Availability is asked again because the reward may
                                                       // have been taken while the popup was open. The flag
                                                       // is cleared only after the grant, so a second
                                                       // callback stops here.
                                                       if (!self || !RequestManager::isAvailableReward()) return;
                                                       // Added in 64 bits: 2,147,483,000 + 1,000 would
                                                       // overflow an int32_t, while SetDiamonds holds the
                                                       // sum at the 32-bit end.
                                                       self->SetDiamonds(
                                                           static_cast<int64_t>(self->Diamonds()) + amount, "Bribe",
                                                           true);
                                                       SharedManagerNeighbours::RefreshTopHUDWithoutAnimation.IfPresent();
                                                       RequestManager::SetisAvailableReward(false);
                                                     });
}

void SharedManager::ForgetCachedAssetsManager() { ForgetAssetsManager(); }

SharedManager::~SharedManager() { CurrentSource<ICentralState>::Clear(*this); }

// ---------------------------------------------------------------- pause, resume, quit, enable, frames

namespace {
using N = SharedManagerNeighbours;
}  // namespace

void SharedManager::OnApplicationPause(bool paused) {
  // Offline mode skips both directions entirely: no save, no pause time, no reload and no
  // rescheduling of notifications.
  if (IsOfflineGameMode) return;
  if (paused) {
    leftApp = true;
    const bool newItemTutorialRunning = TutorialProgress::NewItemStep() == EnumTutorialNewItem::Unlocked;
    const bool itemDetailsOnTop = N::CurrentPopupType && N::CurrentPopupType() == N::ItemDetailsPopup;
    if (TutorialProgress::IsPresent() && !newItemTutorialRunning && !itemDetailsOnTop) {
      VARNSaveLoadManager::Instance().Save();
      ::Engine::PlayerPrefs::Save();
    }
    // Taken even when the save above was skipped, since the resume needs it.
    lastPauseTime_ = ::Engine::DateTime::UtcNow();
  } else {
    const int32_t threshold = PMBindings::PM_RemoteParameters::GET_REMOTE_PARAMETER_INT("_GAME_TIME_IN_BACKGROUND_TO_RESTART", 600);
    // The absolute value makes a clock that was set back count as an absence too: -3600 s reads as
    // 3600 s. The comparison below is strict, so with a threshold of 600 exactly 600 s does not
    // reload.
    const double away = std::abs((::Engine::DateTime::UtcNow() - lastPauseTime_).TotalSeconds());
    if (PMBindings::PM_RemoteParameters::GET_REMOTE_PARAMETER_BOOL("_GAME_CHECK_RELOAD_GAME_ON_BACK_FROM_BG", false) && away > threshold) {
      ReloadGame();
      // The reload builds the state anew, so the refreshes and the steps shared with the pause are
      // left out.
      return;
    }
    if (PMBindings::PM_RemoteParameters::USE_DAY_CHANGE_FROM_SERVER() && OPLUX::MultiplayerState::isInitialized)
      N::RequestNewDayFlag.IfPresent();
    N::RefreshMyClan.IfPresent();
    worldBossData.UpdateWorldBossInfo();
  }
  HandleNotificationsOnPause(paused);
  checkFBAndTwitter(paused);
  // Reached on pause and on resume alike, after the return check has run.
  if (openFacebookPage_.IsRunning()) StopRoutine(openFacebookPage_);
  if (!paused) handleGetServerTime();
}

void SharedManager::OnApplicationQuit() { ScheduleLocalNotifications(false); }

namespace {
// The day-ended handler is the day change's form without arguments.
constexpr void (SharedManager::*kOnDayEnded)() = &SharedManager::OnDayChange;
}  // namespace

void SharedManager::OnEnable() {
  ListenToClanLoadingCancel(true);
  // OnDayChange is overloaded; the typed constant selects the form without arguments. OnDisable
  // must bind the same instance and constant, or the removal would not match this subscription.
  OPLUX::MultiplayerState::DayEnded += ::Engine::Delegate<void()>::Bind(this, kOnDayEnded);
}

void SharedManager::OnDisable() {
  ListenToClanLoadingCancel(false);
  OPLUX::MultiplayerState::DayEnded -= ::Engine::Delegate<void()>::Bind(this, kOnDayEnded);
}

void SharedManager::Update() {
  // Done or cancelled is not enough: the keyboard must also have stopped being active.
  // HideKeyboard runs while MyKeyboard is still set, and the reset afterwards makes this happen
  // once per keyboard.
  if (MyKeyboard && (MyKeyboard->Done() || MyKeyboard->WasCanceled()) && !MyKeyboard->Active()) {
    N::HideKeyboard.IfPresent();
    MyKeyboard.reset();
  }
  UpdateClanLoading();
}

// ---------------------------------------------------------------- readiness

bool SharedManager::IsSaveReady() {
  if (IsOfflineGameMode) return true;
  auto* data = Orvandel::Core::Data();
  // The service is tested before it is asked for its container, and an empty container key below
  // ends the check before the key is used.
  if (!data || !data->IsInitialized()) return false;
  const std::string container = data->DefaultCloudContainerKey();
  return !container.empty() && data->IsContainerInitialized(container) && data->IsContainerAvailable(container) &&
         data->IsDataFormatCorrect(container);
}

bool SharedManager::IsAssetsReady() {
  if (IsOfflineGameMode) return true;
  auto* assets = AssetsManager();
  return assets && assets->IsInitialized();
}

DownloadAssetsManagerSpace::DownloadAssetsManager* SharedManager::AssetsManager() {
  if (!gAssetsManager) {
    gAssetsManager = Orvandel::Core::GetService<DownloadAssetsManagerSpace::DownloadAssetsManager>();
    // Only a successful lookup is kept and hooked up; after a null one the next call searches
    // again.
    if (gAssetsManager) {
      Orvandel::Core::AddResetHandler(&ForgetAssetsManager);
      // Removed before it is added, so a new lookup after a restart does not leave the handler
      // subscribed twice.
      Orvandel::Core::WillDeinitialize() -= &ForgetAssetsManager;
      Orvandel::Core::WillDeinitialize() += &ForgetAssetsManager;
    }
  }
  return gAssetsManager;
}

// ---------------------------------------------------------------- saved progress

namespace {
VARNSaveLoadManager& Save() { return VARNSaveLoadManager::Instance(); }
}  // namespace


int32_t SharedManager::GetCurrentTutorialLevel(bool endGame) {
  if (!SharedManagerNeighbours::TutorialFightAndInventoryStep) return 1;
  const int32_t step = SharedManagerNeighbours::TutorialFightAndInventoryStep();
  // The first fight starts at step 0 and gives 0 - 6 = -6. By its end the step is 1, and the
  // branch below gives 1 - 7 = -6 again, so both reports name the same level. The seventh gives 0
  // from steps 6 and 7.
  if (!endGame && step >= 0 && step <= 6) return step - 6;
  if (endGame && step >= 1 && step <= 7) return step - 7;
  return 1;
}

int32_t SharedManager::skillPoints() { return SkillsManager::FreeSkillPoints(); }
void SharedManager::SetskillPoints(int32_t points) {
  SkillsManager::SetFreeSkillPoints(points);
  // Follows every write, whether the points rose or fell.
  SharedManagerNeighbours::ClearSkillReminderShown.IfPresent();
}

namespace {
// The clan's gold upgrade adds 0.1 percent a level up to its highest level,
// 1000: the factor lies between 1 (no bonus) and 2.
constexpr const char* kClanGoldFactorKey = "clan_IncreaseGoldGained";
constexpr SavedRange<float> kClanGoldFactorRange{1.0f, 2.0f};
}  // namespace

float SharedManager::Clan_IncreaseGoldGained() const {
  // The range is applied on reading; the setter below hands its factor on without one.
  return Save().GetFloatFromCore(kClanGoldFactorKey, 1.0f, kClanGoldFactorRange);
}
void SharedManager::SetClan_IncreaseGoldGained(float factor) { Save().SetFloatFromCore(kClanGoldFactorKey, factor); }

int32_t SharedManager::allPurchases() const { return Save().GetIntFromCore("allPurchases", 0, SavedCountRange); }
void SharedManager::SetallPurchases(int32_t count) { Save().SetIntFromCore("allPurchases", count); }

int32_t SharedManager::GetNextItemIndex(bool andSave) {
  // The counter lives on the device only: indexes are unique per device.
  const int32_t index = Save().GetInt("NextItemIndex", 0, SavedCountRange);
  // Without andSave this is only a peek: the next call returns the same index. With it, a stored 4
  // is returned and 5 is kept for the next item.
  if (andSave) Save().SetInt("NextItemIndex", index + 1);
  return index;
}

int32_t SharedManager::GoldInTutorialChests() const {
  return PMBindings::Tuning::Read(PMBindings::Tuning::Chests::TUTORIAL_CHEST_GOLD);
}

// ---------------------------------------------------------------- input, random

std::string SharedManager::GetBaseCost(const std::string& id) {
  std::string remote = ::PM::PluginManager::GetParameter("base_cost_" + id);
  return remote.empty() ? VARNConstants::GetLocalBaseCost(id) : remote;
}

int32_t SharedManager::RandomInt(int32_t min, int32_t max) { return ::Engine::Random::Range(min, max); }
float SharedManager::RandomFloat(float min, float max) { return ::Engine::Random::Range(min, max); }

// At 30 frames a second the last frame took 1/30 s and this gives 2, so a step scaled by it covers
// the same distance per second as at 60.
float SharedManager::FPSBasedSpeed() { return ::Engine::Time::DeltaTime() * 60; }

// IsMythicSkillActive compares the size of this list with 4, which stands for all four slots only
// while the inventory holds one Mythic entry per class and slot. A duplicate would be counted
// twice; empty pointers are passed over.
std::vector<EnumItemType> SharedManager::GetEquipedMythicItems(EnumClass enumClass) const {
  std::vector<EnumItemType> slots;
  for (const auto& item : allItemsInInventory)
    if (item && item->ItemClass == enumClass && item->IsEquiped && item->Rarity == EnumItemRarity::Mythic)
      slots.push_back(item->Type);
  return slots;
}

}  // namespace Quenthal
