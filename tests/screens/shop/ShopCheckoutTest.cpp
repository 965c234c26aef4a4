// The checkout: the diamonds it shows flying with the VIP bonus, the order
// of fly-ins, VIP points and reward popups after a store success, how an
// offer or a pack ends in the shop or in its popup, chests paid from the
// wallet, a data service that refuses the save, and a late success of
// another product that must not replay the recorded request.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/popups/generic/RewardClaimPopupController.h"
#include "app/popups/generic/RewardPopups.h"
#include "app/widgets/icons/ItemIcon.h"
#include "app/widgets/icons/ItemIconSkin.h"
#include "config/analytics/ExponeaManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/ui/UIManager.h"
#include "game/content/CurrencyFlyInContent.h"
#include "screens/chests/ChestOpenPopupController.h"
#include "screens/engagement/vip/UIVipPointsSource.h"
#include "screens/engagement/vip/UIVipProgressMini.h"
#include "screens/engagement/vip/VipManager.h"
#include "screens/hub/CurrencyAnimationManager.h"
#include "screens/shop/DoubleSpecialOfferPopupController.h"
#include "screens/shop/IAPManager.h"
#include "screens/shop/NewSpecialOfferPopupController.h"
#include "screens/shop/ShopManager.h"
#include "screens/shop/UIShopCheckout.h"
#include "screens/shop/UIShopItemsController.h"
#include "sdk/store/Store.h"
#include "state/SharedManager.h"
#include "state/SharedManagerNeighbours.h"
#include "tests/app/popups/PopupFixture.h"
#include "tests/screens/engagement/VipFixture.h"
#include "tests/screens/hub/TopHudFixture.h"
#include "tests/screens/shop/ShopTestVip.h"
#include "tests/support/CloudSaveFake.h"
#include "tests/support/RemoteParametersFake.h"

namespace {

using namespace Quenthal;
using PopupTests::PopupFixture;
using Store = PM::PluginManager::Store;
using Kind = CurrencyAnimationManager::Kind;
using Location = SpecialOfferLocation;

// Buys offers, packs and chests through the shop's checkout on a test host and reads back the
// wallet, the fly-ins, the popups and the locks it leaves. A buy helper only asks: the checkout
// checks with the cloud save first, then puts a request to the store, and nothing is rewarded
// until a test raises the store's success event. Play raises that event and steps the host frame
// by frame, noting when each reward began. The tests share one wallet, one back key and one input
// switch, so they judge the end of a purchase by who still holds the key and the input.
constexpr EnumSpecialOffers kOffer = EnumSpecialOffers::welcomeOfferSmall;

class ShopCheckout : public PopupFixture {
 protected:
  // The order matters: the cloud save is made on the host that PopupFixture sets up, and the
  // fly-in manager is built under the top bar's transform, so the bar has to exist first. Saving
  // is allowed by default, so a purchase reaches the store unless a test turns canSave off.
  void SetUp() override {
    PopupFixture::SetUp();
    cloud.emplace(host);
    cloud->data->canSave = true;
    RegisterCurrencyFlyInTemplates();
    shared = Engine::GameObject::Create("SharedManager")->AddComponent<SharedManager>();
    Engine::GameObject::Create("Analytics")->AddComponent<ExponeaManager>();
    ExponeaManager::EventTracked().Add(recordPayments);
    shopLogic = Engine::GameObject::Create("ShopManager")->AddComponent<ShopManager>();
    vip = VipManager::Instance();
    // With no bonus an amount is shown as it was asked for, so 100 diamonds stay 100 unless a test
    // sets another bonus.
    VipBonus("0");
    badge = Engine::GameObject::Create("VipBadge")->AddComponent<UIVipProgressMini>();
    bar.emplace();
    flyIns = BuildCurrencyAnimationManager(*bar->bar->GetTransform());
    // Every currency gets a counter of its own under the bar as the target its icons fly to.
    for (auto* to : {&flyIns->transformCoinTo, &flyIns->transformDiamondTo, &flyIns->transformRubyTo})
      *to = Engine::GameObject::Create("Counter", bar->bar->GetTransform())->GetTransform();
    bar->hud->currencyAnimationManager = flyIns;
    iap = Engine::GameObject::Create("IAP")->AddComponent<IAPManager>();
    iap->InitInApps();
    checkout = Engine::GameObject::Create("Checkout")->AddComponent<UIShopCheckout>();
    card = Engine::GameObject::Create("Card")->GetTransform();
    marker = card->GetGameObject()->AddComponent<UIVipPointsSource>();
    Step();
    // Taken only after the frame above, so that this entry is the newest one and the count sees
    // the popup requests.
    noInternet.emplace(SharedManagerNeighbours::ShowNoInternetPopup, [this] { ++noInternetPopups; });
  }
  // The recorder is removed first because the event outlives the fixture and the delegate captures
  // this. The bar goes before the fly-in templates and the cloud save before the host it was made
  // on. Resetting the store keeps one test's requests out of the next test's counts.
  void TearDown() override {
    ExponeaManager::EventTracked().Remove(recordPayments);
    bar.reset();
    UnregisterCurrencyFlyInTemplates();
    cloud.reset();
    Store::Reset();
    PopupFixture::TearDown();
  }

