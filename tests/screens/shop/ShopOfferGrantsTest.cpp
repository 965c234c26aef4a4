// What a bought special offer grants, and the symbolic contents made
// concrete: class chests, items never or already owned, skins.

#include <gtest/gtest.h>

#include <numeric>

#include "balance/utils/CharactersManager.h"
#include "combat/records/StoryManager.h"
#include "state/SharedManager.h"
#include "state/SkinsManager.h"
#include "tests/screens/shop/ShopTestFixture.h"
#include "tests/screens/shop/ShopTestVip.h"
#include "tests/support/AnalyticsRecorder.h"
#include "tests/support/FakeMenuHero.h"
#include "tests/support/InventoryRecords.h"
#include "config/analytics/ExponeaManager.h"

namespace {

using namespace Quenthal;

// Skins given are recorded instead of collected.
class RecordingSkins final : public SkinsManager {
 public:
  // Only records the call and never forwards to the base, so a grant made through the manager
  // leaves the real collection unchanged. A test that wants skins truly collected has to call
  // SkinsManager::AddCollectedSkin by its qualified name.
  void AddCollectedSkin(EnumSkeleton skeleton, int32_t count) override { given.emplace_back(skeleton, count); }
  // One entry for each call, in call order: the skin and the number of shards. Shards handed over
  // in one call make one pair, not one pair for each shard.
  std::vector<std::pair<EnumSkeleton, int32_t>> given;
};

// The tests share one path: OfferWith writes a data set with a single offer, SpecialOfferBought
// grants it, and the result is read back from the wallet, the saved chest list, the inventory or
// the recorded skins. EpicInventory is needed only where an offer has to pick an item.
class ShopOfferGrants : public Testing::ShopFixture {
 protected:
  // The base SetUp runs first, then the wallet and inventory holder is created and the party
  // filled. Character ids 0, 1 and 2 fill the first, second and third hub places, an order the
  // best and weakest class test relies on.
  void SetUp() override {
    ShopFixture::SetUp();
    shared = Engine::GameObject::Create("SharedManager")->AddComponent<SharedManager>();
    CharactersManager::SetfirstCharacterID(0);   // WeaponShield
    CharactersManager::SetsecondCharacterID(1);  // Archer
    CharactersManager::SetthirdCharacterID(2);   // Mage
    // These are the same three classes that EpicInventory stocks, so a change to one loop needs
    // the same change in the other.
    for (const EnumClass heroClass : {EnumClass::WeaponShield, EnumClass::Archer, EnumClass::Mage})
      CharactersManager::SetCharacterAsInParty(heroClass);
  }
  // The welcome offer holding just these rewards.
  void OfferWith(const std::string& rewards) {
    // The rewards text is pasted in unchanged, so it must be a complete JSON array; the closing
    // braces end the offer, the offer list and the root. The itemId 0 is the number tests pass to
    // AddNewSpecialOffer, and the spenderValue 7 is what a purchase adds to the spending.
    UseShopData(R"({"specialOffers":{"welcomeOfferSmall":{"itemId":0,"availabilityTime":100,"spenderValue":7,)"
                R"("spenderValueReduce":1,"rewards":)" + rewards + "}}}");
  }
  // Every Epic piece of the party's classes, owned or not.
  void EpicInventory(int64_t parts) {
    // Appends one record for each class and worn slot, twelve in all, class by class. With 0 parts
    // the items count as never owned, with 1 part as owned. A second call in the same test would
    // append the same twelve again.
    for (const EnumClass heroClass : {EnumClass::WeaponShield, EnumClass::Archer, EnumClass::Mage})
      for (const EnumItemType type : IMenuHero::WornSlots)
        shared->allItemsInInventory.push_back(
            Testing::InventoryRecord(heroClass, type, EnumItemRarity::Epic, 0, parts, 1, 1));
  }
  // Sums the parts over the whole inventory, so a random grant shows up whichever item it landed
  // on. The int64_t start value makes the sum run in 64 bits.
  int64_t EpicParts() {
    return std::accumulate(shared->allItemsInInventory.begin(), shared->allItemsInInventory.end(), int64_t{0},
                           [](int64_t sum, const auto& item) { return sum + item->ItemQuantity; });
  }
  SharedManager* shared = nullptr;
};

TEST_F(ShopOfferGrants, OfferDiamondsCarryTheVipBonusDownToAMultipleOfFive) {
  // The bonus is added before rounding: 333 at 10% is 366.3, which drops to 365, while rounding
  // 333 to 330 first would end at 360. Less than five diamonds rounds to nothing, so 4 grants 0.
  const struct {
    int32_t quantity;
    float vipPercent;
    int32_t granted;
  } cases[] = {{100, 15, 115}, {103, 0, 100}, {4, 0, 0}, {333, 10, 365}, {1000, 7.5f, 1075}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.quantity) + " at " + std::to_string(c.vipPercent) + "%");
    // Created inside the loop, so each case runs under its own bonus percentage.
    Testing::ShopTestVip vip({{BonusType::AdditionalDiamondsFromOffersPercentage, c.vipPercent}});
    OfferWith(R"([{"contentType":"virtualCurrency","currencyType":"diamonds","quantity":)" +
              std::to_string(c.quantity) + "}]");
    // The wallet keeps what earlier cases granted, so each case compares the difference and not
    // the balance.
    const int32_t before = shared->Diamonds();
    shop->SpecialOfferBought(EnumSpecialOffers::welcomeOfferSmall);
    EXPECT_EQ(shared->Diamonds() - before, c.granted);
  }
}

