// The special offer card and its reward slots: the diamonds a slot shows
// with the VIP bonus and after a VIP change, the chest-count badge, the
// ruby pictures' sizes, the hero picture a welcome offer adds with its
// length and layout, the second diamond slot's quantity at the checkout,
// the time left and its last chance, and the discount badge.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/popups/VARNPopupManager.h"
#include "app/widgets/icons/ItemIcon.h"
#include "core/localization/TextMeshOutline.h"
#include "engine/text/TextCase.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/SlicedSprite.h"
#include "engine/ui/Sprite.h"
#include "game/content/ItemIconPrefabs.h"
#include "game/content/RewardIconPrefabs.h"
#include "screens/engagement/vip/VipManager.h"
#include "screens/shop/ShopManager.h"
#include "screens/shop/UIShopItemSpecialOffer.h"
#include "screens/shop/UIShopItemsController.h"
#include "screens/shop/UISpecialOfferRewardSlot.h"
#include "tests/screens/shop/ShopOfferCardsFixture.h"
#include "tests/screens/shop/ShopTestVip.h"

namespace Quenthal {
namespace {

// The pack id chooses the slot's picture. Ids without a picture are accepted here too, and one
// test uses that on purpose.
SpecialOfferContentSlot Currency(EnumCurrencyType currency, int32_t quantity, const char* pack) {
  SpecialOfferContentSlot slot;
  slot.contentType = SpecialOfferSlotContentType::VirtualCurrency;
  slot.currencyType = currency;
  slot.quantity = quantity;
  slot.graphicPackId = pack;
  return slot;
}

// A chest slot needs no pack id, since its look follows from the chest type.
SpecialOfferContentSlot Chests(EnumChestType chest, int32_t quantity) {
  SpecialOfferContentSlot slot;
  slot.contentType = SpecialOfferSlotContentType::Chest;
  slot.chestType = chest;
  slot.quantity = quantity;
  return slot;
}

// Cards are made from the shop list's own template and filled through Setup, so the tests see the
// slots a real card would build. Time left and checkout come from the base fixture's shop and
// checkout objects.
class ShopSpecialOfferCard : public Testing::ShopOfferCardsFixture {
 protected:
  UIShopItemSpecialOffer* Card(EnumSpecialOffers type, std::vector<SpecialOfferContentSlot> slots,
                               int32_t discount = 0, int32_t shopItemId = 0) {
    auto* card = Make<UIShopItemSpecialOffer>(UIShopItemsController::SpecialOfferTemplate);
    EXPECT_NE(card, nullptr);
    // The offer type goes in twice, as the first and the fourth argument. The second argument is
    // the location, and zero is not the popup, so these cards don't run the popup's breathing
    // motion.
    card->Setup(static_cast<int32_t>(type), 0, shopItemId, static_cast<int32_t>(type), 3600, 0, 0, 0, discount,
                std::move(slots));
    return card;
  }
  UISpecialOfferRewardSlot* Slot(UIShopItemSpecialOffer* card, size_t i) {
    // Uses at(), so an index past the card's slots throws instead of reading beyond the list.
    return card->rewardSlotsController.at(i).Get();
  }
  static int LitParticles(const UISpecialOfferRewardSlot& slot) {
    int lit = 0;
    // An entry stays null until its particles are first needed, so only those that were made and
    // are active count.
    for (const auto& p : slot.particles) lit += p && p->ActiveSelf() ? 1 : 0;
    return lit;
  }
  static std::string Amount(const UISpecialOfferRewardSlot* slot) {
    return slot->lableVcQuantity->labelController.nonLocalizedText;
  }
};

TEST_F(ShopSpecialOfferCard, DiamondSlotsShowTheVipBonusRoundedDownToFives) {
  // A bonus of 3 percent on 999 gives 1028.97, which goes down to 1025, while 1000 gives exactly
  // 1030 and stays. Rounding to the nearest five would show 1,030 in both cases.
  const struct {
    float bonus;
    int32_t quantity;
    const char* shown;
  } cases[] = {{10, 1000, "1,100"}, {3, 1000, "1,030"}, {3, 999, "1,025"}, {0, 1000, "1,000"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.shown);
    // Lives for one pass of the loop, so each card is set up under its own bonus.
    const Testing::ShopTestVip vip({{BonusType::AdditionalDiamondsFromOffersPercentage, c.bonus}});
    UIShopItemSpecialOffer* card =
        Card(EnumSpecialOffers::offerNewLandSpender1, {Currency(EnumCurrencyType::Diamonds, c.quantity, "large")});
    EXPECT_EQ(Amount(Slot(card, 0)), c.shown);
    // The slot keeps the plain quantity beside the text with the bonus, and a later VIP change
    // starts from it.
    EXPECT_EQ(Slot(card, 0)->vcQuantity, c.quantity);
  }
}

TEST_F(ShopSpecialOfferCard, AVipChangeRecomputesTheDiamondsFromTheKeptQuantity) {
  UISpecialOfferRewardSlot* slot = nullptr;
  {
    const Testing::ShopTestVip vip({{BonusType::AdditionalDiamondsFromOffersPercentage, 10}});
    slot = Slot(Card(EnumSpecialOffers::offerNewLandSpender1, {Currency(EnumCurrencyType::Diamonds, 1000, "small")}), 0);
    ASSERT_EQ(Amount(slot), "1,100");
  }
  const Testing::ShopTestVip higher({{BonusType::AdditionalDiamondsFromOffersPercentage, 20}});
  // The new bonus doesn't reach the slot by itself; this event makes it recompute. From the kept
  // 1000 a bonus of 20 percent gives 1200, whereas from the shown 1100 it would give 1320.
  VipManager::OnLevelChange.Raise();
  EXPECT_EQ(Amount(slot), "1,200") << "from 1,000 kept, not from the 1,100 shown";
  // A gold slot ignores the change.
  UISpecialOfferRewardSlot* gold =
      Slot(Card(EnumSpecialOffers::offerNewLandSpender2, {Currency(EnumCurrencyType::Gold, 500, "goldPack")}), 0);
  // The 20 percent bonus is still active here, so a gold slot that listened would show 600.
  VipManager::OnLevelChange.Raise();
  EXPECT_EQ(Amount(gold), "500");
  EXPECT_EQ(gold->spriteVcIcon->SpriteName(), "iconCurrencyGold");
}

TEST_F(ShopSpecialOfferCard, OnlyChestCountsTwoToFiveShowABadge) {
  // The cases sit on both sides of each limit: 1 and 6 show no badge, 2 and 5 do.
  const struct {
    int32_t count;
    bool badge;
  } cases[] = {{1, false}, {2, true}, {5, true}, {6, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.count);
    UISpecialOfferRewardSlot* slot =
        Slot(Card(EnumSpecialOffers::offerNewLandSpender1, {Chests(EnumChestType::BigItems, c.count)}), 0);
    EXPECT_EQ(slot->spriteQuantityBadge->GetGameObject()->ActiveSelf(), c.badge);
    if (c.badge) {
      // The count is part of the sprite's name, so a count of 5 asks for "quantityBadge5".
      EXPECT_EQ(slot->spriteQuantityBadge->SpriteName(), "quantityBadge" + std::to_string(c.count));
    }
    EXPECT_TRUE(slot->containerGuaranteedItemsLabels->ActiveSelf());
    EXPECT_EQ(slot->shownParticles, RewardSlotParticles::ChestBigItems);
  }
}

TEST_F(ShopSpecialOfferCard, RubyPacksTakeTheirPicturesSizesAndParticles) {
  // The pack id and the picture don't share a name in every case: "monstrous" uses the large
  // picture. Scale and height go with the pack, since the pictures differ in size.
  const struct {
    const char* pack;
    const char* picture;
    float scale, y;
    RewardSlotParticles particles;
  } cases[] = {{"monstrous", "shopRubyPackLarge", 0.6f, 50, RewardSlotParticles::RubyLarge},
               {"small", "shopRubyPackSmall", 0.6f, 40, RewardSlotParticles::RubySmall},
               {"medium", "shopRubyPackMedium", 0.7f, 45, RewardSlotParticles::RubyMedium}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.pack);
    UISpecialOfferRewardSlot* slot =
        Slot(Card(EnumSpecialOffers::offerNewLandSpender1, {Currency(EnumCurrencyType::Rubies, 300, c.pack)}), 0);
    const Engine::Transform* icon = slot->spriteRewardIcon->GetTransform();
    EXPECT_EQ(slot->spriteRewardIcon->SpriteName(), c.picture);
    EXPECT_FLOAT_EQ(icon->LocalScale().x, c.scale);
    EXPECT_FLOAT_EQ(icon->LocalPosition().y, c.y);
    EXPECT_EQ(slot->shownParticles, c.particles);
    // The enum's value is the index into the particles list and also the number in the object's
    // name, so reordering the enum affects both.
    const Engine::GameObject* shown = slot->particles[static_cast<size_t>(c.particles)].Get();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->GetTransform()->Parent(), slot->containerParticles.Get());
    EXPECT_EQ(shown->Name(), "Particles" + std::to_string(static_cast<int32_t>(c.particles)));
    EXPECT_EQ(LitParticles(*slot), 1);
  }
}

