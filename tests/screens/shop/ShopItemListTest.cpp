// The shop's list: which sections a region, the story levels and the remote
// switches leave, where the first offer card and the chests sit, the direct
// deals before a set exists, the saved rewards of an active subscription,
// the starting offset, and the offers' removal after a purchase.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "screens/shop/DirectDealsManager.h"
#include "screens/shop/ShopPopupTweens.h"
#include "screens/shop/UIShopItemChest.h"
#include "screens/shop/UIShopItemDiamondPack.h"
#include "screens/shop/UIShopItemSkipTokens.h"
#include "screens/shop/UIShopItemSpecialOffer.h"
#include "screens/shop/UIShopItemSubscription.h"
#include "screens/shop/UIShopShortcutButton.h"
#include "screens/shop/UIShopShortcutButtonsController.h"
#include "sdk/store/Store.h"
#include "tests/screens/shop/ShopListFixture.h"

namespace {

using namespace Quenthal;
using Section = ShopSection;

// Drives the list through whole builds and checks the cards, section lengths, start positions and
// scroll offset that result. The fixture's helpers change the inputs first (offers, region, party,
// parts of the document), then Build() opens the list at a location and a tab. Sections follow one
// another, so a section that is empty or removed moves those after it, and most position checks
// are sums of lengths, gaps and the 130 margin. The last tests remove offers during or after a
// build. There the shop manager gives up the offer first and the list follows over several frames.
class ShopList : public Testing::ShopListFixture {};

TEST_F(ShopList, ARestrictedRegionOverTheHubKeepsOnlyTheFreeDiamondsWithTheirGap) {
  Offers({3});
  // The restriction is set before the build, which decides section by section what to leave out.
  // The offer registered above therefore never gets a card.
  Restricted();
  // The free pack asks for the incentive popup only while the remote switch allows it.
  remote.remote["_GAME_RATE_FB_IN_FREE_DIAMONDS_SHOP_ENABLED"] = "true";
  Build(Location::MainMenu, Tab::SpecialOffers);
  EXPECT_EQ(list->itemsSpecialOffer.size(), 0u);
  EXPECT_EQ(list->lengthGroupSpecialOffers, 0);
  EXPECT_EQ(list->itemsSubscriptions.size(), 0u);
  EXPECT_EQ(list->itemsRubyPack.size(), 0u);
  ASSERT_EQ(list->itemsDiamondPack.size(), 1u) << "the free pack alone";
  EXPECT_TRUE(list->itemsDiamondPack[0]->useIncentivePopup);
  // The diamonds' length includes the gap of 42 after the card even when it is the only one. The
  // chest section, in contrast, ends without a gap.
  EXPECT_FLOAT_EQ(list->lengthGroupDiamonds, list->itemsDiamondPack[0]->itemLength + 42) << "its gap stays";
  EXPECT_EQ(list->diamondOffersQuantity, 1);
  EXPECT_GT(list->itemsChest.size(), 0u);
  EXPECT_EQ(list->itemsGoldPack.size(), 3u);
}

// The list spreads its work over frames: every card, the offers' too, in a
// frame of its own.
TEST_F(ShopList, EveryCardComesInAFrameOfItsOwn) {
  Offers({3, 3});
  StoryManager::SetLastPassedLevelMain(60);
  // Counts the cards of all nine lists together, so two cards made in one frame are noticed even
  // when they belong to different sections.
  const auto cards = [&] {
    return list->itemsSpecialOffer.size() + list->itemsEventSpecialOffer.size() + list->itemsSubscriptions.size() +
           list->itemsDirectDeals.size() + list->itemsDiamondPack.size() + list->itemsChest.size() +
           list->itemsGoldPack.size() + list->itemsRubyPack.size() + list->itemsSkipTokens.size();
  };
  screen->currentPopupLocation = Location::MainMenu;
  // Called directly and not through Build(), because the state between the frames is what this
  // test looks at.
  list->SetShopItems(Tab::SpecialOffers);
  EXPECT_LE(list->itemsSpecialOffer.size(), 1u) << "the second offer waits for its frame";
  size_t before = cards();
  int frames = 0;
  // The limit of 400 frames ends the loop if the list never finishes. The check after the loop
  // then reports it.
  while (list->IsBuilding() && frames < 400) {
    host->Step();
    ++frames;
    EXPECT_LE(cards(), before + 1) << "frame " << frames;
    before = cards();
  }
  EXPECT_FALSE(list->IsBuilding());
  EXPECT_GT(cards(), 10u) << "every section built";
  EXPECT_EQ(list->itemsSpecialOffer.size(), 2u);
  // One frame per card, less one: the first card may already be made by SetShopItems() itself,
  // before the first counted step.
  EXPECT_GE(static_cast<size_t>(frames), cards() - 1);
}

// A saved list of twenty thousand offers, every one of them the data set's
// two: the shop opens with each offer's card once.
TEST_F(ShopList, ASavedListOfTwentyThousandOffersShowsEachOfferOnce) {
  Offers({});
  std::string saved;
  // Produces "0,86400,1,86400,0,86400" and so on: pairs of an offer id and a number, with the ids
  // alternating between 0 and 1. Only the first pair has no comma before it.
  for (int i = 0; i < 20'000; ++i) saved += std::string(i ? "," : "") + std::to_string(i % 2) + ",86400";
  Save().SetStringFromCore(ShopManager::SpecialOffersKey, saved);
  // A start on that save: a manager that has not read the list yet.
  shop = Engine::GameObject::Create("Shop2")->AddComponent<ShopManager>();
  screen->currentPopupLocation = Location::MainMenu;
  // Each distinct offer costs a frame, a repeated one must not. With a card for every saved entry
  // the 400 frames below would run out long before the list was done.
  list->SetShopItems(Tab::SpecialOffers);
  for (int frames = 0; list->IsBuilding() && frames < 400; ++frames) host->Step();
  EXPECT_FALSE(list->IsBuilding());
  ASSERT_EQ(list->itemsSpecialOffer.size(), 2u);
  // The offers keep the order in which the save first names them.
  EXPECT_EQ(list->itemsSpecialOffer[0]->shopItemId, 0);
  EXPECT_EQ(list->itemsSpecialOffer[1]->shopItemId, 1);
  EXPECT_EQ(list->specialOffersQuantity, 2);
}

TEST_F(ShopList, ARestrictedPopupOnRubiesStillShowsTheThreeRubyPacksAndNothingElse) {
  Restricted();
  // The same restriction over the hub leaves no ruby packs. It is the popup opened on rubies that
  // still gets them.
  Build(Location::Popup, Tab::Rubies);
  EXPECT_EQ(list->itemsRubyPack.size(), 3u);
  EXPECT_EQ(list->rubyOffersQuantity, 3);
  EXPECT_EQ(list->itemsDiamondPack.size() + list->itemsChest.size() + list->itemsGoldPack.size(), 0u);
  EXPECT_FLOAT_EQ(list->scrollStartPosRubies, 130) << "the only section starts at the left margin";
  // Sections without cards must have their containers switched off as well, so that nothing else
  // standing in them is seen.
  for (size_t i = 1; i < kShopSectionCount; ++i)
    EXPECT_EQ(list->containers[i]->GetGameObject()->ActiveSelf(), static_cast<Section>(i) == Section::Rubies)
        << "section " << i;
}

TEST_F(ShopList, BelowStoryLevelThreeThereIsNoSubscriptionSection) {
  // Both sides of the limit: 2 is the last level without the section, 3 the first with it.
  for (const int32_t level : {2, 3}) {
    SCOPED_TRACE(level);
    StoryManager::SetLastPassedLevelMain(level);
    Build(Location::MainMenu, Tab::Diamonds);
    EXPECT_EQ(list->itemsSubscriptions.size(), level >= 3 ? 1u : 0u);
    EXPECT_EQ(list->lengthGroupSubscriptions > 0, level >= 3);
  }
}

TEST_F(ShopList, TheSkipTokenSwitchEmptiesOnlyThePopupShopOnSkipTokens) {
  // Written in capitals, so the switch has to be understood in that form as well as in lower case.
  remote.remote["_GAME_SKIP_TOKENS_IN_SHOP_ENABLED"] = "FALSE";
  Build(Location::Popup, Tab::SkipTokens);
  EXPECT_EQ(list->itemsSkipTokens.size(), 0u);
  EXPECT_FLOAT_EQ(list->totalLengthWithoutSpecialOffers, 130) << "nothing but the margin";

  StoryManager::SetLastPassedLevelMain(60);
  // The switch is still off from the first half. The three packs appear all the same, because over
  // the hub it does not apply.
  Build(Location::MainMenu, Tab::Diamonds);
  ASSERT_EQ(list->itemsSkipTokens.size(), 3u) << "reward level 60 over the hub";
  // Index 1 is the medium pack. The loop compares it with itself too, which does no harm.
  for (const auto& card : list->itemsSkipTokens)
    EXPECT_EQ(card->currentValueIcon.Get(), list->itemsSkipTokens[1]->currentValueIcon.Get())
        << "every pack flies to the medium pack's balance";
}

TEST_F(ShopList, ALoneFirstOfferSitsByItsNumberOfSlotsAndTheNextIsCentredAfterIt) {
  // The welcome offer's card adds the hero's picture to the offer's own
  // slots; the place goes by the card's slots, so that its left edge stays
  // at the section's start.
  const struct {
    // own is the number of slots the offer brings, cardSlots that number plus one for the picture,
    // and x the expected centre of the first card.
    int32_t own, cardSlots;
    float x;
  } cases[] = {{1, 2, 158}, {2, 3, 230}, {3, 4, 304}, {4, 5, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.own);
    // Takes out the two offers of the previous pass, so that each pass builds exactly two cards.
    shop->RemoveSpecialOfferByID(EnumSpecialOffers::welcomeOfferSmall);
    shop->RemoveSpecialOfferByID(EnumSpecialOffers::welcomeOfferBig);
    Offers({c.own, 3});
    Build(Location::MainMenu, Tab::SpecialOffers);
    ASSERT_EQ(list->itemsSpecialOffer.size(), 2u);
    const UIShopItemSpecialOffer* first = list->itemsSpecialOffer[0].Get();
    const UIShopItemSpecialOffer* second = list->itemsSpecialOffer[1].Get();
    // Counts the slots without the hero's picture, to make sure the fixture gave the offer the
    // number of slots the case asks for.
    const auto own = std::count_if(first->contentSlots.begin(), first->contentSlots.end(), [](const auto& slot) {
      return slot.contentType != SpecialOfferSlotContentType::Character;
    });
    EXPECT_EQ(own, c.own);
    EXPECT_EQ(first->rewardSlotsController.size(), static_cast<size_t>(c.cardSlots));
    EXPECT_FLOAT_EQ(X(first), c.x);
    // A card with five slots is centred on 0, so half of it lies left of the section's start and
    // the edge check does not hold for it.
    if (c.x > 0) {
      EXPECT_LE(X(first) - first->itemLength * 0.5f, 0) << "the card's left edge at the section's start";
      // The left edge may lie at most 10 before the start. For x = 158 this means a card between
      // 316 and 336 long.
      EXPECT_GE(X(first) - first->itemLength * 0.5f, -10);
    }
    // The second card goes by the first one's length, not by its x, so it is placed the same way
    // in all four cases.
    EXPECT_FLOAT_EQ(X(second), first->itemLength + 55 + second->itemLength * 0.5f);
    EXPECT_FLOAT_EQ(list->lengthGroupSpecialOffers, first->itemLength + 55 + second->itemLength);
    EXPECT_FLOAT_EQ(list->ScrollStartPosSubscriptions(), 130 + list->lengthGroupSpecialOffers + 100)
        << "the next section starts after the offers and the gap";
  }
}

TEST_F(ShopList, AClassChestOutsideThePartyOrLockedIsHiddenYetCounted) {
  // Six entries, deliberately not in the order of their ids: 9 comes before 7. The cards below
  // must follow the order of the document.
  Replace("chests", R"([{"itemId":0,"priceVirtualCurrency":150},{"itemId":3,"priceVirtualCurrency":60},)"
                    R"({"itemId":4,"priceVirtualCurrency":120},{"itemId":5,"priceVirtualCurrency":120},)"
                    R"({"itemId":9,"priceVirtualCurrency":120},{"itemId":7,"priceVirtualCurrency":25000}])");
  Party(EnumClass::WeaponShield, EnumClass::Archer, EnumClass::Mage);
  // The archer is in the party, so being a member is not enough. A class chest needs its class to
  // be unlocked as well.
  CharactersManager::GetCharacterInfo(EnumClass::Archer).state = 0;
  Build(Location::Popup, Tab::Chests);
  EXPECT_EQ(list->chestOffersQuantity, 6) << "every entry counts";
  ASSERT_EQ(list->itemsChest.size(), 3u) << "id 3 never, the locked archer and the assassin outside the party not";
  // From one card's centre to the next: its length plus the gap of 42. Hidden chests take no step,
  // so the three cards stand side by side.
  const float step = list->itemsChest[0]->itemLength + 42;
  EXPECT_EQ(list->itemsChest[0]->chestType, EnumChestType::SmallItems);
  EXPECT_FLOAT_EQ(X(list->itemsChest[0].Get()), 114);
  EXPECT_EQ(list->itemsChest[1]->chestType, EnumChestType::ClassWarrior);
  EXPECT_FLOAT_EQ(X(list->itemsChest[1].Get()), 114 + step);
  EXPECT_EQ(list->itemsChest[2]->chestType, EnumChestType::ChestForGold);
  EXPECT_EQ(list->itemsChest[2]->currencyType, EnumCurrencyType::Gold);
  EXPECT_FLOAT_EQ(X(list->itemsChest[2].Get()), 114 + 2 * step);
  // Three cards have two gaps between them. Three steps contain three gaps, so the last 42 is
  // taken off.
  EXPECT_FLOAT_EQ(list->lengthGroupChests, 3 * step - 42);
}

TEST_F(ShopList, WithoutASetOfDealsTheDealSectionIsAbsentAndItsCountStays) {
  ::Engine::GameObject::Create("Deals")->AddComponent<DirectDealsManager>()->directDealsAreSet = false;
  // A value that no build would give without deals. If the section's code wrote the count at all,
  // the 5 would be lost.
  list->directDealsOffersQuantity = 5;
  // The screen's content stands the deals' countdown on their section.
  ::Engine::Transform* deals = ::Engine::GameObject::Create("ContainerDirectDeals", scroll->contentContainer.Get())->GetTransform();
  list->containers[static_cast<size_t>(Section::DirectDeals)] = deals;
  // The handle turns false once its object is destroyed, so it can tell after the builds whether
  // the countdown survived.
  const ::Engine::Handle<::Engine::GameObject> countdown(::Engine::GameObject::Create("Countdown", deals));
  // The first build fills the list and the second has to clear it. Clearing everything under the
  // section's container would take the countdown along.
  Build(Location::MainMenu, Tab::Diamonds);
  Build(Location::MainMenu, Tab::Diamonds);
  ASSERT_TRUE(countdown) << "a new build clears the cards only";
  EXPECT_EQ(list->itemsDirectDeals.size(), 0u);
  EXPECT_EQ(list->lengthGroupDirectDeals, 0);
  EXPECT_EQ(list->directDealsOffersQuantity, 5);
  EXPECT_FLOAT_EQ(list->ScrollStartPosDiamonds(), list->ScrollStartPosDirectDeals())
      << "the diamonds take the deals' place";
  // Nothing the deals' section carries (its countdown) stands over the diamonds.
  EXPECT_FALSE(list->Container(Section::DirectDeals)->GetGameObject()->ActiveSelf());
  EXPECT_TRUE(list->Container(Section::Diamonds)->GetGameObject()->ActiveSelf());
}

TEST_F(ShopList, AnActiveSubscriptionShowsItsSavedRewardsAndTheDataSetKeepsThem) {
  const std::string product = ShopManager::SubscriptionProductId(0);
  // The active state and the saved rewards must both be there before the build, which chooses
  // between the saved rewards and those of the data set.
  PM::PluginManager::Store::SetSubscriptionActive(product, true);
  // As the checks below show, content type 8 becomes AdditionalGoldPurchase, vcQuantity becomes
  // the currency quantity and period 3 becomes PerDay.
  const std::string saved = R"([{"contentType":8,"vcQuantity":2,"period":3}])";
  Save().SetStringFromCore(ShopManager::RewardsKey(0), saved);
  Build(Location::MainMenu, Tab::Diamonds);
  ASSERT_EQ(list->itemsSubscriptions.size(), 1u);
  const UIShopItemSubscription* card = list->itemsSubscriptions[0].Get();
  EXPECT_TRUE(card->isSubscribed);
  // The saved perk, then the story-limit row the card adds while the two remote limits differ.
  ASSERT_EQ(card->rewardSlots.size(), 2u);
  EXPECT_EQ(card->rewardSlots[1].contentType, SubscriptionSlotContentType::DailyStoryLimit);
  EXPECT_EQ(card->rewardSlots[0].contentType, SubscriptionSlotContentType::AdditionalGoldPurchase);
  EXPECT_EQ(card->rewardSlots[0].currencyQuantity, 2);
  EXPECT_EQ(card->rewardSlots[0].activityPeriod, ContentActivityPeriod::PerDay);
  EXPECT_EQ(shop->lastSeenSubscriptions[0], ShopData()["subscriptions"][0]["rewards"].ToJson());
  // The card has two rows but the data set one: the saved rewards replace the document's list,
  // while the row added by the card stays with the card.
  EXPECT_EQ(ShopData()["subscriptions"][0]["rewards"].Size(), 1u);
}

TEST_F(ShopList, OverTheHubTheListOpensAtItsSectionAndOverAScreenAtItsStart) {
  Build(Location::MainMenu, Tab::Gold);
  // The content moves left to bring a later section into view, so the offset is the section's
  // start with its sign reversed.
  EXPECT_FLOAT_EQ(scroll->contentContainer->LocalPosition().x, -list->ScrollStartPosGold());
  EXPECT_FLOAT_EQ(scroll->ContentLength(), list->totalLengthWithoutSpecialOffers + list->lengthGroupSpecialOffers);
  // The visible length checked next holds only for a list longer than the 1280 wide screen, so
  // this must be certain first. The visible length is then 1280 + 1 - 90 = 1191.
  ASSERT_GT(scroll->ContentLength(), 1280);
  EXPECT_FLOAT_EQ(scroll->VisibleAreaLength(), 1280 + 1 - 90) << "a list longer than the screen sees one unit more";
  Build(Location::Popup, Tab::Gold);
  EXPECT_FLOAT_EQ(scroll->contentContainer->LocalPosition().x, 0);
}

TEST_F(ShopList, AfterTheLastOfferIsBoughtTheOthersSlideLeftAndTheShortcutGoes) {
  // The shortcut row, reached through the screen's motion as the rebuild does.
  auto* tweens = screen->GetGameObject()->AddComponent<ShopPopupTweens>();
  screen->tweensController = tweens;
  auto* row = ::Engine::GameObject::Create("Row")->AddComponent<UIShopShortcutButtonsController>();
  row->itemsController = list;
  tweens->shortcutButtonsController = row;
  // Every place in the row gets a button before SetButtons() chooses among them. The first one
  // serves the special offers.
  for (auto& button : row->buttons) button = ::Engine::GameObject::Create("Shortcut")->AddComponent<UIShopShortcutButton>();
  Offers({3});
  Build(Location::MainMenu, Tab::SpecialOffers);
  row->SetButtons(false);
  ASSERT_EQ(row->usedButtons.front().Get(), row->buttons[0].Get());
  // Kept now, because the list sets the length to 0 when the offers go, and the distance of the
  // slide is computed from it.
  const float offers = list->lengthGroupSpecialOffers;
  ::Engine::Transform* diamonds = list->Container(Section::Diamonds);
  const float before = diamonds->LocalPosition().x;

  // The manager gives up the offer before the list is told. The list rebuilds its offers from what
  // the manager still has.
  shop->RemoveSpecialOfferByID(EnumSpecialOffers::welcomeOfferSmall);
  list->RemoveSpecialOffers();
  // The steps after the purchase: at 0.3 s the card is falling, at 0.5 s it is gone and the slide
  // is under way, and at 0.75 s the slide, begun at about 0.4 s and 0.3 s long, has ended.
  host->StepSeconds(0.3);
  EXPECT_EQ(list->itemsSpecialOffer.size(), 1u) << "the card is still falling";
  host->StepSeconds(0.2);
  EXPECT_EQ(list->itemsSpecialOffer.size(), 0u);
  EXPECT_EQ(list->specialOffersQuantity, 0);
  EXPECT_EQ(list->lengthGroupSpecialOffers, 0);
  // The slide began with the rebuild, a tenth of a second ago, and takes 0.3 s.
  EXPECT_LT(diamonds->LocalPosition().x, before);
  // The other sections move by the offers' length plus the gap of 100 that followed them. In the
  // middle of the slide the position lies strictly between the two ends.
  EXPECT_GT(diamonds->LocalPosition().x, before - (offers + 100));
  host->StepSeconds(0.25);
  EXPECT_FLOAT_EQ(diamonds->LocalPosition().x, before - (offers + 100));
  EXPECT_FLOAT_EQ(scroll->ContentLength(), list->totalLengthWithoutSpecialOffers);
  EXPECT_FALSE(row->buttons[0]->GetGameObject()->ActiveSelf());
  // The row is now led by another button, not by the hidden one.
  EXPECT_NE(row->usedButtons.front().Get(), row->buttons[0].Get());
}

TEST_F(ShopList, AnOfferBoughtWhileTheListIsStillBuildingLeavesTheListAFreshBuildMakes) {
  Offers({3, 3});
  Build(Location::MainMenu, Tab::SpecialOffers);
  // The number of chests from a complete build. An interrupted build that went on twice would give
  // more.
  const size_t chests = list->itemsChest.size();
  list->SetShopItems(Tab::SpecialOffers);
  host->Step();
  // Guards the test's own premise: had the list been finished after one step, the removal would
  // not meet a running build.
  ASSERT_TRUE(list->IsBuilding());
  shop->RemoveSpecialOfferByID(EnumSpecialOffers::welcomeOfferSmall);
  list->RemoveSpecialOffers();
  ASSERT_TRUE(host->RunUntil([&] { return !list->IsBuilding(); }, 400));
  // Leaves time for any slide to end, so that final positions are compared and not ones on the
  // way.
  host->StepSeconds(1);
  ASSERT_EQ(list->itemsSpecialOffer.size(), 1u);
  EXPECT_EQ(list->specialOffersQuantity, 1);
  // Looks at the objects under the section as well as at the list, and so finds a card that was
  // dropped from the list but left standing.
  EXPECT_EQ(list->itemParents[static_cast<size_t>(Section::SpecialOffers)].Get()->ChildCount(), 1);
  EXPECT_EQ(list->itemsChest.size(), chests) << "the later sections are built once";
  // Everything stands where a list built afresh without the offer puts it.
  const float diamonds = list->Container(Section::Diamonds)->LocalPosition().x;
  const float length = scroll->ContentLength();
  // The reference is a full build made from the same manager state. Position and length must not
  // depend on how the list got there.
  Build(Location::MainMenu, Tab::SpecialOffers);
  host->StepSeconds(1);
  EXPECT_FLOAT_EQ(list->Container(Section::Diamonds)->LocalPosition().x, diamonds);
  EXPECT_FLOAT_EQ(scroll->ContentLength(), length);
}

TEST_F(ShopList, ASetUpAgainWhileBoughtOffersFallBuildsTheListOnceWithoutTheirLanding) {
  Offers({3});
  Build(Location::MainMenu, Tab::SpecialOffers);
  // Both values come from the complete list with its offer, which is the state the second set-up
  // has to reach again.
  const float offers = list->lengthGroupSpecialOffers;
  const float diamonds = list->Container(Section::Diamonds)->LocalPosition().x;
  // Only the list is told here. The shop manager still has the offer, so the next build must show
  // it again.
  list->RemoveSpecialOffers();
  // Another opener sends the kept shop to its diamonds before the cards have landed.
  Build(Location::MainMenu, Tab::Diamonds);
  // Long enough for the fall to have landed and for the slide after it. If the landing still took
  // effect, it would rebuild the offers a second time or move the diamonds.
  host->StepSeconds(1);
  EXPECT_EQ(list->itemsSpecialOffer.size(), 1u) << "no second build of the offers";
  EXPECT_FLOAT_EQ(list->lengthGroupSpecialOffers, offers);
  EXPECT_FLOAT_EQ(list->Container(Section::Diamonds)->LocalPosition().x, diamonds);
}

}  // namespace