  // Every level gives that diamond bonus.
  void VipBonus(const std::string& percent) {
    // The list is indexed by bonus kind, so only the diamond bonus is replaced and the other kinds
    // keep their defaults.
    std::vector<std::string> bonuses = Testing::AllKinds();
    bonuses[static_cast<size_t>(BonusType::AdditionalDiamondsFromOffersPercentage)] = percent;
    vip->SetRemoteData(Testing::ParseVipDocument(Testing::VipDocument({{0, bonuses}, {100'000'000, bonuses}})));
  }
  // The product gets its price before the checkout is asked for it. The id is returned so that a
  // caller can use it in the same expression.
  static std::string Sellable(const std::string& productId) {
    Store::SetInappInited(productId, {"4.99", "4.99 EUR", "EUR"});
    return productId;
  }
  // Asks for the offer without completing it and returns the product id, which the caller hands to
  // StoreSucceeds or Play. The icon queue is shared, so a test that keeps its own pointer can
  // watch the checkout empty it. The card is the starting place for diamonds and gold alike.
  std::string BuyOffer(int32_t diamonds, int32_t gold, std::shared_ptr<UIShopCheckout::IconQueue> icons = {},
                       Location location = Location::Shop) {
    const std::string product = Sellable(IAPManager::ProductId(kOffer));
    checkout->TryToBuyShopItemSpecialOffer(location, 0, static_cast<int32_t>(kOffer), diamonds, card, gold, card, 0,
                                           nullptr, std::move(icons), 0, marker);
    return product;
  }
  // The amount is 100 diamonds whichever pack is asked for, so a test can look for that number
  // later.
  std::string BuyPack(EnumDiamondPackTypes pack, Location location = Location::Shop) {
    const std::string product = Sellable(IAPManager::ProductId(pack));
    checkout->TryToBuyShopItemDiamondPack(location, static_cast<int32_t>(pack), 100, card, marker);
    return product;
  }
  // Raises the event directly, with no check that the product was ever requested. That is how the
  // tests send late successes and successes of another product.
  static void StoreSucceeds(const std::string& productId) {
    Store::PurchaseSucceeded().Raise(productId, PM::PurchaseEventArgs{productId});
  }
  bool InputOn() const { return Engine::UIManager::Install(*Engine::Runtime::Current()).InputEnabled(); }
  // A currency counts as flying while its queue still holds an object.
  bool Flying(Kind kind) const { return !flyIns->State(kind).objectsQueue.empty(); }

  // When each step of a played purchase began, in seconds from the success.
  struct Timeline {
    // A step that never began within the played time stays empty, so the tests assert on these
    // before they read them.
    std::optional<double> diamonds, coins, badge, done;
    int badgeStarts = 0;
  };
  // The success is raised before the first frame, so a step that begins inside the event's own
  // handling is noted at 0. Later times are whole frames, which is why the tests allow a frame or
  // two of slack.
  Timeline Play(const std::string& product, double seconds = 10) {
    Timeline t;
    StoreSucceeds(product);
    bool wasTweening = false, wasShown = false;
    const double frame = kFrame;
    for (double at = 0; at < seconds; at += frame) {
      if (!t.diamonds && Flying(Kind::Diamond)) t.diamonds = at;
      if (!t.coins && Flying(Kind::Coin)) t.coins = at;
      // A grant brings the hidden badge up; its own exit starts while shown.
      if (badge->isTweening && !wasTweening && !wasShown) {
        ++t.badgeStarts;
        if (!t.badge) t.badge = at;
      }
      // Both values are kept after the check, so that the next pass compares with the frame before
      // and counts a start once, not on every frame of the tween.
      wasTweening = badge->isTweening;
      wasShown = badge->GetGameObject()->ActiveSelf();
      // Input being on means the end only once the badge has started, since before that it may not
      // have been taken yet. A purchase that never raises the badge leaves this empty.
      if (!t.done && InputOn() && t.badgeStarts > 0) t.done = at;
      Step();
    }
    return t;
  }

