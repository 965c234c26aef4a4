// The shop list's navigation: the shortcut row's places, the banners' edge
// slots and their placement along the list, the automatic scroll that a
// second one continues, and the indicator's thumb at both ends.

#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UIItem.h"
#include "screens/shop/UIShopBannersController.h"
#include "screens/shop/UIShopScrollPosition.h"
#include "screens/shop/UIShopShortcutButton.h"
#include "screens/shop/UIShopShortcutButtonsController.h"
#include "tests/screens/shop/ShopListFixture.h"

namespace {

using namespace Quenthal;
using Section = ShopSection;

// Puts controllers on bare game objects and drives them against the list and scroll area that
// ShopListFixture prepares. The two builders wire up only the references and arrays their tests
// use, and each test then calls the controller directly and reads back positions. Only the
// automatic scroll test builds the list and lets time pass; the others write counts, lengths or
// scroll values by hand, so their expected numbers follow from the test alone.
class ShopNavigation : public Testing::ShopListFixture {
 protected:
  UIShopShortcutButtonsController* Row() {
    auto* row = ::Engine::GameObject::Create("Row")->AddComponent<UIShopShortcutButtonsController>();
    row->itemsController = list;
    // Bound by reference, since the loop fills the row's own array; a copy would leave its entries
    // unset.
    for (auto& button : row->buttons)
      button = ::Engine::GameObject::Create("Shortcut", row->GetTransform())->AddComponent<UIShopShortcutButton>();
    return row;
  }
  // Banners with anchors at -600 and 600, each banner a button under them.
  UIShopBannersController* Banners() {
    ::Engine::GameObject* holder = ::Engine::GameObject::Create("Banners");
    auto* banners = holder->AddComponent<UIShopBannersController>();
    banners->leftAnchor = ::Engine::GameObject::Create("Left", holder->GetTransform())->GetTransform();
    banners->rightAnchor = ::Engine::GameObject::Create("Right", holder->GetTransform())->GetTransform();
    banners->leftAnchor->SetPosition({-600, 0, 0});
    banners->rightAnchor->SetPosition({600, 0, 0});
    for (auto& button : banners->bannerButtons) {
      ::Engine::GameObject* banner = ::Engine::GameObject::Create("Banner", holder->GetTransform());
      // The depth of 5 is a known starting value, which the last check of the banner test
      // subtracts from.
      banner->GetTransform()->SetPosition({0, 0, 5});
      button = banner->AddComponent<::Engine::UIItem>();
    }
    return banners;
  }
};

// With n used buttons, button i stands at (i - (n - 1) / 2) * 80. Four buttons give -1.5 * 80 =
// -120 for the first and +120 for the last, while a single button lands on 0.
TEST_F(ShopNavigation, TheUsedShortcutsAreCentredAroundZeroInStepsOfEighty) {
  UIShopShortcutButtonsController* row = Row();
  const struct {
    std::vector<int32_t> counts;  // in list order
    std::vector<float> places;
  } cases[] = {
      {{0, 0, 0, 7, 3, 0, 3, 0}, {-80, 0, 80}},
      {{2, 0, 0, 7, 3, 0, 3, 0}, {-120, -40, 40, 120}},
      {{0, 0, 0, 0, 0, 0, 3, 0}, {0}},
  };
  // One row serves all the cases, so SetButtons has to drop what the previous call left. Going
  // from four used buttons to one fails if old entries stay in usedButtons or old buttons stay
  // active.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.places.size());
    // The order of these pointers must match row->buttons, because the same index i picks the
    // count here and the button in the activity check below.
    int32_t* counts[] = {&list->specialOffersQuantity, &list->subscriptionsQuantity, &list->directDealsOffersQuantity,
                         &list->diamondOffersQuantity, &list->rubyOffersQuantity,    &list->chestOffersQuantity,
                         &list->goldOffersQuantity,    &list->skipTokensOffersQuantity};
    for (size_t i = 0; i < kShopSectionCount; ++i) *counts[i] = c.counts[i];
    row->SetButtons(false);
    std::vector<float> places;
    for (const auto& button : row->usedButtons) places.push_back(button->GetTransform()->LocalPosition().x);
    EXPECT_EQ(places, c.places);
    for (size_t i = 0; i < kShopSectionCount; ++i)
      EXPECT_EQ(row->buttons[i]->GetGameObject()->ActiveSelf(), c.counts[i] > 0) << "section " << i;
  }
}

