#pragma once
// What the world boss and colosseum screens' tests share: the popup
// framework with the shipped templates on the shipped core, a game state,
// the analytics manager with a recorder, the loopback game server answering
// boards, and openers that wait until a screen has finished its entrance.

#include <string>
#include <utility>
#include <vector>

#include "app/save/VARNSaveLoadManager.h"
#include "config/analytics/ExponeaManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "net/server/RewardManager.h"
#include "screens/modes/ColosseumManager.h"
#include "screens/modes/colosseum/ColosseumPopupController.h"
#include "screens/modes/worldboss/WorldBossManager.h"
#include "screens/modes/worldboss/WorldBossPopupController.h"
#include "tests/screens/league/LeagueServerFixture.h"
#include "tests/support/AnalyticsRecorder.h"
#include "tests/support/NetWait.h"

namespace Quenthal::ModeScreenTests {

class ModeScreensFixture : public LeagueTests::LeagueServerFixture {
 protected:
  void SetUp() override {
    Engine::RunWideState::Reset();
    PopupFixture::SetUp();
    StartWith("GetHighscores");
    // A registered player with a session open, so the server reads the form.
    OPLUX::Configuration::SetSessionId(fake->IssueSession());
    fake->IssuePlayerId("P-me");
    OPLUX::Configuration::SetPlayerId("P-me");
    shared = Engine::GameObject::Create("SharedManager")->AddComponent<SharedManager>();
    ASSERT_TRUE(host.RunUntil([] { return SharedManager::IsSetupComplete; }, 400));
    Engine::GameObject::Create("ExponeaManager")->AddComponent<ExponeaManager>();
    analytics = std::make_unique<Testing::AnalyticsRecorder>();
  }
  void TearDown() override {
    analytics.reset();
    LeagueServerFixture::TearDown();
  }

  template <class Screen>
  Screen* ShownPopup(const char* name) {
    Engine::GameObject* object = Engine::GameObject::Find(std::string("VARNManagers/UICamera/PopupsParent/") + name);
    return object ? object->GetComponent<Screen>() : nullptr;
  }
  // Opens the screen as the hero valley does and runs its entrance out.
  WorldBossPopupController* OpenWorldBoss() {
    popups->ShowWorldBossPopup();
    StepSeconds(2);
    return ShownPopup<WorldBossPopupController>("VARNPopupWorldBoss");
  }
  ColosseumPopupController* OpenColosseum() {
    popups->ShowColosseumPopup();
    StepSeconds(3);
    return ColosseumPopupController::instance();
  }
  // A pending reward of a finished session or season.
  static OPLUX::Reward Pending(const std::string& name, int32_t rank, int32_t fighters, int32_t bossType = 0) {
    OPLUX::Reward reward;
    reward.name = name;
    OPLUX::RewardInfo info;
    info.rank = rank;
    info.fightersAmount = fighters;
    info.bossType = bossType;
    reward.info = info;
    return reward;
  }
  template <class Row>
  static std::vector<Row*> RowsOf(Engine::Transform* container) {
    std::vector<Row*> rows;
    if (!container) return rows;
    for (Engine::Transform* child : container->Children())
      if (auto* row = child->GetGameObject()->GetComponent<Row>(); row && !child->GetGameObject()->IsBeingDestroyed())
        rows.push_back(row);
    return rows;
  }
  size_t Asked() const { return fake->ExchangeCount("GetHighscores"); }

  // What a save found granted: the wallet's diamonds, the pending bought
  // chests and the pending rewards left.
  struct SavedState {
    int32_t diamonds;
    size_t chests;
    size_t pending;
  };
  // Runs `run` and returns the state each save it asked for found, the last
  // of them written.
  template <class Run>
  std::vector<SavedState> WatchSaves(Run run) {
    Saves().clear();
    const Engine::Delegate<void(bool)> record(&RecordSave);
    VARNSaveLoadManager::Instance().SaveResult += record;
    run();
    // A save asked for while another was on its way is written when that one
    // ends, on the data service's thread: wait for it with the clock frozen.
    const float frameTime = host.FrameTime();
    host.SetFrameTime(0);
    TestSupport::RunUntilNet(host, [] { return !VARNSaveLoadManager::Instance().IsSaving(); });
    host.SetFrameTime(frameTime);
    VARNSaveLoadManager::Instance().SaveResult -= record;
    return std::exchange(Saves(), {});
  }

  SharedManager* shared = nullptr;
  std::unique_ptr<Testing::AnalyticsRecorder> analytics;
 private:
  static std::vector<SavedState>& Saves() {
    static std::vector<SavedState> saves;
    return saves;
  }
  static void RecordSave(bool) {
    const auto pending = OPLUX::RewardManager::Rewards();
    Saves().push_back({SharedManager::Instance()->Diamonds(), SharedManager::specialOffertChestSave().size(),
                       pending ? pending->size() : 0});
  }
};

}  // namespace Quenthal::ModeScreenTests
