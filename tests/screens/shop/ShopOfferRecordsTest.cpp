// The records an offer card is filled from: gold scaled to the level, a
// skin that can no longer be given turned into diamonds, shards clamped to
// what is missing, an item for a locked class moved to the hub's first
// hero (and kept so in the data set), empty and unknown entries, and the
// subscription perks' numbering.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "balance/calculator/LevelRewards.h"
#include "balance/utils/CharactersManager.h"
#include "combat/records/StoryManager.h"
#include "engine/core/GameObject.h"
#include "engine/json/JsonReader.h"
#include "screens/shop/ShopOfferRecords.h"
#include "state/SharedManager.h"
#include "state/SkinsManager.h"
#include "tests/screens/shop/ShopTestFixture.h"
#include "tests/support/FakeMenuHero.h"
#include "tests/support/InventoryRecords.h"

namespace {

using namespace Quenthal;
using Slot = SpecialOfferContentSlot;
using Content = SpecialOfferSlotContentType;

// Turns offer JSON into card slots through ShopOfferRecords and checks the slots. The real
// SkinsManager is used here, since shard limits depend on the amounts already collected.
class ShopOfferRecords_ : public Testing::ShopFixture {
 protected:
  void SetUp() override {
    ShopFixture::SetUp();
    shared = Engine::GameObject::Create("SharedManager")->AddComponent<SharedManager>();
    skins = Engine::GameObject::Create("Skins")->AddComponent<SkinsManager>();
    CharactersManager::SetfirstCharacterID(0);   // WeaponShield
    CharactersManager::SetsecondCharacterID(1);  // Archer
    CharactersManager::SetthirdCharacterID(2);   // Mage
  }
  // The slots of `offer` holding just these rewards.
  std::vector<Slot> Slots(const std::string& rewards, EnumSpecialOffers offer = EnumSpecialOffers::welcomeOfferSmall) {
    // The offer's enum name becomes its key in the data set, so the entry can be found again by
    // the enum value. Each call replaces the data, so nothing a former call changed in it lives
    // on.
    UseShopData(R"({"specialOffers":{")" + std::string(EnumName(offer)) + R"(":{"itemId":0,"rewards":)" + rewards +
                "}}}");
    // Points into the loaded data set and is passed on as changeable, because filling the slots
    // may rewrite an item's class there.
    Engine::JsonValue* entry = ShopOfferRecords::OfferEntry(offer);
    // Expected rather than asserted, since a gtest assertion that ends the function cannot be used
    // where a value is returned. A missing entry gives an empty list, which the callers' size
    // checks catch.
    EXPECT_NE(entry, nullptr);
    return entry ? ShopOfferRecords::SpecialOfferSlots(offer, *entry) : std::vector<Slot>{};
  }
  SharedManager* shared = nullptr;
  SkinsManager* skins = nullptr;
};

TEST_F(ShopOfferRecords_, AGoldRewardShowsTheLevelScaledAmount) {
  // Must be set before the slots are built: 100 gold times 1.5 gives the 150 checked below.
  remote.remote["_GAME_SPECIAL_OFFER_GOLD_MODIFICATOR"] = "1.5";
  const std::vector<Slot> slots =
      Slots(R"([{"contentType":"virtualCurrency","currencyType":"gold","quantity":100,"graphicPackId":"gold_pack_2"}])");
  ASSERT_EQ(slots.size(), 1u);
  EXPECT_EQ(slots[0].currencyType, EnumCurrencyType::Gold);
  // Checked against both the calculator and the plain number, so a card that skips the scaling
  // fails, and so does a change in the scaling itself.
  EXPECT_EQ(slots[0].quantity, GMCalculator::LevelRewards::Instance()->SpecialOfferGold(100));
  EXPECT_EQ(slots[0].quantity, 150);
  EXPECT_EQ(slots[0].graphicPackId, "gold_pack_2");
}

TEST_F(ShopOfferRecords_, ASkinNoLongerGivenBecomesDiamondsAndShardsStopAtWhatIsMissing) {
  StoryManager::SetLastPassedLevelMain(0);  // no race skin can be collected yet
  std::vector<Slot> slots = Slots(R"([{"contentType":"skin","skinType":"Chaos","quantity":3}])");
  ASSERT_EQ(slots.size(), 1u);
  EXPECT_EQ(slots[0].contentType, Content::VirtualCurrency);
  EXPECT_EQ(slots[0].currencyType, EnumCurrencyType::Diamonds);
  // Three shards at 50 diamonds each. The reward names no picture, so the monstrous pack comes
  // from the conversion.
  EXPECT_EQ(slots[0].quantity, 3 * 50);
  EXPECT_EQ(slots[0].graphicPackId, "monstrous");

  StoryManager::SetLastPassedLevelMain(5000);
  // The quantity is far above what any skin needs, so the limit decides the result.
  slots = Slots(R"([{"contentType":"skin","skinType":"Random","quantity":100000}])");
  ASSERT_EQ(slots.size(), 1u);
  ASSERT_EQ(slots[0].contentType, Content::Skin);
  // The skin is drawn at random, so the missing shards are worked out from the one that came up.
  const int32_t missing =
      SkinsManager::GetSkinAmountNeededToUnlock(slots[0].skinType) - skins->GetSkinsAmount(slots[0].skinType);
  // A complete skin would make the next comparison 0 against 0, so the amount is first shown to be
  // above zero.
  EXPECT_GT(missing, 0);
  EXPECT_EQ(slots[0].quantity, missing);

  // Every race skin collected: nothing left to give at any level.
  for (int body = 0; body <= static_cast<int>(EnumSkeleton::HumanMale6); ++body) {
    // Runs through the enum by number and keeps the race skins only. Each gets its full amount, on
    // top of whatever it had, so none stays incomplete.
    const auto skeleton = static_cast<EnumSkeleton>(body);
    if (SkinsManager::IsRaceSkin(skeleton))
      skins->AddCollectedSkin(skeleton, SkinsManager::GetSkinAmountNeededToUnlock(skeleton));
  }
  // The level is still 5000, so this time the diamonds come from having every skin and not from
  // locked races.
  const std::vector<Slot> allOwned = Slots(R"([{"contentType":"skin","skinType":"Random","quantity":2}])");
  ASSERT_EQ(allOwned.size(), 1u);
  EXPECT_EQ(allOwned[0].contentType, Content::VirtualCurrency);
  EXPECT_EQ(allOwned[0].quantity, 2 * 50);
  EXPECT_EQ(allOwned[0].graphicPackId, "monstrous");
}

TEST_F(ShopOfferRecords_, AnItemForALockedClassTakesTheFirstHubHerosClassUnlessItIsAHelpOffer) {
  // The first hub hero is the Archer, the class that takes the place of a locked one.
  shared->PlayerUI[0] = MenuHeroView(TestSupport::FakeMenuHero::Make(EnumClass::Archer));
  // Both classes get an Epic weapon record, so the item is there whether or not the class is
  // changed.
  for (const EnumClass heroClass : {EnumClass::Archer, EnumClass::Mage})
    shared->allItemsInInventory.push_back(
        Testing::InventoryRecord(heroClass, EnumItemType::Weapon, EnumItemRarity::Epic, 0, 0, 1, 1));
  // State 0 makes the Mage a locked class, which all four cases depend on.
  CharactersManager::GetCharacterInfo(EnumClass::Mage).state = 0;
  const std::string reward =
      R"([{"contentType":"item","itemClass":"Mage","itemRarity":"Epic","itemType":"Weapon","quantity":4}])";
  // The shown class is the one on the card, and the kept one is the text left in the data set
  // afterwards. The two must agree, as the purchase reads the data set and not the card.
  const struct {
    EnumSpecialOffers offer;
    EnumClass shown;
    const char* kept;
  } cases[] = {{EnumSpecialOffers::welcomeOfferSmall, EnumClass::Archer, "Archer"},
               {EnumSpecialOffers::offerUpgradeSpender2, EnumClass::Archer, "Archer"},
               {EnumSpecialOffers::offerHelpMageSmall, EnumClass::Mage, "Mage"},
               {EnumSpecialOffers::offerHelpMageBig, EnumClass::Mage, "Mage"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(EnumName(c.offer));
    // Writes the Mage reward afresh for each offer, so an Archer put in by one case cannot carry
    // over to the next.
    const std::vector<Slot> slots = Slots(reward, c.offer);
    ASSERT_EQ(slots.size(), 1u);
    EXPECT_EQ(slots[0].contentType, Content::Item);
    EXPECT_EQ(slots[0].entityItem.ItemClass, c.shown);
    EXPECT_EQ(slots[0].entityItem.Rarity, EnumItemRarity::Epic);
    EXPECT_EQ(slots[0].quantity, 4);
    EXPECT_EQ(ShopData()["specialOffers"][EnumName(c.offer)]["rewards"][0]["itemClass"].AsString(), c.kept)
        << "the grant reads the same class";
  }
}

// A card's item comes from the generator seeded by the offers added, so
// other draws between two cards change nothing, and the purchase grants it.
TEST_F(ShopOfferRecords_, TwoCardsOfOneOfferShowTheItemItsPurchaseGrants) {
  // Twelve never-owned pieces, four for each of the three classes, so the draw has a real choice
  // and a wrong seed could show.
  for (const EnumClass heroClass : {EnumClass::WeaponShield, EnumClass::Archer, EnumClass::Mage}) {
    CharactersManager::SetCharacterAsInParty(heroClass);
    for (const EnumItemType type : IMenuHero::WornSlots)
      shared->allItemsInInventory.push_back(Testing::InventoryRecord(heroClass, type, EnumItemRarity::Epic, 0, 0, 1, 1));
  }
  Save().SetIntFromCore(ShopManager::OffersAddedKey, 17);
  const std::string reward =
      R"([{"contentType":"item","itemClass":"Random","itemRarity":"Epic","itemType":"Random","quantity":4}])";
  const std::vector<Slot> first = Slots(reward);
  // Moves the generator on between the two cards; the second must still find the first one's item
  // from the counter of 17.
  for (int draw = 0; draw < 5; ++draw) Engine::Random::Range(0, 3);
  const std::vector<Slot> second = Slots(reward);
  ASSERT_EQ(first.size(), 1u);
  ASSERT_EQ(second.size(), 1u);
  ASSERT_EQ(first[0].contentType, Content::Item);
  EXPECT_EQ(second[0].entityItem.ItemClass, first[0].entityItem.ItemClass);
  EXPECT_EQ(second[0].entityItem.Type, first[0].entityItem.Type);

  // Buys from the data set the second card was built from, with the counter unchanged, so the
  // grant draws from the same seed as both cards.
  shop->SpecialOfferBought(EnumSpecialOffers::welcomeOfferSmall);
  // The record began with 0 parts, so exactly 4 means the whole grant went to the shown item.
  EXPECT_EQ(shared->GetEntityFromInventory(EnumItemRarity::Epic, first[0].entityItem.Type, first[0].entityItem.ItemClass)
                ->ItemQuantity,
            4)
      << "the shown item is the one granted";
}

TEST_F(ShopOfferRecords_, AnEmptyEntryLeavesNoSlotAndAnUnknownOneAZeroSlot) {
  const std::vector<Slot> slots =
      Slots(R"([{"contentType":"empty","quantity":9},{"contentType":"hat","quantity":9},)"
            R"({"contentType":"resource","resourceTypeId":13,"quantity":6}])");
  // Three rewards give two slots: the empty one is left out, the unknown hat becomes a gold slot
  // whose quantity of 9 is dropped to 0, and the resource follows it.
  ASSERT_EQ(slots.size(), 2u);
  EXPECT_EQ(slots[0].contentType, Content::VirtualCurrency);
  EXPECT_EQ(slots[0].currencyType, EnumCurrencyType::Gold);
  EXPECT_EQ(slots[0].quantity, 0);
  EXPECT_EQ(slots[1].contentType, Content::Resource);
  EXPECT_EQ(slots[1].resourceType, static_cast<ItemResourceType>(13));
  EXPECT_EQ(slots[1].quantity, 6);
}

TEST_F(ShopOfferRecords_, SubscriptionPerksFollowTheirTypeNumbers) {
  // Perks are read by number. The first entry makes no slot, so each later entry lands one place
  // earlier than it stands here.
  Engine::JsonReadResult rewards = Engine::JsonReader::Parse(
      R"([{"contentType":-1},{"contentType":8,"vcQuantity":2,"period":3},)"
      R"({"contentType":3,"currencyType":1,"vcQuantity":50,"period":1},)"
      R"({"contentType":1,"dropRateType":7,"dropRate":20,"period":9},{"contentType":42,"avatar":3}])");
  ASSERT_TRUE(rewards.ok);
  const std::vector<SubscriptionContentSlot> slots = ShopOfferRecords::SubscriptionSlots(rewards.value);
  ASSERT_EQ(slots.size(), 4u) << "-1 leaves no slot";
  EXPECT_EQ(slots[0].contentType, SubscriptionSlotContentType::AdditionalGoldPurchase);
  // This perk was written with type 8, vcQuantity 2 and period 3, which reads as once a day.
  EXPECT_EQ(slots[0].currencyQuantity, 2);
  EXPECT_EQ(slots[0].activityPeriod, ContentActivityPeriod::PerDay);
  EXPECT_EQ(slots[1].currencyType, EnumCurrencyType::Diamonds);
  EXPECT_EQ(slots[1].currencyQuantity, 50);
  EXPECT_EQ(slots[2].increasedDropRateType, IncreasedDropRateType::Gold) << "an unknown rate type reads 0";
  // The period written for this perk is 9, and it comes out as lasting while subscribed.
  EXPECT_EQ(slots[2].activityPeriod, ContentActivityPeriod::WhileSubscribed);
  EXPECT_EQ(slots[3].contentType, SubscriptionSlotContentType::UniqueAvatarFrame);
  EXPECT_EQ(slots[3].avatarFrameType, 0) << "an unknown type is an empty frame";
}

}  // namespace