TEST_F(ShopOfferGrants, ABoughtOfferGrantsEveryContentRemovesItselfAndRaisesTheSpending) {
  // One reward of each sort in a fixed order: a currency, a chest with a quantity above one, a
  // class chest, and an empty entry that must add nothing.
  OfferWith(R"([{"contentType":"virtualCurrency","currencyType":"rubies","quantity":6},
      {"contentType":"chest","chestType":"BigItemsChest","quantity":2},
      {"contentType":"chest","chestType":"ClassMage","quantity":1},
      {"contentType":"empty"}])");
  // The offer has to stand in the current list before it is bought, since the removal and the
  // raised spending checked below apply to a listed offer.
  shop->AddNewSpecialOffer(0, false);
  const int32_t rubies = shared->Rubies();
  shop->SpecialOfferBought(EnumSpecialOffers::welcomeOfferSmall);
  EXPECT_EQ(shared->Rubies(), rubies + 6);
  // Chests are saved as type numbers in reward order, one entry for each chest: two BigItemsChest
  // give 5, 5 and the one ClassMage gives 8.
  EXPECT_EQ(SharedManager::specialOffertChestSave(), (std::vector<int32_t>{5, 5, 8}));
  EXPECT_TRUE(shop->GetCurrentSpecialOffers().empty());
  EXPECT_EQ(shop->spenderValue, 7);
}

TEST_F(ShopOfferGrants, AnOfferBoughtAfterItRanOutIsGrantedButChangesNeitherListNorSpending) {
  OfferWith(R"([{"contentType":"virtualCurrency","currencyType":"diamonds","quantity":50}])");
  // Adding the offer and taking it out again leaves it known to the shop but no longer listed,
  // which is the state of an offer whose time ended while its purchase was under way.
  shop->AddNewSpecialOffer(0, false);
  shop->RemoveSpecialOfferAt(0, true);
  // Offer 13 exists in the shipped data and not in the one-offer set, so the shipped text is
  // loaded just to add it. The next OfferWith brings back the welcome offer's rewards, which the
  // purchase looks up.
  UseShopData(ShippedShopText());
  shop->AddNewSpecialOffer(13, false);
  OfferWith(R"([{"contentType":"virtualCurrency","currencyType":"diamonds","quantity":50}])");
  // Set after all the list changes, so nothing they do to the spending matters. Had the purchase
  // counted, the value would no longer be 3.
  shop->spenderValue = 3;
  const int32_t before = shared->Diamonds();
  shop->SpecialOfferBought(EnumSpecialOffers::welcomeOfferSmall);
  EXPECT_EQ(shared->Diamonds(), before + 50);
  // Offer 13 is still listed, so buying an unlisted offer does not remove another one in its
  // place.
  EXPECT_EQ(shop->GetCurrentSpecialOffers(), std::vector{EnumSpecialOffers::offerUpgradeSpender1});
  EXPECT_EQ(shop->spenderValue, 3);
}

