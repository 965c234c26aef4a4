/*
 * Drives the special events screen: it shows the running event, sells or gives the entry to its
 * fight, and settles a finished event's tiers. Setup copies the running event's type from
 * SpecialEventsManager and fills the texts, the track and the entry buttons from it; the manager's
 * one-second event then refreshes the two countdowns. Opened from the main menu, Setup also starts
 * CheckRewardsToCollect, which shows one claim at a time and is started again when that claim is
 * done. The entry presses check that the fight can start before anything is taken, and record on
 * the manager what was taken so that it can be refunded.
 */
#include "screens/events/SpecialEventsPopupController.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <optional>
#include <string>

#include "app/popups/PopupController.h"
#include "app/popups/VARNBackButtonManager.h"
#include "app/popups/VARNPopupManager.h"
#include "app/save/VARNSaveLoadManager.h"
#include "balance/constants/SpecialGameEventsManager.h"
#include "balance/utils/GameUtils.h"
#include "combat/fight/GameManager.h"
#include "config/EnumNames.h"
#include "config/analytics/ExponeaManager.h"
#include "config/tuning/ModesTunables.h"
#include "core/assets/download/DownloadAssetsManager.h"
#include "core/logging/Log.h"
#include "engine/core/Delegate.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/text/StringFormat.h"
#include "engine/text/TextCase.h"
#include "engine/ui/ClickBindings.h"
#include "screens/events/SpecialEventRewardGrants.h"
#include "screens/events/SpecialEventsManager.h"
#include "screens/events/UISpecialEventRewardsController.h"
#include "screens/hub/MainMenuTweens.h"
#include "screens/hub/UIBackgroundLight.h"
#include "state/SharedManager.h"

