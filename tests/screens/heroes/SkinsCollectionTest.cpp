/*
 * Runs the skins collection on a fake cloud save and checks how it counts, unlocks, draws, lists
 * and repairs outfits. Race skins are counted in parts, one slot per base body in a saved list of
 * 21, while bought and event outfits are states in a saved list of three per class. The story
 * level decides which races are open, and the roster tells what each hero wears; the rows of a
 * class join all of these. A test therefore sets level, parts and roster before it asks for a
 * status, a draw or a list. Avatar unlocks and analytics reports go to recorders in the fixture.
 */
#include <gtest/gtest.h>

#include <array>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "app/save/VARNSaveLoadManager.h"
#include "balance/loader/FeatureDataHandlers.h"
#include "balance/utils/CharactersManager.h"
#include "combat/records/RosterSave.h"
#include "combat/records/StoryManager.h"
#include "engine/core/GameObject.h"
#include "engine/json/JsonReader.h"
#include "engine/random/Random.h"
#include "engine/random/ScriptedRandom.h"
#include "engine/testing/ScopedDeveloperBuild.h"
#include "screens/engagement/missions/MissionsManager.h"
#include "state/SharedManagerNeighbours.h"
#include "state/SkinsManager.h"
#include "state/SkinsManagerNeighbours.h"
#include "tests/support/CloudSaveFake.h"
#include "tests/support/LogCapture.h"
#include "tools/debug/VARNDebugManager.h"

namespace {

using namespace Quenthal;
using S = EnumSkeleton;
using State = EnumClassSkinState;
using Status = EnumSkinStatus;

// What the collection reported to analytics of an outfit unlock.
struct UnlockReport {
  // The class's own human body stands for the class: HumanMale for the WeaponShield, HumanMale4
  // for the Reaper.
  S body;
  // Counts from 0, whereas a roster record's outfit number uses 0 for the hero's own look and 1
  // for the first outfit.
  int32_t index;
  std::string name;
  int32_t cost;
  EnumCurrencyType currency;
  bool free;
  // Compares every field, so a test can check a whole list of reports at once.
  bool operator==(const UnlockReport&) const = default;
};

// A collection on a cloud save, with the missions beside it and the avatar
// collection and analytics recorded.
class SkinsCollection : public Testing::CloudSaveFixture {
 protected:
  // The core starts before the managers are added, and the missions exist before the collection
  // whose unlocks they count.
  void SetUp() override {
    CloudSaveFixture::SetUp();
    StartCore();
    missions = Engine::GameObject::Create("Missions")->AddComponent<MissionsManager>();
    skins = Engine::GameObject::Create("Skins")->AddComponent<SkinsManager>();
  }
  void TearDown() override {
    // The facade outlives the test: leave it with no save in flight.
    while (data && !data->pending.empty()) data->Complete(true);
    CloudSaveFixture::TearDown();
  }
  VARNSaveLoadManager& Save() { return VARNSaveLoadManager::Instance(); }
  // Saves asked since the last call, in flight ones answered.
  size_t TakeSaves() {
    while (!data->pending.empty()) data->Complete(true);
    // Counted after the answers, so a save asked for while another was being answered is included.
    const size_t count = data->saveRequests.size();
    data->saveRequests.clear();
    return count;
  }
  // Parts up to `parts` for each body (never fewer than held).
  void Hold(std::initializer_list<std::pair<S, int32_t>> parts) {
    // Grants only the difference: with 3 held and 5 asked for, it adds 2. Callers must ask for at
    // least what is held.
    for (const auto& [body, count] : parts) skins->AddCollectedSkin(body, count - skins->GetSkinsAmount(body));
  }
  // Meets the need for parts only. The body becomes usable when the story level has opened its
  // race as well.
  void Complete(S body) { Hold({{body, SkinsManager::GetSkinAmountNeededToUnlock(body)}}); }
  int32_t CollectibleOutfits() const { return missions->Progress(EnumAchievement::UnlockCollectibleOutfits); }

