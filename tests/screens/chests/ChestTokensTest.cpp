// The chest-token model as the summary and the result screen read it: the
// tokens a story win brings with the boost pool's bonus, and the daily
// refills of the pool by video and by diamonds; and the chest widgets'
// moves for the result screen.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/save/VARNSaveLoadManager.h"
#include "config/binding/PluginManagerBinding.h"
#include "engine/core/Delegate.h"
#include "engine/core/GameObject.h"
#include "engine/core/RunWide.h"
#include "engine/core/Transform.h"
#include "engine/testing/TestHost.h"
#include "screens/chests/ChestManager.h"
#include "screens/chests/UIChestProgressMini.h"
#include "screens/chests/UIChestTokensReward.h"
#include "screens/fight_entry/GameResultPopupController.h"
#include "screens/fight_entry/SummaryEnemiesPopupController.h"
#include "state/SharedManager.h"
#include "tests/support/RemoteParametersFake.h"
#include "tests/support/ShippedCoreHost.h"

namespace {

using namespace Quenthal;

class ChestTokens : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(core.Started());
    PluginManagerBinding::VideoCallback = nullptr;
    shared = Engine::GameObject::Create("SharedManager")->AddComponent<SharedManager>();
    chests = Engine::GameObject::Create("ChestManager")->AddComponent<ChestManager>();
    ChestManager::OnRefillByAds.Add(Count(adsRefills));
    ChestManager::OnRefillByDiamonds.Add(Count(diamondRefills));
    host.Step();
  }
  void TearDown() override {
    PluginManagerBinding::VideoCallback = nullptr;
    Engine::RunWideState::Reset();
  }
  static Engine::Delegate<void()> Count(int& into) {
    return [&into] { ++into; };
  }

  Engine::TestHost host;
  Testing::ShippedCoreHost core{host};
  Testing::RemoteParametersFake pm;
  SharedManager* shared = nullptr;
  ChestManager* chests = nullptr;
  int adsRefills = 0;
  int diamondRefills = 0;
};

