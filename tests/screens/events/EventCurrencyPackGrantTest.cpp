// A bought event-currency pack counts exactly once whatever the popups do
// meanwhile: the shop in front, covered by another popup, closed, or no
// popups at all when the store's answer comes.

#include <gtest/gtest.h>

#include <functional>

#include "app/popups/PopupController.h"
#include "app/popups/VARNPopupManager.h"
#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneManager.h"
#include "game/content/PopupPrefabs.h"
#include "game/content/UIAtlases.h"
#include "game/content/VARNManagers.h"
#include "screens/events/EventMenuScreens.h"
#include "tests/screens/shop/PurchaseTestFixture.h"

namespace {

using namespace Quenthal;
using Shop = EventCurrencyShopPopupController;

constexpr const char* kMediumPack = "Kestrune_MediumEventCurrencyPack";
constexpr int32_t kMedium = 1;

// The tests drive a purchase with StoreSucceeds and read it back from the shop's static
// PacksBought counters, the recorded payment events and the save requests. Settle and ShopInFront
// read popups, so they need BuildPopups first; ExpectBoughtOnce does not touch it.
class EventCurrencyPackGrant : public Testing::PurchaseFixture {
 protected:
  // The shipped popups, over the purchase manager's host.
  void BuildPopups() {
    ::Engine::Resources::SetRoot({});
    RegisterUIAtlases();
    RegisterPopupTemplates();
    ::Engine::SceneManager::SetActiveScene(::Engine::SceneManager::CreateScene("Main_Scene"));
    ::Engine::GameObject* managers = ::Engine::GameObject::Create(kVARNManagers);
    BuildPopupManagers(*managers);
    popups = managers->GetComponent<VARNPopupManager>();
    host->Step();
  }
  // Waits until no popup is showing, hiding or queued. A timeout fails the test but only returns
  // from this helper, so the caller carries on.
  void Settle() {
    ASSERT_TRUE(host->RunUntil(
        [&] { return !popups->IsWhileShowing() && !popups->IsWhileHiding && popups->Queue().empty(); }, 400));
  }
  // False both when no popup is open and when the front one is not the shop.
  bool ShopInFront() const {
    PopupController* front = popups->GetCurrentPopup();
    return front && front->GetComponent<Shop>();
  }
  size_t Payments() const { return recorder().Named("payment").size(); }
  // Buys the medium pack and checks it, and only it, is counted once and saved.
  void ExpectBoughtOnce() {
    // The counters are static and keep growing, so the check works on differences and can be
    // repeated: a second call starts at 1 medium pack and expects 2.
    const int32_t before[] = {Shop::PacksBought(0), Shop::PacksBought(1), Shop::PacksBought(2)};
    const size_t paymentsBefore = Payments();
    // The result is dropped on purpose. Together with the clear below, this keeps earlier saves
    // out of the final check.
    SettledSaves();
    data->saveRequests.clear();

    StoreSucceeds(kMediumPack);

    for (int32_t pack = 0; pack < 3; ++pack)
      EXPECT_EQ(Shop::PacksBought(pack), before[pack] + (pack == kMedium ? 1 : 0)) << "pack " << pack;
    EXPECT_EQ(Payments(), paymentsBefore + 1);
    EXPECT_EQ(Property("payment", "type"), "EventCurrency");
    EXPECT_EQ(Property("payment", "productId"), "mediumEventCurrency");
    EXPECT_GE(SettledSaves(), 1u) << "a paid pack reaches the cloud save at once";
  }

  VARNPopupManager* popups = nullptr;
};

TEST_F(EventCurrencyPackGrant, APackBoughtWithNoPopupsAtAllIsCountedOnce) {
  ExpectBoughtOnce();
  ExpectBoughtOnce();
  EXPECT_EQ(Shop::PacksBought(kMedium), 2) << "each purchase counts, none is merged";
}

TEST_F(EventCurrencyPackGrant, APackCountsOnceWhicheverPopupIsInFrontOrWithTheShopClosed) {
  BuildPopups();
  // The cases build on each other over one opened shop: the information popup is still open when
  // the closing case starts, so that case loops until no popup is left.
  const struct {
    const char* name;
    std::function<void()> arrange;
    bool shopInFront;
  } cases[] = {
      {"the shop in front", [] {}, true},
      {"an information popup over the shop",
       [&] { popups->ShowInformationPopup("Title", "Body", "OK", {}, {}, {}, true, true); }, false},
      {"the shop closed meanwhile",
       [&] {
         while (PopupController* front = popups->GetCurrentPopup()) {
           front->HideClickInstantForced();
           Settle();
           host->StepSeconds(1);
         }
       },
       false},
  };
  popups->ShowEventCurrencyShop();
  Settle();
  ASSERT_TRUE(ShopInFront());
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    c.arrange();
    Settle();
    // Without this check a failed arrangement would repeat another case unnoticed.
    ASSERT_EQ(ShopInFront(), c.shopInFront);
    ExpectBoughtOnce();
  }
}

}  // namespace