  std::optional<Testing::CloudSaveCore> cloud;
  // A plain member, so it is in place before SetUp runs.
  Testing::RemoteParametersFake remote;
  std::optional<Testing::TopBar> bar;
  SharedManager* shared = nullptr;
  ShopManager* shopLogic = nullptr;
  VipManager* vip = nullptr;
  UIVipProgressMini* badge = nullptr;
  CurrencyAnimationManager* flyIns = nullptr;
  IAPManager* iap = nullptr;
  UIShopCheckout* checkout = nullptr;
  Engine::Transform* card = nullptr;
  UIVipPointsSource* marker = nullptr;
  int noInternetPopups = 0;
  // The virtual payments reported, as their property texts.
  std::string payments;
  // Kept as a member because TearDown has to remove the same delegate that SetUp added.
  Engine::Delegate<void(const std::string&, const PropertyMap&)> recordPayments{
      [this](const std::string& name, const PropertyMap& p) {
        // Other events, and payments without an item, are passed over. The texts are joined
        // without a separator, so a test searches for a name inside them.
        if (const PM::PropertyValue* item = name == "virtual_payment" ? p.Find("purchased_item") : nullptr)
          payments += item->ToJson();
      }};
  // Made last in the set-up: a popup service the set-up starts for the first
  // time in the run fills the slot too, and the newest entry wins.
  std::optional<NeighbourEntry<void()>> noInternet;
};

TEST_F(ShopCheckout, OfferDiamondsFlyWithTheVipBonusRoundedDownToFive) {
  const struct {
    // A bonus of 7.5 percent on 100 diamonds makes 107.5, which goes down to 105, the nearest
    // multiple of five below. With 10 percent the 110 is already such a multiple.
    float bonus;
    int32_t shown;
  } cases[] = {{7.5f, 105}, {10, 110}, {0, 100}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.bonus);
    const Testing::ShopTestVip level({{BonusType::AdditionalDiamondsFromOffersPercentage, c.bonus}});
    BuyOffer(100, 0);
    // No store success has been raised, so the amount to show is settled when the offer is asked
    // for.
    EXPECT_EQ(checkout->quantityToDisplay, c.shown);
  }
}

TEST_F(ShopCheckout, DiamondsAndGoldFlyCoinsLaterAndTheVipPointsOnceAfterTheDiamonds) {
  const Timeline t = Play(BuyOffer(100, 500));
  ASSERT_TRUE(t.diamonds && t.coins && t.badge && t.done);
  // Each start is seen only at a frame's edge, so their difference may be off by a frame at either
  // end.
  EXPECT_NEAR(*t.coins - *t.diamonds, 0.8, 2 * kFrame);
  EXPECT_GT(*t.badge, *t.diamonds) << "the points follow the diamonds' arrival";
  EXPECT_EQ(t.badgeStarts, 1) << "offer points once; the fallback finds none left";
  EXPECT_GT(*t.done, *t.coins) << "the rewards wait for the coins";
  // The marker no longer names a source, so the same points cannot be taken from it again.
  EXPECT_EQ(marker->currencySource, EnumVipCurrencySource::None);
  EXPECT_FALSE(back->isLocked());
}

TEST_F(ShopCheckout, NeitherDiamondsNorGoldAddsTheVipPointsAtOnceThenCompletes) {
  const Timeline t = Play(BuyOffer(0, 0));
  ASSERT_TRUE(t.badge && t.done);
  EXPECT_FALSE(t.diamonds || t.coins);
  // With nothing to fly the points have no arrival to wait for, so they start in the first frame
  // or the one after it.
  EXPECT_LE(*t.badge, kFrame);
  EXPECT_GE(*t.done, *t.badge + 1.1 - kFrame) << "after the badge's fill";
  EXPECT_TRUE(InputOn());
}

