// The wallet: what a save loads into it, the caps its reads apply, what its
// changes report, raise and store, and the small values of the core save.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "app/save/VARNSaveLoadManager.h"
#include "balance/skills/SkillsManager.h"
#include "combat/records/StoryManager.h"
#include "engine/core/GameObject.h"
#include "state/SharedManager.h"
#include "state/SharedManagerNeighbours.h"
#include "tests/support/CloudSaveFake.h"
#include "tests/support/RemoteParametersFake.h"
#include "tests/support/StoryProgressSave.h"

namespace {

using Quenthal::NeighbourEntry;
using Quenthal::SharedManager;
using Quenthal::SharedManagerNeighbours;
using Quenthal::VARNSaveLoadManager;

// A fixture that turns the wallet's outward effects into lists a test can compare: SetUp starts
// the core save, creates the SharedManager and subscribes to its five balance events, and the two
// neighbour entries catch reward reports and achievement steps. The lists grow for the whole test,
// so a test that looks at one step has to clear them first. SetUp does not load the save into the
// wallet; tests that need the loading path call SetupSharedGameSave themselves.
class Wallet : public Quenthal::Testing::CloudSaveFixture {
 protected:
  // One report as the reward entry received it. The defaulted comparison lets a test compare whole
  // lists, so an extra or misordered report fails as well as a wrong amount.
  struct Reward {
    std::string type, name;
    int64_t amount;
    std::string source;
    bool operator==(const Reward&) const = default;
  };

  void SetUp() override {
    CloudSaveFixture::SetUp();
    StartCore();
    state = Engine::GameObject::Create("SharedManager")->AddComponent<SharedManager>();
    // The lambda copies the event's address, and Name turns that address back into a word when the
    // event fires. One list for the five events keeps their relative order visible.
    for (auto* event : {&state->OnGoldChanged, &state->OnDiamondsChanged, &state->OnIngotsChanged,
                        &state->OnRubiesChanged, &state->OnSkipTokensChanged})
      *event += [this, event] { raised.push_back(Name(event)); };
  }
  void TearDown() override {
    while (data && !data->pending.empty()) data->Complete(true);  // no save left running for the next test
    // The drain above has to come first, since it still works on data, which the base fixture
    // provides.
    CloudSaveFixture::TearDown();
  }

  // Tells events apart by address, not by content. The last return takes whatever is not one of
  // the first four, so a sixth event added to SetUp would be called "skip tokens" until it gets
  // its own line here.
  std::string Name(const Engine::Event<>* event) const {
    if (event == &state->OnGoldChanged) return "gold";
    if (event == &state->OnDiamondsChanged) return "diamonds";
    if (event == &state->OnIngotsChanged) return "ingots";
    if (event == &state->OnRubiesChanged) return "rubies";
    return "skip tokens";
  }

