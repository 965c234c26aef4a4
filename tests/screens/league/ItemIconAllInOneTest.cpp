/*
 * Checks that a reward slot built from its template puts up the widget of the kind it is set up
 * for, and that claiming the slot runs that widget's claim and answers the caller's callback. The
 * fixture registers the atlases and templates before it instantiates a slot, and the callbacks
 * share one counter, so a test reads from it how many claims have answered. What was paid is read
 * from the captured log, because no shared manager exists here to hold a wallet. The closing table
 * test makes a new slot per kind and leaves the fixture's slot alone.
 */
#include <gtest/gtest.h>

#include <functional>

#include "screens/league/ItemIconAllInOne.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/resources/Resources.h"
#include "engine/testing/TestHost.h"
#include "game/content/RewardIconPrefabs.h"
#include "game/content/UIAtlases.h"
#include "screens/league/UITrophyRoadRewards.h"
#include "state/SharedManager.h"
#include "tests/support/LogCapture.h"

namespace {

using namespace Quenthal;
using Action = Engine::Delegate<void()>;

class ItemIconAllInOneTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterUIAtlases();
    RegisterRewardIconTemplates();
    slot = Engine::Templates::Instantiate(kItemIconAllInOneTemplate)->GetComponent<ItemIconAllInOne>();
  }
  // The delegate captures the fixture and must not run after the test ends. Calls share the
  // counter, so a test that wants a count from zero resets it first.
  Action Count() {
    return Action([this] { ++callbacks; });
  }
  // Counts lines, not occurrences: a line that holds the fragment twice still adds 1. The match is
  // a plain substring, so a short fragment also counts the longer messages that contain it.
  static size_t Lines(const Testing::LogCapture& log, const std::string& fragment) {
    size_t n = 0;
    for (const auto& line : log.Lines()) n += line.message.find(fragment) != std::string::npos ? 1 : 0;
    return n;
  }

  Engine::TestHost host;
  ItemIconAllInOne* slot = nullptr;
  int callbacks = 0;
};

TEST_F(ItemIconAllInOneTest, ACurrencySlotHoldsItsWidgetAndGrantsOnce) {
  // Switched off first, so that the active check below proves the set-up itself turns the slot on.
  slot->GetGameObject()->SetActive(false);
  slot->SetupCurrency(EnumCurrencyType::Gold, 500, "mailbox", 0.4f, true);
  EXPECT_TRUE(slot->GetGameObject()->ActiveSelf());
  // The scale argument 0.4 goes to x and y, while z is expected at 0.1, so the scaling is not
  // uniform.
  EXPECT_EQ(slot->GetTransform()->LocalScale(), (Engine::Vector3{0.4f, 0.4f, 0.1f}));
  UITrophyRoadRewardCurrency* widget = slot->rewardControllerCurrency.Get();
  ASSERT_NE(widget, nullptr);
  EXPECT_EQ(widget->GetTransform()->Parent(), slot->itemContainer.Get());
  EXPECT_EQ(slot->containerReward.Get(), widget->GetGameObject());
  EXPECT_EQ(widget->currencyType, EnumCurrencyType::Gold);
  EXPECT_EQ(widget->quantity, 500);
  EXPECT_TRUE(widget->EnableParticles());
  EXPECT_TRUE(widget->psWanderingSparks->IsPlaying());
  EXPECT_TRUE(widget->psPointSparks->IsPlaying());

  // Capturing starts after the set-up, so the counts below cover the claims alone.
  Testing::LogCapture log;
  slot->ClaimReward(Count());
  EXPECT_EQ(callbacks, 1);
  EXPECT_TRUE(slot->IsClaimed());
  // Collecting the message again answers at once, granting nothing more.
  slot->ClaimReward(Count());
  slot->ClaimReward_Currency(Count());
  EXPECT_EQ(callbacks, 3);
  EXPECT_EQ(Lines(log, "Reward icon: granted Currency Gold 500 from mailbox"), 1u);
  // The line above pins the exact text and this one the total, so a second grant worded
  // differently would still be caught.
  EXPECT_EQ(Lines(log, "Reward icon: granted"), 1u);
}

// No wallet (this fixture has none): the gold is not paid, so the road's
// claim gives nothing, says so and may be tried again.
TEST_F(ItemIconAllInOneTest, WithNoWalletTheRoadsCurrencyClaimGivesNothing) {
  ASSERT_EQ(SharedManager::Instance(), nullptr);
  slot->SetupCurrency(EnumCurrencyType::Gold, 500, "mailbox", 1, true);
  UITrophyRoadRewardCurrency* widget = slot->rewardControllerCurrency.Get();
  ASSERT_NE(widget, nullptr);
  Testing::LogCapture log;
  widget->ClaimReward();
  widget->ClaimReward();
  // Two lines for two claims: the first refusal did not mark the widget as claimed, or the second
  // call would have stayed silent.
  EXPECT_EQ(Lines(log, "nothing granted"), 2u);
  EXPECT_FALSE(widget->ClaimHoldsInput());
}

