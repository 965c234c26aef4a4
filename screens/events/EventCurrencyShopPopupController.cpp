/*
 * Sells three packs of event currency. A buy button goes to TryToBuy, which raises the loading
 * indicator and asks the data service whether the save can be written; only a yes to the newest
 * request passes the pack in _packTypes on to the store. Crediting is separate from that path:
 * SetItems pays a single pack, while CreditCountedPacks turns the per-pack counters in the core
 * save into currency and clears them. Both take the pack sizes from the event settings through
 * PackQuantity.
 */
#include "screens/events/EventCurrencyShopPopupController.h"

#include <fmt/format.h>

#include <algorithm>
#include <string>

#include "app/popups/PopupController.h"
#include "app/popups/VARNBackButtonManager.h"
#include "app/save/VARNSaveLoadManager.h"
#include "core/Core.h"
#include "core/logging/Log.h"
#include "data/IDataService.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/resources/Resources.h"
#include "screens/events/Event_MenuManager.h"
#include "screens/shop/IAPManager.h"
#include "state/SharedManager.h"
#include "state/events/Event_Manager.h"

namespace Quenthal {

namespace {

using Pack = EnumEventCurrencyPackTypes;
// Indexed by the pack's enum value, like the arrays in SetupOffers, so the order must follow the
// enum.
constexpr const char* kOfferKeys[] = {"ID_EVENT_CURRENCY_OFFER1", "ID_EVENT_CURRENCY_OFFER2",
                                      "ID_EVENT_CURRENCY_OFFER3"};

// The pack's number is part of the saved key: renumbering the packs would tie counts already saved
// to the wrong pack.
std::string PacksBoughtKey(int32_t pack) {
  return EventCurrencyShopPopupController::PacksBoughtKeyPrefix + std::to_string(pack);
}

void PutIconUnder(::Engine::Transform* holder, const std::optional<std::string>& icon) {
  // Any child counts as the icon, so a holder must start out empty to receive one.
  if (!holder || !icon || holder->ChildCount() > 0) return;
  ::Engine::GameObject* copy = ::Engine::Templates::Instantiate(*icon, holder);
  if (!copy) return;
  // The copy is set to the holder's origin and to scale 1, whatever transform its template
  // carries.
  copy->GetTransform()->SetLocalPosition({0, 0, 0});
  copy->GetTransform()->SetLocalScale({1, 1, 1});
}

}  // namespace

// ---- the screen --------------------------------------------------------------------------------

void EventCurrencyShopPopupController::OnEnable() { Bind(true); }
void EventCurrencyShopPopupController::OnDisable() { Bind(false); }

void EventCurrencyShopPopupController::Bind(bool bind) {
  using Method = void (EventCurrencyShopPopupController::*)();
  const std::pair<::Engine::Handle<::Engine::UIItem>*, Method> buttons[] = {
      {&buttonBuy1, &EventCurrencyShopPopupController::ButtonBuy1},
      {&buttonBuy2, &EventCurrencyShopPopupController::ButtonBuy2},
      {&buttonBuy3, &EventCurrencyShopPopupController::ButtonBuy3},
      {&buttonClose, &EventCurrencyShopPopupController::InitiateHidePopup}};
  for (const auto& [button, method] : buttons)
    if (::Engine::UIItem* item = button->Get()) {
      const auto handler = ::Engine::Delegate<void()>::Bind(this, method);
      // Removed before adding, so that enabling twice still leaves one handler and one tap starts
      // one purchase.
      item->OnClick.Remove(handler);
      if (bind) item->OnClick.Add(handler);
    }
  ListenToDayEnded(bind);
}

void EventCurrencyShopPopupController::Setup() {
  HookEventBack();
  eventManager = Event_Manager::Instance();
  SetupOffers();
  ::Orvandel::Log::Info(fmt::format("Event currency shop: packs {}, {}, {}", PackQuantity(Pack::smallEventCurrency),
                                    PackQuantity(Pack::mediumEventCurrency), PackQuantity(Pack::largeEventCurrency)));
}

void EventCurrencyShopPopupController::SetupOffers() {
  const std::array<::Engine::Handle<Label>*, PackCount> titles{&labelTitle1, &labelTitle2, &labelTitle3};
  const std::array<::Engine::Handle<Label>*, PackCount> costs{&labelCost1, &labelCost2, &labelCost3};
  const std::array<::Engine::Handle<Label>*, PackCount> quantities{&labelQuantity1, &labelQuantity2, &labelQuantity3};
  const std::array<::Engine::Handle<::Engine::Transform>*, PackCount> icons{
      &currencyIconContainer1, &currencyIconContainer2, &currencyIconContainer3};
  // A pack that already wears its icon keeps it: a second set-up stacks none.
  const bool iconMissing = std::any_of(icons.begin(), icons.end(), [](const auto* holder) {
    const ::Engine::Transform* t = holder->Get();
    return t && t->ChildCount() == 0;
  });
  // One look-up for the three packs: a miss asks the event for its content once.
  Event_Manager* manager = iconMissing ? eventManager.Get() : nullptr;
  // Without a manager, or when no holder lacks its icon, this stays empty and PutIconUnder leaves
  // the holders as they are.
  const std::optional<std::string> icon = manager ? manager->LoadCurrencyIcon() : std::nullopt;
  for (size_t i = 0; i < PackCount; ++i) {
    const auto pack = static_cast<Pack>(i);
    if (Label* label = titles[i]->Get()) label->SetText(kOfferKeys[i]);
    if (Label* label = costs[i]->Get()) {
      IAPManager::PriceUpdate wait;
      label->SetTextDirectly(IAPManager::GetFormattedPrice(pack, wait));
    }
    if (Label* label = quantities[i]->Get()) label->SetTextDirectly(std::to_string(PackQuantity(pack)));
    PutIconUnder(icons[i]->Get(), icon);
  }
}

void EventCurrencyShopPopupController::ButtonBuy1() { TryToBuy(Pack::smallEventCurrency); }
void EventCurrencyShopPopupController::ButtonBuy2() { TryToBuy(Pack::mediumEventCurrency); }
void EventCurrencyShopPopupController::ButtonBuy3() { TryToBuy(Pack::largeEventCurrency); }

void EventCurrencyShopPopupController::TryToBuy(EnumEventCurrencyPackTypes pack) {
  // The loading indicator holds the back key: a second tap while one purchase starts is dropped here.
  if (VARNBackButtonManager::IsLockedNow()) return;
  // Kept in a member because the store is asked later, once the save check has answered.
  _packTypes = pack;
  // Raised before the check starts, so each path that ends without a purchase has to lower it
  // again: a refused save, a missing store, or a shop that went meanwhile.
  if (SharedManager* shared = SharedManager::Instance()) shared->ToggleLoadingIndicator(true, true);
  // Numbers the requests so that a late answer cannot start a purchase. If request 5 follows
  // request 4, the answer to 4 finds saveChecks_ at 5 and is dropped.
  const uint64_t asked = ++saveChecks_;
  Orvandel::Data::IDataService* data = Orvandel::Core::Data();
  // No data service is treated as a save that cannot be written: the indicator goes and the
  // no-internet popup shows.
  if (!data) {
    OnCanBeSavedFromPack({}, false);
    return;
  }
  // The callback holds a handle instead of the bare pointer, since the answer may come after the
  // shop is destroyed.
  const ::Engine::Handle<EventCurrencyShopPopupController> self(this);
  data->CanSave(data->DefaultCloudContainerKey(), [self, asked](const std::string& key, bool canBeSaved) {
    EventCurrencyShopPopupController* shop = self.Get();
    if (!shop) {
      // The shop went while the answer was on its way: nothing starts, and the indicator goes with it.
      if (SharedManager* shared = SharedManager::Instance()) shared->ToggleLoadingIndicator(false);
      return;
    }
    if (asked == shop->saveChecks_) shop->OnCanBeSavedFromPack(key, canBeSaved);
  });
}

void EventCurrencyShopPopupController::OnCanBeSavedFromPack(const std::string&, bool canBeSaved) {
  // The store is reached only after this yes, so no purchase starts while its result could not be
  // saved.
  if (canBeSaved) {
    ProcessShopItem();
    return;
  }
  ::Orvandel::Log::Info("Event currency shop: the save cannot be written now; nothing is bought");
  if (SharedManager* shared = SharedManager::Instance()) shared->ToggleLoadingIndicator(false);
  SharedManager::ShowNoInternetPopup();
}

void EventCurrencyShopPopupController::ProcessShopItem() {
  // With a store the indicator stays up past this call; without one the attempt ends here and the
  // indicator is lowered below.
  if (IAPManager* iap = IAPManager::Instance()) {
    iap->BuyIAP(_packTypes);
    return;
  }
  if (SharedManager* shared = SharedManager::Instance()) shared->ToggleLoadingIndicator(false);
}

// ---- crediting ---------------------------------------------------------------------------------

int64_t EventCurrencyShopPopupController::PackQuantity(EnumEventCurrencyPackTypes pack) {
  const auto& sizes = Event_Manager::settings.eventCurrencyPackQuantity;
  const auto index = static_cast<size_t>(pack);
  // A pack outside the settings' list has size 0: with three sizes, both -1 and 3 give 0. Callers
  // read 0 as a pack without a size.
  return static_cast<int32_t>(pack) >= 0 && index < sizes.size() ? sizes[index] : 0;
}

void EventCurrencyShopPopupController::SetItems(EnumEventCurrencyPackTypes pack) {
  const int64_t quantity = PackQuantity(pack);
  if (quantity <= 0)
    ::Engine::Debug::LogWarning(fmt::format("Event currency shop: the settings give pack {} no size", static_cast<int32_t>(pack)));
  // Into the running week's saved state, loaded first when the scene has not: the store can answer anywhere.
  Event_Manager::PayEventCurrency(quantity);
  ::Orvandel::Log::Info(fmt::format("Event currency shop: pack {}, +{}", static_cast<int32_t>(pack), quantity));
  // The refreshes follow the payment so that listeners read the new balance.
  Event_Manager::companions.RefreshCurrency.IfPresent();
  Event_MenuManager::RefreshPerks.Raise();
}

int32_t EventCurrencyShopPopupController::PacksBought(int32_t pack) {
  // A pack that was never counted reads as 0.
  return VARNSaveLoadManager::Instance().GetIntFromCore(PacksBoughtKey(pack), 0);
}

// Adds up count times size over the packs and credits the sum once. Counts 2, 0, 1 with sizes 100,
// 300, 800 give 200 + 800 = 1000, and the first and third counters go to 0. A second run then
// finds no counts and credits nothing.
void EventCurrencyShopPopupController::CreditCountedPacks() {
  VARNSaveLoadManager& save = VARNSaveLoadManager::Instance();
  int64_t total = 0;
  bool cleared = false;
  for (int32_t pack = 0; pack < static_cast<int32_t>(PackCount); ++pack) {
    const int32_t counted = PacksBought(pack);
    const int64_t size = PackQuantity(static_cast<Pack>(pack));
    if (counted <= 0) continue;
    // Settings that give the pack no size would credit nothing: the count
    // stays for a load whose settings do.
    if (size <= 0) {
      ::Engine::Debug::LogWarning(
          fmt::format("Event currency shop: {} counted pack(s) {} wait for settings that size it", counted, pack));
      continue;
    }
    const int64_t credit = counted * size;
    total += credit;
    // Cleared in the same pass that adds its credit to the total, so that a later run cannot pay
    // these packs again.
    save.SetIntFromCore(PacksBoughtKey(pack), 0);
    cleared = true;
    ::Orvandel::Log::Info(fmt::format("Event currency shop: pack {}, +{}", pack, credit));
  }
  // The credit and the cleared counters reach the save together.
  if (cleared) Event_Manager::eventData.AddCurrency(total);
}

}  // namespace Quenthal
