// The three VIP-point offers on the open benefits screen: the two-step buy
// button with its rubies check, one raised tile at a time, and a purchase
// that spends the rubies, adds the points, flies them from its tile into
// the badge and refreshes the screen when the badge has filled.

#include <gtest/gtest.h>

#include <string>

#include "core/localization/TextMeshOutline.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/SlicedSprite.h"
#include "engine/ui/TextMesh.h"
#include "engine/ui/UIItem.h"
#include "screens/engagement/vip/UIVipPointsOffer.h"
#include "screens/engagement/vip/UIVipPointsSource.h"
#include "state/LocalText.h"
#include "tests/screens/engagement/VipStage.h"

namespace Quenthal {
namespace {

// Starts each test with 0 VIP points and the offers already on the screen. The ASSERTs in SetUp
// matter: a fatal failure there keeps the test body from running, so the tests can use the screen
// and its three offers without checking again.
class VipPointsOffers : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(stage.ready) << "the stage is up";
    stage.FourLevels(0);
    // The last message is static, so text left from earlier is cleared before a test looks at it.
    SharedManager::lastMessage.clear();
    screen = stage.OpenScreen();
    ASSERT_NE(screen, nullptr);
    ASSERT_EQ(screen->vipPointsOffers.size(), 3u);
    screen->ShowVipOffers();
    stage.Step(1);
    ASSERT_TRUE(screen->tweensController->OffersShown());
  }
  UIVipPointsOffer& Offer(int i) { return *screen->vipPointsOffers[static_cast<size_t>(i)]; }
  // Raises the buy button's click directly, without a pointer, and steps the host. The first tap
  // on a tile asks for confirmation and the second one buys.
  void Tap(int i) {
    Offer(i).buttonBuy->OnClick.Raise();
    stage.Host().Step();
  }

  Testing::VipStage stage;
  VipBenefitsPopupController* screen = nullptr;
};

TEST_F(VipPointsOffers, TheTilesShowTheirPacks) {
  const int32_t prices[] = {1, 5, 50};
  const VipPointCurrency& rates = stage.vip->vipPointCurrency;
  // The expected points come from the manager's current rates, so the tiles are held to the
  // applied document (1, 2 and 3 points) and not to the default rates.
  const int32_t points[] = {rates.vipPointsForRubies1, rates.vipPointsForRubies5, rates.vipPointsForRubies50};
  const float xs[] = {-255, 0, 255};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(Offer(i).priceOffer, prices[i]);
    EXPECT_EQ(Offer(i).vipPoints, points[i]);
    EXPECT_EQ(Offer(i).labelButtonBuy->TextMesh()->Text(), std::to_string(prices[i]));
    EXPECT_EQ(Offer(i).labelItemTitle->LocaleKey(), "ID_VIPOFFER_NAME_" + std::to_string(i + 1));
    // The three offer sources follow one another in the enum, so the tile's index added to the
    // first gives its own source.
    EXPECT_EQ(Offer(i).vipPointsSource->currencySource,
              static_cast<EnumVipCurrencySource>(static_cast<int>(EnumVipCurrencySource::VipPointOffer1) + i));
    EXPECT_FLOAT_EQ(Offer(i).GetTransform()->LocalPosition().x, xs[i]);
    EXPECT_EQ(Offer(i).containerVipPointsBadgeMainWings->ActiveSelf(), i > 0);
    EXPECT_EQ(Offer(i).containerParticles->ActiveSelf(), i == 2);
  }
}