TEST_F(ShopNavigation, WithNBannersTheFirstWaitsThirtyTimesNFromTheRightAndTheLastThirty) {
  UIShopBannersController* banners = Banners();
  std::array<::Engine::Transform*, kShopSectionCount> containers{};
  for (auto& c : containers) c = ::Engine::GameObject::Create("Section")->GetTransform();
  // Three sections with cards; a length of 2 counts as empty.
  const std::array<float, kShopSectionCount> lengths{0, 2, 800, 0, 500, 0, 900, 0};
  // Setup has to run before anything below, as the limits it fills in are copied into the table of
  // places.
  banners->Setup(lengths, containers);
  const std::vector<size_t> shown{2, 4, 6};
  // Banner k of the three shown gets 600 - 30 * (3 - k), which is 510, 540 and 570. The index
  // counts shown banners, not sections, so the empty sections between them leave no gap.
  const std::vector<float> rightSlots{600 - 90, 600 - 60, 600 - 30};
  for (size_t k = 0; k < shown.size(); ++k) {
    const ShopBanner& banner = banners->banners[shown[k]];
    EXPECT_FLOAT_EQ(banner.xRightLimitScreen, rightSlots[k]);
    EXPECT_FLOAT_EQ(banner.xLeftLimitScreen, -600 + banners->gapFromLeft * static_cast<float>(k));
  }
  for (size_t i : {0u, 1u, 3u, 5u, 7u}) EXPECT_FALSE(banners->bannerButtons[i]->GetGameObject()->ActiveSelf());

  // The diamonds' banner (section 4) against where its section stands.
  const ShopBanner& banner = banners->banners[4];
  // This banner is the second one shown, so its right slot is 540. A section at 1000 is beyond
  // that and the banner waits; at 100 it lies between the limits and the banner follows it
  // exactly. At -1000 the section ends at -500, and 396 less gives -896, well past the left limit.
  const struct {
    float sectionX;
    float bannerX;
  } places[] = {
      {1000, banner.xRightLimitScreen},  // not arrived: waits at its right slot
      {100, 100},                        // its left edge on the screen
      {-650, banner.xLeftLimitScreen},   // scrolling past: sticks at the left
      {-1000, -1000 + 500 - 396},        // pushed out with the section's end
  };
  // No frame is stepped in this test, so the flag is written by hand before the direct calls to
  // PlaceBanners.
  banners->setupCompleted = true;
  for (const auto& p : places) {
    SCOPED_TRACE(p.sectionX);
    containers[4]->SetPosition({p.sectionX, 0, 0});
    banners->PlaceBanners();
    EXPECT_FLOAT_EQ(banner.bannerTransform->Position().x, p.bannerX);
    EXPECT_FLOAT_EQ(banner.bannerTransform->Position().y, UIShopBannersController::BannerWorldY);
  }
  // The starting depth 5 less the section index 6 gives -1. PlaceBanners has run four times by
  // now, so a shift that added up from call to call would show here.
  EXPECT_FLOAT_EQ(banners->banners[6].bannerTransform->Position().z, 5 - 6) << "later banners in front";
}

TEST_F(ShopNavigation, ASecondAutomaticScrollContinuesFromWhereTheFirstHasGot) {
  Build(Location::MainMenu, Tab::SpecialOffers);
  // The scroll value is a fraction of this length: everything in the list except the gold group.
  // It is read only after Build has returned, when the group lengths are final.
  const float c = list->totalLengthWithoutSpecialOffers + list->lengthGroupSpecialOffers - list->lengthGroupGold;
  list->AutoScrollToTab(Tab::Gold);
  host->StepSeconds(0.1);
  const float midway = scroll->Value();
  // Shows that the first scroll has really left the start; at 0, continuing and starting over
  // would look the same.
  EXPECT_GT(midway, 0);
  list->AutoScrollToTab(Tab::Chests);
  host->Step();
  // The tolerance leaves room for the one frame the second scroll has already moved.
  EXPECT_NEAR(scroll->Value(), midway, 0.05f) << "no jump back to the start";
  host->StepSeconds(0.5);
  EXPECT_NEAR(scroll->Value(), (list->ScrollStartPosChests() - 65) / c, 1e-4f);
  // Nothing may still run under the scroll's tween id, so the earlier scroll towards gold cannot
  // pull the list away from the chests afterwards.
  EXPECT_FALSE(::Engine::Tweens::IsTweening(UIShopItemsController::ScrollTweenId));
}

TEST_F(ShopNavigation, TheThumbRunsFromMinusToPlusOneHundredFortyPointFive) {
  auto* indicator = ::Engine::GameObject::Create("Indicator")->AddComponent<UIShopScrollPosition>();
  indicator->spritePositionThumb = ::Engine::GameObject::Create("Thumb")->GetTransform();
  indicator->scrollShopItems = scroll;
  scroll->SetContentLength(5000);
  scroll->SetVisibleAreaLength(1000);
  // The thumb's place is (value - 0.5) * 281. The first entry spells out std::pair so that the
  // type of the braced list can be deduced. The middle value comes last on purpose for the check
  // after the loop, which needs the thumb away from the right end.
  for (const auto& [value, x] : {std::pair{0.f, -140.5f}, {1.f, 140.5f}, {0.5f, 0.f}}) {
    SCOPED_TRACE(value);
    scroll->SetValue(value);
    indicator->SetStartingPosition();
    EXPECT_FLOAT_EQ(indicator->spritePositionThumb->LocalPosition().x, x);
    EXPECT_FLOAT_EQ(indicator->thumbPosition, x);
  }
  // The thumb stands at 0 from the last case. Neither SetStartingPosition nor a frame follows, so
  // only the scroll area's own notification can bring it to 140.5.
  scroll->SetValue(1);
  EXPECT_FLOAT_EQ(indicator->spritePositionThumb->LocalPosition().x, 140.5f) << "the scroll event moves it at once";
}

}  // namespace
