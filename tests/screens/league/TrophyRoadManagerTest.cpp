// The trophy road's data set and model: which copy of the document is
// applied, the records it gives, the totals and the stored highest amount,
// the saved reward states and the season's diamond reward.

#include "screens/league/TrophyRoadManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/save/VARNSaveLoadManager.h"
#include "balance/loader/TrophyRoadDataHandler.h"
#include "engine/core/GameObject.h"
#include "engine/core/RunWide.h"
#include "engine/device/PlayerPrefs.h"
#include "engine/json/JsonReader.h"
#include "engine/resources/Resources.h"
#include "engine/testing/TestHost.h"
#include "net/server/Client.h"
#include "net/server/MultiplayerState.h"
#include "net/server/RewardManager.h"
#include "state/SharedManager.h"
#include "state/SharedManagerNeighbours.h"
#include "tests/support/LogCapture.h"
#include "tests/support/RemoteParametersFake.h"
#include "tests/screens/league/TrophyRoadFixture.h"

namespace Quenthal {
namespace {

using State = TrophyRoadRewardState;
using Kind = TrophyRoadRewardType;

using TrophyRoadTests::Parse;

// A document of `sections` sections whose requirements step by 100 from
// `first`, so two copies are told apart by their first requirement.
std::string Road(int revision, int sections, int first, const std::string& settings = "{}") {
  // Section ids run from 0 and match the position in the array. Road(4, 3, 222), for instance,
  // gives ids 0 to 2 with requirements 222, 322 and 422.
  std::string road;
  for (int i = 0; i < sections; ++i)
    road += (i ? "," : "") + std::string(R"({"id":)") + std::to_string(i) + R"(,"trophiesReq":)" +
            std::to_string(first + 100 * i) + R"(,"reward":0,"quantity":5,"fallId":-1})";
  // The settings text is pasted in as it is, so it has to be a complete JSON object. The single
  // fallback is what the tests count when they expect one fallback record.
  return R"({"jsonRevision":)" + std::to_string(revision) + R"(,"settings":)" + settings + R"(,"trophyRoad":[)" +
         road + R"(],"fallbacks":[{"id":0,"reward":6,"quantity":3}]})";
}

// Runs the loader and the model against a fake set of remote parameters. Members are built in the
// order written and destroyed in reverse, so the host exists before the fake and the manager's
// object and outlives them both.
class TrophyRoadDataTest : public ::testing::Test {
 protected:
  // GoogleTest calls this before the members are destroyed, so the host is still there for the
  // clean-up. The cached document is removed so that a later test does not start with a revision
  // left by this one.
  void TearDown() override {
    Engine::PlayerPrefs::DeleteKey(TrophyRoadDataHandler::dataSet.jsonPluginManagerKey);
    Engine::RunWideState::Reset();
  }

