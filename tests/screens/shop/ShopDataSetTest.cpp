// The shop data set: its offer parameters as the shop manager takes them,
// and the shipped document's form.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "balance/loader/ShopDataHandler.h"
#include "engine/core/Object.h"
#include "tests/screens/shop/ShopTestFixture.h"
#include "tests/support/LogCapture.h"

namespace {

using namespace Quenthal;

// Replaces the loader's document with small JSON texts, applies them with SetData() and reads the
// result from the live shop manager, then checks the shipped document itself. Data runs one way,
// from the document through ShopDataHandler into the ShopManager that exists at that moment. The
// fixture supplies the host, the shop and the saves. Both singletons are shared state, so a test
// that destroys one steps the host before going on. The last test leaves the document as the
// fixture loaded it, since its subject is the shipped form.
class ShopDataSet : public Testing::ShopFixture {};

TEST_F(ShopDataSet, EachApplicationCopiesTheOfferParametersAndHoursBecomeSeconds) {
  // Every value differs from the manager's start values checked in the next test, so a field that
  // was not copied shows up. Hours become seconds: 4 * 3600 = 14400.
  UseShopData(R"({"offersParameters":{"levelForWelcomeOffer":9,"doubleOfferEnabled":false,
      "maxTimeWithoutOfferInHours":4,"arenaTriesForHelpOffer":3,"minArenaLevelForHelpOffer":11,
      "procentageChanceForHelpOffer":40,"bestOfferPlace":2,"mostPopularPlace":3}})");
  ShopDataHandler::Instance()->SetData();
  EXPECT_EQ(shop->maxTimeWithoutOffer, 14400);
  EXPECT_EQ(shop->levelForWelcomeOffer, 9);
  EXPECT_FALSE(shop->doubleOfferEnabled);
  EXPECT_EQ(shop->arenaTriesForHelpOffer, 3);
  EXPECT_EQ(shop->minArenaLevelForHelpOffer, 11);
  EXPECT_EQ(shop->procentageChanceForHelpOffer, 40);
  EXPECT_EQ(shop->bestOfferPlace, 2);
  EXPECT_EQ(shop->mostPopularPlace, 3);
  EXPECT_EQ(ShopDataHandler::Instance()->currentDataStatus, decltype(ShopDataHandler::Instance()->currentDataStatus)::Initialized);

  // A document without the parameters reads them as 0 and false.
  UseShopData(R"({"jsonRevision":3})");
  // The same manager takes a second application, so the values 9, 3, 11 and 40 from the first must
  // be overwritten, not kept.
  ShopDataHandler::Instance()->SetData();
  EXPECT_EQ(shop->levelForWelcomeOffer, 0);
  EXPECT_EQ(shop->arenaTriesForHelpOffer, 0);
  EXPECT_EQ(shop->minArenaLevelForHelpOffer, 0);
  EXPECT_EQ(shop->procentageChanceForHelpOffer, 0);
  EXPECT_FALSE(shop->doubleOfferEnabled);
}

TEST_F(ShopDataSet, AnApplicationWithoutAShopManagerLeavesTheNextOneItsStartValues) {
  Engine::Object::Destroy(shop->GetGameObject());
  // The destroyed manager leaves Instance() during the step. Without it SetData() below would
  // still find a manager to write to.
  host->Step();
  ASSERT_EQ(ShopManager::Instance(), nullptr);
  UseShopData(R"({"offersParameters":{"levelForWelcomeOffer":9,"maxTimeWithoutOfferInHours":1}})");
  ShopDataHandler::Instance()->SetData();
  auto* fresh = Engine::GameObject::Create("Shop")->AddComponent<ShopManager>();
  // Neither the 9 nor the one hour (3600 s) of the applied document reaches a manager created
  // later. It holds its own start values, among them 57600 s, which is 16 hours.
  EXPECT_EQ(fresh->levelForWelcomeOffer, 2);
  EXPECT_TRUE(fresh->doubleOfferEnabled);
  EXPECT_EQ(fresh->maxTimeWithoutOffer, 57600);
  EXPECT_EQ(fresh->arenaTriesForHelpOffer, 5);
  EXPECT_EQ(fresh->minArenaLevelForHelpOffer, 7);
  EXPECT_EQ(fresh->procentageChanceForHelpOffer, 20);
  EXPECT_EQ(fresh->bestOfferPlace, 1);
  EXPECT_EQ(fresh->mostPopularPlace, 4);
}

TEST_F(ShopDataSet, ThePacksOfASpenderLevelAreItsTiersCommaListInOrder) {
  UseShopData(R"({"diamondPacksPerSpenderTier":["3,4,5","0","","1,2","6"],"spenderLevel":[1,1,1,1]})");
  // Levels count from one here: a fresh save reads the first entry, "3,4,5", and the ids become
  // pack types in the order written.
  EXPECT_EQ(shop->GetCurrentDiamondPacks(),
            (std::vector{EnumDiamondPackTypes::monstrous, EnumDiamondPackTypes::infinite, EnumDiamondPackTypes::whale}));
  // The empty string stands third among the five entries, with filled ones on both sides, so
  // reading a neighbouring tier would return packs.
  Save().SetIntFromCore(ShopManager::CurrentCostValueKey, 20);  // level 3: an empty list
  EXPECT_TRUE(shop->GetCurrentDiamondPacks().empty());
}

