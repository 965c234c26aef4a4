/*
 * Builds the card for one special offer or for the event's three sub-offers, fits the popup's
 * frame to it, and carries the popup through closing. Setup records whether a card could be built,
 * and the entrance tween reads that, so Setup has to come first. An exit starts in one of the two
 * InitiateHide methods, runs in the tweens object and comes back through HidePopup; without a
 * tweens object HidePopup is called directly. The hideForce flag tells a close after a purchase
 * from one by the player and decides what HidePopup opens next.
 */
#include "screens/shop/NewSpecialOfferPopupController.h"

#include <utility>
#include <vector>

#include "app/audio/VARNAudioManager.h"
#include "app/popups/OpenHoldingBackKey.h"
#include "app/popups/PopupController.h"
#include "app/popups/VARNBackButtonManager.h"
#include "app/popups/VARNPopupManager.h"
#include "balance/types/EnumChestType.h"
#include "config/EnumNames.h"
#include "config/analytics/ExponeaManager.h"
#include "core/logging/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/text/DateTime.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/resources/Resources.h"
#include "engine/tween/Ease.h"
#include "engine/ui/SlicedSprite.h"
#include "engine/ui/UIItem.h"
#include "screens/shop/ShopOfferRecords.h"
#include "screens/shop/UIShopCheckout.h"
#include "screens/shop/UIShopEventSpecialOffer.h"
#include "screens/shop/UIShopItemSpecialOffer.h"
#include "screens/shop/WelcomeOfferManager.h"
#include "state/SharedManager.h"