  Engine::TestHost host;
  Testing::RemoteParametersFake plugins;
  TrophyRoadManager* road = Engine::GameObject::Create("TrophyRoad")->AddComponent<TrophyRoadManager>();
};

// The two copies differ in revision, section count and first requirement, so each check tells
// which one won: 5, 2 and 111 belong to the cached copy, 4, 3 and 222 to the remote one. The
// cached copy is applied for its higher revision, yet afterwards the preference holds the remote
// text, character for character, although its revision is lower.
TEST_F(TrophyRoadDataTest, AHigherCachedRevisionIsAppliedOnceAndTheRemoteCopyIsCachedForNextTime) {
  Engine::PlayerPrefs::SetString("TROPHYROAD_DATA", Road(5, 2, 111));
  plugins.remote["TROPHYROAD_DATA"] = Road(4, 3, 222);
  TrophyRoadDataHandler* loader = TrophyRoadDataHandler::Instance();
  ASSERT_EQ(loader->GetGameObject()->Name(), "TrophyRoadData");

  loader->TryToPrepareData();

  EXPECT_EQ(loader->currentDataStatus, DataStatus::Initialized);
  // Two sections rule out both the remote copy, which has three, and a cached copy appended twice,
  // which would give four. The assertion stops the test before an empty list is indexed.
  ASSERT_EQ(road->sectionsTrophyRoad.size(), 2u);
  EXPECT_EQ(road->sectionsTrophyRoad[0].trophiesRequirement, 111);
  EXPECT_FLOAT_EQ(loader->jsonRevisionNumber, 5);
  EXPECT_EQ(Engine::PlayerPrefs::GetString("TROPHYROAD_DATA", ""), Road(4, 3, 222));
}

TEST_F(TrophyRoadDataTest, LoadingBeforeAndAfterReadinessLeavesOneRecordPerElementAndEmptySettingsKeepTheirValues) {
  EXPECT_EQ(road->seasonResetTrophiesResetThreshold, 0) << "a fresh start";
  // Empty settings on a fresh model leave both values at zero. The same empty object later leaves
  // 1000 and 50 in place, so a missing key means "keep what is there" and not "reset".
  road->SetGeneralSettings(Parse(R"({"settings":{}})"));
  EXPECT_EQ(road->seasonResetTrophiesResetThreshold, 0);
  EXPECT_EQ(road->seasonResetTrophiesResetPercentage, 0);

  plugins.SetReady(false);
  TrophyRoadDataHandler::Instance()->TryToPrepareData();
  // The built-in road until the remote parameters are there.
  ASSERT_EQ(road->sectionsTrophyRoad.size(), 30u);
  EXPECT_EQ(road->sectionsTrophyRoad.front().trophiesRequirement, 0);
  EXPECT_EQ(road->sectionsTrophyRoad.back().trophiesRequirement, 10000);
  EXPECT_EQ(road->seasonResetTrophiesResetThreshold, 1000);
  EXPECT_EQ(road->seasonResetTrophiesResetPercentage, 50);

  // The remote document is put in place before readiness is signalled, because SetReady(true) is
  // what makes it take effect: the test makes no second TryToPrepareData call.
  plugins.remote["TROPHYROAD_DATA"] = Road(9, 4, 300);
  plugins.SetReady(true);
  // The new document replaces the built-in road. Appending would have left 34 records, the 30
  // built-in ones and these 4.
  ASSERT_EQ(road->sectionsTrophyRoad.size(), 4u);
  EXPECT_EQ(road->sectionsTrophyRoad[0].trophiesRequirement, 300);
  EXPECT_EQ(road->rewardFallbackTrophyRoad.size(), 1u);
  EXPECT_EQ(road->seasonResetTrophiesResetThreshold, 1000) << "\"settings\": {} keeps the threshold";
  EXPECT_EQ(road->seasonResetTrophiesResetPercentage, 50);
}

TEST_F(TrophyRoadDataTest, EachKindReadsItsOwnKeysAndMissingNumbersReadAsZero) {
  // Several entries carry keys that their kind does not use, such as a chest on the currency and a
  // quantity on the character, to show that the reward kind decides which keys are read.
  road->SetSectionsData(Parse(R"({"trophyRoad":[
      {"id":0,"visibility":1,"trophiesReq":10,"rank":3,"reward":0,"quantity":500,"currency":1,"chest":5,"fallId":-1},
      {"id":1,"trophiesReq":20,"reward":1,"quantity":2,"chest":14},
      {"id":2,"reward":2,"quantity":1,"itemRarity":3},
      {"id":3,"reward":3,"character":5,"quantity":9,"fallId":1},
      {"id":4,"reward":4,"talisman":2},
      {"id":5,"reward":5,"skin":"7"},
      {"id":6,"reward":6,"quantity":4},
      {"id":7,"reward":7,"quantity":8},
      {"id":8,"reward":3,"character":42}]})"));
  struct Row {
    Kind kind;
    int quantity;
    int fallbackId;
  };
  // Quantity is expected as zero where the kind ignores it: section 3 has 9 and section 7 has 8 in
  // the document, and both read 0. The fallback id is read for every kind, so the explicit -1 and
  // 1 come through and the rest become 0.
  const Row rows[] = {{Kind::Currency, 500, -1},  {Kind::Chest, 2, 0},      {Kind::ItemRarity, 1, 0},
                      {Kind::Character, 0, 1},    {Kind::Talisman, 0, 0},   {Kind::Skin, 0, 0},
                      {Kind::SkillPoint, 4, 0},   {Kind::Resources, 0, 0},  {Kind::Character, 0, 0}};
  // The loop indexes both lists with the same i, so their sizes must agree before it starts.
  ASSERT_EQ(road->sectionsTrophyRoad.size(), std::size(rows));
  for (size_t i = 0; i < std::size(rows); ++i) {
    SCOPED_TRACE(i);
    const auto& section = road->sectionsTrophyRoad[i];
    EXPECT_EQ(section.sectionId, static_cast<int>(i));
    EXPECT_EQ(section.rewardType, rows[i].kind);
    EXPECT_EQ(section.quantity, rows[i].quantity);
    EXPECT_EQ(section.fallbackId, rows[i].fallbackId) << "a missing \"fallId\" points at the first fallback";
  }
  const auto& s = road->sectionsTrophyRoad;
  EXPECT_TRUE(s[0].visibility);
  EXPECT_EQ(s[0].rank, TrophyRoadRank::Bronze1);
  EXPECT_EQ(s[0].currencyType, EnumCurrencyType::Diamonds);
  EXPECT_EQ(s[0].chestType, EnumChestType::Regular) << "a currency reads no chest";
  EXPECT_EQ(s[1].chestType, EnumChestType::Grand);
  EXPECT_FALSE(s[1].visibility);
  EXPECT_EQ(s[2].itemRarity, static_cast<EnumItemRarity>(3));
  EXPECT_EQ(s[3].characterClass, EnumClass::Spearman) << "the data set's class id 5";
  EXPECT_EQ(s[4].talismanType, static_cast<TalismanType>(2));
  EXPECT_EQ(s[5].skinId, "7");
  EXPECT_EQ(s[8].characterClass, EnumClass::WeaponShield);
}

// The model on the shipped core: the game's save, its popups and the
// central state's per-class trophies.
class TrophyRoadModelTest : public TrophyRoadTests::TrophyRoadFixture {
 protected:
  void SetUp() override {
    TrophyRoadFixture::SetUp();
    // The shipped document goes straight into the model, without the loader. Its last requirement,
    // 10000, is the upper bound that the clamping test relies on.
    road->SetSectionsData(
        Parse(Engine::Resources::LoadText(TrophyRoadDataHandler::dataSet.jsonPath).value_or("")));
    ASSERT_EQ(road->sectionsTrophyRoad.back().trophiesRequirement, 10000);
  }

