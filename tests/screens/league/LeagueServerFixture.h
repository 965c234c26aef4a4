#pragma once
// What the league screens' tests share: a board row of their own, and a
// popup fixture with the shipped core, a wall clock the test sets and a
// game-server client pointed at the loopback server.

#include <functional>
#include <memory>
#include <string>

#include "app/save/VARNSaveLoadManager.h"
#include "balance/calculator/LeagueConfig.h"
#include "engine/core/GameObject.h"
#include "engine/core/RunWide.h"
#include "engine/text/DateTime.h"
#include "engine/text/WallClock.h"
#include "game/content/RankingEntryContent.h"
#include "net/server/Client.h"
#include "net/server/PlayerProfile.h"
#include "net/server/api/Configuration.h"
#include "screens/league/PVPMainViewPopupController.h"
#include "state/Ranking.h"
#include "state/SharedManager.h"
#include "tests/app/popups/PopupFixture.h"
#include "tests/support/GameServerFake.h"
#include "tests/support/NetWait.h"
#include "tests/support/RemoteParametersFake.h"
#include "tests/support/ShippedCoreHost.h"

namespace Quenthal::LeagueTests {

inline constexpr int64_t kNow = 1767225600;  // 01/01/2026 00:00:00 UTC

inline OPLUX::Ranking Row(int32_t rank, float score, std::string id = {}) {
  OPLUX::Ranking row;
  row.rank = rank;
  row.score = score;
  row.id = id.empty() ? "P-" + std::to_string(rank) : std::move(id);
  row.nickname = "Player " + std::to_string(rank);
  row.avatarId = "1";
  return row;
}

class LeagueServerFixture : public PopupTests::PopupFixture {
 protected:
  using Fake = TestSupport::GameServerFake;

  // The core, the clock at kNow and the client; the server answers
  // `endpoint` with any values its table allows.
  void StartWith(const char* endpoint) {
    core = std::make_unique<Testing::ShippedCoreHost>(host);
    ASSERT_TRUE(core->Started());
    Engine::DateTime::SetClock(clock);
    fake = std::make_unique<Fake>(Fake::Settings{"7001", "c0de-7001", ""});
    OPLUX::Configuration::SetEnviroment(fake->ServerUrl() + "/", "7001", "c0de-7001");
    ASSERT_TRUE(fake->DeclareAnyValuesFromTable(endpoint));
    Engine::GameObject::Create("OPLUX")->AddComponent<OPLUX::Client>();
  }
  // The start of the ended league's screens: the popup fixture, the board
  // rows, the league types, the server answering the standings, the shared
  // manager set up and the player gone up from league 2 to league 3.
  SharedManager* StartLeagueLeft() {
    Engine::RunWideState::Reset();
    PopupFixture::SetUp();
    RegisterRankingEntryTemplates();
    OPLUX::RegisterLeagueTypes();
    StartWith("GetLeagueList");
    auto* shared = Engine::GameObject::Create("SharedManager")->AddComponent<SharedManager>();
    EXPECT_TRUE(host.RunUntil([] { return SharedManager::IsSetupComplete; }, 400));
    OPLUX::PlayerProfile::SetLeague(3);
    Save().SetInt(PVPMainViewPopupController::LastTierKey, 2);
    return shared;
  }
  void TearDown() override {
    Engine::DateTime::SetClock(nullptr);
    fake.reset();
    OPLUX::Configuration::Clear();
    core.reset();
    Engine::RunWideState::Reset();
    PopupFixture::TearDown();
  }
  static VARNSaveLoadManager& Save() { return VARNSaveLoadManager::Instance(); }
  void At(int64_t seconds) { clock->SetUtcTicks(Engine::DateTime::FromUnixSeconds(seconds).Ticks()); }
  bool WaitNet(const std::function<bool()>& until) { return TestSupport::RunUntilNet(host, until); }

  Testing::RemoteParametersFake plugins;
  std::unique_ptr<Testing::ShippedCoreHost> core;
  std::shared_ptr<Engine::ManualWallClock> clock =
      std::make_shared<Engine::ManualWallClock>(Engine::DateTime::FromUnixSeconds(kNow).Ticks());
  std::unique_ptr<Fake> fake;
};

}  // namespace Quenthal::LeagueTests
