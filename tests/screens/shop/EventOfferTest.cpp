/*
 * Checks the life of the timed event offer: when a run starts, how its remaining time is counted,
 * and when it ends or gives way to the next run. The offer's parameters come from a remote JSON
 * text, while the start time and the last run number live in the save. The tests move time by
 * rewriting the saved start and then starting the game again, because the remaining time is worked
 * out from the save at that point. A final test covers the choice of sub-offers and the shipped
 * parameters.
 */
#include <gtest/gtest.h>

#include <string>

#include "combat/records/StoryManager.h"
#include "config/tuning/ShopTunables.h"
#include "engine/text/DateTime.h"
#include "screens/shop/ShopManager.h"
#include "tests/screens/shop/ShopTestFixture.h"

namespace {

using namespace Quenthal;

// Only the run number and the length in seconds vary. Params(2) gives
// {"id":3,"iterator":2,"graphicId":4,"maxTime":1000}.
std::string Params(int iterator, int maxTime = 1000) {
  return R"({"id":3,"iterator":)" + std::to_string(iterator) + R"(,"graphicId":4,"maxTime":)" +
         std::to_string(maxTime) + "}";
}

// The event offer over the shop fixture; a start of the game is the shop's
// set-up of the event, the first re-basing and the preparation.
class EventOffer : public Testing::ShopFixture {
 protected:
  // Level 5 is above level 1, at which the event is switched off, so the offer can run unless a
  // test lowers the level.
  void SetUp() override {
    ShopFixture::SetUp();
    StoryManager::SetLastPassedLevelMain(5);
  }
  // The order matters: the offer is read first, the re-basing then works out its time from the
  // saved start and does so only if there is an offer, and the preparation last decides whether to
  // drop it or begin a run.
  void StartGame() {
    shop->InitEventOffer();
    shop->LoadLastUpdateTime();
    shop->PrepareEventOffer();
  }
  // Changes only the save. The shop's running countdown does not notice until LoadLastUpdateTime
  // reads the start again.
  void StartedAgo(int64_t seconds) {
    const Engine::DateTime start = Engine::DateTime::UtcNow().AddSeconds(static_cast<double>(-seconds));
    Save().SetStringFromCore(ShopManager::EventOfferTimeKey, start.ToString());
  }
  void SetBought(bool bought) {
    for (const auto& slot :
         {ShopManager::isEventOfferBoughtSlot1, ShopManager::isEventOfferBoughtSlot2, ShopManager::isEventOfferBoughtSlot3})
      slot = bought;
  }
  // One raised flag is enough, so a false result proves that all three were cleared.
  bool AnyBought() {
    return ShopManager::isEventOfferBoughtSlot1 || ShopManager::isEventOfferBoughtSlot2 ||
           ShopManager::isEventOfferBoughtSlot3;
  }
  // Gives -1 while no run has been recorded.
  int32_t LastIterator() { return Save().GetIntFromCore(ShopManager::LastEventOfferIteratorKey, -1); }
};

TEST_F(EventOffer, AFirstStartBeginsTheRunAtOnce) {
  remote.remote["_GAME_SPECIAL_OFFER_EVENT_PARAMS"] = Params(2);
  // The flags are raised beforehand, so finding them down afterwards shows that the new run
  // cleared them.
  SetBought(true);
  StartGame();
  ASSERT_TRUE(shop->currentEventOffer);
  EXPECT_EQ(shop->currentEventOffer->iterator, 2);
  EXPECT_EQ(shop->GetTimeToEndEventOffer(), 1000);
  EXPECT_EQ(LastIterator(), 2);
  EXPECT_FALSE(AnyBought());
  EXPECT_FALSE(Save().GetStringFromCore(ShopManager::EventOfferTimeKey, "").empty()) << "its start is saved";
}

TEST_F(EventOffer, ARaisedRunNumberWaitsForTheRunningOfferToEnd) {
  remote.remote["_GAME_SPECIAL_OFFER_EVENT_PARAMS"] = Params(4);
  StartGame();
  SetBought(true);
  // With 100 s of the 1000 s run gone, 900 s remain.
  StartedAgo(100);

  // Run 5 is announced while run 4 has 900 s left.
  remote.remote["_GAME_SPECIAL_OFFER_EVENT_PARAMS"] = Params(5);
  StartGame();
  ASSERT_TRUE(shop->currentEventOffer) << "the running offer stays";
  EXPECT_EQ(shop->currentEventOffer->iterator, 5) << "with the new parameters";
  // The tolerance of 2 s covers the clock moving on between saving the start and reading it back.
  EXPECT_NEAR(shop->GetTimeToEndEventOffer(), 900, 2) << "counted from the old start";
  EXPECT_EQ(LastIterator(), 4);
  EXPECT_TRUE(AnyBought());

  // Its time runs out while the game runs.
  shop->UpdateTimers(905);
  EXPECT_FALSE(shop->currentEventOffer);

  // The next start begins run 5.
  StartedAgo(1001);
  StartGame();
  ASSERT_TRUE(shop->currentEventOffer);
  EXPECT_EQ(LastIterator(), 5);
  EXPECT_EQ(shop->GetTimeToEndEventOffer(), 1000) << "a whole run";
  EXPECT_FALSE(AnyBought()) << "a new run starts unbought";
}

TEST_F(EventOffer, StoryLevelOneSwitchesTheEventOff) {
  remote.remote["_GAME_SPECIAL_OFFER_EVENT_PARAMS"] = Params(3);
  // Leaves a saved start behind, so there is something for the switched-off event to clear.
  StartedAgo(10);
  StoryManager::SetLastPassedLevelMain(1);
  StartGame();
  EXPECT_FALSE(shop->currentEventOffer);
  EXPECT_EQ(LastIterator(), -1) << "no run started";
  // Its start was cleared; the re-basing then wrote the moment it ran at.
  StoryManager::SetLastPassedLevelMain(1);
  // Only the first of the three start-up steps runs here, so the cleared start can be seen before
  // the re-basing writes to it.
  shop->InitEventOffer();
  EXPECT_EQ(shop->currentEventOffer->iterator, -1);
  EXPECT_EQ(Save().GetStringFromCore(ShopManager::EventOfferTimeKey, "<none>"), "");
}

TEST_F(EventOffer, AnOverRunIsDroppedAndNotReBasedOnResume) {
  remote.remote["_GAME_SPECIAL_OFFER_EVENT_PARAMS"] = Params(6);
  StartGame();
  // 5000 s against a run of 1000 s leaves about -4000 s. The run number is still 6, so no new run
  // may replace the ended one.
  StartedAgo(5000);
  StartGame();
  EXPECT_FALSE(shop->currentEventOffer) << "run 6 is over";
  const float over = shop->GetTimeToEndEventOffer();
  EXPECT_LT(over, 0);

  // Re-basing on this start would give about 990 s. The exact comparison below shows that the old
  // negative value was left untouched.
  StartedAgo(10);
  shop->LoadLastUpdateTime();
  EXPECT_EQ(shop->GetTimeToEndEventOffer(), over) << "no offer, so no re-basing";
  EXPECT_FALSE(shop->currentEventOffer);
}

TEST_F(EventOffer, TheCardsShowThreeSubOffersBySpenderLevel) {
  ShopEventOffer offer;
  struct Case {
    int32_t level;
    int32_t ids[3];
  };
  // The first id is the level plus 21, with the level held between 2 and 4: level 3 gives 24,
  // while level 1 counts as 2 and level 5 as 4. The other two ids follow on from it.
  for (const Case& c : {Case{1, {23, 24, 25}}, Case{2, {23, 24, 25}}, Case{3, {24, 25, 26}}, Case{4, {25, 26, 27}},
                        Case{5, {25, 26, 27}}}) {
    SCOPED_TRACE(c.level);
    int32_t ids[3];
    offer.SubOffers(c.level, ids);
    EXPECT_EQ(ids[0], c.ids[0]);
    EXPECT_EQ(ids[1], c.ids[1]);
    EXPECT_EQ(ids[2], c.ids[2]);
  }
  const std::optional<ShopEventOffer> shipped =
      ShopEventOffer::FromJson(PMBindings::Tuning::Shop::SPECIAL_OFFER_EVENT_PARAMS.defaultValue);
  ASSERT_TRUE(shipped);
  EXPECT_EQ(shipped->iterator, -1);
  // 259200 s is three days.
  EXPECT_EQ(shipped->maxTime, 259200);
  EXPECT_EQ(shipped->graphicId, 3);
}

}  // namespace
