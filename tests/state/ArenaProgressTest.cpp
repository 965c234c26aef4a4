// Arena progress: the stars per level with their lazy growth, the tier
// chests, the last available tier, the one-time translation of endgame
// players, the special-offer chest queue's order, store and save lock, and
// the saved counters and chosen heroes.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/save/VARNSaveLoadManager.h"
#include "balance/constants/VARNConstants.h"
#include "balance/skills/SkillsManager.h"
#include "balance/types/EnumChestType.h"
#include "combat/records/Enemies.h"
#include "combat/records/StoryManager.h"
#include "engine/core/GameObject.h"
#include "engine/device/PlayerPrefs.h"
#include "state/SharedManager.h"
#include "state/SharedManagerNeighbours.h"
#include "tests/support/CloudSaveFake.h"
#include "tests/support/FakeMenuHero.h"
#include "tests/support/LogCapture.h"

namespace {

using Quenthal::EnumChestType;
using Quenthal::EnumClass;
using Quenthal::NeighbourEntry;
using Quenthal::SharedManager;
using Quenthal::StoryManager;
using Quenthal::VARNSaveLoadManager;
using N = Quenthal::SharedManagerNeighbours;

// Stars and ChestStates read through this facade, while StoredQueue goes straight to the device's
// PlayerPrefs. A test that compares both stores depends on that split.
VARNSaveLoadManager& Facade() { return VARNSaveLoadManager::Instance(); }
std::string Stars() { return Facade().GetStringFromCore(SharedManager::StarsOnLevelKey, ""); }
std::string ChestStates() { return Facade().GetStringFromCore(SharedManager::ChestStatePerTierKey, ""); }
// This reads the raw string and not the queue's getter, so looking at the queue here never sets
// off the merge that the getter performs.
std::string StoredQueue() { return Engine::PlayerPrefs::GetString(SharedManager::SpecialOfferChestSaveKey, ""); }
int32_t Chest(EnumChestType type) { return static_cast<int32_t>(type); }

// Fixture for all the tests below. It starts the core, creates one SharedManager, and replaces two
// neighbour functions with recorders, so a test can check which achievement values were reported
// and which chests were asked for. Progress normally starts from Passed, because the star and
// chest lists grow according to the last passed level.
class ArenaProgress : public Quenthal::Testing::CloudSaveFixture {
 protected:
  void SetUp() override {
    CloudSaveFixture::SetUp();
    // The core is started before the component is created, so the SharedManager is added to a
    // running core.
    StartCore();
    state = Engine::GameObject::Create("SharedManager")->AddComponent<SharedManager>();
  }
  // Pending save requests are completed before the lock is checked, so a lock that only waits for
  // an answer is not reported as left held. The base teardown comes last, because the check still
  // needs the facade.
  void TearDown() override {
    while (data && !data->pending.empty()) data->Complete(true);
    EXPECT_FALSE(Facade().Save_Lock()) << "the save lock was left held";
    CloudSaveFixture::TearDown();
  }
  // The story's last passed level, in the save.
  static void Passed(int32_t level) { StoryManager::SetLastPassedLevelMain(level); }

  SharedManager* state = nullptr;
  // Values reported for the stars-up-to-level achievement, in call order. Reports for other
  // achievements are dropped, so an empty list says nothing about those.
  std::vector<int32_t> achievement22;
  // A request to show a chest, held open. Nothing calls onHidden until the test does, which lets a
  // test look at the state between opening and hiding.
  struct OpenedChest {
    int32_t type;
    std::function<void()> onHidden;
  };
  std::vector<OpenedChest> chestsOpened;
  Quenthal::Testing::LogCapture logs;