TEST_F(ShopCheckout, TwoItemsAndASkinShowThreeRewardPopupsInQueueOrder) {
  auto icons = std::make_shared<UIShopCheckout::IconQueue>();
  auto* item = Engine::GameObject::Create("Item")->AddComponent<ItemIcon>();
  item->itemClass = EnumClass::Mage;
  item->itemRarity = EnumItemRarity::Epic;
  auto* skin = Engine::GameObject::Create("Skin")->AddComponent<ItemIconSkin>();
  skin->currentClass = EnumClass::Reaper;
  // The quantities 3, 5 and 1 differ, and the two entries for the item share one icon object, so
  // the queue must not treat them as one reward.
  icons->push_back({EnumRewardType::Item, item, {}, {}, 3});
  icons->push_back({EnumRewardType::Item, item, {}, {}, 5});
  icons->push_back({EnumRewardType::Skin, {}, skin, {}, 1});
  const std::string product = BuyOffer(0, 0, icons);
  StoreSucceeds(product);
  std::vector<EnumRewardType> shown;
  std::vector<int64_t> quantities;
  for (int popup = 0; popup < 3; ++popup) {
    ASSERT_TRUE(host.RunUntil([&] { return Front() && Front()->Type == EnumPopup::RewardClaim && Settled(); }, 200))
        << "popup " << popup;
    auto* claim = Front()->GetComponent<RewardClaimPopupController>();
    shown.push_back(claim->currentRewardType);
    EXPECT_EQ(Children(), 1) << "one at a time";
    // The popup took the checkout's level over and gives it back once it is in.
    ASSERT_TRUE(host.RunUntil([&] { return !back->isLocked(); }, 100)) << ::testing::PrintToString(back->LockHolders());
    // Claimed by its button: the key stays with the checkout.
    const int id = Front()->GetInstanceID();
    claim->buttonClaim->SimulateClick();
    // The next popup can be of the same type, so only a changed instance id, or no popup at all,
    // shows that this one is gone.
    ASSERT_TRUE(host.RunUntil([&] { return !Front() || Front()->GetInstanceID() != id; }, 200));
  }
  EXPECT_EQ(shown, (std::vector<EnumRewardType>{EnumRewardType::Item, EnumRewardType::Item, EnumRewardType::Skin}));
  // The test's pointer and the checkout's lead to the same queue, so an empty one here means that
  // the checkout took out all three.
  EXPECT_TRUE(icons->empty());
  ASSERT_TRUE(host.RunUntil([&] { return InputOn() && !back->isLocked(); }, 200)) << "the offer completed";
}

TEST_F(ShopCheckout, ARewardPopupAlreadyUpDoesNotLeaveAnOffersRewardsWaitingForever) {
  // A late store success lands while another feature's reward is being shown.
  popups->ShowRewardClaimPopup(RewardClaimPopupRequest::Neutral(EnumRewardType::Resource, 2));
  ASSERT_TRUE(host.RunUntil([&] { return Front() && Front()->Type == EnumPopup::RewardClaim && Settled(); }, 200));
  const int other = Front()->GetInstanceID();
  auto icons = std::make_shared<UIShopCheckout::IconQueue>();
  auto* item = Engine::GameObject::Create("Item")->AddComponent<ItemIcon>();
  icons->push_back({EnumRewardType::Item, item, {}, {}, 1});
  StoreSucceeds(BuyOffer(0, 0, icons));
  // The input switch is one switch that any popup may turn on again: the
  // checkout's own holds tell whether its play has ended.
  const auto checkoutHolds = [&] {
    std::vector<std::string> holders = Engine::UIManager::Install(*Engine::Runtime::Current()).InputHolders();
    // The back key's holders join the input's in one list, so a single test of the name's
    // beginning covers both.
    for (const std::string& key : back->LockHolders()) holders.push_back(key);
    return std::any_of(holders.begin(), holders.end(),
                       [](const std::string& h) { return h.starts_with("UIShopCheckout"); });
  };
  // The checkout has to hold something at this point, or the wait below would succeed at once and
  // prove nothing.
  ASSERT_TRUE(checkoutHolds());
  EXPECT_TRUE(host.RunUntil([&] { return !checkoutHolds(); }, 600)) << "the purchase's play ended";
  EXPECT_TRUE(icons->empty());
  ASSERT_TRUE(Front());
  EXPECT_EQ(Front()->GetInstanceID(), other) << "the other reward is still there to claim";
}