// A slot makes only the particles and icon it shows; set up again, it hides
// what it showed before and reuses what it made.
TEST_F(ShopSpecialOfferCard, ASlotSetUpAgainShowsOnlyItsNewContentAndMakesEachPartOnce) {
  // The item's icon is made from these templates when a slot first needs it, so they have to be
  // registered before SetupItem runs.
  RegisterRewardIconTemplates();
  RegisterItemIconTemplate();
  UISpecialOfferRewardSlot* slot =
      Slot(Card(EnumSpecialOffers::offerNewLandSpender1, {Currency(EnumCurrencyType::Rubies, 300, "small")}), 0);
  EXPECT_EQ(slot->containerRewardItem.Get(), nullptr);
  EXPECT_EQ(slot->containerRewardSkin.Get(), nullptr);
  EXPECT_EQ(slot->containerRewardResource.Get(), nullptr);
  // Kept to compare addresses later: the same pointer proves that the particles were reused and
  // not made again.
  const Engine::GameObject* ruby = slot->particles[static_cast<size_t>(RewardSlotParticles::RubySmall)].Get();
  ASSERT_NE(ruby, nullptr);

  slot->SetupItem(EnumClass::Mage, EnumItemRarity::Epic, EnumItemType::Weapon, 2);
  EXPECT_EQ(slot->shownParticles, RewardSlotParticles::ItemEpic);
  EXPECT_EQ(LitParticles(*slot), 1);
  EXPECT_FALSE(ruby->ActiveSelf());
  const ItemIcon* item = slot->containerRewardItem.Get();
  ASSERT_NE(item, nullptr);
  EXPECT_TRUE(item->GetGameObject()->ActiveInHierarchy());
  EXPECT_EQ(item->GetTransform()->Parent(), slot->GetTransform());
  // The slight negative z puts the icon in front of the slot's own parts.
  EXPECT_EQ(item->GetTransform()->LocalPosition(), (Engine::Vector3{0, 10, -0.1f}));
  EXPECT_FLOAT_EQ(item->GetTransform()->LocalScale().x, 0.6f);
  // The slot's tweens have to be told about the icon, because it didn't exist when the slot was
  // created.
  EXPECT_EQ(slot->tweensController->itemIcon.Get(), item->GetTransform());

  slot->SetupCurrency("shopRubyPackSmall", "ID_SHOP_VC_RUBIES_0");
  EXPECT_EQ(slot->particles[static_cast<size_t>(RewardSlotParticles::RubySmall)].Get(), ruby);
  EXPECT_TRUE(ruby->ActiveSelf());
  EXPECT_EQ(LitParticles(*slot), 1);
  // Two children after three setups: the small ruby particles and the epic item ones. The return
  // to rubies added no third.
  EXPECT_EQ(slot->containerParticles->ChildCount(), 2);
  EXPECT_FALSE(item->GetGameObject()->ActiveSelf());
  slot->SetupItem(EnumClass::Mage, EnumItemRarity::Epic, EnumItemType::Weapon, 2);
  // The second item setup finds the icon from the first. The skin's part was never asked for, so
  // it is still unmade.
  EXPECT_EQ(slot->containerRewardItem.Get(), item);
  EXPECT_EQ(slot->containerRewardSkin.Get(), nullptr);
}

