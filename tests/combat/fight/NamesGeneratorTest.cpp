/*
 * Pins down how opponent names are handed out and remembered between runs. The generator orders
 * some of its lists by a stored seed, and a stored counter for each list holds the index of the
 * next name, so a list is walked from start to end and then over again. Tests that need a certain
 * seed store it before they first ask for the generator, because its creation reads the seed. They
 * then compare its lists with a copy shuffled here and look into the store for the counters.
 * Suffixes work differently: they are drawn from the gameplay random stream.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "app/save/VARNSaveLoadManager.h"
#include "balance/calculator/CalculatorObject.h"
#include "balance/utils/VARNUtils.h"
#include "combat/fight/NamesGenerator.h"
#include "engine/core/GameObject.h"
#include "engine/random/Random.h"
#include "engine/random/ScriptedRandom.h"
#include "engine/testing/TestHost.h"
#include "tests/support/LogCapture.h"

namespace {

using Quenthal::NamesGenerator;
using Quenthal::VARNSaveLoadManager;
using NameList = NamesGenerator::NameList;
using Names = std::vector<std::string>;

// Each list with its field and its name operation.
struct ListAccess {
  // The other two fields are member pointers, so one loop can serve all lists:
  // names->*access.names reads a list and (names->*access.next)() takes its next name.
  NameList list;
  Names NamesGenerator::*names;
  std::string (NamesGenerator::*next)();
};

// The rows have to stay in the order of NameList, because the skeleton test uses an enum value as
// an index into them, and the stored-seed test takes row 0 for the human male list.
const std::vector<ListAccess>& AllLists() {
  static const std::vector<ListAccess> lists{
      {NameList::HumanMale, &NamesGenerator::humanMaleNames, &NamesGenerator::GetHumanMaleName},
      {NameList::HumanFemale, &NamesGenerator::humanFemaleNames, &NamesGenerator::GetHumanFemaleName},
      {NameList::OrcMale, &NamesGenerator::orcMaleNames, &NamesGenerator::GetOrcMaleName},
      {NameList::OrcFemale, &NamesGenerator::orcFemaleNames, &NamesGenerator::GetOrcFemaleName},
      {NameList::DrowMale, &NamesGenerator::drowMaleNames, &NamesGenerator::GetDrowMaleName},
      {NameList::DrowFemale, &NamesGenerator::drowFemaleNames, &NamesGenerator::GetDrowFemaleName},
      {NameList::UndeadMale, &NamesGenerator::undeadMaleNames, &NamesGenerator::GetUndeadMaleName},
      {NameList::UndeadFemale, &NamesGenerator::undeadFemaleNames, &NamesGenerator::GetUndeadFemaleName},
      {NameList::BeastMale, &NamesGenerator::beastMaleNames, &NamesGenerator::GetBeastMaleName},
      {NameList::BeastFemale, &NamesGenerator::beastFemaleNames, &NamesGenerator::GetBeastFemaleName},
      {NameList::DemonMale, &NamesGenerator::demonsMaleNames, &NamesGenerator::GetDemonMaleName},
      {NameList::DemonFemale, &NamesGenerator::demonsFemaleNames, &NamesGenerator::GetDemonFemaleName},
      {NameList::ChaosMale, &NamesGenerator::chaosMaleNames, &NamesGenerator::GetCheosMaleName},
      {NameList::ChaosFemale, &NamesGenerator::chaosFemaleNames, &NamesGenerator::GetChaosFemaleName},
  };
  return lists;
}

// Rests on the order of the enum: the lists up to UndeadFemale are shuffled, while the beast,
// demon and chaos lists after it keep their built-in order.
bool IsShuffled(NameList list) { return static_cast<int>(list) <= static_cast<int>(NameList::UndeadFemale); }

// Returns a copy, so a caller can shuffle it and leave the built-in names as they are.
Names BuiltIn(NameList list) {
  const auto names = NamesGenerator::BuiltInNames(list);
  return Names(names.begin(), names.end());
}

// A list as the seed orders it.
Names ShuffledBuiltIn(NameList list, int32_t seed) {
  Names names = BuiltIn(list);
  // A change in Shuffle itself could move this expected order and the generator's order alike and
  // go unnoticed here; the names written out for seed 7 in a later test cover that.
  if (IsShuffled(list)) Quenthal::VARNUtils::Shuffle(names, seed);
  return names;
}

// The default -100 means that nothing is stored. It cannot be mistaken for a counter, which is
// never kept below 0, or for a drawn seed, which is at least 1.
int32_t Stored(const std::string& key) { return VARNSaveLoadManager::Instance().GetInt(key, -100); }
void Store(const std::string& key, int32_t value) { VARNSaveLoadManager::Instance().SetInt(key, value); }

// A generator pointer taken before Restart must not be used after it. Tests ask Instance again, or
// copy what they need beforehand.
class OpponentNames : public ::testing::Test {
 protected:
  // The calculator object goes, as at the end of a run; the device keeps
  // what was stored.
  void Restart() {
    Engine::Object::Destroy(Engine::GameObject::Find(Quenthal::kCalculatorObjectName));
    // The step lets the destruction take effect, so it has to come before the check and before
    // anyone asks for a new generator.
    host.Step();
    ASSERT_EQ(Engine::GameObject::Find(Quenthal::kCalculatorObjectName), nullptr);
  }

  Engine::TestHost host;
};

TEST(OpponentNameLists, EachBuiltInListKeepsItsSizeFirstAndLastNamesWithoutRepeats) {
  struct Case {
    NameList list;
    size_t size;
    std::vector<std::string> first;
    std::string last;
  };
  // The counter tests build on two of these sizes: 83 orc female names make 82 the last valid
  // index, and 97 undead female names make it 96.
  const std::vector<Case> cases{
      {NameList::HumanMale, 98, {"Brisco", "Quent", "Bas", "Kort"}, "Finnian"},
      {NameList::HumanFemale, 98, {"Carine", "Anabel", "Rieke", "Hettie"}, "Fenna"},
      {NameList::OrcMale, 98, {"Builge", "Grommok", "Ghorlorz", "Igmut"}, "Brokk"},
      {NameList::OrcFemale, 83, {"Grat", "Shadbak", "Shazgob", "Morn"}, "Yarza"},
      {NameList::DrowMale, 98, {"Reluvethel", "Iefyr", "Filarion", "Adamar"}, "Tylmar"},
      {NameList::DrowFemale, 98, {"Darunia", "Ysmyrlda", "Allynna", "Jhaumrithe"}, "Zarra"},
      {NameList::UndeadMale, 98, {"Airin", "Defi", "Blisse", "Duff"}, "Rook"},
      {NameList::UndeadFemale, 97, {"Gloria", "Exme", "Azure", "Desira"}, "Shade"},
      {NameList::BeastMale, 98, {"Brightsnout", "Heavyridge", "Kogthax", "Grandbreath"}, "Wildhorn"},
      {NameList::BeastFemale, 98, {"Shurz", "Urk", "Buchak", "Balst"}, "Marska"},
      {NameList::DemonMale, 98, {"Wrimuk", "Uumathro", "Girchelrox", "Yuzatt"}, "Moxxith"},
      {NameList::DemonFemale, 98, {"Rirag", "Dorg", "Uglug", "Labbal"}, "Vuzza"},
      {NameList::ChaosMale, 98, {"Voss", "Loki", "Theodore", "Sherlock"}, "Stellan"},
      {NameList::ChaosFemale, 98, {"Brie", "Seren", "Leeta", "Diadora"}, "Verity"},
  };
  // A list added to the enum without a row here fails at once.
  ASSERT_EQ(cases.size(), static_cast<size_t>(NamesGenerator::NameListCount));
  for (const Case& c : cases) {
    SCOPED_TRACE(NamesGenerator::CounterKey(c.list));
    const Names names = BuiltIn(c.list);
    // Has to end the test on a mismatch, since taking the first four names of a shorter list would
    // run past its end.
    ASSERT_EQ(names.size(), c.size);
    EXPECT_EQ(Names(names.begin(), names.begin() + 4), c.first);
    EXPECT_EQ(names.back(), c.last);
    EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), names.size()) << "a name repeats";
    for (const std::string& name : names) {
      EXPECT_FALSE(name.empty());
      // Read as unsigned char because a plain char may be signed; a byte such as 0xC3 would then
      // be negative and pass as smaller than 0x80.
      for (unsigned char ch : name) EXPECT_LT(ch, 0x80u) << name;
    }
  }
  const auto suffixes = NamesGenerator::BuiltInArchSuffixes();
  EXPECT_EQ(Names(suffixes.begin(), suffixes.end()), (Names{"Slayer", "Destroyer", "Waster", "Killer"}));
}

TEST_F(OpponentNames, FirstUseStoresASeedAndHandsOutEachListFromItsStart) {
  NamesGenerator* names = NamesGenerator::Instance();
  const int32_t seed = Stored(NamesGenerator::SeedKey);
  // The seed is not fixed in this test, so only its range can be checked, and the expected lists
  // are built from whatever value was stored.
  EXPECT_GE(seed, 1);
  EXPECT_LE(seed, 999);
  EXPECT_EQ(names->seed(), seed);
  for (const ListAccess& access : AllLists()) {
    SCOPED_TRACE(NamesGenerator::CounterKey(access.list));
    const Names expected = ShuffledBuiltIn(access.list, seed);
    EXPECT_EQ(names->*access.names, expected);
    EXPECT_EQ((names->*access.next)(), expected[0]);
    EXPECT_EQ((names->*access.next)(), expected[1]);
    // The counter names the next index to hand out, so after the names 0 and 1 it stands at 2.
    EXPECT_EQ(Stored(NamesGenerator::CounterKey(access.list)), 2);
  }
}

TEST_F(OpponentNames, TheSeedIsDrawnFromThePresentationRandomOnlyWhenNoneIsStored) {
  auto rolls = std::make_shared<Engine::ScriptedRandom>();
  // Both scripted sources must be in place before the generator is first asked for, since its
  // creation draws the seed.
  Engine::ScopedRandomSource presentation(rolls, Engine::RandomStreamKind::Presentation);
  // The gameplay stream is never asked, so a seeded fight plays alike whether a seed was stored or not.
  auto gameplayRolls = std::make_shared<Engine::ScriptedRandom>();
  Engine::ScopedRandomSource gameplay(gameplayRolls);
  // This 7 is there to be left over: still pending after the creation, it shows that nothing was
  // drawn from the gameplay stream.
  gameplayRolls->PushInt(7);
  rolls->PushInt(412);
  EXPECT_EQ(NamesGenerator::Instance()->seed(), 412);
  EXPECT_EQ(rolls->PendingInts(), 0u);
  EXPECT_EQ(gameplayRolls->PendingInts(), 1u);
  EXPECT_EQ(Stored(NamesGenerator::SeedKey), 412);
  EXPECT_EQ(NamesGenerator::Instance()->humanMaleNames, ShuffledBuiltIn(NameList::HumanMale, 412));

  // A later creation takes the stored seed and draws nothing.
  Restart();
  // If the new generator drew a seed in spite of the stored one, it would take this 55 and the
  // pending count would fall to 0.
  rolls->PushInt(55);
  EXPECT_EQ(NamesGenerator::Instance()->seed(), 412);
  EXPECT_EQ(rolls->PendingInts(), 1u);
}

TEST_F(OpponentNames, AStoredSeedOrdersTheListsAlikeOnEveryCreationAndOnlyTheHumanToUndeadOnes) {
  Store(NamesGenerator::SeedKey, 7);
  NamesGenerator* names = NamesGenerator::Instance();
  std::vector<Names> firstRun;
  for (const ListAccess& access : AllLists()) {
    SCOPED_TRACE(NamesGenerator::CounterKey(access.list));
    firstRun.push_back(names->*access.names);
    EXPECT_EQ(names->*access.names, ShuffledBuiltIn(access.list, 7));
    // Checks both directions at once: the eight lists from human to undead must differ from their
    // built-in order, and the other six must match it.
    EXPECT_EQ(names->*access.names == BuiltIn(access.list), !IsShuffled(access.list));
  }
  EXPECT_EQ(names->archSuffixes, (Names{"Slayer", "Destroyer", "Waster", "Killer"}));
  // Saved counters point into these orders: a change of the shuffle or of
  // the random stream would give every player other names.
  const Names seedSevenFirsts{names->humanMaleNames[0],  names->humanFemaleNames[0], names->orcMaleNames[0],
                              names->orcFemaleNames[0],  names->drowMaleNames[0],    names->drowFemaleNames[0],
                              names->undeadMaleNames[0], names->undeadFemaleNames[0]};
  // These literals do not pass through Shuffle, so they fail as soon as seed 7 gives another
  // order, even if the comparison above still holds.
  EXPECT_EQ(seedSevenFirsts, (Names{"Sebastian", "Thora", "Nakhrog", "Mulza", "Jyrlan", "Olvra", "Fester", "Ishbel"}));

  // Asking again finds the same generator, not shuffled a second time.
  EXPECT_EQ(NamesGenerator::Instance(), names);
  // Shuffling an already shuffled list would move its names again, so equality with the first copy
  // rules out a second pass.
  EXPECT_EQ(names->humanMaleNames, firstRun[0]);

  Restart();
  names = NamesGenerator::Instance();
  // This is a new generator, so the equal order can come only from the seed in the store.
  for (size_t i = 0; i < AllLists().size(); ++i) EXPECT_EQ(names->*AllLists()[i].names, firstRun[i]) << i;
  EXPECT_EQ(Stored(NamesGenerator::SeedKey), 7);
}

TEST_F(OpponentNames, CountersCarryOverToTheNextCreation) {
  Store(NamesGenerator::SeedKey, 7);
  NamesGenerator* names = NamesGenerator::Instance();
  for (int i = 0; i < 3; ++i) names->GetDrowFemaleName();
  // Copied as a string, because Restart ends the generator and its lists. Three names taken leave
  // the counter at 3, the index of the fourth.
  const std::string fourth = names->drowFemaleNames[3];
  Restart();
  EXPECT_EQ(NamesGenerator::Instance()->GetDrowFemaleName(), fourth);
}

TEST_F(OpponentNames, AGeneratorAskedForANameBeforeItWakesShufflesOnceWithTheStoredSeed) {
  Store(NamesGenerator::SeedKey, 7);
  // An inactive object does not wake its components, as a scene still being
  // built does not.
  Engine::GameObject* carrier = Engine::GameObject::Create("NamesCarrier");
  carrier->SetActive(false);
  NamesGenerator* names = carrier->AddComponent<NamesGenerator>();
  const Names expected = ShuffledBuiltIn(NameList::OrcMale, 7);
  // The component has not woken yet, so this call itself has to fetch the seed and shuffle before
  // it can hand out a name.
  EXPECT_EQ(names->GetOrcMaleName(), expected[0]);
  carrier->SetActive(true);
  EXPECT_EQ(NamesGenerator::Instance(), names);
  // Waking must find the shuffle already done. A second one would reorder the list while the
  // counter already stands at 1, and names could repeat or be skipped.
  EXPECT_EQ(names->orcMaleNames, expected);
  EXPECT_EQ(names->GetOrcMaleName(), expected[1]);
}

TEST_F(OpponentNames, TheLastNameOfAListWrapsItsCounterToTheStart) {
  // The last index of 83 names. Handing that name out would move the counter to 83, which equals
  // the size, so 0 is stored and the following call starts the list over.
  Store("CurrentOrcFemaleNameID", 82);
  NamesGenerator* names = NamesGenerator::Instance();
  ASSERT_EQ(names->orcFemaleNames.size(), 83u);
  EXPECT_EQ(names->GetOrcFemaleName(), names->orcFemaleNames[82]);
  EXPECT_EQ(Stored("CurrentOrcFemaleNameID"), 0);
  EXPECT_EQ(names->currentOrcFemaleNameID(), 0);
  EXPECT_EQ(names->GetOrcFemaleName(), names->orcFemaleNames[0]);
  EXPECT_EQ(Stored("CurrentOrcFemaleNameID"), 1);
}

TEST_F(OpponentNames, AStoredCounterOutsideItsListReadsAsZero) {
  // Values from both sides of the valid range 0 to 82, with 83 as the first one past the end.
  for (int32_t stored : {-1, -500, 83, 84, 1000}) {
    SCOPED_TRACE(stored);
    Store("CurrentOrcFemaleNameID", stored);
    NamesGenerator* names = NamesGenerator::Instance();
    // From the second pass on, the same generator still holds the 1 left by the pass before, which
    // would hide the newly stored value.
    names->_currentOrcFemaleNameID = 0;  // read the store again
    EXPECT_EQ(names->currentOrcFemaleNameID(), 0);
    EXPECT_EQ(names->GetOrcFemaleName(), names->orcFemaleNames[0]);
    // Handing out name 0 also writes 1 over the bad value, so the store holds a valid index again.
    EXPECT_EQ(Stored("CurrentOrcFemaleNameID"), 1);
  }
}

TEST_F(OpponentNames, ACounterWriteOutsideItsListStoresZero) {
  NamesGenerator* names = NamesGenerator::Instance();
  // With 97 names, 96 is the last index that is kept, and 97 already turns into 0. The generator
  // and the store must agree after each write.
  for (const auto& [written, kept] : std::vector<std::pair<int32_t, int32_t>>{{5, 5}, {96, 96}, {97, 0}, {-2, 0}}) {
    names->SetcurrentUndeadFemaleNameID(written);
    EXPECT_EQ(names->currentUndeadFemaleNameID(), kept) << written;
    EXPECT_EQ(Stored("CurrentUndeadFemaleNameID"), kept) << written;
  }
}

TEST_F(OpponentNames, EachSkeletonDrawsFromItsRacesListAndAdvancesOnlyThatCounter) {
  NamesGenerator* names = NamesGenerator::Instance();
  // Skeletons 40 and -1 stand for numbers without a race of their own, which fall to the orc male
  // list. No row leads to a chaos list.
  const std::vector<std::pair<int32_t, NameList>> cases{
      {0, NameList::HumanMale},  {1, NameList::HumanMale},    {2, NameList::HumanMale},    {3, NameList::OrcMale},
      {4, NameList::OrcFemale},  {5, NameList::OrcMale},      {6, NameList::DrowMale},     {7, NameList::DrowFemale},
      {8, NameList::DrowMale},   {9, NameList::UndeadMale},   {10, NameList::UndeadMale},  {11, NameList::UndeadFemale},
      {12, NameList::OrcMale},   {13, NameList::BeastMale},   {14, NameList::BeastMale},   {15, NameList::BeastFemale},
      {16, NameList::OrcMale},   {17, NameList::OrcMale},     {18, NameList::OrcMale},     {19, NameList::DemonMale},
      {20, NameList::DemonMale}, {21, NameList::DemonFemale}, {22, NameList::OrcMale},     {23, NameList::OrcMale},
      {24, NameList::DemonMale}, {25, NameList::DemonMale},   {26, NameList::DemonFemale}, {27, NameList::OrcMale},
      {40, NameList::OrcMale},   {-1, NameList::OrcMale},
  };
  for (const auto& [skeleton, list] : cases) {
    SCOPED_TRACE(skeleton);
    std::vector<int32_t> before;
    // All counters are noted before the draw, so that one moved by mistake shows up as well.
    for (const ListAccess& access : AllLists()) before.push_back(Stored(NamesGenerator::CounterKey(access.list)));
    const Names& listNames = names->*AllLists()[static_cast<size_t>(list)].names;
    // A list nobody has drawn from reads as -100, which max turns into 0, its first index.
    const int32_t index = std::max(before[static_cast<size_t>(list)], 0);
    EXPECT_EQ(names->GetRandomName(skeleton), listNames[static_cast<size_t>(index)]);
    for (size_t i = 0; i < AllLists().size(); ++i) {
      const int32_t now = Stored(NamesGenerator::CounterKey(AllLists()[i].list));
      // An untouched list must still read -100, so not even a 0 may be written to it. The plain
      // index + 1 is enough because no list comes near its end: orc male, used most, gives 11 of
      // its 98 names.
      EXPECT_EQ(now, i == static_cast<size_t>(list) ? index + 1 : before[i])
          << NamesGenerator::CounterKey(AllLists()[i].list);
    }
  }
}

TEST_F(OpponentNames, BeastSkeletonsShareOneCounterAndDemonsKeepTheirOwn) {
  NamesGenerator* names = NamesGenerator::Instance();
  // Beast and demon lists are not shuffled, so their names can be written out here whatever the
  // seed is. The orc names further down have to be looked up in the generator's own list.
  EXPECT_EQ(names->GetRandomName(13), "Brightsnout");
  EXPECT_EQ(names->GetRandomName(14), "Heavyridge");
  EXPECT_EQ(names->currentBeastMaleNameID(), 2);
  EXPECT_EQ(names->GetRandomName(19), "Wrimuk");
  EXPECT_EQ(names->currentBeastMaleNameID(), 2);
  EXPECT_EQ(names->currentDemonMaleNameID(), 1);
  // An unknown skeleton and an orc one share a counter, so the second call goes on at index 1.
  EXPECT_EQ(names->GetRandomName(40), names->orcMaleNames[0]);
  EXPECT_EQ(names->GetRandomName(3), names->orcMaleNames[1]);
}

TEST_F(OpponentNames, ArchSuffixesAreDrawnFromAllFour) {
  auto rolls = std::make_shared<Engine::ScriptedRandom>();
  Engine::ScopedRandomSource gameplay(rolls);
  NamesGenerator* names = NamesGenerator::Instance();
  // Each number is used as the index of one suffix. Creating the generator takes none of them,
  // since a missing seed comes from the presentation stream.
  rolls->PushInts({0, 1, 2, 3});
  Names drawn;
  for (int i = 0; i < 4; ++i) drawn.push_back(names->GetArchSuffix());
  EXPECT_EQ(drawn, (Names{"Slayer", "Destroyer", "Waster", "Killer"}));
  EXPECT_EQ(rolls->PendingInts(), 0u);
}

TEST_F(OpponentNames, AnEmptyListGivesNoNameAndSaysSo) {
  Quenthal::Testing::LogCapture log;
  NamesGenerator* names = NamesGenerator::Instance();
  // Empties the generator's own lists after its creation, so the calls below meet a list without
  // an entry to index or draw.
  names->chaosFemaleNames.clear();
  names->archSuffixes.clear();
  EXPECT_EQ(names->GetChaosFemaleName(), "");
  EXPECT_EQ(names->GetArchSuffix(), "");
  // One error for each of the two calls, so neither returns its empty name silently.
  EXPECT_EQ(log.Count(Engine::LogType::Error), 2u);
}

}  // namespace