TEST_F(ShopOfferGrants, ARandomClassChestIsOneHerosAllDay) {
  // Two chests a purchase and two purchases give four saved entries, enough to compare within one
  // purchase and across both.
  OfferWith(R"([{"contentType":"chest","chestType":"RandomClass","quantity":2}])");
  shop->SpecialOfferBought(EnumSpecialOffers::welcomeOfferSmall);
  shop->SpecialOfferBought(EnumSpecialOffers::welcomeOfferSmall);
  const std::vector<int32_t> chests = SharedManager::specialOffertChestSave();
  // Asserted rather than expected, because chests[0] is read right after and an empty list has no
  // first entry.
  ASSERT_EQ(chests.size(), 4u);
  EXPECT_EQ(std::count(chests.begin(), chests.end(), chests[0]), 4) << "the same class, twice a purchase";
  // The drawn class must belong to one of the party's three heroes; the WeaponShield hero's chest
  // is the ClassWarrior one.
  const std::vector<int32_t> party{static_cast<int32_t>(EnumChestType::ClassWarrior),
                                   static_cast<int32_t>(EnumChestType::ClassArcher),
                                   static_cast<int32_t>(EnumChestType::ClassMage)};
  EXPECT_NE(std::find(party.begin(), party.end(), chests[0]), party.end());
  // The class draw is seeded with the day of the year, which is why both purchases of one day
  // agree. Only the first seed is checked, as further seeds may follow it.
  EXPECT_EQ(random->Seeds().front(), Engine::DateTime::Now().DayOfYear());
}

TEST_F(ShopOfferGrants, ChestNamesGiveTheirChestsAndUnknownOnesTheWarriors) {
  // This test puts no heroes in PlayerUI, so BestClass and WeakestClass have no powers to compare
  // and end at the Warrior chest, as does a name that stands for no chest at all.
  const struct {
    const char* name;
    EnumChestType chest;
  } cases[] = {{"SmallItemsChest", EnumChestType::SmallItems}, {"ClassShinobi", EnumChestType::ClassShinobi},
               {"ClassPaladin", EnumChestType::ClassPaladin},  {"BestClass", EnumChestType::ClassWarrior},
               {"WeakestClass", EnumChestType::ClassWarrior},  {"Dragon", EnumChestType::ClassWarrior}};
  for (const auto& c : cases) EXPECT_EQ(shop->GetChestTypeFromString(c.name), c.chest) << c.name;
}