  VARNSaveLoadManager& save = VARNSaveLoadManager::Instance();
  SharedManager* state = nullptr;
  std::vector<std::string> raised;
  std::vector<Reward> rewards;
  std::vector<std::pair<int32_t, int32_t>> achievements;
  // Both entries write to rewards and achievements through this. They are declared after those
  // lists, so they are built later and destroyed earlier, and no report can reach a list that is
  // already gone.
  NeighbourEntry<void(const std::string&, const std::string&, const std::optional<std::string>&, int64_t,
                      const std::string&)>
      rewardEntry_{SharedManagerNeighbours::ReportReward,
                   [this](const std::string& type, const std::string& name, const std::optional<std::string>& rarity,
                          int64_t amount, const std::string& source) {
                     EXPECT_FALSE(rarity) << "a wallet currency has no rarity";
                     rewards.push_back({type, name, amount, source});
      }};
  NeighbourEntry<void(int32_t, int32_t)> achievementEntry_{
      SharedManagerNeighbours::AdvanceAchievement,
      [this](int32_t achievement, int32_t value) { achievements.emplace_back(achievement, value); }};
};

// No key is written first, so the 500 gold and 10 diamonds are starting amounts. Loading raises
// the events once per balance, even for balances that stay 0.
TEST_F(Wallet, AnEmptySaveStartsWithTheRemoteStartingAmountsAndRaisesEachBalanceInOrder) {
  state->SetupSharedGameSave();
  EXPECT_EQ(state->Gold(), 500.0f);
  EXPECT_EQ(state->Diamonds(), 10);
  EXPECT_EQ(state->Rubies(), 0);
  EXPECT_EQ(state->ingots(), 0);
  EXPECT_EQ(state->SkipTokens(), 0.0f);
  EXPECT_EQ(raised, (std::vector<std::string>{"gold", "diamonds", "ingots", "rubies", "skip tokens"}));
  EXPECT_TRUE(rewards.empty()) << "loading is no gain";
}

// Old gold is added to new gold: 120 + 30.5 = 150.5, and the old key is then set to 0 so that it
// adds nothing the next time. Ingots use -1 as their "already moved" mark instead.
TEST_F(Wallet, LegacyKeysMoveOverOnceAndTheMovedMarkIsIgnored) {
  save.SetIntFromCore(SharedManager::LegacyGoldSaveKey, 120);
  save.SetFloatFromCore(SharedManager::GoldSaveKey, 30.5f);
  save.SetIntFromCore(SharedManager::LegacyIngotsSaveKey, 0);
  save.SetLongFromCore(SharedManager::IngotsSaveKey, 40);
  // The second pass loads what the first one left. Without the cleared gold key it would reach
  // 270.5, and if the ingots' -1 were added as an amount it would give 39 instead of 40.
  for (int start = 0; start < 2; ++start) {
    SCOPED_TRACE(start);
    state->SetupSharedGameSave();
    EXPECT_EQ(state->Gold(), 150.5f);
    // The fallback of -5 is none of the expected values, so a key that was removed rather than
    // rewritten fails here.
    EXPECT_EQ(save.GetIntFromCore(SharedManager::LegacyGoldSaveKey, -5), 0);
    EXPECT_EQ(save.GetFloatFromCore(SharedManager::GoldSaveKey, -5), 150.5f);
    EXPECT_EQ(state->ingots(), 40);
    EXPECT_EQ(save.GetIntFromCore(SharedManager::LegacyIngotsSaveKey, -5), -1) << "0 legacy ingots still migrate";
  }
}

TEST_F(Wallet, AGoldGainIsReportedCountedRaisedAndStoredWhileSpendingOnlyStores) {
  // Called without a source or flag, this reports no reward: the list is not cleared afterwards,
  // and the check below finds only the 150 in it.
  state->SetGold(100);
  raised.clear();
  // The report carries the difference, not the new balance: 250 - 100 = 150. The same 150 goes to
  // achievement 12.
  state->SetGold(250, "Chest", true);
  EXPECT_EQ(rewards, (std::vector<Reward>{{"Gold", "Gold", 150, "Chest"}}));
  EXPECT_EQ(achievements, (std::vector<std::pair<int32_t, int32_t>>{{12, 150}}));
  EXPECT_EQ(raised, std::vector<std::string>{"gold"});
  EXPECT_EQ(save.GetFloatFromCore(SharedManager::GoldSaveKey, 0), 250.0f);

  state->SetGold(200, "Upgrade", true);
  EXPECT_EQ(rewards.size(), 1u) << "a spending is no reward";
  EXPECT_EQ(achievements.size(), 1u);
  EXPECT_EQ(save.GetFloatFromCore(SharedManager::GoldSaveKey, 0), 200.0f);

  raised.clear();
  // Again only the difference is reported, 260 - 200 = 60. This path differs from SetGold with the
  // flag on in two ways: no event and no achievement step.
  state->setGoldWithoutUIUpdate(260, "Chest");
  EXPECT_TRUE(raised.empty()) << "the top bar keeps its number until its fly-in";
  EXPECT_EQ(state->Gold(), 260.0f);
  EXPECT_EQ(rewards.back(), (Reward{"Gold", "Gold", 60, "Chest"}));
  EXPECT_EQ(achievements.size(), 1u) << "the quiet variant does not count towards the achievement";
  EXPECT_EQ(save.GetFloatFromCore(SharedManager::GoldSaveKey, 0), 260.0f) << "the quiet variant saves as well";
}

// Runs the four balances other than gold through the same steps. The reward names are not uniform
// (diamonds report as "gems", and the capitals differ), so they are spelled out per case.
TEST_F(Wallet, EachBalanceReportsItsOwnNamesAndKey) {
  struct Case {
    const char* name;
    std::function<void()> grant;
    Reward reward;
    // A double takes the int, 64-bit and float stores alike, and 5,000,000,000 fits it exactly.
    std::function<double()> stored;
  };
  // The ingots case uses an amount beyond 32 bits, so a narrowing anywhere on the way to the
  // report would show. The skip tokens case grants 3.5 and expects 3, because a report's amount is
  // a whole number and the fraction is dropped.
  const std::vector<Case> cases = {
      {"diamonds", [&] { state->SetDiamonds(int64_t{25}, "Video", true); }, {"gems", "gems", 25, "Video"},
       [&] { return save.GetIntFromCore(SharedManager::DiamondsSaveKey, -1); }},
      {"rubies", [&] { state->SetRubies(7, "Wheel", true); }, {"Rubies", "Rubies", 7, "Wheel"},
       [&] { return save.GetIntFromCore(SharedManager::RubiesSaveKey, -1); }},
      {"ingots", [&] { state->SetIngots(5000000000, "ConvertToIngot", true); },
       {"ingots", "ingots", 5000000000, "ConvertToIngot"},
       [&] { return static_cast<double>(save.GetLongFromCore(SharedManager::IngotsSaveKey, -1)); }},
      {"skip tokens", [&] { state->SetSkipTokens(3.5f, "Chest", true); }, {"SkipTokens", "SkipTokens", 3, "Chest"},
       [&] { return save.GetFloatFromCore(SharedManager::SkipTokensSaveKey, -1); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The cases share one wallet and one pair of lists, so what the previous case left has to go
    // before the grant.
    rewards.clear();
    raised.clear();
    c.grant();
    EXPECT_EQ(rewards, std::vector<Reward>{c.reward});
    EXPECT_EQ(raised, std::vector<std::string>{c.name});
    // The stored lambdas fall back to -1, so a balance that was not written under its key fails
    // this check.
    EXPECT_GT(c.stored(), 0);
  }
  EXPECT_TRUE(achievements.empty()) << "only gold counts";
}

TEST_F(Wallet, ReadsApplyTheRemoteCapsWhileTheStoredValueStays) {
  Quenthal::Testing::RemoteParametersFake remote;
  // Twice the gold cap. Reading gives 1e10 while the save keeps 2e10, so a cap that is raised
  // later gives the player the rest back.
  save.SetFloatFromCore(SharedManager::GoldSaveKey, 2e10f);
  save.SetIntFromCore(SharedManager::RubiesSaveKey, -5);
  state->SetupSharedGameSave();
  EXPECT_EQ(state->Gold(), 1e10f);
  EXPECT_EQ(save.GetFloatFromCore(SharedManager::GoldSaveKey, 0), 2e10f);
  EXPECT_EQ(state->Rubies(), 0) << "below 0 reads 0";

  // 2^40 is about 1.1 trillion, far beyond both the cap and 32 bits. It reads as the cap of
  // 20,000,000.
  state->SetDiamonds(int64_t{1} << 40, "INAPP");
  EXPECT_EQ(state->Diamonds(), 20000000);
  // Only the remote cap changes here, with no new write to the balance, and the next read follows
  // it. So the cap is applied when reading, and the setter has not already cut the amount to
  // 20,000,000.
  remote.remote["_GAME_MAX_CAP_DIAMONDS"] = "2147483647";
  EXPECT_EQ(state->Diamonds(), 2147483647) << "held at the 32-bit end, not wrapped";
  state->SetSkipTokens(5e6f);
  EXPECT_EQ(state->SkipTokens(), 1e6f);
  state->Setingots(-3);
  EXPECT_EQ(state->ingots(), 0) << "ingots have no upper cap, only the floor";
}

// A damaged save never puts a NaN or an infinity in the wallet: such gold or
// skip tokens load as the key's default (a new player's), while a finite
// number beyond a cap reads as the cap and one below 0 as 0, as ever.
TEST_F(Wallet, ADamagedSaveLoadsAFiniteWalletWithinItsCaps) {
  constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
  constexpr float kInf = std::numeric_limits<float>::infinity();
  // One damaged number is written to both float keys; the other two columns are what gold and skip
  // tokens then read. The infinities fall back to the defaults, 500 and 0, while the huge finite
  // 3.4e38 is held to the caps, 1e10 and 1e6.
  const struct {
    float stored;
    float gold;
    float skipTokens;
  } cases[] = {
      {kNaN, 500, 0}, {kInf, 500, 0}, {-kInf, 500, 0}, {3.4e38f, 1e10f, 1e6f}, {-3.4e38f, 0, 0}, {-1, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stored);
    save.SetFloatFromCore(SharedManager::GoldSaveKey, c.stored);
    save.SetFloatFromCore(SharedManager::SkipTokensSaveKey, c.stored);
    state->SetupSharedGameSave();
    EXPECT_EQ(state->Gold(), c.gold);
    EXPECT_EQ(state->SkipTokens(), c.skipTokens);
    // A paying fight after it stores a finite balance within the cap.
    state->SetGold(state->Gold() + 15, "Match_Win", true);
    // The NaN fallback makes a missing key fail the finite check below.
    const float stored = save.GetFloatFromCore(SharedManager::GoldSaveKey, kNaN);
    EXPECT_TRUE(std::isfinite(stored));
    // Starting from 500 this is 515, and from 0 it is 15. From the cap, adding 15 must still store
    // 1e10.
    EXPECT_EQ(stored, std::min(c.gold + 15, 1e10f));
  }
}

// A NaN that reaches a balance by any road reads 0, and so is what is saved.
TEST_F(Wallet, ANaNBalanceReadsZeroAndIsSavedAsZero) {
  constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
  // The source and the flag are passed so that a gain would be reported if the NaN counted as one.
  // The empty rewards at the end depend on that.
  state->SetGold(kNaN, "Chest", true);
  EXPECT_EQ(state->Gold(), 0.0f);
  // The fallback of -1 tells a stored 0 from a key that was not written.
  EXPECT_EQ(save.GetFloatFromCore(SharedManager::GoldSaveKey, -1), 0.0f);
  state->SetSkipTokens(kNaN, "Chest", true);
  EXPECT_EQ(state->SkipTokens(), 0.0f);
  EXPECT_EQ(save.GetFloatFromCore(SharedManager::SkipTokensSaveKey, -1), 0.0f);
  EXPECT_TRUE(rewards.empty()) << "a NaN is no gain";
}

// The ingots' migration adds the 32-bit legacy count to the stored 64-bit
// one: neither end of either overflows it.
TEST_F(Wallet, WildIngotsMigrateWithoutOverflow) {
  constexpr int64_t kLongMax = std::numeric_limits<int64_t>::max();
  // The first row shows the stored count held to 10^18 before the legacy count is added, giving
  // 1,000,000,002,147,483,647. In the second, a negative stored count starts from 0, so 0 + 5 = 5.
  // In the third, a negative legacy count adds nothing and the 40 stays.
  const struct {
    int64_t stored;
    int32_t legacy;
    int64_t ingots;
  } cases[] = {
      {kLongMax, std::numeric_limits<int32_t>::max(), 1'000'000'000'000'000'000 + 2147483647},
      {std::numeric_limits<int64_t>::min(), 5, 5},
      {40, std::numeric_limits<int32_t>::min(), 40},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stored);
    save.SetLongFromCore(SharedManager::IngotsSaveKey, c.stored);
    // Writing the legacy key anew makes the migration run again for this case; the previous load
    // has already retired it.
    save.SetIntFromCore(SharedManager::LegacyIngotsSaveKey, c.legacy);
    state->SetupSharedGameSave();
    EXPECT_EQ(state->ingots(), c.ingots);
  }
}

TEST_F(Wallet, HeartsAreKeptWithinTheirLimitAndEachWriteRefreshes) {
  int refreshes = 0;
  // The delegate is kept in a variable because the same one has to be handed to -= at the end.
  auto refresh = Engine::Delegate<void()>([&] { ++refreshes; });
  SharedManager::heartsRefresh += refresh;
  SharedManager::Sethearts(6000);
  EXPECT_EQ(SharedManager::hearts(), 5000);
  SharedManager::Sethearts(12);
  EXPECT_EQ(SharedManager::hearts(), 12);
  // The write of 6000 counts too, although it was held to 5000.
  EXPECT_EQ(refreshes, 2);
  // heartsRefresh is static and outlives this test, while the delegate refers to a local counter.
  // Left subscribed, a later write of hearts would touch a variable that is gone.
  SharedManager::heartsRefresh -= refresh;
}

// Two separate conditions hide the hint: a last passed level above 58, and the value 2 under its
// key. Level 58 itself still shows it.
TEST_F(Wallet, TheReplayHintNeverReturnsOnceRetiredAndHidesPastLevel58) {
  SharedManager::SetinfoPlayOnAnyLevelActive(true);
  Quenthal::StoryManager::SetLastPassedLevelMain(58);
  EXPECT_TRUE(SharedManager::infoPlayOnAnyLevelActive());
  Quenthal::StoryManager::SetLastPassedLevelMain(59);
  EXPECT_FALSE(SharedManager::infoPlayOnAnyLevelActive());

  // Back to a level at which the hint may show, so that in the loop only the stored 2 can be
  // hiding it.
  Quenthal::StoryManager::SetLastPassedLevelMain(1);
  save.SetIntFromCore(SharedManager::InfoPlayOnAnyLevelKey, 2);
  // Both values are tried because neither setter call may overwrite the 2. If one did, the hint
  // could come back.
  for (bool set : {true, false}) {
    SharedManager::SetinfoPlayOnAnyLevelActive(set);
    EXPECT_FALSE(SharedManager::infoPlayOnAnyLevelActive());
    EXPECT_EQ(save.GetIntFromCore(SharedManager::InfoPlayOnAnyLevelKey, 0), 2);
  }
}

// The first half reads the defaults of an empty save, the second checks where the setters write.
TEST_F(Wallet, CoreSaveValuesKeepTheirKeysAndDefaults) {
  EXPECT_EQ(SharedManager::skillRemainderStep(), 0);
  EXPECT_TRUE(SharedManager::IsAutoEquipEnabled());
  EXPECT_EQ(SharedManager::adsLimitInShop(), 20);
  EXPECT_EQ(SharedManager::chestFromSurvival(), 19);
  SharedManager::SetskillRemainderStep(3);
  SharedManager::SetIsAutoEquipEnabled(false);
  SharedManager::SetadsLimitInShop(4);
  SharedManager::SetchestFromSurvival(2);
  // The keys are written out as text, odd spelling included, because existing saves hold these
  // exact names. The fallbacks differ from the expected values, so a write under another key
  // fails.
  EXPECT_EQ(save.GetIntFromCore("SkillsRemaiderStep", 0), 3);
  EXPECT_EQ(save.GetIntFromCore("Quenthal_ItemsAutoEquipping", 1), 0);
  EXPECT_EQ(save.GetIntFromCore("adsLimitInShop", 0), 4);
  EXPECT_EQ(save.GetIntFromCore("ChestFromSurvival", 0), 2);
}

// With 10 points spent, a balance of 18 makes up the 28 earned at reward level 30. A stored 5 is
// raised to that 18, while a stored 20 is above it and stays: the set-up adds what is lacking and
// takes nothing away.
TEST_F(Wallet, SetUpRaisesTheSkillPointsToWhatTheStoryEarned) {
  auto* skills = Engine::GameObject::Create("SkillsManager")->AddComponent<Quenthal::SkillsManager>();
  Quenthal::Testing::SetRewardLevel(30);
  skills->skillPointsAdded[Quenthal::EnumSkills::DamageBonus] = 10;
  // The expected 18 rests on these 10 spent points, so the test stops here if they are not
  // counted.
  ASSERT_EQ(skills->GetSkillPointsSpentCumulative(), 10);
  int reminderCleared = 0;
  NeighbourEntry<void()> reminder{SharedManagerNeighbours::ClearSkillReminderShown, [&] { ++reminderCleared; }};
  for (auto [stored, expected] : {std::pair{5, 18}, std::pair{20, 20}}) {
    SCOPED_TRACE(stored);
    save.SetIntFromCore("Quenthal_Save_SkillPoints", stored);
    state->SetupSkillPoints();
    EXPECT_EQ(SharedManager::skillPoints(), expected);
    EXPECT_EQ(save.GetIntFromCore("Quenthal_Save_SkillPoints", 0), expected);
  }
  EXPECT_GT(reminderCleared, 0) << "a write lets the reminder show again";
}

}  // namespace
