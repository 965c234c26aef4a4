// What the special-offer popup reads of the shop: the shown offer's data-set
// member, and the event offer's three sub-offers by the spender level.

#include <gtest/gtest.h>

#include <array>

#include "screens/shop/NewSpecialOfferPopupController.h"
#include "tests/screens/shop/ShopTestFixture.h"

namespace {

using namespace Quenthal;

class SpecialOfferPopupReading : public Testing::ShopFixture {};

TEST_F(SpecialOfferPopupReading, TheEventOfferShowsThreeSubOffersAroundTheSpenderLevel) {
  ShopManager::EventOffer event;
  event.idSpecialOfferSpender1 = 23;
  event.idSpecialOfferSpender2 = 24;
  event.idSpecialOfferSpender3 = 25;
  event.idSpecialOfferSpender4 = 26;
  event.idSpecialOfferSpender5 = 27;
  const struct {
    int32_t bestCost;
    std::array<int32_t, 3> shown;
  } cases[] = {{0, {23, 24, 25}}, {5, {23, 24, 25}}, {20, {24, 25, 26}}, {30, {25, 26, 27}}, {60, {25, 26, 27}}};
  // Never the random raise: a draw would change what the cards show.
  random->PushValues({0.9f, 0.99f});
  for (const auto& c : cases) {
    Save().SetIntFromCore(ShopManager::CurrentCostValueKey, c.bestCost);
    const auto shown = NewSpecialOfferPopupController::EventSubOffers(*shop, event);
    EXPECT_EQ((std::array{static_cast<int32_t>(shown[0]), static_cast<int32_t>(shown[1]), static_cast<int32_t>(shown[2])}),
              c.shown)
        << "best cost " << c.bestCost;
  }
  EXPECT_EQ(random->PendingValues(), 2u);
}

TEST_F(SpecialOfferPopupReading, TheShownOfferIsReadFromTheDataSetByItsName) {
  auto* popup = Engine::GameObject::Create("Popup")->AddComponent<NewSpecialOfferPopupController>();
  popup->lastSpecialOfferType = EnumSpecialOffers::offerHelpShinobiBig;
  ASSERT_NE(popup->OfferData(), nullptr);
  EXPECT_EQ((*popup->OfferData())["itemId"].AsInt(), 37);
}

}  // namespace