TEST_F(ShopSpecialOfferCard, InThePopupAPictureBreathesATenthPastTheSizeItsSlotGaveIt) {
  const struct {
    SpecialOfferContentSlot slot;
    float fitted;
  } cases[] = {{Chests(EnumChestType::ClassWarrior, 1), 0.65f},
               {Currency(EnumCurrencyType::Diamonds, 1000, "large"), 0.8f}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.fitted);
    auto* card = Make<UIShopItemSpecialOffer>(UIShopItemsController::SpecialOfferTemplate);
    ASSERT_NE(card, nullptr);
    const auto type = static_cast<int32_t>(EnumSpecialOffers::offerNewLandSpender1);
    // The popup location is what makes the pictures breathe. In the other tests the location is
    // zero.
    card->Setup(type, static_cast<int32_t>(SpecialOfferLocation::NewSpecialOfferPopup), 0, type, 3600, 0, 0, 0, 0,
                {c.slot});
    const Engine::Transform* icon = Slot(card, 0)->spriteRewardIcon->GetTransform();
    ASSERT_FLOAT_EQ(icon->LocalScale().x, c.fitted);
    float largest = 0;
    // Samples three seconds in steps of a tenth and keeps the largest scale. A sample may just
    // miss the peak, which the tolerance of 0.01 below allows for. The chest should reach 0.65
    // times 1.1, or 0.715, and the diamonds 0.88.
    for (int i = 0; i < 30; ++i) {
      host->StepSeconds(0.1);
      largest = std::max(largest, icon->LocalScale().x);
    }
    // A full 1.1 would spread a fitted chest over the slots beside it.
    EXPECT_NEAR(largest, c.fitted * 1.1f, 0.01f);
    EXPECT_FLOAT_EQ(icon->LocalScale().z, 1);
  }

  // A slot set up again in mid-breath breathes from its own size, not from
  // where the last breath had grown it to (an item's picture has no fit that
  // would put it back). The slot's item card comes from the pool's rows.
  RegisterRewardIconTemplates();
  RegisterItemIconTemplate();
  auto* card = Make<UIShopItemSpecialOffer>(UIShopItemsController::SpecialOfferTemplate);
  ASSERT_NE(card, nullptr);
  const auto type = static_cast<int32_t>(EnumSpecialOffers::offerNewLandSpender1);
  card->Setup(type, static_cast<int32_t>(SpecialOfferLocation::NewSpecialOfferPopup), 0, type, 3600, 0, 0, 0, 0,
              {Chests(EnumChestType::ClassWarrior, 1)});
  UISpecialOfferRewardSlot* slot = Slot(card, 0);
  slot->SetupItem(EnumClass::Archer, EnumItemRarity::Rare, EnumItemType::Weapon, 3);
  ASSERT_TRUE(slot->tweensController && slot->tweensController->itemIcon);
  const Engine::Transform* item = slot->tweensController->itemIcon.Get();
  // Read right after the setup and before any step, so it is the size without any breath in it.
  const float rest = item->LocalScale().x;
  float largest = 0;
  // Each round stops the breath partway and sets the slot up again. If the grown size were taken
  // as the new base, the error would build up from round to round, so three rounds make it plain.
  for (int round = 0; round < 3; ++round) {
    host->StepSeconds(1.0);
    slot->SetupItem(EnumClass::Archer, EnumItemRarity::Rare, EnumItemType::Weapon, 3);
    EXPECT_FLOAT_EQ(item->LocalScale().x, rest) << "set up again, round " << round;
  }
  for (int i = 0; i < 30; ++i) {
    host->StepSeconds(0.1);
    largest = std::max(largest, item->LocalScale().x);
  }
  // After the restarts the breath still peaks at a tenth above the first resting size.
  EXPECT_NEAR(largest, rest * 1.1f, 0.01f);
}