  // The eight classes' trophies adding up to total (the first class holds the rest).
  void ClassTrophies(int32_t total) {
    // Clearing first leaves exactly eight entries, whatever was there before. Seven classes get
    // 100 each and WeaponShield takes the remainder, so a total of 2500 gives it 1800. Totals
    // below 700 would make that share negative.
    shared->trophiesPerClass.clear();
    const EnumClass others[] = {EnumClass::Archer, EnumClass::Mage,     EnumClass::Assassin, EnumClass::Reaper,
                                EnumClass::Spearman, EnumClass::Paladin, EnumClass::Shinobi};
    for (EnumClass c : others) shared->trophiesPerClass[c] = 100;
    shared->trophiesPerClass[EnumClass::WeaponShield] = total - 700;
  }
  // Builds a season reward with no currency entries of its own. The diamonds paid follow from the
  // score, and the name "highscore" is what ShowResetTrophiesPopup looks for in the list.
  static OPLUX::Reward Highscore(float score) {
    OPLUX::RewardInfo info;
    info.score = score;
    return {"highscore", {}, info};
  }

};

// The difference is measured from trophiesCollectedBeforeGames, not from the previous refresh.
// With 2500 as the base, 3000 gives 500, and 2000 then gives -500 instead of the -1000 between the
// two refreshes.
TEST_F(TrophyRoadModelTest, TheRefreshGivesTheDifferenceSinceTheGamesAndNeverLowersTheHighest) {
  std::vector<std::pair<int, int>> achievements;
  // The lambda records each achievement report in the list it captures by reference, so the list
  // is declared first and outlives this entry.
  NeighbourEntry<void(int32_t, int32_t)> missions{SharedManagerNeighbours::SetAchievementProgress,
                                                  [&](int32_t a, int32_t v) { achievements.emplace_back(a, v); }};
  ClassTrophies(2500);
  road->SetInitialTrophiesAmount();
  EXPECT_EQ(road->trophiesCollected, 2500);
  EXPECT_EQ(road->trophiesCollectedBeforeGames, 2500);
  EXPECT_EQ(road->trophiesPerClass.size(), 8u);
  EXPECT_EQ(achievements, (std::vector<std::pair<int, int>>{{SharedManagerNeighbours::ReachTotalTrophiesAchievement, 2500}}));
  ClassTrophies(9000);
  road->SetInitialTrophiesAmount();
  EXPECT_EQ(road->trophiesCollected, 2500) << "once per run";

  ClassTrophies(3000);
  road->RefreshTrophiesAmount();
  EXPECT_EQ(road->trophiesDifferenceAfterRefresh, 500);
  EXPECT_EQ(road->TrophiesHighestAmount(), 3000);

  ClassTrophies(2000);
  road->RefreshTrophiesAmount();
  EXPECT_EQ(road->trophiesDifferenceAfterRefresh, -500);
  EXPECT_EQ(road->TrophiesHighestAmount(), 3000) << "never lowered";
  EXPECT_EQ(road->trophiesCollectedBeforeGames, 2500) << "the sections screen moves it forward";
}

TEST_F(TrophyRoadModelTest, TheHighestAmountIsClampedToTheRoad) {
  // The order matters: -5 is set after 10000 was stored and brings the amount down to 0. The
  // setter therefore clamps but does lower the value, and keeping the highest amount is up to
  // RefreshTrophiesAmount.
  const std::pair<int32_t, int32_t> cases[] = {{20000, 10000}, {-5, 0}, {4321, 4321}};
  for (const auto& [value, stored] : cases) {
    road->SetTrophiesHighestAmount(value);
    EXPECT_EQ(road->TrophiesHighestAmount(), stored) << value;
  }
}

TEST_F(TrophyRoadModelTest, SavedStatesReadAsClaimedReachedOrNotReachedAndAreWrittenBackWhenMarked) {
  // The saved text is in place before Init and SetSectionsRewardStates run, as the section states
  // are taken from it. Section 4 has the unknown state 7, which reads as not reached, just like a
  // section with no entry.
  Save().SetStringFromCore(TrophyRoadManager::SectionsStatesKey, R"({"0":2,"3":1,"4":7})");
  Save().SetStringFromCore(TrophyRoadManager::FallbacksStatesKey, R"({"3":1})");
  road->Init();
  road->SetSectionsRewardStates();
  for (const auto& section : road->sectionsTrophyRoad) {
    const State expected = section.sectionId == 0   ? State::Claimed
                           : section.sectionId == 3 ? State::Reached
                                                    : State::NotReached;
    EXPECT_EQ(section.rewardState, expected) << section.sectionId;
  }
  EXPECT_EQ(road->GetFallbackState(3), 1);
  EXPECT_EQ(road->GetFallbackState(4), -1) << "never claimed";

  // These calls change the states in memory. The saved text stays as it was until isMarkedForSave
  // is set and TryToSaveSections runs, which also clears the mark.
  road->SetRewardState(12, 2);
  road->SetFallbackState(12, 0);
  road->TryToSaveSections();
  EXPECT_EQ(Save().GetStringFromCore(TrophyRoadManager::SectionsStatesKey, ""), R"({"0":2,"3":1,"4":7})")
      << "nothing is written without the mark";
  road->isMarkedForSave = true;
  road->TryToSaveSections();
  EXPECT_FALSE(road->isMarkedForSave);
  // Both sides are parsed so that key order and spacing do not count. The unknown 7 of section 4
  // survives the round trip unchanged, although it read as not reached.
  EXPECT_EQ(Parse(Save().GetStringFromCore(TrophyRoadManager::SectionsStatesKey, "")),
            Parse(R"({"0":2,"12":2,"3":1,"4":7})"));
  EXPECT_EQ(Parse(Save().GetStringFromCore(TrophyRoadManager::FallbacksStatesKey, "")), Parse(R"({"12":0,"3":1})"));
}

TEST_F(TrophyRoadModelTest, TheSeasonScorePaysTheDiamondsOfTheHighestThresholdReached) {
  const OPLUX::Reward other{"league", {{"Coins", 5}}, std::nullopt};
  // The season reward stands second in the list, so it has to be found by name and taken out
  // without disturbing the reward in front of it.
  OPLUX::RewardManager::SetRewards(OPLUX::RewardManager::RewardList{other, Highscore(1499.9f)});
  const int32_t before = shared->Diamonds();

  road->ShowResetTrophiesPopup(true);

  ASSERT_EQ(OPLUX::RewardManager::Rewards()->size(), 1u) << "taken right after the popup is queued";
  EXPECT_EQ(OPLUX::RewardManager::Rewards()->at(0).name, "league");
  Settle();
  ASSERT_NE(Front(), nullptr);
  EXPECT_EQ(Front()->Type, EnumPopup::DiamondsReceived);
  // The text is compared by its last four characters, leaving the wording before the score free.
  // The length is tested first because size() - 4 is unsigned and would wrap on a shorter text.
  const std::string& body = Front()->Body->labelController.nonLocalizedText;
  // The season's score shows cut to whole trophies, never rounded up.
  EXPECT_TRUE(body.size() >= 4 && body.compare(body.size() - 4, 4, "1499") == 0) << body;
  EXPECT_EQ(Front()->AdditionalLabel->labelController.nonLocalizedText, "100");
  CloseFront();
  EXPECT_EQ(shared->Diamonds(), before + 100) << "paid once, not again as the popup hides";
}

// A quit while the popup waits or shows must keep both the diamonds and the
// reward's removal, and a game without a popup manager still pays.
TEST_F(TrophyRoadModelTest, TheSeasonRewardIsPaidAndSavedBeforeItsPopupShows) {
  const int32_t before = shared->Diamonds();
  OPLUX::RewardManager::SetRewards(OPLUX::RewardManager::RewardList{Highscore(2200)});
  road->ShowResetTrophiesPopup(true);
  // Checked before any frame is run, so the payment cannot depend on the popup being shown or
  // closed. The score 2200 pays 500.
  EXPECT_EQ(shared->Diamonds(), before + 500) << "paid as the popup is queued";
  EXPECT_EQ(Save().GetIntFromCore(SharedManager::DiamondsSaveKey, -1), before + 500);
  EXPECT_TRUE(OPLUX::RewardManager::Rewards()->empty());
  EXPECT_TRUE(Save().IsSaving());
  Settle();
  CloseFront();

  // The first popup is settled and closed before its manager is destroyed, so the second reward
  // meets a game with no manager at all. It adds 100 to the earlier 500, hence the 600 below.
  Engine::GameObject::Destroy(popups->GetGameObject());
  Step();
  ASSERT_EQ(VARNPopupManager::Instance(), nullptr);
  OPLUX::RewardManager::SetRewards(OPLUX::RewardManager::RewardList{Highscore(1000)});
  road->ShowResetTrophiesPopup(true);
  EXPECT_EQ(shared->Diamonds(), before + 600) << "no popup to show it: paid all the same";
  EXPECT_TRUE(OPLUX::RewardManager::Rewards()->empty());
}

// The test does not call ShowResetTrophiesPopup itself. The first payment has to come from the
// opened screen and the second from the RewardReceived event.
TEST_F(TrophyRoadModelTest, TheTrophyRoadScreenPaysTheSeasonRewardAsItsEntranceEndsAndOnEveryNewReward) {
  Save().SetStringFromCore(TrophyRoadManager::SectionsStatesKey, R"({"1":2})");
  road->Init();
  OPLUX::RewardManager::SetRewards(OPLUX::RewardManager::RewardList{Highscore(2200)});
  popups->ShowTrophyRoadPopup();
  // Front() is tested before its type is read, as there may be no popup in front on some of the
  // frames.
  ASSERT_TRUE(host.RunUntil([&] { return Front() && Front()->Type == EnumPopup::DiamondsReceived; }, 400));
  EXPECT_EQ(Front()->AdditionalLabel->labelController.nonLocalizedText, "500");
  EXPECT_EQ(road->sectionsTrophyRoad[1].rewardState, TrophyRoadRewardState::Claimed) << "states set at the set-up";
  EXPECT_TRUE(OPLUX::RewardManager::Rewards()->empty());
  // The first diamonds popup is closed here so that the second wait below cannot be satisfied by
  // it.
  CloseFront();

  // A reward the game server reports while the screen is open is paid too.
  OPLUX::RewardManager::SetRewards(OPLUX::RewardManager::RewardList{Highscore(1000)});
  // The test sets the list and then raises the event by hand. A score of exactly 1000 pays 100, so
  // reaching a threshold is enough.
  OPLUX::Client::RewardReceived.Raise(*OPLUX::RewardManager::Rewards());
  ASSERT_TRUE(host.RunUntil([&] { return Front() && Front()->Type == EnumPopup::DiamondsReceived; }, 400));
  EXPECT_EQ(Front()->AdditionalLabel->labelController.nonLocalizedText, "100");
}

TEST_F(TrophyRoadModelTest, TheHighscoreResetFetchesTheTrophiesAgainThenRaisesTheSeasonFlag) {
  using N = SharedManagerNeighbours;
  std::function<void(const N::ServerHeroesTrophies&)> answer;
  // The success callback is held back instead of being called at once, which lets the test look at
  // the state between the request and its answer. The failure callback is ignored.
  NeighbourEntry<void(std::function<void(const N::ServerHeroesTrophies&)>, std::function<void()>)> server{
      N::GetHeroesTrophies,
      [&](std::function<void(const N::ServerHeroesTrophies&)> success, std::function<void()>) { answer = success; }};
  int resets = 0;
  NeighbourEntry<void()> screen{TrophyRoadManager::InitiateSeasonResetOnOpenScreen, [&] { ++resets; }};
  road->SetSeasonResetAvailable(false);
  Testing::LogCapture log;

  OPLUX::MultiplayerState::HighscoreReset.Raise();
  EXPECT_TRUE(log.Contains(">>>>>>>>> HIGHSCORE RESET HERE <<<<<<<<<"));
  // An assertion, because calling an empty std::function further down would throw.
  ASSERT_TRUE(answer) << "the trophies are asked for";
  EXPECT_FALSE(road->SeasonResetAvailable()) << "not before they are back";
  answer({2000, {{"0", 1200}, {"4", 800}}, 1500});
  EXPECT_TRUE(road->SeasonResetAvailable());
  EXPECT_TRUE(road->seasonResetStateTemp);
  EXPECT_EQ(resets, 1);
}

TEST_F(TrophyRoadModelTest, AScoreBelowEveryThresholdOrABrokenTableTakesTheRewardAndShowsNothing) {
  struct Case {
    const char* table;  // empty: the default table
    float score;
    size_t errors;
  };
  // The first score is one short of the lowest threshold and logs no error. The others use 5000,
  // which would pay under a good table, so the missing payment comes from the table. In the fourth
  // case the entry for 1000 is valid, yet one key that is not a number voids the whole table.
  const Case cases[] = {
      {"", 999, 0},
      {"[1000, 100]", 5000, 1},
      {R"({"1000":"100"})", 5000, 1},
      {R"({"1000":100,"lots":250})", 5000, 1},
      {R"({"1000":100.5})", 5000, 1},
      {"not json", 5000, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.table);
    // Erasing the key brings the default table back for the empty case.
    if (*c.table) plugins.remote["_GAME_REWARDS_FOR_RESETTING_TROPHIES"] = c.table;
    else plugins.remote.erase("_GAME_REWARDS_FOR_RESETTING_TROPHIES");
    // The second season reward, 8000, would pay if it were reached. It stays in the list, which
    // shows that one call takes one reward even when that reward pays nothing.
    OPLUX::RewardManager::SetRewards(OPLUX::RewardManager::RewardList{Highscore(c.score), Highscore(8000)});
    const int32_t before = shared->Diamonds();
    // Created anew for each case, so the error count does not add up over the loop.
    Testing::LogCapture log;
    road->ShowResetTrophiesPopup(false);
    EXPECT_EQ(log.Count(Engine::LogType::Error), c.errors);
    ASSERT_EQ(OPLUX::RewardManager::Rewards()->size(), 1u) << "only the first is handled";
    EXPECT_TRUE(Save().IsSaving()) << "the state is saved";
    // A few frames give a wrongly queued popup the chance to appear before the queue and the front
    // are checked.
    Step(3);
    EXPECT_TRUE(popups->Queue().empty());
    EXPECT_EQ(Front(), nullptr);
    EXPECT_EQ(shared->Diamonds(), before);
  }
  // Without a "highscore" reward nothing changes.
  OPLUX::RewardManager::SetRewards(OPLUX::RewardManager::RewardList{{"league", {}, std::nullopt}});
  road->ShowResetTrophiesPopup(false);
  EXPECT_EQ(OPLUX::RewardManager::Rewards()->size(), 1u);
}

}  // namespace
}  // namespace Quenthal
