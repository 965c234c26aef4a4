// The result screen's chest-token panel as its builder makes it, over the
// chest widget: the total count, the earned or missed bonus, and the hand-over
// of the tokens to the widget.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "app/popups/VARNBackButtonManager.h"
#include "combat/fight/GameManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/SlicedSprite.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UIManager.h"
#include "game/content/ChestTokensRewardContent.h"
#include "screens/chests/UIChestTokensReward.h"
#include "tests/screens/chests/ChestWidgetFixture.h"

namespace {

using namespace Quenthal;
using Quenthal::Testing::ChestWidget;
using Reward = UIChestTokensReward;

class ChestTokensReward : public ChestWidget {
 protected:
  void SetUp() override {
    ChestWidget::SetUp();
    host.SetFrameTime(1.0f / 60);
    widget->PrepareMainModeIndependent();
  }
  // The fight's tokens as the model recorded them, then the panel made.
  Reward* Won(int32_t base, int32_t boost) {
    chests->SetcurrentChestTokens(100 + base + boost);
    chests->justAddedTokensBase = base;
    chests->justAddedTokensBoost = boost;
    screen = Engine::GameObject::Create("ResultScreen");
    return BuildChestTokensReward(screen->GetTransform(), {0, 0, 0});
  }
  // Seconds from the start of TweenIn, stepped frame by frame.
  void RunTo(double seconds) {
    host.StepSeconds(seconds - elapsed);
    elapsed = seconds;
  }
  static bool Active(const Engine::Handle<Engine::GameObject>& o) { return o->ActiveSelf(); }
  template <class T>
  static bool Active(const Engine::Handle<T>& c) {
    return c->GetGameObject()->ActiveSelf();
  }

  // The widget shows a gain until its ResetData hands the end back.
  bool Adding() const { return static_cast<bool>(widget->actionOnCompleteAddingTokens); }

