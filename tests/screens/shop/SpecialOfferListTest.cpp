// The special-offer list: the add rules, the new-land queue, removal with
// its spender-value change, and the saved forms.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "balance/loader/ShopDataHandler.h"
#include "balance/utils/CharactersManager.h"
#include "balance/utils/Converters.h"
#include "combat/records/StoryManager.h"
#include "state/SharedManager.h"
#include "tests/screens/shop/ShopTestFixture.h"
#include "tests/support/LogCapture.h"

namespace {

using namespace Quenthal;

// Drives the shop manager's offer list through its public calls and compares the ids it holds with
// the text it leaves in the cloud save and on the device. A list is read from the save the first
// time it is asked for, so a case writes its text first and then asks, often through a second
// manager that has read nothing yet. Removing an offer can change the spender value and can pull
// the next entry out of the new-land queue. Draws come from the fixture's scripted source, so each
// case has to script them before the call that uses them.
class SpecialOfferList : public Testing::ShopFixture {
 protected:
  // Asking for the list is also what loads it, so the first call in a test fixes which saved text
  // this manager works from.
  std::vector<int32_t> Ids() {
    std::vector<int32_t> ids;
    for (const EnumSpecialOffers id : shop->GetCurrentSpecialOffers()) ids.push_back(static_cast<int32_t>(id));
    return ids;
  }
  // The spender level without a random raise: the first draw stays low.
  void SpenderLevel(int32_t bestCost) {
    // The level is worked out from the best cost in the cloud save plus one draw. The 0.1 must be
    // pushed anew for every call that works the level out, as a draw is used up once taken.
    Save().SetIntFromCore(ShopManager::CurrentCostValueKey, bestCost);
    random->PushValue(0.1f);
  }
  // The full running time a newly added offer starts with. The id must be one the data set holds,
  // since the result is dereferenced unchecked.
  int32_t Availability(int32_t id) { return (*ShopManager::OfferByPosition(id))["availabilityTime"].AsInt(); }
};

TEST_F(SpecialOfferList, AnAddedOfferIsSavedCountedAndShownWhenAsked) {
  // A cloud without the list falls back on the device's copy.
  Save().SetString(ShopManager::SpecialOffersKey, "4,30");
  // The text is a run of id,seconds pairs, so "4,30" is offer 4 with 30 seconds left. The fixture
  // made this manager before the text was written, which works because the list is read only when
  // asked for.
  EXPECT_EQ(Ids(), std::vector<int32_t>{4});
  shop->RemoveSpecialOfferAt(0, false);
  // The "?" fallback tells a key that holds an empty text from a key that is missing.
  EXPECT_EQ(Save().GetString(ShopManager::SpecialOffersKey, "?"), "") << "the device copy follows";

  shop->AddWelcomeOffer();
  // The big welcome offer goes in first and the small one after it, which is why the small one
  // ends up as the offer to show.
  EXPECT_EQ(Ids(), (std::vector<int32_t>{1, 0}));
  EXPECT_EQ(shop->justAddedSpecialOfferId, 0) << "the small one is shown";
  // Only the two offers added here count; offer 4, which came from the save, does not.
  EXPECT_EQ(Save().GetIntFromCore(ShopManager::OffersAddedKey, 0), 2);
  EXPECT_EQ(Save().GetStringFromCore(ShopManager::SpecialOffersKey, ""),
            "1," + std::to_string(Availability(1)) + ",0," + std::to_string(Availability(0)));
  // No frame has run since the adding, so both timers still hold their full time, in the same
  // order as the ids.
  EXPECT_EQ(shop->_timeToEndSpecialOffer,
            (std::vector<float>{static_cast<float>(Availability(1)), static_cast<float>(Availability(0))}));

  // A later manager reads the list back.
  auto* later = Engine::GameObject::Create("Shop2")->AddComponent<ShopManager>();
  EXPECT_EQ(later->GetCurrentSpecialOffers(),
            (std::vector{EnumSpecialOffers::welcomeOfferBig, EnumSpecialOffers::welcomeOfferSmall}));
}

// A damaged or hand-edited save: each offer runs once, one the data set does
// not hold is dropped, with a single warning, and the stored text stays as
// it was until the list itself changes.
TEST_F(SpecialOfferList, ASavedListKeepsEachKnownOfferOnceAndWarnsOnce) {
  // In the second case the pairs 4/30, 1/20, 4/10, 0/5 and 1/7 leave 4, 1 and 0: the first pair of
  // each id wins and the order stays. In the third, -1, 38 and 100000 are not in the data set, so
  // only 2 is left.
  const struct {
    const char* name;
    std::string saved;
    std::vector<int32_t> ids;
  } cases[] = {
      {"ten thousand repeats", [] {
         std::string text = "1,1";
         for (int i = 1; i < 10'000; ++i) text += ",1,1";
         return text;
       }(),
       {1}},
      {"repeats among others", "4,30,1,20,4,10,0,5,1,7", {4, 1, 0}},
      {"unknown and negative ids", "-1,30,38,30,100000,4,2,60", {2}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Save().SetStringFromCore(ShopManager::SpecialOffersKey, c.saved);
    // The capture starts before the manager is made, so a warning given at any point of its
    // loading is counted.
    Testing::LogCapture log;
    auto* later = Engine::GameObject::Create("Shop2")->AddComponent<ShopManager>();
    std::vector<int32_t> ids;
    for (const EnumSpecialOffers id : later->GetCurrentSpecialOffers()) ids.push_back(static_cast<int32_t>(id));
    EXPECT_EQ(ids, c.ids);
    EXPECT_EQ(log.Count(Engine::LogType::Warning), 1u);
    // Loading cleans only the list in memory; the save keeps the text with its repeats and unknown
    // ids.
    EXPECT_EQ(Save().GetStringFromCore(ShopManager::SpecialOffersKey, ""), c.saved);
    Engine::Object::Destroy(later->GetGameObject());
  }
}

// A list read before the shop's data is there keeps what it cannot check
// yet; once the data arrives, the ids it does not hold are dropped.
TEST_F(SpecialOfferList, AListReadBeforeTheShopDataDropsItsUnknownOffersOnceTheDataArrives) {
  Save().SetStringFromCore(ShopManager::SpecialOffersKey, "4,30,100000,5,2,60");
  auto data = std::move(ShopDataHandler::Instance()->jsonParsedData);
  // A move alone does not promise to leave the member empty; the reset makes the data count as
  // absent.
  ShopDataHandler::Instance()->jsonParsedData.reset();
  auto* early = Engine::GameObject::Create("Shop2")->AddComponent<ShopManager>();
  std::vector<int32_t> ids;
  for (const EnumSpecialOffers id : early->GetCurrentSpecialOffers()) ids.push_back(static_cast<int32_t>(id));
  // 100000 stays for now: without the data set an unknown id cannot be told from a known one.
  EXPECT_EQ(ids, (std::vector<int32_t>{4, 100000, 2}));
  ShopDataHandler::Instance()->jsonParsedData = std::move(data);
  Testing::LogCapture log;
  // The same manager is asked again, so the late check runs on the list already in memory, not on
  // a new reading of the save.
  ids.clear();
  for (const EnumSpecialOffers id : early->GetCurrentSpecialOffers()) ids.push_back(static_cast<int32_t>(id));
  EXPECT_EQ(ids, (std::vector<int32_t>{4, 2}));
  EXPECT_EQ(log.Count(Engine::LogType::Warning), 1u);
  early->GetCurrentSpecialOffers();
  EXPECT_EQ(log.Count(Engine::LogType::Warning), 1u) << "checked once";
  EXPECT_EQ(Save().GetStringFromCore(ShopManager::SpecialOffersKey, ""), "4,30,100000,5,2,60");
}

TEST_F(SpecialOfferList, NoOfferBeyondTheDataSetOrAnEventSubOfferIsAdded) {
  // -1, 38 and 100 lie outside the data set, while 23 and 27 are the first and last of the event
  // sub-offers, which do exist but may not run on their own.
  for (const int32_t id : {-1, 23, 27, 38, 100}) shop->AddNewSpecialOffer(id, true);
  EXPECT_TRUE(Ids().empty());
  EXPECT_EQ(shop->justAddedSpecialOfferId, -1);
}

TEST_F(SpecialOfferList, AFullListTakesNoFourthOfferAndQueuesANewLand) {
  shop->AddNewSpecialOffer(0, false);
  shop->AddNewSpecialOffer(2, false);
  shop->AddNewSpecialOffer(13, false);
  // The list holds three offers at most. This one asks to be shown, yet it must neither enter the
  // list nor become the offer to show.
  shop->AddNewSpecialOffer(5, true);
  EXPECT_EQ(Ids(), (std::vector<int32_t>{0, 2, 13}));
  EXPECT_EQ(shop->justAddedSpecialOfferId, -1);
  shop->AddNewLandOffer();
  EXPECT_EQ(Ids(), (std::vector<int32_t>{0, 2, 13}));
  EXPECT_EQ(shop->newLandOffersForAdd(), std::vector<int32_t>{0}) << "the story tier waits";
  // The queue is kept on the device, so it is read with GetString and not from the cloud save.
  EXPECT_EQ(Save().GetString(ShopManager::NewLandQueueKey, ""), "0");
}

TEST_F(SpecialOfferList, ANewLandAlreadyActiveIsQueuedInsteadOfAddedTwice) {
  auto* shared = Engine::GameObject::Create("SharedManager")->AddComponent<SharedManager>();
  // The tier is what the queue stores, so a value other than 0 makes it plain that the entry is
  // the tier 3 and not the offer id 8.
  shared->SetCurrentArenaLevel(35);  // story tier 3
  shop->AddNewSpecialOffer(8, false);
  shop->AddNewSpecialOffer(8, true);
  shop->AddNewSpecialOffer(0, false);
  // An ordinary offer that is already active is dropped, while a repeated new land is queued.
  shop->AddNewSpecialOffer(0, false);
  EXPECT_EQ(Ids(), (std::vector<int32_t>{8, 0}));
  EXPECT_EQ(shop->justAddedSpecialOfferId, -1) << "the second new land is not shown";
  EXPECT_EQ(shop->newLandOffersForAdd(), std::vector<int32_t>{3}) << "only the new land waits, with its tier";
  // The queued land and the dropped repeat do not raise the counter; it stands at the two offers
  // that entered the list.
  EXPECT_EQ(Save().GetIntFromCore(ShopManager::OffersAddedKey, 0), 2);
}

TEST_F(SpecialOfferList, TheNewLandOffersFollowTheSpenderLevelAndTheRoll) {
  // Costs 0, 5, 15, 30 and 60 give levels 0 to 4, and the new land is 8 plus the level. Below the
  // top level a roll up to 50 puts offer 19 plus the level before it: cost 5 with roll 50 gives
  // 20, 9. Otherwise the land comes first and 17 plus the level follows: roll 51 gives 9, 18. At
  // cost 60 even roll 0 takes this second form.
  const struct {
    int32_t bestCost;
    int32_t roll;
    std::vector<int32_t> added;
  } cases[] = {
      {0, 0, {19, 8}},     {5, 50, {20, 9}},  {5, 51, {9, 18}},   {15, 10, {21, 10}},
      {15, 90, {10, 19}},  {30, 0, {22, 11}}, {30, 99, {11, 20}}, {60, 0, {12, 21}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("best cost " + std::to_string(c.bestCost) + ", roll " + std::to_string(c.roll));
    while (!Ids().empty()) shop->RemoveSpecialOfferAt(0, false);
    random->PushInt(c.roll);
    SpenderLevel(c.bestCost);
    shop->AddNewLandOffer();
    EXPECT_EQ(Ids(), c.added);
    // The index finds the new land in the pair: second when the roll is at most 50 and the cost is
    // below the top level, first otherwise.
    EXPECT_EQ(shop->justAddedSpecialOfferId, c.added[c.roll <= 50 && c.bestCost < 50 ? 1 : 0]) << "the new land shows";
  }
  // Without room for two, the offer before the new land is left out.
  while (!Ids().empty()) shop->RemoveSpecialOfferAt(0, false);
  shop->AddNewSpecialOffer(0, false);
  shop->AddNewSpecialOffer(1, false);
  // With room for both, roll 50 at cost 5 would add 20 and then 9. Two places are taken, so 20
  // gives way and the land gets the last one.
  random->PushInt(50);
  SpenderLevel(5);
  shop->AddNewLandOffer();
  EXPECT_EQ(Ids(), (std::vector<int32_t>{0, 1, 9}));
}

TEST_F(SpecialOfferList, RemovingPaysOrChargesTheSpenderValueOfTheOfferRemoved) {
  const int32_t value = (*ShopManager::OfferByPosition(13))["spenderValue"].AsInt();
  const int32_t reduce = (*ShopManager::OfferByPosition(2))["spenderValueReduce"].AsInt();
  // The reduction must be above 0, or the start value of one less than it would be negative and
  // the floor would not be tested.
  ASSERT_GT(reduce, 0);
  shop->AddNewSpecialOffer(13, false);
  shop->AddNewSpecialOffer(2, false);
  shop->AddNewSpecialOffer(2, false);  // already active: not added again
  shop->RemoveSpecialOfferByID(EnumSpecialOffers::offerUpgradeSpender1);
  EXPECT_EQ(shop->spenderValue, value) << "bought or removed by id";
  shop->spenderValue = reduce - 1;
  // Offer 13 is gone, so index 0 is now offer 2. The value is one short of the reduction, and the
  // difference of -1 is raised to 0.
  shop->RemoveSpecialOfferAt(0, true);
  EXPECT_EQ(shop->spenderValue, 0) << "an expired offer never takes it below 0";
  EXPECT_TRUE(Ids().empty());
  // An index past the end and an id that is not active are both ignored.
  shop->RemoveSpecialOfferAt(3, true);
  shop->RemoveSpecialOfferByID(EnumSpecialOffers::welcomeOfferBig);
  EXPECT_EQ(shop->spenderValue, 0) << "nothing removed, nothing changed";
}

TEST_F(SpecialOfferList, RemovalMovesTheNewLandQueueOn) {
  // A queue entry of 100 or more names an offer directly, as 100 plus its id: 105 is offer 5, and
  // it goes ahead of the 2 that stands before it. A smaller entry is a tier waiting to become a
  // new land. One removal uses up at most one entry, so in the first case the 2 stays although
  // there is room.
  const struct {
    const char* name;
    const char* list;
    const char* queue;
    std::vector<int32_t> after;
    std::vector<int32_t> queueAfter;
  } cases[] = {
      {"a direct entry is added at once", "0,100", "2,105", {5}, {2}},
      {"a new land first keeps the queue waiting", "0,100,9,100", "2", {9}, {2}},
      {"so does a new land second", "0,100,13,100,9,100", "2", {13, 9}, {2}},
      {"otherwise the first entry becomes a new land", "0,100,13,100", "2,3", {13, 19, 8}, {3}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Save().SetStringFromCore(ShopManager::SpecialOffersKey, c.list);
    Save().SetString(ShopManager::NewLandQueueKey, c.queue);
    auto* fresh = Engine::GameObject::Create("Fresh")->AddComponent<ShopManager>();
    int changes = 0;
    fresh->OnSpecialOfferTimeChange.Add([&] { ++changes; });
    // Only the case that ends with three offers turns an entry into a new land, and only that path
    // draws a roll and a spender value.
    if (c.after.size() == 3) {
      random->PushInt(0);
      SpenderLevel(0);
    }
    fresh->RemoveSpecialOfferAt(0, false);
    // A draw left over here would be taken by the next case and change its outcome.
    EXPECT_EQ(random->PendingInts() + random->PendingValues(), 0u);
    std::vector<int32_t> ids;
    for (const EnumSpecialOffers id : fresh->GetCurrentSpecialOffers()) ids.push_back(static_cast<int32_t>(id));
    EXPECT_EQ(ids, c.after);
    EXPECT_EQ(fresh->newLandOffersForAdd(), c.queueAfter);
    // Listeners hear once about the whole removal, even when the queue adds two offers in the same
    // call.
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(fresh->justAddedSpecialOfferId, c.after.size() == 3 ? 8 : -1) << "only a new land shows";
    Engine::Object::Destroy(fresh->GetGameObject());
    host->Step();
  }
}

TEST_F(SpecialOfferList, AHelpOfferNeedsLostTriesAPassedLevelAndTheRoll) {
  // The slot draw picks one of these three party heroes, and the hero decides which help offer is
  // added.
  CharactersManager::SetfirstCharacterID(0);
  CharactersManager::SetsecondCharacterID(1);
  CharactersManager::SetthirdCharacterID(2);
  // Each case scripts only the draws it reaches: the roll, then the slot.
  const struct {
    const char* name;
    int32_t tries, level;
    std::vector<int32_t> draws;
    bool added;
  } cases[] = {{"too few tries", 4, 8, {}, false},
               {"level not passed", 5, 7, {}, false},
               {"roll at the threshold", 5, 8, {20}, false},
               {"all met", 5, 8, {21, 0}, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    while (!Ids().empty()) shop->RemoveSpecialOfferAt(0, false);
    SharedManager::SetarenaTries(c.tries);
    StoryManager::SetLastPassedLevelMain(c.level);
    for (const int32_t draw : c.draws) random->PushInt(draw);
    shop->AddHelpOffer();
    EXPECT_EQ(!Ids().empty(), c.added);
    EXPECT_EQ(random->PendingInts(), 0u);
  }
  // The first party hero's (WeaponShield's) small help offer, below the tier
  // that makes it big.
  EXPECT_EQ(Ids(), std::vector<int32_t>{2});
  while (!Ids().empty()) shop->RemoveSpecialOfferAt(0, false);
  // A cost of 60 is the top spender level, where the help offer must come in its big form. The
  // draws are the same as before: 21 passes the roll and 0 picks the first hero.
  Save().SetIntFromCore(ShopManager::CurrentCostValueKey, 60);
  random->PushInts({21, 0});
  shop->AddHelpOffer();
  ASSERT_EQ(Ids().size(), 1u);
  EXPECT_TRUE((*ShopManager::OfferByPosition(Ids()[0]))["spenderTierMin"].AsInt() >= 3) << "a big help offer";
}

}  // namespace