TEST_F(ShopCheckout, AnOfferInTheNewOfferPopupClosesItWithoutParticlesAndOneInTheShopRebuildsTheOffers) {
  popups->ShowNewSpecialOfferPopup(kOffer, true);
  Settle();
  // A handle reads as empty once its object is destroyed, so it can be tested after the popup has
  // closed, where a raw pointer could not.
  Engine::Handle<PopupController> offerPopup = Front();
  ASSERT_TRUE(offerPopup && offerPopup->Type == EnumPopup::NewSpecialOffer);
  Engine::Handle<NewSpecialOfferPopupController> offer = offerPopup->GetComponent<NewSpecialOfferPopupController>();
  EXPECT_EQ(UIShopCheckout::EnsureOn(*offerPopup->GetGameObject()), checkout) << "the shop's checkout serves it";
  StoreSucceeds(BuyOffer(0, 0, {}, Location::NewSpecialOfferPopup));
  // The wait ends either way, and the assertion after it tells the two apart: the popup must still
  // exist with its exit begun, not have vanished at once.
  ASSERT_TRUE(host.RunUntil([&] { return !offer || offer->hideForce; }, 200));
  ASSERT_TRUE(offer) << "it closes by its exit";
  EXPECT_FALSE(offer->hideWithParticles);
  StepSeconds(2);
  EXPECT_FALSE(offerPopup) << "closed";

  auto* list = Engine::GameObject::Create("List")->AddComponent<UIShopItemsController>();
  // The 9 is a mark that a rebuild overwrites: it turns to 0 when the section is built again and
  // stays 9 when it is not.
  list->specialOffersQuantity = 9;
  Play(BuyOffer(0, 0));
  EXPECT_EQ(list->specialOffersQuantity, 0) << "the offers' section was built again";
}

TEST_F(ShopCheckout, AShopDiamondPackQueuesItsDoublePackOnlyWhileTheDoubleOfferIsOn) {
  shopLogic->doubleOfferEnabled = true;
  Play(BuyPack(EnumDiamondPackTypes::medium));
  Settle();
  ASSERT_TRUE(Front() && Front()->Type == EnumPopup::DoubleSpecialOffer);
  EXPECT_EQ(Front()->GetComponent<DoubleSpecialOfferPopupController>()->diamondPackType,
            EnumDiamondPackTypes::mediumDouble);
  // This is the amount that BuyPack passed for the first pack, carried over into the double offer.
  EXPECT_EQ(Front()->GetComponent<DoubleSpecialOfferPopupController>()->previousQuantity, 100);
  // The first offer is cleared away so that the second half does not find it still in front.
  Front()->HideClickInstantForced();
  Settle();

  shopLogic->doubleOfferEnabled = false;
  const Timeline t = Play(BuyPack(EnumDiamondPackTypes::small));
  ASSERT_TRUE(t.badge);
  EXPECT_FALSE(back->isLocked()) << "the key works once the points are added: " << ::testing::PrintToString(back->LockHolders());
  EXPECT_TRUE(popups->Queue().empty());
  // The message reads Front() without a check, which holds because it is built only on failure,
  // and the condition fails only when a popup is in front.
  EXPECT_TRUE(!Front() || Front()->Type != EnumPopup::DoubleSpecialOffer) << EnumName(Front()->Type);
}

TEST_F(ShopCheckout, AChestIsPaidFromTheWalletAndOpensAsBought) {
  // The checkout is given only a card id, a price and a currency, so the chest to open has to
  // follow from the id: 7 leads to the gold chest and 9 to the assassin's.
  const struct {
    int32_t cardId;
    EnumCurrencyType currency;
    EnumChestType chest;
  } cases[] = {{7, EnumCurrencyType::Gold, EnumChestType::ChestForGold},
               {9, EnumCurrencyType::Diamonds, EnumChestType::ClassAssassin}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.cardId);
    shared->SetGold(30000);
    shared->SetDiamonds(500);
    // The recorder only appends, so without this the second case could match a payment from the
    // first.
    payments.clear();
    checkout->TryToBuyShopItemChest(c.cardId, 120, c.currency);
    // A price of 120 leaves 29,880 of 30,000 gold or 380 of 500 diamonds, and the currency that
    // was not asked for stays whole.
    EXPECT_FLOAT_EQ(shared->Gold(), c.currency == EnumCurrencyType::Gold ? 29880 : 30000);
    EXPECT_EQ(shared->Diamonds(), c.currency == EnumCurrencyType::Diamonds ? 380 : 500);
    EXPECT_NE(payments.find("ItemChest_" + std::string(EnumName(c.chest))), std::string::npos) << payments;
    EXPECT_TRUE(Store::PurchaseRequests().empty()) << "no store for a chest";
    // The chest opens over the shop as bought; the player closes it before the next.
    const ChestOpenPopupController* chest = ReadyChest();
    ASSERT_NE(chest, nullptr);
    EXPECT_EQ(chest->currentChestType, c.chest);
    EXPECT_TRUE(chest->isBought);
    CloseChest();
  }
}

