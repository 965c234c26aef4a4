/*
 * What was spent is not stored here: SpentOnPerks computes it from the perk levels, for the mask
 * and again for the refund. A reset runs from ButtonReset through the confirmation popup to
 * ResetPerks, which repeats the checks because the state can change while the popup is up. It then
 * clears the levels, takes the diamonds, credits the currency, saves, and raises the refresh
 * events that bring SetInfo back to redraw the reset area.
 */
#include "screens/events/EventCharacterUpgradePopupController.h"

#include <fmt/format.h>

#include "app/popups/VARNBackButtonManager.h"
#include "app/popups/VARNPopupManager.h"
#include "app/widgets/text/UIObjectPositionToTextMesh.h"
#include "balance/utils/GameUtils.h"
#include "core/logging/Log.h"
#include "engine/core/GameObject.h"
#include "engine/random/Random.h"
#include "engine/ui/UIItem.h"
#include "screens/events/Event_CharacterStats.h"
#include "screens/events/Event_MenuManager.h"
#include "screens/events/Event_PerkController.h"
#include "state/SharedManager.h"
#include "state/events/Event_Manager.h"

namespace Quenthal {

using Action = ::Engine::Delegate<void()>;

int64_t EventCharacterUpgradePopupController::SpentOnPerks() {
  int64_t spent = 0;
  for (int32_t type = 0; type < static_cast<int32_t>(EnumPerkType::Count); ++type) {
    const auto perk = static_cast<EnumPerkType>(type);
    // One cost applies to all levels of a perk: cost 20 at level 3 and cost 50 at level 1 make 60
    // + 50 = 110. The cost is widened first so that the product is formed in 64 bits.
    spent += static_cast<int64_t>(Event_CharacterStats::GetPerkCost(perk)) *
             Event_CharacterStats::GetPerkCurrentLevel(perk);
  }
  return spent;
}

void EventCharacterUpgradePopupController::InitPerks() {
  ::Engine::Random::InitState(Event_Manager::weekID);
  // The controls share the generator seeded above, so the seed must come first and the list order
  // must stay, or a control could end up with another perk.
  for (const auto& control : perksControllers)
    if (Event_PerkController* perk = control.Get()) perk->Init(randomPerkCounter, randomPerkECounter);
}

void EventCharacterUpgradePopupController::Setup() {
  HookEventBack();
  SetInfo();
}

void EventCharacterUpgradePopupController::SetInfo() {
  const int64_t spent = SpentOnPerks();
  ::Engine::GameObject* container = buttonResetContainer.Get();
  if (!Event_Manager::settings.resetAvailable) {
    if (container) container->SetActive(false);
    return;
  }
  if (container) container->SetActive(true);
  const SharedManager* state = SharedManager::Instance();
  // A missing state counts as zero diamonds, which masks the reset for any price above zero.
  const int32_t diamonds = state ? state->Diamonds() : 0;
  // With 120 spent and a price of 50, a balance of 49 masks the button and 50 frees it. With
  // nothing spent it is masked at any balance.
  if (::Engine::GameObject* mask = buttonResetMask.Get())
    mask->SetActive(spent < 1 || diamonds < Event_Manager::settings.resetPrice);
  if (Label* price = buttonResetPrice.Get()) price->SetTextDirectly(std::to_string(Event_Manager::settings.resetPrice));
  if (UIObjectPositionToTextMesh* icon = priceUIObjectPositionToTextMesh.Get()) icon->SetSpritePosition(false, true);
}

void EventCharacterUpgradePopupController::ButtonReset() {
  if (VARNBackButtonManager::IsLockedNow()) return;
  const SharedManager* state = SharedManager::Instance();
  const int32_t diamonds = state ? state->Diamonds() : 0;
  const int32_t price = Event_Manager::settings.resetPrice;
  if (diamonds < price) {
    // Only the shortfall is asked for: price 50 with 30 diamonds gives 20.
    GameUtils::ShowNoDiamondsPopup(static_cast<int64_t>(price) - diamonds, {}, {}, false);
    return;
  }
  if (VARNPopupManager* popups = VARNPopupManager::Instance())
    popups->ShowConfirmationPopup(VARNPopupManager::Localized("ID_RESET_SKILL_POINTS_POPUP_TITLE"),
                                  VARNPopupManager::Localized("ID_RESET_PERKS"), {},
                                  Action::Bind(this, &EventCharacterUpgradePopupController::ResetPerks));
}

void EventCharacterUpgradePopupController::ResetPerks() {
  // Must be read before the levels are zeroed; afterwards it would be 0 and the refund lost.
  const int64_t spent = SpentOnPerks();
  if (spent < 1) return;
  SharedManager* state = SharedManager::Instance();
  if (!state) return;
  // The price was checked at the press; a balance spent since then must not
  // go below zero for a reset it no longer pays.
  const int32_t price = Event_Manager::settings.resetPrice;
  if (state->Diamonds() < price) return;
  for (int32_t type = 0; type < static_cast<int32_t>(EnumPerkType::Count); ++type)
    Event_CharacterStats::SetPerkLevel(static_cast<EnumPerkType>(type), 0);
  state->SetDiamonds(static_cast<int64_t>(state->Diamonds()) - price, "");
  Event_Manager::eventData.AddCurrency(spent);
  // Saved after the credit, so that the written state holds the refund.
  Event_Manager::eventData.SaveData(true);
  ::Orvandel::Log::Info(fmt::format("Event perks: reset, {} back", spent));
  Event_Manager::companions.RefreshCurrency.IfPresent();
  // SetInfo listens to both events, so an enabled screen runs it twice here; it only reads state
  // and redraws.
  Event_MenuManager::RefreshPerks.Raise();
  Event_PerkController::RefreshPerks.Raise();
}

void EventCharacterUpgradePopupController::OnEnable() { Bind(true); }
void EventCharacterUpgradePopupController::OnDisable() { Bind(false); }

void EventCharacterUpgradePopupController::Bind(bool bind) {
  const std::pair<::Engine::Handle<::Engine::UIItem>*, void (EventCharacterUpgradePopupController::*)()> wiring[] = {
      {&buttonClose, &EventCharacterUpgradePopupController::InitiateHidePopup},
      {&buttonReset, &EventCharacterUpgradePopupController::ButtonReset},
  };
  for (const auto& [button, method] : wiring) {
    ::Engine::UIItem* item = button->Get();
    if (!item) continue;
    // The delegate is built anew on each call, so removal relies on two delegates of the same
    // object and method comparing equal.
    const Action handler = Action::Bind(this, method);
    if (bind) item->OnClick += handler;
    else item->OnClick -= handler;
  }
  ListenToDayEnded(bind);
  // Perk purchases redraw through the controls' event, a reset through the
  // menu's: the reset area follows both.
  const Action info = Action::Bind(this, &EventCharacterUpgradePopupController::SetInfo);
  for (::Engine::Event<>* refresh : {&Event_MenuManager::RefreshPerks, &Event_PerkController::RefreshPerks}) {
    if (bind) refresh->Add(info);
    else refresh->Remove(info);
  }
}

}  // namespace Quenthal