TEST_F(ShopSpecialOfferCard, AWelcomeOfferAddsItsHeroLastAndTakesTheThreeSlotLayout) {
  UIShopItemSpecialOffer* card =
      Card(EnumSpecialOffers::welcomeOfferSmall,
           {Currency(EnumCurrencyType::Diamonds, 100, "small"), Currency(EnumCurrencyType::Gold, 500, "goldPack")});
  // Two slots go in and three come out, because the setup appends the hero. The layout is then
  // chosen from the new count, so the hero has to be added before the slots are placed.
  ASSERT_EQ(card->contentSlots.size(), 3u);
  EXPECT_EQ(card->contentSlots.back().contentType, SpecialOfferSlotContentType::Character);
  EXPECT_EQ(card->contentSlots.back().graphicPackId, "specialOfferChar_2");
  EXPECT_FLOAT_EQ(card->itemLength, 472);
  EXPECT_EQ(card->insideBackground->SpriteName(), "specialOfferBg1");
  EXPECT_TRUE(card->insideBackground->GetGameObject()->ActiveSelf());
  const float xs[] = {-150, 0, 150};
  // The three slots sit 150 apart around the middle, in the order of the contents, which puts the
  // hero on the right.
  for (size_t i = 0; i < 3; ++i) EXPECT_FLOAT_EQ(Slot(card, i)->GetTransform()->LocalPosition().x, xs[i]);
  EXPECT_FLOAT_EQ(card->outsideBorder->Dimensions().x, 1310);
  EXPECT_FLOAT_EQ(card->containerVipPoints->GetTransform()->LocalPosition().x, -218);
  UISpecialOfferRewardSlot* hero = Slot(card, 2);
  EXPECT_EQ(hero->spriteRewardIcon->SpriteName(), "specialOfferChar_2");
  // The hero is only a picture with no amount to tell, so its details are hidden while the slot
  // itself stays on.
  EXPECT_FALSE(hero->containerContentDetails->ActiveSelf());
  EXPECT_TRUE(hero->GetGameObject()->ActiveSelf());

  UIShopItemSpecialOffer* newLand =
      Card(EnumSpecialOffers::offerNewLandSpender3, {Currency(EnumCurrencyType::Diamonds, 100, "small")});
  // The background sprite is still assigned although its object is hidden for a single slot, so
  // the name can be checked either way.
  EXPECT_EQ(newLand->insideBackground->SpriteName(), "specialOfferBg3");
  EXPECT_EQ(newLand->contentSlots.size(), 1u) << "no hero";
  EXPECT_FLOAT_EQ(newLand->itemLength, 320);
  EXPECT_FALSE(newLand->insideBackground->GetGameObject()->ActiveSelf()) << "one slot hides the inside background";
}

