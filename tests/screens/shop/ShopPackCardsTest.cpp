// The shop's currency pack cards: the diamonds they show with the VIP bonus,
// the double offer's countdown, the gold packs' daily limit with its masks
// and timer, the gold purchase's analytics item, the ruby packs' sizes, the
// looks and store prices of the shipped templates, and the skip-token packs'
// purchase and balance box.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/save/VARNSaveLoadManager.h"
#include "core/localization/TextMeshOutline.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TextMesh.h"
#include "screens/shop/UIShopItemSkipTokens.h"
#include "screens/shop/UIShopItemsController.h"
#include "sdk/store/Store.h"
#include "tests/screens/shop/ShopOfferCardsFixture.h"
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

// Works on cards built by hand, with only the parts a test reads, so the arithmetic and the
// purchase rules are tested apart from the templates' looks.
class ShopPackCards : public Testing::ShopFixture {
 protected:
  void SetUp() override {
    ShopFixture::SetUp();
    wallet = Engine::GameObject::Create("SharedManager")->AddComponent<SharedManager>();
  }
  // The gold card costs 100 and holds 1000 times id plus one, so id 1 holds 2000. With shopVariant
  // false it stands for the friend shop's card, which the daily limit and VIP changes must leave
  // alone.
  UIShopItemGoldPack* GoldCard(int32_t id, bool shopVariant) {
    Engine::GameObject* root = Engine::GameObject::Create("GoldPack");
    auto* card = root->AddComponent<UIShopItemGoldPack>();
    Engine::GameObject* mask = Engine::GameObject::Create("Mask", root->GetTransform());
    // Starts hidden and is attached before Setup, so a mask seen later was put up by the card
    // itself.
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
  // At 10%, 120 becomes 132 and drops to 130, while 100 becomes 110 and needs no rounding. The id
  // -1 is the free pack.
  const struct {
    int32_t id, quantity, shown;
  } cases[] = {{0, 120, 130}, {1, 100, 110}, {-1, 5, 5}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.quantity);
    EXPECT_EQ(UIShopItemDiamondPack::ShownDiamonds(c.id, c.quantity), c.shown);
  }
}

TEST_F(ShopPackCards, CountdownsReadInHoursAndMinutesMinutesAndSecondsOrNothingAtZero) {
  // Only the two largest units are shown: 3700 seconds is 1 hour, 1 minute and 40 seconds, and the
  // 40 is left out. Seconds take two digits behind minutes but not when alone.
  const struct {
    float seconds;
    const char* text;
  } cases[] = {{120, "2m 00s"}, {119, "1m 59s"}, {3700, "1h 01m"}, {5, "5s"}, {0, ""}};
  for (const auto& c : cases) EXPECT_EQ(ChestCountdownText(c.seconds), c.text) << c.seconds;
}

TEST_F(ShopPackCards, ADoubleOfferCountsDownOnceASecondFromItsRemoteTime) {
  Engine::GameObject* root = Engine::GameObject::Create("DoubleOffer");
  auto* card = root->AddComponent<UIShopItemDiamondPack>();
  // The time label has to be attached before Setup, which writes the first countdown text.
  card->labelDoubleOfferTime = AddUILabel(Engine::GameObject::Create("Time", root->GetTransform()), 20, 200, 30);
  // The 120 and 60 are the pack's diamonds after and before doubling. They are not seconds: the
  // two minutes on the clock come from the offer's own time.
  card->Setup(SpecialOfferLocation::NewSpecialOfferPopup, 7, 120, false, true, 60);
  EXPECT_EQ(card->currentDoubleOfferTime, "2m 00s");
  // Slightly over one second, so exactly one tick has passed despite small step errors, and a
  // second tick is still far off.
  host->StepSeconds(1.05);
  EXPECT_EQ(card->currentDoubleOfferTime, "1m 59s");
  EXPECT_EQ(card->currentDoubleOfferTimeInSeconds, 119);
}

