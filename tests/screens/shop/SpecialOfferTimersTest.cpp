// The offers' timers: the frame step on real time, expiry, the re-basing on
// the server time at load and resume, and the start-up wait.

#include <gtest/gtest.h>

#include <cmath>

#include "engine/text/DateTime.h"
#include "engine/text/TimeSpan.h"
#include "engine/core/Time.h"
#include "net/server/MultiplayerState.h"
#include "state/SharedManager.h"
#include "tests/screens/shop/ShopTestFixture.h"

namespace {

using namespace Quenthal;

// Checks how an offer's remaining seconds move along two paths: the frame step, which counts down
// and removes what has run out, and the re-basing, which takes off the time since a saved moment.
// LoadLastUpdateTime re-bases directly, Init does so after a wait of about a second, and
// OnApplicationPause does so on a resume once the game is loaded. The list and the saved moment
// belong together, so both are written before a manager first reads them. Tests that skip the load
// set the _timeToEndSpecialOffer_set flag by hand to let the timers run.
class SpecialOfferTimers : public Testing::ShopFixture {
 protected:
  // A list saved at a moment `secondsAgo` before now.
  void SaveList(const std::string& pairs, double secondsAgo) {
    // The seconds in the pairs are those left at the saved moment, not now: "12,100" saved 200
    // seconds ago is already 100 seconds over.
    Save().SetStringFromCore(ShopManager::SpecialOffersKey, pairs);
    const Engine::DateTime then = Engine::DateTime::UtcNow().AddSeconds(-secondsAgo);
    Save().SetStringFromCore(ShopManager::SaveTimeKey, then.ToString());
    Save().SetStringFromCore(ShopManager::TimeWithoutOfferKey, then.ToString());
  }
  std::vector<EnumSpecialOffers> Ids() { return shop->GetCurrentSpecialOffers(); }
};

TEST_F(SpecialOfferTimers, AnOfferThatRanOutWhileClosedGoesInTheFirstFrameAfterTheRebasing) {
  // The new land of the top tier takes more than 1 off, so the floor shows.
  const int32_t reduce = (*ShopManager::OfferByPosition(12))["spenderValueReduce"].AsInt();
  ASSERT_GT(reduce, 1);
  // The charge is the offer's reduction, floored at 0: reduce + 4 leaves 4, while reduce - 1 and 0
  // both end at 0.
  const struct {
    int32_t spenderBefore, spenderAfter;
  } cases[] = {{reduce + 4, 4}, {reduce - 1, 0}, {0, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.spenderBefore);
    SaveList("12,100,13,5000", 200);
    auto* loaded = Engine::GameObject::Create("Loaded")->AddComponent<ShopManager>();
    loaded->spenderValue = c.spenderBefore;
    // The spender value is set before the re-basing, so a charge made too early would show up as
    // well.
    loaded->LoadLastUpdateTime();
    // The timer may go below 0: 100 - 200 gives -100. Re-basing only moves the numbers, and
    // removing is left to the frame step.
    EXPECT_LE(loaded->GetTimeToEndSpecialOffer(0), -100);
    EXPECT_NEAR(loaded->GetTimeToEndSpecialOffer(1), 4800, 1);
    EXPECT_EQ(loaded->GetCurrentSpecialOffers().size(), 2u) << "not before the frame";
    loaded->UpdateTimers(0.016f);
    EXPECT_EQ(loaded->GetCurrentSpecialOffers(), std::vector{EnumSpecialOffers::offerUpgradeSpender1});
    EXPECT_EQ(loaded->spenderValue, c.spenderAfter);
    // The saved seconds are those left at the saved re-basing time.
    const std::string saved = Save().GetStringFromCore(ShopManager::SpecialOffersKey, "");
    // 5000 - 200 leaves 4800; 4799 allows for slightly more than 200 seconds having passed.
    EXPECT_TRUE(saved == "13,4800" || saved == "13,4799") << saved;
    Engine::Object::Destroy(loaded->GetGameObject());
    host->Step();
  }
}

TEST_F(SpecialOfferTimers, PairsSavedWithoutAMomentStillGetTheirTimers) {
  Save().SetStringFromCore(ShopManager::SpecialOffersKey, "2,300,13,40");
  shop->LoadLastUpdateTime();
  // With no saved moment there is no elapsed time to take off, so both timers start at their saved
  // seconds.
  EXPECT_EQ(shop->GetTimeToEndSpecialOffer(0), 300);
  EXPECT_EQ(shop->GetTimeToEndSpecialOffer(1), 40);
  // The load writes the moment itself, so the next load has something to measure from.
  EXPECT_FALSE(Save().GetStringFromCore(ShopManager::SaveTimeKey, "").empty());
  // This step takes offer 13 from 40 to -1 but does not remove it. The step after it sees the
  // timer below 0, while offer 2 still has about 259 seconds.
  shop->UpdateTimers(41);
  shop->UpdateTimers(0.01f);
  EXPECT_EQ(Ids(), std::vector{EnumSpecialOffers::offerHelpWarriorSmall});
}

TEST_F(SpecialOfferTimers, ASavedMomentThatDoesNotParseOrLiesAheadAddsNoTime) {
  // The second text has the shape of a moment but a month 13. The third lies 30 days ahead: a
  // plain subtraction would add 2,592,000 seconds to the 500.
  const std::string cases[] = {"not a moment", "2027-13-45 99:99:99",
                               Engine::DateTime::UtcNow().AddSeconds(86400 * 30).ToString()};
  for (const std::string& moment : cases) {
    SCOPED_TRACE(moment);
    Save().SetStringFromCore(ShopManager::SpecialOffersKey, "13,500");
    Save().SetStringFromCore(ShopManager::SaveTimeKey, moment);
    auto* loaded = Engine::GameObject::Create("Loaded")->AddComponent<ShopManager>();
    // Load, then two resumes: the timer never grows past its saved seconds.
    for (int rebase = 0; rebase < 3; ++rebase) {
      loaded->LoadLastUpdateTime();
      EXPECT_NEAR(loaded->GetTimeToEndSpecialOffer(0), 500, 1) << rebase;
    }
    const auto saved = Engine::DateTime::Parse(Save().GetStringFromCore(ShopManager::SaveTimeKey, ""));
    ASSERT_TRUE(saved.has_value()) << "rewritten as a moment";
    // The bad moment is replaced by the present one, so one ahead of the clock does not last past
    // the first load.
    EXPECT_LE(*saved, Engine::DateTime::UtcNow().AddSeconds(1));
    Engine::Object::Destroy(loaded->GetGameObject());
    host->Step();
  }
}

TEST_F(SpecialOfferTimers, TwoOffersEndingInOneFrameGoInTwoFramesTheLaterFirst) {
  // No load runs in this test, so the flag is set by hand to let the frame steps count.
  shop->_timeToEndSpecialOffer_set = true;
  shop->AddNewSpecialOffer(0, false);
  shop->AddNewSpecialOffer(13, false);
  shop->AddNewSpecialOffer(2, false);
  // A million seconds is meant to outlast all three offers, so a single step brings them all below
  // 0.
  shop->UpdateTimers(1e6f);
  EXPECT_EQ(Ids().size(), 3u) << "counted down, not yet noticed";
  shop->UpdateTimers(0.01f);
  // One offer goes per frame, from the end of the list: 2 first, then 13, then 0. Removing the
  // last one leaves the positions of the others and their timers as they were.
  EXPECT_EQ(Ids(), (std::vector{EnumSpecialOffers::welcomeOfferSmall, EnumSpecialOffers::offerUpgradeSpender1}));
  shop->UpdateTimers(0.01f);
  EXPECT_EQ(Ids(), std::vector{EnumSpecialOffers::welcomeOfferSmall});
  shop->UpdateTimers(0.01f);
  EXPECT_TRUE(Ids().empty());
}

TEST_F(SpecialOfferTimers, NothingExpiresDuringTheFirstSecondAfterInit) {
  // The offer had 10 seconds left a minute ago, so it is long over. Only the start-up wait keeps
  // it in the list.
  SaveList("4,10", 60);
  shop->Init();
  host->StepSeconds(0.8);
  EXPECT_EQ(Ids(), std::vector{EnumSpecialOffers::offerHelpMageSmall});
  EXPECT_FALSE(shop->_timeToEndSpecialOffer_set);
  // This brings the total to 1.3 seconds, enough for the wait to end, the re-basing to run and one
  // more frame to remove the offer.
  host->StepSeconds(0.5);
  EXPECT_TRUE(shop->_timeToEndSpecialOffer_set);
  EXPECT_TRUE(Ids().empty()) << "removed in the frame after the re-basing";
}

TEST_F(SpecialOfferTimers, TheStartUpWaitPresentsTheFirstOfferAndDropsEventSubOffers) {
  Save().SetStringFromCore(ShopManager::SpecialOffersKey, "6,5000,13,5000");
  shop->Init();
  host->StepSeconds(1.3);
  // The first offer of the saved list is presented, though nothing was added in this session.
  EXPECT_EQ(shop->justAddedSpecialOfferId, 6);

  // Event sub-offers left over go, and with them the offer to present.
  Save().SetStringFromCore(ShopManager::SpecialOffersKey, "24,5000,6,5000");
  shop->justAddedSpecialOfferId = -1;
  auto* later = Engine::GameObject::Create("Later")->AddComponent<ShopManager>();
  later->Init();
  host->StepSeconds(1.3);
  // 24 is an event sub-offer and goes, while 6 keeps its place. It is now the first offer, yet it
  // is not presented.
  EXPECT_EQ(later->GetCurrentSpecialOffers(), std::vector{EnumSpecialOffers::offerHelpArcherBig});
  EXPECT_EQ(later->justAddedSpecialOfferId, -1);
}

TEST_F(SpecialOfferTimers, TheFrameStepRunsOnRealTimeAndTellsWholeSecondsOnly) {
  int changes = 0;
  shop->OnSpecialOfferTimeChange.Add([&] { ++changes; });
  shop->_timeToEndSpecialOffer_set = true;
  shop->AddNewSpecialOffer(0, false);
  const float start = shop->GetTimeToEndSpecialOffer(0);
  // With a time scale of 0 the game's own time stands still, so any countdown seen here comes from
  // real time.
  Engine::Time::SetTimeScale(0);
  host->StepSeconds(2.0);
  Engine::Time::SetTimeScale(1);
  EXPECT_NEAR(shop->GetTimeToEndSpecialOffer(0), start - 2.0f, 0.15f) << "a paused game still counts down";
  // Two seconds cross two whole-second marks, and the upper bound leaves room for one more call.
  // Telling listeners on every frame would go far past 3.
  EXPECT_GE(changes, 2);
  EXPECT_LE(changes, 3);
}

TEST_F(SpecialOfferTimers, LongWithoutOffersAddsAnUpgradeAndAHelpOffer) {
  // The limit is 100 seconds and the saved moment lies 500 back, so the load itself must add the
  // offers.
  shop->maxTimeWithoutOffer = 100;
  shop->levelForWelcomeOffer = -1;
  Save().SetStringFromCore(ShopManager::TimeWithoutOfferKey,
                           Engine::DateTime::UtcNow().AddSeconds(-500).ToString());
  random->PushInts({0, 10, 0});  // upgrade (not items), small help, first slot
  random->PushValue(0.1f);       // no spender raise
  shop->LoadLastUpdateTime();
  EXPECT_EQ(Ids(), (std::vector{EnumSpecialOffers::offerUpgradeSpender1, EnumSpecialOffers::offerHelpWarriorSmall}));
  // The help offer is added last, so it is the one to show.
  EXPECT_EQ(shop->justAddedSpecialOfferId, 2);

  while (!Ids().empty()) shop->RemoveSpecialOfferAt(0, false);
  // 60 seconds is below the limit of 100 and adds nothing; the second step makes it 120 and passes
  // it.
  shop->UpdateTimers(60);
  EXPECT_TRUE(Ids().empty());
  // The other branch of each draw: 1 picks items instead of the upgrade, 99 picks the big help
  // offer, and 0 is again the first slot.
  random->PushInts({1, 99, 0});
  random->PushValue(0.1f);
  shop->UpdateTimers(60);
  EXPECT_EQ(Ids(), (std::vector{EnumSpecialOffers::offerItemsAndCurrencySpender1, EnumSpecialOffers::offerHelpWarriorBig}));
}

TEST_F(SpecialOfferTimers, AResumeAfterTheGameLoadedRebasesEveryTimer) {
  shop->_timeToEndSpecialOffer_set = true;
  shop->AddNewSpecialOffer(13, false);
  const Engine::DateTime then = Engine::DateTime::UtcNow().AddSeconds(-300);
  Save().SetStringFromCore(ShopManager::SaveTimeKey, then.ToString());
  OPLUX::MultiplayerState::remainingDayTime = 1234;
  shop->OnApplicationPause(false);
  // The resume came before there was a game state, so the server's remaining day time was not
  // taken over.
  EXPECT_EQ(shop->GetTimeToNextDeals(), ShopManager::NoTimer) << "no game state: not loaded";

  auto* shared = Engine::GameObject::Create("SharedManager")->AddComponent<SharedManager>();
  shared->GameLoaded = true;
  shop->OnApplicationPause(false);
  // The 300 seconds since the saved moment come off the full time, with 1 second of slack.
  EXPECT_NEAR(shop->GetTimeToEndSpecialOffer(0), (*ShopManager::OfferByPosition(13))["availabilityTime"].AsInt() - 300, 1);
  EXPECT_EQ(shop->GetTimeToNextDeals(), 1234);
  // The moment moves forward with the re-basing; otherwise the next resume would take the same 300
  // seconds off again.
  EXPECT_GT(Engine::DateTime::Parse(Save().GetStringFromCore(ShopManager::SaveTimeKey, "")).value(), then);
}

TEST_F(SpecialOfferTimers, AnOfferAddedAfterTheRebasingKeepsItsWholeTimeAtTheNextLoad) {
  const int32_t availability = (*ShopManager::OfferByPosition(13))["availabilityTime"].AsInt();
  const Engine::DateTime rebased = Engine::DateTime::UtcNow().AddSeconds(-200);
  Save().SetStringFromCore(ShopManager::SaveTimeKey, rebased.ToString());
  shop->_timeToEndSpecialOffer_set = true;
  // The saved moment is already 200 seconds old when the offer is added. The next load takes those
  // 200 seconds off, so they have to be made up when the offer is saved.
  shop->AddNewSpecialOffer(13, false);
  EXPECT_EQ(shop->GetTimeToEndSpecialOffer(0), availability);

  auto* loaded = Engine::GameObject::Create("Loaded")->AddComponent<ShopManager>();
  loaded->LoadLastUpdateTime();
  EXPECT_NEAR(loaded->GetTimeToEndSpecialOffer(0), availability, 1) << "the 200 s before it was added are not its";
  Engine::Object::Destroy(loaded->GetGameObject());
}

TEST_F(SpecialOfferTimers, TimeSpentSuspendedIsCountedOnceByTheResume) {
  auto* shared = Engine::GameObject::Create("SharedManager")->AddComponent<SharedManager>();
  shared->GameLoaded = true;
  Save().SetStringFromCore(ShopManager::SpecialOffersKey, "13,500");
  // No moment is saved yet, so this load keeps the full 500 and starts the timers.
  shop->LoadLastUpdateTime();
  host->StepSeconds(1);
  const float before = shop->GetTimeToEndSpecialOffer(0);
  // A phone suspends the game: no frames run for 100 s, then it resumes.
  host->GetRuntime().SetPaused(true);
  // The clock jumps without a frame, so the next frame could see the whole gap as its own length.
  host->Clock().Advance(100);
  Save().SetStringFromCore(ShopManager::SaveTimeKey, Engine::DateTime::UtcNow().AddSeconds(-100).ToString());
  host->GetRuntime().SetPaused(false);
  // 500 - 100 gives 400, and the tolerance takes in the second played before.
  EXPECT_NEAR(shop->GetTimeToEndSpecialOffer(0), 400, 1) << "re-based on the server time";
  host->Step();
  // If the frame counted the gap as well, about 300 would be left.
  EXPECT_NEAR(shop->GetTimeToEndSpecialOffer(0), 400, 1) << "not counted a second time by the frame";
  // This shows that frames do lower the timer here, so the check above is not passed by a timer
  // that stands still.
  EXPECT_LT(before, 500.0f) << "the frames before ran";
}

}  // namespace
