/*
 * Checks the consumable potions end to end: their fixed data, brewing from resources, passive
 * bonus levels, saved counts and the English texts shipped for them. Apart from the text check,
 * the tests run on a fixture that starts the core over a fake cloud save, so a test can seed saved
 * strings and remote parameters, call Init, and then read the counts back from memory, from the
 * saved lists and from the queue of save requests. Seeding has to come before Init or the load
 * under test, because that is when the lists are read. Saved lists are indexed by the potion's
 * type number, which differs from its position in the manager's own list.
 */
#include "state/ConsumableItemsManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "app/save/VARNSaveLoadManager.h"
#include "engine/core/GameObject.h"
#include "engine/json/JsonReader.h"
#include "engine/resources/Resources.h"
#include "engine/testing/TestHost.h"
#include "state/ItemResourcesManager.h"
#include "tests/support/CloudSaveFake.h"
#include "tests/support/LogCapture.h"
#include "tests/support/RemoteParametersFake.h"

namespace {

using namespace Quenthal;
using C = ConsumableItemType;
using R = ItemResourceType;

class Consumables : public Testing::CloudSaveFixture {
 protected:
  void SetUp() override {
    CloudSaveFixture::SetUp();
    // Set ahead of StartCore so that whatever the core reads while starting already sees this
    // value.
    remote.remote["_GAME_USE_AB_TESTS"] = "false";
    StartCore();
  }
  // The queue is looked at again after each completion, so a save request that is added while
  // another one finishes is completed too before the base fixture tears down.
  void TearDown() override {
    while (data && !data->pending.empty()) data->Complete(true);
    CloudSaveFixture::TearDown();
  }

  static std::string Saved(const std::string& key) {
    return VARNSaveLoadManager::Instance().GetStringFromCore(key, "");
  }
  // Writes into the core save without adding a save request. The tests that count requests
  // therefore see only those made by the manager, even after seeding both lists.
  static void Store(const std::string& key, const std::string& text) {
    VARNSaveLoadManager::Instance().SetStringFromCore(key, text);
  }
  // Sets the quantity of each listed kind instead of adding to it; kinds not listed keep what they
  // have.
  static void Give(std::initializer_list<R> kinds, int32_t each) {
    for (R kind : kinds) ItemResourcesManager::Instance()->allResourceItems.at(kind).quantity = each;
  }
  // Quantities come in the container's own order, which is also the order of the saved resource
  // list. Comparing two snapshots shows a change to any resource, not just to those of one recipe.
  static std::vector<int32_t> Resources() {
    std::vector<int32_t> quantities;
    for (const auto& [type, item] : ItemResourcesManager::Instance()->allResourceItems)
      quantities.push_back(item.quantity);
    return quantities;
  }