TEST_F(ShopSpecialOfferCard, TwoDiamondSlotsPassTheSecondsQuantityAndAPackOutsideTheTableStaysHidden) {
  UIShopItemSpecialOffer* card =
      Card(EnumSpecialOffers::offerNewLandSpender1,
           {Currency(EnumCurrencyType::Diamonds, 300, "small"), Currency(EnumCurrencyType::Diamonds, 80, "huge")});
  // The checkout receives one quantity and one start position for the flying diamonds, and both
  // must come from the same slot. A sum would give 380 instead of 80.
  card->TryToBuy();
  EXPECT_EQ(checkout->quantityDiamondsInPack, 80) << "the last slot wins, no sum";
  EXPECT_EQ(checkout->diamondsAnimationPos.Get(), Slot(card, 1)->posVirtualCurrencyAnimation.Get());
  EXPECT_FALSE(Slot(card, 1)->GetGameObject()->ActiveSelf()) << "\"huge\" has no picture";
  EXPECT_EQ(Amount(Slot(card, 1)), "80") << "its quantity still reaches the slot";
}

TEST_F(ShopSpecialOfferCard, TheTimeLeftReadsInDaysHoursMinutesOrSecondsAndTheLastChanceBelowOne) {
  // Only the two largest units are shown. 90061 seconds are 1 day, 1 hour, 1 minute and 1 second,
  // of which the last two are dropped. The second unit is padded for minutes and seconds, as in
  // "1h 00m" and "1m 01s", but not for hours.
  const struct {
    float seconds;
    const char* text;
  } cases[] = {{90061, "1d 1h"}, {3600, "1h 00m"}, {59, "59s"}, {61, "1m 01s"}};
  UIShopItemSpecialOffer* card = Card(EnumSpecialOffers::offerNewLandSpender1, {});
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    // The shop holds one time per offer and this card reads the first entry. The notification then
    // makes the card fetch it, without waiting for a frame.
    shop->_timeToEndSpecialOffer = {c.seconds};
    shop->NotifyAboutTimeChange();
    EXPECT_EQ(card->currentSpecialOfferTime, c.text);
    const auto& params = card->labelAvailabilityTime->labelController.parameters;
    ASSERT_FALSE(params.empty());
    // The time goes in as a parameter of a localized text, wrapped in its colour, so the sentence
    // around it can differ by language.
    EXPECT_EQ(params[0], std::string("<color=#F61B1BFF>") + c.text + "</color>");
  }
  const std::string lastChance = Engine::ToUpper(VARNPopupManager::Localized("ID_SPECIALOFFER_LASTCHANCE"));
  // Half a second would read as "0s", so below one second the whole label is replaced by the
  // last-chance text.
  shop->_timeToEndSpecialOffer = {0.5f};
  shop->NotifyAboutTimeChange();
  EXPECT_EQ(card->labelAvailabilityTime->labelController.nonLocalizedText, lastChance);
  // Overwrites the label, so that finding the last-chance text again proves it was written anew
  // and not just left there.
  card->labelAvailabilityTime->SetTextDirectly("marker");
  shop->_timeToEndSpecialOffer.clear();
  shop->NotifyAboutTimeChange();
  EXPECT_EQ(card->labelAvailabilityTime->labelController.nonLocalizedText, lastChance) << "an index beyond the list";
}

