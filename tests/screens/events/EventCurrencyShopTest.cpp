// The event currency shop: its packs as the settings size them, a bought
// pack credited to the saved event currency exactly once whatever the
// popups do meanwhile, the purchase start behind the loading indicator and
// the save check, the packs an earlier build only counted, and the event
// currency icon of the reward lists.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "app/popups/PopupController.h"
#include "app/popups/VARNBackButtonManager.h"
#include "app/popups/VARNPopupManager.h"
#include "app/widgets/icons/EventItemIconController.h"
#include "balance/utils/VARNExtensions.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/TextMesh.h"
#include "engine/ui/UIItem.h"
#include "game/content/PopupPrefabs.h"
#include "game/content/UIAtlases.h"
#include "game/content/UIParts.h"
#include "game/content/VARNManagers.h"
#include "screens/events/EventCurrencyShopPopupController.h"
#include "state/SharedManagerNeighbours.h"
#include "state/events/Event_Manager.h"
#include "tests/screens/shop/PurchaseTestFixture.h"

namespace {

using namespace Quenthal;
using Shop = EventCurrencyShopPopupController;
using Pack = EnumEventCurrencyPackTypes;

constexpr const char* kMediumPack = "Kestrune_MediumEventCurrencyPack";

// Tests here follow a pack from the button tap, through the save check and the store, to the
// balance in the static Event_Manager::eventData and its saved text. Popups are built only on
// request, because a credit must also work while popups is still null.
class EventCurrencyShop : public Testing::PurchaseFixture {
 protected:
  void SetUp() override {
    PurchaseFixture::SetUp();
    // Three different sizes let the credited amount tell which pack was counted. The index is the
    // pack number, so 550 belongs to the medium pack.
    Event_Manager::settings.eventCurrencyPackQuantity = {100, 550, 1200};
    // The event data is static, so a balance left by an earlier test would otherwise carry over
    // into this one.
    Event_Manager::eventData = Event_Manager::EventData{};
    Event_Manager::eventData.weekID = 7;
  }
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
  // Once the popup queue is idle, one more second is run before the test goes on. A timeout
  // returns from this helper before that second.
  void Settle() {
    ASSERT_TRUE(host->RunUntil(
        [&] { return !popups->IsWhileShowing() && !popups->IsWhileHiding && popups->Queue().empty(); }, 400));
    host->StepSeconds(1);
  }
  // Returns null when nothing is in front or when the front popup is not the shop, so callers
  // assert the result before they use its labels and buttons.
  Shop* OpenShop() {
    popups->ShowEventCurrencyShop();
    Settle();
    PopupController* front = popups->GetCurrentPopup();
    return front ? front->GetComponent<Shop>() : nullptr;
  }
  // Raises the click event directly, whatever covers the button. A tap that must be ignored
  // therefore has to be refused behind the event, not by blocked input.
  static void Tap(const ::Engine::Handle<::Engine::UIItem>& button) {
    ASSERT_TRUE(button);
    button->OnClick.Raise();
  }
  // A missing label gives a readable mismatch instead of a null dereference.
  static std::string Shown(const ::Engine::Handle<Shop::Label>& label) {
    return label ? label->TextMesh()->Text() : "<none>";
  }
  // Buys the medium pack through the store and checks exactly its size is credited and saved.
  void ExpectMediumCreditedOnce() {
    // Taken fresh on each call, so repeated purchases are checked one by one: 0 to 550, then 550
    // to 1100.
    const int64_t before = Event_Manager::eventData.currency;
    // Finishes earlier saves before the list is cleared, so the count below covers only what this
    // purchase caused.
    SettledSaves();
    data->saveRequests.clear();
    StoreSucceeds(kMediumPack);
    EXPECT_EQ(Event_Manager::eventData.currency, before + 550);
    EXPECT_EQ(Property("payment", "type"), "EventCurrency");
    EXPECT_GE(SettledSaves(), 1u) << "a paid pack reaches the cloud save at once";
    // The balance in memory is not enough: the saved text must hold the new total too, for example
    // "currency":1100 after a second medium pack.
    EXPECT_NE(Save().GetStringFromCore(EventManagerData::SaveKey, "").find("\"currency\":" + std::to_string(before + 550)),
              std::string::npos);
  }