  Engine::GameObject* screen = nullptr;
  double elapsed = 0;
};

TEST_F(ChestTokensReward, NoBaseTokensStillRunTheTotalStepAndTheIconIsBackAtScaleOneAt115) {
  Reward* r = Won(0, 10);
  EXPECT_FALSE(Active(r->containerChestTokensTotal));
  r->TweenIn();
  RunTo(0.9);
  EXPECT_FALSE(Active(r->containerChestTokensTotal)) << "a second's wait first";
  RunTo(1.3);
  EXPECT_TRUE(Active(r->containerChestTokensTotal));
  EXPECT_EQ(Text(r->labelTotalTokens), "0");
  RunTo(2.3);
  EXPECT_EQ(Text(r->labelTotalTokens), "0") << "the count stays at 0";
  EXPECT_NEAR(r->spriteIconTotalChestTokens->GetTransform()->LocalScale().x, 1, 1e-3);
  EXPECT_TRUE(Active(r->containerChestTokensBonus)) << "the bonus step followed";
}

// The count runs on until 1.25 s while the icon goes back to rest from
// 1.15 s: a change in that last tenth must not punch it again and leave
// it off its size.
TEST_F(ChestTokensReward, TheTotalsIconStaysAtScaleOneOnceItIsBackWhateverTheCount) {
  widget->isEnabledTokensBonus = false;
  for (int32_t base : {7, 30, 250, 1200}) {
    SCOPED_TRACE(base);
    Reward* r = Won(base, 0);
    Engine::Transform* icon = r->spriteIconTotalChestTokens->GetTransform();
    r->TweenIn();
    elapsed = 0;
    float punched = 0, offAfter = 0;
    while (elapsed < 2.8) {
      RunTo(elapsed + 1.0 / 60);
      const float off = std::abs(icon->LocalScale().x - 1);
      if (elapsed < 2.15) punched = std::max(punched, off);
      if (elapsed > 2.26) offAfter = std::max(offAfter, off);
    }
    EXPECT_EQ(Text(r->labelTotalTokens), std::to_string(base));
    EXPECT_GT(punched, 0.01f) << "the count punches the icon";
    EXPECT_LT(offAfter, 1e-3f) << "the icon is back at scale 1 and stays there";
    Engine::GameObject::Destroy(screen);
    host.Step();
  }
}

TEST_F(ChestTokensReward, WithTheBonusSwitchedOffOnlyTheTotalRunsAndNothingIsAdded) {
  widget->isEnabledTokensBonus = false;
  Reward* r = Won(30, 10);
  r->TweenIn();
  bool added = false;
  for (int frame = 0; frame < 300; ++frame) {
    host.Step();
    added = added || Adding();
  }
  EXPECT_EQ(Text(r->labelTotalTokens), "30");
  EXPECT_FALSE(Active(r->containerChestTokensBonus));
  EXPECT_FALSE(added) << "no AddTokens";
  EXPECT_FALSE(r->IsTweening());
}

TEST_F(ChestTokensReward, AMissedBonusShowsItsAmountInTheDepletedColourAndAddsTheTokensAtOnce) {
  Reward* r = Won(30, 0);
  EXPECT_EQ(r->labelTextBonus->labelController.localeKey(), "ID_LOST_BONUS");
  EXPECT_FALSE(Active(r->spriteBonusArrow));
  EXPECT_FALSE(Active(r->spriteIconBonusChestTokens));
  EXPECT_FALSE(Active(r->labelBonusMultiplier));
  EXPECT_TRUE(Active(r->labelTextRefillInfo));
  const Engine::Color depleted = UIChestProgressMini::colorProgressBoostDepleted;
  EXPECT_NEAR(r->labelBonusTokens->Color().r, depleted.r, 1e-3);

  r->TweenIn();
  RunTo(2.1);
  EXPECT_FALSE(Adding()) << "not before the bonus step";
  RunTo(2.2);
  EXPECT_TRUE(Adding()) << "at the start of the bonus step";
  bool isMax = false;
  const int32_t missed =
      chests->GetMaxBonus(false) - chests->TokensFromCurrentArenaLevelBonus(isMax, false, false);
  EXPECT_EQ(Text(r->labelBonusTokens), std::to_string(missed));
  RunTo(3.0);
  EXPECT_FALSE(Active(r->spriteBonusArrow));
  EXPECT_FALSE(Active(r->spriteIconBonusChestTokens));
}

TEST_F(ChestTokensReward, AnEarnedBonusMovesIntoTheTotalAndTheTokensFlyAfterASecondOfTransfer) {
  Reward* r = Won(30, 15);
  EXPECT_EQ(r->labelTextBonus->labelController.localeKey(), "ID_BONUS");
  r->TweenIn();
  RunTo(2.2);
  EXPECT_TRUE(Active(r->containerChestTokensBonus));
  EXPECT_EQ(Text(r->labelBonusMultiplier), "x1.5");
  // The bonus step starts at 2.15 s and its transfer 0.8 s later; the flight 1 s after that.
  RunTo(3.9);
  EXPECT_FALSE(Adding());
  RunTo(4.05);
  EXPECT_TRUE(Adding());
  RunTo(4.6);
  EXPECT_EQ(Text(r->labelTotalTokens), "45");
  EXPECT_NEAR(r->spriteTotalBg2->GetColor().b, Reward::colorBonusActive1.b, 1e-3);
}

// The refill tutorial's pointing gives back the hold the fight's result
// took for it, and no back-key level another screen holds; a fight that
// ends first gives its hold back as it goes.
TEST_F(ChestTokensReward, TheRefillTutorialGivesBackTheFightsHoldAndNoOneElses) {
  auto* back = Engine::GameObject::Create("BackKey")->AddComponent<VARNBackButtonManager>();
  Engine::UIManager& ui = Engine::UIManager::Install(host.GetRuntime());
  Save().SetIntFromCore(ChestManager::TutorialRefillKey, 1);
  Engine::GameObject* fightObject = Engine::GameObject::Create("GameManager");
  auto* fight = fightObject->AddComponent<GameManager>();
  Reward* r = Won(30, 10);
  {
    Engine::LockToken otherKey = VARNBackButtonManager::Hold("another screen");
    fight->HoldForRefillTutorial();
    EXPECT_FALSE(ui.InputEnabled());
    r->HandleRefill();
    EXPECT_FALSE(fight->HoldsForRefillTutorial());
    EXPECT_TRUE(ui.InputEnabled()) << "the player taps the refill next";
    EXPECT_TRUE(back->isLocked()) << "another screen's level stays";
    EXPECT_EQ(back->LockHolders(), std::vector<std::string>{"another screen"});
  }
  EXPECT_FALSE(back->isLocked());
  EXPECT_TRUE(ui.InputEnabled());

  fight->HoldForRefillTutorial();
  EXPECT_TRUE(back->isLocked());
  EXPECT_FALSE(ui.InputEnabled());
  Engine::GameObject::Destroy(fightObject);
  host.Step();
  EXPECT_FALSE(back->isLocked());
  EXPECT_TRUE(ui.InputEnabled());
}

}  // namespace