TEST_F(VipPointsOffers, WithThreeRubiesOnlyTheOneRubyPackRaisesAndRaisingOneLowersAnother) {
  // Three rubies lie between the prices 1 and 5, so the tiles at 5 and 50 must refuse with the
  // message and stay down.
  stage.shared->SetRubies(3);
  for (int i : {1, 2}) {
    SharedManager::lastMessage.clear();
    Tap(i);
    EXPECT_FALSE(Offer(i).isBuyButtonConfirmationActive);
    EXPECT_EQ(SharedManager::lastMessage, LocalText("ID_NO_RUBIES_TITLE"));
    EXPECT_FLOAT_EQ(SharedManager::lastMessageTime, 2.5f);
  }
  Tap(0);
  EXPECT_TRUE(Offer(0).isBuyButtonConfirmationActive);
  stage.Step(0.3);
  EXPECT_FLOAT_EQ(Offer(0).spriteButtonBuyBackgroundPad->GetTransform()->LocalPosition().y, 25);

  // With 100 rubies the 50-ruby tile can be raised too, and that must lower the first one. Its pad
  // is switched off only after the lowering has run, hence the half second before the check.
  stage.shared->SetRubies(100);
  Tap(2);
  EXPECT_TRUE(Offer(2).isBuyButtonConfirmationActive);
  EXPECT_FALSE(Offer(0).isBuyButtonConfirmationActive) << "one raised tile at a time";
  stage.Step(0.5);
  EXPECT_FALSE(Offer(0).spriteButtonBuyBackgroundPad->GetGameObject()->ActiveSelf());
  EXPECT_EQ(stage.shared->Rubies(), 100) << "nothing bought yet";
}

TEST_F(VipPointsOffers, RubiesSpentBetweenTheTapsMakeTheSecondTapDoNothing) {
  stage.shared->SetRubies(5);
  Tap(1);
  ASSERT_TRUE(Offer(1).isBuyButtonConfirmationActive);
  // The price is 5 and 2 rubies remain, so the second tap has to check the balance again. Relying
  // on the first tap's check would take the rubies to -3.
  stage.shared->SetRubies(2);
  SharedManager::lastMessage.clear();
  const int32_t points = stage.vip->vipPoints();
  Tap(1);
  EXPECT_TRUE(Offer(1).isBuyButtonConfirmationActive) << "stays raised";
  EXPECT_TRUE(SharedManager::lastMessage.empty()) << "without a message";
  EXPECT_EQ(stage.shared->Rubies(), 2);
  EXPECT_EQ(stage.vip->vipPoints(), points);
}

TEST_F(VipPointsOffers, BuyingTheFiveRubyPackSpendsAddsFliesFromItsTileAndRefreshesOnceFilled) {
  stage.shared->SetRubies(12);
  const int32_t points = stage.vip->vipPoints();
  const int32_t pack = stage.vip->vipPointCurrency.vipPointsForRubies5;
  // Raise, then confirm: 12 rubies less 5 leaves 7. The rubies and points change with the second
  // tap, ahead of the flight that shows them.
  Tap(1);
  Tap(1);
  EXPECT_FALSE(Offer(1).isBuyButtonConfirmationActive);
  EXPECT_EQ(stage.shared->Rubies(), 7);
  EXPECT_EQ(stage.vip->vipPoints(), points + pack);
  EXPECT_EQ(stage.badge->currentCurrencySource.Get(), Offer(1).vipPointsSource.Get());
  // The screen refreshes only as the badge's fill ends.
  const std::string before = screen->tweensController->labelVipProgress->TextMesh()->Text();
  stage.Step(1.5);
  EXPECT_EQ(screen->tweensController->labelVipProgress->TextMesh()->Text(), before);
  // The limit of 600 turns a badge that does not finish filling into a failed check instead of an
  // endless wait.
  ASSERT_TRUE(stage.Host().RunUntil([&] { return !stage.badge->isTweening; }, 600));
  EXPECT_NE(screen->tweensController->labelVipProgress->TextMesh()->Text(), before);
  // Starting from 0 points, the pack's 2 points against the next threshold make the label "2/100".
  EXPECT_EQ(screen->tweensController->labelVipProgress->TextMesh()->Text(),
            std::to_string(points + pack) + "/" + std::to_string(stage.vip->pointsAmountForCurrentLevel));
}

}  // namespace
}  // namespace Quenthal
