#pragma once
// The event currency shop: three packs of the running event's currency sold
// through the store, their sizes from the event settings and their prices
// from the store. Opened from the event menu's currency button.
//
// Rules it keeps:
//   - a pack is credited by the static SetItems whenever the store reports
//     the purchase, also after the shop closed or a day change removed it,
//     and the event state is saved at once;
//   - a purchase starts only when the cloud container can be saved; else the
//     no-internet popup explains it and nothing is bought;
//   - a tap while the back key is locked (the loading indicator, an entry
//     or exit) is ignored;
//   - packs an earlier build counted under "event_currencyPacksBought_<pack>"
//     without crediting them are credited once, when the event state next
//     loads, and the counters cleared.
// While the shop shows, the event menu's currency counter is in front of it.
// The newest shop is the instance while it lives. Main thread.

#include <array>
#include <cstdint>
#include <string>

#include "core/localization/TextMeshOutline.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneSingleton.h"
#include "engine/ui/UIItem.h"
#include "screens/events/EventScreenController.h"
#include "screens/shop/ShopPackEnums.h"

namespace Engine {
class Transform;
}

namespace Quenthal {

class Event_Manager;

// The shared motion, from below, with the event currency counter in front.
class EventCurrencyShopPopupTweens final : public EventScreenTweens {
 public:
  EventCurrencyShopPopupTweens() {
    sPosContainer = -600;
    counterPlace = CounterPlace::Front;
  }
};

class EventCurrencyShopPopupController final : public EventScreenController<EventCurrencyShopPopupTweens>,
                                               public ::Engine::SceneSingleton<EventCurrencyShopPopupController> {
 public:
  using Label = ::Orvandel::Localization::TextMeshOutline;
  static constexpr size_t PackCount = 3;
  static constexpr const char* PacksBoughtKeyPrefix = "event_currencyPacksBought_";

  static EventCurrencyShopPopupController* instance() { return Instance(); }

  // ---- set by the template's builder ----
  ::Engine::Handle<::Engine::UIItem> buttonClose;
  ::Engine::Handle<Label> labelTitle1, labelTitle2, labelTitle3;
  ::Engine::Handle<Label> labelCost1, labelCost2, labelCost3;
  ::Engine::Handle<Label> labelQuantity1, labelQuantity2, labelQuantity3;
  ::Engine::Handle<::Engine::UIItem> buttonBuy1, buttonBuy2, buttonBuy3;
  ::Engine::Handle<::Engine::Transform> currencyIconContainer1, currencyIconContainer2, currencyIconContainer3;

  ::Engine::Handle<Event_Manager> eventManager;
  EnumEventCurrencyPackTypes _packTypes = EnumEventCurrencyPackTypes::smallEventCurrency;

  void Setup();
  void SetupOffers();
  void ButtonBuy1();
  void ButtonBuy2();
  void ButtonBuy3();
  void TryToBuy(EnumEventCurrencyPackTypes pack);
  void OnCanBeSavedFromPack(const std::string& containerKey, bool canBeSaved);
  void ProcessShopItem();

  // Credits a bought pack to the saved event currency; called by the store's
  // purchase manager whether or not the shop is open.
  static void SetItems(EnumEventCurrencyPackTypes pack);
  // The size of a pack in the running event's settings; 0 outside them.
  static int64_t PackQuantity(EnumEventCurrencyPackTypes pack);
  // Packs counted but not credited by an earlier build, per pack.
  static int32_t PacksBought(int32_t pack);
  // Credits those counted packs once and clears their counters.
  static void CreditCountedPacks();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Bind(bool bind);
  // Counts the asks for the save check: an answer for an older ask is dropped.
  uint64_t saveChecks_ = 0;
};

}  // namespace Quenthal
