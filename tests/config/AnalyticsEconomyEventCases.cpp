// Rows of the analytics table for the economy, shop and ad events.

#include <cstdint>

#include "config/analytics/ShopEnums.h"
#include "engine/device/PlayerPrefs.h"
#include "tests/support/AnalyticsEventCase.h"
#include "tests/support/RemoteParametersFake.h"

namespace Quenthal::Testing {

namespace {
using Ctx = AnalyticsEventContext;

// The properties every payment of 40 diamonds or rubies for one chest starts with.
PM::PropertyMap ChestPayment() {
  // Each number has an explicit width. The counts here are int32_t, while the reward amounts in
  // the rows below are int64_t. The literals 40, 1, "Chest" and "chestPurchase" mirror the
  // arguments in PayForChest, so a change to one side has to be made on the other.
  return {{"purchased_item", "Chest"}, {"price", int32_t{40}}, {"cause", "chestPurchase"}, {"amount", int32_t{1}}};
}
// Builds a fresh ChestPayment on each call and adds the currency to it. This is the
// virtual_payment form; gems_payment and rubies_payment are expected without a currency, because
// the event name already tells it.
PM::PropertyMap ChestPaymentIn(const char* currency) {
  PM::PropertyMap properties = ChestPayment();
  properties.Set("currency", currency);
  return properties;
}
// Makes the same purchase in each currency, so the rows differ only in the events they expect.
// Diamonds give gems_payment and then virtual_payment with "gems", Rubies give rubies_payment and
// then virtual_payment with "Rubies", and Gold gives virtual_payment alone.
void PayForChest(Ctx& c, EnumCurrencyType currency) {
  c.manager.OnVirtualPayment("Chest", 40, "chestPurchase", 1, currency);
}

// Takes the head by value and returns the extended copy, so a row can pass a braced list holding
// just the properties that tell it apart. The counts stand for the trailing arguments 0, 0, 3,
// 250, 5 of the OnChestInteraction calls and must follow them if they change.
PM::PropertyMap ChestCounts(PM::PropertyMap head) {
  for (const char* key : {"gems_speedup_used", "ad_speedups_used"}) head.Set(key, int32_t{0});
  head.Set("item_count", int32_t{3});
  head.Set("coins_count", int32_t{250});
  head.Set("gems_count", int32_t{5});
  return head;
}
}  // namespace

// Each row holds a name, a call on the manager and the list of events that call must send, in
// sending order. An empty list is an expectation too: the row fails if anything is sent. A missing
// rarity is expected as an explicit null, not as an absent property.
std::vector<AnalyticsEventCase> EconomyEventCases() {
  return {
      {"OnReward_WalletGain",
       [](Ctx& c) { c.manager.OnReward("Gold", "Gold", std::nullopt, 12345678901LL, "Match_Win", false); },
       {{"reward",
         {{"type", "Gold"},
          {"name", "Gold"},
          {"rarity", nullptr},
          {"amount", int64_t{12345678901LL}},
          {"source", "Match_Win"},
          {"isBought", false}}}}},
      {"OnReward_OfflineTrainingNeverPlayed",
       [](Ctx& c) { c.manager.OnReward("gems", "gems", std::nullopt, 5, "OfflineTraining", false); },
       {{"reward",
         {{"type", "gems"},
          {"name", "gems"},
          {"rarity", nullptr},
          {"amount", int64_t{5}},
          {"source", "OfflineTraining"},
          {"isBought", false},
          {"offlineGamesPlayed", int32_t{0}}}}}},
      {"OnReward_OfflineTrainingCountsItsFights",
       [](Ctx& c) {
         // The counter has to be stored before OnReward runs, because the event reports the count
         // found at that moment: 3 here becomes offlineGamesPlayed 3. The row above stores nothing
         // and expects 0, and a reward from another source, such as Match_Win, has no such
         // property.
         Engine::PlayerPrefs::SetInt(ExponeaManager::OfflineGamesPlayedKey, 3);
         c.manager.OnReward("Item", "WeaponArcherEpic", "Epic", 1, "OfflineTraining", true);
       },
       {{"reward",
         {{"type", "Item"},
          {"name", "WeaponArcherEpic"},
          {"rarity", "Epic"},
          {"amount", int64_t{1}},
          {"source", "OfflineTraining"},
          {"isBought", true},
          {"offlineGamesPlayed", int32_t{3}}}}}},
      {"OnPayment",
       [](Ctx& c) { c.manager.OnPayment("SpecialOffer", "com.quenthal.offer1", "4.99", "21,99", "PLN", "shop"); },
       {{"payment",
         {{"type", "SpecialOffer"},
          {"productId", "com.quenthal.offer1"},
          {"base_cost", "4.99"},
          {"gross_amount", "21,99"},
          {"currency", "PLN"},
          {"source", "shop"}}}}},
      {"OnPayment_Failed",
       [](Ctx& c) { c.manager.OnPayment_Failed("Subscription", "com.quenthal.vip", "9.99", "9.99", "USD"); },
       {{"payment_failed",
         {{"type", "Subscription"},
          {"productId", "com.quenthal.vip"},
          {"base_cost", "9.99"},
          {"gross_amount", "9.99"},
          {"currency", "USD"}}}}},
      {"OnVirtualPayment_Diamonds",
       [](Ctx& c) { PayForChest(c, EnumCurrencyType::Diamonds); },
       {{"gems_payment", ChestPayment()}, {"virtual_payment", ChestPaymentIn("gems")}}},
      {"OnVirtualPayment_Rubies",
       [](Ctx& c) { PayForChest(c, EnumCurrencyType::Rubies); },
       {{"rubies_payment", ChestPayment()}, {"virtual_payment", ChestPaymentIn("Rubies")}}},
      {"OnVirtualPayment_Gold",
       [](Ctx& c) { PayForChest(c, EnumCurrencyType::Gold); },
       {{"virtual_payment", ChestPaymentIn("Gold")}}},
      {"OnVirtualPayment_PriceZeroSendsNothing",
       [](Ctx& c) { c.manager.OnVirtualPayment("Chest", 0, "chestPurchase", 1, EnumCurrencyType::Diamonds); },
       {}},
      {"OnShopOpen_LowerCase", [](Ctx& c) { c.manager.OnShopOpen("Chest"); }, {{"shop_opened", {{"cause", "chest"}}}}},
      {"OnShopItemClicked",
       [](Ctx& c) { c.manager.OnShopItemClicked("smallPack", "1.99", "Real Money", "shop_popup"); },
       {{"shop_item_clicked",
         {{"id", "smallPack"}, {"price", "1.99"}, {"currency", "Real Money"}, {"location", "shop_popup"}}}}},
      {"OnOfferInteraction_DiamondPack",
       [](Ctx& c) { c.manager.OnOfferInteraction("shop", "View", "DiamondPack", EnumDiamondPackTypes::small); },
       {{"offer_interaction",
         {{"source", "shop"},
          {"interactionType", "View"},
          {"offerType", "DiamondPack"},
          {"offerName", "small"},
          {"base_cost", "1.99"}}}}},
      {"OnOfferInteraction_SpecialOfferWithRemoteBaseCost",
       [](Ctx& c) {
         // The fake is a local, so it lives until the lambda returns. The call must stay inside
         // this scope for the remote value to be there when the offer's cost is looked up.
         RemoteParametersFake parameters;
         // The key is "base_cost_" followed by the offer's name, which is also what the event
         // sends as offerName. For welcomeOfferBig the value "24.99" comes back unchanged as the
         // text of base_cost.
         parameters.remote["base_cost_welcomeOfferBig"] = "24.99";
         c.manager.OnOfferInteraction("hub", "Buy", "SpecialOffer", EnumSpecialOffers::welcomeOfferBig);
       },
       {{"offer_interaction",
         {{"source", "hub"},
          {"interactionType", "Buy"},
          {"offerType", "SpecialOffer"},
          {"offerName", "welcomeOfferBig"},
          {"base_cost", "24.99"}}}}},
      {"OnChestInteraction_Open",
       [](Ctx& c) { c.manager.OnChestInteraction("open", "Epic", true, 0, 0, 3, 250, 5); },
       {{"chest_interaction",
         ChestCounts({{"action_type", "open"}, {"chest_type", "Epic"}, {"used_speedup", true}})}}},
      {"OnChestInteraction_OtherActionHasNoSpeedUp",
       [](Ctx& c) { c.manager.OnChestInteraction("open_pvp", "League", true, 0, 0, 3, 250, 5); },
       {{"chest_interaction", ChestCounts({{"action_type", "open_pvp"}, {"chest_type", "League"}})}}},
      {"OnContentChest",
       [](Ctx&) { ExponeaManager::OnContentChest("Legendary", "no legendary item left to roll"); },
       {{"content_chest", {{"chest_type", "Legendary"}, {"message", "no legendary item left to roll"}}}}},
      {"OnAdView_EarlierStagesSendNothing",
       [](Ctx& c) {
         // All three stages run in one row against an empty expected list, so a single event from
         // any of them fails it. The other arguments are filled in, which leaves the stage as the
         // only reason for silence.
         for (auto stage : {EnumVideoAction::request, EnumVideoAction::played, EnumVideoAction::exit})
           c.manager.OnAdView(stage, EnumLocation::boost_popup, EnumCause::boost, 1, "network", "reward video");
       },
       {}},
      {"OnAdView_Finished",
       [](Ctx& c) {
         // Location and cause are passed as enum members and expected as their names. The 2 is the
         // reward amount, so it arrives as reward_1_amount and not as a number of views.
         c.manager.OnAdView(EnumVideoAction::finished, EnumLocation::chest_tokens_refill, EnumCause::chestSpeedup, 2,
                            "network", "reward video");
       },
       {{"ad_view",
         {{"action", "finished"},
          {"location", "chest_tokens_refill"},
          {"reward_1_type", "chestSpeedup"},
          {"reward_1_amount", int32_t{2}},
          {"ad_source", "network"},
          {"ad_type", "reward video"}}}}},
      {"OnAdView_FinishedWithoutSource",
       [](Ctx& c) {
         // The two empty strings are treated differently. An empty source leaves ad_source out of
         // the event altogether, while an empty type is still sent as ad_type with an empty text.
         c.manager.OnAdView(EnumVideoAction::finished, EnumLocation::free_reward_popup, EnumCause::freeReward, 1, "",
                            "");
       },
       {{"ad_view",
         {{"action", "finished"},
          {"location", "free_reward_popup"},
          {"reward_1_type", "freeReward"},
          {"reward_1_amount", int32_t{1}},
          {"ad_type", ""}}}}},
  };
}

}  // namespace Quenthal::Testing
