/*
 * Checks the contents and the closing of the rewards, info, rate-me and tournament popups against
 * a shared currency state and a pool of icons. Rewards and info are opened through the popup
 * manager, so queueing, back key and input switch take part; rate-me and tournament are
 * instantiated directly from their templates. Two rules about money run through the tests: the
 * rewards list never grants, while a tournament popup grants once however often it is set up.
 * Icons borrowed from the pool must be returned when a popup goes, and icons made for a popup must
 * vanish with it. Handles are used to observe destruction, as they turn false when their object is
 * gone.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>

#include "app/popups/generic/InfoPopupController.h"
#include "app/popups/generic/RateMePopupController.h"
#include "app/popups/generic/RewardsPopupController.h"
#include "app/popups/generic/TournamentRewardsPopupController.h"
#include "app/widgets/icons/ItemIconCurrency.h"
#include "app/widgets/icons/ItemIconResource.h"
#include "balance/utils/VARNExtensions.h"
#include "engine/resources/Resources.h"
#include "engine/ui/UIHitArea.h"
#include "engine/ui/UIManager.h"
#include "game/content/RewardIconPrefabs.h"
#include "game/content/RewardsInfoPopupPrefabs.h"
#include "app/widgets/icons/EventItemIconController.h"
#include "app/widgets/icons/ItemIconManager.h"
#include "state/SharedManager.h"
#include "tests/support/ShippedIconPool.h"
#include "tests/app/popups/PopupFixture.h"
#include "tests/support/RemoteParametersFake.h"

namespace PopupTests {
namespace {

using namespace Quenthal;

class RewardsInfoPopupsTest : public PopupFixture {
 protected:
  // Builds what the controllers look for before any popup opens: icon templates, the currency
  // state and the icon pool. The starting balances of 1000 gold and 50 diamonds are what the tests
  // compare against to prove that nothing was granted.
  void SetUp() override {
    PopupFixture::SetUp();
    RegisterRewardIconTemplates();
    shared = Engine::GameObject::Create("SharedManager")->AddComponent<SharedManager>();
    pool = Testing::MakeShippedIconPool();
    shared->SetGold(1000, "Test");
    shared->SetDiamonds(50, "Test");
    Step();
  }

  // Through the kinds' own openers, as the game queues them.
  void OpenRewards(CurrencyAmounts currency, ResourceAmounts resources, Action ok = {}) {
    // The empty actions and text leave just the OK action under the control of the test.
    popups->ShowRewards(currency, resources, ok, {}, {}, "");
  }
  // The info opener switches the input off and locks the key for its request.
  void OpenInfo(Action ok) { popups->ShowInfo("Title", "Body", "Go", ok, {}, {}); }

  // Runs frames until the entrance has ended and settled.
  void Shown() {
    Settle();
    StepSeconds(0.5);
  }
  template <class Controller>
  Controller* FrontController() const {
    // Yields null both when no popup is in front and when the front one is of another type, so it
    // can also serve as a wait condition.
    return Front() ? Front()->GetComponent<Controller>() : nullptr;
  }
  // A missing UI manager reads as input off, so a test expecting input on fails rather than
  // dereferencing null.
  static bool InputOn() { return Engine::UIManager::Instance() && Engine::UIManager::Instance()->InputEnabled(); }
  // An icon counts as touchable only with a hit area that is also enabled; either one missing
  // gives false.
  static bool Clickable(Engine::GameObject* icon) {
    auto* area = icon->GetComponent<Engine::UIHitArea>();
    return area && area->Enabled();
  }

  SharedManager* shared = nullptr;
  ItemIconManager* pool = nullptr;
};

// ---- Rewards list -------------------------------------------------------------------------

TEST_F(RewardsInfoPopupsTest, RewardsOnlyShowWhatTheCallerGrantedAndLayTheIconsOutInARow) {
  const int32_t skillPointsBefore = SharedManager::skillPoints();
  const int32_t diamondsBefore = shared->Diamonds();
  OpenRewards({{EnumCurrencyType::Gold, 500},
               {EnumCurrencyType::Diamonds, 0},
               {EnumCurrencyType::ChestTokens, 3},
               {EnumCurrencyType::Rubies, 9},
               {EnumCurrencyType::SkillPoints, -4}},
              {{ItemResourceType::Orc, 2}});
  Shown();
  auto* rewards = FrontController<RewardsPopupController>();
  ASSERT_NE(rewards, nullptr);

  // The caller granted them before asking: the popup adds nothing again.
  EXPECT_FLOAT_EQ(shared->Gold(), 1000);
  EXPECT_EQ(shared->Diamonds(), diamondsBefore);
  EXPECT_EQ(SharedManager::skillPoints(), skillPointsBefore);

  // Gold, chest tokens, then the resource; rubies have no icon here.
  ASSERT_EQ(rewards->allIcons.size(), 3u);
  // Comparing objects rather than types proves that the popup borrowed the pool's second gold icon
  // instead of making a copy.
  EXPECT_EQ(rewards->allIcons[0]->GetGameObject(), pool->goldIcon2->GetGameObject());
  EXPECT_EQ(rewards->allIcons[1]->GetGameObject(), pool->chestTokensIcon2->GetGameObject());
  EXPECT_EQ(rewards->allIcons[2]->GetGameObject()->GetComponent<ItemIconResource>()->GetGameObject(),
            rewards->itemIconResources->GetGameObject());
  // Neighbours stand 140 times the icon scale apart, here 140 * 0.5 = 70, and the row is centred
  // on zero, which gives -70, 0 and 70 for three icons.
  const float xs[] = {-70, 0, 70};
  for (size_t i = 0; i < 3; ++i) {
    Engine::Transform* icon = rewards->allIcons[i].Get();
    EXPECT_EQ(icon->Parent(), rewards->containerIcons.Get());
    EXPECT_FLOAT_EQ(icon->LocalPosition().x, xs[i]);
    EXPECT_FLOAT_EQ(icon->LocalPosition().y, -50);
    EXPECT_FLOAT_EQ(icon->LocalScale().x, 0.5f);
    EXPECT_TRUE(icon->GetGameObject()->ActiveSelf());
    // Touching a reward of the list opens nothing.
    EXPECT_FALSE(Clickable(icon->GetGameObject()));
  }
  EXPECT_FALSE(rewards->infoLabel->GetGameObject()->ActiveSelf());
}

// Checks the row arithmetic without opening a popup. Five icons at scale 0.5 span 4 * 70 = 280, so
// the first stands at -140. Six switch to scale 0.35 with steps of 49, span 245, and start at
// -122.5.
TEST_F(RewardsInfoPopupsTest, RewardsRowSpacingShrinksFromSixIcons) {
  struct Case {
    int32_t n;
    float scale;
    float firstX;
  } cases[] = {{1, 0.5f, 0}, {3, 0.5f, -70}, {5, 0.5f, -140}, {6, 0.35f, -122.5f}};
  // One controller serves all cases, so the scale must be worked out anew by each call and not
  // carried over from the last count.
  RewardsPopupController* rewards = Engine::GameObject::Create("Row")->AddComponent<RewardsPopupController>();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.n);
    const auto positions = rewards->GetEndPositionsForIcons(c.n);
    ASSERT_EQ(positions.size(), static_cast<size_t>(c.n));
    EXPECT_FLOAT_EQ(rewards->scalePercentageIcon, c.scale);
    EXPECT_NEAR(positions.front().x, c.firstX, 1e-4);
    // The last position mirrors the first, which is how the centring is checked for odd and even
    // counts alike.
    EXPECT_NEAR(positions.back().x, -c.firstX, 1e-4);
    // A single icon has no neighbour to measure a step against.
    if (c.n > 1) {
      EXPECT_NEAR(positions[1].x - positions[0].x, 140 * c.scale, 1e-4);
    }
  }
}

// An entry with amount zero counts as no reward at all: the list is not empty, yet the popup shows
// no icon and falls back to its text.
TEST_F(RewardsInfoPopupsTest, RewardsWithNothingShowTheNoRewardsText) {
  OpenRewards({{EnumCurrencyType::Gold, 0}}, {});
  Shown();
  auto* rewards = FrontController<RewardsPopupController>();
  ASSERT_NE(rewards, nullptr);
  EXPECT_TRUE(rewards->allIcons.empty());
  EXPECT_TRUE(rewards->infoLabel->GetGameObject()->ActiveSelf());
  EXPECT_EQ(rewards->infoLabel->LocalizedStringKey(), "ID_NO_REWARDS");
  EXPECT_FLOAT_EQ(shared->Gold(), 1000);
}

// Closes the same popup once by button and once by back key; both ways must run the OK action
// once. The second round also shows the same pooled diamond icon again, so it only works if the
// first round gave it back.
TEST_F(RewardsInfoPopupsTest, RewardsOkRunsItsActionAsTheExitStartsAndGivesTheIconsBack) {
  for (const bool byBackKey : {false, true}) {
    SCOPED_TRACE(byBackKey ? "back key" : "OK button");
    int ok = 0;
    OpenRewards({{EnumCurrencyType::Diamonds, 5}}, {{ItemResourceType::Drow, 1}}, Action([&] { ++ok; }));
    Shown();
    auto* rewards = FrontController<RewardsPopupController>();
    ASSERT_NE(rewards, nullptr);
    EXPECT_TRUE(InputOn());
    EXPECT_EQ(back->LockCounter(), 0);
    // A handle is kept because the popup is destroyed further down, where a raw pointer could not
    // be tested for that.
    Engine::Handle<PopupController> popup(Front());

    if (byBackKey)
      PressBack();
    else
      rewards->buttonOk->SimulateClick();
    // The action has run while the panel is still on its way out.
    EXPECT_EQ(ok, 1);
    EXPECT_TRUE(popup && popup->IsVisible());
    // While the panel leaves, key and input are taken again, so a second press cannot run the
    // action twice.
    EXPECT_TRUE(back->isLocked());
    EXPECT_FALSE(InputOn());

    StepSeconds(0.6);
    Settle();
    EXPECT_FALSE(popup);
    EXPECT_EQ(ok, 1);
    EXPECT_TRUE(InputOn());
    EXPECT_EQ(back->LockCounter(), 0);
    EXPECT_EQ(popups->NumberOfVisiblePopups(), 0);
    EXPECT_TRUE(back->BackActions().empty());
    // Returned means both things: back under the pool's transform, where the next popup finds it,
    // and switched off, so that it is not drawn there.
    EXPECT_EQ(pool->diamondIcon2->GetTransform()->Parent(), pool->GetTransform());
    EXPECT_FALSE(pool->diamondIcon2->GetGameObject()->ActiveSelf());
  }
  // Shown twice, granted never: granting is the caller's.
  EXPECT_EQ(shared->Diamonds(), 50);
}

// A click during the entrance is swallowed, not postponed: the action does not run and the popup
// is still open once the entrance has finished.
TEST_F(RewardsInfoPopupsTest, RewardsOkDoesNothingWhileTheEntranceHoldsTheKey) {
  int ok = 0;
  OpenRewards({{EnumCurrencyType::Gold, 5}}, {}, Action([&] { ++ok; }));
  // Waits only until the controller exists. Settling here would let the entrance end and the case
  // under test would be missed.
  ASSERT_TRUE(host.RunUntil([&] { return FrontController<RewardsPopupController>() != nullptr; }, 50));
  auto* rewards = FrontController<RewardsPopupController>();
  ASSERT_TRUE(back->isLocked());
  rewards->buttonOk->SimulateClick();
  EXPECT_EQ(ok, 0);
  Shown();
  EXPECT_TRUE(Front() && Front()->IsVisible());
}

// Shows the same rewards twice to catch state left on a reused icon. If the scale were applied to
// the previous result, the second round would give 0.25 instead of 0.5.
TEST_F(RewardsInfoPopupsTest, RewardsShownAgainKeepTheirSizeAndEventIconsLeaveWithThePopup) {
  const int64_t amount = 12500;
  // Taken before the first popup, so that the count at the end reveals both a lost icon and a
  // foreign one left behind.
  const int pooled = pool->GetTransform()->ChildCount();
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    OpenRewards({{EnumCurrencyType::Gold, 1}, {EnumCurrencyType::EventCurrency, amount}}, {});
    Shown();
    auto* rewards = FrontController<RewardsPopupController>();
    ASSERT_NE(rewards, nullptr);
    ASSERT_EQ(rewards->allIcons.size(), 2u);
    // A pooled icon starts from its own size at each showing.
    EXPECT_FLOAT_EQ(rewards->allIcons[0]->LocalScale().x, 0.5f);
    auto* event = rewards->allIcons[1]->GetGameObject()->GetComponent<EventItemIconController>();
    ASSERT_NE(event, nullptr);
    EXPECT_EQ(event->currencyValue->TextMesh()->Text(), VARNExtensions::KiloFormat(amount));
    // The event icon is not the pool's but made for the popup, so it must be gone after closing,
    // unlike the gold icon beside it.
    Engine::Handle<Engine::GameObject> eventIcon(event->GetGameObject());
    CloseFront();
    StepSeconds(0.5);
    EXPECT_FALSE(eventIcon);
  }
  // The pool holds its own icons again, and nothing the popups made.
  EXPECT_EQ(pool->GetTransform()->ChildCount(), pooled);
}

// ---- Info ---------------------------------------------------------------------------------

TEST_F(RewardsInfoPopupsTest, InfoHoldsKeyAndTouchUntilItsEntranceEnds) {
  OpenInfo({});
  EXPECT_FALSE(InputOn());
  EXPECT_TRUE(back->isLocked());
  ASSERT_TRUE(host.RunUntil([&] { return FrontController<InfoPopupController>() != nullptr; }, 50));
  auto* info = FrontController<InfoPopupController>();
  EXPECT_TRUE(back->isLocked());
  EXPECT_FALSE(InputOn());
  // Neither key nor button does anything yet.
  PressBack();
  info->buttonClose->SimulateClick();
  EXPECT_TRUE(back->isLocked());
  Shown();
  ASSERT_TRUE(Front() && Front()->IsVisible());
  EXPECT_TRUE(InputOn());
  EXPECT_EQ(back->LockCounter(), 0);
  EXPECT_EQ(info->titleLabel->TextMesh()->Text(), "Title");
  EXPECT_EQ(info->bodyLabel->TextMesh()->Text(), "Body");
  EXPECT_EQ(info->buttonLabel->TextMesh()->Text(), "Go");
}

// Three ways out share one exit but differ in the action: OK runs it, close and back do not. All
// must end with the popup destroyed, the key unlocked, input on and no back action left over.
TEST_F(RewardsInfoPopupsTest, InfoOkRunsTheActionFirstWhileCloseAndBackDoNot) {
  enum class Way { Ok, Close, Back };
  struct Case {
    Way way;
    int actionRuns;
  } cases[] = {{Way::Ok, 1}, {Way::Close, 0}, {Way::Back, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.way));
    int ran = 0;
    // Starts as true so that an action that never ran cannot pass the check for false below.
    bool exitingWhenRun = true;
    Engine::Handle<PopupController> popup;
    OpenInfo(Action([&] {
      ++ran;
      // The lock is read inside the action because the exit takes the key immediately afterwards;
      // outside, it is locked in every case.
      exitingWhenRun = back->isLocked();
    }));
    Shown();
    popup = Front();
    auto* info = FrontController<InfoPopupController>();
    ASSERT_NE(info, nullptr);
    switch (c.way) {
      case Way::Ok: info->buttonOk->SimulateClick(); break;
      case Way::Close: info->buttonClose->SimulateClick(); break;
      case Way::Back: PressBack(); break;
    }
    EXPECT_EQ(ran, c.actionRuns);
    // The action ran before the exit took the key.
    if (c.actionRuns) {
      EXPECT_FALSE(exitingWhenRun);
    }
    EXPECT_TRUE(back->isLocked());
    StepSeconds(0.6);
    Settle();
    EXPECT_FALSE(popup);
    EXPECT_EQ(back->LockCounter(), 0);
    EXPECT_TRUE(InputOn());
    EXPECT_TRUE(back->BackActions().empty());
  }
}

// ---- The shared panel animation ---------------------------------------------------------------

TEST_F(RewardsInfoPopupsTest, PanelsWaitHiddenAboveAndSmallUntilTheirEntranceBringsThemIn) {
  for (const char* name : {"VARNPopupRewards", "VARNPopupInfoNew"}) {
    SCOPED_TRACE(name);
    Engine::GameObject* root = Engine::Templates::Instantiate(std::string("Zuli2/UIPrefabs/") + name);
    ASSERT_NE(root, nullptr);
    GenericPopupTweens* tweens = root->GetComponent<RewardsPopupTweens>();
    // Each template carries one of the two animation types, so the second is tried when the first
    // is not found. Both are used through their common base.
    if (!tweens) tweens = root->GetComponent<InfoPopupTweens>();
    ASSERT_NE(tweens, nullptr);
    Engine::Transform* panel = tweens->container.Get();
    EXPECT_FALSE(panel->GetGameObject()->ActiveSelf());
    EXPECT_FLOAT_EQ(panel->LocalPosition().y, 500);
    EXPECT_FLOAT_EQ(panel->LocalScale().x, 0.7f);
    Engine::Object::Destroy(root);
    Step();
  }
}

// ---- Rate-me and tournament -------------------------------------------------------------------

TEST_F(RewardsInfoPopupsTest, RateMeShowsTheSafeContentWhileTheSwitchIsOn) {
  struct Case {
    const char* switchText;
    bool safe;
  } cases[] = {{nullptr, true}, {"true", true}, {"false", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.switchText ? c.switchText : "default");
    // A new fake for each case keeps the switch value of one case from leaking into the next.
    Quenthal::Testing::RemoteParametersFake remote;
    if (c.switchText) remote.remote["_GAME_SAFE_RATE_ME_POPUP_ENABLED"] = c.switchText;
    Engine::GameObject* root = Engine::Templates::Instantiate("Zuli2/UIPrefabs/VARNPopupRateMe");
    ASSERT_NE(root, nullptr);
    auto* rateMe = root->GetComponent<RateMePopupController>();
    // The contents are compared after a frame has run, with the switch already set before the
    // template was instantiated.
    Step();
    EXPECT_EQ(rateMe->SafeContent->ActiveSelf(), c.safe);
    EXPECT_EQ(rateMe->NotSafeContent->ActiveSelf(), !c.safe);
    // Chosen once: a later change of the switch leaves the shown popup alone.
    remote.remote["_GAME_SAFE_RATE_ME_POPUP_ENABLED"] = c.safe ? "false" : "true";
    Step();
    EXPECT_EQ(rateMe->SafeContent->ActiveSelf(), c.safe);
    Engine::Object::Destroy(root);
    Step();
  }
}

// Calls the set-up twice with the same amounts and expects one payment, so the third case raises
// diamonds by 100 and gold by 2500, not by 200 and 5000. A reward of zero hides its container.
TEST_F(RewardsInfoPopupsTest, TournamentRewardsGrantOnceAndStackTheShownRewards) {
  struct Case {
    int32_t diamonds, gold;
    bool diamondsShown, goldShown;
    // A reward shown alone sits at height 5; shown together, diamonds go to 34 and gold below them
    // to -28. The zero given for a hidden container is a filler and is not compared.
    float diamondsY, goldY;
  } cases[] = {{100, 0, true, false, 5, 0}, {0, 700, false, true, 0, 5}, {100, 2500, true, true, 34, -28}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.diamonds) + " " + std::to_string(c.gold));
    Engine::GameObject* root = Engine::Templates::Instantiate("Zuli2/UIPrefabs/VARNPopupTournamentRewards");
    ASSERT_NE(root, nullptr);
    auto* tournament = root->GetComponent<TournamentRewardsPopupController>();
    // Balances carry over from case to case, so each case measures against its own starting
    // values.
    const int32_t diamondsBefore = shared->Diamonds();
    const float goldBefore = shared->Gold();
    for (int call = 0; call < 2; ++call) tournament->Setup(c.diamonds, c.gold);
    EXPECT_EQ(shared->Diamonds(), diamondsBefore + c.diamonds);
    EXPECT_FLOAT_EQ(shared->Gold(), goldBefore + static_cast<float>(c.gold));
    EXPECT_EQ(tournament->DiamondsLabel->Text(), std::to_string(c.diamonds));
    EXPECT_EQ(tournament->GoldLabel->Text(), std::to_string(c.gold));
    EXPECT_EQ(tournament->RewardsDiamondsContainer->ActiveSelf(), c.diamondsShown);
    EXPECT_EQ(tournament->RewardsGoldContainer->ActiveSelf(), c.goldShown);
    const Engine::Vector3 d = tournament->RewardsDiamondsContainer->GetTransform()->LocalPosition();
    const Engine::Vector3 g = tournament->RewardsGoldContainer->GetTransform()->LocalPosition();
    if (c.diamondsShown) {
      EXPECT_EQ(d, (Engine::Vector3{0, c.diamondsY, 0}));
    }
    if (c.goldShown) {
      EXPECT_EQ(g, (Engine::Vector3{0, c.goldY, 0}));
    }
    Engine::Object::Destroy(root);
    Step();
  }
}

// Shows what uses up the single grant: a set-up with nothing above zero does not. In the second
// case -5 diamonds pay nothing and take nothing away, 300 gold is paid, and the later 40 and 40
// come too late.
TEST_F(RewardsInfoPopupsTest, TournamentRewardsAreGrantedByTheFirstSetUpThatHasSomethingToPay) {
  struct Case {
    const char* name;
    std::vector<std::pair<int32_t, int32_t>> setups;  // diamonds, gold
    int32_t diamondsPaid;
    float goldPaid;
  } cases[] = {
      {"nothing, then a reward", {{0, 0}, {100, 50}}, 100, 50},
      {"below one, then gold, then more", {{-5, 0}, {0, 300}, {40, 40}}, 0, 300},
      {"nothing at all", {{0, 0}, {0, -1}}, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Engine::GameObject* root = Engine::Templates::Instantiate("Zuli2/UIPrefabs/VARNPopupTournamentRewards");
    ASSERT_NE(root, nullptr);
    auto* tournament = root->GetComponent<TournamentRewardsPopupController>();
    const int32_t diamondsBefore = shared->Diamonds();
    const float goldBefore = shared->Gold();
    // The order of the pairs matters, since the first one with a positive amount decides what is
    // paid.
    for (const auto& [diamonds, gold] : c.setups) tournament->Setup(diamonds, gold);
    EXPECT_EQ(shared->Diamonds(), diamondsBefore + c.diamondsPaid);
    EXPECT_FLOAT_EQ(shared->Gold(), goldBefore + c.goldPaid);
    Engine::Object::Destroy(root);
    Step();
  }
}

}  // namespace
}  // namespace PopupTests
