// The clan screen's own views' costs:
//  - BM_ClanMembersFill (goal: under 5 ms): 50 members of a clan gathered,
//    sorted by role and power and their rows made from the shipped row
//    template and set up (names, roles, numbers, avatars); the rows of the
//    fill before are destroyed untimed.
//  - BM_ClanUpgradesFill (goal: under 3 ms): the fourteen upgrade entries
//    made from the shipped template and set up (levels, bonuses, progress,
//    tiers and their buttons) from a clan's donations.
//  - BM_ClanRaidTimersFrame (goal: under 2 us): one frame of the raids
//    view's countdowns at 60 frames a second, a live boss and a paid way
//    in, so that one frame in sixty ticks a second and rewrites the
//    countdown labels, laid out as the frame's end lays them out; boss
//    system 2, whose tick writes the boss's remaining time too (system 1
//    hides that label instead).
// Each checks what it made or counted.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "bench/DataCoreWorld.h"
#include "config/PM_RemoteParameters.h"
#include "core/localization/TextMeshOutline.h"
#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"
#include "game/content/BackdropPrefabs.h"
#include "game/content/ClanMembersContent.h"
#include "game/content/ClanRaidsContent.h"
#include "game/content/ClanUpgradesContent.h"
#include "game/content/UIAtlases.h"
#include "net/server/Clan.h"
#include "screens/clans/ClanManager.h"
#include "screens/clans/ClanViewMembersController.h"
#include "screens/clans/ClanViewRaidsController.h"
#include "screens/clans/ClanViewUpgradesController.h"

