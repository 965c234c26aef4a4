// The direct deal card and its timer, the event offer's sub-offers, and the
// double offer popup: a deal bought with exactly its price, a bought deal's
// taps, a deal the game cannot grant, the next deals' countdown, a bought
// sub-offer with and without multiple purchases, the diamonds a sub-offer
// sends, the unlock note of a class chest, and the popup's second close and
// its own checkout.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/popups/PopupController.h"
#include "app/popups/VARNPopupManager.h"
#include "app/popups/VARNBackButtonManager.h"
#include "app/widgets/SpriteGrayscale.h"
#include "balance/utils/CharactersManager.h"
#include "core/localization/TextMeshOutline.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/text/TextCase.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UIItem.h"
#include "game/content/ShopOfferCardTemplates.h"
#include "game/content/UIParts.h"
#include "screens/shop/DoubleSpecialOfferPopupController.h"
#include "screens/shop/ShopManager.h"
#include "screens/shop/UIShopDirectDeal.h"
#include "screens/shop/UIShopEventSpecialOffer.h"
#include "screens/shop/UIShopItemDiamondPack.h"
#include "screens/shop/UIShopItemsController.h"
#include "tests/screens/shop/ShopOfferCardsFixture.h"
#include "tests/support/LogCapture.h"

namespace Quenthal {
namespace {

using Deal = DirectDealsManager::DirectDeal;
using DealType = DirectDealsManager::DirectDealType;

// Builds shop cards and a popup from their templates, feeds them hand-made deals and sub-offers,
// and reads the outcome from the wallet, the checkout and the widgets' active state. A direct deal
// is paid from the wallet and marked in the caller's record, while event sub-offers and the double
// pack hand their item to a checkout. Each group has a fixture on the same base, with a helper
// that creates the card and runs its Setup() before anything is checked. Remote switches,
// character states and balances must be set before the action that reads them. Timed behaviour is
// driven by stepping the host.
class ShopDealCard : public Testing::ShopOfferCardsFixture {
 protected:
  // The card works on the deal it is given by reference, not on a copy, so the deal must outlive
  // every use of the card. The tests read the purchase from their own variable.
  UIShopDirectDeal* Card(Deal& deal) {
    auto* card = Make<UIShopDirectDeal>(UIShopItemsController::DirectDealTemplate);
    EXPECT_NE(card, nullptr);
    card->Setup(deal, true);
    return card;
  }
  // A complete deal the game can grant: four Beast resources for gold. Tests that need another
  // kind change single fields of it.
  static Deal Resources(int32_t cost) {
    Deal deal;
    deal.cost = cost;
    deal.costType = DirectDealsManager::DirectDealCostType::Gold;
    deal.directDealType = DealType::Resources;
    deal.resourceType = ItemResourceType::Beast;
    deal.amount = 4;
    return deal;
  }
};

TEST_F(ShopDealCard, ExactlyEnoughGoldBuysTheDealMarksItsRecordAndLeavesNone) {
  // Balance and price are equal, the edge of the affordability check: 500 - 500 leaves 0. A check
  // for strictly more gold than the price would refuse this purchase.
  wallet->SetGold(500.f, "test", true);
  Deal deal = Resources(500);
  UIShopDirectDeal* card = Card(deal);
  EXPECT_EQ(card->spritePriceCurrency->SpriteName(), "iconCurrencyGold");
  // The click goes through the button's own wiring. The tests below call TryToBuy() directly.
  card->buttonBuy->SimulateClick();
  EXPECT_FLOAT_EQ(wallet->Gold(), 0);
  EXPECT_TRUE(deal.purchased) << "the caller's record, not a copy";
  EXPECT_TRUE(card->containerPurchased->ActiveSelf());
  EXPECT_FALSE(card->buttonBuy->GetGameObject()->ActiveSelf());
}

TEST_F(ShopDealCard, ABoughtDealIgnoresTapsAndTooLittleGoldChangesNothing) {
  wallet->SetGold(1000.f, "test", true);
  Deal bought = Resources(300);
  // 1000 gold would cover the price of 300, so the mark alone can stop this purchase.
  bought.purchased = true;
  UIShopDirectDeal* card = Card(bought);
  card->TryToBuy();
  EXPECT_FLOAT_EQ(wallet->Gold(), 1000);
  // One gold more than the balance, the other side of the edge that the exact price tests.
  Deal dear = Resources(1001);
  Card(dear)->TryToBuy();
  EXPECT_FLOAT_EQ(wallet->Gold(), 1000);
  EXPECT_FALSE(dear.purchased);
}

TEST_F(ShopDealCard, ADealTheGameCannotGrantIsRefusedBeforeThePayment) {
  // 900 diamonds cover the price of 500, so a refusal cannot come from a lack of funds.
  wallet->SetDiamonds(int64_t{900}, "test", true);
  Deal books = Resources(500);
  books.costType = DirectDealsManager::DirectDealCostType::Diamonds;
  books.directDealType = DealType::Books;
  // The type is a valid one, but None names no book to hand over. The copy below fails
  // differently, by a deal type cast from 7.
  books.bookType = EnchantmentType::None;
  Deal unknown = books;
  unknown.directDealType = static_cast<DealType>(7);
  // Pointers, so that the mark checked after the attempt is read from these two deals and not from
  // copies made by the loop.
  for (Deal* deal : {&books, &unknown}) {
    // Built first: a card's labels may log their own font errors.
    auto* card = Card(*deal);
    Testing::LogCapture log;
    card->TryToBuy();
    // The balance is untouched at 900, so the deal was judged before any payment and there is
    // nothing to give back.
    EXPECT_EQ(wallet->Diamonds(), 900);
    EXPECT_FALSE(deal->purchased);
    EXPECT_EQ(log.Count(Engine::LogType::Error), 1u) << "one error line";
  }
}

TEST_F(ShopDealCard, TheNextDealsCountdownReadsWholeHours) {
  const struct {
    int64_t seconds;
    const char* text;
  } cases[] = {{90000, "25h 00m"}, {125, "2m 05s"}, {9, "9s"}, {0, ""}};
  // 90000 / 3600 = 25, so hours run past 24 and do not turn into days. 125 s is 2 * 60 + 5, with
  // the seconds padded to two digits after minutes, while 9 s alone stays unpadded.
  for (const auto& c : cases) EXPECT_EQ(UIShopDirectDealTimer::TimeText(c.seconds), c.text);
  // On the timer's label, inside the colour tags.
  Engine::GameObject* object = Engine::GameObject::Create("DealsTimer");
  // The object stays inactive until the label and the shop's time are in place, because activating
  // it is what writes the text checked below.
  object->SetActive(false);
  auto* timer = object->AddComponent<UIShopDirectDealTimer>();
  timer->labelTime = LabelAt("Time", object->GetTransform(), {0, 0, 0}, 20, 300, 30);
  // The fraction does not show: 90000.4 s still reads 25h 00m.
  shop->_timeToEndDirectDeals = 90000.4f;
  shop->_timeToEndDirectDeals_set = true;
  object->SetActive(true);
  EXPECT_EQ(timer->labelTime->labelController.parameters.at(0), "<color=#F61B1BFF>25h 00m</color>");
  // Only the flag is cleared and the 90000.4 stays, so the timer has to go by the flag. The
  // notification then brings the change to the label, which switches from a parameter to a fixed
  // upper-case text.
  shop->_timeToEndDirectDeals_set = false;
  shop->NotifyAboutTimeChange();
  EXPECT_EQ(timer->labelTime->labelController.nonLocalizedText,
            Engine::ToUpper(VARNPopupManager::Localized("ID_SPECIALOFFER_LASTCHANCE")));
  // The title key of an item deal is put together from its class and its item type, here Mage and
  // Weapon.
  EXPECT_EQ(UIShopDirectDeal::TitleKey([] {
              Deal d;
              d.directDealType = DealType::Item;
              d.itemClass = EnumClass::Mage;
              d.itemType = EnumItemType::Weapon;
              return d;
            }()),
            "ID_MAGE_WEAPON");
}

// ---- Event offer -------------------------------------------------------------------------------

EventSpecialOfferContentSlot Entry(EventSpecialOfferSlotContentType type, int32_t quantity,
                                   EnumCurrencyType currency = EnumCurrencyType::Diamonds,
                                   EnumChestType chest = EnumChestType::SmallItems) {
  // Currency and chest are filled in whatever the content type is. A chest entry therefore passes
  // a currency too, just to reach the last parameter.
  EventSpecialOfferContentSlot entry;
  entry.contentType = type;
  entry.quantity = quantity;
  entry.currencyType = currency;
  entry.chestType = chest;
  return entry;
}

class ShopEventOfferCard : public Testing::ShopOfferCardsFixture {
 protected:
  // Setup() takes over the list, so the tests read the state from the card's sub-offers and not
  // from what they passed in.
  UIShopEventSpecialOffer* Card(std::vector<EventSpecialOfferSubOfferContent> subOffers) {
    auto* card = Make<UIShopEventSpecialOffer>(UIShopItemsController::EventOfferTemplate);
    EXPECT_NE(card, nullptr);
    card->Setup(std::move(subOffers));
    return card;
  }
  // Every sub-offer made here has the same offer id and shopItemId 1. Only the bought mark and the
  // contents differ between tests.
  static EventSpecialOfferSubOfferContent SubOffer(bool bought, std::vector<EventSpecialOfferContentSlot> entries) {
    EventSpecialOfferSubOfferContent content;
    content.offerId = static_cast<int32_t>(EnumSpecialOffers::offerNewLandSpender1);
    content.shopItemId = 1;
    content.isBought = bought;
    content.contentSlots = std::move(entries);
    return content;
  }
};

TEST_F(ShopEventOfferCard, ABoughtSubOfferIsGreyWithoutContentsOrPriceUnlessMultiplePurchasesAreOn) {
  const struct {
    const char* multiple;
    bool open;
  } cases[] = {{"false", false}, {"true", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.multiple);
    // Set before the card is built, since the sub-offer's state is read straight after Setup().
    // Each pass builds a new card and does not reuse the old one.
    remote.remote["_GAME_SPECIAL_OFFER_EVENT_ALLOW_MULTIPLE_PURCHASES"] = c.multiple;
    UIShopEventSpecialOffer* card =
        Card({SubOffer(true, {Entry(EventSpecialOfferSlotContentType::VirtualCurrency, 100)})});
    const UIShopEventSpecialSubOffer* sub = card->subOffers[0].Get();
    // The content says bought in both passes. The sub-offer's own isBought is the effective state:
    // true only when multiple purchases are off.
    EXPECT_EQ(sub->isBought, !c.open);
    EXPECT_EQ(sub->containerPurchased->ActiveSelf(), !c.open);
    EXPECT_EQ(sub->buttonBuy->GetGameObject()->ActiveSelf(), c.open);
    EXPECT_FLOAT_EQ(sub->stylizedBackgroundGrayscale->GrayscaleAmount(), c.open ? 0.f : 1.f);
    EXPECT_EQ(sub->contentSlotsControllers.at(0)->GetGameObject()->ActiveSelf(), c.open);
    // An open one shows its price, or that the store has none yet; a bought one neither.
    EXPECT_EQ(sub->labelPrice->GetGameObject()->ActiveInHierarchy() || sub->containerPriceUnavailable->ActiveInHierarchy(),
              c.open);
    // A sub-offer that cannot be bought again counts no diamonds at all: 0, although its content
    // still lists 100.
    EXPECT_EQ(sub->quantityDiamondsInPack, c.open ? 100 : 0);
  }
}

TEST_F(ShopEventOfferCard, DiamondEntriesOfOneSubOfferAddUpAtTheCheckout) {
  remote.remote["_GAME_SPECIAL_OFFER_EVENT_ALLOW_MULTIPLE_PURCHASES"] = "false";
  UIShopEventSpecialOffer* card = Card({SubOffer(false, {Entry(EventSpecialOfferSlotContentType::VirtualCurrency, 100),
                                                         Entry(EventSpecialOfferSlotContentType::VirtualCurrency, 50)})});
  UIShopEventSpecialSubOffer* sub = card->subOffers[0].Get();
  sub->buttonBuy->SimulateClick();
  // Both amounts belong to one purchase, so the checkout gets 100 + 50. Sending just the first or
  // the last entry would give 100 or 50.
  EXPECT_EQ(checkout->quantityDiamondsInPack, 150);
  EXPECT_EQ(checkout->eventSpecialOfferSlotId, 1) << "the big centre";
  // The second entry's slot stands 36 below 54, at y 18.
  EXPECT_FLOAT_EQ(sub->contentSlotsControllers[1]->GetTransform()->LocalPosition().y, 54 - 36);
}

TEST_F(ShopEventOfferCard, AClassArcherChestShowsTheUnlockNoteWhileTheArcherIsLocked) {
  auto chest = [] {
    return SubOffer(false, {Entry(EventSpecialOfferSlotContentType::Chest, 1, EnumCurrencyType::Gold,
                                  EnumChestType::ClassArcher)});
  };
  // The state is written through the returned reference: 0 locks the class and 1 unlocks it, as
  // the two assertions on CheckIfClassIsUnlocked() confirm. It must be set before the card is
  // built.
  CharactersManager::GetCharacterInfo(EnumClass::Archer).state = 0;
  UIShopEventSpecialOffer* locked = Card({chest()});
  ASSERT_FALSE(CharactersManager::CheckIfClassIsUnlocked(EnumClass::Archer));
  EXPECT_TRUE(locked->containerUnlockCharacter->ActiveSelf());
  EXPECT_TRUE(locked->containerUnlockCharacterShop->ActiveSelf());
  EXPECT_FALSE(locked->containerUnlockCharacterPopup->ActiveSelf());

  EventSpecialOfferSubOfferContent inPopup = chest();
  // The location travels with the sub-offer's content, not with the card. It picks which of the
  // two notes is shown inside the shared container.
  inPopup.specialOfferLocation = SpecialOfferLocation::NewSpecialOfferPopup;
  UIShopEventSpecialOffer* popup = Card({inPopup});
  EXPECT_TRUE(popup->containerUnlockCharacterPopup->ActiveSelf());
  EXPECT_FALSE(popup->containerUnlockCharacterShop->ActiveSelf());

  CharactersManager::GetCharacterInfo(EnumClass::Archer).state = 1;
  ASSERT_TRUE(CharactersManager::CheckIfClassIsUnlocked(EnumClass::Archer));
  // Hiding the outer container is enough here, as both notes stand inside it.
  EXPECT_FALSE(Card({chest()})->containerUnlockCharacter->ActiveSelf());
}

// ---- Double offer popup ---------------------------------------------------------------------------

class ShopDoubleOfferPopup : public Testing::ShopOfferCardsFixture {
 protected:
  // The popup needs its controller and Content before the finishing step, after which the double
  // offer's controller can be fetched from the root. Setup() comes last, and its 120 turns up as
  // the card's previousQuantity.
  DoubleSpecialOfferPopupController* Popup() {
    Engine::GameObject* root = Engine::GameObject::Create("VARNPopupDoubleSpecialOffer");
    auto* popup = root->AddComponent<PopupController>();
    popup->Content = Engine::GameObject::Create("Content", root->GetTransform());
    FinishDoubleSpecialOfferPopup(*root);
    auto* controller = root->GetComponent<DoubleSpecialOfferPopupController>();
    controller->Setup(EnumDiamondPackTypes::smallDouble, 120);
    return controller;
  }
  // The base fixture goes first. The back button manager is added because these tests read the
  // close from its lock: locked while the popup goes out, free again afterwards.
  void SetUp() override {
    ShopOfferCardsFixture::SetUp();
    Engine::GameObject::Create("VARNBackButtonManager")->AddComponent<VARNBackButtonManager>();
  }
};

TEST_F(ShopDoubleOfferPopup, ASecondCloseDuringTheOutAnimationDoesNothing) {
  DoubleSpecialOfferPopupController* popup = Popup();
  DoubleSpecialOfferPopupTweens* tweens = popup->tweensController.Get();
  popup->InitiateHidePopup();
  // Holds on to the sequence that the first close started. A restarted exit would put another one
  // in its place, which the comparison of the cores below detects.
  const Engine::Sequence first = tweens->running;
  host->StepSeconds(0.1);
  popup->InitiateHidePopup();
  EXPECT_EQ(tweens->running.Core(), first.Core()) << "the exit was not started again";
  EXPECT_TRUE(VARNBackButtonManager::IsLockedNow());
  // Together with the 0.1 s above this makes 0.7 s, past the end of the first exit.
  host->StepSeconds(0.6);
  EXPECT_FALSE(VARNBackButtonManager::IsLockedNow()) << "the close's lock went with the exit";
}

TEST_F(ShopDoubleOfferPopup, TheCountdownEmptiesAtZeroAndThePopupClosesASecondLater) {
  DoubleSpecialOfferPopupController* popup = Popup();
  UIShopItemDiamondPack* card = popup->itemDiamondPack.Get();
  ASSERT_NE(card, nullptr);
  EXPECT_EQ(card->currentDoubleOfferTime, "2m 00s");
  // Near its end: the next step shows 1 s, then 0 s.
  card->currentDoubleOfferTimeInSeconds = 2;
  // The extra 0.05 s puts each check just after a whole-second tick. The checks fall at 1.05,
  // 2.05, 2.55 and 3.10 s: 1 s left, 0 s, still open, then closing at the third tick.
  host->StepSeconds(1.05);
  EXPECT_EQ(card->currentDoubleOfferTime, "1s");
  host->StepSeconds(1.0);
  EXPECT_EQ(card->currentDoubleOfferTime, "") << "empty at 0 s";
  EXPECT_FALSE(VARNBackButtonManager::IsLockedNow()) << "still open at 0 s";
  host->StepSeconds(0.5);
  EXPECT_FALSE(VARNBackButtonManager::IsLockedNow());
  host->StepSeconds(0.55);
  EXPECT_TRUE(VARNBackButtonManager::IsLockedNow()) << "closing one second after 0 s";
  EXPECT_TRUE(popup->tweensController->running.IsActive());
}

TEST_F(ShopDoubleOfferPopup, WithTheShopClosedThePackBuysThroughThePopupsOwnCheckout) {
  // While the shop's checkout exists, Instance() returns it. It has to be gone, which takes a
  // step, before the popup is built, or the popup would not be seen using its own.
  Engine::GameObject::Destroy(checkout->GetGameObject());
  host->Step();
  ASSERT_EQ(UIShopCheckout::Instance(), nullptr);
  DoubleSpecialOfferPopupController* popup = Popup();
  UIShopCheckout* own = UIShopCheckout::Instance();
  ASSERT_NE(own, nullptr);
  // The popup's checkout sits on the popup's own object, so the purchase does not depend on an
  // open shop.
  EXPECT_EQ(own->GetGameObject(), popup->GetGameObject());
  UIShopItemDiamondPack* card = popup->itemDiamondPack.Get();
  ASSERT_NE(card, nullptr);
  EXPECT_TRUE(card->isDoubleOffer);
  EXPECT_EQ(card->previousQuantity, 120);
  card->TryToBuy();
  // The fields compared are those the checkout took over from the card, which proves that the pack
  // reached this checkout.
  EXPECT_EQ(own->processedItemId, card->shopItemId);
  EXPECT_EQ(own->quantityDiamondsInPack, card->quantityDiamondsInPack);
}

}  // namespace
}  // namespace Quenthal