 private:
  // Both recorders capture this and write to the vectors above. Members are destroyed in reverse
  // order of declaration, so keep these entries below the vectors they fill.
  NeighbourEntry<void(int32_t, int32_t)> achievementEntry_{N::SetAchievementProgress,
                                                           [this](int32_t achievement, int32_t value) {
                                                             if (achievement == N::GetStarsUpToLevelAchievement)
                                                               achievement22.push_back(value);
                                                           }};
  NeighbourEntry<void(int32_t, std::function<void()>)> chestEntry_{
      N::ShowChestOpen, [this](int32_t type, std::function<void()> onHidden) {
        chestsOpened.push_back({type, std::move(onHidden)});
      }};
};

// ---------------------------------------------------------------- stars

TEST_F(ArenaProgress, AWinFillsOldTiersWithThreeStarsAndSkippedLevelsWithOne) {
  // With level 73 passed and nothing stored, setting level 35 must first fill levels 1 to 34:
  // twenty threes for levels 1 to 20, fourteen ones for levels 21 to 34, then the 2 itself, 35
  // characters in all.
  Passed(73);
  SharedManager::SetStarOnLevel(35, 2);
  EXPECT_EQ(Stars(), std::string(20, '3') + std::string(14, '1') + "2");
  // The reported 20 matches the number of three-star levels, not the sum of stars, which would be
  // 60 + 14 + 2 = 76.
  EXPECT_EQ(achievement22, (std::vector<int32_t>{20}));
  // The setter takes levels counted from 1, the getter an index counted from 0: level 35 is read
  // back at index 34.
  EXPECT_EQ(SharedManager::GetStarsOnLevel(34), 2);
  EXPECT_EQ(SharedManager::GetStarsOnLevel(19), 3);
  EXPECT_EQ(SharedManager::GetStarsOnLevel(20), 1);

  // Beyond the stored list: a passed level has one star, the one after P none.
  EXPECT_EQ(SharedManager::GetStarsOnLevel(35), 1);
  // Index 72 is level 73, the last passed one, and index 73 is level 74, not passed yet.
  EXPECT_EQ(SharedManager::GetStarsOnLevel(72), 1);
  EXPECT_EQ(SharedManager::GetStarsOnLevel(73), 0);
}

TEST_F(ArenaProgress, FewerOrEqualStarsSaveNothingAndMoreRaiseTheLevel) {
  Passed(73);
  // The first call fills levels 1 to 20 with threes and adds its own, giving 21 threes. The second
  // only appends a 2 for level 22.
  SharedManager::SetStarOnLevel(21, 3);
  SharedManager::SetStarOnLevel(22, 2);
  const std::string before = Stars();
  ASSERT_EQ(before, std::string(21, '3') + "2");
  // The two setup calls have reported values of their own, so the list is emptied to leave only
  // what the loop below causes.
  achievement22.clear();
  // The device mirror shows whether anything was written.
  Engine::PlayerPrefs::SetString(SharedManager::StarsOnLevelKey, "untouched");
  // The cases are an equal count on a full level, a lower count on it, and an equal count on a
  // level that could still rise.
  for (auto [level, stars] : {std::pair{21, 3}, std::pair{21, 1}, std::pair{22, 2}}) {
    SCOPED_TRACE(level);
    SharedManager::SetStarOnLevel(level, stars);
    EXPECT_EQ(Stars(), before);
    EXPECT_EQ(Engine::PlayerPrefs::GetString(SharedManager::StarsOnLevelKey, ""), "untouched");
  }
  EXPECT_TRUE(achievement22.empty());

  // Raising level 22 from 2 to 3 replaces its character in place, so the list stays 22 long, and
  // the marker text in the mirror is overwritten.
  SharedManager::SetStarOnLevel(22, 3);
  EXPECT_EQ(Stars(), std::string(22, '3'));
  EXPECT_EQ(Engine::PlayerPrefs::GetString(SharedManager::StarsOnLevelKey, ""), std::string(22, '3'));
  EXPECT_EQ(achievement22, (std::vector<int32_t>{22}));
}

TEST_F(ArenaProgress, ALevelBelowOneIsRefusedAndLogged) {
  Passed(73);
  // Zero is the first refused level, as levels count from 1. The log is cleared for each case so
  // that one message cannot satisfy the next check.
  for (int32_t level : {0, -4}) {
    SCOPED_TRACE(level);
    logs.Clear();
    SharedManager::SetStarOnLevel(level, 3);
    EXPECT_EQ(Stars(), "");
    EXPECT_TRUE(logs.Contains("SetStarOnLevel: level " + std::to_string(level) + " is below 1"));
  }
  EXPECT_TRUE(achievement22.empty());
}

// ---------------------------------------------------------------- tier chests

TEST_F(ArenaProgress, AFullyStarredTierIsReadyUntilItsBossChestIsOpened) {
  Passed(73);
  // Tier 3 covers levels 31 to 40, since tiers count from 0 with ten levels each. Ten levels at
  // three stars give the 30 checked next. The first pass also fills levels 21 to 30 with one star,
  // which keeps tier 2 locked.
  for (int32_t level = 31; level <= 40; ++level) SharedManager::SetStarOnLevel(level, 3);
  ASSERT_EQ(SharedManager::GetStarsCountOnTier(3), 30);
  // This read also creates the stored list: level 73 lies in tier 7, so it gets eight entries, for
  // tiers 0 to 7.
  EXPECT_EQ(SharedManager::GetChestState(3), SharedManager::TierChestReady);
  // Old tiers' chests count as opened, the rest up to P's tier as closed.
  EXPECT_EQ(ChestStates(), "11000000");
  EXPECT_EQ(SharedManager::GetChestState(0), SharedManager::TierChestOpened);
  EXPECT_EQ(SharedManager::GetChestState(2), SharedManager::TierChestLocked) << "levels 21 to 30 have one star";
  EXPECT_TRUE(chestsOpened.empty()) << "an old tier reads opened without its chest being shown";

  int hides = 0;
  SharedManager::OnTierChestOpen(3, Engine::Delegate<void()>([&] { ++hides; }));
  // The state is stored as opened at the call itself, before the chest hides, so only the callback
  // depends on onHidden.
  EXPECT_EQ(ChestStates(), "11010000");
  ASSERT_EQ(chestsOpened.size(), 1u);
  EXPECT_EQ(chestsOpened[0].type, Chest(EnumChestType::Boss));
  EXPECT_EQ(hides, 0) << "the callback waits for the chest to hide";
  chestsOpened[0].onHidden();
  EXPECT_EQ(hides, 1);
  EXPECT_EQ(SharedManager::GetChestState(3), SharedManager::TierChestOpened);
}

// The damaged save's offline play leaves the stored container alone, yet a
// boss chest it opened reads opened for the rest of that session: a second
// tap on the map's chest finds it opened and pays nothing.
TEST_F(ArenaProgress, OfflineAChestOpensOncePerSessionAndTheStoredSaveKeepsItsState) {
  Passed(73);
  for (int32_t level = 31; level <= 40; ++level) SharedManager::SetStarOnLevel(level, 3);
  ASSERT_EQ(SharedManager::GetChestState(3), SharedManager::TierChestReady);
  const std::string stored = ChestStates();
  SharedManager::IsOfflineGameMode = true;
  // Each tap asks for the state first, as opening depends on the Ready answer. After the first tap
  // the state reads opened, so the second skips the call.
  for (int tap = 0; tap < 2; ++tap) {
    if (SharedManager::GetChestState(3) == SharedManager::TierChestReady) SharedManager::OnTierChestOpen(3, {});
  }
  EXPECT_EQ(chestsOpened.size(), 1u) << "one chest for two taps";
  EXPECT_EQ(SharedManager::GetChestState(3), SharedManager::TierChestOpened);
  // Offline mode is switched off before the comparison, so the list is read as in normal play and
  // not under the session's own state.
  SharedManager::IsOfflineGameMode = false;
  EXPECT_EQ(ChestStates(), stored) << "nothing went to the stored container";
}

// The story map reads the states on every show: a read stores only a list it grew.
TEST_F(ArenaProgress, AChestStateReadStoresTheListOnlyWhenItGrows) {
  Passed(73);
  EXPECT_EQ(SharedManager::GetChestState(3), SharedManager::TierChestLocked);
  ASSERT_EQ(Engine::PlayerPrefs::GetString(SharedManager::ChestStatePerTierKey, ""), "11000000");
  // Only the device copy is removed. The list in the core still has its eight entries, so the next
  // read has nothing to grow, and a key that reappears would prove a needless write.
  Engine::PlayerPrefs::DeleteKey(SharedManager::ChestStatePerTierKey);
  EXPECT_EQ(SharedManager::GetChestState(3), SharedManager::TierChestLocked);
  EXPECT_FALSE(Engine::PlayerPrefs::HasKey(SharedManager::ChestStatePerTierKey)) << "an unchanged list was stored again";

  // Level 95 lies in tier 9, so the list must grow from eight entries to ten. The two added ones
  // are closed and the old ones stay as they were.
  Passed(95);
  EXPECT_EQ(SharedManager::GetChestState(9), SharedManager::TierChestLocked);
  EXPECT_EQ(ChestStates(), "1100000000");
  EXPECT_EQ(Engine::PlayerPrefs::GetString(SharedManager::ChestStatePerTierKey, ""), "1100000000");
}

TEST_F(ArenaProgress, ATierBeyondTheListReadsLockedAndIsLogged) {
  Passed(73);
  // Valid tiers here are 0 to 7. The cases take the first one past the end, one far beyond it, and
  // a negative one, and none of them may lengthen the list.
  for (int32_t tier : {8, 40, -1}) {
    SCOPED_TRACE(tier);
    logs.Clear();
    EXPECT_EQ(SharedManager::GetChestState(tier), SharedManager::TierChestLocked);
    EXPECT_TRUE(logs.Contains("GetChestState: tier " + std::to_string(tier) + " is beyond"));
  }
  EXPECT_EQ(ChestStates(), "11000000");

  int hides = 0;
  // The callback runs during the call here, unlike for a valid tier, where it waits for onHidden.
  SharedManager::OnTierChestOpen(8, Engine::Delegate<void()>([&] { ++hides; }));
  EXPECT_EQ(ChestStates(), "11000000");
  EXPECT_TRUE(chestsOpened.empty());
  EXPECT_EQ(hides, 1) << "the caller is not left waiting for a chest that never shows";
}

TEST_F(ArenaProgress, TheLastAvailableTierIsSevenOnceTheStoryWasReset) {
  struct Case {
    int32_t passed, resets, tier;
  };
  // Without a reset the tier follows the level, 73 giving 7 and 45 giving 4. After a reset the
  // level no longer counts: 12 does not give 1, and 230 does not give 23.
  for (const Case c : {Case{73, 0, 7}, Case{45, 0, 4}, Case{12, 1, 7}, Case{230, 1, 7}}) {
    SCOPED_TRACE(c.passed);
    Passed(c.passed);
    SharedManager::SetarenaResetCount(c.resets);
    EXPECT_EQ(SharedManager::LastAvailableTier(), c.tier);
  }
}

// ---------------------------------------------------------------- endgame players

class EndgameTranslation : public ArenaProgress {
 protected:
  void SetUp() override {
    ArenaProgress::SetUp();
    skills = Engine::GameObject::Create("SkillsManager")->AddComponent<Quenthal::SkillsManager>();
    skills->CreateDefaultSkills();
    skills->skillPointsAdded[Quenthal::EnumSkills::SpecialAttack1Warrior] = 40;
    skills->skillPointsAdded[Quenthal::EnumSkills::DamageBonus] = 5;
    ASSERT_EQ(skills->GetSkillPointsSpentActive(), 40);
    ASSERT_EQ(skills->GetSkillPointsSpentPassive(), 5);
    SharedManager::SetskillPoints(100);
    Facade().SetStringFromCore(SharedManager::StarsOnLevelKey, std::string(960, '3'));
  }
  Quenthal::SkillsManager* skills = nullptr;
};

TEST_F(EndgameTranslation, APlayerAtNineHundredFiftyGoesBackToNineHundredOnce) {
  Passed(950);
  // Earlier setup may have asked for saves, so the list is emptied and the check further down sees
  // only requests made by the translation.
  data->saveRequests.clear();
  SharedManager::TranslateEndgamePlayers();
  // Stars past level 900 become zeros and are not cut off, so the list keeps its length of 960.
  EXPECT_EQ(Stars(), std::string(900, '3') + std::string(60, '0'));
  EXPECT_EQ(StoryManager::LastPassedLevelMain(), 900);
  EXPECT_EQ(Facade().GetIntFromCore(Quenthal::VARNConstants::Quenthal_Save_LastPassedLevel(), 0), 900)
      << "a reload keeps the new level";
  EXPECT_EQ(skills->GetSkillPointsSpentPassive(), 0);
  EXPECT_EQ(skills->GetSkillPointsSpentActive(), 40);
  // 5 passive points back, then 950 - 900 - 40 = 10 taken.
  EXPECT_EQ(SharedManager::skillPoints(), 95);
  EXPECT_FALSE(data->saveRequests.empty());

  // The same starting state is set up again but the translated flag is left alone, so this call
  // must change nothing.
  Passed(950);
  Facade().SetStringFromCore(SharedManager::StarsOnLevelKey, std::string(960, '3'));
  SharedManager::TranslateEndgamePlayers();
  EXPECT_EQ(StoryManager::LastPassedLevelMain(), 950);
  EXPECT_EQ(Stars(), std::string(960, '3'));
  EXPECT_EQ(SharedManager::skillPoints(), 95);
}

TEST_F(EndgameTranslation, ActivePointsCoveringTheExcessOrALowLevelCostNothing) {
  struct Case {
    int32_t passed, level;
  };
  // Level 930 is 30 above 900, which the 40 active points cover, so passive points and balance
  // stay. Level 899 is below the limit and keeps its level, yet it is still marked as translated.
  for (const Case c : {Case{930, 900}, Case{899, 899}}) {
    SCOPED_TRACE(c.passed);
    // The flag left by the previous case would turn the next translation into a no-op.
    Facade().SetIntFromCore(SharedManager::GameWasTranslatedKey, 0);
    Passed(c.passed);
    SharedManager::TranslateEndgamePlayers();
    EXPECT_EQ(StoryManager::LastPassedLevelMain(), c.level);
    EXPECT_EQ(skills->GetSkillPointsSpentPassive(), 5);
    EXPECT_EQ(SharedManager::skillPoints(), 100);
    EXPECT_EQ(Facade().GetIntFromCore(SharedManager::GameWasTranslatedKey, 0), 1);
  }
}

// ---------------------------------------------------------------- the chest queue

TEST_F(ArenaProgress, NewChestsGoFirstSoTheOldestIsTakenFirst) {
  SharedManager::AddSpecialOfferChest(Chest(EnumChestType::Big));
  SharedManager::AddSpecialOfferChest(Chest(EnumChestType::Sparking));
  // A batch goes to the front in its own order: "15,1" becomes "14,16,15,1". Removal takes the end
  // of the list, so Big leaves first, and within the batch Boss would leave before Grand.
  SharedManager::AddSpecialOfferChest(std::vector<int32_t>{Chest(EnumChestType::Grand), Chest(EnumChestType::Boss)});
  EXPECT_EQ(StoredQueue(), "14,16,15,1");
  EXPECT_EQ(Facade().GetStringFromCore(SharedManager::SpecialOfferChestSaveKey, "none"), "none")
      << "the queue lives on the device only";
  SharedManager::RemoveLastSpecialOfferChest();
  EXPECT_EQ(SharedManager::specialOffertChestSave(), (std::vector<int32_t>{14, 16, 15}));

  // A damaged entry is dropped, the others kept.
  Engine::PlayerPrefs::SetString(SharedManager::SpecialOfferChestSaveKey, "3,x,5");
  EXPECT_EQ(SharedManager::specialOffertChestSave(), (std::vector<int32_t>{3, 5}));
  SharedManager::RemoveLastSpecialOfferChest();
  SharedManager::RemoveLastSpecialOfferChest();
  // Only two entries were left, so this third removal meets an empty queue and must do nothing.
  SharedManager::RemoveLastSpecialOfferChest();
  EXPECT_EQ(StoredQueue(), "");
}

TEST_F(ArenaProgress, AChestQueuedUnderTheSaveLockIsMergedAtTheFirstReadAfterIt) {
  SharedManager::AddSpecialOfferChest(Chest(EnumChestType::Big));
  Facade().SetSave_Lock(true);
  SharedManager::AddSpecialOfferChest(Chest(EnumChestType::Grand));
  // Under the lock a read returns just the chests queued since it was taken. The stored Big is not
  // included, and the device string stays unchanged.
  EXPECT_EQ(SharedManager::specialOffertChestSave(), (std::vector<int32_t>{14}));
  EXPECT_EQ(StoredQueue(), "1");
  Facade().SetSave_Lock(false);

  EXPECT_EQ(StoredQueue(), "1") << "merged at the first read, not at the release";
  // The merge puts the waiting chest after the stored one, so 14 ends up last and is the next to
  // be removed, unlike a chest added without the lock, which goes first.
  EXPECT_EQ(SharedManager::specialOffertChestSave(), (std::vector<int32_t>{1, 14}));
  EXPECT_EQ(StoredQueue(), "1,14");
  EXPECT_EQ(SharedManager::specialOffertChestSave(), (std::vector<int32_t>{1, 14})) << "merged once";
}

// ---------------------------------------------------------------- saved values

TEST_F(ArenaProgress, CountersKeepTheirKeysStoresAndDefaults) {
  EXPECT_EQ(state->CurrentArenaLevel(), 0);
  EXPECT_EQ(SharedManager::arenaResetCount(), 0);
  EXPECT_EQ(SharedManager::arenaTries(), 0);
  EXPECT_FALSE(state->arenaEntry());
  EXPECT_TRUE(state->justWinBestArena());
  EXPECT_EQ(SharedManager::partyFormation(), (std::vector<int32_t>{2, 1, 0}));
  EXPECT_EQ(SharedManager::currentSelectedPlayerInFormation(), 0);

  state->SetCurrentArenaLevel(12);
  SharedManager::SetarenaResetCount(2);
  SharedManager::SetarenaTries(4);
  SharedManager::SetdifficultyModifier(7);
  state->SetarenaEntry(true);
  state->SetjustWinBestArena(false);
  SharedManager::SetpartyFormation({0, 2, 1});
  SharedManager::SetcurrentSelectedPlayerInFormation(2);
  // Level 12 divided by ten gives tier 1.
  EXPECT_EQ(state->GetCurrentTier(), 1);
  // The setters update the cached fields as well as the save.
  EXPECT_TRUE(state->_arenaEntry);
  EXPECT_FALSE(state->_justWinBestArena);

  for (auto [key, value] : {std::pair{"Quenthal_Save_CurrentArenaLevel", 12}, std::pair{"ArenaResetCount", 2},
                            std::pair{"Quenthal_Save_ArenaTries", 4}, std::pair{"Quenthal_Save_DifficultyModifier", 7},
                            std::pair{"ArenaEntry", 1}, std::pair{"JustWinBestArena", 0}}) {
    SCOPED_TRACE(key);
    // The default of -9 matches no expected value, so a missing key cannot pass as a stored 0.
    EXPECT_EQ(Facade().GetIntFromCore(key, -9), value) << "kept in the cloud save";
  }
  EXPECT_EQ(SharedManager::difficultyModifier(), 0) << "written only";
  EXPECT_EQ(Engine::PlayerPrefs::GetString("partyFormation", ""), "0,2,1");
  EXPECT_EQ(Engine::PlayerPrefs::GetInt("currentSelectedPlayerInFormation", -1), 2);

  // The flags' caches follow every read.
  Facade().SetIntFromCore("ArenaEntry", 0);
  EXPECT_FALSE(state->arenaEntry());
  EXPECT_FALSE(state->_arenaEntry);

  Engine::PlayerPrefs::SetString("partyFormation", "2,,0");
  // With its middle entry empty, the stored text reads as the default order, not as the 0,2,1
  // saved earlier.
  EXPECT_EQ(SharedManager::partyFormation(), (std::vector<int32_t>{2, 1, 0}));
}

TEST_F(ArenaProgress, ArchEnemyChancesStartFromTheEnemiesTableAndStayCached) {
  auto* enemies = Quenthal::GMCalculator::Enemies::Instance();
  using State = Quenthal::GMCalculator::EnumArchEnemyState;
  enemies->archEnemyData[State::StartChanceToBecome] = 7;
  enemies->archEnemyData[State::StartChanceDraw] = 3;
  // The value -1 means not read yet. The first getter call replaces it, taking the table's 7
  // because the save holds no value.
  EXPECT_EQ(state->_chanceToBecomeArchEnemy, -1);
  EXPECT_EQ(state->chanceToBecomeArchEnemy(), 7);
  EXPECT_EQ(state->chanceToDrowArchEnemy(), 3);

  Facade().SetIntFromCore("chanceToBecomeArchEnemy", 40);
  EXPECT_EQ(state->chanceToBecomeArchEnemy(), 7) << "read once per instance";
  state->SetchanceToDrowArchEnemy(25);
  EXPECT_EQ(state->chanceToDrowArchEnemy(), 25);
  EXPECT_EQ(Facade().GetIntFromCore("chanceToDrowArchEnemy", 0), 25);

  // A second instance starts with an empty cache and reads the save, so it gets 40 and 25 where
  // the table alone would give 7 and 3.
  auto* next = Engine::GameObject::Create("SharedManager")->AddComponent<SharedManager>();
  EXPECT_EQ(next->chanceToBecomeArchEnemy(), 40);
  EXPECT_EQ(next->chanceToDrowArchEnemy(), 25);
}

TEST_F(ArenaProgress, ChosenHeroesAreSavedAsDataSetIdsAndDefaultToTheFirstMenuHero) {
  // With nothing stored, both getters fall back to the hero in slot 0.
  state->PlayerUI[0] = Quenthal::MenuHeroView(TestSupport::FakeMenuHero::Make(EnumClass::Reaper));
  EXPECT_EQ(state->currentPvpCharacter(), EnumClass::Reaper);
  EXPECT_EQ(state->currentWorldBossCharacter(), EnumClass::Reaper);

  state->SetcurrentPvpCharacter(EnumClass::Archer);
  state->SetcurrentWorldBossCharacter(EnumClass::Shinobi);
  EXPECT_EQ(Engine::PlayerPrefs::GetInt("PvpCharacter", -1), 1);
  EXPECT_EQ(Engine::PlayerPrefs::GetInt("WorldBossCharacter", -1), 7);
  EXPECT_EQ(state->currentPvpCharacter(), EnumClass::Archer);
  EXPECT_EQ(state->currentWorldBossCharacter(), EnumClass::Shinobi);

  // Offline play ignores both the stored choices and the Reaper in slot 0, and gives a fixed
  // class.
  SharedManager::IsOfflineGameMode = true;
  EXPECT_EQ(state->currentPvpCharacter(), EnumClass::WeaponShield);
  EXPECT_EQ(state->currentWorldBossCharacter(), EnumClass::WeaponShield);
}

}  // namespace
