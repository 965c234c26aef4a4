// The shop button's faces, the special offer's count-down and the
// new-direct-deals mark.

#include "screens/hub/UIButtonShop.h"

#include <gtest/gtest.h>

#include <string>

#include "screens/shop/DirectDealsManager.h"
#include "screens/shop/ShopManager.h"
#include "tests/screens/hub/HubButtonsFixture.h"

namespace {

using namespace Quenthal;

// The shop and the deals managers exist before the button wakes, because its faces and its mark
// are read from them.
class UIButtonShopTest : public Testing::HubButtonsFixture {
 protected:
  void SetUp() override {
    HubButtonsFixture::SetUp();
    // The trailing space and tab are deliberate input: the expected line is upper-cased and has
    // lost them.
    SetText("ID_AVAILABLE_FOR", "Available for {0} \t");
    SetText("ID_SPECIALOFFER_LASTCHANCE", "Last chance");
    shop = Engine::GameObject::Create("Shop")->AddComponent<ShopManager>();
    deals = Engine::GameObject::Create("DirectDeals")->AddComponent<DirectDealsManager>();
    button = Make<UIButtonShop>("ButtonShop", &line);
    button->labelSpecialOfferTime = line;
    Engine::Transform* at = button->GetTransform();
    button->containerNormalState = Engine::GameObject::Create("Normal", at);
    button->containerSpecialOfferState = Engine::GameObject::Create("SpecialOffer", at);
    button->newDirectDealsIndicator = Engine::GameObject::Create("NewDeals", at);
  }
  // The shop's shortest offer time becomes `seconds` and it says so.
  void OfferTime(float seconds) {
    // Two offers run at once, the second ending 100 s later, so the line must pick the shorter.
    // The list is filled before the event because the listener reads it while being called.
    shop->_timeToEndSpecialOffer = {seconds, seconds + 100};
    shop->OnSpecialOfferTimeChange.Raise();
  }
  // Both containers are checked, since the two faces must never show together.
  bool SpecialFace() const {
    return button->containerSpecialOfferState->ActiveSelf() && !button->containerNormalState->ActiveSelf();
  }

  ShopManager* shop = nullptr;
  DirectDealsManager* deals = nullptr;
  UIButtonShop* button = nullptr;
  Label* line = nullptr;
};

TEST_F(UIButtonShopTest, TheCountDownGoesOnANewLineInTheOffersColour) {
  struct Case {
    float seconds;
    const char* text;
  };
  // The two largest units are shown and fractions are dropped: 3661.7 s becomes 3661 s, that is 1h
  // 01m. Minutes after hours and seconds after minutes take two digits, hours after days do not,
  // and under a minute the seconds stand alone.
  const Case cases[] = {
      {90061, "\n<color=#F0E55BFF>1d 1h</color>"},
      {3661.7f, "\n<color=#F0E55BFF>1h 01m</color>"},
      {3600, "\n<color=#F0E55BFF>1h 00m</color>"},
      {61, "\n<color=#F0E55BFF>1m 01s</color>"},
      {60, "\n<color=#F0E55BFF>1m 00s</color>"},
      {1.5f, "\n<color=#F0E55BFF>1s</color>"},
  };
  Wake(button);
  for (const Case& c : cases) {
    OfferTime(c.seconds);
    EXPECT_EQ(Parameter(line), c.text) << c.seconds;
    // The text keeps its {0}, because the time is held apart as the label's parameter.
    EXPECT_EQ(Direct(line), "AVAILABLE FOR {0}");
  }
}

TEST_F(UIButtonShopTest, TheFaceFollowsWhetherAnyOfferRuns) {
  deals->newDirectDeals = true;
  Wake(button);
  EXPECT_FALSE(SpecialFace());
  EXPECT_TRUE(button->containerNormalState->ActiveSelf());
  EXPECT_TRUE(button->newDirectDealsIndicator->ActiveSelf());
  EXPECT_FALSE(button->showSpecialOfferTime);

  OfferTime(120);
  EXPECT_TRUE(SpecialFace());
  EXPECT_TRUE(button->showSpecialOfferTime);
  // An empty list means that no offer runs, and the normal face returns.
  shop->_timeToEndSpecialOffer.clear();
  shop->OnSpecialOfferTimeChange.Raise();
  EXPECT_FALSE(SpecialFace());
  EXPECT_FALSE(button->showSpecialOfferTime);

  // Hidden, the button hears nothing; shown again, it looks afresh.
  button->GetGameObject()->SetActive(false);
  // Both the mark and the offer change while the button is hidden, so the checks after showing
  // cover a fresh read of each.
  deals->newDirectDeals = false;
  OfferTime(120);
  EXPECT_FALSE(button->showSpecialOfferTime);
  button->GetGameObject()->SetActive(true);
  EXPECT_TRUE(SpecialFace());
  EXPECT_FALSE(button->newDirectDealsIndicator->ActiveSelf());
}

TEST_F(UIButtonShopTest, TwoChangesInTheSameSecondRebuildOnce) {
  Wake(button);
  OfferTime(3661.2f);
  // The marker would be overwritten by a rebuild. 3661.9 s is still second 3661, so it survives;
  // 3660.9 s falls in second 3660 and replaces it, although the visible text is again 1h 01m.
  line->SetParameter(0, "mark");
  OfferTime(3661.9f);
  EXPECT_EQ(Parameter(line), "mark");
  OfferTime(3660.9f);
  EXPECT_EQ(Parameter(line), "\n<color=#F0E55BFF>1h 01m</color>");
  EXPECT_EQ(button->lastTimeInSeconds, 3660);
}

// Under one second the line changes to the last-chance text. The remembered second must not
// survive that change: 1.2 s is second 1 again, as before, and a plain comparison would skip the
// rebuild and leave "LAST CHANCE" standing.
TEST_F(UIButtonShopTest, AfterTheLastChanceALaterOffersCountDownBringsItsLineBack) {
  Wake(button);
  OfferTime(1);
  OfferTime(0.5f);
  EXPECT_EQ(Direct(line), "LAST CHANCE");
  // The next offer shows the same second the first one last showed.
  OfferTime(1.2f);
  EXPECT_EQ(Direct(line), "AVAILABLE FOR {0}");
  EXPECT_EQ(Parameter(line), "\n<color=#F0E55BFF>1s</color>");
}

}  // namespace
