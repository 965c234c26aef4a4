/*
 * Checks the customer attributes that ExponeaManager gathers from the wallet, counters, server
 * state, shop and remote parameters, and the moments at which it pushes them. The earlier tests
 * change one source at a time and read the result through GetCommonAtributes(). The later ones
 * send events, advance the test host's clock and count the pushes the recorder saw. Server state
 * is static and outlives a test, so a ServerState guard resets it around each one. Null, zero and
 * a missing key are three different outcomes here, and the tests keep them apart.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "config/analytics/ExponeaManager.h"
#include "config/PM_RemoteParameters.h"
#include "core/Core.h"
#include "core/config/Config.h"
#include "core/json/Json.h"
#include "engine/core/GameObject.h"
#include "engine/device/PlayerPrefs.h"
#include "engine/testing/TestHost.h"
#include "net/server/Client.h"
#include "balance/calculator/LeagueConfig.h"
#include "net/server/MultiplayerState.h"
#include "net/server/OPLUXRequests.h"
#include "net/server/PlayerProfile.h"
#include "net/server/RewardManager.h"
#include "screens/shop/ShopManager.h"
#include "state/SharedManager.h"
#include "tests/support/AnalyticsRecorder.h"
#include "tests/support/ShippedCoreHost.h"

namespace {

using PM::PropertyType;
using PM::PropertyValue;
using Quenthal::ExponeaManager;
using Quenthal::SharedManager;

// The game-server state is plain class-level data; every test starts and
// ends with it not initialised.
struct ServerState {
  ServerState() { Reset(); }
  ~ServerState() { Reset(); }
  static void Reset() {
    OPLUX::MultiplayerState::isInitialized = false;
    OPLUX::Configuration::SetPlayerId("");
    // Drops the list itself, which is not the same as an empty list: without a list "rewards" is
    // left as it was, while an empty list writes 0.
    OPLUX::RewardManager::ClearRewards();
  }
};

// The constructor body runs after the members below are built, so the host and the recorder
// already exist when the two components are added. Both components share one object, so
// deactivating that object affects both.
class ExponeaCommonAtributesTest : public ::testing::Test {
 protected:
  ExponeaCommonAtributesTest() {
    auto* root = Engine::GameObject::Create("Managers");
    shared = root->AddComponent<SharedManager>();
    analytics = root->AddComponent<ExponeaManager>();
  }

  // Asks the manager for its attributes again on each call, so a change to a source shows up in
  // the next call. A missing key fails the test here and then reads as null, so an IsNull() check
  // cannot pass unnoticed on a misspelt key.
  const PropertyValue& Attribute(std::string_view key) {
    const PropertyValue* value = analytics->GetCommonAtributes().Find(key);
    EXPECT_NE(value, nullptr) << key;
    // Static because a reference is returned; a local value would be gone before the caller
    // compares it.
    static const PropertyValue absent;
    return value ? *value : absent;
  }
  // What the provider was given, as opposed to what the manager would answer now. The two differ
  // until a push happens.
  const PM::PropertyMap& Pushed() const { return recorder.Provider().CustomerParameters(); }

  // Declared first so that it is destroyed last: the static server state is reset again only after
  // the recorder and the host are gone.
  ServerState server;
  Engine::TestHost host;
  Quenthal::Testing::AnalyticsRecorder recorder;
  SharedManager* shared = nullptr;
  ExponeaManager* analytics = nullptr;
};

// Fixes both the order of the keys and which of them have a value when nothing but the component
// exists. A key added to or moved within the initial list must be changed here too.
TEST(ExponeaCommonAtributes, StartWithTheFortyKeysInOrderAllNull) {
  const std::vector<std::string_view> written{
      "gems_balance", "coins_balance", "rubies_balance", "vip_points", "vip_lvl", "skill_points_total", "KS_uid",
      "datapoint_id", "wins_total", "losses_total", "matches_total", "win_streak", "best_win_streak", "loss_streak",
      "exit_total", "purchases_total", "installer_source", "team_power", "balance_revision_number",
      "shop_revision_number", "liveops_revision_number", "nickname", "last_passed_level_main", "spender_value",
      "spender_level", "AB_type", "characters_revision_number", "trophies_all", "trophies_weaponShield",
      "trophies_archer", "trophies_mage", "trophies_assassin", "trophies_spearman", "trophies_reaper", "rewards",
      "division", "division_number", "ingots_balance", "current_realm", "save"};
  EXPECT_EQ(ExponeaManager::InitialCommonAtributeKeys(), written);

  // Nothing but the component: no central state, shop or skills manager.
  // What is sent always carries what a fresh manager would hold; what has
  // no source stays null, in place.
  ServerState server;
  Engine::TestHost host;
  Quenthal::Testing::AnalyticsRecorder recorder;
  auto* analytics = Engine::GameObject::Create("Analytics")->AddComponent<ExponeaManager>();
  // Lets the update push at once although the server state is not initialised; otherwise the push
  // would have to wait and the recorder would hold nothing to inspect.
  analytics->forceSend = true;
  analytics->UpdateCommonAtribiutes();
  const auto& entries = recorder.Provider().CustomerParameters().Entries();
  // Stops the test here when entries are missing, because the loop below indexes entries up to
  // written.size() - 1.
  ASSERT_GE(entries.size(), written.size());
  // The types count as much as the values: a balance of 0.0f and one of int32_t 0 are different
  // expectations. spender_level starts at 1, not 0. skiptokens_balance is not one of the forty
  // initial keys, so only the lookup by key further down checks it.
  const std::vector<std::pair<std::string_view, PropertyValue>> defaults{
      {"gems_balance", int32_t{0}},       {"coins_balance", 0.0f},       {"rubies_balance", int32_t{0}},
      {"skill_points_total", int32_t{0}}, {"purchases_total", int32_t{0}}, {"spender_value", int32_t{0}},
      {"spender_level", int32_t{1}},      {"ingots_balance", int64_t{0}}, {"skiptokens_balance", 0.0f}};
  // Keys that must hold something even here, without this test fixing what. Their values depend on
  // sources that other tests set up.
  const std::vector<std::string_view> filled{"datapoint_id", "wins_total", "losses_total", "matches_total",
                                             "win_streak", "best_win_streak", "loss_streak", "exit_total",
                                             "installer_source", "last_passed_level_main", "AB_type", "save"};
  for (size_t i = 0; i < written.size(); ++i) {
    EXPECT_EQ(entries[i].first, written[i]);
    const bool isFilled = std::find(filled.begin(), filled.end(), written[i]) != filled.end() ||
                          std::any_of(defaults.begin(), defaults.end(),
                                      [&](const auto& entry) { return entry.first == written[i]; });
    // Null is expected exactly for keys in neither list. "coins_balance" is among the defaults, so
    // it must not be null; "vip_points" is in neither, so it must be.
    EXPECT_EQ(entries[i].second.IsNull(), !isFilled) << written[i];
  }
  for (const auto& [key, value] : defaults) {
    const PropertyValue* sent = recorder.Provider().CustomerParameters().Find(key);
    ASSERT_NE(sent, nullptr) << key;
    EXPECT_EQ(*sent, value) << key;
  }
  // The attributes that come later are appended in the order first written.
  std::vector<std::string> later;
  // Starts at index 40, just past the initial keys, so it collects only what the update appended.
  for (size_t i = written.size(); i < entries.size(); ++i) later.push_back(entries[i].first);
  EXPECT_EQ(later, (std::vector<std::string>{"skiptokens_balance", "last_passed_level_main_rewards", "sharedCurrency"}));
}

// Walks through the three states of the reward list: none yet gives null, an empty one gives 0,
// and one with "a" and "b" gives 2. Clearing goes back to no list, and the last count then stays.
TEST_F(ExponeaCommonAtributesTest, RewardsCountThePendingServerRewardsOnceTheListExists) {
  EXPECT_TRUE(Attribute("rewards").IsNull());
  OPLUX::RewardManager::SetRewards(OPLUX::RewardManager::RewardList{});
  EXPECT_EQ(Attribute("rewards"), PropertyValue(int32_t{0}));
  OPLUX::RewardManager::SetRewards(OPLUX::RewardManager::RewardList{{"a", {}, {}}, {"b", {}, {}}});
  EXPECT_EQ(Attribute("rewards"), PropertyValue(int32_t{2}));
  OPLUX::RewardManager::ClearRewards();
  EXPECT_EQ(Attribute("rewards"), PropertyValue(int32_t{2})) << "kept once the list is gone";
}

// The spender attributes follow the live shop manager: they read its spending
// while it exists and fall back to no spending once it is gone.
TEST_F(ExponeaCommonAtributesTest, SpenderAttributesFollowTheLiveShopManager) {
  auto* shop = Engine::GameObject::Create("Shop")->AddComponent<Quenthal::ShopManager>();
  // Only the value is set, so the level read below is still 1 although 42 was spent.
  shop->spenderValue = 42;
  EXPECT_EQ(Attribute("spender_value"), PropertyValue(int32_t{42}));
  EXPECT_EQ(Attribute("spender_level"), PropertyValue(int32_t{1}));
  Engine::GameObject::Destroy(shop->GetGameObject());
  // Gives the engine a frame to finish the destruction; the attributes fall back only once the
  // shop manager is really gone.
  host.Step();
  EXPECT_EQ(Attribute("spender_value"), PropertyValue(int32_t{0}));
  EXPECT_EQ(Attribute("spender_level"), PropertyValue(int32_t{1}));
}

TEST_F(ExponeaCommonAtributesTest, CarryTheWalletCountersAndGroupWithTheirTypes) {
  shared->SetGold(12.5f, "test");
  shared->SetDiamonds(40, "test");
  // Nine billion does not fit into 32 bits, so a narrowing anywhere on the way to the attribute
  // would change the number.
  shared->Setingots(9000000000LL);
  ExponeaManager::Setwin_streak(3);
  PMBindings::PM_RemoteParameters::SetIsAB_B_User(true);
  // The attributes are worked out by this call, while the player counts as group B. The switch
  // back on the next line therefore does not alter the "B" checked through this reference.
  const auto& a = analytics->GetCommonAtributes();
  PMBindings::PM_RemoteParameters::SetIsAB_B_User(false);
  EXPECT_EQ(*a.Find("coins_balance"), PropertyValue(12.5f));
  EXPECT_EQ(*a.Find("gems_balance"), PropertyValue(int32_t{40}));
  EXPECT_EQ(*a.Find("ingots_balance"), PropertyValue(int64_t{9000000000LL}));
  EXPECT_EQ(*a.Find("win_streak"), PropertyValue(int32_t{3}));
  EXPECT_EQ(*a.Find("AB_type"), PropertyValue("B"));
  EXPECT_EQ(*a.Find("installer_source"), PropertyValue(""));
  EXPECT_EQ(*a.Find("save"), PropertyValue(true));
  // No data service: no data point.
  EXPECT_EQ(*a.Find("datapoint_id"), PropertyValue(""));
  // A new request picks up the switch back to group A. It stands last because it refreshes the
  // attributes that the checks above read.
  EXPECT_EQ(Attribute("AB_type"), PropertyValue("A"));
}

// The test against zero comes before the truncation: 0.5 is above zero and is sent as 0, while 0
// itself and -3 are sent as null. 1234.9 loses its fraction and becomes 1234, and 5e12 is held at
// the largest int32_t, 2147483647.
TEST_F(ExponeaCommonAtributesTest, TeamPowerIsTruncatedAndNullUnlessAboveZero) {
  const struct {
    float power;
    PropertyValue sent;
  } cases[] = {{1234.9f, int32_t{1234}}, {0.5f, int32_t{0}}, {0, nullptr}, {-3, nullptr}, {5e12f, int32_t{2147483647}}};
  for (const auto& k : cases) {
    shared->lastTeamPower = k.power;
    EXPECT_EQ(Attribute("team_power"), k.sent) << k.power;
  }
}

TEST_F(ExponeaCommonAtributesTest, TrophiesStayNullUntilEveryClassIsKnownThenAreAlwaysWritten) {
  using Quenthal::EnumClass;
  shared->trophiesAll = 70;
  // Fills seven classes with 10 to 16 trophies, one class short of the full set, so even
  // trophies_all must stay null although its own value is known.
  for (int c = 0; c < 7; ++c) shared->trophiesPerClass[static_cast<EnumClass>(c)] = 10 + c;
  EXPECT_TRUE(Attribute("trophies_all").IsNull());
  EXPECT_TRUE(Attribute("trophies_archer").IsNull());
  // This key is not in the initial list, so it is absent rather than null. Attribute() would
  // report that as a failure, hence the direct lookup.
  EXPECT_EQ(analytics->GetCommonAtributes().Find("trophies_shinobi"), nullptr);

  // The eighth entry completes the set and releases all the trophy attributes at once.
  shared->trophiesPerClass[EnumClass::Shinobi] = 17;
  EXPECT_EQ(Attribute("trophies_all"), PropertyValue(int32_t{70}));
  EXPECT_EQ(Attribute("trophies_archer"), PropertyValue(int32_t{10 + static_cast<int>(EnumClass::Archer)}));
  EXPECT_EQ(Attribute("trophies_shinobi"), PropertyValue(int32_t{17}));

  // Once known, a partial map still writes what it holds.
  shared->trophiesPerClass.erase(EnumClass::Mage);
  // The map is back to seven entries, which held everything back at the start. The new total of 71
  // still goes through because the manager has already seen a full set, and only the erased class
  // turns null.
  shared->trophiesAll = 71;
  EXPECT_EQ(Attribute("trophies_all"), PropertyValue(int32_t{71}));
  EXPECT_TRUE(Attribute("trophies_mage").IsNull());
}

TEST_F(ExponeaCommonAtributesTest, ServerFieldsAreNullAndDivisionKeptUntilTheServerStateIsInitialised) {
  OPLUX::Configuration::SetPlayerId("ks-1");
  // Without a data service the profile reads the device's values.
  Engine::PlayerPrefs::SetString("MyNickname", "Hero");
  Engine::PlayerPrefs::SetInt("MyLeague", 1);
  // Every value is available by now, so the nulls come from the flag alone.
  EXPECT_TRUE(Attribute("KS_uid").IsNull());
  EXPECT_TRUE(Attribute("nickname").IsNull());
  EXPECT_TRUE(Attribute("division").IsNull());
  EXPECT_TRUE(Attribute("division_number").IsNull());

  OPLUX::MultiplayerState::isInitialized = true;
  EXPECT_EQ(Attribute("KS_uid"), PropertyValue("ks-1"));
  EXPECT_EQ(Attribute("nickname"), PropertyValue("Hero"));
  // The stored league counts from 0 and the attribute is one higher, so league 1 is sent as 2.
  EXPECT_EQ(Attribute("division_number"), PropertyValue(int32_t{2}));
  // No league list (and no texts) without the core: the division stays as it was.
  EXPECT_TRUE(Attribute("division").IsNull());
}

// The name needs the league list and the texts, so this test starts a core instead of using the
// fixture. The name and the number part ways for a league outside the list: the name keeps its
// last good value, while the number still follows the league.
TEST(ExponeaDivision, IsTheEnglishLeagueNameAndKeptForALeagueOutsideTheList) {
  ServerState server;
  Quenthal::Testing::ShippedCoreHost core;
  ASSERT_TRUE(core.Started());
  OPLUX::RegisterLeagueTypes();
  Orvandel::Core::Config()->Update(*Orvandel::Serialization::Json::Json::GetPropertyTreeFromCompleteJson(
      R"({"Leagues":{"leagues":[{"Id":1,"LeagueNameLocaleKey":"ID_LEAGUE_RESULT","Bonus":0}]}})"));
  Quenthal::Testing::AnalyticsRecorder recorder;
  auto* analytics = Engine::GameObject::Create("Analytics")->AddComponent<ExponeaManager>();
  OPLUX::MultiplayerState::isInitialized = true;

  OPLUX::PlayerProfile::SetLeague(0);
  EXPECT_EQ(*analytics->GetCommonAtributes().Find("division"), PropertyValue("League Result"));
  // The update lays its one league over the shipped list's first: past the
  // shipped list's end is outside it.
  for (int32_t outside : {1000, -1}) {
    OPLUX::PlayerProfile::SetLeague(outside);
    const auto& a = analytics->GetCommonAtributes();
    EXPECT_EQ(*a.Find("division"), PropertyValue("League Result")) << outside;
    // Nothing limits the number: 1000 gives 1001 and -1 gives 0.
    EXPECT_EQ(*a.Find("division_number"), PropertyValue(int32_t{outside + 1}));
  }
}

// ---- pushing ----

TEST_F(ExponeaCommonAtributesTest, BeforeTheServerIsReadyOneWaitOf5sPushesOnceThenEveryEventPushes) {
  // A push asked for while the server state is not initialised starts a wait, and further requests
  // join it. The wait runs out between the two steps: 4.5 s is too early, 5.5 s is past it.
  shared->SetDiamonds(7, "test");
  for (int i = 0; i < 3; ++i) ExponeaManager::TrackEvent("early", {});
  EXPECT_EQ(recorder.Pushes(), 0);
  EXPECT_FALSE(Pushed().Contains("gems_balance"));
  // The event itself is not held back by the wait. It goes out at once, only without the common
  // attributes.
  EXPECT_FALSE(recorder.Events()[0].properties.Contains("gems_balance"));

  host.StepSeconds(4.5);
  EXPECT_EQ(recorder.Pushes(), 0);
  host.StepSeconds(1.0);
  // Three requests, one wait: one push, not three.
  EXPECT_EQ(recorder.Pushes(), 1);
  // The flag stays set after the wait, which is why later events push at once although the server
  // state is still not initialised.
  EXPECT_TRUE(analytics->forceSend);
  EXPECT_EQ(*Pushed().Find("gems_balance"), PropertyValue(int32_t{7}));
  host.StepSeconds(10);
  // The wait is not a repeating timer: ten more seconds without an event add no push.
  EXPECT_EQ(recorder.Pushes(), 1);

  shared->SetDiamonds(8, "test");
  const int pushes = recorder.Pushes();
  ExponeaManager::TrackEvent("later", {});
  EXPECT_EQ(recorder.Pushes(), pushes + 1);
  // The event already carries the new balance of 8, so the attributes were refreshed before its
  // properties were put together.
  EXPECT_EQ(*recorder.Last("later")->properties.Find("gems_balance"), PropertyValue(int32_t{8}));
}

TEST_F(ExponeaCommonAtributesTest, AWaitStoppedWithItsObjectIsStartedAgainByTheNextRequest) {
  ExponeaManager::TrackEvent("early", {});
  analytics->GetGameObject()->SetActive(false);
  // Longer than the whole wait, so no push here means that the wait stopped with its object.
  host.StepSeconds(6);
  EXPECT_EQ(recorder.Pushes(), 0);
  analytics->GetGameObject()->SetActive(true);
  // If the manager still believed the old wait to be pending, this request would start nothing and
  // the count below would stay 0.
  ExponeaManager::TrackEvent("again", {});
  host.StepSeconds(5.5);
  EXPECT_EQ(recorder.Pushes(), 1);
  EXPECT_TRUE(analytics->forceSend);
}

TEST_F(ExponeaCommonAtributesTest, TheServersInitialisationPushesOnceAndItsHandlerGoes) {
  ExponeaManager::TrackEvent("early", {});
  ExponeaManager::TrackEvent("early", {});
  // The flag and the id are set before the event is raised, because the push made by the handler
  // reads them at that moment.
  OPLUX::MultiplayerState::isInitialized = true;
  OPLUX::Configuration::SetPlayerId("ks-9");
  OPLUX::OPLUXHandler::Initialized.Raise();
  EXPECT_EQ(recorder.Pushes(), 1);
  EXPECT_EQ(*Pushed().Find("KS_uid"), PropertyValue("ks-9"));
  // A handler that was still subscribed would push a second time here, and two requests must not
  // have subscribed it twice for the first raise either.
  OPLUX::OPLUXHandler::Initialized.Raise();
  EXPECT_EQ(recorder.Pushes(), 1);

  // Initialised: each event pushes at once.
  ExponeaManager::TrackEvent("now", {});
  EXPECT_EQ(recorder.Pushes(), 2);
}

TEST_F(ExponeaCommonAtributesTest, ADestroyedComponentLeavesNoHandlerBehind) {
  ExponeaManager::TrackEvent("early", {});
  // Destroys only the component, not its object. The fixture's pointer must not be used after the
  // next step, so the test goes through Instance() and the static calls.
  Engine::Object::Destroy(analytics);
  host.Step();
  EXPECT_EQ(ExponeaManager::Instance(), nullptr);
  OPLUX::OPLUXHandler::Initialized.Raise();
  ExponeaManager::TrackEvent("after", {});
  host.StepSeconds(6);
  EXPECT_EQ(recorder.Pushes(), 0);
  // Events are still recorded without a component; only the pushing of attributes ends with it.
  EXPECT_EQ(recorder.Names(), (std::vector<std::string>{"early", "after"}));
}

}  // namespace
