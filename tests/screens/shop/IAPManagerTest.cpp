// The purchase manager at the store's edges: its product tables, the store's
// events it follows, prices before and after the store loads its products,
// purchases the store cannot start, failures, and the restore's toast.

#include <gtest/gtest.h>

#include <set>

#include "app/save/VARNSaveLoadManager.h"
#include "app/scenes/VARNScenesManager.h"
#include "engine/core/Behaviour.h"
#include "screens/social/MailboxManager.h"
#include "tests/screens/shop/PurchaseTestFixture.h"

namespace {

using namespace Quenthal;

// Every kind of one table, in order, with the id it must have.
template <class K>
void ExpectTable(const std::map<K, std::string>& table, const std::map<std::string, K>& reversed,
                 const std::vector<std::pair<K, std::string>>& expected) {
  // The sizes are asserted first because the loop moves one iterator through the table for each
  // expected entry and would run past the end of a shorter table.
  ASSERT_EQ(table.size(), expected.size());
  // Two kinds sharing one id would collapse into a single key here, leaving the reverse table
  // smaller than the forward one.
  ASSERT_EQ(reversed.size(), expected.size()) << "every id is its own";
  // A std::map runs in ascending key order, so the expected list has to be given in the order of
  // the enum values.
  auto it = table.begin();
  for (const auto& [kind, id] : expected) {
    EXPECT_EQ(it->first, kind);
    EXPECT_EQ(it->second, id);
    // A missing id makes at() throw, which gtest reports as a failure of the test.
    EXPECT_EQ(reversed.at(id), kind) << id;
    ++it;
  }
}

TEST(IAPManagerTables, EveryProductHasItsIdAndTheReverseTablesLeadBack) {
  using O = EnumSpecialOffers;
  std::vector<std::pair<O, std::string>> offers;
  const char* offerIds[] = {
      "SpecialWelcomeOfferSmall", "SpecialWelcomeOfferBig", "SpecialOfferHelpWarriorSmall",
      "SpecialOfferHelpArcherSmall", "SpecialOfferHelpMageSmall", "SpecialOfferHelpWarriorBig",
      "SpecialOfferHelpArcherBig", "SpecialOfferHelpMageBig", "SpecialOfferNewLandSpender1",
      "SpecialOfferNewLandSpender2", "SpecialOfferNewLandSpender3", "SpecialOfferNewLandSpender4",
      "SpecialOfferNewLandSpender5", "SpecialOfferUpgradeSpender1", "SpecialOfferUpgradeSpender2",
      "SpecialOfferUpgradeSpender3", "SpecialOfferUpgradeSpender4", "SpecialOfferUpgradeSpender5",
      "SpecialOfferItemsAndCurrencySpender1", "SpecialOfferItemsAndCurrencySpender2",
      "SpecialOfferItemsAndCurrencySpender3", "SpecialOfferItemsAndCurrencySpender4",
      "SpecialOfferItemsAndCurrencySpender5", "EventSpender1", "EventSpender2", "EventSpender3", "EventSpender4",
      "EventSpender5", "SpecialOfferHelpSpearmanSmall", "SpecialOfferHelpAssassinSmall",
      "SpecialOfferHelpReaperSmall", "SpecialOfferHelpSpearmanBig", "SpecialOfferHelpAssassinBig",
      "SpecialOfferHelpReaperBig", "SpecialOfferHelpPaladinSmall", "SpecialOfferHelpPaladinBig",
      "SpecialOfferHelpShinobiSmall", "SpecialOfferHelpShinobiBig"};
  // The position in offerIds is the enum value: 0 gives Kestrune_SpecialWelcomeOfferSmall and 37
  // gives Kestrune_SpecialOfferHelpShinobiBig. Inserting a name in the middle, or reordering the
  // enum, shifts every pair after it.
  for (int32_t i = 0; i < 38; ++i) offers.emplace_back(static_cast<O>(i), std::string("Kestrune_") + offerIds[i]);
  ExpectTable(IAPManager::IAPMapOffers, IAPManager::IAPMapOffersReversed, offers);

  std::vector<std::pair<EnumDiamondPackTypes, std::string>> diamonds;
  const char* packs[] = {"Small", "Medium", "Large", "Monstrous", "Infinite", "Whale", "BiggerWhale"};
  // The seven packs come twice, first plain and then doubled. For i = 9, 9 % 7 = 2 picks "Large"
  // and the suffix is added, giving Kestrune_DiamondsLargePackDouble.
  for (int32_t i = 0; i < 14; ++i)
    diamonds.emplace_back(static_cast<EnumDiamondPackTypes>(i),
                          std::string("Kestrune_Diamonds") + packs[i % 7] + "Pack" + (i >= 7 ? "Double" : ""));
  ExpectTable(IAPManager::IAPMapDiamonds, IAPManager::IAPMapDiamondsReversed, diamonds);
  // The free pack is in neither diamonds table, and looking up its id gives an empty string
  // instead of an error.
  EXPECT_EQ(IAPManager::ProductId(EnumDiamondPackTypes::free), "") << "the free pack is not sold";

  ExpectTable(IAPManager::IAPMapSubscription, IAPManager::IAPMapSubscriptionReversed, {{0, "Kestrune_Basic"}});
  ExpectTable(IAPManager::IAPMapRubies, IAPManager::IAPMapRubiesReversed,
              {{0, "Kestrune_SmallRubiesPack"},
               {1, "Kestrune_MediumRubiesPack"},
               {2, "Kestrune_LargeRubiesPack"},
               {3, "Kestrune_MonstrousRubiesPack"}});
  ExpectTable(IAPManager::IAPMapEventCurrency, IAPManager::IAPMapEventCurrencyReversed,
              {{0, "Kestrune_SmallEventCurrencyPack"},
               {1, "Kestrune_MediumEventCurrencyPack"},
               {2, "Kestrune_LargeEventCurrencyPack"}});

  // No id is sold twice across the tables.
  std::set<std::string> all;
  size_t count = 0;
  const auto collect = [&](const auto& table) {
    // The set drops repeated ids while count rises for each entry, so the two differ as soon as
    // one id stands in two tables. The reverse tables are kept per kind and would not notice that.
    for (const auto& entry : table) all.insert(entry.second), ++count;
  };
  collect(IAPManager::IAPMapOffers);
  collect(IAPManager::IAPMapDiamonds);
  collect(IAPManager::IAPMapSubscription);
  collect(IAPManager::IAPMapRubies);
  collect(IAPManager::IAPMapEventCurrency);
  EXPECT_EQ(all.size(), count);
}

// A shop card: it asks for its price and asks again when told to.
class PriceCard final : public Engine::Behaviour {
 public:
  // The call either returns the price or returns an empty string and leaves priceUpdate waiting
  // for the store's next successful load.
  void Show() { price = IAPManager::GetFormattedPrice(EnumDiamondPackTypes::medium, priceUpdate); }
  void OnPriceReady() {
    ++updates;
    // Asking again from inside the callback fetches the new price. Should the price still be
    // missing, the same call would start a new wait.
    Show();
  }
  std::string price;
  int32_t updates = 0;
  // The wait belongs to the card: the delegate is bound to this object, so it must not stay with
  // the store once the card is destroyed.
  IAPManager::PriceUpdate priceUpdate{Engine::Delegate<void()>::Bind(this, &PriceCard::OnPriceReady)};
};

class IAPManagerStore : public Testing::PurchaseFixture {
 protected:
  static constexpr const char* kMedium = "Kestrune_DiamondsMediumPack";
  static void LoadMedium(const std::string& formatted) {
    // The three texts have separate uses: the first is reported as the gross amount of a payment,
    // the second is what a card shows, and the third is the currency code.
    Store::SetInappInited(kMedium, {"4.99 EUR", formatted, "EUR"});
  }
  PriceCard* MakeCard() { return Engine::GameObject::Create("Card")->AddComponent<PriceCard>(); }
};

TEST_F(IAPManagerStore, APriceBeforeTheStoreHasItIsEmptyAndTheCardIsToldOnceWhenItArrives) {
  PriceCard* card = MakeCard();
  // Others listen to this event too, the manager among them, so the test counts from a baseline
  // and not from zero.
  const size_t handlers = Store::InitPurchasesSucceeded().Count();
  card->Show();
  card->Show();
  card->Show();
  EXPECT_EQ(card->price, "");
  EXPECT_EQ(Store::InitPurchasesSucceeded().Count(), handlers + 1) << "one wait however often the card asks";

  LoadMedium("€4.99");
  // Loading the product alone does not wake the card; it is the event that runs the waiting
  // callback, by which time the price must already be in place.
  Store::InitPurchasesSucceeded().Raise();
  EXPECT_EQ(card->updates, 1);
  EXPECT_EQ(card->price, "€4.99");
  EXPECT_TRUE(iap->IsIapsReady());
  // The first raise used up the wait, and the card's repeated request found a price and started no
  // new one.
  Store::InitPurchasesSucceeded().Raise();
  EXPECT_EQ(card->updates, 1) << "run once";
}

TEST_F(IAPManagerStore, ACardThatGoesTakesItsWaitWithIt) {
  PriceCard* card = MakeCard();
  const size_t handlers = Store::InitPurchasesSucceeded().Count();
  card->Show();
  ASSERT_TRUE(card->priceUpdate.IsWaiting());
  Engine::Object::Destroy(card->GetGameObject());
  // The destruction is carried out by the host's step, and only after it is the handler expected
  // to be gone.
  host->Step();
  EXPECT_EQ(Store::InitPurchasesSucceeded().Count(), handlers);
  LoadMedium("€4.99");
  // No expectation follows: a wait left behind would call into the destroyed card here.
  Store::InitPurchasesSucceeded().Raise();
}

TEST_F(IAPManagerStore, ThePlaceholdersOfAStoreWithoutTheProductCountAsNoPrice) {
  const struct {
    const char* text;
    bool missing;
  } cases[] = {{"", true},           {"0", true},      {"$", true}, {"0.00", true},
               {"0.00 USD", true},   {"$4.99", false}, {"0,00 €", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    // Each case gets a card of its own, so neither a price nor a wait carries over from the case
    // before.
    PriceCard* card = MakeCard();
    LoadMedium(c.text);
    card->Show();
    EXPECT_EQ(card->price, c.missing ? "" : c.text);
    EXPECT_EQ(card->priceUpdate.IsWaiting(), c.missing);
    // Cards of earlier cases stay alive, so their waits are dropped by hand to keep them from
    // listening on.
    card->priceUpdate.Drop();
  }
}

TEST_F(IAPManagerStore, APurchaseStartsBehindTheIndicatorOnlyForAProductTheStoreHas) {
  std::vector<bool> answers;
  const Engine::Delegate<void(bool)> answer{[&](bool ok) { answers.push_back(ok); }};
  // The indicator is switched on beforehand so that the refusal has to switch it off; otherwise
  // the check below would pass without the manager doing anything.
  indicator->SetActive(true);
  // The medium pack is not loaded yet, so the manager answers false within the call and sends the
  // store no request.
  iap->BuyIAP(kMedium, true, answer);
  EXPECT_EQ(answers, std::vector<bool>{false});
  EXPECT_FALSE(indicator->ActiveSelf());
  EXPECT_TRUE(Store::PurchaseRequests().empty());

  LoadMedium("€4.99");
  // This overload takes the kind and finds the store id itself, as the recorded request shows.
  iap->BuyIAP(EnumDiamondPackTypes::medium);
  EXPECT_TRUE(indicator->ActiveSelf());
  EXPECT_TRUE(cancelButton->ActiveSelf());
  ASSERT_EQ(Store::PurchaseRequests().size(), 1u);
  EXPECT_EQ(Store::PurchaseRequests()[0], std::make_pair(std::string(kMedium), true));
  EXPECT_EQ(answers.size(), 1u) << "a started purchase answers through the store's events";
  EXPECT_EQ(shared->allPurchases(), 0) << "nothing is granted before the store says so";
}

TEST_F(IAPManagerStore, AFailureIsReportedForItsTableAndGrantsNothing) {
  LoadMedium("€4.99");
  // Starting from zero makes any granted diamonds visible in the check below.
  shared->SetDiamonds(0);
  indicator->SetActive(true);
  const size_t saves = SettledSaves();
  // The store hands over only the product id. The manager finds the table and the kind through the
  // reverse tables, which is how "Diamonds" and "medium" get into the report.
  Store::PurchaseFailed().Raise(kMedium);
  EXPECT_EQ(Property("payment_failed", "type"), "Diamonds");
  EXPECT_EQ(Property("payment_failed", "productId"), "medium");
  EXPECT_EQ(Property("payment_failed", "gross_amount"), "4.99 EUR");
  EXPECT_EQ(Property("payment_failed", "currency"), "EUR");
  EXPECT_EQ(recorder().Last("payment"), nullptr);
  EXPECT_EQ(shared->Diamonds(), 0);
  EXPECT_EQ(shared->allPurchases(), 0);
  EXPECT_FALSE(indicator->ActiveSelf());
  // A failure grants nothing but still asks for a save.
  EXPECT_GT(SettledSaves(), saves);
}

TEST_F(IAPManagerStore, TheStoresEventsReachTheManagerOnceAndNeverAfterItGoes) {
  host->Step();  // the game state's own set-up subscribes what it needs first
  iap->InitInApps();  // a second subscription changes nothing
  Store::InitPurchasesFailed().Raise();
  // Readiness follows the latest event: a failed load clears it and a later successful one sets
  // it, so a retry by the store is enough.
  EXPECT_FALSE(iap->IsIapsReady());
  Store::InitPurchasesSucceeded().Raise();
  EXPECT_TRUE(iap->IsIapsReady());
  StoreSucceeds("Kestrune_Unknown");
  // An id found in no table still counts as one purchase. A second subscription from the repeated
  // InitInApps would have made it 2.
  EXPECT_EQ(shared->allPurchases(), 1);

  Store::RestorePurchasesSucceeded().Raise();
  EXPECT_TRUE(iap->restorePurchasesSucceeded());
  Store::RestorePurchasesFailed().Raise();
  EXPECT_FALSE(iap->restorePurchasesSucceeded()) << "the store's later failure is its newest word";
  // Finished means that the store has answered, whichever way; whether it succeeded is a separate
  // question.
  EXPECT_TRUE(iap->restorePurchasesFinished());
  Store::RestorePurchasesSucceeded().Raise();
  iap->InitInApps();
  // Setting up again after a successful restore must not turn the answer back to false.
  EXPECT_TRUE(iap->restorePurchasesSucceeded()) << "the desktop's counted answer is no failure of the store";

  const auto counts = [] {
    return std::vector<size_t>{Store::PurchaseSucceeded().Count(),         Store::PurchaseFailed().Count(),
                               Store::RestorePurchasesSucceeded().Count(), Store::RestorePurchasesFailed().Count(),
                               Store::InitPurchasesSucceeded().Count(),    Store::InitPurchasesFailed().Count(),
                               Store::SubscriptionStarted().Count(),       Store::SubscriptionEnded().Count()};
  };
  std::vector<size_t> left = counts();
  // One handler less is expected for each of the eight events. Had the manager not subscribed to
  // one of them, its count would not drop and the comparison would fail.
  for (size_t& count : left) --count;
  Engine::Object::Destroy(iap->GetGameObject());
  host->Step();
  EXPECT_EQ(counts(), left) << "each event loses the manager's one handler";
  StoreSucceeds("Kestrune_Unknown");
  // The count stays at 1, so a purchase reported after the manager has gone no longer reaches it.
  EXPECT_EQ(shared->allPurchases(), 1);
}

TEST_F(IAPManagerStore, TheMailboxsFlagCountsAsRestoredPurchases) {
  EXPECT_FALSE(iap->restorePurchasesSucceeded());
  Save().SetBoolFromCore(Zuli2Social::MailboxManager::RestoredPurchasesFlag, true);
  // No store event is raised in this test: the saved flag alone is enough. It is read on each
  // call, so clearing it below takes effect at once.
  EXPECT_TRUE(iap->restorePurchasesSucceeded());
  Save().SetBoolFromCore(Zuli2Social::MailboxManager::RestoredPurchasesFlag, false);
  EXPECT_FALSE(iap->restorePurchasesSucceeded());
}

TEST_F(IAPManagerStore, AnAskedRestoreShowsItsToastOnceAndOnlyOnTheHub) {
  auto* scenes = Engine::GameObject::Create("Scenes")->AddComponent<VARNScenesManager>();
  const struct {
    const char* scene;
    bool toast;
  } cases[] = {{"Main_Scene", true}, {"FightScene", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.scene);
    scenes->currentSceneName = c.scene;
    SharedManager::lastMessage.clear();
    // The number of requests grows over both cases, so each one counts from its own starting
    // point.
    const int asked = Store::RestoreRequests();
    iap->RestorePurchases();
    // Both requests go to the store, yet they share one pending toast, which the first success
    // uses up.
    iap->RestorePurchases();
    EXPECT_EQ(Store::RestoreRequests(), asked + 2);
    Store::RestorePurchasesSucceeded().Raise();
    // The scene name is what differs between the cases; in the fight the same successful restore
    // leaves the message empty.
    EXPECT_EQ(!SharedManager::lastMessage.empty(), c.toast);
    if (c.toast) {
      EXPECT_FLOAT_EQ(SharedManager::lastMessageTime, 2.5f);
    }
    // The message is cleared so that a second toast could not hide behind the text of the first.
    // The next event then stands for a restore the player did not ask for.
    SharedManager::lastMessage.clear();
    Store::RestorePurchasesSucceeded().Raise();
    EXPECT_TRUE(SharedManager::lastMessage.empty()) << "one toast per ask";
  }
}

}  // namespace