TEST_F(ItemIconAllInOneTest, AnEmptySlotAnswersAtOnceAndAnUnsetKindNever) {
  slot->ClaimReward(Count());
  EXPECT_EQ(callbacks, 1);
  // An empty callback must be accepted; the check is that this call returns without failing.
  slot->ClaimReward({});

  slot->SetupChest(EnumChestType::Big, 2, "mailbox", 1, true);
  // The slot now holds a chest, so claims for two kinds it was not set up with neither answer nor
  // mark it claimed, and the counter stays at the 1 from the empty claim.
  slot->ClaimReward_Item(Count());
  slot->ClaimReward_Currency(Count());
  EXPECT_EQ(callbacks, 1);
  EXPECT_FALSE(slot->IsClaimed());
}

TEST_F(ItemIconAllInOneTest, ASlotSetUpTwiceIsClaimedAsTheFirstKindInDispatchOrder) {
  slot->SetupCurrency(EnumCurrencyType::Diamonds, 10, "first", 1, true);
  slot->SetupChest(EnumChestType::Grand, 1, "second", 1, true);
  // The second set-up adds its widget beside the first instead of replacing it, while the source
  // text is overwritten.
  EXPECT_EQ(slot->itemContainer->ChildCount(), 2);
  slot->ClaimReward(Count());
  EXPECT_EQ(callbacks, 1);
  EXPECT_EQ(slot->source, "second");
  // The currency widget was never claimed: its own claim still runs.
  slot->rewardControllerCurrency->ClaimReward_Base("first", Count());
  EXPECT_EQ(callbacks, 2);
}

// Each set-up places its own kind's widget and shows the reward on it.
TEST_F(ItemIconAllInOneTest, EverySetupPlacesItsKindsWidget) {
  struct Case {
    const char* name;
    std::function<void(ItemIconAllInOne&)> setup;
    std::function<UITrophyRoadReward*(ItemIconAllInOne&)> widget;
    // What the widget must hold, which is not always the number passed in: the talisman row passes
    // 4 and expects 0.
    int quantity;
    bool granted = true;
  };
  const Case cases[] = {
      {"skill points", [](auto& s) { s.SetupSkillPoint(7, "m", 1, true); },
       [](auto& s) { return s.rewardControllerSkillPoint.Get(); }, 7},
      {"hero", [](auto& s) { s.SetupCharacter(EnumClass::Mage, "m", 1, true); },
       [](auto& s) { return s.rewardControllerCharacter.Get(); }, 0},
      {"items", [](auto& s) { s.SetupItem(EnumItemRarity::Epic, 3, "m", 1, true); },
       [](auto& s) { return s.rewardControllerItem.Get(); }, 3, false},
      {"talisman", [](auto& s) { s.SetupTalisman(4, "m", 1, true); },
       [](auto& s) { return s.rewardControllerTalisman.Get(); }, 0},
      {"resources", [](auto& s) { s.SetupResourses(ItemResourceType::Orc, 5, "m", 1, true); },
       [](auto& s) { return s.rewardControllerResources.Get(); }, 5},
      {"vip", [](auto& s) { s.SetupVipPoints(40, "m", 1, true); },
       [](auto& s) { return s.rewardControllerVipPoints.Get(); }, 40},
      {"books", [](auto& s) { s.SetupToms(EnchantmentType::Fire, 2, "m", 1, true); },
       [](auto& s) { return s.rewardControllerToms.Get(); }, 2},
      {"tickets",
       [](auto& s) { s.SetupTickets(RewardClaimPopupController::RewardType::SurvivalTicket, 6, "m", 1, true); },
       [](auto& s) { return s.rewardControllerTickets.Get(); }, 6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto* fresh = Engine::Templates::Instantiate(kItemIconAllInOneTemplate)->GetComponent<ItemIconAllInOne>();
    c.setup(*fresh);
    UITrophyRoadReward* widget = c.widget(*fresh);
    // A missing widget ends the whole test here, so the rows after it do not run.
    ASSERT_NE(widget, nullptr);
    EXPECT_EQ(widget->quantity, c.quantity);
    callbacks = 0;
    Testing::LogCapture log;
    fresh->ClaimReward(Count());
    EXPECT_EQ(callbacks, 1) << "nothing to show it on: it ends at once";
    // Its own widget's claim ran: granted, or (the cards, with no shop to
    // pick an item) refused.
    EXPECT_EQ(Lines(log, "Reward icon: "), 1u);
    EXPECT_TRUE(c.granted ? log.Contains("Reward icon: granted") : log.Contains("Reward icon: pays no"));
  }
}

}  // namespace