TEST_F(ShopPackCards, TheThirdGoldPackOfALimitOfThreeMasksEveryShopGoldCardAndShowsTheResetClock) {
  // Three purchases are allowed, and at 100 diamonds each they take the 1000 set below down to
  // 700.
  shop->SetpurchaseGoldPackLimit(3);
  wallet->SetDiamonds(int64_t{1000}, "test");
  std::vector<UIShopItemGoldPack*> cards{GoldCard(0, true), GoldCard(1, true), GoldCard(2, true)};
  UIShopItemGoldPack* friendCard = GoldCard(0, false);
  Engine::GameObject* timerObject = Engine::GameObject::Create("GoldPackTimer");
  // Kept inactive until both containers are attached, so what the timer does on becoming active
  // finds them. At that point purchases are left, so it shows the limit and not the clock.
  timerObject->SetActive(false);
  auto* timer = timerObject->AddComponent<UIShopGoldPackTimer>();
  timer->containerLimit = Engine::GameObject::Create("Limit", timerObject->GetTransform());
  timer->containerClock = Engine::GameObject::Create("Clock", timerObject->GetTransform());
  timerObject->SetActive(true);
  EXPECT_TRUE(timer->containerLimit->ActiveSelf());
  EXPECT_FALSE(timer->containerClock->ActiveSelf());

  for (int i = 0; i < 3; ++i) {
    // The last card must still be free before each purchase, so the mask may come only with the
    // third one and not earlier.
    EXPECT_FALSE(Masked(cards[2])) << i;
    cards[0]->TryToBuy();
  }
  EXPECT_EQ(shop->purchaseGoldPackLimit(), 0);
  EXPECT_EQ(wallet->Diamonds(), 700);
  // Every purchase was made on the first card, yet all three are masked, because the limit belongs
  // to the shop and not to a card.
  for (UIShopItemGoldPack* card : cards) EXPECT_TRUE(Masked(card));
  EXPECT_TRUE(shop->goldPackBought);
  EXPECT_FALSE(timer->containerLimit->ActiveSelf());
  EXPECT_TRUE(timer->containerClock->ActiveSelf());

  // Another card is tried on purpose: it was never bought from, but the used-up limit stops it too
  // and the 700 diamonds stay.
  cards[1]->TryToBuy();
  EXPECT_EQ(wallet->Diamonds(), 700) << "no purchase past the limit";
  EXPECT_FALSE(Masked(friendCard)) << "the friend shop's gold card is not limited by the day's gold packs";
}

TEST_F(ShopPackCards, AVipChangeRepricesShopGoldCardsButNotTheFriendShopsHeartPricedOne) {
  UIShopItemGoldPack* shopCard = GoldCard(1, true);
  UIShopItemGoldPack* friendCard = GoldCard(1, false);
  // Both cards were built alike, at 100 for 2000 gold. After the event the shop card must hold the
  // shop's current price and amount, while the friend card keeps the numbers from its Setup.
  VipManager::OnLevelChange.Raise();
  EXPECT_EQ(shopCard->priceVirtualCurrency, shop->GetGoldPackCost(1));
  EXPECT_EQ(shopCard->quantityGoldInPack, shop->GetGoldInPack(1));
  EXPECT_EQ(friendCard->priceVirtualCurrency, 100);
  EXPECT_EQ(friendCard->quantityGoldInPack, 2000);
}

TEST_F(ShopPackCards, AGoldPurchaseReportsItsStoryBandAndPack) {
  // The first number in the name is the story level divided by 60 and rounded down: 59 gives 0, 60
  // and 75 give 1, 120 gives 2. The second is the pack id.
  const struct {
    int32_t level, pack;
    const char* item;
  } cases[] = {{75, 2, "Gold_Pack_1_2"}, {59, 0, "Gold_Pack_0_0"}, {60, 1, "Gold_Pack_1_1"}, {120, 1, "Gold_Pack_2_1"}};
  for (const auto& c : cases) EXPECT_EQ(UIShopItemGoldPack::AnalyticsItem(c.level, c.pack), c.item);
}

