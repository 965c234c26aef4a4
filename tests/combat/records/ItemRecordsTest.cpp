#include <gtest/gtest.h>

#include <string>

#include "combat/records/ItemStats.h"
#include "combat/records/JsonEntity_Item.h"
#include "engine/json/JsonReader.h"
#include "tests/support/LogCapture.h"

namespace Quenthal {
namespace {

constexpr const char* kArcherWeapon =
    R"({"Type":"2","Class":"4","Rarity":"1","Index":"17","ItemLevel":"5","ItemQuantity":"1","EnchantmentType":"0",)"
    R"("EnchantmentLevel":"0","Tier":"0","IsEquiped":"True","IsNew":"False","Data":{"TYPE":"2","RARITY":"1",)"
    R"("TIER":"0","CLASS":"4","LEVEL":"5","QUANTITY":"1","POWER":"120","Damage":"120"}})";

TEST(ItemRecords, AnItemReadsAndWritesBackTheSameText) {
  const auto item = JsonEntity_Item::CreateFromJSON(kArcherWeapon, EnumClass::Count);
  ASSERT_TRUE(item);
  EXPECT_EQ(item->Type, EnumItemType::Weapon);
  EXPECT_EQ(item->ItemClass, EnumClass::Archer);
  EXPECT_EQ(item->Rarity, EnumItemRarity::Common);
  EXPECT_EQ(item->Index, 17);
  EXPECT_EQ(item->ItemLevel, 5);
  EXPECT_EQ(item->ItemQuantity, 1);
  EXPECT_TRUE(item->IsEquiped);
  EXPECT_FALSE(item->IsNew);
  ASSERT_TRUE(item->Data);
  EXPECT_EQ(JsonEntity_Item::CreateJSON(*item).ToJson(), kArcherWeapon);

  const auto stats = ItemStats::CreateFromJSON(*item->Data, false, false, -1);
  ASSERT_TRUE(stats);
  EXPECT_EQ(stats->Damage(), 120.0f);
  EXPECT_EQ(stats->CLASS, 4);
  EXPECT_EQ(stats->ToJSON(), *item->Data);
}

TEST(ItemRecords, AnItemReadsBareValuesAndLeavesAbsentKeysAtTheirDefaults) {
  const auto item = JsonEntity_Item::CreateFromJSON(
      R"({"Rarity":3,"ItemQuantity":" 12345678901 ","IsNew":"TRUE","IsEquiped":false,"Tier":-1,"Theme":"Halloween"})",
      EnumClass::Mage);
  ASSERT_TRUE(item);
  EXPECT_EQ(item->Rarity, EnumItemRarity::Epic);
  EXPECT_EQ(item->ItemQuantity, 12345678901);
  EXPECT_TRUE(item->IsNew);
  EXPECT_FALSE(item->IsEquiped);
  EXPECT_EQ(item->Tier, -1);
  EXPECT_EQ(item->Type, EnumItemType::Helmet);
  EXPECT_EQ(item->ItemClass, EnumClass::WeaponShield);
  EXPECT_FALSE(item->Data);
  EXPECT_EQ(item->Theme, "Halloween");

  // The theme is never written, and no Data key without statistics.
  const std::string written = JsonEntity_Item::CreateJSON(*item).ToJson();
  EXPECT_EQ(written.find("Theme"), std::string::npos);
  EXPECT_EQ(written.find("Data"), std::string::npos);
  EXPECT_NE(written.find(R"("Tier":"-1","IsEquiped":"False","IsNew":"True")"), std::string::npos);
}

TEST(ItemRecords, AMalformedItemIsRefusedAsAWholeAndLogged) {
  const char* cases[] = {
      "[1, 2]",
      "not json",
      R"({"Index":"seventeen"})",
      R"({"ItemLevel":"1.5"})",
      R"({"IsNew":"1"})",
      R"({"Index":{}})",
      R"({"Index":"99999999999"})",            // past the int range
      R"({"Data":"{\"TYPE\":\"2\"}"})",          // statistics as text, not an object
      R"({"Data":{"Damage":"a lot"}})",          // a malformed statistic fails the item
      R"({"Data":{"ElementalType":"x","DamageFromElement":"3"}})",
  };
  for (const char* text : cases) {
    Testing::LogCapture log;
    EXPECT_FALSE(JsonEntity_Item::CreateFromJSON(text, EnumClass::Count)) << text;
    EXPECT_GE(log.Count(Engine::LogType::Error), 1u) << text;
  }
}

TEST(ItemRecords, DataThatIsNotAnObjectIsWrittenAsNull) {
  JsonEntity_Item item;
  item.Data = "[1]";
  EXPECT_TRUE(JsonEntity_Item::CreateJSON(item)["Data"].IsNull());
  item.Data = "";
  EXPECT_FALSE(JsonEntity_Item::CreateJSON(item).Has("Data"));
}

TEST(ItemRecords, StatisticsWriteInTheirOrderWithTwoDecimalEffects) {
  ItemStats stats;
  stats.TYPE = EnumItemType::Armor;
  stats.RARITY = EnumItemRarity::Legendary;
  stats.LEVEL = 40;
  stats.QUANTITY = 3;
  stats.POWER = 1234.567f;
  stats.SetHP(6622.35f);
  stats.CriticalHitChance = 0.054f;
  stats.DodgeChance = 0.004f;  // above 0, below what two decimals show
  stats.DamageFromElement = {EnumDamageType::Fire, 12};
  stats.LifeSteal = 0.05f;
  stats.DamageReduction = 0.125f;
  EXPECT_EQ(stats.ToJSON(),
            R"({"TYPE":"1","RARITY":"4","TIER":"0","CLASS":"0","LEVEL":"40","QUANTITY":"3","POWER":"1234.567",)"
            R"("HP":"6622.35","CriticalHitChance":"0.05","DodgeChance":"0.00","ElementalType":"4",)"
            R"("DamageFromElement":"12","LifeSteal":"0.05","DamageReduction":"0.13"})");

  const auto back = ItemStats::CreateFromJSON(stats.ToJSON(), false, false, -1);
  ASSERT_TRUE(back);
  EXPECT_FLOAT_EQ(back->HP(), 6622.35f);
  EXPECT_FLOAT_EQ(back->DamageReduction, 0.13f);
  EXPECT_EQ(back->DamageFromElement, (ItemStats::ElementDamage{EnumDamageType::Fire, 12}));
  EXPECT_EQ(back->Damage(), 0.0f);
}

TEST(ItemRecords, StatisticsReadCommaDecimalsAndNeedBothElementKeys) {
  const auto stats =
      ItemStats::CreateFromJSON(R"({"Damage":"120,5","AttackSpeed":" 0,25 ","POWER":1e3,"ElementalType":"2"})", true,
                                false, -1);
  ASSERT_TRUE(stats);
  EXPECT_FLOAT_EQ(stats->Damage(), 120.5f);
  EXPECT_FLOAT_EQ(stats->AttackSpeed, 0.25f);
  EXPECT_FLOAT_EQ(stats->POWER, 1000.0f);
  EXPECT_TRUE(stats->doNotUseAdditionalData);
  EXPECT_EQ(stats->DamageFromElement, (ItemStats::ElementDamage{EnumDamageType::Normal, 0}));
}

}  // namespace
}  // namespace Quenthal