TEST_F(ShopSpecialOfferCard, TheSameTimeTextTwiceLeavesTheLabelAlone) {
  UIShopItemSpecialOffer* card = Card(EnumSpecialOffers::offerNewLandSpender1, {});
  // Both times cut down to 125 seconds and so give the same text, 2 minutes and 5 seconds. The
  // card compares texts, not times, before it touches the label.
  shop->_timeToEndSpecialOffer = {125.9f};
  shop->NotifyAboutTimeChange();
  card->labelAvailabilityTime->SetTextDirectly("marker");
  shop->_timeToEndSpecialOffer = {125.2f};
  shop->NotifyAboutTimeChange();
  // The marker survives only if the second notification wrote nothing. This spares the label a
  // rebuild when the fraction of a second is all that changed.
  EXPECT_EQ(card->labelAvailabilityTime->labelController.nonLocalizedText, "marker");
}

TEST_F(ShopSpecialOfferCard, DiscountZeroHidesTheBadgeAPositiveOneShowsIt) {
  EXPECT_FALSE(Card(EnumSpecialOffers::offerNewLandSpender1, {}, 0)->containerDiscount->ActiveSelf());
  UIShopItemSpecialOffer* card = Card(EnumSpecialOffers::offerNewLandSpender1, {}, 25);
  EXPECT_TRUE(card->containerDiscount->ActiveSelf());
  // The number is passed on without a percent sign, as the label's first parameter.
  EXPECT_EQ(card->labelDiscount->labelController.parameters.at(0), "25");
  // Only zero hides the badge. A negative value is ignored, so the badge stays as the 25 before it
  // left it.
  card->SetDiscount(-3);
  EXPECT_TRUE(card->containerDiscount->ActiveSelf()) << "a negative discount changes nothing";
}

}  // namespace
}  // namespace Quenthal
