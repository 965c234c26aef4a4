/*
 * Connects the central state to the managers, server classes and analytics it needs, without the
 * state including their headers. RegisterStateServices first runs the registrations of the five
 * topic files, then binds its own entries, as plain function pointers where the signatures already
 * fit and as small lambdas where a lookup or conversion is needed. Entries that depend on a
 * manager object look it up when called, so they can be registered before that object exists. The
 * entries are function-local statics, so a second call registers nothing again.
 */
#include "game/StateServices.h"

#include <cstdint>
#include <string>
#include <vector>

#include "combat/fighters/CharacterBase.h"
#include "combat/fighters/FighterNeighbours.h"
#include "config/analytics/ExponeaManager.h"
#include "game/content/HubHeroFigures.h"
#include "net/server/Client.h"
#include "net/server/MultiplayerState.h"
#include "net/server/PlayerProfile.h"
#include "net/server/RewardManager.h"
#include "screens/chests/UIChestProgressMini.h"
#include "screens/clans/RequestManager.h"
#include "screens/engagement/vip/UIVipProgressMini.h"
#include "screens/engagement/vip/VipManager.h"
#include "screens/hub/InternetReachabilityManager.h"
#include "screens/hub/XPLevelManager.h"
#include "state/SharedManager.h"
#include "state/SharedManagerNeighbours.h"
#include "state/SkinsManagerNeighbours.h"

namespace Quenthal {

namespace {

// The two widgets are looked up separately, so a missing one does not keep the other from being
// switched off.
void DeactivateProgressMinis() {
  if (auto* vip = UIVipProgressMini::Instance()) vip->DeactivateComponent();
  if (auto* chest = UIChestProgressMini::Instance()) chest->DeactivateComponent();
}

// True once the fighter in the first player slot has its skeleton. It is false without a
// SharedManager, with an empty slot, and when the slot's owner is not a CharacterBase, since
// dynamic_cast then gives null. A caller can therefore ask repeatedly while the hub is still
// loading.
bool FirstHubHeroHasItsRig() {
  SharedManager* shared = SharedManager::Instance();
  const auto* hero = shared ? dynamic_cast<CharacterBase*>(shared->PlayerUI[0].owner.Get()) : nullptr;
  return hero && hero->Skeleton;
}

}  // namespace

// A new service needs a static entry whose template signature matches the slot it fills; a
// non-static entry would be destroyed as soon as this function returns.
void RegisterStateServices() {
  RegisterArenaProgressServices();
  RegisterMessagesServices();
  RegisterNotificationsServices();
  RegisterServerServices();
  RegisterAliasesServices();

  // Without a monitor the request is dropped and not kept for later, so a monitor created
  // afterwards does not start a check because of it.
  static NeighbourEntry<void()> reachability{SharedManagerNeighbours::RestartReachabilityCheck,
                                             [] {
    if (auto* monitor = InternetReachabilityManager::Instance()) monitor->StartCheck();
  }};
  static NeighbourEntry<void()> newDayFlag{SharedManagerNeighbours::RequestNewDayFlag,
                                           &RequestManager::RequestNewDayFlag};
  static NeighbourEntry<void()> league{SharedManagerNeighbours::ManageLeagueByClient,
                                       &OPLUX::Client::ManageLeagueByClient};
  static NeighbourEntry<std::vector<std::string>()> bossRewards{SharedManagerNeighbours::BossRewards,
                                                                [] { return OPLUX::RewardManager::BossRewardTexts(); }};
  static NeighbourEntry<void()> minis{SharedManagerNeighbours::DeactivateProgressMinis, &DeactivateProgressMinis};
  static NeighbourEntry<MenuHeroView()> menuHero{SharedManagerNeighbours::CreateMenuHero, &CreateHubHeroFigure};

  // The day change's neighbours without a scene object of their own.
  static NeighbourEntry<bool()> hubHeroRig{SharedManagerNeighbours::HubHeroRigReady, &FirstHubHeroHasItsRig};
  // The bonus check is skipped when Instance() gives no manager. The level query in the
  // notifications file goes through Current() instead, because merely asking there must not create
  // a manager.
  static NeighbourEntry<void()> vipDaily{SharedManagerNeighbours::CheckVipDailyBonuses, [] {
                                           if (VipManager* vip = VipManager::Instance()) vip->CheckDailyBonuses();
                                         }};
  static NeighbourEntry<void(const std::string&)> dayChanged{SharedManagerNeighbours::ReportDayChanged,
                                                             &ExponeaManager::OnDayChanged};
  static NeighbourEntry<void(const std::string&, const std::string&)> exception{
      SharedManagerNeighbours::ReportException, &ExponeaManager::LogException};
  static NeighbourEntry<void(EnumSkeleton, int32_t, const std::string&, int32_t, EnumCurrencyType, bool)> unlockSkin{
      SkinsManagerNeighbours::ReportUnlockSkin, &ExponeaManager::OnUnlockSkin};
  // Narrows the server's reply to the one number the state wants, so the state does not need to
  // know the reply type.
  static NeighbourEntry<void(std::function<void(int32_t)>, std::function<void()>)> resetNewDayFlag{
      SharedManagerNeighbours::ResetNewDayFlag, [](std::function<void(int32_t)> success, std::function<void()> failure) {
        // The success function is called without a test, so the caller must pass a real one. The
        // failure function may be empty and then becomes an empty delegate. Both are moved, since
        // they are this lambda's own copies.
        RequestManager::ResetNewDayFlag(
            [success = std::move(success)](const OPLUX::GetNewDayFlagArgs& reply) { success(reply.newDayFlag); },
            failure ? ::Engine::Delegate<void()>(std::move(failure)) : ::Engine::Delegate<void()>());
      }};
  // This and the four entries below read static values of MultiplayerState. The lambdas read them
  // at each call, so the state sees the value of that moment and not the one at registration.
  static NeighbourEntry<bool()> serverInitialized{SharedManagerNeighbours::ServerStateInitialized,
                                                  [] { return OPLUX::MultiplayerState::isInitialized; }};
  static NeighbourEntry<int32_t()> serverDay{SharedManagerNeighbours::ServerDay,
                                             [] { return OPLUX::MultiplayerState::day; }};
  static NeighbourEntry<int64_t()> serverTime{SharedManagerNeighbours::ServerTimeNow,
                                              [] { return OPLUX::MultiplayerState::currentTime; }};
  static NeighbourEntry<int32_t()> dayLeft{SharedManagerNeighbours::RemainingDayTime,
                                           [] { return OPLUX::MultiplayerState::remainingDayTime; }};
  static NeighbourEntry<int32_t()> leagueLeft{SharedManagerNeighbours::RemainingLeagueTime,
                                              [] { return OPLUX::MultiplayerState::remainingLeagueTime; }};
  // The name is passed through unchanged, so it must be spelled as RewardManager knows it.
  static NeighbourEntry<bool(const std::string&)> rewardWaiting{SharedManagerNeighbours::ServerRewardWaiting,
                                                                [](const std::string& name) { return OPLUX::RewardManager::HasReward(name); }};
  static NeighbourEntry<std::string()> country{SharedManagerNeighbours::PlayerCountry,
                                               [] { return OPLUX::PlayerProfile::country(); }};

  // A hero built for a save slot fights at the level of that slot's stored experience.
  static NeighbourEntry<int32_t(int32_t)> levelOfSaveSlot{
      FighterNeighbours::LevelOfSaveSlot,
      [](int32_t saveID) { return XPLevelManager::LevelOfXP(XPLevelManager::LoadXP(saveID)); }};
}

}  // namespace Quenthal