  VARNPopupManager* popups = nullptr;
};

TEST_F(EventCurrencyShop, ThePacksShowTheirSizesAndAMediumPurchaseAddsExactlyItsSize) {
  // The price is set before the shop opens. Its two texts differ, so the cost label shows which
  // one the shop uses.
  PM::PluginManager::Store::SetInappInited(kMediumPack, {"4.99 EUR", "4,99 €", "EUR"});
  BuildPopups();
  Shop* shop = OpenShop();
  ASSERT_NE(shop, nullptr);
  EXPECT_EQ(Shown(shop->labelCost2), "4,99 €") << "the store's own price text";
  EXPECT_EQ(Shown(shop->labelTitle1), VARNPopupManager::Localized("ID_EVENT_CURRENCY_OFFER1"));
  EXPECT_EQ(Shown(shop->labelQuantity1), "100");
  EXPECT_EQ(Shown(shop->labelQuantity2), "550");
  EXPECT_EQ(Shown(shop->labelQuantity3), "1200");
  ExpectMediumCreditedOnce();
}

TEST_F(EventCurrencyShop, APackIsCreditedOnceWhicheverPopupIsInFrontOrWithTheShopClosed) {
  ExpectMediumCreditedOnce();  // no popups at all
  BuildPopups();
  // The arrangements run in order on the same shop and are not undone between cases. The last one
  // therefore has to close the information popup as well as the shop.
  const struct {
    const char* name;
    std::function<void()> arrange;
  } cases[] = {
      {"the shop in front", [] {}},
      {"an information popup over the shop",
       [&] { popups->ShowInformationPopup("Title", "Body", "OK", {}, {}, {}, true, true); }},
      {"the shop closed meanwhile",
       [&] {
         // Settles after each close, so that the next front popup is read only once the previous
         // one has finished hiding.
         while (PopupController* front = popups->GetCurrentPopup()) {
           front->HideClickInstantForced();
           Settle();
         }
       }},
  };
  ASSERT_NE(OpenShop(), nullptr);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    c.arrange();
    Settle();
    ExpectMediumCreditedOnce();
  }
}

TEST_F(EventCurrencyShop, ABuyTapAsksTheSaveCheckOnceAndASecondTapWhileTheIndicatorHoldsTheKeyIsIgnored) {
  PM::PluginManager::Store::SetInappInited(kMediumPack, {"4.99 EUR", "4,99 €", "EUR"});
  BuildPopups();
  Shop* shop = OpenShop();
  ASSERT_NE(shop, nullptr);
  data->canSave = true;
  // Holds back the answer to the save check, which gives the test a moment between the tap and the
  // purchase to look at the indicator and tap again.
  data->holdCanSave = true;
  const size_t purchases = PM::PluginManager::Store::PurchaseRequests().size();
  Tap(shop->buttonBuy2);
  EXPECT_TRUE(indicator->ActiveSelf());
  ASSERT_TRUE(VARNBackButtonManager::IsLockedNow()) << "the loading indicator holds the back key";
  // Taps a different pack on purpose: the lock must cover the whole shop, not just the button
  // already pressed.
  Tap(shop->buttonBuy3);
  EXPECT_EQ(data->canSaveRequests.size(), 1u);
  // Only now may the purchase start. Exactly one request must follow, and it must name the medium
  // pack from the first tap, not the pack from the ignored second one.
  data->AnswerCanSave();
  ASSERT_EQ(PM::PluginManager::Store::PurchaseRequests().size(), purchases + 1);
  EXPECT_EQ(PM::PluginManager::Store::PurchaseRequests().back().first, IAPManager::ProductId(Pack::mediumEventCurrency));
}

