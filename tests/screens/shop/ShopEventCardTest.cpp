// The event offer's card in the shop's list: shown only while its content
// bundle is loaded, first at 230 with the regular offers centred after it,
// its three sub-offers numbered after the regular ones. On the shipped core,
// whose content-bundle downloader the test tells which bundles are loaded.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "balance/loader/ShopDataHandler.h"
#include "combat/records/StoryManager.h"
#include "engine/bundles/ContentBundle.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/json/JsonReader.h"
#include "engine/resources/Resources.h"
#include "screens/shop/ShopManager.h"
#include "screens/shop/ShopPopupController.h"
#include "screens/shop/UIShopEventSpecialOffer.h"
#include "screens/shop/UIShopItemSpecialOffer.h"
#include "screens/shop/UIShopItemsController.h"
#include "state/SharedManager.h"
#include "tests/screens/shop/ShopTestFixture.h"
#include "tests/support/LoadedBundles.h"
#include "tests/support/RemoteParametersFake.h"
#include "tests/support/ShippedCoreHost.h"
#include "tests/support/TempFolder.h"

namespace {

using namespace Quenthal;

// Builds the shop's list on the shipped core, once with the event's content bundle loaded and once
// without, and checks which cards appear and where they stand. The constructor puts the shipped
// shop document into the loader, creates the managers and the screen, and registers one event and
// one regular offer. A test then loads the bundle if it wants one and calls Build(), in that
// order, because the list decides on the event card while it builds. Loaded bundles outlast a
// test, so the destructor unloads them.
class ShopEventCard : public ::testing::Test {
 protected:
  ShopEventCard() {
    const std::string shipped = [] {
      std::ifstream file(Engine::Resources::Root() / "JSONs" / "json_shopItemsData.json");
      std::stringstream buffer;
      buffer << file.rdbuf();
      return buffer.str();
    }();
    Engine::JsonReadResult parsed = Engine::JsonReader::Parse(shipped);
    EXPECT_TRUE(parsed.ok);
    // The document goes straight into the loader, before the managers, the screen and the list are
    // created and the host takes its first step.
    ShopDataHandler::Instance()->jsonParsedData = std::move(parsed.value);
    Engine::GameObject::Create("SharedManager")->AddComponent<SharedManager>();
    shop = Engine::GameObject::Create("ShopManager")->AddComponent<ShopManager>();
    core.Host().Step();
    StoryManager::SetLastPassedLevelMain(70);
    Engine::GameObject* root = Engine::GameObject::Create("Shop");
    screen = root->AddComponent<ShopPopupController>();
    screen->currentPopupLocation = EnumShopLocation::MainMenu;
    list = root->AddComponent<UIShopItemsController>();
    list->popupController = screen;
    ShopEventOffer event;
    // The graphic number selects the bundle: 3 belongs to "special_offer_3", the name the first
    // test loads.
    event.graphicId = 3;
    shop->currentEventOffer = event;
    // The one regular offer takes shop item number 0, so the event's sub-offers start at 1.
    shop->AddNewSpecialOffer(static_cast<int32_t>(EnumSpecialOffers::welcomeOfferSmall), false);
  }
  // Without this a bundle loaded by one test would still be there for the next, and the test
  // without a bundle could show the event card.
  ~ShopEventCard() override { Engine::ContentBundle::UnloadAllAssetBundles(true); }

  // The list is built over many frames, so the host runs until it reports the end, for at most 400
  // steps.
  void Build() {
    list->SetShopItems(EnumShopStartingTab::SpecialOffers);
    ASSERT_TRUE(core.Host().RunUntil([&] { return !list->IsBuilding(); }, 400));
  }

  // Declared first, so the core exists before the other helpers and is the last of the members to
  // go. It is still alive when the destructor unloads the bundles.
  Testing::ShippedCoreHost core;
  Testing::RemoteParametersFake remote;
  Testing::TempFolder folder;
  ShopManager* shop = nullptr;
  ShopPopupController* screen = nullptr;
  UIShopItemsController* list = nullptr;
};

TEST_F(ShopEventCard, ALoadedBundleShowsTheEventCardFirstAndCentresTheOffersAfterIt) {
  ASSERT_TRUE(Testing::LoadBundle(folder.Path(), "special_offer_3", {{"artwork", "picture"}}));
  Build();
  ASSERT_EQ(list->itemsEventSpecialOffer.size(), 1u);
  ASSERT_EQ(list->itemsSpecialOffer.size(), 1u);
  const UIShopEventSpecialOffer* event = list->itemsEventSpecialOffer[0].Get();
  const UIShopItemSpecialOffer* offer = list->itemsSpecialOffer[0].Get();
  EXPECT_EQ(list->specialOffersQuantity, 2) << "the event card counts";
  EXPECT_FLOAT_EQ(event->GetTransform()->LocalPosition().x, 230);
  // The regular card is placed by its centre, 55 after the event card. With lengths of 1000 and
  // 400, for example, the centre is at 1000 + 55 + 200 = 1255 and the section is 1455 long.
  EXPECT_FLOAT_EQ(offer->GetTransform()->LocalPosition().x, event->itemLength + 55 + offer->itemLength * 0.5f);
  EXPECT_FLOAT_EQ(list->lengthGroupSpecialOffers, event->itemLength + 55 + offer->itemLength);
  ASSERT_EQ(event->subOffersContent.size(), 3u);
  // Numbers 1, 2 and 3 follow the regular offer's 0, so no two items of the list share a number.
  for (int32_t i = 0; i < 3; ++i) EXPECT_EQ(event->subOffersContent[static_cast<size_t>(i)].shopItemId, 1 + i);
}

TEST_F(ShopEventCard, WithoutItsBundleThereIsNoEventCard) {
  Build();
  EXPECT_TRUE(list->itemsEventSpecialOffer.empty());
  // The event is still set in the shop manager. With its bundle absent it is neither shown nor
  // counted, and the regular card takes the first place.
  EXPECT_EQ(list->specialOffersQuantity, 1);
  ASSERT_EQ(list->itemsSpecialOffer.size(), 1u);
  ASSERT_EQ(list->itemsSpecialOffer[0]->rewardSlotsController.size(), 4u) << "three slots and the hero's picture";
  EXPECT_FLOAT_EQ(list->itemsSpecialOffer[0]->GetTransform()->LocalPosition().x, 304) << "four slots, alone";
}

}  // namespace