  MissionsManager* missions = nullptr;
  SkinsManager* skins = nullptr;
  // Both lists are declared before the entries that fill them, so they outlive the functions that
  // hold this fixture.
  std::vector<S> avatarsUnlocked;
  std::vector<UnlockReport> reports;
  NeighbourEntry<void(S)> avatars_{SkinsManagerNeighbours::UnlockAvatarFromCollectibleSkin,
                                   [this](S body) { avatarsUnlocked.push_back(body); }};
  NeighbourEntry<void(S, int32_t, const std::string&, int32_t, EnumCurrencyType, bool)> analytics_{
      SkinsManagerNeighbours::ReportUnlockSkin,
      [this](S body, int32_t index, const std::string& name, int32_t cost, EnumCurrencyType currency, bool free) {
        reports.push_back({body, index, name, cost, currency, free});
      }};
};

std::string Named(S body) { return std::string(EnumName(body)); }

// ---------------------------------------------------------------- the collection

TEST_F(SkinsCollection, AFreshSaveHoldsZeroPartsAndLockedOutfitsAndEveryRaceSkinIsLocked) {
  skins->LoadSkinsCollection();
  // Three base bodies for the humans and for each of the six races make 7 * 3 = 21 slots. They are
  // filled with zeros even when nothing was saved.
  EXPECT_EQ(skins->collectedSkins, std::vector<int32_t>(21, 0));
  for (EnumClass heroClass : {EnumClass::WeaponShield, EnumClass::Spearman, EnumClass::Reaper, EnumClass::Assassin,
                              EnumClass::Archer, EnumClass::Mage, EnumClass::Paladin, EnumClass::Shinobi}) {
    SCOPED_TRACE(std::string(EnumName(heroClass)));
    for (int32_t outfit = 0; outfit < 3; ++outfit) EXPECT_EQ(skins->GetCurrentState(heroClass, outfit), State::Locked);
  }
  for (const std::vector<int32_t>* list :
       {&skins->collectedClassSkinsWeaponShield, &skins->collectedClassSkinsArcher, &skins->collectedClassSkinsMage,
        &skins->collectedClassSkinsSpearman, &skins->collectedClassSkinsAssassin, &skins->collectedClassSkinsReaper,
        &skins->collectedClassSkinsPaladin, &skins->collectedClassSkinsShinobi})
    EXPECT_EQ(*list, std::vector<int32_t>(3, 0));
  // One body of each race. No level has been passed, so even Beast, which opens at level 1, is
  // Locked.
  for (S body : {S::BeastMale, S::UndeadFemale, S::OrcMale2, S::DrowFemale, S::DemonMale, S::ChaosMale2})
    EXPECT_EQ(skins->GetSkeletonStatus(body), Status::Locked) << Named(body);
}

// A race body goes through three states, and the level is judged before the parts. Orc is Locked
// at level 19, Unavailable at level 20 with up to 14 parts, and Normal with the fifteenth.
TEST_F(SkinsCollection, ARaceSkinOpensAtItsLevelAndIsUsableWithItsParts) {
  struct Case {
    S body;
    int32_t parts;
    int32_t level;
  };
  // Each race's three bodies share its need and level; bosses, the new
  // classes' race bodies, dragons and Count need nothing and stay Locked.
  const Case cases[] = {
      {S::BeastMale, 5, 1},      {S::BeastFemale, 5, 1},   {S::BeastMale2, 5, 1},    {S::UndeadMale, 10, 10},
      {S::UndeadFemale, 10, 10}, {S::UndeadMale2, 10, 10}, {S::OrcMale, 15, 20},     {S::OrcFemale, 15, 20},
      {S::OrcMale2, 15, 20},     {S::DrowMale, 20, 30},    {S::DrowFemale, 20, 30},  {S::DrowMale2, 20, 30},
      {S::DemonMale, 25, 40},    {S::DemonFemale, 25, 40}, {S::DemonMale2, 25, 40},  {S::ChaosMale, 30, 50},
      {S::ChaosFemale, 30, 50},  {S::ChaosMale2, 30, 50},  {S::OrcBoss, 0, 0},       {S::BeastBoss, 0, 0},
      {S::UndeadBoss, 0, 0},     {S::HumanBoss, 0, 0},     {S::DemonBoss, 0, 0},     {S::DrowBoss, 0, 0},
      {S::ChaosBoss, 0, 0},      {S::OrcMale3, 0, 0},      {S::ChaosFemale2, 0, 0},  {S::RedDragon, 0, 0},
      {S::Count, 0, 0},          {S::HumanMale, 0, 0},     {S::HumanMale6, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(Named(c.body));
    EXPECT_EQ(SkinsManager::GetSkinAmountNeededToUnlock(c.body), c.parts);
    EXPECT_EQ(SkinsManager::GetUnlockLevel(c.body), c.level);
    if (c.parts == 0) {
      // Passes every opening level in the table, so a Locked result here cannot be due to the
      // level.
      StoryManager::SetLastPassedLevelMain(99);
      skins->AddCollectedSkin(c.body, 7);
      EXPECT_EQ(skins->GetSkeletonStatus(c.body), SkinsManager::IsHumanBody(c.body) ? Status::Normal : Status::Locked);
      // Human bodies are left out of this check because some of them do have a slot and would keep
      // the 7 parts.
      if (!SkinsManager::IsHumanBody(c.body)) {
        EXPECT_EQ(skins->GetSkinsAmount(c.body), 0) << "no slot to add to";
      }
      continue;
    }
    StoryManager::SetLastPassedLevelMain(c.level - 1);
    EXPECT_EQ(skins->GetSkeletonStatus(c.body), Status::Locked);
    StoryManager::SetLastPassedLevelMain(c.level);
    EXPECT_EQ(skins->GetSkeletonStatus(c.body), Status::Unavailable);
    // One part short of the need, to test the limit itself.
    skins->AddCollectedSkin(c.body, c.parts - 1);
    EXPECT_EQ(skins->GetSkeletonStatus(c.body), Status::Unavailable);
    skins->AddCollectedSkin(c.body, 1);
    EXPECT_EQ(skins->GetSkeletonStatus(c.body), Status::Normal);
  }
  for (S human : {S::HumanMale, S::HumanFemale, S::HumanMale2, S::HumanMale3, S::HumanFemale2, S::HumanMale4,
                  S::HumanMale5, S::HumanMale6}) {
    // The loop above left a high level behind. Human bodies must be Normal without any level.
    StoryManager::SetLastPassedLevelMain(0);
    EXPECT_EQ(skins->GetSkeletonStatus(human), Status::Normal) << Named(human);
  }
}

TEST_F(SkinsCollection, TheLastPartUnlocksTheAvatarCountsTheSkinAndSavesTheList) {
  skins->LoadSkinsCollection();
  // Undead opens at level 10, so from here only its ten parts are missing.
  StoryManager::SetLastPassedLevelMain(10);
  skins->AddCollectedSkin(S::UndeadMale, 9);
  EXPECT_EQ(skins->GetSkeletonStatus(S::UndeadMale), Status::Unavailable);
  EXPECT_TRUE(avatarsUnlocked.empty());
  EXPECT_EQ(CollectibleOutfits(), 0);
  // The grant of nine saves the list, although it unlocks nothing.
  EXPECT_EQ(TakeSaves(), 1u);

  skins->AddCollectedSkin(S::UndeadMale, 1);
  EXPECT_EQ(skins->GetSkeletonStatus(S::UndeadMale), Status::Normal);
  // Reported once, by the grant that reached the full count, and under the base body that holds
  // the parts.
  EXPECT_EQ(avatarsUnlocked, std::vector<S>{S::UndeadMale});
  EXPECT_EQ(CollectibleOutfits(), 1);
  // The list's save, and the outfits achievement's first tier (one outfit) saving.
  EXPECT_EQ(TakeSaves(), 2u);
  // UndeadMale has the seventh slot, after three human and three Beast bodies.
  EXPECT_EQ(Save().GetStringFromCore("SkinsCollectionList", ""), "0,0,0,0,0,0,10,0,0,0,0,0,0,0,0,0,0,0,0,0,0");

  // The Spearman wears the male line: the WeaponShield's parts are his too.
  const UISkinDataList spearman = skins->GetCharacterClassSkins(EnumClass::Spearman);
  // The base look, three outfits and six races. Races start at row 4, so row 5 is Undead.
  ASSERT_EQ(spearman.size(), 10u);
  // The row shows the Spearman's own body, UndeadMale3, but its progress is read from the slot of
  // UndeadMale.
  EXPECT_EQ(spearman[5].skeleton, S::UndeadMale3);
  EXPECT_EQ(spearman[5].currentProgress, 10);
  EXPECT_EQ(spearman[5].skinState, State::Unlocked);
}

TEST_F(SkinsCollection, PartsAreNeverLostAndStayWithinTheIntAndEveryGrantSaves) {
  const int32_t most = std::numeric_limits<int32_t>::max();
  struct Grant {
    S body;
    int32_t count;
    int32_t held;
  };
  // A body without a slot (a boss) keeps nothing but saves all the same;
  // the human bodies have slots of their own.
  const Grant grants[] = {{S::DrowMale, most, most}, {S::DrowMale, most, most}, {S::DrowFemale, 3, 3},
                          {S::DrowFemale, -5, 0},    {S::HumanFemale, 4, 4},    {S::OrcBoss, 4, 0}};
  // The grants run on one collection, so each starts from what the last one left. A second full
  // grant to DrowMale stays at the largest int instead of wrapping round, and 3 - 5 for DrowFemale
  // stops at 0.
  for (const Grant& g : grants) {
    SCOPED_TRACE(Named(g.body) + " + " + std::to_string(g.count));
    skins->AddCollectedSkin(g.body, g.count);
    EXPECT_EQ(skins->GetSkinsAmount(g.body), g.held);
    // One save for each call, even when the body has no slot and nothing changed.
    EXPECT_EQ(TakeSaves(), 1u);
  }
}

TEST_F(SkinsCollection, AGrantBeforeTheSetUpReadsTheSavedPartsFirst) {
  Save().SetStringFromCore("SkinsCollectionList", "3,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,8");
  // LoadSkinsCollection has not been called. The grant has to load the saved list itself: 3 + 1
  // gives 4, and the 8 in the last slot survives. Counting from an empty list would overwrite
  // both.
  skins->AddCollectedSkin(S::HumanMale, 1);
  EXPECT_EQ(Save().GetStringFromCore("SkinsCollectionList", ""), "4,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,8");
}

TEST_F(SkinsCollection, SavedListsAreReadEntryByEntry) {
  // Each case feeds one text to the parts list and one to the Mage's outfits. Short lists are
  // filled up with zeros and long ones cut, 23 entries to 21 and 4 to 3. An entry that is not a
  // number reads 0 and the others keep their places: "4,x,6" gives 4, 0, 6.
  struct Case {
    std::string text;
    std::vector<int32_t> parts;
    std::string outfits;
    std::vector<int32_t> mageOutfits;
    // One error for each unreadable entry over both lists, so "4,x,6" with "1,?,1" gives 2. Empty
    // text and "null" are read as empty lists without an error.
    size_t errors;
  };
  std::vector<int32_t> longList(21, 2);
  const Case cases[] = {
      {"", std::vector<int32_t>(21, 0), "", {0, 0, 0}, 0},
      {"null", std::vector<int32_t>(21, 0), "null", {0, 0, 0}, 0},
      {"4,5", [] { std::vector<int32_t> v(21, 0); v[0] = 4; v[1] = 5; return v; }(), "1", {1, 0, 0}, 0},
      {"4,x,6", [] { std::vector<int32_t> v(21, 0); v[0] = 4; v[2] = 6; return v; }(), "1,?,1", {1, 0, 1}, 2},
      {"2,2,2,2,2,2,2,2,2,2,2,2,2,2,2,2,2,2,2,2,2,9,9", longList, "0,1,0,1", {0, 1, 0}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("\"" + c.text + "\" / \"" + c.outfits + "\"");
    Save().SetStringFromCore("SkinsCollectionList", c.text);
    Save().SetStringFromCore("collectedClassSkinsMage", c.outfits);
    Testing::LogCapture log;
    // The same collection is loaded in every case, so a load has to replace all that the case
    // before left in the lists.
    skins->LoadSkinsCollection();
    EXPECT_EQ(skins->collectedSkins, c.parts);
    EXPECT_EQ(skins->collectedClassSkinsMage, c.mageOutfits);
    EXPECT_EQ(log.Count(Engine::LogType::Error), c.errors);
  }
}

TEST_F(SkinsCollection, TheSettingsComeFromTheCharactersDataSet) {
  EXPECT_EQ(std::tie(skins->priceVcRubiesNormal, skins->priceVcRubiesSale, skins->priceVcDiamondsNormal,
                     skins->priceVcDiamondsSale),
            std::make_tuple(20, 15, 10000, 7500))
      << "before the load";
  // A reference to the handler's own document, so both assignments below change what the
  // collection reads.
  auto& document = CharactersDataHandler::Instance()->jsonParsedData;
  // Prices may come as text or as numbers: "40" and 30 are both read as integers.
  document = Engine::JsonReader::Parse(
                 R"({"settings":{"skinsSaleStatus":1,"skinsPriceVcRubiesNormal":"40","skinsPriceVcRubiesSale":30,)"
                 R"("skinsPriceVcNormal":9000,"skinsPriceVcSale":6000,"skinsSaleEnd":"Sunday"}})")
                 .value;
  skins->LoadSkinsCollection();
  EXPECT_TRUE(skins->saleStatus);
  EXPECT_EQ(std::tie(skins->priceVcRubiesNormal, skins->priceVcRubiesSale, skins->priceVcDiamondsNormal,
                     skins->priceVcDiamondsSale),
            std::make_tuple(40, 30, 9000, 6000));
  EXPECT_EQ(skins->saleEndsOn, "Sunday");

  document = Engine::JsonReader::Parse(R"({"settings":{"skinsSaleStatus":0}})").value;
  // Reads the settings again without reloading the collection. Keys that are gone must not keep
  // the 40 and 9000 read before, nor go back to the starting prices.
  skins->SetSkinsSettings();
  EXPECT_FALSE(skins->saleStatus);
  EXPECT_EQ(std::tie(skins->priceVcRubiesNormal, skins->priceVcRubiesSale, skins->priceVcDiamondsNormal,
                     skins->priceVcDiamondsSale),
            std::make_tuple(0, 0, 0, 0))
      << "a missing key reads 0";
  EXPECT_EQ(skins->saleEndsOn, "");
}

// Bodies are matched against three base lines, and lines are shared between classes: the Spearman
// also uses the male line, but the WeaponShield comes first. A body outside the lines gives
// WeaponShield, even HumanMale4, which is the Reaper's own.
TEST_F(SkinsCollection, ABaseBodyBelongsToTheFirstClassThatWearsIt) {
  const std::pair<S, EnumClass> cases[] = {
      {S::HumanMale, EnumClass::WeaponShield}, {S::OrcMale, EnumClass::WeaponShield},
      {S::ChaosMale, EnumClass::WeaponShield}, {S::HumanMale2, EnumClass::Mage},
      {S::UndeadMale2, EnumClass::Mage},       {S::HumanFemale, EnumClass::Archer},
      {S::DemonFemale, EnumClass::Archer},     {S::HumanMale4, EnumClass::WeaponShield},
      {S::OrcBoss, EnumClass::WeaponShield},   {S::Count, EnumClass::WeaponShield},
  };
  for (const auto& [body, heroClass] : cases) EXPECT_EQ(SkinsManager::GetSkinClass(body), heroClass) << Named(body);
}

// ---------------------------------------------------------------- draws

TEST_F(SkinsCollection, ARandomSkinComesFromTheHighestRaceTheTierAllowsOrFromAllRacesPooled) {
  // Level 25 opens Beast, Undead and Orc; Drow needs 30. With Undead completed next, only Orc and
  // Beast bodies are left to draw.
  StoryManager::SetLastPassedLevelMain(25);
  for (S body : {S::UndeadMale, S::UndeadMale2, S::UndeadFemale}) Complete(body);
  // Serves the pushed integers in place of random ones, so each draw's result is known beforehand.
  auto scripted = std::make_shared<Engine::ScriptedRandom>();
  Engine::ScopedRandomSource source(scripted);
  // The draw's index picks from the candidates in their walk order.
  const auto draws = [&](bool forOffer, int32_t tier, int32_t times) {
    std::vector<S> got;
    for (int32_t i = 0; i < times; ++i) {
      // One integer is pushed per draw, so draw i takes candidate i and the results list the
      // candidates in order.
      scripted->PushInt(i);
      got.push_back(skins->GetRandomSkin(forOffer, tier));
    }
    return got;
  };
  // A tier from 1 to 6 names the highest race allowed, here Orc. Its bodies are walked male,
  // second male, female.
  EXPECT_EQ(draws(false, 3, 3), (std::vector<S>{S::OrcMale, S::OrcMale2, S::OrcFemale}));
  // Tier 7 pools all open races with parts still missing, from the highest down, which makes six
  // candidates here.
  EXPECT_EQ(draws(false, 7, 6),
            (std::vector<S>{S::OrcMale, S::OrcMale2, S::OrcFemale, S::BeastMale, S::BeastMale2, S::BeastFemale}));
  EXPECT_EQ(draws(false, 2, 3), (std::vector<S>{S::BeastMale, S::BeastMale2, S::BeastFemale}))
      << "Undead is complete, so tier 2 falls to Beast";
  EXPECT_EQ(draws(false, 6, 3), (std::vector<S>{S::OrcMale, S::OrcMale2, S::OrcFemale})) << "Drow is not open at 25";

  // Completes every body that level 25 allows, so nothing is left to draw.
  for (S body : {S::OrcMale, S::OrcMale2, S::OrcFemale, S::BeastMale, S::BeastMale2, S::BeastFemale}) Complete(body);
  EXPECT_EQ(skins->GetRandomSkin(false, 7), S::Count);
  // An exhausted tier does not end like the pooled draw: it gives a value other than Count, so the
  // two results have to be told apart.
  EXPECT_EQ(static_cast<int32_t>(skins->GetRandomSkin(false, 3)), 1000003);
  StoryManager::SetLastPassedLevelMain(0);
  EXPECT_EQ(skins->GetRandomSkin(false, 1), S::Count) << "no race is open before the first level";
}

TEST_F(SkinsCollection, TheOfferRollRepeatsForTheSameOffersAddedAndLeavesTheGameplayStreamAlone) {
  // Level 50 opens all six races, so the roll has eighteen bodies to choose from.
  StoryManager::SetLastPassedLevelMain(50);
  auto scripted = std::make_shared<Engine::ScriptedRandom>();
  Engine::ScopedRandomSource source(scripted);
  // An offer's roll depends on the stored number of offers added, so that number is set before
  // every roll.
  const auto roll = [&](int32_t added) {
    Save().SetIntFromCore("SpecialOffersAdded", added);
    return skins->GetRandomSkin(true, 7);
  };
  const S atThree = roll(3);
  EXPECT_NE(atThree, S::Count);
  // Counts below 3 are treated as 3, so 0, 1 and 2 must give the same skin.
  for (int32_t added : {0, 1, 2, 3}) EXPECT_EQ(roll(added), atThree) << added << " offers roll as 3";
  std::vector<S> rolls;
  // Rolls each count from 4 to 39 twice. The two results have to agree, which a draw from a moving
  // stream would not ensure.
  for (int32_t added = 4; added < 40; ++added) {
    const S first = roll(added);
    EXPECT_EQ(roll(added), first) << added;
    rolls.push_back(first);
  }
  // Fails only if all 36 counts gave the same skin, so the test does not depend on which skins
  // were rolled.
  EXPECT_NE(std::count(rolls.begin(), rolls.end(), rolls.front()), static_cast<ptrdiff_t>(rolls.size()))
      << "other counts roll other skins";
  EXPECT_TRUE(scripted->Seeds().empty()) << "the shared stream is never reseeded";
  EXPECT_EQ(scripted->PendingInts(), 0u);
  // Index 0 is the first body of the highest open race, which is ChaosMale at level 50.
  scripted->PushInt(0);
  EXPECT_EQ(skins->GetRandomSkin(false, 7), S::ChaosMale) << "a plain draw takes the shared stream";
}

TEST_F(SkinsCollection, TheBestSkinSearchesDownItsOwnLineThenTheOtherTwo) {
  // All races are open, so only the parts held decide the results below.
  StoryManager::SetLastPassedLevelMain(50);
  // A body that still lacks parts is its own best choice, and the search ends before the lines are
  // needed.
  EXPECT_EQ(skins->GetBestSkin(S::DrowFemale), S::DrowFemale) << "still to collect";
  Complete(S::DrowFemale);
  Complete(S::OrcFemale);
  // Has to be checked before the next GetBestSkin call, which is the first to search the lines and
  // therefore fills them.
  EXPECT_TRUE(skins->maleGroup.empty()) << "the lines are filled on first use";
  // Drow and Orc are complete in the female line, so the search goes down past Orc to Undead.
  EXPECT_EQ(skins->GetBestSkin(S::DrowFemale), S::UndeadFemale);
  EXPECT_EQ(skins->maleGroup.size(), 6u);

  Complete(S::UndeadFemale);
  Complete(S::BeastFemale);
  // With nothing left from Drow down in the female line, the search takes the male line and then
  // the second male line, each from Drow to Beast. Demon and Chaos are still incomplete but never
  // come up, because the search does not go above the race asked about.
  const S turn[] = {S::DrowMale,  S::OrcMale,  S::UndeadMale,  S::BeastMale, S::DrowMale2,
                    S::OrcMale2,  S::UndeadMale2, S::BeastMale2, S::Count};
  for (S expected : turn) {
    const S best = skins->GetBestSkin(S::DrowFemale);
    EXPECT_EQ(best, expected);
    // Count ends the list and is not a body to complete.
    if (best == S::Count) break;
    Complete(best);
  }
  // These bodies stand in none of the three lines, so there is nowhere to start a search.
  for (S outside : {S::HumanMale, S::OrcBoss, S::OrcMale3, S::Count})
    EXPECT_EQ(skins->GetBestSkin(outside), S::Count) << Named(outside);
}

TEST_F(SkinsCollection, TheFirstRaceOfALineGoesStraightToTheOtherLines) {
  StoryManager::SetLastPassedLevelMain(50);
  // The second male line turns to the female line, then the male line.
  const S turn[] = {S::BeastFemale, S::BeastMale, S::Count};
  // Beast is the lowest race, so its own line has nothing further down to offer.
  Complete(S::BeastMale2);
  // Only the Beast bodies of the other lines come up, although all higher races are open and
  // incomplete. The last call, with both completed, gives Count.
  for (S expected : turn) {
    const S best = skins->GetBestSkin(S::BeastMale2);
    EXPECT_EQ(best, expected);
    if (best != S::Count) Complete(best);
  }
}

// ---------------------------------------------------------------- outfits and rows

TEST_F(SkinsCollection, AnOutfitUnlockIsStoredSavedAndReported) {
  skins->LoadSkinsCollection();
  // This overload finds the class from the outfit's enum type; the one used for the Mage below
  // takes a class and an index.
  skins->SetSkinState(State::Unlocked, EnumSkinWeaponShield::IceKing, 500, EnumCurrencyType::Rubies, false);
  EXPECT_EQ(skins->GetCurrentState(EnumSkinWeaponShield::IceKing), State::Unlocked);
  // IceKing is the third outfit, so its 1 stands in the third place.
  EXPECT_EQ(Save().GetStringFromCore("collectedClassSkinsWeaponShield", ""), "0,0,1");
  skins->SetSkinState(State::Unlocked, EnumSkinReaper::TombTraveler, 10000, EnumCurrencyType::Diamonds, false);
  EXPECT_EQ(Save().GetStringFromCore("collectedClassSkinsReaper", ""), "1,0,0");
  EXPECT_EQ(reports, (std::vector<UnlockReport>{{S::HumanMale, 2, "IceKing", 500, EnumCurrencyType::Rubies, false},
                                                {S::HumanMale4, 0, "TombTraveler", 10000, EnumCurrencyType::Diamonds,
                                                 false}}));

  // Only 0 to 2 are outfit indexes. Both 3 and -1 are ignored: nothing is stored and nothing is
  // reported.
  skins->SetSkinState(EnumClass::Mage, State::Unlocked, 3, 1, EnumCurrencyType::Diamonds, false);
  skins->SetSkinState(EnumClass::Mage, State::Unlocked, -1, 1, EnumCurrencyType::Diamonds, false);
  EXPECT_EQ(skins->collectedClassSkinsMage, (std::vector<int32_t>{0, 0, 0})) << "no fourth outfit";
  EXPECT_EQ(reports.size(), 2u);
  skins->SetSkinState(State::Locked, EnumSkinWeaponShield::IceKing, 0, EnumCurrencyType::Diamonds, false);
  EXPECT_EQ(reports.size(), 2u) << "only unlocks are reported";

  // Stored values beyond the three states read as Locked.
  Save().SetStringFromCore("collectedClassSkinsArcher", "2,7,-1");
  skins->LoadSkinsCollection();
  // The stored 2 is InUse, while 7 and -1 match no state and fall back to Locked.
  EXPECT_EQ(skins->GetCurrentState(EnumSkinArcher::KeeperOfTrees), State::InUse);
  EXPECT_EQ(skins->GetCurrentState(EnumSkinArcher::NightAmbush), State::Locked);
  EXPECT_EQ(skins->GetCurrentState(EnumSkinArcher::SteamArrow), State::Locked);
}

TEST_F(SkinsCollection, TheSpearmansListHasItsOutfitsItsEventOutfitAndTheMaleLinesRaces) {
  skins->LoadSkinsCollection();
  // The base row's key is the character's name in capitals, so the name is set here to make
  // "SPEARMAN" certain.
  CharactersManager::characterSpearman.name = "Spearman";
  // Level 20 opens Beast, Undead and Orc. The later races are listed as Hidden instead of being
  // left out.
  StoryManager::SetLastPassedLevelMain(20);
  // Beast reaches its need of 5 and becomes Unlocked; Orc, with 3 of 15, stays Locked.
  Hold({{S::BeastMale, 5}, {S::OrcMale, 3}});
  // One quest short of the 1000 that the event outfit asks for.
  missions->IncreaseProgressBy(EnumAchievement::FinishDailyQuests, 999);
  struct Row {
    State state;
    EnumSkinType type;
    S skeleton;
    const char* key;
    int32_t progress, total;
    EnumRase race;
    // skinId counts the outfits and is 0 for the base look and the races. uniqueId runs through
    // the whole list, and eventId is -1 for rows without an event.
    int32_t skinId, uniqueId, price, eventId;
  };
  using T = EnumSkinType;
  using R = EnumRase;
  const Row expected[] = {
      {State::InUse, T::Base, S::HumanMale3, "SPEARMAN", 0, 0, R::Human, 0, 0, 0, -1},
      {State::Locked, T::Purchasable, S::HumanMale3, "ID_ANUB_OF_FIERCE", 0, 0, R::Human, 1, 1, 10000, -1},
      {State::Locked, T::Purchasable, S::HumanMale3, "ID_TIGERFISH", 0, 0, R::Human, 2, 2, 10000, -1},
      {State::Locked, T::Event, S::HumanMale3, "ID_MAN-AT-BARNS", 999, 1000, R::Human, 3, 3, 0, 1},
      {State::Unlocked, T::Collectible, S::BeastMale3, "ID_CLASS_BEAST", 5, 5, R::Beast, 0, 4, 0, -1},
      {State::Locked, T::Collectible, S::UndeadMale3, "ID_CLASS_UNDEAD", 0, 10, R::Undead, 0, 5, 0, -1},
      {State::Locked, T::Collectible, S::OrcMale3, "ID_CLASS_ORC", 3, 15, R::Orc, 0, 6, 0, -1},
      {State::Hidden, T::Collectible, S::DrowMale3, "ID_CLASS_DROW", 0, 20, R::Drow, 0, 7, 0, -1},
      {State::Hidden, T::Collectible, S::DemonMale3, "ID_CLASS_DEMON", 0, 25, R::Demon, 0, 8, 0, -1},
      {State::Hidden, T::Collectible, S::ChaosMale3, "ID_CLASS_CHAOS", 0, 30, R::Chaos, 0, 9, 0, -1},
  };
  const UISkinDataList rows = skins->GetCharacterClassSkins(EnumClass::Spearman);
  ASSERT_EQ(rows.size(), std::size(expected));
  for (size_t i = 0; i < rows.size(); ++i) {
    SCOPED_TRACE("row " + std::to_string(i));
    const Row& e = expected[i];
    const UISkinData& r = rows[i];
    EXPECT_EQ(r.skinState, e.state);
    EXPECT_EQ(r.skinType, e.type);
    EXPECT_EQ(r.skeleton, e.skeleton);
    EXPECT_EQ(r.skinLocalizationKey, e.key);
    EXPECT_EQ(std::tie(r.currentProgress, r.totalProgress), std::tie(e.progress, e.total));
    EXPECT_EQ(r.skinRace, e.race);
    EXPECT_EQ(std::tie(r.skinId, r.uniqueSkinId, r.priceInDiamonds, r.eventId),
              std::tie(e.skinId, e.uniqueId, e.price, e.eventId));
    EXPECT_EQ(r.tier, 0);
  }
  // Asking for the rows at 999 quests must not have unlocked the event outfit yet.
  EXPECT_TRUE(reports.empty());

  // The thousandth daily quest: the first ask unlocks Man-at-Barns for free.
  missions->IncreaseProgressBy(EnumAchievement::FinishDailyQuests, 1);
  // No other call unlocks the outfit: listing the rows finds the thousandth quest, stores the
  // unlock and reports it with cost 0 and free set.
  const UISkinDataList after = skins->GetCharacterClassSkins(EnumClass::Spearman);
  EXPECT_EQ(after[3].skinState, State::Unlocked);
  EXPECT_EQ(after[3].currentProgress, 1000);
  EXPECT_EQ(Save().GetStringFromCore("collectedClassSkinsSpearman", ""), "0,0,1");
  EXPECT_EQ(reports, (std::vector<UnlockReport>{{S::HumanMale3, 2, "ManAtBarns", 0, EnumCurrencyType::Diamonds,
                                                 true}}));
  // Asks again with the outfit already unlocked, which must not send a second report.
  skins->GetCharacterClassSkins(EnumClass::Spearman);
  EXPECT_EQ(reports.size(), 1u) << "unlocked once";
}

// Each class's rows name its own bodies and texts, and a race row counts the
// parts of the base body that holds them: every slot holds a different
// count here, so a row reading the wrong slot shows the wrong number.
TEST_F(SkinsCollection, EveryClassListsItsOwnBodiesOutfitTextsAndPartSlots) {
  skins->LoadSkinsCollection();
  // Level 0 keeps all races closed. Their rows still have to show the parts held.
  StoryManager::SetLastPassedLevelMain(0);
  // The base bodies in the order of their slots in the saved list.
  const S slotBodies[] = {S::HumanMale,   S::HumanFemale,  S::HumanMale2,  S::BeastMale,   S::BeastFemale,
                          S::BeastMale2,  S::UndeadMale,   S::UndeadFemale, S::UndeadMale2, S::OrcMale,
                          S::OrcFemale,   S::OrcMale2,     S::DrowMale,    S::DrowFemale,  S::DrowMale2,
                          S::DemonMale,   S::DemonFemale,  S::DemonMale2,  S::ChaosMale,   S::ChaosFemale,
                          S::ChaosMale2};
  std::map<S, int32_t> held;
  for (size_t slot = 0; slot < std::size(slotBodies); ++slot) {
    // Slot 0 gets 1 part and slot 20 gets 21, so no two slots hold the same number.
    held[slotBodies[slot]] = static_cast<int32_t>(slot) + 1;
    skins->AddCollectedSkin(slotBodies[slot], static_cast<int32_t>(slot) + 1);
  }
  // Bodies without a slot count 0, which is what the base rows of Paladin and Shinobi show.
  const auto parts = [&](S body) { return held.count(body) ? held[body] : 0; };
  struct Case {
    EnumClass heroClass;
    // body is what the rows show, and partsBody is the base body whose slot is counted. They
    // differ for classes that share a line: the Reaper shows HumanMale4 and counts HumanMale2.
    S body, partsBody;
    std::array<const char*, 3> outfits;
    // The two lists run side by side: the body shown for each race, and the base body that holds
    // its parts.
    std::vector<S> races, raceParts;
  };
  const std::vector<S> male = {S::BeastMale, S::UndeadMale, S::OrcMale, S::DrowMale, S::DemonMale, S::ChaosMale};
  const std::vector<S> male2 = {S::BeastMale2, S::UndeadMale2, S::OrcMale2, S::DrowMale2, S::DemonMale2, S::ChaosMale2};
  const std::vector<S> female = {S::BeastFemale, S::UndeadFemale, S::OrcFemale,
                                 S::DrowFemale,  S::DemonFemale,  S::ChaosFemale};
  const Case cases[] = {
      {EnumClass::WeaponShield, S::HumanMale, S::HumanMale, {"ID_MIGHTY_MINOTAUR", "ID_PIE_SLICER", "ID_ICE_KNIGHT"},
       male, male},
      {EnumClass::Spearman, S::HumanMale3, S::HumanMale, {"ID_ANUB_OF_FIERCE", "ID_TIGERFISH", "ID_MAN-AT-BARNS"},
       {S::BeastMale3, S::UndeadMale3, S::OrcMale3, S::DrowMale3, S::DemonMale3, S::ChaosMale3}, male},
      {EnumClass::Reaper, S::HumanMale4, S::HumanMale2, {"ID_TOMB_TRAVELER", "ID_THIEF_OF_DREAMS", "ID_ANGEL_DESTROYER"},
       {S::BeastMale4, S::UndeadMale4, S::OrcMale4, S::DrowMale4, S::DemonMale4, S::ChaosMale4}, male2},
      {EnumClass::Assassin, S::HumanFemale2, S::HumanFemale,
       {"ID_SUN_IN_THE_SHADOW", "ID_NIGHT_TEMPLAR", "ID_BLADE_OF_THE_SUN"},
       {S::BeastFemale2, S::UndeadFemale2, S::OrcFemale2, S::DrowFemale2, S::DemonFemale2, S::ChaosFemale2}, female},
      {EnumClass::Archer, S::HumanFemale, S::HumanFemale, {"ID_KEEPER_OF_TREES", "ID_NIGHT_AMBUSH", "ID_STEAM_ARROW"},
       female, female},
      {EnumClass::Mage, S::HumanMale2, S::HumanMale2, {"ID_WORD_KEEPER", "ID_FROZEN_KING", "ID_UNDEAD_MASTER"}, male2,
       male2},
      {EnumClass::Paladin, S::HumanMale5, S::HumanMale5, {"ID_PALADIN_SKIN_1", "ID_PALADIN_SKIN_2", "ID_PALADIN_SKIN_3"},
       {}, {}},
      {EnumClass::Shinobi, S::HumanMale6, S::HumanMale6, {"ID_SHINOBI_SKIN_1", "ID_SHINOBI_SKIN_2", "ID_SHINOBI_SKIN_3"},
       {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(EnumName(c.heroClass)));
    const UISkinDataList rows = skins->GetCharacterClassSkins(c.heroClass);
    // Four fixed rows and one per race: ten for most classes, four for Paladin and Shinobi, which
    // have no race bodies.
    ASSERT_EQ(rows.size(), 4 + c.races.size());
    EXPECT_EQ(rows[0].skeleton, c.body);
    EXPECT_EQ(rows[0].currentProgress, parts(c.partsBody)) << "the base row's parts";
    for (size_t k = 0; k < 3; ++k) {
      EXPECT_EQ(rows[1 + k].skeleton, c.body);
      EXPECT_EQ(rows[1 + k].skinLocalizationKey, c.outfits[k]);
    }
    for (size_t r = 0; r < c.races.size(); ++r) {
      SCOPED_TRACE(Named(c.races[r]));
      EXPECT_EQ(rows[4 + r].skeleton, c.races[r]);
      // The Spearman's Beast row shows BeastMale3 but must read 4, the count given to BeastMale in
      // slot 3.
      EXPECT_EQ(rows[4 + r].currentProgress, parts(c.raceParts[r]));
      // The need also comes from the base body. Asked about OrcMale3 directly,
      // GetSkinAmountNeededToUnlock gives 0 instead of 15.
      EXPECT_EQ(rows[4 + r].totalProgress, SkinsManager::GetSkinAmountNeededToUnlock(c.raceParts[r]));
      EXPECT_EQ(rows[4 + r].skinState, State::Hidden) << "no race is open at level 0";
    }
  }
}

TEST_F(SkinsCollection, TheWornBodyAndOutfitMarkTheirRowInUse) {
  skins->LoadSkinsCollection();
  StoryManager::SetLastPassedLevelMain(50);
  Complete(S::OrcFemale);
  // Numbers come both as text and as plain numbers, and both have to be read. The record for class
  // 6 has no outfit, and the one for class 9 must not disturb the others.
  RosterSave::Write(Engine::JsonReader::Parse(R"([{"Class":"4","Skeleton":"4","Outfit":"0"},)"
                                              R"({"Class":5,"Skeleton":2,"Outfit":2},)"
                                              R"({"Class":"6","Skeleton":"49"},{"Class":"9","Skeleton":"3"}])")
                        .value);
  // Copies body and outfit of each hero from the roster into the collection. The rows are marked
  // from these copies, so this has to run before the lists are asked for.
  skins->SetInUseOutfits();
  EXPECT_EQ(skins->currentSkeletonArcher, S::OrcFemale);
  EXPECT_EQ(skins->outfitIdMage, 2);
  EXPECT_EQ(skins->outfitIdPaladin, 0) << "no outfit key keeps the one held";

  const UISkinDataList archer = skins->GetCharacterClassSkins(EnumClass::Archer);
  // The Archer wears a race body, so her own look is Unlocked and not InUse.
  EXPECT_EQ(archer[0].skinState, State::Unlocked);
  // Races start at row 4 and Orc is the third of them, so 4 + 2 = 6.
  EXPECT_EQ(archer[6].skeleton, S::OrcFemale);
  EXPECT_EQ(archer[6].skinState, State::InUse);
  const UISkinDataList mage = skins->GetCharacterClassSkins(EnumClass::Mage);
  EXPECT_EQ(mage[0].skinState, State::Unlocked);
  // Outfit number 2 is also the row number, because row 0 holds the base look.
  EXPECT_EQ(mage[2].skinState, State::InUse);
  EXPECT_EQ(mage[2].skinId, 2);
  EXPECT_EQ(skins->GetCharacterClassSkins(EnumClass::Paladin).size(), 4u);
  EXPECT_TRUE(skins->GetCharacterClassSkins(EnumClass::Count).empty());

  const UISkinDataList all = skins->GetCharacterSkins();
  // Six classes with ten rows and two with four make 68.
  ASSERT_EQ(all.size(), 6u * 10 + 2 * 4);
  std::vector<S> bases;
  for (const UISkinData& row : all)
    if (row.skinType == EnumSkinType::Base) bases.push_back(row.skeleton);
  // The classes follow an order of their own: Mage, Archer, Reaper, Assassin, Spearman,
  // WeaponShield, Paladin, Shinobi.
  EXPECT_EQ(bases, (std::vector<S>{S::HumanMale2, S::HumanFemale, S::HumanMale4, S::HumanFemale2, S::HumanMale3,
                                   S::HumanMale, S::HumanMale5, S::HumanMale6}));
}

TEST_F(SkinsCollection, AHeroWearingWhatIsNoLongerUsableGoesBackToItsOwnLook) {
  skins->LoadSkinsCollection();
  StoryManager::SetLastPassedLevelMain(50);
  // Completing OrcMale also makes the Spearman's Orc body usable, because both take their parts
  // from the same slot.
  Complete(S::OrcMale);
  skins->SetSkinState(State::Unlocked, EnumSkinWeaponShield::MightyMinotaur, 0, EnumCurrencyType::Diamonds, false);
  // WeaponShield: an unlocked outfit; Spearman: a usable race body; Mage
  // and Reaper: race bodies still missing parts; Archer: a locked outfit;
  // Assassin: a boss body.
  RosterSave::Write(Engine::JsonReader::Parse(
                        R"([{"Class":"0","Skeleton":"0","Outfit":"1"},{"Class":"1","Skeleton":"31","Outfit":"0"},)"
                        R"({"Class":"5","Skeleton":"10","Outfit":0},{"Class":"2","Skeleton":"38"},)"
                        R"({"Class":"4","Skeleton":"1","Outfit":"2"},{"Class":"3","Skeleton":"23","Outfit":"0"}])")
                        .value);
  skins->CheckIfUsingLockedSkin();
  const Engine::JsonValue roster = *RosterSave::Read("test");
  // The JSON form shows what was changed. A repaired body is written as a number, such as 2 for
  // the Mage, and a repaired outfit as text, such as "0" for the Archer. Fields that were left
  // alone keep the form they had. The Reaper's record had no outfit and must not gain one.
  const std::tuple<std::string, std::string> expected[] = {
      {R"("0")", R"("1")"}, {R"("31")", R"("0")"}, {"2", "0"}, {"30", ""}, {R"("1")", R"("0")"}, {"29", R"("0")"},
  };
  ASSERT_EQ(roster.Size(), std::size(expected));
  for (size_t i = 0; i < roster.Size(); ++i) {
    SCOPED_TRACE("record " + std::to_string(i));
    EXPECT_EQ(roster[i]["Skeleton"].ToJson(), std::get<0>(expected[i]));
    // An absent outfit is compared as empty text, so a missing key and a stored 0 stay different.
    const Engine::JsonValue* outfit = roster[i].Find("Outfit");
    EXPECT_EQ(outfit ? outfit->ToJson() : "", std::get<1>(expected[i]));
  }

  // A roster with nothing to repair is left unwritten.
  const uint64_t writes = RosterSave::Writes();
  skins->CheckIfUsingLockedSkin();
  EXPECT_EQ(RosterSave::Writes(), writes);
}

// Both heroes wear what the saved lists allow: 15 parts in the slot of OrcMale, and the
// WeaponShield's first outfit at 1. Judged against a collection that was not loaded, both would be
// put back to their own looks.
TEST_F(SkinsCollection, ARepairBeforeTheSetUpJudgesTheSavedCollection) {
  StoryManager::SetLastPassedLevelMain(50);
  Save().SetStringFromCore("SkinsCollectionList", "0,0,0,0,0,0,0,0,0,15,0,0,0,0,0,0,0,0,0,0,0");
  Save().SetStringFromCore("collectedClassSkinsWeaponShield", "1,0,0");
  // WeaponShield wears its unlocked first outfit, the Spearman the usable Orc body.
  RosterSave::Write(Engine::JsonReader::Parse(R"([{"Class":"0","Skeleton":"0","Outfit":"1"},)"
                                              R"({"Class":"1","Skeleton":"31","Outfit":"0"}])")
                        .value);
  // Taken after the set-up's own write, so only a write by the repair would change it.
  const uint64_t writes = RosterSave::Writes();
  skins->CheckIfUsingLockedSkin();
  EXPECT_EQ(RosterSave::Writes(), writes);
  const Engine::JsonValue roster = *RosterSave::Read("test");
  EXPECT_EQ(roster[0]["Outfit"].ToJson(), R"("1")");
  EXPECT_EQ(roster[1]["Skeleton"].ToJson(), R"("31")");
}

// ---------------------------------------------------------------- the developer menu

TEST_F(SkinsCollection, TheDeveloperMenusPartsForEveryBodyComeOnlyInDeveloperBuilds) {
  skins->LoadSkinsCollection();
  auto* menu = Engine::GameObject::Create("Debug")->AddComponent<VARNDebugManager>();
  {
    // Ends with the block, so the release setting is gone before the developer one is made.
    Engine::ScopedDeveloperBuild release(false);
    Testing::LogCapture log;
    menu->UnlockSkins();
    // The refusal has to leave the parts untouched as well as log its message.
    EXPECT_EQ(skins->collectedSkins, std::vector<int32_t>(21, 0));
    EXPECT_TRUE(log.Contains("UnlockSkins is refused outside developer builds"));
  }
  Engine::ScopedDeveloperBuild developer(true);
  menu->UnlockSkins();
  // Every slot was at 0, so each holds exactly the 10000 parts that the menu adds, human bodies
  // included.
  EXPECT_EQ(skins->collectedSkins, std::vector<int32_t>(21, 10000));
}

}  // namespace