TEST_F(ShopDataSet, ALoaderSetToTheBuiltInCopyWarnsOnceSetUpAndARemoteOneDoesNot) {
  for (const bool builtIn : {false, true}) {
    SCOPED_TRACE(builtIn);
    // Each pass needs a loader that has not been set up yet. After the step, Instance() supplies a
    // new one, and its source is chosen before the next step runs the set-up.
    Engine::Object::Destroy(ShopDataHandler::Instance()->GetGameObject());
    host->Step();
    Testing::LogCapture log;
    ShopDataHandler* loader = ShopDataHandler::Instance();
    if (builtIn) loader->currentDataSource = FeatureDataSetLoader::DataSource::BuiltIn;
    host->Step();
    // The warning is written as six separate error lines. The exact count also catches a set-up
    // that runs twice, and 0 for the remote source means no other error either.
    EXPECT_EQ(log.Count(Engine::LogType::Error), builtIn ? 6u : 0u);
    EXPECT_EQ(log.Contains("^<color=yellow>SHOP DATA HANDLER</color>^"), builtIn);
    EXPECT_EQ(log.Contains("DATA SOURCE IS SET TO RESOURCES FOR TESTING PURPOSES"), builtIn);
  }
}

// The program reads an offer both by name and by position, so the shipped
// document must list every offer at its id.
TEST_F(ShopDataSet, TheShippedDocumentListsEveryOfferAtItsIdAndEveryContentKind) {
  const Engine::JsonValue& offers = ShopData()["specialOffers"];
  ASSERT_EQ(offers.Members().size(), 38u);
  std::set<std::string> kinds;
  for (int32_t id = 0; id < 38; ++id) {
    const auto offer = static_cast<EnumSpecialOffers>(id);
    SCOPED_TRACE(std::string(EnumName(offer)));
    // Members() is read by index, so the order of the keys in the document matters: the key at
    // position n must be the name of the enum value n.
    EXPECT_EQ(offers.Members()[static_cast<size_t>(id)].key, EnumName(offer));
    EXPECT_EQ(ShopManager::OfferByPosition(id), ShopManager::OfferByName(offer));
    // The fallback of -1 makes a missing itemId fail for offer 0 too, where a fallback of 0 would
    // pass.
    EXPECT_EQ((*ShopManager::OfferByPosition(id))["itemId"].AsInt(-1), id);
    EXPECT_GT((*ShopManager::OfferByPosition(id))["availabilityTime"].AsInt(), 0);
    EXPECT_GT((*ShopManager::OfferByPosition(id))["rewards"].Size(), 0u);
    for (const Engine::JsonValue& reward : (*ShopManager::OfferByPosition(id))["rewards"].Items())
      kinds.insert(reward["contentType"].AsString() + reward["currencyType"].AsString());
  }
  // The two fields are joined into one key, so a diamond reward gives "virtualCurrencydiamonds"
  // and a chest, having no currency text, gives plain "chest". Set equality fails on an unexpected
  // kind as well as on an absent one.
  EXPECT_EQ(kinds, (std::set<std::string>{"virtualCurrencydiamonds", "virtualCurrencygold", "virtualCurrencyrubies",
                                          "chest", "item", "skin", "resource", "empty"}));

  ASSERT_EQ(ShopData()["spenderLevel"].Size(), 4u);
  for (const Engine::JsonValue& level : ShopData()["spenderLevel"].Items()) EXPECT_TRUE(level.IsNumber());
  EXPECT_EQ(ShopData()["diamondPacks"].Members().size(), 8u);
  EXPECT_EQ(ShopData()["doubleOfferDiamondPacks"].Members().size(), 7u);
  EXPECT_TRUE(ShopData()["diamondPacks"]["free"]["isEnabled"].IsBool());
  for (int32_t pack = 0; pack < 7; ++pack) {
    const std::string name(EnumName(static_cast<EnumDiamondPackTypes>(pack)));
    EXPECT_EQ(ShopData()["diamondPacks"][name]["itemId"].AsInt(-1), pack);
    // A double pack has the id of its plain pack plus 7: pack 3 goes with 10. The plain ids 0 to 6
    // and the double ids 7 to 13 never meet.
    EXPECT_EQ(ShopData()["doubleOfferDiamondPacks"][name + "Double"]["itemId"].AsInt(-1), pack + 7);
  }
  const auto& chests = ShopData()["chests"].Items();
  ASSERT_EQ(chests.size(), 13u);
  // A chest's place in the array is its id, 0 to 12, so inserting an entry in the middle breaks
  // the entries after it.
  for (size_t i = 0; i < chests.size(); ++i) EXPECT_EQ(chests[i]["itemId"].AsInt(-1), static_cast<int32_t>(i));

  std::set<int32_t> subscriptionKinds;
  for (const Engine::JsonValue& reward : ShopData()["subscriptions"][0]["rewards"].Items())
    subscriptionKinds.insert(reward["contentType"].AsInt());
  // Here the content types are numbers, unlike the texts of the special offers. How often a kind
  // occurs does not matter, but each of -1 to 8 must occur and nothing else may.
  EXPECT_EQ(subscriptionKinds, (std::set<int32_t>{-1, 0, 1, 2, 3, 4, 5, 6, 7, 8}));
  EXPECT_EQ(ShopData()["diamondPacksPerSpenderTier"].Size(), 5u);
}

}  // namespace