TEST_F(ChestTokens, AWinsBonusIsThePoolsShareOfItsBase) {
  struct Case {
    const char* name;
    int32_t base, pool, reduced;
    float multiplier;
    int32_t bonus, maxBonus;
    bool isMax;
    int32_t justAddedBonus;  // from the pool share the win took
  };
  const Case cases[] = {
      {"pool covers the base", 10, 25, 10, 2, 10, 10, true, 10},
      {"pool runs short", 10, 4, 4, 2, 4, 10, false, 4},
      {"empty pool", 10, 0, 0, 2, 0, 10, false, 0},
      {"a triple boost", 10, 10, 10, 3, 20, 20, true, 20},
      {"no boost", 10, 10, 10, 1, 0, 0, true, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    chests->tokensFromLevelBase = c.base;
    chests->currentChestTokensBoost = c.pool;
    chests->justReducedPool = c.reduced;
    chests->chestTokensData.tokensBoostMultiplier = c.multiplier;
    EXPECT_EQ(chests->TokensFromCurrentArenaLevelBase(true), c.base);
    bool isMax = !c.isMax;
    EXPECT_EQ(chests->TokensFromCurrentArenaLevelBonus(isMax, true, false), c.bonus);
    EXPECT_EQ(isMax, c.isMax);
    EXPECT_EQ(chests->GetMaxBonus(true), c.maxBonus);
    // After the win the widgets read the win's own bonus, not the pool left.
    chests->currentChestTokensBoost = 0;
    EXPECT_EQ(chests->TokensFromCurrentArenaLevelBonus(isMax, true, true), c.justAddedBonus);
  }
  chests->justAddedBase = 10;
  chests->justAddedBonus = 5;
  chests->ClearJustAddedVariables();
  EXPECT_EQ(chests->justAddedBase + chests->justAddedBonus + chests->justReducedPool, 0);
}

TEST_F(ChestTokens, DiamondRefillsCostTenInTheTutorialThenTheirPriceWhileRefillsLast) {
  VARNSaveLoadManager& save = VARNSaveLoadManager::Instance();
  chests->chestTokensData.costRefillInDiamonds = 25;
  chests->chestTokensData.tokensBoostRefilledByDiamonds = 30;
  SummaryEnemiesPopupController::isMaxOnLevelMentorReminderShown = true;
  shared->SetDiamonds(0);
  EXPECT_EQ(chests->GetCostRefillInDiamonds(), 10);
  EXPECT_EQ(chests->currentRefillByDiamondsLimit(), 5);

  // The tutorial's refill tops the balance up to pay for itself.
  chests->RefillByDiamonds();
  EXPECT_EQ(shared->Diamonds(), 0);
  EXPECT_EQ(chests->currentChestTokensBoost, 30);
  EXPECT_EQ(chests->currentRefillByDiamondsLimit(), 4);
  EXPECT_EQ(save.GetIntFromCore("TutorialRefill", 0), 2);
  EXPECT_EQ(diamondRefills, 1);
  EXPECT_FALSE(SummaryEnemiesPopupController::isMaxOnLevelMentorReminderShown);
  EXPECT_EQ(chests->GetCostRefillInDiamonds(), 25);

  // Too few diamonds: a toast and nothing else.
  SharedManager::lastMessage.clear();
  shared->SetDiamonds(24);
  chests->RefillByDiamonds();
  EXPECT_EQ(shared->Diamonds(), 24);
  EXPECT_EQ(chests->currentChestTokensBoost, 30);
  EXPECT_EQ(diamondRefills, 1);
  EXPECT_FALSE(SharedManager::lastMessage.empty());

  shared->SetDiamonds(60);
  chests->RefillByDiamonds();
  EXPECT_EQ(shared->Diamonds(), 35);
  EXPECT_EQ(chests->currentChestTokensBoost, 60);
  EXPECT_EQ(diamondRefills, 2);

  // None left today: nothing.
  chests->SetcurrentRefillByDiamondsLimit(0);
  chests->RefillByDiamonds();
  EXPECT_EQ(shared->Diamonds(), 35);
  EXPECT_EQ(diamondRefills, 2);
}

TEST_F(ChestTokens, AVideoRefillsThePoolOnlyWhenWatchedAndWhileRefillsLast) {
  chests->chestTokensData.tokensBoostRefilledByAds = 20;
  pm.videoAvailable = false;
  chests->RefillByAds();
  EXPECT_FALSE(PluginManagerBinding::VideoCallback) << "no video to show";

  pm.videoAvailable = true;
  for (bool watched : {false, true}) {
    SCOPED_TRACE(watched);
    chests->RefillByAds();
    ASSERT_TRUE(PluginManagerBinding::VideoCallback);
    PluginManagerBinding::AnswerVideo(watched);
  }
  EXPECT_EQ(chests->currentChestTokensBoost, 20);
  EXPECT_EQ(chests->currentAdsLimit(), 4);
  EXPECT_EQ(adsRefills, 1);

  chests->SetcurrentAdsLimit(0);
  chests->RefillByAds();
  EXPECT_FALSE(PluginManagerBinding::VideoCallback);
}

TEST_F(ChestTokens, TheWidgetsMoveIntoTheResultScreenAndGrowIn) {
  Engine::GameObject* widget = Engine::GameObject::Create("ChestProgressMini");
  auto* mini = widget->AddComponent<UIChestProgressMini>();
  Engine::GameObject* progress = Engine::GameObject::Create("Progress", widget->GetTransform());
  mini->containerProgress = progress;
  progress->GetTransform()->SetLocalScale({0.5f, 0.5f, 1});

  mini->ReparentForGameResult();
  EXPECT_EQ(progress->GetTransform()->Parent(), widget->GetTransform()) << "no result screen: it stays";

  auto* result = Engine::GameObject::Create("Result")->AddComponent<GameResultPopupTweens>();
  Engine::GameObject* parent = Engine::GameObject::Create("ChestsProgressParent", result->GetTransform());
  result->containerChestsProgressParent = parent->GetTransform();
  progress->GetTransform()->SetLocalPosition({12, 7, 0});
  mini->ReparentForGameResult();
  EXPECT_EQ(progress->GetTransform()->Parent(), parent->GetTransform());
  EXPECT_EQ(progress->GetTransform()->LocalPosition(), (Engine::Vector3{0, 0, 0}));
  EXPECT_EQ(progress->GetTransform()->LocalScale(), (Engine::Vector3{1, 1, 1}));

  // Back on its own, it grows in once; a second call while it grows is ignored.
  widget->SetActive(false);
  mini->TweenInModeIndependent(true);
  EXPECT_TRUE(widget->ActiveSelf());
  EXPECT_EQ(progress->GetTransform()->Parent(), widget->GetTransform());
  EXPECT_TRUE(mini->isTweening);
  host.StepSeconds(0.15);
  const float halfway = widget->GetTransform()->LocalScale().x;
  mini->TweenInModeIndependent(false);
  EXPECT_EQ(widget->GetTransform()->LocalScale().x, halfway);
  ASSERT_TRUE(host.RunUntil([&] { return !mini->isTweening; }, 40));
  EXPECT_EQ(widget->GetTransform()->LocalScale().x, 1);

  auto* reward = Engine::GameObject::Create("TokensReward")->AddComponent<UIChestTokensReward>();
  reward->GetGameObject()->SetActive(false);
  reward->TweenIn();
  EXPECT_TRUE(reward->GetGameObject()->ActiveSelf());
  EXPECT_EQ(reward->GetTransform()->LocalScale().x, 0);
  ASSERT_TRUE(host.RunUntil([&] { return !reward->IsTweening(); }, 40));
  EXPECT_EQ(reward->GetTransform()->LocalScale().x, 1);
}

}  // namespace
