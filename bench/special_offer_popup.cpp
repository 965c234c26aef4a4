// The special offer popup's set-up of a four-slot offer (the shipped first
// upgrade offer: gold, a random item, a resource and a chest): its card made
// from the template, the rewards resolved for the player, the card set up and
// the close button, outline and particle frame placed, with the game's
// item and resource icons in their slots; goal under 300 us.
// The peer is the card's own set-up with the slots already resolved, the
// part the shop list does too. Each popup is made and destroyed between
// runs, untimed; the four slots, their icons and the close button's place
// are checked.

#include <benchmark/benchmark.h>

#include <string>

#include "app/popups/PopupTemplates.h"
#include "balance/loader/ShopDataHandler.h"
#include "bench/PeerRatio.h"
#include "bench/ShippedShopData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/json/JsonReader.h"
#include "engine/resources/Resources.h"
#include "engine/testing/TestHost.h"
#include "engine/ui/UIItem.h"
#include "game/content/ItemIconPrefabs.h"
#include "game/content/PopupPrefabs.h"
#include "game/content/RewardIconPrefabs.h"
#include "game/content/UIAtlases.h"
#include "screens/shop/NewSpecialOfferPopupController.h"
#include "screens/shop/ShopManager.h"
#include "screens/shop/ShopOfferRecords.h"
#include "screens/shop/UIShopCheckout.h"
#include "screens/shop/UIShopItemSpecialOffer.h"
#include "screens/shop/UIShopItemsController.h"
#include "screens/shop/UISpecialOfferRewardSlot.h"
#include "state/SharedManager.h"
#include "tests/support/RemoteParametersFake.h"

namespace {

using Quenthal::EnumSpecialOffers;
using Quenthal::NewSpecialOfferPopupController;

constexpr EnumSpecialOffers kOffer = EnumSpecialOffers::offerUpgradeSpender1;
const std::string kPopupTemplate = std::string(Quenthal::kPopupTemplateFolder) + "VARNPopupNewSpecialOffer";

// The item and the resource slot each show their icon, so the set-up timed
// is the one the game does.
bool SlotsHoldTheirIcons(const Quenthal::UIShopItemSpecialOffer& card) {
  using Content = Quenthal::SpecialOfferSlotContentType;
  int held = 0;
  for (const auto& view : card.rewardSlotsController) {
    const Quenthal::UISpecialOfferRewardSlot* slot = view.Get();
    if (!slot) return false;
    if (slot->currentSlotContent == Content::Item && slot->containerRewardItem.Get()) ++held;
    if (slot->currentSlotContent == Content::Resource && slot->containerRewardResource.Get()) ++held;
  }
  return held == 2;
}

void BM_SpecialOfferPopupSetupFourSlots(benchmark::State& state) {
  const std::string& shopText = Bench::ShippedShopText();
  Engine::TestHost host;
  Quenthal::Testing::RemoteParametersFake remote;
  Quenthal::RegisterUIAtlases();
  Quenthal::RegisterPopupTemplates();
  // The slots' item, skin and resource icons, as the game has them.
  Quenthal::RegisterRewardIconTemplates();
  Quenthal::RegisterItemIconTemplate();
  Engine::JsonReadResult parsed = Engine::JsonReader::Parse(shopText);
  if (!parsed.ok) return state.SkipWithError("the shipped shop data set does not parse");
  Quenthal::ShopDataHandler::Instance()->jsonParsedData = std::move(parsed.value);
  Engine::GameObject::Create("SharedManager")->AddComponent<Quenthal::SharedManager>();
  Engine::GameObject::Create("ShopManager")->AddComponent<Quenthal::ShopManager>();
  Engine::GameObject::Create("Checkout")->AddComponent<Quenthal::UIShopCheckout>();
  host.Step();

  // The peer's card, set up again and again with the slots resolved once.
  Engine::GameObject* peerObject = Engine::Templates::Instantiate(Quenthal::UIShopItemsController::SpecialOfferTemplate);
  auto* peerCard = peerObject ? peerObject->GetComponent<Quenthal::UIShopItemSpecialOffer>() : nullptr;
  Engine::JsonValue* entry = Quenthal::ShopOfferRecords::OfferEntry(kOffer);
  if (!peerCard || !entry) return state.SkipWithError("no card template or no offer entry");
  const auto slots = Quenthal::ShopOfferRecords::SpecialOfferSlots(kOffer, *entry);
  const Quenthal::SpecialOfferEntryValues values = Quenthal::ShopOfferRecords::EntryValues(*entry);

  Engine::GameObject* popupObject = Engine::Templates::Instantiate(kPopupTemplate);
  int64_t wrong = 0;
  Bench::RunAgainstPeer(
      state, "popup_setup", "card_setup",
      [&] {
        auto* popup = popupObject ? popupObject->GetComponent<NewSpecialOfferPopupController>() : nullptr;
        if (!popup) {
          ++wrong;
          return;
        }
        popup->Setup(kOffer, true);
        const Quenthal::UIShopItemSpecialOffer* card = popup->shopItemSpecialOffer.Get();
        if (!card || card->contentSlots.size() != 4 || popup->buttonClose->GetTransform()->LocalPosition().x != 307 ||
            !SlotsHoldTheirIcons(*card))
          ++wrong;
      },
      [&] {
        peerCard->Setup(static_cast<int32_t>(kOffer), 1, 0, values.offerId, values.availabilityTime,
                        values.spenderValue, values.spenderTierMin, values.spenderTierMax, values.discount, slots);
        if (peerCard->contentSlots.size() != 4) ++wrong;
      },
      1, "new_popup",
      [&] {
        if (popupObject) Engine::Object::Destroy(popupObject);
        host.Step();
        popupObject = Engine::Templates::Instantiate(kPopupTemplate);
      });
  if (wrong > 0) state.SkipWithError((std::to_string(wrong) + " set-ups missed their four slots or their icons").c_str());
  state.SetLabel("goal: popup_setup < 300 us");
}
BENCHMARK(BM_SpecialOfferPopupSetupFourSlots)->Unit(benchmark::kMicrosecond);

}  // namespace