namespace Quenthal {
namespace {

constexpr const char* kSource = "NewSpecialOfferPopup";

// Does nothing without an analytics manager, so both builders call it unconditionally.
void ReportView(EnumSpecialOffers offer) {
  if (ExponeaManager* analytics = ExponeaManager::Instance())
    analytics->OnOfferInteraction(kSource, "View", "SpecialOffer", offer);
}

}  // namespace

// ---- Tables --------------------------------------------------------------------------------

NewSpecialOfferPopupController::SlotsLayout NewSpecialOfferPopupController::LayoutForSlots(size_t slots) {
  // Counts other than 3 and 4 share the narrow default. A card with two rewards and a hero picture
  // counts as 3, which puts the button at x 231 and picks particle frame 2.
  switch (slots) {
    case 3: return {231, {1846, 1298}, 2};
    case 4: return {307, {2454, 1298}, 3};
    default: return {161, {1238, 329}, 1};
  }
}

// Slides a window of three over the five ids. Level 2 starts at index 0, level 3 at index 1, and
// level 7 at index 2, taking ids[2] to ids[4]. The start index is never above 2, which keeps first
// + 2 inside the array.
std::array<EnumSpecialOffers, 3> NewSpecialOfferPopupController::EventSubOffers(const ShopManager& shop,
                                                                                const ShopManager::EventOffer& event) {
  const std::array<int32_t, 5> ids{event.idSpecialOfferSpender1, event.idSpecialOfferSpender2,
                                   event.idSpecialOfferSpender3, event.idSpecialOfferSpender4,
                                   event.idSpecialOfferSpender5};
  const int32_t level = shop.GetSpenderLevel(false);
  const size_t first = level < 3 ? 0 : level == 3 ? 1 : 2;
  return {static_cast<EnumSpecialOffers>(ids[first]), static_cast<EnumSpecialOffers>(ids[first + 1]),
          static_cast<EnumSpecialOffers>(ids[first + 2])};
}

// ---- Set-up --------------------------------------------------------------------------------

void NewSpecialOfferPopupController::Setup(EnumSpecialOffers specialOfferType, bool withParticles) {
  if (!popupController) popupController = GetComponent<PopupController>();
  // This only hands SetupBack over as a callback; the back action is added when the popup calls
  // it, not during Setup.
  if (PopupController* popup = popupController.Get())
    popup->AfterAddBackButtonAction = ::Engine::Delegate<void()>::Bind(this, &NewSpecialOfferPopupController::SetupBack);
  // Stored before the card is built, because BuildSingleOffer looks the offer up through this
  // field and HidePopup reads it again later.
  lastSpecialOfferType = specialOfferType;
  // Only offerEventSpender1 leads to the event card. Which sub-offers appear on it depends on the
  // spender level, not on this value.
  hasCard_ = specialOfferType == EnumSpecialOffers::offerEventSpender1 ? BuildEventOffer() : BuildSingleOffer();
  // The card buys through the shop's checkout, or this popup's own when no shop is open.
  UIShopCheckout::EnsureOn(*GetGameObject());
  // Read when the exit starts, so a change made while the popup is open still counts.
  hideWithParticles = withParticles;
  // Setup does not close the popup itself: the entrance tween finds HasCard false and calls
  // HidePopup. Returning here also keeps the welcome sale from starting for an offer nobody saw.
  if (!hasCard_) return;
  ::Orvandel::Log::Info("Special offer shown: " + std::string(EnumName(specialOfferType)));
  // The welcome offer's sale runs from the first time a player sees it.
  const bool welcome =
      specialOfferType == EnumSpecialOffers::welcomeOfferSmall || specialOfferType == EnumSpecialOffers::welcomeOfferBig;
  if (WelcomeOfferManager* countdown = WelcomeOfferManager::Instance(); welcome && countdown && !countdown->isStartTimeSet)
    countdown->SetStartTime(::Engine::DateTime::Now());
}

bool NewSpecialOfferPopupController::BuildSingleOffer() {
  ::Engine::JsonValue* entry = ShopOfferRecords::OfferEntry(lastSpecialOfferType);
  // Checked before anything is instantiated, so a failed lookup leaves no object behind.
  if (!entry) {
    ::Orvandel::Log::Error("NewSpecialOfferPopup: the shop data set has no offer '" +
                           std::string(EnumName(lastSpecialOfferType)) + "'; the popup closes without a card");
    return false;
  }
  ::Engine::GameObject* object =
      specialOfferTemplate.empty()
          ? nullptr
          : ::Engine::Templates::Instantiate(specialOfferTemplate, parentShopItemsGroupSpecialOffers.Get());
  UIShopItemSpecialOffer* card = object ? object->GetComponent<UIShopItemSpecialOffer>() : nullptr;
  shopItemSpecialOffer = card;
  std::vector<SpecialOfferContentSlot> slots = ShopOfferRecords::SpecialOfferSlots(lastSpecialOfferType, *entry);
  ReportView(lastSpecialOfferType);
  const SpecialOfferEntryValues values = ShopOfferRecords::EntryValues(*entry);
  // Counted before the slots are moved into the card, since the vector can't be relied on after
  // that. This count stays in use only when there is no card.
  size_t shown = slots.size();
  if (card) {
    card->GetTransform()->SetLocalPosition({0, 0, 0});
    card->Setup(static_cast<int32_t>(lastSpecialOfferType), static_cast<int32_t>(SpecialOfferLocation::NewSpecialOfferPopup),
                0, values.offerId, values.availabilityTime, values.spenderValue, values.spenderTierMin,
                values.spenderTierMax, values.discount, std::move(slots));
    // The card counts a hero picture as one more slot, and is drawn that wide.
    shown = card->contentSlots.size();
  }
  PlaceCloseAndOutline(shown);
  return true;
}

// All or nothing: the three sub-offers are resolved before the card is instantiated, and one
// missing record gives up the whole card.
bool NewSpecialOfferPopupController::BuildEventOffer() {
  ShopManager* shop = ShopManager::Instance();
  if (!shop) {
    ::Orvandel::Log::Error("NewSpecialOfferPopup: no shop to read the event offer from; the popup closes without a card");
    return false;
  }
  // With no current event offer a default-constructed one stands in, so the code below has ids to
  // read instead of an empty optional.
  const ShopManager::EventOffer event = shop->currentEventOffer.value_or(ShopManager::EventOffer{});
  const std::array<EnumSpecialOffers, 3> chosen = EventSubOffers(*shop, event);
  // The flags belong to positions on the card, not to offer ids. At spender level 3 the first flag
  // goes with idSpecialOfferSpender2, because that sub-offer takes the first place.
  const std::array<bool, 3> bought{ShopManager::isEventOfferBoughtSlot1, ShopManager::isEventOfferBoughtSlot2,
                                   ShopManager::isEventOfferBoughtSlot3};
  std::vector<EventSpecialOfferSubOfferContent> subOffers;
  for (size_t i = 0; i < chosen.size(); ++i) {
    auto content = ShopOfferRecords::EventSubOffer(chosen[i], 0, static_cast<int32_t>(i), bought[i]);
    if (!content) {
      ::Orvandel::Log::Error("NewSpecialOfferPopup: the shop data set has no offer '" +
                             std::string(EnumName(chosen[i])) + "'; the popup closes without a card");
      return false;
    }
    content->specialOfferLocation = SpecialOfferLocation::NewSpecialOfferPopup;
    content->shopItemId = 0;
    // Reported before the content is moved into the list on the next line.
    ReportView(static_cast<EnumSpecialOffers>(content->offerId));
    subOffers.push_back(std::move(*content));
  }
  ::Engine::GameObject* object =
      eventSpecialOfferTemplate.empty()
          ? nullptr
          : ::Engine::Templates::Instantiate(eventSpecialOfferTemplate, parentShopItemsGroupSpecialOffers.Get());
  UIShopEventSpecialOffer* card = object ? object->GetComponent<UIShopEventSpecialOffer>() : nullptr;
  shopItemEventSpecialOffer = card;
  if (card) {
    card->GetTransform()->SetLocalPosition({0, 0, 0});
    card->Setup(std::move(subOffers));
  }
  // The loop returns early unless all three resolved, so the count is fixed and gives the layout
  // with frame 2.
  PlaceCloseAndOutline(3);
  return true;
}

void NewSpecialOfferPopupController::PlaceCloseAndOutline(size_t slots) {
  const SlotsLayout layout = LayoutForSlots(slots);
  if (::Engine::UIItem* close = buttonClose.Get()) {
    ::Engine::Transform* t = close->GetTransform();
    const ::Engine::Vector3 at = t->LocalPosition();
    // x is absolute but y is raised from where the button stands, so a second call on the same
    // popup would lift it another 10.
    t->SetLocalPosition({layout.buttonCloseX, at.y + 10, at.z});
  }
  if (::Engine::SlicedSprite* outline = spriteSpecialOfferOutline.Get()) outline->SetDimensions(layout.outlineSize);
  const std::array<::Engine::Handle<::Engine::GameObject>*, 3> frames{&particlesContainerSize1, &particlesContainerSize2,
                                                                     &particlesContainerSize3};
  using Emitters = std::array<::Engine::Handle<::Engine::ParticleSystem>*, 3>;
  // One row for each particle frame, one column for each emitter, in the same order as the
  // containers above.
  const std::array<Emitters, 3> emitters{Emitters{&psSize1Emiter1, &psSize1Emiter2, &psSize1Emiter3},
                                         Emitters{&psSize2Emiter1, &psSize2Emiter2, &psSize2Emiter3},
                                         Emitters{&psSize3Emiter1, &psSize3Emiter2, &psSize3Emiter3}};
  // Frames are numbered from 1 and the arrays from 0: four slots give frame 3, hence index 2.
  // LayoutForSlots returns only 1 to 3, which keeps the index in range.
  const auto frame = static_cast<size_t>(layout.particlesFrame - 1);
  // Only the chosen container is switched on; the other two keep the state they had.
  if (::Engine::GameObject* container = frames[frame]->Get()) container->SetActive(true);
  // Remembers the running set, so StopOfferParticles needn't know which frame was picked.
  psCurrentEmiter1 = *emitters[frame][0];
  psCurrentEmiter2 = *emitters[frame][1];
  psCurrentEmiter3 = *emitters[frame][2];
}

void NewSpecialOfferPopupController::StopOfferParticles() {
  for (const auto* emitter : {&psCurrentEmiter1, &psCurrentEmiter2, &psCurrentEmiter3})
    if (::Engine::ParticleSystem* ps = emitter->Get()) {
      ps->SetLoop(false);
      ps->SetSimulationSpeed(6);
      ps->Stop();
    }
}

void NewSpecialOfferPopupController::SetupBack() {
  ::Engine::Handle<NewSpecialOfferPopupController> self(this);
  // The action holds a handle instead of a bare pointer, so a back press that arrives after the
  // popup is gone does nothing.
  backAction_ = ::Engine::Delegate<void()>([self] {
    if (auto* popup = self.Get()) popup->InitiateHidePopup();
  });
  // The popup takes it off the stack when it hides or goes.
  PopupController::AddBackActionOf(popupController.Get(), backAction_);
}

// ---- Closing -------------------------------------------------------------------------------

void NewSpecialOfferPopupController::InitiateHidePopup() {
  // Checked before the sound and the tween. The lock taken on the next line makes further taps
  // stop here while the exit runs.
  if (VARNBackButtonManager::IsLockedNow() || hideForce) return;
  // Kept in a member, because it must outlast this call: HidePopup releases it at the end of the
  // exit.
  closeLock_ = VARNBackButtonManager::Hold("popup NewSpecialOffer: closing");
  if (auto* audio = VARNAudioManager::Instance()) audio->PlayOneShoot("ShowPopup");
  // The exit's end runs HidePopup.
  if (NewSpecialOfferPopupTweens* tweens = tweensController.Get())
    tweens->TweenScreen(ScreenTweens::EnumTweenDirection::Out);
  else
    HidePopup();
}

void NewSpecialOfferPopupController::InitiateHidePopupForced() {
  // Set first, as it blocks taps on close and picks the chest branch in HidePopup. Unlike the
  // player's close, this one goes ahead even when the back key is locked.
  hideForce = true;
  // Takes a hold only if the key is free. If the player's own exit is already running, its token
  // is kept and released by the same HidePopup.
  if (!VARNBackButtonManager::IsLockedNow() && !closeLock_.IsHeld())
    closeLock_ = VARNBackButtonManager::Hold("popup NewSpecialOffer: closing after a purchase");
  if (auto* audio = VARNAudioManager::Instance()) audio->PlayOneShoot("ShowPopup");
  if (NewSpecialOfferPopupTweens* tweens = tweensController.Get())
    tweens->TweenScreen(ScreenTweens::EnumTweenDirection::Out);
  else
    HidePopup();
}

void NewSpecialOfferPopupController::HidePopup() {
  if (PopupController* popup = popupController.Get()) popup->Hide({}, true, ::Engine::Ease::InBack, 0.35f, false);
  // Given back before a follow-up popup is opened, so the next popup doesn't start under this
  // one's closing lock.
  closeLock_.Release();
  VARNPopupManager* popups = VARNPopupManager::Instance();
  if (hideForce) {
    const std::vector<int32_t> chests = SharedManager::specialOffertChestSave();
    // Nothing to open, and back() below needs at least one element.
    if (chests.empty()) return;
    // Each saved chest is reported, though only the last is opened: chests 4 and 7 give two
    // reports and the opening of 7.
    if (ExponeaManager* analytics = ExponeaManager::Instance())
      for (const int32_t chest : chests)
        analytics->OnChestInteraction("open_specialoffert", std::string(EnumName(static_cast<EnumChestType>(chest))),
                                      false, 0, 0, 0, 0, 0);
    if (popups) popups->ShowChestOpen(static_cast<EnumChestType>(chests.back()), {}, {}, true, false);
    // A forced close ends here, so a purchase never leads on to the big welcome offer.
    return;
  }
  ShopManager* shop = ShopManager::Instance();
  // The big offer follows only a player's close of the small one, and only while at least two
  // special offers are current.
  if (popups && shop && lastSpecialOfferType == EnumSpecialOffers::welcomeOfferSmall &&
      shop->GetCurrentSpecialOffers().size() >= 2)
    QueueHoldingBackKey("popup NewSpecialOffer: the big welcome offer", [](VARNPopupManager& manager) {
      manager.ShowNewSpecialOfferPopup(EnumSpecialOffers::welcomeOfferBig, false);
    });
}

// ---- Taps ----------------------------------------------------------------------------------

void NewSpecialOfferPopupController::OnEnable() {
  // Cleared on each enable; otherwise a popup shown again after a purchase would ignore its close
  // button.
  hideForce = false;
  Bind(true);
}

void NewSpecialOfferPopupController::OnDisable() { Bind(false); }

void NewSpecialOfferPopupController::Bind(bool on) {
  using D = ::Engine::Delegate<void()>;
  if (::Engine::UIItem* close = buttonClose.Get()) {
    // Removing first keeps the handler single if Bind(true) runs twice, so one tap can't start two
    // closes.
    close->OnClick.Remove(D::Bind(this, &NewSpecialOfferPopupController::InitiateHidePopup));
    if (on) close->OnClick.Add(D::Bind(this, &NewSpecialOfferPopupController::InitiateHidePopup));
  }
}

}  // namespace Quenthal