TEST_F(ShopPackCards, RubyPacksHoldTenTwentyAHundredAndTwoHundred) {
  // Indexed by pack id, so the order of the amounts is the order of the ids.
  const int32_t rubies[] = {10, 20, 100, 200};
  for (int32_t id = 0; id < 4; ++id) {
    auto* card = Engine::GameObject::Create("RubyPack")->AddComponent<UIShopItemRubyPack>();
    card->Setup(SpecialOfferLocation::Shop, id);
    EXPECT_EQ(card->quantityRubiesInPack, rubies[id]) << id;
  }
}

// ---- The shipped templates ------------------------------------------------------------------

class ShopPackCardLooks : public Testing::ShopOfferCardsFixture {
 protected:
  using Store = PM::PluginManager::Store;
  // Gives the translation key and not the translated text, so title checks hold in any language.
  static std::string Key(const Engine::Handle<Label>& label) { return label->labelController.localeKey(); }
  // The text set, not the mesh's, which stays empty until a font is read.
  static std::string Text(const Engine::Handle<Label>& label) { return label->labelController.nonLocalizedText; }
  template <size_t N>
  static int Lit(const std::array<Engine::Handle<Engine::GameObject>, N>& containers) {
    // Returns the place of the one active container, -1 if none is active, or 99 if there is more
    // than one. A single comparison thus proves that the right one is on and all the others are
    // off.
    int lit = -1;
    for (size_t i = 0; i < N; ++i)
      if (containers[i]->ActiveSelf()) lit = lit < 0 ? static_cast<int>(i) : 99;
    return lit;
  }
};