TEST_F(ShopCheckout, ADataServiceThatRefusesTheSaveLeavesTheWalletAndTheStoreAlone) {
  cloud->data->canSave = false;
  shared->SetDiamonds(40);
  BuyPack(EnumDiamondPackTypes::small);
  // The check is asked once, for the service's own key, and its refusal ends the purchase before
  // the store hears of it.
  EXPECT_EQ(cloud->data->canSaveRequests, std::vector<std::string>{cloud->data->cloudKey});
  EXPECT_TRUE(Store::PurchaseRequests().empty());
  EXPECT_EQ(shared->Diamonds(), 40);
  EXPECT_EQ(noInternetPopups, 1);
  EXPECT_FALSE(shared->LoadingIndicator && shared->LoadingIndicator->ActiveSelf());
}

TEST_F(ShopCheckout, ARequestAskedAgainBeforeTheSaveCheckAnsweredStartsOneStorePurchase) {
  // The player cancels the waiting indicator and taps the pack again: the
  // first check's late answer belongs to a replaced request.
  cloud->data->holdCanSave = true;
  BuyPack(EnumDiamondPackTypes::small);
  BuyPack(EnumDiamondPackTypes::small);
  // Both checks are now waiting, and the answers below go out in the order they were asked.
  ASSERT_EQ(cloud->data->heldCanSave.size(), 2u);
  cloud->data->AnswerCanSave();
  EXPECT_TRUE(Store::PurchaseRequests().empty()) << "the replaced request's answer buys nothing";
  cloud->data->AnswerCanSave();
  EXPECT_EQ(Store::PurchaseRequests().size(), 1u);
}

TEST_F(ShopCheckout, ALateSuccessOfAnotherProductAfterAFailureReplaysNothing) {
  auto icons = std::make_shared<UIShopCheckout::IconQueue>();
  auto* item = Engine::GameObject::Create("Item")->AddComponent<ItemIcon>();
  icons->push_back({EnumRewardType::Item, item, {}, {}, 1});
  auto* list = Engine::GameObject::Create("List")->AddComponent<UIShopItemsController>();
  list->specialOffersQuantity = 9;
  // These amounts stay recorded with the request after the failure, and the success of the other
  // product must not bring them out.
  const std::string offer = BuyOffer(300, 900, icons);
  ASSERT_EQ(Store::PurchaseRequests().size(), 1u);
  Store::PurchaseFailed().Raise(offer);
  const std::string other = Sellable(IAPManager::ProductId(EnumDiamondPackTypes::large));
  // Read before the success, since the other product's own diamonds are still granted and the test
  // needs to see the wallet grow.
  const int32_t before = shared->Diamonds();
  StoreSucceeds(other);
  Step(3);
  // The counters count to what the store's grant brought, without a fly-in.
  ASSERT_GT(shared->Diamonds(), before);
  EXPECT_EQ(bar->hud->lastDiamond, shared->Diamonds()) << "the top bar shows the wallet";
  EXPECT_TRUE(InputOn());
  EXPECT_FALSE(back->isLocked());
  EXPECT_FALSE(Flying(Kind::Diamond) || Flying(Kind::Coin)) << "the failed offer's amounts do not fly";
  StepSeconds(2);
  EXPECT_EQ(icons->size(), 1u) << "no reward popup for the item it did not grant";
  EXPECT_TRUE(!Front() || Front()->Type != EnumPopup::RewardClaim);
  EXPECT_EQ(list->specialOffersQuantity, 9) << "the offers are not rebuilt";

  // Its own late success still plays, once.
  const Timeline t = Play(offer);
  EXPECT_TRUE(t.diamonds && t.coins);
  // The second success of the same product finds no request left to play, and one second is enough
  // because the diamonds would start early.
  EXPECT_FALSE(Play(offer, 1).diamonds) << "a played request is spent";
}

}  // namespace