namespace {

OPLUX::Clan FiftyMembers() {
  OPLUX::Clan clan;
  clan.ClanID = "c-1";
  const auto member = [](int i, OPLUX::ClanMemberRole role) {
    OPLUX::ClanMember m;
    m.PlayerID = "p-" + std::to_string(i);
    m.PlayerName = "Player " + std::to_string(i);
    m.PlayerRole = role;
    if (i % 5) m.PlayerLevel = 1000 + (i * 7919) % 5000;
    m.DonationsSum = i * 10;
    m.PlayerStatus = i % 2 ? OPLUX::UserStatus::Offline : OPLUX::UserStatus::Active;
    m.LastOnline = i % 2 ? 1'700'000'000 - i * 3600 : 0;
    m.avatarId = std::to_string(i % 3 ? -(i % 4 + 1) : i) + "," + std::to_string(i % 3) + "," + std::to_string(i % 8);
    return m;
  };
  clan.Leader = member(0, OPLUX::ClanMemberRole::Leader);
  for (int i = 1; i < 50; ++i) {
    const auto role = i < 4 ? OPLUX::ClanMemberRole::CoLeader
                            : (i < 12 ? OPLUX::ClanMemberRole::Elder : OPLUX::ClanMemberRole::Member);
    auto& group = role == OPLUX::ClanMemberRole::CoLeader ? clan.CoLeaders
                  : role == OPLUX::ClanMemberRole::Elder  ? clan.Elders
                                                          : clan.Members;
    group.push_back(member(i, role));
  }
  return clan;
}

void BM_ClanMembersFill(benchmark::State& state) {
  Bench::DataCoreWorld core(Bench::CloudContainerOptions("clan_views_members"));
  // The shipped fonts and atlases, as the game draws the rows.
  Engine::Resources::SetRoot({});
  Quenthal::RegisterUIAtlases();
  Quenthal::RegisterBackdropTemplates();
  Quenthal::RegisterClanMembersTemplates();
  Quenthal::ClanViewMembersController* view =
      Quenthal::BuildClanMembersView(*Engine::GameObject::Create("Members"));
  core.Host().Step();
  const OPLUX::Clan clan = FiftyMembers();
  int64_t wrong = 0;
  for (auto _ : state) {
    std::vector<OPLUX::ClanMember> members = Quenthal::ClanViewMembersController::GatherMembers(clan);
    Quenthal::ClanViewMembersController::SortMembersList(members);
    view->FillMembersWithData(members);
    state.PauseTiming();
    if (view->EntriesCount() != 50 || members.front().PlayerRole != OPLUX::ClanMemberRole::Leader) ++wrong;
    view->ClearEntries();
    core.Host().Step();
    state.ResumeTiming();
  }
  if (wrong > 0) state.SkipWithError("a fill did not make 50 rows, leader first");
  state.SetLabel("goal: < 5 ms");
}
BENCHMARK(BM_ClanMembersFill)->Unit(benchmark::kMillisecond);

void BM_ClanUpgradesFill(benchmark::State& state) {
  Bench::DataCoreWorld core(Bench::CloudContainerOptions("clan_views_upgrades"));
  Engine::Resources::SetRoot({});
  Quenthal::RegisterUIAtlases();
  Quenthal::RegisterBackdropTemplates();
  Quenthal::RegisterClanUpgradesTemplates();
  Quenthal::ClanViewUpgradesController* view =
      Quenthal::BuildClanUpgradesView(*Engine::GameObject::Create("Upgrades"));
  core.Host().Step();
  OPLUX::Clan clan;
  clan.ClanID = "c-1";
  clan.ClansUpgradeDonations = {{"CU_DMG", 12'000}, {"CU_HP", 600}, {"CU_ATS", 50'000'000}, {"CU_IGG", 3}};
  int64_t wrong = 0;
  for (auto _ : state) {
    view->SetupUpgrades(clan);
    state.PauseTiming();
    if (view->EntriesCount() != 14) ++wrong;
    view->ClearEntries();
    core.Host().Step();
    state.ResumeTiming();
  }
  if (wrong > 0) state.SkipWithError("a fill did not make 14 entries");
  state.SetLabel("goal: < 3 ms");
}
BENCHMARK(BM_ClanUpgradesFill)->Unit(benchmark::kMillisecond);

void BM_ClanRaidTimersFrame(benchmark::State& state) {
  Bench::DataCoreWorld core(Bench::CloudContainerOptions("clan_views_raids"));
  Engine::Resources::SetRoot({});
  Quenthal::RegisterUIAtlases();
  Quenthal::RegisterBackdropTemplates();
  Quenthal::RegisterClanRaidsTemplates();
  Quenthal::ClanViewRaidsController* view = Quenthal::BuildClanRaidsView(*Engine::GameObject::Create("Raids"));
  core.Host().Step();
  auto clan = std::make_shared<OPLUX::Clan>();
  clan->ClanID = "c-1";
  OPLUX::Boss boss;
  boss.level = 3;
  boss.type = "1";
  boss.hp = 60;
  clan->Boss = boss;
  clan->paidFightsLeft = 2;
  clan->TimeToBossFight = 3600;
  Quenthal::ClanManager::myClan = clan;
  PMBindings::PM_RemoteParameters::SetSource(
      [](const std::string& key) { return key == "_GAME_BOSS_VERSION" ? std::string("2") : std::string(); });
  view->buttonPaidEntry->SetActive(true);
  // Far more seconds than the run has frames.
  view->timeToBossFight = 1'000'000'000;
  const int32_t start = view->timeToBossFight;
  int64_t frames = 0;
  // The frame's end lays a rewritten label out; that is part of the frame.
  Orvandel::Localization::TextMeshOutline* remaining = view->currentBossRemainingTime.Get();
  for (auto _ : state) {
    view->UpdateTimers(1.0f / 60);
    if (remaining && remaining->labelController.IsDirty()) remaining->labelController.Update();
    ++frames;
  }
  const int64_t ticks = start - view->timeToBossFight;
  // A tick every sixty frames, give or take the frame time's rounding.
  if (ticks < frames / 61 || ticks > frames / 59 + 1) state.SkipWithError("the countdown did not tick once a second");
  // Once it ticked, the boss's remaining time is written and laid out.
  if (ticks > 0 && (!remaining || !remaining->GetGameObject()->ActiveSelf() ||
                    remaining->labelController.localeKey() != "ID_CLAN_REMAINING_TIME_X" ||
                    remaining->labelController.IsDirty()))
    state.SkipWithError("the boss's remaining time was not written and laid out");
  PMBindings::PM_RemoteParameters::SetSource({});
  Quenthal::ClanManager::myClan.reset();
  state.SetLabel("goal: < 2 us");
}
BENCHMARK(BM_ClanRaidTimersFrame)->Unit(benchmark::kNanosecond);

}  // namespace