  Testing::RemoteParametersFake remote;
};

TEST_F(Consumables, InstanceIsCreatedOnceOnASurvivingObject) {
  ConsumableItemsManager* manager = ConsumableItemsManager::Instance();
  ASSERT_NE(manager, nullptr);
  EXPECT_EQ(ConsumableItemsManager::Instance(), manager);
  EXPECT_EQ(manager->GetGameObject()->Name(), "ConsumableItemsManager");
}

// The order here is the screen's, not that of the type numbers: StunReduction is fifth in this
// table and HPRegen sixth, while in the saved lists HPRegen has index 4 and StunReduction index 5.
// Reordering the list is harmless to saved games only as long as loading and saving go by type.
TEST_F(Consumables, TheNinePotionsHaveTheirTextsRecipesAndBonusesInTheScreensOrder) {
  struct Row {
    C type;
    const char* stem;
    std::vector<R> recipe;
    float activeBonus;
  };
  const Row rows[] = {
      {C::HPBoost, "HPBOOST", {R::Beast, R::BeastBoss, R::Undead, R::UndeadBoss}, 0.2f},
      {C::DmgBoost, "DMGBOOST", {R::Undead, R::UndeadBoss, R::Orc, R::OrcBoss}, 0.2f},
      {C::AttackSpeed, "ATTACKSPEED", {R::Beast, R::Drow, R::DrowBoss, R::DemonBoss}, 0.2f},
      {C::MovementSpeed, "MOVEMENTSPEED", {R::BeastBoss, R::Drow, R::Chaos, R::ChaosBoss}, 0.2f},
      {C::StunReduction, "STUNREDUCTION", {R::Orc, R::DrowBoss, R::Demon, R::Chaos}, 0.2f},
      {C::HPRegen, "HPREGEN", {R::OrcBoss, R::Demon, R::DemonBoss, R::ChaosBoss}, 0.25f},
      {C::CooldownReduction,
       "COOLDOWNREDUCTION",
       {R::Beast, R::BeastBoss, R::Undead, R::UndeadBoss, R::WorldBoss1},
       0.4f},
      {C::DodgeBoost, "DODGEBOOST", {R::Orc, R::OrcBoss, R::Drow, R::DrowBoss, R::WorldBoss2}, 0.4f},
      {C::DmgReduction, "DMGREDUCTION", {R::Demon, R::DemonBoss, R::Chaos, R::ChaosBoss, R::WorldBoss3}, 0.4f},
  };
  const ConsumableItemsManager* manager = ConsumableItemsManager::Instance();
  ASSERT_EQ(manager->allConsumableItems.size(), std::size(rows));
  for (size_t i = 0; i < std::size(rows); ++i) {
    const Row& row = rows[i];
    const ConsumableItem& item = manager->allConsumableItems[i];
    SCOPED_TRACE(row.stem);
    EXPECT_EQ(item.type, row.type);
    // Compares addresses: the lookup has to return the manager's own element, not a copy, since
    // other tests change counts through that pointer and expect them to be saved.
    EXPECT_EQ(manager->GetConsumableItem(row.type), &item);
    EXPECT_EQ(item.nameID, std::string("ID_CONSUMABLE_ITEM_") + row.stem + "_NAME");
    EXPECT_EQ(item.descriptionID, std::string("ID_CONSUMABLE_ITEM_") + row.stem + "_DSC");
    EXPECT_FLOAT_EQ(item.activeBonus, row.activeBonus);
    // Rebuilt as a vector so that the comparison covers the order of the ingredients as well as
    // their kinds; each row must list them in the order in which the recipe iterates.
    std::vector<R> recipe;
    for (const auto& [resource, count] : item.itemRecipe) {
      recipe.push_back(resource);
      EXPECT_EQ(count, 1);
    }
    EXPECT_EQ(recipe, row.recipe);
    EXPECT_EQ(item.quantity, 0);
    EXPECT_EQ(item.createdConsumableItemCount, 0);
    EXPECT_EQ(item.currentPassiveBonusLevel, 0);
  }
  EXPECT_EQ(manager->GetConsumableItem(C::None), nullptr);
  EXPECT_TRUE(manager->consumableItemsNeededPerLevel.empty()) << "until Init";
}

// ---------------------------------------------------------------- brewing

TEST_F(Consumables, BrewingSpendsTheRecipeOnlyWhenAllOfItIsOwned) {
  ConsumableItemsManager* manager = ConsumableItemsManager::Instance();
  manager->Init();
  const ConsumableItem& potion = *manager->GetConsumableItem(C::HPBoost);

  // Three of the four ingredients are there and UndeadBoss is missing. The attempt must leave the
  // three untouched, since taking ingredients one by one before the check would lose them.
  Give({R::Beast, R::BeastBoss, R::Undead}, 1);
  const std::vector<int32_t> before = Resources();
  EXPECT_FALSE(manager->CheckIfConsumableItemCanBeCreated(C::HPBoost));
  EXPECT_FALSE(manager->TryCreateConsumableItem(C::HPBoost));
  EXPECT_EQ(Resources(), before);
  EXPECT_EQ(potion.quantity, 0);
  EXPECT_EQ(potion.createdConsumableItemCount, 0);
  EXPECT_EQ(Saved(ConsumableItemsManager::QuantitiesKey), "");
  EXPECT_TRUE(data->saveRequests.empty());

  // Orc is not part of this recipe. Its 1 must survive the brew, as the fifth entry in the
  // expected lists, while the four ingredients drop to 0.
  Give({R::UndeadBoss, R::Orc}, 1);
  EXPECT_TRUE(manager->CheckIfConsumableItemCanBeCreated(C::HPBoost));
  EXPECT_TRUE(manager->TryCreateConsumableItem(C::HPBoost));
  EXPECT_EQ(Resources(), (std::vector<int32_t>{0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(potion.quantity, 1);
  EXPECT_EQ(potion.createdConsumableItemCount, 1);
  EXPECT_EQ(potion.currentPassiveBonusLevel, 0);
  EXPECT_EQ(potion.currentPassiveBonus, 0.0f);
  // The figure is the total brewed count at which the next level starts, not the number still
  // missing: with 1 brewed it reads 2, not 1.
  EXPECT_EQ(potion.consumableItemsNeededToNextLevel, 2);
  EXPECT_EQ(manager->GetItemsNeededOnEarlierLevel(C::HPBoost), 0);
  EXPECT_EQ(Saved(ItemResourcesManager::QuantitiesKey), "0,0,0,0,1,0,0,0,0,0,0,0,0,0,0");
  EXPECT_EQ(Saved(ConsumableItemsManager::QuantitiesKey), "1,0,0,0,0,0,0,0,0");
  EXPECT_EQ(Saved(ConsumableItemsManager::CreatedKey), "1,0,0,0,0,0,0,0,0");
  // The resource list and both potion lists go out with a single save request.
  EXPECT_EQ(data->saveRequests.size(), 1u);

  Give({R::Beast, R::BeastBoss, R::Undead, R::UndeadBoss}, 1);
  // The second brew meets the first threshold of 2, so the level is recomputed within the brew
  // itself: 10 promille gives 0.01, and the next threshold becomes 5.
  EXPECT_TRUE(manager->TryCreateConsumableItem(C::HPBoost));
  EXPECT_EQ(potion.currentPassiveBonusLevel, 1);
  EXPECT_FLOAT_EQ(potion.currentPassiveBonus, 0.01f);
  EXPECT_EQ(potion.consumableItemsNeededToNextLevel, 5);
  EXPECT_EQ(manager->GetItemsNeededOnEarlierLevel(C::HPBoost), 2);
  EXPECT_EQ(Saved(ConsumableItemsManager::QuantitiesKey), "2,0,0,0,0,0,0,0,0");

  EXPECT_FALSE(manager->TryCreateConsumableItem(C::None));
}

TEST_F(Consumables, AHundredBrewsReachTheLastLevel) {
  ConsumableItemsManager* manager = ConsumableItemsManager::Instance();
  manager->Init();
  // Each brew takes one of every ingredient, so 100 of each pays for exactly 100 brews. The next
  // attempt fails for lack of resources, not because the last level is reached.
  Give({R::Demon, R::DemonBoss, R::Chaos, R::ChaosBoss, R::WorldBoss3}, 100);
  for (int brew = 0; brew < 100; ++brew) ASSERT_TRUE(manager->TryCreateConsumableItem(C::DmgReduction)) << brew;
  EXPECT_FALSE(manager->TryCreateConsumableItem(C::DmgReduction));
  const ConsumableItem& potion = *manager->GetConsumableItem(C::DmgReduction);
  EXPECT_EQ(potion.createdConsumableItemCount, 100);
  EXPECT_EQ(potion.currentPassiveBonusLevel, 10);
  EXPECT_FLOAT_EQ(potion.currentPassiveBonus, 0.1f);
  // Past the last level there is no further threshold, so the next and the earlier figure both
  // stay at the last one, 100.
  EXPECT_EQ(potion.consumableItemsNeededToNextLevel, 100);
  EXPECT_EQ(manager->GetItemsNeededOnEarlierLevel(C::DmgReduction), 100);
  EXPECT_EQ(Saved(ConsumableItemsManager::CreatedKey), "0,0,0,0,0,0,0,0,100");
}

// ---------------------------------------------------------------- passive levels

TEST_F(Consumables, TheBrewedCountSetsThePassiveLevel) {
  struct Case {
    int32_t created;
    int32_t level;
    float bonus;
    int32_t next;
    int32_t earlier;
  };
  // Both sides of a threshold are covered. With 49 brewed, 35 is passed and 50 is not, so the
  // level is 6, the bonus 60 promille or 0.06, the next threshold 50 and the earlier one 35.
  // Counts beyond the last threshold, such as 5000, stay at level 10.
  const Case cases[] = {
      {0, 0, 0.0f, 2, 0},         {1, 0, 0.0f, 2, 0},     {2, 1, 0.01f, 5, 2},     {4, 1, 0.01f, 5, 2},
      {5, 2, 0.02f, 10, 5},       {49, 6, 0.06f, 50, 35}, {99, 9, 0.09f, 100, 80}, {100, 10, 0.1f, 100, 100},
      {5000, 10, 0.1f, 100, 100}, {-3, 0, 0.0f, 2, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.created);
    ConsumableItemsManager* manager = ConsumableItemsManager::Instance();
    // The reference is taken before Init and read after it, which works because Init updates the
    // existing elements in place. Replacing the list in Init would leave this reference dangling.
    ConsumableItem& potion = *manager->GetConsumableItem(C::StunReduction);
    // A level once reached stays unless a higher one is; each case starts afresh.
    potion.currentPassiveBonusLevel = 0;
    potion.currentPassiveBonus = 0.0f;
    // Five leading zeros put the count at index 5, the type number of StunReduction.
    Store(ConsumableItemsManager::CreatedKey, "0,0,0,0,0," + std::to_string(c.created));
    manager->Init();
    EXPECT_EQ(potion.createdConsumableItemCount, std::max(c.created, 0)) << "a saved count below 0 reads 0";
    EXPECT_EQ(potion.currentPassiveBonusLevel, c.level);
    EXPECT_FLOAT_EQ(potion.currentPassiveBonus, c.bonus);
    EXPECT_EQ(potion.consumableItemsNeededToNextLevel, c.next);
    EXPECT_EQ(manager->GetItemsNeededOnEarlierLevel(C::StunReduction), c.earlier);
    // HPRegen holds position 5 in the manager's list, so it would receive this count if the saved
    // list were read by position.
    EXPECT_EQ(manager->GetConsumableItem(C::HPRegen)->currentPassiveBonusLevel, 0) << "by type number, not by place";
  }
}

TEST_F(Consumables, TheRemoteLevelListsSetTheLevels) {
  remote.remote["_GAME_CONSUMABLE_ITEMS_NEEDED_PER_LEVEL"] = "1,2,3,4,5,6,7,8,9,10";
  // Bonuses are in promille, so the third entry, 15, becomes 0.015 and the last, 500, becomes 0.5.
  // The blank before the second entry does not make the list unreadable.
  remote.remote["_GAME_CONSUMABLE_ITEMS_BONUS_PER_LEVEL_IN_PROMIL"] = "5, 10,15,20,25,30,35,40,45,500";
  // HPBoost has 3 brewed and reaches level 3 with 4 as its next threshold; DmgBoost has 10 and
  // sits at the last level, where the next threshold stays 10.
  Store(ConsumableItemsManager::CreatedKey, "3,10");
  ConsumableItemsManager* manager = ConsumableItemsManager::Instance();
  manager->Init();
  EXPECT_EQ(manager->GetConsumableItem(C::HPBoost)->currentPassiveBonusLevel, 3);
  EXPECT_FLOAT_EQ(manager->GetConsumableItem(C::HPBoost)->currentPassiveBonus, 0.015f);
  EXPECT_EQ(manager->GetConsumableItem(C::HPBoost)->consumableItemsNeededToNextLevel, 4);
  EXPECT_FLOAT_EQ(manager->GetConsumableItem(C::DmgBoost)->currentPassiveBonus, 0.5f);
  EXPECT_EQ(manager->GetConsumableItem(C::DmgBoost)->consumableItemsNeededToNextLevel, 10);
}

// A list the levels cannot be read from is never half used.
TEST_F(Consumables, ARemoteLevelListOfTheWrongShapeIsMendedAndLogged) {
  struct Case {
    const char* text;
    const char* logged;
    int32_t levelAtFive;  // with five brewed
  };
  // Five brewed gives level 2 on the built-in thresholds 2, 5, 10, but level 5 on the overlong
  // list cut to its first ten. The order of the cases matters: a level already reached is not
  // lowered by a later Init, so the case that ends at 5 has to come last.
  const Case cases[] = {
      {"1,2,3,4,5,6,7,8,9", "fewer than 10; the built-in list is used", 2},
      {"1,2,3,4,x,6,7,8,9,10", "not a list of whole numbers; the built-in list is used", 2},
      {"1,2,3,4,5,6,7,8,9,10,11,12", "those past the first 10 are ignored", 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    remote.remote["_GAME_CONSUMABLE_ITEMS_NEEDED_PER_LEVEL"] = c.text;
    Store(ConsumableItemsManager::CreatedKey, "5");
    ConsumableItemsManager* manager = ConsumableItemsManager::Instance();
    // A new capture for each case, opened before Init, keeps a message from an earlier case from
    // satisfying the checks of this one.
    Testing::LogCapture logs;
    manager->Init();
    EXPECT_EQ(manager->consumableItemsNeededPerLevel.size(), 10u);
    EXPECT_EQ(manager->GetConsumableItem(C::HPBoost)->currentPassiveBonusLevel, c.levelAtFive);
    EXPECT_TRUE(logs.Contains("\"_GAME_CONSUMABLE_ITEMS_NEEDED_PER_LEVEL\""));
    EXPECT_TRUE(logs.Contains(c.logged));
  }
  remote.remote["_GAME_CONSUMABLE_ITEMS_BONUS_PER_LEVEL_IN_PROMIL"] = "10,20";
  Testing::LogCapture logs;
  ConsumableItemsManager::Instance()->Init();
  // With only two entries the whole built-in list applies, from 10 to 100 promille, which is a
  // bonus of 1% to 10%.
  EXPECT_EQ(ConsumableItemsManager::Instance()->consumableItemsBonusPerLevel,
            (std::vector<int32_t>{10, 20, 30, 40, 50, 60, 70, 80, 90, 100}));
  EXPECT_TRUE(logs.Contains("\"_GAME_CONSUMABLE_ITEMS_BONUS_PER_LEVEL_IN_PROMIL\" has 2 entries"));
}

// ---------------------------------------------------------------- saved counts

TEST_F(Consumables, SavedCountsLoadByTypeNumberAndSaveNineEntries) {
  // Only six entries: the sixth goes to StunReduction, and the kinds the list does not reach stay
  // at 0. The text "null" in the other list leaves all brewed counts at 0.
  Store(ConsumableItemsManager::QuantitiesKey, "3,1,0,0,0,7");
  Store(ConsumableItemsManager::CreatedKey, "null");
  ConsumableItemsManager* manager = ConsumableItemsManager::Instance();
  manager->Init();
  EXPECT_TRUE(manager->IsInitialized());
  EXPECT_EQ(manager->GetConsumableItem(C::HPBoost)->quantity, 3);
  EXPECT_EQ(manager->GetConsumableItem(C::DmgBoost)->quantity, 1);
  EXPECT_EQ(manager->GetConsumableItem(C::StunReduction)->quantity, 7);
  EXPECT_EQ(manager->GetConsumableItem(C::HPRegen)->quantity, 0);

  manager->GetConsumableItem(C::HPRegen)->createdConsumableItemCount = 4;
  // Writes all nine kinds even though six were loaded, and covers both lists with one save
  // request. HPRegen's 4 lands in the fifth entry, again by type number.
  manager->SaveQuantitiesAndCreated();
  EXPECT_EQ(Saved(ConsumableItemsManager::QuantitiesKey), "3,1,0,0,0,7,0,0,0");
  EXPECT_EQ(Saved(ConsumableItemsManager::CreatedKey), "0,0,0,0,4,0,0,0,0");
  EXPECT_EQ(data->saveRequests.size(), 1u);
}

TEST_F(Consumables, DrinkingWritesTheOwnedListAloneAndAddOrSubtractWriteNothing) {
  ConsumableItemsManager* manager = ConsumableItemsManager::Instance();
  manager->Init();
  const ConsumableItem& potion = *manager->GetConsumableItem(C::DodgeBoost);

  // Adding raises both the owned and the brewed count, subtracting lowers only the owned one: 2 -
  // 1 = 1 owned, 2 brewed. Two brewed would be enough for level 1, but the level changes only when
  // a brew or Init recomputes it.
  manager->AddConsumableItem(C::DodgeBoost);
  manager->AddConsumableItem(C::DodgeBoost);
  manager->SubtractConsumableItem(C::DodgeBoost);
  EXPECT_EQ(potion.quantity, 1);
  EXPECT_EQ(potion.createdConsumableItemCount, 2);
  EXPECT_EQ(potion.currentPassiveBonusLevel, 0) << "not recomputed";
  EXPECT_EQ(Saved(ConsumableItemsManager::QuantitiesKey), "");

  // The count goes 1, 0, -1 with no lower bound, so checking ownership is up to the caller. Each
  // call updates the owned list in the core save but requests no save, and the brewed count of 2
  // stays in memory only.
  manager->ConsumeItem(C::DodgeBoost);
  manager->ConsumeItem(C::DodgeBoost);
  EXPECT_EQ(potion.quantity, -1) << "callers offer only owned potions";
  EXPECT_EQ(Saved(ConsumableItemsManager::QuantitiesKey), "0,0,0,0,0,0,0,-1,0");
  EXPECT_EQ(Saved(ConsumableItemsManager::CreatedKey), "");
  EXPECT_TRUE(data->saveRequests.empty());
}

TEST_F(Consumables, ADamagedSavedListKeepsTheCountsItCannotRead) {
  // A first load gives the first three kinds a 2, so that an entry kept from before can be told
  // from one reset to 0.
  Store(ConsumableItemsManager::QuantitiesKey, "2,2,2");
  ConsumableItemsManager* manager = ConsumableItemsManager::Instance();
  manager->LoadQuantities();
  // Opened after the first load, so only messages about the damaged list are counted.
  Testing::LogCapture logs;
  // Entries 1 and 2 cannot be read as whole numbers, so those kinds keep their 2, while entry 3 is
  // still taken as 6. One bad entry does not discard the rest, unlike in the remote level lists.
  // The tenth entry has no kind and is dropped.
  Store(ConsumableItemsManager::QuantitiesKey, "4, 1.5,abc,6,0,0,0,0,0,9");
  manager->LoadQuantities();
  std::vector<int32_t> quantities;
  // Walks the type numbers 0 to 8, so the result lines up with the saved list and not with the
  // manager's list.
  for (int32_t kind = 0; kind < 9; ++kind)
    quantities.push_back(manager->GetConsumableItem(static_cast<C>(kind))->quantity);
  EXPECT_EQ(quantities, (std::vector<int32_t>{4, 2, 2, 6, 0, 0, 0, 0, 0}));
  EXPECT_EQ(logs.Count(Engine::LogType::Error), 2u);
  EXPECT_TRUE(logs.Contains("Saved \"collectedQuantitiesConsumableItems\": entry 1 (\" 1.5\")"));
  EXPECT_TRUE(logs.Contains("has 10 entries for 9 kinds; those past the last kind are ignored"));
}

// ---------------------------------------------------------------- shipped texts

TEST(ConsumablesTexts, EveryPotionAndResourceHasAnEnglishNameAndDescription) {
  Engine::TestHost host;
  const auto document = Engine::Resources::LoadText("Core/config.json");
  ASSERT_TRUE(document);
  const Engine::JsonReadResult config = Engine::JsonReader::Parse(*document);
  ASSERT_TRUE(config) << config.error;
  const Engine::JsonValue* localization = config.value.Find("localization");
  ASSERT_NE(localization, nullptr);
  const Engine::JsonValue* texts = localization->Find("languageTranslationsCollection");
  ASSERT_NE(texts, nullptr);
  const Engine::JsonValue* english = texts->Find("english");
  ASSERT_NE(english, nullptr);
  // An ASSERT inside a lambda returns from the lambda only. A missing key is recorded as a failure
  // and the loops below go on, so one run reports every missing text.
  auto expectText = [&](const std::string& key) {
    const Engine::JsonValue* text = english->Find(key);
    ASSERT_NE(text, nullptr) << key;
    EXPECT_FALSE(text->AsString().empty()) << key;
  };
  // No Init is needed here, because the text keys are already set when the manager is created.
  for (const ConsumableItem& item : ConsumableItemsManager::Instance()->allConsumableItems) {
    expectText(item.nameID);
    expectText(item.descriptionID);
  }
  for (const auto& [type, item] : ItemResourcesManager::Instance()->allResourceItems) {
    expectText(item.nameID);
    expectText(item.descriptionID);
  }
  EXPECT_EQ(english->Find("ID_RESOURCE_ITEM_WORLDBOSS3_NAME")->AsString(), "Red Dragon Wing");
}

}  // namespace