TEST_F(ShopOfferGrants, TheBestAndWeakestClassChestsFollowTheHubHeroesPowers) {
  // Powers are listed by hub slot. In the second case slot 1 holds the highest, 30, and slot 2 the
  // lowest, 5, so the best chest is the Archer's and the weakest the Mage's. When all are equal
  // the first slot wins both searches.
  const struct {
    std::array<float, 3> powers;
    EnumChestType best, weakest;
  } cases[] = {
      {{10, 30, 20}, EnumChestType::ClassArcher, EnumChestType::ClassWarrior},
      {{10, 30, 5}, EnumChestType::ClassArcher, EnumChestType::ClassMage},
      {{40, 30, 50}, EnumChestType::ClassMage, EnumChestType::ClassArcher},
      {{20, 20, 20}, EnumChestType::ClassWarrior, EnumChestType::ClassWarrior},
  };
  for (const auto& c : cases) {
    // All three heroes are made as WeaponShield on purpose: the chest must follow the character id
    // set for the slot, not the class of the hero shown there.
    for (size_t slot = 0; slot < 3; ++slot)
      shared->PlayerUI[slot] = MenuHeroView(TestSupport::FakeMenuHero::Make(EnumClass::WeaponShield, c.powers[slot]));
    EXPECT_EQ(shop->GetChestTypeFromString("BestClass"), c.best);
    EXPECT_EQ(shop->GetChestTypeFromString("WeakestClass"), c.weakest);
  }
}

TEST_F(ShopOfferGrants, TheCardsOfOneOfferShowTheSameItemUntilAnotherOfferIsAdded) {
  EpicInventory(0);
  // With the last argument true the item draw is seeded from this counter, so the choice holds for
  // as long as the counter does.
  Save().SetIntFromCore(ShopManager::OffersAddedKey, 9);
  const auto first = shop->GetNecesseryItem(EnumClass::Count, EnumItemRarity::Epic, EnumItemType::Count, true);
  // A foreign draw between the two lookups moves the generator on; the second lookup still agrees
  // because it sets the seed again.
  Engine::Random::Range(0, 100);
  const auto second = shop->GetNecesseryItem(EnumClass::Count, EnumItemRarity::Epic, EnumItemType::Count, true);
  ASSERT_NE(first, nullptr);
  // Compares the records themselves, so both lookups must return the very same inventory entry and
  // not just an equal one.
  EXPECT_EQ(first, second);
  EXPECT_EQ(first->Type, EnumItemType::Weapon) << "a never-owned weapon comes first";
  EXPECT_EQ(random->Seeds()[0], 9);
  // A small counter seeds as 3.
  Save().SetIntFromCore(ShopManager::OffersAddedKey, 1);
  // Each seeded lookup adds two seeds, its own and a fresh one. The two lookups above filled
  // entries 0 to 3, so this one's own seed is entry 4.
  shop->GetNecesseryItem(EnumClass::Mage, EnumItemRarity::Epic, EnumItemType::Count, true);
  EXPECT_EQ(random->Seeds()[4], 3) << "each seeded draw is followed by a fresh seed";
}

// A run given a fixed seed (a replay, a scripted tour) must play alike every
// time: the draws after an offer's item go on from its seed, not the clock.
TEST_F(ShopOfferGrants, WithAFixedRunSeedTheDrawsAfterAnOffersItemAreNotReseededFromTheClock) {
  EpicInventory(0);
  Save().SetIntFromCore(ShopManager::OffersAddedKey, 9);
  // The 7 itself is not expected among the recorded seeds; having a value here is what stops the
  // fresh seeds after each draw.
  SharedManager::FixedRandomSeed = 7;
  shop->GetNecesseryItem(EnumClass::Count, EnumItemRarity::Epic, EnumItemType::Count, true);
  // With the last argument false the lookup sets no offer seed, so it must leave the seed list as
  // it was.
  shop->GetNecesseryItem(EnumClass::Mage, EnumItemRarity::Epic, EnumItemType::Count, false);
  shop->GetChestTypeFromString("RandomClass");
  // The setting is static and would outlast this test, so it is cleared before the result is
  // checked.
  SharedManager::FixedRandomSeed.reset();
  // The 9 comes from the first lookup and the day of the year from the RandomClass chest. Without
  // the fixed seed further entries would stand between and after them.
  EXPECT_EQ(random->Seeds(), (std::vector<int32_t>{9, Engine::DateTime::Now().DayOfYear()}))
      << "only the offer's and the day's seeds";
}

