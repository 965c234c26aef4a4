/*
 * Checks which bundles the downloader asks for in a given player state, and how offer parameters
 * are parsed, without starting the core or touching the network. Each table row changes a fresh
 * set of fake neighbours, a manager is given the same configured ids, and the identifiers from
 * GetAvailableBundles are compared with the expected list, order included. The two tests after the
 * table cover what identifiers alone can't show: the exact entries returned when an id is
 * repeated, and the fields of a parsed offer.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/assets/download/DownloadAssetsManager.h"
#include "core/assets/download/EventOffer.h"
#include "tests/core/assets/NeighbourFakes.h"

namespace {

using namespace DownloadTests;
using Names = std::vector<std::string>;

// "shaders" comes first here to show that it is always placed last.
const Names kConfigured = {"shaders",         "hub_art",         "menu_christmas", "cutscene_6",   "cutscene_7",
                           "cutscene_8",      "special_offer_",  "special_offer_5", "special_offer_6",
                           "hopa_christmas",  "event_shared",    "event03",        "event04",      "event12",
                           "fighters"};

// Sets the identifier alone, since the rows of the table differ in nothing else about a resource.
Orvandel::Assets::AssetsResource Resource(const std::string& id) {
  Orvandel::Assets::AssetsResource resource;
  resource.identifier = id;
  return resource;
}

// The situation runs on newly built Neighbours, so a row states just what differs from their
// defaults. The expected names must be in result order, not merely the right set.
struct Case {
  const char* name;
  std::function<void(Neighbours&)> situation;
  Names expected;
};

// The local static is built on the first call, so the suite's size and the test body read one
// table whichever asks first. Several rows sit in pairs around a threshold (levels 9 and 10, 39
// and 40, tutorial steps 6 and 7); moving a threshold means changing both rows.
const std::vector<Case>& Cases() {
  static const std::vector<Case> cases = {
      {"level 9 needs nothing, not even shaders", [](Neighbours& n) { n.story->level = 9; }, {}},
      {"level 10 needs the plain bundles, then shaders",
       [](Neighbours& n) { n.story->level = 10; },
       {"hub_art", "special_offer_", "fighters", "shaders"}},
      {"level 39 has no cutscenes", [](Neighbours& n) { n.story->level = 39; },
       {"hub_art", "special_offer_", "event_shared", "fighters", "shaders"}},
      {"level 40 has the three cutscenes", [](Neighbours& n) { n.story->level = 40; },
       {"hub_art", "cutscene_6", "cutscene_7", "cutscene_8", "special_offer_", "event_shared", "fighters",
        "shaders"}},
      {"the christmas menu switch works below level 10",
       [](Neighbours& n) { n.remote->christmasMenu = true; },
       {"menu_christmas", "shaders"}},
      {"the default offer parameters run no offer",
       [](Neighbours& n) { n.story->level = 1; }, {}},
      {"a running offer needs its own art only",
       [](Neighbours& n) {
         // Level 1 is enough for an offer but below the 10 that the plain bundles need, so the
         // offer's art stands alone with shaders.
         n.story->level = 1;
         // The id and graphicId differ on purpose: 3 and 5 give special_offer_5, so it is
         // graphicId that picks the art. The iterator is 0 here, while the default parameters
         // carry -1.
         n.remote->specialOffer = R"({"id":3,"iterator":0,"graphicId":5})";
       },
       {"special_offer_5", "shaders"}},
      {"an offer needs level 1",
       [](Neighbours& n) { n.remote->specialOffer = R"({"iterator":0,"graphicId":5})"; }, {}},
      {"offer parameters that are not JSON run no offer",
       [](Neighbours& n) {
         n.story->level = 1;
         // Malformed text must lead to an empty result, not to an exception out of
         // GetAvailableBundles.
         n.remote->specialOffer = "{iterator:0";
       },
       {}},
      {"christmas and tutorial step 7 need the hopa bundle",
       [](Neighbours& n) {
         n.remote->holidays = HolidaysType::christmas;
         // The level is left at its default, so this bundle depends on the holiday and the step,
         // not on level 10. Step 7 is the first that counts, as the next row shows with 6.
         n.save->core["currentTutorialFightAndInventoryStep"] = 7;
       },
       {"hopa_christmas", "shaders"}},
      {"tutorial step 6 is too early for it",
       [](Neighbours& n) {
         n.remote->holidays = HolidaysType::christmas;
         n.save->core["currentTutorialFightAndInventoryStep"] = 6;
       },
       {}},
      {"easter is not christmas",
       [](Neighbours& n) {
         // Keeps the step at 7, so the holiday is the one difference from the row that does get
         // the bundle.
         n.remote->holidays = HolidaysType::easter;
         n.save->core["currentTutorialFightAndInventoryStep"] = 7;
       },
       {}},
      {"level 25 with event 3 running needs the shared and that event's art",
       [](Neighbours& n) {
         n.story->level = 25;
         // Event 3 selects event03, with the number padded to two digits. event04 and event12 are
         // configured too and must stay out.
         n.RunningEvent(3);
       },
       {"hub_art", "special_offer_", "event_shared", "event03", "fighters", "shaders"}},
      {"two-digit event numbers",
       [](Neighbours& n) {
         n.story->level = 25;
         n.RunningEvent(12);
       },
       {"hub_art", "special_offer_", "event_shared", "event12", "fighters", "shaders"}},
      {"without a running event only the shared art",
       [](Neighbours& n) { n.story->level = 25; },
       {"hub_art", "special_offer_", "event_shared", "fighters", "shaders"}},
      {"a server state without a league configuration runs no event",
       [](Neighbours& n) {
         n.story->level = 25;
         // This row and the next each supply one half of a running event. Both the initialized
         // state and the league configuration are needed before an event's own art is asked for.
         n.server->initialized = true;
       },
       {"hub_art", "special_offer_", "event_shared", "fighters", "shaders"}},
      {"a league configuration before the server state is ready counts for nothing",
       [](Neighbours& n) {
         n.story->level = 25;
         n.server->eventLeagueConfig = EventLeagueConfig{3};
       },
       {"hub_art", "special_offer_", "event_shared", "fighters", "shaders"}},
      {"the event level comes from the tuning value",
       [](Neighbours& n) {
         n.story->level = 25;
         // Raising the value to 30 puts level 25 below it, so event_shared and event03 both drop
         // out even though event 3 is running.
         n.remote->ints["_GAME_NEW_EVENT_LEVEL"] = 30;
         n.RunningEvent(3);
       },
       {"hub_art", "special_offer_", "fighters", "shaders"}},
  };
  return cases;
}

class BundleAvailability : public ::testing::TestWithParam<size_t> {};

// The parameter is an index into the table, so a failure prints the row's name to identify it.
TEST_P(BundleAvailability, FollowsTheRules) {
  const Case& c = Cases()[GetParam()];
  Neighbours neighbours;
  c.situation(neighbours);
  DownloadAssetsManager manager;
  manager.assetsConfig = std::make_shared<Orvandel::Assets::AssetsConfigNode>();
  // The list is filled before the call because the result holds pointers to its entries, and
  // adding more could move them.
  for (const auto& id : kConfigured) manager.assetsConfig->resources.push_back(Resource(id));
  Names got;
  for (const auto* resource : manager.GetAvailableBundles()) got.push_back(resource->identifier);
  EXPECT_EQ(got, c.expected) << c.name;
}

// The range excludes its end, giving indices 0 to size - 1, and a new row is picked up without a
// change here.
INSTANTIATE_TEST_SUITE_P(Table, BundleAvailability, ::testing::Range<size_t>(0, Cases().size()));

// Compares addresses because two entries share one identifier. Configured positions 0, 1, 2, 3
// must come back as 1, 3, 0, 2: the others first, then both shaders entries, each group in its
// configured order.
TEST(BundleAvailabilityRules, EveryShadersEntryGoesLastInConfigurationOrder) {
  Neighbours neighbours;
  neighbours.story->level = 10;
  DownloadAssetsManager manager;
  manager.assetsConfig = std::make_shared<Orvandel::Assets::AssetsConfigNode>();
  for (const char* id : {"shaders", "a", "shaders", "b"}) manager.assetsConfig->resources.push_back(Resource(id));
  std::vector<const Orvandel::Assets::AssetsResource*> expected = {
      &manager.assetsConfig->resources[1], &manager.assetsConfig->resources[3], &manager.assetsConfig->resources[0],
      &manager.assetsConfig->resources[2]};
  EXPECT_EQ(manager.GetAvailableBundles(), expected);
}

TEST(EventOfferRecord, ReadsTheShippedDefaultAndLeavesMissingKeysAtZero) {
  auto offer = EventOffer::FromJson(PluginsRemoteParameters::DefaultSpecialOfferEventParams);
  ASSERT_TRUE(offer);
  EXPECT_EQ(offer->id, 3);
  EXPECT_EQ(offer->iterator, -1);
  EXPECT_EQ(offer->graphicId, 3);
  EXPECT_EQ(offer->maxTime, 259200);
  EXPECT_EQ(offer->idSpecialOfferSpender1, 23);
  EXPECT_EQ(offer->idSpecialOfferSpender5, 27);
  // A missing key gives 0, not the value from the default parameters, so iterator reads 0 here
  // although the default has -1.
  auto partial = EventOffer::FromJson(R"({"graphicId":7})");
  ASSERT_TRUE(partial);
  EXPECT_EQ(partial->iterator, 0);
  EXPECT_EQ(partial->graphicId, 7);
  // Valid JSON that is an array, not an object, still gives no offer.
  EXPECT_FALSE(EventOffer::FromJson("[1,2]"));
  EXPECT_FALSE(EventOffer::FromJson(""));
}

}  // namespace
