// The offer cards in a real window, as the shop's list shows them: a
// welcome offer with its diamonds, gold and hero beside the event offer's
// three sub-offers, then the subscription card beside a direct deal. The
// pictures are kept in the test temp folder for a look.

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/DesktopWindow.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Sprite.h"
#include "game/content/ShopCardTemplates.h"
#include "screens/shop/UIShopDirectDeal.h"
#include "screens/shop/UIShopEventSpecialOffer.h"
#include "screens/shop/UIShopItemSpecialOffer.h"
#include "screens/shop/UIShopItemSubscription.h"
#include "screens/shop/UIShopItemsController.h"
#include "state/SharedManager.h"
#include "tests/support/PopupWindowStage.h"
#include "tests/support/RemoteParametersFake.h"

namespace {

using namespace Quenthal;
using Quenthal::Testing::Channels;

// Makes a card from its template and places it x units from the middle, returning the component
// the test sets up. RegisterShopCardTemplates must have run before, and the template's root object
// must carry a T, because the result is used without a check.
template <class T>
T* CardAt(const char* path, float x) {
  Engine::GameObject* object = Engine::Templates::Instantiate(path);
  object->GetTransform()->SetLocalPosition({x, 0, 0});
  return object->GetComponent<T>();
}

TEST(ShopOfferCardsWindow, AWelcomeOfferShowsItsSlotsAndHeroBesideTheEventOffer) {
  // Declared before the stage, so it is destroyed after it and the parameters outlast the window
  // and its objects.
  Testing::RemoteParametersFake remote;
  remote.remote["_GAME_SPECIAL_OFFER_EVENT_ALLOW_MULTIPLE_PURCHASES"] = "false";
  Testing::PopupWindowStage stage;
  // Everything below needs the window's host, so the test stops here if it did not open.
  ASSERT_TRUE(stage.Open("offer cards", "Main_Scene"));
  Engine::TestHost& host = stage.Host();
  RegisterShopCardTemplates();
  Engine::GameObject::Create("SharedManager")->AddComponent<SharedManager>();

  SpecialOfferContentSlot diamonds;
  diamonds.contentType = SpecialOfferSlotContentType::VirtualCurrency;
  diamonds.currencyType = EnumCurrencyType::Diamonds;
  diamonds.quantity = 500;
  diamonds.graphicPackId = "medium";
  SpecialOfferContentSlot chests;
  chests.contentType = SpecialOfferSlotContentType::Chest;
  chests.chestType = EnumChestType::BigItems;
  chests.quantity = 3;
  auto* offer = CardAt<UIShopItemSpecialOffer>(UIShopItemsController::SpecialOfferTemplate, -330);
  offer->Setup(static_cast<int32_t>(EnumSpecialOffers::welcomeOfferBig), 0, 0, 1, 3600, 0, 0, 0, 25,
               {diamonds, chests});

  // Fills both the currency and the chest type whatever the entry is; contentType says which kind
  // it is. That is why the chest entry below also passes Gold.
  auto entry = [](EventSpecialOfferSlotContentType type, int32_t quantity, EnumCurrencyType currency) {
    EventSpecialOfferContentSlot e;
    e.contentType = type;
    e.quantity = quantity;
    e.currencyType = currency;
    e.chestType = EnumChestType::ClassArcher;
    return e;
  };
  std::vector<EventSpecialOfferSubOfferContent> subOffers(3);
  // The numbers rise with i so the three sub-offers can be told apart: the first has offer id 23,
  // shop item 1 and 200 diamonds, the last has 25, 3 and 600.
  for (int32_t i = 0; i < 3; ++i) {
    subOffers[static_cast<size_t>(i)].offerId = 23 + i;
    subOffers[static_cast<size_t>(i)].shopItemId = 1 + i;
    subOffers[static_cast<size_t>(i)].contentSlots = {
        entry(EventSpecialOfferSlotContentType::VirtualCurrency, 200 * (i + 1), EnumCurrencyType::Diamonds),
        entry(EventSpecialOfferSlotContentType::VirtualCurrency, 5000, EnumCurrencyType::Gold),
        entry(EventSpecialOfferSlotContentType::Chest, 1, EnumCurrencyType::Gold)};
  }
  // One bought sub-offer puts both states in the same picture. It has to be set before the vector
  // is moved into Setup, after which subOffers must not be read.
  subOffers[2].isBought = true;
  auto* event = CardAt<UIShopEventSpecialOffer>(UIShopItemsController::EventOfferTemplate, 300);
  event->Setup(std::move(subOffers));

  // Half a second of frames passes before the pixels are read, so they show the cards after Setup.
  host.StepSeconds(0.5f);
  const Engine::WindowPixels shown = stage.Window().ReadPixels();
  EXPECT_TRUE(stage.Window().WriteScreenshot(std::filesystem::path(testing::TempDir()) / "shop_offer_cards.png"));
  // The pixel position below counts from 640 as the middle, so another width would sample the
  // wrong spot; the test ends here instead.
  ASSERT_EQ(shown.width, 1280);
  // Setup was given two slots and the card holds three, so this is not simply the number of
  // rewards passed in.
  EXPECT_EQ(offer->contentSlots.size(), 3u);
  // The welcome offer's blue background, between the diamonds and the chest.
  const Testing::PixelRgb inside = Channels(shown.At(640 - 330 - 60, 360 + 40));
  // Compares two channels rather than an exact colour, so small differences in shade do not fail
  // the test. The sampled pixel is at x 250, 60 left of the card's centre at 310.
  EXPECT_GT(inside.b, inside.r) << "the welcome background is blue";
}

TEST(ShopOfferCardsWindow, TheSubscriptionListsItsPerksBesideADirectDeal) {
  Testing::RemoteParametersFake remote;
  Testing::PopupWindowStage stage;
  ASSERT_TRUE(stage.Open("subscription card", "Main_Scene"));
  Engine::TestHost& host = stage.Host();
  RegisterShopCardTemplates();
  Engine::GameObject::Create("SharedManager")->AddComponent<SharedManager>();

  // One perk of each of four content types, each filling only the fields that belong to its type
  // and leaving the others at their defaults.
  std::vector<SubscriptionContentSlot> perks(4);
  perks[0].contentType = SubscriptionSlotContentType::AdditionalCurrency;
  perks[0].currencyType = EnumCurrencyType::Diamonds;
  perks[0].currencyQuantity = 50;
  perks[0].activityPeriod = ContentActivityPeriod::PerDay;
  perks[1].contentType = SubscriptionSlotContentType::AdditionalChest;
  perks[1].chestType = EnumChestType::BigItems;
  perks[1].activityPeriod = ContentActivityPeriod::PerWeek;
  perks[2].contentType = SubscriptionSlotContentType::IncreasedDropRate;
  perks[2].increasedDropRateType = IncreasedDropRateType::Gold;
  perks[2].dropPercentage = 20;
  perks[3].contentType = SubscriptionSlotContentType::ChestTokensReduction;
  perks[3].chestTokensReductionPercentage = 15;
  auto* subscription = CardAt<UIShopItemSubscription>(UIShopItemsController::SubscriptionTemplate, -250);
  subscription->Setup(UIShopItemSubscription::SubscriptionLocation::Shop, 0, 0, UIShopItemSubscription::ActivityPeriod::Week,
                      perks, false);

  DirectDealsManager::DirectDeal deal;
  deal.cost = 120;
  // The price icon checked at the end follows from this cost type, so the two have to be changed
  // together.
  deal.costType = DirectDealsManager::DirectDealCostType::Diamonds;
  deal.directDealType = DirectDealsManager::DirectDealType::Books;
  deal.bookType = EnchantmentType::Fire;
  deal.amount = 4;
  // Standing 600 units apart, the two cards are centred at x 390 and 990 in a window 1280 wide.
  auto* card = CardAt<UIShopDirectDeal>(UIShopItemsController::DirectDealTemplate, 350);
  card->Setup(deal, true);

  host.StepSeconds(0.5f);
  // The file name differs from the other test's, so both pictures remain in the temp folder.
  // Nothing here reads pixels; the checks look at the cards' objects.
  EXPECT_TRUE(stage.Window().WriteScreenshot(std::filesystem::path(testing::TempDir()) / "shop_subscription_card.png"));
  // Checks only that the badge is switched on, not what it says.
  EXPECT_TRUE(subscription->containerTotalBadge->ActiveSelf());
  EXPECT_EQ(card->spritePriceCurrency->SpriteName(), "iconCurrencyDiamond");
}

}  // namespace
