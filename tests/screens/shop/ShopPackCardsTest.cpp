// The shop's currency pack cards: the diamonds they show with the VIP bonus,
// the double offer's countdown, the gold packs' daily limit with its masks
// and timer, the gold purchase's analytics item, and the ruby packs' sizes.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/localization/TextMeshOutline.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/content/UIParts.h"
#include "screens/chests/ChestCountdownText.h"
#include "screens/shop/UIShopGoldPackTimer.h"
#include "screens/shop/UIShopItemDiamondPack.h"
#include "screens/shop/UIShopItemGoldPack.h"
#include "screens/shop/UIShopItemRubyPack.h"
#include "screens/engagement/vip/VipManager.h"
#include "state/SharedManager.h"
#include "tests/screens/shop/ShopTestFixture.h"
#include "tests/screens/shop/ShopTestVip.h"

namespace Quenthal {
namespace {

using Label = ::Orvandel::Localization::TextMeshOutline;

class ShopPackCards : public Testing::ShopFixture {
 protected:
  void SetUp() override {
    ShopFixture::SetUp();
    wallet = Engine::GameObject::Create("SharedManager")->AddComponent<SharedManager>();
  }
  UIShopItemGoldPack* GoldCard(int32_t id, bool shopVariant) {
    Engine::GameObject* root = Engine::GameObject::Create("GoldPack");
    auto* card = root->AddComponent<UIShopItemGoldPack>();
    Engine::GameObject* mask = Engine::GameObject::Create("Mask", root->GetTransform());
    mask->SetActive(false);
    card->unavailableMask = mask;
    card->Setup(id, 100, 1000 * (id + 1), shopVariant, false);
    return card;
  }
  static bool Masked(const UIShopItemGoldPack* card) { return card->unavailableMask->ActiveSelf(); }

  SharedManager* wallet = nullptr;
};

TEST_F(ShopPackCards, DiamondPacksShowTheVipBonusRoundedDownToFivesExceptTheFreePack) {
  const Testing::ShopTestVip vip({{BonusType::AdditionalDiamondsFromOffersPercentage, 10}});
  const struct {
    int32_t id, quantity, shown;
  } cases[] = {{0, 120, 130}, {1, 100, 110}, {-1, 5, 5}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.quantity);
    EXPECT_EQ(UIShopItemDiamondPack::ShownDiamonds(c.id, c.quantity), c.shown);
  }
}

TEST_F(ShopPackCards, CountdownsReadInHoursAndMinutesMinutesAndSecondsOrNothingAtZero) {
  const struct {
    float seconds;
    const char* text;
  } cases[] = {{120, "2m 00s"}, {119, "1m 59s"}, {3700, "1h 01m"}, {5, "5s"}, {0, ""}};
  for (const auto& c : cases) EXPECT_EQ(ChestCountdownText(c.seconds), c.text) << c.seconds;
}

TEST_F(ShopPackCards, ADoubleOfferCountsDownOnceASecondFromItsRemoteTime) {
  Engine::GameObject* root = Engine::GameObject::Create("DoubleOffer");
  auto* card = root->AddComponent<UIShopItemDiamondPack>();
  card->labelDoubleOfferTime = AddUILabel(Engine::GameObject::Create("Time", root->GetTransform()), 20, 200, 30);
  card->Setup(SpecialOfferLocation::NewSpecialOfferPopup, 7, 120, false, true, 60);
  EXPECT_EQ(card->currentDoubleOfferTime, "2m 00s");
  host->StepSeconds(1.05);
  EXPECT_EQ(card->currentDoubleOfferTime, "1m 59s");
  EXPECT_EQ(card->currentDoubleOfferTimeInSeconds, 119);
}

TEST_F(ShopPackCards, TheThirdGoldPackOfALimitOfThreeMasksEveryShopGoldCardAndShowsTheResetClock) {
  shop->SetpurchaseGoldPackLimit(3);
  wallet->SetDiamonds(int64_t{1000}, "test", false);
  std::vector<UIShopItemGoldPack*> cards{GoldCard(0, true), GoldCard(1, true), GoldCard(2, true)};
  UIShopItemGoldPack* friendCard = GoldCard(0, false);
  Engine::GameObject* timerObject = Engine::GameObject::Create("GoldPackTimer");
  timerObject->SetActive(false);
  auto* timer = timerObject->AddComponent<UIShopGoldPackTimer>();
  timer->containerLimit = Engine::GameObject::Create("Limit", timerObject->GetTransform());
  timer->containerClock = Engine::GameObject::Create("Clock", timerObject->GetTransform());
  timerObject->SetActive(true);
  EXPECT_TRUE(timer->containerLimit->ActiveSelf());
  EXPECT_FALSE(timer->containerClock->ActiveSelf());

  for (int i = 0; i < 3; ++i) {
    EXPECT_FALSE(Masked(cards[2])) << i;
    cards[0]->TryToBuy();
  }
  EXPECT_EQ(shop->purchaseGoldPackLimit(), 0);
  EXPECT_EQ(wallet->Diamonds(), 700);
  for (UIShopItemGoldPack* card : cards) EXPECT_TRUE(Masked(card));
  EXPECT_TRUE(shop->goldPackBought);
  EXPECT_FALSE(timer->containerLimit->ActiveSelf());
  EXPECT_TRUE(timer->containerClock->ActiveSelf());

  cards[1]->TryToBuy();
  EXPECT_EQ(wallet->Diamonds(), 700) << "no purchase past the limit";
  EXPECT_FALSE(Masked(friendCard)) << "the friend shop's gold card is not limited by the day's gold packs";
}

TEST_F(ShopPackCards, AVipChangeRepricesShopGoldCardsButNotTheFriendShopsHeartPricedOne) {
  UIShopItemGoldPack* shopCard = GoldCard(1, true);
  UIShopItemGoldPack* friendCard = GoldCard(1, false);
  VipManager::OnLevelChange.Raise();
  EXPECT_EQ(shopCard->priceVirtualCurrency, shop->GetGoldPackCost(1));
  EXPECT_EQ(shopCard->quantityGoldInPack, shop->GetGoldInPack(1));
  EXPECT_EQ(friendCard->priceVirtualCurrency, 100);
  EXPECT_EQ(friendCard->quantityGoldInPack, 2000);
}

TEST_F(ShopPackCards, AGoldPurchaseReportsItsStoryBandAndPack) {
  const struct {
    int32_t level, pack;
    const char* item;
  } cases[] = {{75, 2, "Gold_Pack_1_2"}, {59, 0, "Gold_Pack_0_0"}, {60, 1, "Gold_Pack_1_1"}, {120, 1, "Gold_Pack_2_1"}};
  for (const auto& c : cases) EXPECT_EQ(UIShopItemGoldPack::AnalyticsItem(c.level, c.pack), c.item);
}

TEST_F(ShopPackCards, RubyPacksHoldTenTwentyAHundredAndTwoHundred) {
  const int32_t rubies[] = {10, 20, 100, 200};
  for (int32_t id = 0; id < 4; ++id) {
    auto* card = Engine::GameObject::Create("RubyPack")->AddComponent<UIShopItemRubyPack>();
    card->Setup(SpecialOfferLocation::Shop, id);
    EXPECT_EQ(card->quantityRubiesInPack, rubies[id]) << id;
  }
}

}  // namespace
}  // namespace Quenthal