namespace Quenthal {

namespace {

using Action = ::Engine::Delegate<void()>;
using RewardType = SpecialEventsManager::RewardType;
namespace Tuning = PMBindings::Tuning;

// Length in seconds of the hide motion that HidePopup asks for.
constexpr float kHideSeconds = 0.35f;

// Shows or hides the object a widget sits on. A handle that resolves to null is skipped, so a part
// absent from the template needs no check at the call.
template <class T>
void SetShown(const ::Engine::Handle<T>& part, bool shown) {
  if (auto* p = part.Get()) p->GetGameObject()->SetActive(shown);
}
// The overload for handles that already point at the game object itself, such as the clock
// container.
void SetShown(const ::Engine::Handle<::Engine::GameObject>& part, bool shown) {
  if (auto* p = part.Get()) p->SetActive(shown);
}

const char* RewardTypeName(RewardType type) {
  static constexpr std::array<const char*, 6> kNames{"Diamond", "Gold", "Chest", "Skin", "SkillPoint", "Item"};
  // The cast to an unsigned type turns a negative value into a huge index, so one comparison
  // rejects values on both sides of the table.
  const auto index = static_cast<size_t>(type);
  return index < kNames.size() ? kNames[index] : "Unknown";
}

// A negative price from the live-ops values would pay the player for entering.
int32_t EntryPrice() { return std::max(0, Tuning::Read(Tuning::Modes::SPECIAL_EVENT_ENTRY_COST_IN_DIAMONDS)); }

// Sumo and ClimbFast fight on the downloaded arena 100 alone: without it
// the fight cannot start, so the entry must take nothing.
bool ArenaReady(SpecialGameEventType type) {
  // The other event types need no downloaded arena and pass at once. A missing assets manager
  // below counts as not downloaded.
  if (type != SpecialGameEventType::Sumo && type != SpecialGameEventType::ClimbFast) return true;
  const auto* assets = SharedManager::AssetsManager();
  return assets && assets->AssetBundleExist(fmt::format(GameManager::ArenaBundleFormat, GameManager::SumoEnvironmentID));
}

// Whether the event's fight can start; says why not once per press.
bool FightCanStart(SpecialGameEventType type) {
  // The set-up is tested first, so an event without a fight is reported as such even when its
  // arena is missing too.
  if (!SpecialGameEventsManager::HasSetup(type)) {
    ::Orvandel::Log::Warning("Special events: the " + std::string(EnumName(type)) +
                             " event has no fight; its entry takes nothing");
    return false;
  }
  if (!ArenaReady(type)) {
    ::Orvandel::Log::Warning("Special events: the " + std::string(EnumName(type)) +
                             " event's arena is not downloaded; its entry takes nothing");
    return false;
  }
  return true;
}

// The claim popup, or a chest tier's chest, may only be asked for once the
// one closing has gone.
::Engine::Routine WhenClaimsCanShow(::Engine::Handle<SpecialEventsPopupController> screen) {
  // Both conditions are polled until neither holds; without a popup manager the wait ends at once.
  co_await ::Engine::WaitWhile{[] {
    const VARNPopupManager* popups = VARNPopupManager::Instance();
    return popups && (popups->RewardClaimWouldBeDropped() || popups->IsDroppedAsDuplicate(EnumPopup::OpenChest, false));
  }};
  // The screen may have been destroyed during the wait, so the handle is resolved again here
  // instead of keeping a pointer across the suspension.
  if (SpecialEventsPopupController* live = screen.Get()) live->CheckRewardsToCollect();
}

void PlaceIcon(const ::Engine::Handle<UIObjectPositionToTextMesh>& placer) {
  if (auto* p = placer.Get()) p->SetSpritePosition(false, true);
}

}  // namespace

// ---------------------------------------------------------------- texts

std::string SpecialEventsPopupController::DurationText(int32_t seconds, bool withDays) {
  // The two largest units are shown, the second one cut down, not rounded. 190800 seconds is 2
  // days and 18000 seconds: with days that gives "2d 5h", without them "53h 00m".
  if (seconds <= 0) return {};
  const int32_t days = seconds / 86400;
  if (withDays && days >= 1) return ::Engine::Format("{0:0}d {1:0}h", days, (seconds % 86400) / 3600);
  // Under one day both branches give the same hours. 11220 seconds is 3 hours and 420 seconds, so
  // the text is "3h 07m"; the "00" format pads the minutes to two digits.
  const int32_t hours = withDays ? (seconds % 86400) / 3600 : seconds / 3600;
  if (hours >= 1) return ::Engine::Format("{0:0}h {1:00}m", hours, (seconds % 3600) / 60);
  if (seconds / 60 > 0) return ::Engine::Format("{0:0}m {1:00}s", seconds / 60, seconds % 60);
  return ::Engine::Format("{0:0}s", seconds);
}

std::string SpecialEventsPopupController::TicketsText() {
  const SpecialEventsManager* events = SpecialEventsManager::Instance();
  // Without the manager the owned count reads 0, while the limit is still available because
  // TicketsLimit is static. Three tickets with a limit of five read "3/5".
  return std::to_string(events ? events->ticketsAmount() : 0) + "/" + std::to_string(SpecialEventsManager::TicketsLimit());
}

std::optional<::Engine::Color> SpecialEventsPopupController::BannerColor(SpecialGameEventType type) {
  using T = SpecialGameEventType;
  // Alpha is fixed at 255, so each banner background is opaque.
  auto rgb = [](int r, int g, int b) { return ::Engine::Color::FromBytes(r, g, b, 255); };
  switch (type) {
    case T::BossControl: return rgb(178, 53, 5);
    case T::Skillsinger: return rgb(49, 29, 86);
    case T::BossKiller: return rgb(69, 38, 32);
    case T::Survival: return rgb(118, 143, 57);
    case T::EvasionMaster: return rgb(36, 47, 65);
    case T::Sumo: return rgb(78, 111, 59);
    case T::ArcaneMarksman: return rgb(38, 109, 160);
    default: return std::nullopt;
  }
}

// ---------------------------------------------------------------- life

void SpecialEventsPopupController::Awake() {
  // A popup controller already set by the template's builder is kept; the lookup on the same
  // object is the fallback.
  if (!popupController) popupController = GetComponent<PopupController>();
  textLocalizedAvailableFor = VARNPopupManager::Localized("ID_AVAILABLE_FOR");
  textLocalizedPlayForFreeIn = VARNPopupManager::Localized("ID_PLAY_FOR_FREE_IN");
}

// Connects or disconnects the buttons and the two countdown handlers. OnEnable and Setup both call
// it with true, so it has to stand being repeated.
void SpecialEventsPopupController::Bind(bool bind) {
  using Method = void (SpecialEventsPopupController::*)();
  const std::pair<const H<::Engine::UIItem>*, Method> buttons[] = {
      {&buttonClose, &SpecialEventsPopupController::InitiateHidePopup},
      {&buttonNext, &SpecialEventsPopupController::InitiateHidePopup},
      {&buttonIncreaseMedals, &SpecialEventsPopupController::IncreaseNumberOfMedals},
      {&buttonPlayForTickets, &SpecialEventsPopupController::PlayCurrentEvent},
      {&buttonPlayForDiamonds, &SpecialEventsPopupController::PlayCurrentEvent},
      {&buttonPlayTraining, &SpecialEventsPopupController::PlayTraining}};
  ::Engine::BindClicks(this, buttons, bind);
  SpecialEventsManager* events = SpecialEventsManager::Instance();
  // Without the manager the buttons are still bound, but there is no countdown to listen to.
  if (!events) return;
  const auto availability = Action::Bind(this, &SpecialEventsPopupController::SetAvailabilityTime);
  const auto free = Action::Bind(this, &SpecialEventsPopupController::SetPlayForFreeInTime);
  // Both handlers are removed before they are added, so a repeated Bind(true) leaves one
  // subscription of each and a tick does not update the labels twice. For unbinding, the removal
  // is all that is needed.
  events->OnSpecialEventTimeChange -= availability;
  events->OnSpecialEventTimeChange -= free;
  if (!bind) return;
  events->OnSpecialEventTimeChange += availability;
  events->OnSpecialEventTimeChange += free;
}

// The countdown runs while the screen is enabled: OnEnable starts the manager's timer and
// OnDisable stops it.
void SpecialEventsPopupController::OnEnable() {
  if (SpecialEventsManager* events = SpecialEventsManager::Instance()) {
    events->StartTimer();
    if (auto* label = labelCurrentNumberOfMedals.Get()) label->SetTextDirectly(std::to_string(events->pointsInEvent()));
  }
  Bind(true);
}

void SpecialEventsPopupController::OnDisable() {
  Bind(false);
  if (SpecialEventsManager* events = SpecialEventsManager::Instance()) events->StopTimer();
}

// Gives up the singleton slot, so that Instance() does not go on naming a destroyed screen.
void SpecialEventsPopupController::OnDestroy() { ReleaseInstance(); }

// ---------------------------------------------------------------- set-up

void SpecialEventsPopupController::Setup(PopupLocation location, int32_t medalsEarned) {
  // Fills the screen for one showing. The event type has to be taken over before the banner, the
  // texts and the entry button are set, because those read currentSpecialEvent and not the
  // manager.
  Bind(true);
  // Allows a fight entry again for this showing; StartFight sets the flag, and while it is set
  // both play buttons are ignored.
  fightStarting_ = false;
  currentPopupLocation = location;
  SpecialEventsManager* events = SpecialEventsManager::Instance();
  // Null when the manager is missing or no event is listed. The screen then keeps its previous
  // event type, and the reward track is not set up.
  const SpecialEventsManager::SpecialEvent* event = events ? events->CurrentSpecialEvent() : nullptr;
  if (event) currentSpecialEvent = event->eventType;
  if (PopupController* popup = popupController.Get()) {
    popup->AfterAddBackButtonAction = Action::Bind(this, &SpecialEventsPopupController::SetupBack);
    MainMenuTweens::TweenInWhenHidden(*popup);
    UIBackgroundLight::DarkenWhileShown(*popup);
  }
  // GetCurrentSpecialEventID also returns 0 for an empty list, so the check on event is what keeps
  // the index below within SpecialEvents.
  if (UISpecialEventRewardsController* track = rewardsController.Get(); track && events && event)
    track->Setup(events->SpecialEvents[static_cast<size_t>(events->GetCurrentSpecialEventID())].rewardsList,
                 medalsEarned);
  RefreshTickets();
  SetEventInformation();
  SetupEntryButton();
  ::Orvandel::Log::Info(std::string("Special events: opened at ") +
                        (location == PopupLocation::GameResult ? "GameResult" : "MainMenu") + ", event " +
                        std::to_string(events ? events->GetCurrentSpecialEventID() : 0) + " " +
                        std::string(EnumName(currentSpecialEvent)) + ", medals " +
                        std::to_string(events ? events->pointsInEvent() : 0) + ", tickets " + TicketsText());
  // After a fight only the medal labels are filled. Finished tiers and weekly tickets are left for
  // a main menu opening, so their claim popups do not cover the result sequence.
  if (location == PopupLocation::GameResult) {
    if (auto* label = labelMedalsEarned.Get()) label->SetParameters(std::to_string(medalsEarned));
    if (auto* label = labelMedalsEarnedUnderBar.Get()) label->SetTextDirectly("+" + std::to_string(medalsEarned));
  } else {
    CheckRewardsToCollect();
  }
}

void SpecialEventsPopupController::RefreshTickets() {
  if (auto* label = labelTickets.Get()) label->SetTextDirectly(TicketsText());
}

void SpecialEventsPopupController::SetEventInformation() {
  const int type = static_cast<int>(currentSpecialEvent);
  // These two event types use banner 0 in place of one numbered after themselves. Their name,
  // description and background colour still follow their own type.
  const bool ownBanner =
      currentSpecialEvent != SpecialGameEventType::EvasionMaster && currentSpecialEvent != SpecialGameEventType::ArcaneMarksman;
  if (auto* banner = spriteEventBanner.Get()) banner->SetSprite("specialEventBanner" + std::to_string(ownBanner ? type : 0));
  if (auto* label = labelEventName.Get()) label->SetText("ID_SPECIAL_EVENT_NAME_" + std::to_string(type));
  if (auto* label = labelEventDescription.Get()) label->SetText("ID_SPECIAL_EVENT_DESC_" + std::to_string(type));
  // A type without a colour leaves the background as the template has it.
  if (const std::optional<::Engine::Color> colour = BannerColor(currentSpecialEvent))
    if (auto* background = spriteEventBannerBackground.Get()) background->SetColor(*colour);
}

void SpecialEventsPopupController::SetupEntryButton() {
  const SpecialEventsManager* events = SpecialEventsManager::Instance();
  // Tickets go before diamonds: with at least one ticket the diamond button is hidden and its
  // inner parts are left untouched.
  isEntryForTickets = events && events->ticketsAmount() > 0;
  SetShown(buttonPlayForTickets, isEntryForTickets);
  SetShown(buttonPlayForDiamonds, !isEntryForTickets);
  if (isEntryForTickets) return;
  // The diamond button has two looks. The paid one shows the icon, the price and the clock to the
  // next tickets; the free one shows the two play labels. SetPlayForFreeInTime switches to the
  // free look when its countdown ends.
  SetShown(spriteIconDiamond, !isEntryForFree);
  SetShown(labelCurrencyAmountForEntry, !isEntryForFree);
  SetShown(containerClockPlayForFree, !isEntryForFree);
  SetShown(labelPlayForFreeInTime, !isEntryForFree);
  SetShown(labelPlay, isEntryForFree);
  SetShown(labelPlayForFree, isEntryForFree);
  if (isEntryForFree) return;
  if (auto* label = labelCurrencyAmountForEntry.Get()) label->SetTextDirectly(std::to_string(EntryPrice()));
  // The icon is placed after the price is written, since its position depends on the label's text.
  PlaceIcon(iconCurrencyAmountForEntry);
}

void SpecialEventsPopupController::SetupBack() {
  PopupController::AddBackActionOf(popupController.Get(), Action::Bind(this, &SpecialEventsPopupController::InitiateHidePopup));
}

// ---------------------------------------------------------------- countdowns

void SpecialEventsPopupController::SetAvailabilityTime() {
  const SpecialEventsManager* events = SpecialEventsManager::Instance();
  if (!events) return;
  const int32_t seconds = events->timeToEventFinishInSeconds;
  // The event's time is up, so the entry button now showing is hidden. The training button is not
  // touched.
  if (seconds < 1) {
    SetShown(isEntryForTickets ? buttonPlayForTickets : buttonPlayForDiamonds, false);
    PlaceIcon(iconAvailabilityTime);
    return;
  }
  const std::string text = DurationText(seconds, true);
  // Ticks come every second, but the label is rewritten only when its text changes. From 190800 to
  // 194399 seconds the text stays "2d 5h", so a whole hour of ticks ends here.
  if (text == currentSpecialEventTime) return;
  if (auto* label = labelAvailabilityTime.Get()) label->SetTextDirectly(::Engine::ToUpper(textLocalizedAvailableFor), text);
  currentSpecialEventTime = text;
  PlaceIcon(iconAvailabilityTime);
}

void SpecialEventsPopupController::SetPlayForFreeInTime() {
  const SpecialEventsManager* events = SpecialEventsManager::Instance();
  if (!events) return;
  const int32_t seconds = events->timeToNextTickets;
  // The countdown to the next tickets has ended: the entry takes its free look. From then on a
  // press without tickets goes to CheckRewardsToCollect instead of charging diamonds.
  if (seconds < 1) {
    isEntryForFree = true;
    SetShown(spriteIconDiamond, false);
    SetShown(labelCurrencyAmountForEntry, false);
    SetShown(containerClockPlayForFree, false);
    SetShown(labelPlayForFreeInTime, false);
    SetShown(labelPlay, true);
    SetShown(labelPlayForFree, true);
    PlaceIcon(iconPlayForFreeInTime);
    return;
  }
  // Days are folded into the hours here, so two days and five hours read "53h 00m", unlike the
  // availability text.
  const std::string text = DurationText(seconds, false);
  if (text == currentPlayForFreeTime) return;
  if (auto* label = labelPlayForFreeInTime.Get()) label->SetTextDirectly(::Engine::ToUpper(textLocalizedPlayForFreeIn), text);
  currentPlayForFreeTime = text;
  PlaceIcon(iconPlayForFreeInTime);
}

// ---------------------------------------------------------------- settlement and tickets

void SpecialEventsPopupController::CheckRewardsToCollect() {
  // Settles the finished event tier by tier, then hands out the week's tickets. A pass stops at
  // the first reward that needs a popup; the callback "again" starts a new pass, which finds the
  // handled flags cleared. With flags 1,1,0 on two tiers that each show a claim, the first pass
  // pays tier 0, the second pays tier 1, and the third finds nothing left and closes the
  // bookkeeping.
  SharedManager::EnableUiInput();
  SpecialEventsManager* events = SpecialEventsManager::Instance();
  if (!events) return;
  // Captures a handle and not the bare pointer, because the callback can run after this screen is
  // gone; it then does nothing.
  const auto again = Action([screen = ::Engine::Handle<SpecialEventsPopupController>(this)] {
    if (SpecialEventsPopupController* live = screen.Get()) live->StartRoutine(WhenClaimsCanShow(screen));
  });
  if (events->specialEventJustFinished()) {
    std::vector<int32_t>& flags = events->rewardsToClaim();
    bool refused = false;
    for (size_t tier = 0; tier < flags.size() && !refused; ++tier) {
      if (flags[tier] != 1) continue;
      // The finished event's own tiers.
      const int32_t finished = events->lastSpecialEventID();
      if (finished < 0 || finished >= static_cast<int32_t>(events->SpecialEvents.size()) ||
          tier >= events->SpecialEvents[static_cast<size_t>(finished)].rewardsList.size()) {
        ::Orvandel::Log::Error("Special events: tier " + std::to_string(tier) + " of the finished event " +
                               std::to_string(finished) + " is not in the list; its flag is dropped");
        // Dropping the flag keeps a tier that cannot be matched to a reward from being met again
        // on every later pass.
        flags[tier] = 0;
        events->SaveRewardsToClaim();
        continue;
      }
      SpecialEventsManager::Reward& reward = events->SpecialEvents[static_cast<size_t>(finished)].rewardsList[tier];
      if (reward.rewardType == RewardType::Chest) {
        // The flag goes once the chest is granted; a chest already showing
        // is waited out, a refused one waits for the next opening.
        const auto granted = Action([tier] {
          // The manager and the tier are looked up anew, since the chest may be granted long after
          // this call has returned and its local references have ended.
          SpecialEventsManager* live = SpecialEventsManager::Instance();
          if (!live || tier >= live->rewardsToClaim().size()) return;
          live->rewardsToClaim()[tier] = 0;
          live->SaveRewardsToClaim();
          ::Orvandel::Log::Info("Special events: tier " + std::to_string(tier) + " granted, Chest");
        });
        // Chest tiers keep their flag until the granted callback runs, so a chest that was not
        // opened stays owed. Once the ask is accepted this pass ends, and the tickets below wait
        // for a later pass.
        const SpecialEventChestAsk asked = AskSpecialEventChest(reward.chestType, granted, again);
        if (asked == SpecialEventChestAsk::Asked) return;
        if (asked == SpecialEventChestAsk::Busy) {
          again();
          return;
        }
        ::Orvandel::Log::Warning("Special events: the finished event's chest tier " + std::to_string(tier) +
                                 " is refused now; the settlement waits for the next opening");
        // A refusal ends the loop but not the method: tickets can still be collected now. The
        // event stays marked as finished, so the next main menu opening tries the chest again.
        refused = true;
        break;
      }
      // For tiers other than chests the flag is cleared and stored before the grant, so the pass
      // started by the claim popup does not pay the same tier twice.
      flags[tier] = 0;
      events->SaveRewardsToClaim();
      ::Orvandel::Log::Info("Special events: tier " + std::to_string(tier) + " granted, " +
                            RewardTypeName(reward.rewardType) + " " + std::to_string(reward.amount));
      const std::optional<RewardClaimPopupRequest> claim = GrantSpecialEventReward(reward);
      // A reward granted without a claim to show needs no wait, so the same pass goes on to the
      // next tier.
      if (!claim) continue;
      ShowSpecialEventClaim(*claim, again, "Special events: finished event's tier");
      VARNSaveLoadManager::Instance().Save();
      return;
    }
    // The bookkeeping moves to the current event only when no tier is left owed.
    // lastSpecialEventID chooses the list the tiers are paid from, so moving it earlier would pay
    // the rest from the wrong event.
    if (!refused) {
      events->SetspecialEventIterator(SpecialEventsManager::LiveOpsWeek());
      events->SetlastSpecialEventID(events->GetSpecialEventFromOPLUX());
      events->SetspecialEventJustFinished(false);
    }
  }
  // Reached once the tiers need no further popup, so the tickets claim does not compete with a
  // tier's claim. AddNewTickets runs before the popup; closing the popup only refreshes the
  // tickets line.
  if (events->ticketsReadyForCollect) {
    events->AddNewTickets();
    ShowSpecialEventClaim(
        RewardClaimPopupRequest::Neutral(EnumRewardType::SpecialEventTicket, SpecialEventsManager::TicketsPerCollect()),
        Action::Bind(this, &SpecialEventsPopupController::OnTicketsPopupHidden), "Special events: tickets");
  }
}

void SpecialEventsPopupController::OnTicketsPopupHidden() {
  SharedManager::EnableUiInput();
  RefreshTickets();
}

// ---------------------------------------------------------------- fights

bool SpecialEventsPopupController::FightAlreadyStarting() const {
  // The scene change runs for a while after the press: a second press then
  // must not take a second entry.
  return fightStarting_ || VARNBackButtonManager::IsLockedNow();
}

// The paid entry. Every check that can refuse the fight comes before the first deduction, and what
// is taken is recorded in entryTaken for RefundEntry.
void SpecialEventsPopupController::PlayCurrentEvent() {
  SpecialEventsManager* events = SpecialEventsManager::Instance();
  if (!events || FightAlreadyStarting()) return;
  // Cleared first, because a flag left from an earlier training fight would make RefundEntry give
  // nothing back.
  events->trainingFight = false;
  if (!FightCanStart(currentSpecialEvent)) return;
  if (!SharedManager::IsConnectedToInternet()) {
    SharedManager::ShowNoInternetPopup();
    return;
  }
  if (events->ticketsAmount() < 1 && isEntryForFree) {
    // The free look charges nothing: the new week's tickets come first.
    CheckRewardsToCollect();
    return;
  }
  // The count is read afresh and not taken from isEntryForTickets. After a free press has
  // collected the new tickets, the next press therefore spends a ticket even though the diamond
  // button is still the one showing.
  if (events->ticketsAmount() >= 1) {
    events->SetticketsAmount(events->ticketsAmount() - 1);
    events->entryTaken = SpecialEventsManager::EntryTaken::Ticket;
  } else {
    SharedManager* shared = SharedManager::Instance();
    const int32_t price = EntryPrice();
    const int32_t diamonds = shared ? shared->Diamonds() : 0;
    if (diamonds < price) {
      ::Orvandel::Log::Error("ShowNoDiamondsPopup");
      // The popup is given the missing amount: with a price of 50 and 30 diamonds owned it asks
      // for 20. Nothing has been deducted at this point.
      GameUtils::ShowNoDiamondsPopup(price - diamonds, {}, {}, false);
      return;
    }
    shared->SetDiamonds(int64_t{diamonds} - price, "_");
    events->entryTaken = SpecialEventsManager::EntryTaken::Diamonds;
    // The price paid is stored with the entry, so a refund returns that amount even if the
    // configured price changes in the meantime.
    events->entryDiamondsTaken = price;
    if (ExponeaManager* analytics = ExponeaManager::Instance())
      analytics->OnVirtualPayment("SpecialEventEntry", price, "SpecialEventEntry", 1, EnumCurrencyType::Diamonds);
  }
  StartFight();
}

void SpecialEventsPopupController::PlayTraining() {
  SpecialEventsManager* events = SpecialEventsManager::Instance();
  if (!events || FightAlreadyStarting()) return;
  // Training takes no ticket or diamonds, but it needs the same fight set-up and arena as the paid
  // entry.
  if (!FightCanStart(currentSpecialEvent)) return;
  events->trainingFight = true;
  // Clears the record of an earlier paid entry, so that it cannot be refunded on account of this
  // fight.
  events->entryTaken = SpecialEventsManager::EntryTaken::Nothing;
  StartFight();
}

void SpecialEventsPopupController::StartFight() {
  // Set before the fight is started, so a second press during the scene change is already refused
  // by FightAlreadyStarting.
  fightStarting_ = true;
  ::Orvandel::Log::Error("Go to special event - " + std::string(EnumName(currentSpecialEvent)));
  SpecialGameEventsManager::StartSpecialEvent(currentSpecialEvent);
}

void SpecialEventsPopupController::IncreaseNumberOfMedals() {
  SpecialEventsManager* events = SpecialEventsManager::Instance();
  // With an empty list the current index is still 0, so the track lookup below needs this check.
  if (!events || events->SpecialEvents.empty()) return;
  // Goes through the setter, which flags a tier the new medal crosses. The label then reads the
  // count back, because the setter clamps it.
  events->SetpointsInEvent(events->pointsInEvent() + 1);
  if (auto* label = labelCurrentNumberOfMedals.Get()) label->SetTextDirectly(std::to_string(events->pointsInEvent()));
  if (UISpecialEventRewardsController* track = rewardsController.Get())
    track->Setup(events->SpecialEvents[static_cast<size_t>(events->GetCurrentSpecialEventID())].rewardsList, 0);
}

// ---------------------------------------------------------------- closing

void SpecialEventsPopupController::InitiateHidePopup() {
  // A press while the lock is held is ignored, which also covers a second press on close: the hold
  // taken on the next line lasts until the popup is hidden.
  if (VARNBackButtonManager::IsLockedNow()) return;
  closeLock_ = VARNBackButtonManager::Hold("Special events: closing");
  // The parts move out first and HidePopup follows as the tween's callback. Without a tweens
  // controller the popup is hidden directly.
  if (SpecialEventsPopupTweens* tweens = tweensController.Get())
    tweens->TweenPopup(ScreenTweens::EnumTweenDirection::Out, Action::Bind(this, &SpecialEventsPopupController::HidePopup));
  else
    HidePopup();
}

void SpecialEventsPopupController::HidePopup() {
  // The lock moves from the screen into shared ownership held by the callback, which does not
  // refer to the screen. It can therefore be released at the end of the hide motion even if the
  // screen has been destroyed by then.
  auto held = std::make_shared<::Engine::LockToken>(std::move(closeLock_));
  const Action hidden([held] { held->Release(); });
  // With no popup controller there is no motion to wait for, so the callback is run here;
  // otherwise the back key would stay locked.
  if (PopupController* popup = popupController.Get())
    popup->Hide(hidden, true, ::Engine::Ease::InBack, kHideSeconds, false);
  else
    hidden();
}

}  // namespace Quenthal
