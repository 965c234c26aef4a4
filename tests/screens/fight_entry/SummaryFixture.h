#pragma once
// The pre-fight summary's tests: the popup managers on the shipped core with
// the game state, the tutorial (its fight part behind the player), the
// mentor, the chests and the level rewards beside them; English texts, a
// full boost pool unless a test empties it (no reminder before the fight),
// video refills not limited by level, and a lost connection's popup counted
// instead of shown.

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

#include "app/save/VARNSaveLoadManager.h"
#include "app/widgets/icons/ItemIconManager.h"
#include "balance/calculator/LevelRewards.h"
#include "combat/records/CurrentFight.h"
#include "combat/records/StoryManager.h"
#include "config/NeighbourSlot.h"
#include "config/binding/PluginManagerBinding.h"
#include "core/Core.h"
#include "core/localization/ILocalizationService.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "screens/chests/ChestManager.h"
#include "screens/tutorial/MentorController.h"
#include "screens/tutorial/TutorialManager.h"
#include "state/SharedManager.h"
#include "state/SharedManagerNeighbours.h"
#include "tests/app/popups/PopupFixture.h"
#include "tests/support/NetworkReachabilityFake.h"
#include "tests/support/RemoteParametersFake.h"
#include "tests/support/ShippedCoreHost.h"
#include "tests/support/ShippedIconPool.h"
#include "tests/support/StoryProgressSave.h"

namespace Quenthal::Testing {

class SummaryFixture : public PopupTests::PopupFixture {
 protected:
  void SetUp() override {
    ASSERT_TRUE(core.Started());
    PopupFixture::SetUp();
    Orvandel::Core::Locale()->SetActiveLanguage(std::string("English"));
    VARNSaveLoadManager::Instance().SetIntFromCore("currentTutorialFightAndInventoryStep", 8);
    PluginManagerBinding::VideoCallback = nullptr;
    shared = Engine::GameObject::Create("SharedManager")->AddComponent<SharedManager>();
    tutorial = Engine::GameObject::Create("Tutorial")->AddComponent<TutorialManager>();
    mentor = Engine::GameObject::Create("Mentor")->AddComponent<MentorController>();
    chests = Engine::GameObject::Create("ChestManager")->AddComponent<ChestManager>();
    Engine::GameObject::Create("Rewards")->AddComponent<GMCalculator::LevelRewards>();
    pool = MakeShippedIconPool();
    chests->SetcurrentChestTokensBoost(100);
    remote.remote["_GAME_LIMITED_ADS_UNTIL_LEVEL"] = "0";
    remote.remote["_GAME_LIMITED_ADS_UNTIL_LEVEL_HI_TIER"] = "0";
    host.Step();
    // After the game state's start, which reads the saved balances.
    SharedManager::SetstoryModeDailyFights(0);
    noInternet.emplace(SharedManagerNeighbours::ShowNoInternetPopup, [this] { ++noInternetPopups; });
  }
  void TearDown() override {
    Engine::Tweens::KillAll();
    CurrentFight::ForcedEnemiesJSON = {};
    PluginManagerBinding::VideoCallback = nullptr;
    PopupFixture::TearDown();
    Orvandel::Core::Reset();
  }

  // Story progress: the frontier P and the reward level R.
  static void Story(int32_t passed, int32_t rewardLevel) {
    StoryManager::SetLastPassedLevelMain(passed);
    SetRewardLevel(rewardLevel);
  }

  ShippedCoreHost core{host};
  RemoteParametersFake remote;
  TestSupport::NetworkReachabilityFake internet;
  SharedManager* shared = nullptr;
  MentorController* mentor = nullptr;
  TutorialManager* tutorial = nullptr;
  ChestManager* chests = nullptr;
  ItemIconManager* pool = nullptr;
  int32_t noInternetPopups = 0;
  // Filled after the set-up: the popup managers it builds take the slot first.
  std::optional<NeighbourEntry<void()>> noInternet;
};

}  // namespace Quenthal::Testing