TEST_F(ShopOfferGrants, WithEveryItemOwnedARandomItemStillGrowsByTheOffersPartsAndIsReported) {
  Testing::AnalyticsRecorder recorder;
  Engine::GameObject::Create("Analytics")->AddComponent<ExponeaManager>();
  // One part in each of the twelve records makes every item owned, so no never-owned item is left
  // to prefer and the grant must fall on an owned one.
  EpicInventory(1);
  OfferWith(R"([{"contentType":"item","itemClass":"Random","itemRarity":"Epic","itemType":"Random","quantity":10}])");
  shop->SpecialOfferBought(EnumSpecialOffers::welcomeOfferSmall);
  EXPECT_EQ(EpicParts(), 12 + 10);
  // The newest reward event, or null if none was sent, hence the assertion before it is read.
  const Testing::AnalyticsRecorder::Event* reward = recorder.Last("reward");
  ASSERT_NE(reward, nullptr);
  // A missing key or a value that is not text reads as an empty string, so the comparison fails
  // with a message instead of a null being followed.
  const auto text = [&](const char* key) {
    const PM::PropertyValue* value = reward->own.Find(key);
    return value && value->Text() ? *value->Text() : std::string();
  };
  EXPECT_EQ(text("type"), "Item");
  EXPECT_EQ(text("source"), "SpecialOffer");
  EXPECT_EQ(text("rarity"), "Epic");
  // The item is random, so only the rarity at the end of its name can be foretold; the name is
  // printed if the check fails.
  EXPECT_TRUE(text("name").ends_with("Epic")) << text("name");
  const PM::PropertyValue* amount = reward->own.Find("amount");
  ASSERT_NE(amount, nullptr);
  ASSERT_NE(amount->Int64(), nullptr);
  // The event carries the item's new total, 1 part owned plus 10 granted, and not the 10 alone.
  EXPECT_EQ(*amount->Int64(), 11) << "the parts owned after the grant";
}

TEST_F(ShopOfferGrants, NeverOwnedAndOwnedSearchesPickTheirKindOfEntry) {
  EpicInventory(0);
  // Either sign of ownership is enough: the weapon gets parts and the helmet a level with no
  // parts. The never-owned search must then pass over both and stop at the armor.
  shared->GetEntityFromInventory(EnumItemRarity::Epic, EnumItemType::Weapon, EnumClass::Mage)->ItemQuantity = 3;
  shared->GetEntityFromInventory(EnumItemRarity::Epic, EnumItemType::Helmet, EnumClass::Mage)->ItemLevel = 2;
  auto lacking = shop->GetNecesseryItem(EnumClass::Mage, EnumItemRarity::Epic, EnumItemType::Count, false);
  EXPECT_EQ(lacking->Type, EnumItemType::Armor);
  auto owned = shop->GetUnlockedNecesseryItem(EnumClass::Mage, EnumItemRarity::Epic, EnumItemType::Count);
  EXPECT_EQ(owned->Type, EnumItemType::Weapon);
  // Forces the next drawn number to 1. No Archer helmet is owned, so the search moves on to slot
  // 2, the Mage, whose helmet has level 2.
  random->PushInt(1);  // the search starts at the Archer's slot
  auto ownedAny = shop->GetUnlockedNecesseryItem(EnumClass::Count, EnumItemRarity::Epic, EnumItemType::Helmet);
  EXPECT_EQ(ownedAny->ItemClass, EnumClass::Mage);
  EXPECT_EQ(ownedAny->Type, EnumItemType::Helmet);
}