TEST_F(ShopPackCardLooks, EachPackSizeHasItsTitlePictureSparklesAndShine) {
  using C = Engine::Color;
  // The free diamond pack has id -1, so a diamond card's sparkles are its id plus one, as with 0
  // for the free pack and 7 for id 6. Ruby and skip-token cards use the id itself.
  const struct {
    const char* kind;
    int32_t id;
    const char* title;
    const char* sprite;
    int sparkles;
    C shine;
  } cases[] = {
      {"diamond", -1, "ID_SHOP_VC_DIAMONDS_FREE", "shopDiamondPackFree", 0, C::FromBytes(194, 255, 64, 80)},
      {"diamond", 0, "ID_SHOP_VC_DIAMONDS_0", "shopDiamondPackSmall", 1, C::FromBytes(194, 255, 64, 80)},
      {"diamond", 1, "ID_SHOP_VC_DIAMONDS_1", "shopDiamondPackMedium", 2, C::FromBytes(210, 207, 203, 80)},
      {"diamond", 3, "ID_SHOP_VC_DIAMONDS_3", "shopDiamondPackMonstrous", 4, C::FromBytes(154, 222, 44, 80)},
      {"diamond", 6, "ID_SHOP_VC_DIAMONDS_6", "shopDiamondPackBiggerWhale", 7, C::FromBytes(107, 244, 26, 80)},
      {"ruby", 0, "ID_SHOP_VC_RUBIES_0", "shopRubyPackSmall", 0, C::FromBytes(194, 55, 64, 80)},
      {"ruby", 3, "ID_SHOP_VC_RUBIES_3", "shopRubyPackMonstrous", 3, C::FromBytes(244, 62, 64, 80)},
      {"skip", 0, "ID_SHOP_VC_SKIP_TOKENS_0", "shopSkipBattleSmall", 0, C::FromBytes(194, 55, 64, 80)},
      {"skip", 2, "ID_SHOP_VC_SKIP_TOKENS_2", "shopSkipBattleLarge", 2, C::FromBytes(184, 22, 34, 80)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.kind) + " " + std::to_string(c.id));
    const std::string kind = c.kind;
    // The three card types have different Setup calls but the same kinds of parts, so each branch
    // collects its parts here and the checks below are written once.
    Engine::Handle<Label> title;
    Engine::Sprite *icon = nullptr, *shine = nullptr;
    // Lit never returns -2, so a branch that forgot to fill this in would fail the check.
    int lit = -2;
    if (kind == "diamond") {
      auto* card = Make<UIShopItemDiamondPack>(UIShopItemsController::DiamondPackTemplate);
      ASSERT_NE(card, nullptr);
      card->Setup(SpecialOfferLocation::Shop, c.id, 100, false, false, 0);
      title = card->labelTitle, icon = card->spriteIcon.Get(), shine = card->spriteShine.Get();
      lit = Lit(card->containersParticles);
    } else if (kind == "ruby") {
      auto* card = Make<UIShopItemRubyPack>(UIShopItemsController::RubyPackTemplate);
      ASSERT_NE(card, nullptr);
      card->Setup(SpecialOfferLocation::Shop, c.id);
      title = card->labelTitle, icon = card->spriteIcon.Get(), shine = card->spriteShine.Get();
      lit = Lit(card->containersParticles);
    } else {
      auto* card = Make<UIShopItemSkipTokens>(UIShopItemsController::SkipTokensTemplate);
      ASSERT_NE(card, nullptr);
      card->Setup(SpecialOfferLocation::Shop, c.id, EnumShopLocation::MainMenu);
      title = card->labelTitle, icon = card->spriteIcon.Get(), shine = card->spriteShine.Get();
      lit = Lit(card->containersParticles);
    }
    EXPECT_EQ(Key(title), c.title);
    EXPECT_EQ(icon->SpriteName(), c.sprite);
    EXPECT_TRUE(icon->GetGameObject()->ActiveSelf());
    EXPECT_EQ(lit, c.sparkles) << "one size's sparkles, the others hidden";
    EXPECT_EQ(shine->GetColor(), c.shine);
  }
  // A double pack looks as its single size.
  EXPECT_EQ(UIShopItemDiamondPack::SizeOf(static_cast<int32_t>(EnumDiamondPackTypes::largeDouble)),
            UIShopItemDiamondPack::SizeOf(static_cast<int32_t>(EnumDiamondPackTypes::large)));
}

TEST_F(ShopPackCardLooks, ADoubleOfferShowsWasAndNowWithTheBonusUnderItsOwnTitleAndNoPicture) {
  const Testing::ShopTestVip vip({{BonusType::AdditionalDiamondsFromOffersPercentage, 10}});
  auto* card = Make<UIShopItemDiamondPack>(UIShopItemsController::DiamondPackTemplate);
  // The 240 is the doubled amount and the 120 the single one; each gets the VIP bonus on its own.
  card->Setup(SpecialOfferLocation::NewSpecialOfferPopup, static_cast<int32_t>(EnumDiamondPackTypes::smallDouble), 240,
              false, true, 120);
  EXPECT_EQ(Key(card->labelTitle), "ID_DOUBLE_OFFER");
  EXPECT_TRUE(card->containerDoubleOffer->ActiveSelf());
  // The ordinary amount and the pack picture give way to the was and now amounts, so both must be
  // hidden.
  EXPECT_FALSE(card->containerQuantityDetails->ActiveSelf());
  EXPECT_FALSE(card->spriteIcon->GetGameObject()->ActiveSelf());
  EXPECT_EQ(Text(card->labelIsNow), "260") << "240 + 24, down to a multiple of 5";
  // 120 plus 12 is 132, which drops to 130.
  EXPECT_EQ(Text(card->labelWas), "130");
  EXPECT_EQ(card->spriteBackgroundFrame->GetColor(), card->colorBackgroundFrame);
  // Between the two amounts, its left-pointing picture mirrored: it points from was to now.
  const Engine::Transform* arrow = card->containerDoubleOffer->GetTransform()->Find("Arrow");
  // Found by name in the template, so renaming that object there would make this null.
  ASSERT_NE(arrow, nullptr);
  // World positions are compared, so the order holds on screen even if the parts have different
  // parents.
  EXPECT_LT(card->labelWas->GetTransform()->Position().x, arrow->Position().x);
  EXPECT_LT(arrow->Position().x, card->labelIsNow->GetTransform()->Position().x);
  EXPECT_LT(arrow->LossyScale().x, 0) << "the arrow points at the old amount";
}

