// The subscription card: the story-limit row the remote limits add, the
// rows' places and the list's length, the auto-scroll's legs, the total
// badge by billing period, and the subscribed card's narrower look with its
// next-day countdown.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/popups/VARNPopupManager.h"
#include "core/localization/TextMeshOutline.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Rect.h"
#include "engine/ui/UIHitArea.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UIItem.h"
#include "engine/ui/UIScrollArea.h"
#include "net/server/MultiplayerState.h"
#include "screens/shop/UIShopItemSubscription.h"
#include "screens/shop/UIShopItemsController.h"
#include "screens/shop/UISubscriptionRewardSlot.h"
#include "tests/screens/shop/ShopOfferCardsFixture.h"
#include "tests/support/LayoutBoxes.h"

namespace Quenthal {
namespace {

using Card = UIShopItemSubscription;

// Builds subscription cards from the shop's template and checks the rows, positions, texts and
// visibility that result. Perk makes one content entry, the fixture's Limits writes the remote
// story limits, and its Make sets up a card from both. Limits has to come before Make, because the
// rows are already in place when Make returns. Tests of motion or countdowns then step the host,
// since those change only as time passes.
SubscriptionContentSlot Perk(SubscriptionSlotContentType type, int32_t quantity = 0,
                             EnumCurrencyType currency = EnumCurrencyType::Gold) {
  SubscriptionContentSlot perk;
  perk.contentType = type;
  perk.currencyQuantity = quantity;
  perk.currencyType = currency;
  // All perks share the same percentage and a daily period, so tests vary only the type, the
  // amount and the currency. The total badge relies on the amount being per day.
  perk.dropPercentage = 10;
  perk.activityPeriod = ContentActivityPeriod::PerDay;
  return perk;
}

class ShopSubscriptionCard : public Testing::ShopOfferCardsFixture {
 protected:
  // Takes both limits as totals but stores the subscriber's one as the extra over the normal one:
  // Limits(10, 15) writes 10 and 5. Equal limits write 0, which keeps the additional row away, so
  // tests about other rows call Limits(10, 10).
  void Limits(int32_t limit, int32_t sub) {
    remote.remote["_GAME_STORY_MODE_DAILY_FIGHTS_LIMIT"] = std::to_string(limit);
    remote.remote["_GAME_STORY_MODE_DAILY_FIGHTS_LIMIT_SUB"] = std::to_string(sub - limit);
  }
  // Puts the card at the shop location. The perks come by value and are moved into the card, so a
  // caller can pass a temporary list or keep using its own.
  Card* Make(Card::ActivityPeriod period, std::vector<SubscriptionContentSlot> perks, bool subscribed) {
    auto* card = ShopOfferCardsFixture::Make<Card>(UIShopItemsController::SubscriptionTemplate);
    EXPECT_NE(card, nullptr);
    card->Setup(Card::SubscriptionLocation::Shop, 0, 0, period, std::move(perks), subscribed);
    return card;
  }
  // Reads the text set directly on a label. A label filled through a localization key keeps its
  // values in the parameters instead, as the story-limit row does.
  static std::string Text(const Orvandel::Localization::TextMeshOutline* label) {
    return label->labelController.nonLocalizedText;
  }
};

TEST_F(ShopSubscriptionCard, DifferentStoryLimitsAddARowWithTheirDifferenceEqualOnesNone) {
  Limits(10, 15);
  Card* card = Make(Card::ActivityPeriod::Day, {Perk(SubscriptionSlotContentType::AdditionalGoldPurchase, 2)}, false);
  ASSERT_EQ(card->rewardSlotsController.size(), 2u);
  // The extra row comes after the perks passed in, so it is the last slot, here at index 1.
  EXPECT_EQ(card->rewardSlots.back().contentType, SubscriptionSlotContentType::DailyStoryLimit);
  // The row shows the gain, 15 - 10, with its sign rather than the new limit.
  EXPECT_EQ(card->rewardSlotsController[1]->labelDescription->labelController.parameters.at(0), "+5");
  EXPECT_EQ(card->rewardSlotsController[0]->spriteIcon->SpriteName(), "iconMissionChestClosed");

  Limits(10, 10);
  Card* equal = Make(Card::ActivityPeriod::Day, {Perk(SubscriptionSlotContentType::AdditionalGoldPurchase, 2)}, false);
  EXPECT_EQ(equal->rewardSlotsController.size(), 1u);
}

TEST_F(ShopSubscriptionCard, FiveRowsStandFortyEightApartTheListIs240AndEachScrollLegThreeSeconds) {
  Limits(10, 10);
  std::vector<SubscriptionContentSlot> perks(5, Perk(SubscriptionSlotContentType::ChestTokensReduction));
  Card* card = Make(Card::ActivityPeriod::Day, perks, false);
  ASSERT_EQ(card->rewardSlotsController.size(), 5u);
  // The first row stands at -30 and each next one 48 lower, so the fifth is at -30 - 4 * 48 =
  // -222. Five rows of 48 make the length of 240 checked below.
  const float ys[] = {-30, -78, -126, -174, -222};
  for (size_t i = 0; i < 5; ++i) {
    const UISubscriptionRewardSlot* row = card->rewardSlotsController[i].Get();
    EXPECT_FLOAT_EQ(row->GetTransform()->LocalPosition().y, ys[i]);
    EXPECT_EQ(row->GetGameObject()->Name(), "Container - Reward - " + std::to_string(i));
  }
  EXPECT_FLOAT_EQ(card->scrollArea->ContentLength(), 240);
  EXPECT_FLOAT_EQ(card->AutoScrollLegSeconds(), 3);
  EXPECT_TRUE(card->isContentAutocrollActive);

  // The scroll runs 0.5 s idle, then 3 s to the end: at 3.5 s it is there.
  host->StepSeconds(3.6);
  // The scroll value runs as a share of the way, with 1 as the end.
  EXPECT_NEAR(card->scrollArea->Value(), 1, 1e-3);
  // A user's scroll stops it; two idle seconds start it again.
  card->scrollArea->SetValue(0.5f);
  EXPECT_FALSE(card->isContentAutocrollActive);
  // 1.5 idle seconds fall short of the two needed. The next step brings the total to 2.5 and the
  // auto-scroll is back.
  host->StepSeconds(1.5);
  EXPECT_FALSE(card->isContentAutocrollActive);
  host->StepSeconds(1.0);
  EXPECT_TRUE(card->isContentAutocrollActive);
}

TEST_F(ShopSubscriptionCard, EachRowsPeriodAndTimerStandWithinTheListsVisibleWidth) {
  Limits(10, 10);
  Card* card = Make(Card::ActivityPeriod::Week,
                    {Perk(SubscriptionSlotContentType::AdditionalCurrency, 50, EnumCurrencyType::Diamonds),
                     Perk(SubscriptionSlotContentType::ChestTokensReduction)},
                    false);
  // The bounds come from the list's own background, so the check follows the layout if the list is
  // resized or moved.
  const Engine::Rect shown =
      card->scrollArea->backgroundUIItem->GetGameObject()->GetComponent<Engine::UIHitArea>()->WorldBounds();
  // The list cuts what reaches past its sides: "While subscribed" lost its last letter.
  for (const auto& row : card->rewardSlotsController)
    for (const Orvandel::Localization::TextMeshOutline* label : {row->labelPeriod.Get(), row->labelTimer.Get()}) {
      const Engine::Rect box = Testing::LabelBox(*label);
      EXPECT_GE(box.xMin(), shown.xMin()) << label->GetGameObject()->Name() << " " << Testing::BoxText(box);
      EXPECT_LE(box.xMax(), shown.xMax()) << label->GetGameObject()->Name() << " " << Testing::BoxText(box)
                                          << " past " << Testing::BoxText(shown);
    }
}

TEST_F(ShopSubscriptionCard, TheTotalBadgeMultipliesTheCurrencyPerkByTheWeekOrMonthAndADayCardHasNone) {
  Limits(10, 10);
  const struct {
    Card::ActivityPeriod period;
    bool shown;
    // The daily 50 is multiplied by 7 for a week, 350, and by 30 for a month, 1500, whatever the
    // real length of the month.
    const char* total;
  } cases[] = {{Card::ActivityPeriod::Week, true, "350"}, {Card::ActivityPeriod::Month, true, "1500"},
               {Card::ActivityPeriod::Day, false, ""}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.total);
    Card* card = Make(c.period,
                      {Perk(SubscriptionSlotContentType::AdditionalCurrency, 50, EnumCurrencyType::Diamonds)}, false);
    EXPECT_EQ(card->containerTotalBadge->ActiveSelf(), c.shown);
    // A hidden badge has no text or icon worth checking, so the day card stops at the visibility.
    if (c.shown) {
      EXPECT_EQ(Text(card->labelTotalBadge.Get()),
                std::string(c.total) + " " + VARNPopupManager::Localized("ID_TOTAL"));
      EXPECT_EQ(card->spriteTotalBadgeIcon->SpriteName(), "iconCurrencyDiamond");
    }
  }
}

TEST_F(ShopSubscriptionCard, ASubscribedCardHasNoPriceOrButtonIsNarrowerAndCountsToTheNextDay) {
  Limits(10, 10);
  // 3 hours, 5 minutes and 30 seconds, in seconds. The odd 30 shows that the countdown drops
  // seconds, and the 5 that it pads minutes to two digits.
  OPLUX::MultiplayerState::remainingDayTime = 3 * 3600 + 5 * 60 + 30;
  Card* card = Make(Card::ActivityPeriod::Week,
                    {Perk(SubscriptionSlotContentType::AdditionalCurrency, 50, EnumCurrencyType::Diamonds),
                     Perk(SubscriptionSlotContentType::ChestTokensReduction)},
                    true);
  EXPECT_FLOAT_EQ(card->itemLength, 403);
  EXPECT_FALSE(card->buttonSubscribe->GetGameObject()->ActiveSelf());
  EXPECT_FALSE(card->containerPriceDetails->ActiveSelf());
  // The same weekly 50 diamonds would show a total of 350 on a card not yet subscribed.
  EXPECT_FALSE(card->containerTotalBadge->ActiveSelf());
  EXPECT_TRUE(card->labelSubscribed->GetGameObject()->ActiveSelf());
  const UISubscriptionRewardSlot* currency = card->rewardSlotsController[0].Get();
  EXPECT_TRUE(currency->showTimer);
  EXPECT_TRUE(currency->containerTimer->ActiveSelf());
  // The timer takes the place of the period text, so the two are not shown together on this row.
  EXPECT_FALSE(currency->labelPeriod->GetGameObject()->ActiveSelf());
  // The countdown text is read after a step of the host, which lets the row update itself from the
  // remaining time.
  host->Step();
  EXPECT_EQ(currency->currentNextDayTime, "3h 05m");
  EXPECT_FALSE(card->rewardSlotsController[1]->showTimer) << "only chest and currency rows count down";

  // An unsubscribed card beside it gives the full length of 612 to compare with the narrower 403.
  Card* open = Make(Card::ActivityPeriod::Week, {Perk(SubscriptionSlotContentType::ChestTokensReduction)}, false);
  EXPECT_FLOAT_EQ(open->itemLength, 612);
  EXPECT_TRUE(open->buttonSubscribe->GetGameObject()->ActiveSelf());
  // The remaining time is static and outlives the test, so it is set back to 0.
  OPLUX::MultiplayerState::remainingDayTime = 0;
}

}  // namespace
}  // namespace Quenthal