TEST_F(ShopOfferGrants, ASkinOfferGivesShardsOrTheirWorthInDiamondsWhenNoneIsLeft) {
  auto* skins = Engine::GameObject::Create("Skins")->AddComponent<RecordingSkins>();
  StoryManager::SetLastPassedLevelMain(0);  // no race skin can be collected yet
  OfferWith(R"([{"contentType":"skin","skinType":"Chaos","quantity":3}])");
  const int32_t before = shared->Diamonds();
  shop->SpecialOfferBought(EnumSpecialOffers::welcomeOfferSmall);
  // Each of the three shards is paid at 50 diamonds, 150 together, and no skin call is made.
  EXPECT_EQ(shared->Diamonds(), before + 3 * 50);
  EXPECT_TRUE(skins->given.empty());

  // The same test goes on with races open; the list of given skins is still empty here, so the
  // next grant must be its first entry.
  StoryManager::SetLastPassedLevelMain(5000);
  OfferWith(R"([{"contentType":"skin","skinType":"Random","quantity":2}])");
  shop->SpecialOfferBought(EnumSpecialOffers::welcomeOfferSmall);
  // Both shards go to one skin in a single call, so there is one entry with the count 2.
  ASSERT_EQ(skins->given.size(), 1u);
  EXPECT_EQ(skins->given[0].second, 2);
}

// A tier names the highest race it may give, and a lower race stands in
// while one is left: the "Chaos" skin becomes diamonds only once every skin
// of its tier, Chaos and below, is complete.
TEST_F(ShopOfferGrants, AChaosSkinOfferPaysItsWorthInDiamondsOnceEveryChaosTierSkinIsComplete) {
  auto* skins = Engine::GameObject::Create("Skins")->AddComponent<RecordingSkins>();
  StoryManager::SetLastPassedLevelMain(5000);  // every race open
  using S = EnumSkeleton;
  // The qualified call skips the recording override, so the skins are truly completed and nothing
  // is added to the recorded list.
  const auto complete = [&](std::initializer_list<S> bodies) {
    for (const S body : bodies)
      skins->SkinsManager::AddCollectedSkin(body, SkinsManager::GetSkinAmountNeededToUnlock(body));
  };
  // Completes just the three Chaos bodies, leaving the race below with skins to give.
  complete({S::ChaosMale, S::ChaosMale2, S::ChaosFemale});
  OfferWith(R"([{"contentType":"skin","skinType":"Chaos","quantity":3}])");
  const int32_t before = shared->Diamonds();
  shop->SpecialOfferBought(EnumSpecialOffers::welcomeOfferSmall);
  ASSERT_EQ(skins->given.size(), 1u) << "a Demon skin stands in for the complete Chaos ones";
  EXPECT_TRUE(skins->given[0].first == S::DemonMale || skins->given[0].first == S::DemonMale2 ||
              skins->given[0].first == S::DemonFemale);
  EXPECT_EQ(skins->given[0].second, 3);
  EXPECT_EQ(shared->Diamonds(), before);

  // The fifteen bodies of the five lower races; with the Chaos ones done above, no skin of the
  // tier is left.
  complete({S::DemonMale, S::DemonMale2, S::DemonFemale, S::DrowMale, S::DrowMale2, S::DrowFemale, S::OrcMale,
            S::OrcMale2, S::OrcFemale, S::UndeadMale, S::UndeadMale2, S::UndeadFemale, S::BeastMale, S::BeastMale2,
            S::BeastFemale});
  // The data set still holds the same offer, so it can be bought again without being written anew.
  shop->SpecialOfferBought(EnumSpecialOffers::welcomeOfferSmall);
  EXPECT_EQ(shared->Diamonds(), before + 3 * 50) << "q times the default skin value";
  EXPECT_EQ(skins->given.size(), 1u);
  // The value is read at the time of purchase: this buy adds 3 times 80, so 240 diamonds come on
  // top of the 150 from the buy before.
  remote.remote["_GAME_SKIN_VALUE_IN_DIAMONDS"] = "80";
  shop->SpecialOfferBought(EnumSpecialOffers::welcomeOfferSmall);
  EXPECT_EQ(shared->Diamonds(), before + 3 * 50 + 3 * 80) << "the remote skin value";
}

}  // namespace