TEST_F(ShopPackCardLooks, AStorePriceNotYetSentShowsTheNoPriceObjectUntilThePricesArrive) {
  auto* diamonds = Make<UIShopItemDiamondPack>(UIShopItemsController::DiamondPackTemplate);
  auto* rubies = Make<UIShopItemRubyPack>(UIShopItemsController::RubyPackTemplate);
  diamonds->Setup(SpecialOfferLocation::Shop, static_cast<int32_t>(EnumDiamondPackTypes::small), 100, false, false, 0);
  rubies->Setup(SpecialOfferLocation::Shop, static_cast<int32_t>(EnumRubiesPackTypes::largeRubies));
  // The ruby amount is already there without any store answer; only the price has to wait.
  EXPECT_EQ(Text(rubies->labelCaption), "100");
  for (auto [price, none] : {std::pair{diamonds->labelPrice, diamonds->containerNoPrice},
                             std::pair{rubies->labelPrice, rubies->containerNoPrice}}) {
    EXPECT_FALSE(price->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(none->ActiveSelf());
  }
  // The prices are stored before the event is raised, because the cards read them when it arrives.
  Store::SetInappInited("Kestrune_DiamondsSmallPack", {"1.99 EUR", "€1.99", "EUR"});
  Store::SetInappInited(IAPManager::ProductId(EnumRubiesPackTypes::largeRubies), {"9.99 EUR", "€9.99", "EUR"});
  Store::InitPurchasesSucceeded().Raise();
  // Of the three strings given for a product, the card shows the second, the one with the currency
  // sign.
  EXPECT_EQ(Text(diamonds->labelPrice), "€1.99");
  EXPECT_EQ(Text(rubies->labelPrice), "€9.99");
  for (auto [price, none] : {std::pair{diamonds->labelPrice, diamonds->containerNoPrice},
                             std::pair{rubies->labelPrice, rubies->containerNoPrice}}) {
    EXPECT_TRUE(price->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(none->ActiveSelf());
  }
}

TEST_F(ShopPackCardLooks, TheListsBestOfferAndMostPopularPlacesCarryTheirRibbons) {
  auto* best = Make<UIShopItemDiamondPack>(UIShopItemsController::DiamondPackTemplate);
  auto* plain = Make<UIShopItemDiamondPack>(UIShopItemsController::DiamondPackTemplate);
  // Has to be set before Setup, which decides on the ribbon. EnableMostPopular, in contrast, works
  // on a card already set up.
  best->isBestOffer = true;
  best->Setup(SpecialOfferLocation::Shop, 1, 500, false, false, 0);
  plain->Setup(SpecialOfferLocation::Shop, 2, 1200, false, false, 0);
  EXPECT_TRUE(best->badgeBestOffer->ActiveSelf());
  EXPECT_FALSE(best->badgeMostPopular->ActiveSelf());
  EXPECT_FALSE(plain->badgeBestOffer->ActiveSelf());
  plain->EnableMostPopular();
  EXPECT_TRUE(plain->badgeMostPopular->ActiveSelf());
}

TEST_F(ShopPackCardLooks, AVipLevelChangeRewritesTheDiamondsWithTheNewBonus) {
  auto* card = Make<UIShopItemDiamondPack>(UIShopItemsController::DiamondPackTemplate);
  // Set up before the bonus exists, so the caption starts at the plain 1,000.
  card->Setup(SpecialOfferLocation::Shop, 0, 1000, false, false, 0);
  EXPECT_EQ(Text(card->labelCaption), "1,000");
  // The bonus alone does not touch a card already shown. The event raised next makes it rewrite
  // the caption: 1000 plus 10% is 1,100.
  const Testing::ShopTestVip vip({{BonusType::AdditionalDiamondsFromOffersPercentage, 10}});
  VipManager::OnLevelChange.Raise();
  EXPECT_EQ(Text(card->labelCaption), "1,100");
}

TEST_F(ShopPackCardLooks, ASkipTokenPackPaysOnlyWithEnoughDiamondsAndFliesToTheMediumCardsBalance) {
  // Ids 0, 1 and 2 are the small, medium and large packs, and the medium one carries the balance
  // box.
  UIShopItemSkipTokens* cards[3];
  for (int32_t id = 0; id < 3; ++id) {
    cards[id] = Make<UIShopItemSkipTokens>(UIShopItemsController::SkipTokensTemplate);
    cards[id]->Setup(SpecialOfferLocation::Shop, id, EnumShopLocation::MainMenu);
  }
  for (int32_t id = 0; id < 3; ++id) {
    SCOPED_TRACE(id);
    EXPECT_EQ(cards[id]->containerCurrentValue->ActiveSelf(), id == 1) << "only the medium card shows the balance";
    EXPECT_EQ(cards[id]->quantityInPack, shop->GetSkipTokensInPack(id));
    EXPECT_EQ(Text(cards[id]->labelPrice), std::to_string(shop->GetSkipTokensPackCost(id)));
  }
  // The same medium pack opened as a popup: the place decides about the balance box as well as the
  // size.
  auto* away = Make<UIShopItemSkipTokens>(UIShopItemsController::SkipTokensTemplate);
  away->Setup(SpecialOfferLocation::Shop, 1, EnumShopLocation::Popup);
  EXPECT_FALSE(away->containerCurrentValue->ActiveSelf()) << "not in a shop over another screen";

  UIShopItemSkipTokens* medium = cards[1];
  // One diamond short of the price, so the purchase must leave both the tokens and the diamonds as
  // they are.
  wallet->SetDiamonds(int64_t{medium->packCost - 1}, "test");
  medium->TryToBuy();
  EXPECT_FLOAT_EQ(wallet->SkipTokens(), 0) << "too few diamonds: the tap is ignored";
  EXPECT_EQ(wallet->Diamonds(), medium->packCost - 1);

  // Exactly the price is enough and leaves the wallet at 0.
  wallet->SetDiamonds(int64_t{medium->packCost}, "test");
  medium->TryToBuy();
  EXPECT_EQ(wallet->Diamonds(), 0);
  EXPECT_FLOAT_EQ(wallet->SkipTokens(), static_cast<float>(medium->quantityInPack));
  // Reads the save itself and not the wallet, so tokens held only in memory would fail here.
  EXPECT_FLOAT_EQ(Save().GetFloatFromCore(SharedManager::SkipTokensSaveKey, 0), static_cast<float>(medium->quantityInPack))
      << "saved at once";
  // The balance box counts a second later, once the tokens have flown in.
  EXPECT_EQ(Text(medium->labelCurrentValue), "0");
  // Two steps to 1.1 seconds around the one-second mark: at 0.5 the box still reads 0 although the
  // wallet already holds the tokens, and after 0.6 more it shows the full pack.
  host->StepSeconds(0.5);
  EXPECT_EQ(Text(medium->labelCurrentValue), "0");
  host->StepSeconds(0.6);
  EXPECT_EQ(Text(medium->labelCurrentValue), std::to_string(medium->quantityInPack));
}

}  // namespace
}  // namespace Quenthal