TEST_F(EventCurrencyShop, AContainerThatCannotBeSavedStartsNothingAndShowsTheNoInternetPopup) {
  BuildPopups();
  Shop* shop = OpenShop();
  ASSERT_NE(shop, nullptr);
  int noInternet = 0;
  // Takes the place of the real popup and counts its calls. It is in place before the tap, since
  // the refusal may call it at once.
  NeighbourEntry<void()> popup{SharedManagerNeighbours::ShowNoInternetPopup, [&] { ++noInternet; }};
  data->canSave = false;
  // Requests are compared with this earlier count, so those already in the store's list do not
  // matter.
  const size_t purchases = PM::PluginManager::Store::PurchaseRequests().size();
  Tap(shop->buttonBuy1);
  host->Step();
  EXPECT_EQ(noInternet, 1);
  EXPECT_EQ(PM::PluginManager::Store::PurchaseRequests().size(), purchases);
  EXPECT_FALSE(indicator->ActiveSelf());
  EXPECT_FALSE(VARNBackButtonManager::IsLockedNow()) << "the indicator gave the back key back";
  EXPECT_EQ(Event_Manager::eventData.currency, 0);
}

TEST_F(EventCurrencyShop, PacksAnEarlierBuildOnlyCountedAreCreditedOnceAndTheirCountersCleared) {
  // Counters are saved per pack under the prefix plus the pack index. One pack 0 and two of pack 1
  // give 100 + 2 * 550 = 1200.
  Save().SetIntFromCore(std::string(Shop::PacksBoughtKeyPrefix) + "0", 1);
  Save().SetIntFromCore(std::string(Shop::PacksBoughtKeyPrefix) + "1", 2);
  Shop::CreditCountedPacks();
  EXPECT_EQ(Event_Manager::eventData.currency, 100 + 2 * 550);
  for (int32_t pack = 0; pack < 3; ++pack) EXPECT_EQ(Shop::PacksBought(pack), 0) << pack;
  // The cleared counters are what stops a second credit: this call finds nothing left to pay, so
  // it can be repeated.
  Shop::CreditCountedPacks();
  EXPECT_EQ(Event_Manager::eventData.currency, 100 + 2 * 550) << "credited once";
  EXPECT_NE(Save().GetStringFromCore(EventManagerData::SaveKey, "").find("\"currency\":1200"), std::string::npos);
}

TEST_F(EventCurrencyShop, ACountedPackTheSettingsGiveNoSizeKeepsItsCountUntilTheyDo) {
  Save().SetIntFromCore(std::string(Shop::PacksBoughtKeyPrefix) + "2", 1);
  // With two sizes, index 2 has no entry. The pack must then be skipped with its counter intact,
  // since clearing it would lose a paid pack; once the third size is back, 1 * 1200 is credited.
  Event_Manager::settings.eventCurrencyPackQuantity = {100, 550};
  Shop::CreditCountedPacks();
  EXPECT_EQ(Event_Manager::eventData.currency, 0);
  EXPECT_EQ(Shop::PacksBought(2), 1) << "the paid pack is still counted";
  Event_Manager::settings.eventCurrencyPackQuantity = {100, 550, 1200};
  Shop::CreditCountedPacks();
  EXPECT_EQ(Event_Manager::eventData.currency, 1200);
  EXPECT_EQ(Shop::PacksBought(2), 0);
}

TEST_F(EventCurrencyShop, TheIconWidgetShowsItsAmountInKiloFormatAndTheEventsIconUnderItsContainer) {
  ::Engine::Resources::SetRoot({});
  ::Engine::GameObject* root = ::Engine::GameObject::Create("EventItemIcon");
  // The widget is wired by hand instead of from a template, so its container and label must be set
  // before Setup fills them.
  auto* widget = root->AddComponent<EventItemIconController>();
  widget->containerItem = ::Engine::GameObject::Create("Container", root->GetTransform())->GetTransform();
  widget->currencyValue = AddUILabel(::Engine::GameObject::Create("Value", root->GetTransform()), 30, 130, 36);
  widget->Setup(EnumCurrencyType::EventCurrency, 15000);
  // Compares with the formatter's own result, so this pins that the widget uses KiloFormat, not
  // what its text looks like.
  EXPECT_EQ(widget->currencyValue->TextMesh()->Text(), VARNExtensions::KiloFormat(15000));
  EXPECT_EQ(widget->containerItem->ChildCount(), 0) << "no event content: the amount alone";
}

}  // namespace
