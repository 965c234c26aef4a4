#pragma once
// The central state with the shipped module core (its texts in every
// language and its plug-ins bridge), a recording plug-in manager, a wall
// clock that stands still, and the neighbours the notifications, ads and
// links reach filled with values and recorders the test sets.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "app/save/VARNSaveLoadManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/RunWide.h"
#include "engine/text/DateTime.h"
#include "engine/text/WallClock.h"
#include "state/SharedManager.h"
#include "state/SharedManagerNeighbours.h"
#include "tests/support/RemoteParametersFake.h"
#include "tests/support/ShippedCoreHost.h"

namespace Quenthal::Testing {

class OutsideServicesFixture : public ::testing::Test {
 protected:
  using N = SharedManagerNeighbours;

  // 2026-03-05 12:00 UTC, an hour ahead locally.
  static int64_t UtcTicks() { return ::Engine::DateTime(2026, 3, 5, 12, 0, 0).Ticks(); }
  static constexpr int64_t kOffsetTicks = 36'000'000'000;

  void SetUp() override {
    ::Engine::RunWideState::Reset();
    ::Engine::DateTime::SetClock(clock);
    core = std::make_unique<ShippedCoreHost>();
    ASSERT_TRUE(core->Started());
    shared = ::Engine::GameObject::Create("SharedManager")->AddComponent<SharedManager>();
  }
  void TearDown() override {
    // The save facade outlives the test: no save of this one stays running.
    // The data service gathers saves for a span of real time, so the wait is
    // bounded by wall time rather than by a count of frames.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (VARNSaveLoadManager::Instance().IsSaving() && std::chrono::steady_clock::now() < deadline) {
      core->Host().Step();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_FALSE(VARNSaveLoadManager::Instance().IsSaving());
    if (shared) ::Engine::Object::Destroy(shared->GetGameObject());
    core->Host().Step();
    core.reset();
    ::Engine::DateTime::SetClock(nullptr);
    ::Engine::RunWideState::Reset();
  }

  ::Engine::TestHost& Host() { return core->Host(); }
  // The local time the state reads as now.
  static ::Engine::DateTime LocalNow() {
    return ::Engine::DateTime(UtcTicks() + kOffsetTicks, ::Engine::DateTimeKind::Local);
  }

  // What a test sets and reads, also from its tables of cases.
 public:
  struct Popup {
    int32_t amount;
    std::string titleKey, bodyKey;
    std::function<void()> onShown;
  };
  struct Reward {
    std::string type;
    int64_t amount;
    std::string source;
  };

  RemoteParametersFake pm;
  std::shared_ptr<::Engine::ManualWallClock> clock = std::make_shared<::Engine::ManualWallClock>(UtcTicks(), kOffsetTicks);
  std::unique_ptr<ShippedCoreHost> core;
  SharedManager* shared = nullptr;

  int64_t serverTime = 0;
  int32_t dayLeft = 0;
  int32_t leagueLeft = 0;
  std::string scene = "FightScene";
  std::string country;
  std::optional<N::FreePackTimers> packs;
  std::optional<int32_t> vipLevel;
  std::vector<Popup> popups;
  int32_t topHudUpdates = 0;
  std::vector<Reward> rewards;

  NeighbourEntry<int64_t()> serverTimeEntry{N::ServerTimeNow, [this] { return serverTime; }};
  NeighbourEntry<int32_t()> dayLeftEntry{N::RemainingDayTime, [this] { return dayLeft; }};
  NeighbourEntry<int32_t()> leagueLeftEntry{N::RemainingLeagueTime, [this] { return leagueLeft; }};
  NeighbourEntry<std::string()> sceneEntry{N::CurrentSceneName, [this] { return scene; }};
  NeighbourEntry<std::string()> countryEntry{N::PlayerCountry, [this] { return country; }};
  NeighbourEntry<std::optional<N::FreePackTimers>()> packsEntry{N::FreePackTimes, [this] { return packs; }};
  NeighbourEntry<std::optional<int32_t>()> vipEntry{N::CurrentVipLevel, [this] { return vipLevel; }};
  NeighbourEntry<void(int32_t, const std::string&, const std::string&, std::function<void()>, std::function<void()>)>
      popupEntry{N::ShowDiamondsReceivedPopup,
                 [this](int32_t amount, const std::string& title, const std::string& body, std::function<void()> shown,
                        std::function<void()>) { popups.push_back({amount, title, body, std::move(shown)}); }};
  NeighbourEntry<void()> topHudEntry{N::UpdateTopHUD, [this] { ++topHudUpdates; }};
  NeighbourEntry<void(const std::string&, const std::string&, const std::optional<std::string>&, int64_t,
                      const std::string&)>
      rewardEntry{N::ReportReward, [this](const std::string& type, const std::string&,
                                          const std::optional<std::string>&, int64_t amount,
                                          const std::string& source) { rewards.push_back({type, amount, source}); }};
};

}  // namespace Quenthal::Testing
