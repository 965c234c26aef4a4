// The reward views' two claims: the trophy road's (ClaimReward) and the
// mailbox's (ClaimReward_Base). See UITrophyRoadRewards.h for the rules.

#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/popups/VARNBackButtonManager.h"
#include "app/popups/VARNPopupManager.h"
#include "app/save/VARNSaveLoadManager.h"
#include "balance/utils/CharactersManager.h"
#include "balance/utils/SurvivalTowerManager.h"
#include "combat/records/EnchantmentsManager.h"
#include "combat/records/JsonEntity_Item.h"
#include "config/EnumNames.h"
#include "state/events/Event_Manager.h"
#include "config/analytics/ExponeaManager.h"
#include "core/localization/TextMeshOutline.h"
#include "core/logging/Log.h"
#include "core/utility/TextUtility.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Sprite.h"
#include "screens/clans/ClanPopupController.h"
#include "screens/engagement/vip/UIVipProgressMini.h"
#include "screens/engagement/vip/VipManager.h"
#include "screens/events/SpecialEventsManager.h"
#include "screens/hub/CurrencyAnimationManager.h"
#include "screens/hub/MenuManager.h"
#include "screens/hub/TopHUDController.h"
#include "screens/hub/TopHUDTweens.h"
#include "screens/league/TrophyRoadManager.h"
#include "screens/league/UITrophyRoadRewards.h"
#include "screens/league/UITrophyRoadSection.h"
#include "screens/league/UITrophyRoadSectionRewardController.h"
#include "screens/league/UITrophyRoadSectionsController.h"
#include "screens/modes/ColosseumManager.h"
#include "screens/shop/ShopManager.h"
#include "state/ItemResourcesManager.h"
#include "state/SharedManager.h"
#include "state/TalismansManager.h"

namespace Quenthal {
namespace {

using Request = RewardClaimPopupRequest;
using Callback = UITrophyRoadReward::Callback;

// The trophy road's currency claims raise the bar above the road.
constexpr float kTopBarDepth = -83;
// The mailbox's, above the clan screen.
constexpr float kTopBarDepthOverClans = -100;

// Null when the HUD or its animation manager is missing; FlyCurrencyIn then ends the flight at
// once.
CurrencyAnimationManager* FlyIns() {
  TopHUDController* hud = TopHUDController::Instance();
  return hud ? hud->currencyAnimationManager.Get() : nullptr;
}

using ::Orvandel::Utility::TextUtility;

// Does nothing without an analytics manager, as does ReportReward, so no payment depends on
// analytics.
void Report(int32_t id, const std::string& type, const std::string& reward, int32_t amount) {
  if (ExponeaManager* analytics = ExponeaManager::Instance()) analytics->OnTrophyRoadReward(id, type, reward, amount);
}

void ReportReward(const std::string& type, const std::string& name, const std::optional<std::string>& rarity,
                  int64_t amount, const std::string& source) {
  if (ExponeaManager* analytics = ExponeaManager::Instance())
    analytics->OnReward(type, name, rarity, amount, source, false);
}

// The chests wait among the pending bought chests (in front of those
// already there) and the list's last opens first, the popup then opening the
// rest one after another. Even one chest waits there until its opening takes
// it: an opening refused, or dropped because another is showing or queued,
// leaves it for that opening or the hub, not lost.
void OpenChests(EnumChestType type, int32_t quantity, Callback onHidden) {
  // The minimum is applied before the cast: a quantity of 0 or -1 still gives one chest, whereas a
  // negative number cast to size_t would ask for a huge list.
  SharedManager::AddSpecialOfferChest(
      std::vector<int32_t>(static_cast<size_t>(std::max(quantity, 1)), static_cast<int32_t>(type)));
  // Read back after the new chests are added, because the popup opens the last of the whole list.
  // With older chests waiting, that one may be of another type than `type`.
  const std::vector<int32_t> pending = SharedManager::specialOffertChestSave();
  VARNPopupManager* popups = VARNPopupManager::Instance();
  // A dropped opening never hides: its end would never come.
  if (!popups || pending.empty() || popups->IsDroppedAsDuplicate(EnumPopup::OpenChest, false)) {
    onHidden.InvokeIfSet();
    return;
  }
  popups->ShowChestOpen(static_cast<EnumChestType>(pending.back()), {}, onHidden, true, false, false, 0, false);
}

Request TicketRequest(EnumRewardType type, int32_t quantity) { return Request::Neutral(type, quantity); }

}  // namespace

// ---------------------------------------------------------------- shared steps

void UITrophyRoadReward::ClaimReward() {
  // ClaimReward and ClaimReward_Base share this flag, so a view already claimed by one route is
  // turned away by the other.
  if (claimed_) return;
  // Must run before Unpaid and RewardDescription: the item cards choose their item here, and both
  // of those read the choice.
  BeforeReport();
  // Nothing to pay: no report, no record; the reward stays to be claimed.
  if (const std::string unpaid = Unpaid(); !unpaid.empty()) {
    ::Orvandel::Log::Error("Trophy road: section " + std::to_string(sectionId) + " pays no " + unpaid +
                           "; nothing granted");
    return;
  }
  // Set before Claim starts, because Claim may finish within this call or go on through
  // animations, and another tap in that time has to find the flag set.
  claimed_ = true;
  const std::string type = RewardTypeName(), reward = RewardDescription();
  Report(sectionId, type, reward, ReportedQuantity());
  ::Orvandel::Log::Info("Trophy road: claimed section " + std::to_string(sectionId) + ", " + type + " " + reward + " " +
                        std::to_string(ReportedQuantity()));
  Claim();
}

// The mailbox's route: it asks UnpaidByMailbox instead of Unpaid and hands its own source to the
// grant. The GrantBase methods do not call Record, since Record marks a section of the road.
void UITrophyRoadReward::ClaimReward_Base(const std::string& source, Callback callback) {
  // A repeated call is dropped whole, its callback included.
  if (claimed_) return;
  BeforeReport();
  // Nothing to pay: one line, no "granted" and nothing shown; the message's
  // chain still goes on.
  if (const std::string unpaid = UnpaidByMailbox(); !unpaid.empty()) {
    ::Orvandel::Log::Error("Reward icon: pays no " + unpaid + " from " + source + "; nothing granted");
    callback.InvokeIfSet();
    return;
  }
  claimed_ = true;
  ::Orvandel::Log::Info("Reward icon: granted " + RewardTypeName() + " " + RewardDescription() + " " +
                        std::to_string(ReportedQuantity()) + " from " + source);
  GrantBase(source, callback.Once());
}

void UITrophyRoadReward::HoldInput(const char* holder) {
  // Both holds are kept in members so that they outlast this call and cover the popups and
  // animations that follow. A path that takes them must reach ReleaseInput, or the back key and
  // the UI input stay held.
  backKey_ = VARNBackButtonManager::Hold(holder);
  inputOff_ = SharedManager::HoldUiInputOff(holder);
}

// Some claims that take no hold themselves, such as the hero's, end here too, so releasing an
// empty hold has to stay harmless.
void UITrophyRoadReward::ReleaseInput() {
  backKey_.Release();
  inputOff_.Release();
}

void UITrophyRoadReward::Record() {
  if (TrophyRoadManager* road = TrophyRoadManager::instance()) road->SetFallbackState(sectionId, isSetFromFallback ? 1 : 0);
  // The view's own link is used first; only when it is empty is the section looked up on the strip
  // by sectionId.
  UITrophyRoadSection* section = trophyRoadSection.Get();
  if (!section)
    if (const UITrophyRoadSectionsController* strip = UITrophyRoadSectionsController::instance())
      section = strip->GetSectionByUniqueId(sectionId);
  if (UITrophyRoadSectionRewardController* box = section ? section->rewardController.Get() : nullptr)
    box->SetRewardState(TrophyRoadRewardState::Claimed, true);
}

// Uses onHide on either path: run at once when no popup will come, otherwise handed to the popup.
// The resource and book claims pay from this callback, so dropping it would drop their reward.
void UITrophyRoadReward::ShowClaimPopup(const Request& claim, Callback onHide) {
  VARNPopupManager* popups = VARNPopupManager::Instance();
  // A dropped popup never hides: its end would never come.
  if (!popups || popups->RewardClaimWouldBeDropped()) {
    onHide.InvokeIfSet();
    return;
  }
  popups->ShowRewardClaimPopup(claim, std::move(onHide));
}

// Runs whenShown or hands it on in each branch, because the currency and VIP claims pay from it.
// What was done to the bar is noted in topBar_, so that HideTopBar undoes just that; when there is
// no bar to show, nothing is noted.
void UITrophyRoadReward::ShowTopBar(Callback whenShown, float depth, bool forceSocials) {
  MenuManager* menu = MenuManager::Instance();
  const TopHUDController* hud = menu ? menu->TopHUD.Get() : nullptr;
  if (!hud || !hud->tweensController) {
    whenShown.InvokeIfSet();
    return;
  }
  // Kept for HideTopBar, which passes the same value when it closes the bar.
  topBarSocials_ = forceSocials;
  // A bar already showing its currencies starts no sequence, so its
  // callback would never come; it is someone else's (the clan screen's), so
  // the claim only raises it to its depth and puts it back at the end.
  if (menu->currentTopHudState() == EnumTopHudState::VisibleCurrenciesOnly) {
    if (::Engine::Transform* top = hud->topContainer.Get()) {
      // The old position is copied before the move, and only z changes: a bar at (0, 5, -10)
      // raised to -83 goes to (0, 5, -83) and later returns to -10. topBar_ is set before
      // whenShown runs, since the claim may reach its end, and HideTopBar, inside that call.
      topBarAt_ = top->Position();
      top->SetPosition({topBarAt_.x, topBarAt_.y, depth});
      topBar_ = TopBarUse::Raised;
    }
    whenShown.InvokeIfSet();
    return;
  }
  // Set before the toggle for the same reason: the callback may come while ToggleTopHUD is still
  // running.
  topBar_ = TopBarUse::Shown;
  menu->ToggleTopHUD(EnumTopHudState::VisibleCurrenciesOnly, std::move(whenShown), true, depth, false, forceSocials);
}

void UITrophyRoadReward::HideTopBar() {
  // Reading the use also resets it to None, so a second call neither closes the bar again nor
  // moves it.
  const TopBarUse use = std::exchange(topBar_, TopBarUse::None);
  MenuManager* menu = MenuManager::Instance();
  if (!menu) return;
  if (use == TopBarUse::Shown) {
    menu->ToggleTopHUD(EnumTopHudState::Hidden, {}, false, 0, true, topBarSocials_);
  } else if (use == TopBarUse::Raised) {
    const TopHUDController* hud = menu->TopHUD.Get();
    if (::Engine::Transform* top = hud ? hud->topContainer.Get() : nullptr) top->SetPosition(topBarAt_);
  }
}

bool UITrophyRoadReward::GrantCurrency(EnumCurrencyType type, const std::string& source) {
  SharedManager* shared = SharedManager::Instance();
  // No wallet: nothing paid, so nothing may be recorded as given.
  if (!shared) return false;
  const int32_t q = quantity;
  // These cases must match those in Pays(). A type listed there but not here would pass the first
  // check, be marked as claimed, and only then fail.
  switch (type) {
    case EnumCurrencyType::Gold: shared->SetGold(shared->Gold() + static_cast<float>(q), source, true); return true;
    // The sum is made in 64 bits: 2147483000 + 1000 would overflow an int32.
    case EnumCurrencyType::Diamonds: shared->SetDiamonds(int64_t{shared->Diamonds()} + q, source, true); return true;
    case EnumCurrencyType::Ingots: shared->SetIngots(shared->ingots() + q, source, true); return true;
    case EnumCurrencyType::Rubies: shared->SetRubies(shared->Rubies() + q, source, true); return true;
    case EnumCurrencyType::SkipTokens:
      shared->SetSkipTokens(shared->SkipTokens() + static_cast<float>(q), source, true);
      return true;
    // Never asked: the claims turn away first what Pays() leaves out.
    default: return false;
  }
}

// Pays nothing: GrantCurrency has already raised the balance, and this only shows it. `flown` is
// run or handed on in each branch, because the end of the claim, with its release of the input,
// hangs on it.
void UITrophyRoadReward::FlyCurrencyIn(EnumCurrencyType type, ::Engine::Transform* from, Callback flown) {
  CurrencyAnimationManager* fly = FlyIns();
  // No top bar to fly into: over at once.
  if (!fly) {
    flown.InvokeIfSet();
    return;
  }
  // Without an icon the flight starts from the view itself.
  if (!from) from = GetTransform();
  const int32_t q = quantity;
  switch (type) {
    case EnumCurrencyType::Gold: fly->StartCoinAnimation(from, q, 0, std::move(flown)); return;
    case EnumCurrencyType::Diamonds: fly->StartDiamondAnimation(from, q, 0, std::move(flown)); return;
    case EnumCurrencyType::Ingots: fly->StartIngotAnimation(from, nullptr, q, 0, std::move(flown)); return;
    case EnumCurrencyType::Rubies: fly->StartRubyAnimation(from, q, 0, std::move(flown)); return;
    case EnumCurrencyType::SkipTokens:
      fly->StartSkipTokensAnimation(from, nullptr, q, 0, {}, std::move(flown), {});
      return;
    default: flown.InvokeIfSet(); return;
  }
}

// The common end of the currency, resource and book claims. The last two do not show the bar, so
// for them HideTopBar finds None and leaves the bar alone.
void UITrophyRoadRewardWithParticles::FinishClaim() {
  HideTopBar();
  ReleaseInput();
  StopParticles();
}

// ---------------------------------------------------------------- currency

std::string UITrophyRoadRewardCurrency::RewardDescription() const { return std::string(EnumName(currencyType)); }

// The one list of what the wallet grants pay; the claims ask it first.
bool UITrophyRoadRewardCurrency::Pays() const {
  switch (currencyType) {
    case EnumCurrencyType::Gold:
    case EnumCurrencyType::Diamonds:
    case EnumCurrencyType::Ingots:
    case EnumCurrencyType::Rubies:
    case EnumCurrencyType::SkipTokens: return true;
    default: return false;
  }
}

// An empty string means the reward can be paid; otherwise the text names what cannot be and goes
// into the caller's log line.
std::string UITrophyRoadRewardCurrency::Unpaid() const { return Pays() ? std::string() : RewardDescription(); }

// The mailbox also pays the event's and the shared currencies.
std::string UITrophyRoadRewardCurrency::UnpaidByMailbox() const {
  // StartGrantBase pays these two through Event_Manager, not through GrantCurrency. That is why
  // Pays() leaves them out and a road claim still turns them away.
  if (currencyType == EnumCurrencyType::EventCurrency || currencyType == EnumCurrencyType::SharedCurrency) return {};
  return Unpaid();
}

void UITrophyRoadRewardCurrency::Claim() {
  // The claim is a chain of callbacks: the bar comes up, GiveCurrency pays and records, the icons
  // fly, ClaimFinished undoes the rest. Input is held from the first step so that no tap or back
  // key falls between them.
  HoldInput("trophy road: currency claim");
  ShowTopBar(Callback::Bind(this, &UITrophyRoadRewardCurrency::GiveCurrency), kTopBarDepth, false);
}

void UITrophyRoadRewardCurrency::GiveCurrency() {
  // ClaimReward turned away what Pays() leaves out: only a missing wallet fails here.
  if (!GrantCurrency(currencyType, RewardSource)) {
    ::Orvandel::Log::Error("Trophy road: no wallet to pay section " + std::to_string(sectionId) + "; nothing granted");
    // FinishClaim is not reached on this path, so the bar and the input are given back here.
    // Record was not reached either, so the section is not marked as claimed.
    HideTopBar();
    ReleaseInput();
    ClaimAbandoned();
    return;
  }
  // Claimed is saved with the balance: a quit, or the road rebuilt, during
  // the fly-in must not leave the reward to be paid again.
  Record();
  ::Engine::Transform* icon = spriteCurrencyIcon ? spriteCurrencyIcon->GetTransform() : nullptr;
  FlyCurrencyIn(currencyType, icon, Callback::Bind(this, &UITrophyRoadRewardCurrency::ClaimFinished));
}

void UITrophyRoadRewardCurrency::ClaimFinished() { FinishClaim(); }

void UITrophyRoadRewardCurrency::GrantBase(const std::string& source, Callback done) {
  // Skip tokens need their own part of the HUD brought forward before the flight. The `end` lambda
  // in StartGrantBase puts it back by switching the indicator off and resetting the z position.
  if (currencyType == EnumCurrencyType::SkipTokens)
    if (TopHUDController* hud = TopHUDController::Instance()) {
      hud->EnableSkipTokensButton();
      hud->DisableSkipTokensButton(true, true);
      if (TopHUDTweens* tweens = hud->tweensController.Get()) tweens->SkipTokensPosChangeInstant(true);
      hud->SkipTokensToFront();
    }
  // Only with the clan popup present does the claim bring up the bar itself. Otherwise it pays
  // straight away and HideTopBar later finds nothing to undo.
  if (!ClanPopupController::instance()) {
    StartGrantBase(source, std::move(done));
    return;
  }
  // A handle and not `this`, because the bar's callback may come after the view is destroyed;
  // Get() then gives null and the view is not touched.
  const ::Engine::Handle<UITrophyRoadRewardCurrency> self(this);
  ShowTopBar(Callback([self, source, done] {
               if (auto* view = self.Get()) view->StartGrantBase(source, done);
             }),
             kTopBarDepthOverClans, true);
}

void UITrophyRoadRewardCurrency::StartGrantBase(const std::string& source, Callback done) {
  HoldInput("reward icon: currency claim");
  const ::Engine::Handle<UITrophyRoadRewardCurrency> self(this);
  // Copied because `end` reads it when the view, and its currencyType with it, may be gone.
  const EnumCurrencyType type = currencyType;
  // The shared end of each path below. Only the two releases need the view; the HUD is put back
  // and `done` runs without it, so the mailbox's chain goes on even if the view was destroyed
  // during the flight.
  auto end = [self, done, type] {
    if (auto* view = self.Get()) {
      view->ReleaseInput();
      view->HideTopBar();
    }
    if (type == EnumCurrencyType::SkipTokens)
      if (TopHUDController* hud = TopHUDController::Instance()) {
        if (auto* indicator = hud->buttonIndicatorSkipTokens.Get()) indicator->SetActive(false);
        hud->SkipTokensResetZpos();
      }
    done.InvokeIfSet();
  };
  switch (type) {
    // Paid with neither a popup nor a flight, so there is nothing to wait for and the end comes at
    // once.
    case EnumCurrencyType::EventCurrency: {
      Event_Manager::PayEventCurrency(quantity);
      end();
      return;
    }
    case EnumCurrencyType::SharedCurrency:
      // The balance is raised before the popup opens; the popup only shows the amount, and `end`
      // waits for it to hide.
      Event_Manager::SetsharedCurrency(Event_Manager::sharedCurrency() + quantity);
      ShowClaimPopup(Request::Neutral(EnumRewardType::SharedCurrency, quantity), Callback(end));
      return;
    default: break;
  }
  // As on the road, only a missing wallet fails here.
  if (!GrantCurrency(type, source)) {
    ::Orvandel::Log::Error("Reward icon: no wallet to pay " + std::string(EnumName(type)) + " from " + source +
                           "; nothing granted");
    // Nothing was paid, yet the holds must still be released and the mailbox's chain must go on.
    end();
    return;
  }
  ::Engine::Transform* icon = spriteCurrencyIcon ? spriteCurrencyIcon->GetTransform() : nullptr;
  FlyCurrencyIn(type, icon, Callback(end));
}

// ---------------------------------------------------------------- chest

std::string UITrophyRoadRewardChest::RewardDescription() const { return std::string(EnumName(chestType)); }

void UITrophyRoadRewardChest::Claim() {
  // The empty callback passed below means the road claim has nothing left to do once the chests
  // are opened.
  Record();
  OpenChests(chestType, quantity, {});
}

void UITrophyRoadRewardChest::GrantBase(const std::string& source, Callback done) {
  // One report per chest, with the same minimum of one as OpenChests: a quantity of 3 sends three,
  // 0 sends one.
  if (ExponeaManager* analytics = ExponeaManager::Instance())
    for (int32_t i = 0; i < std::max(quantity, 1); ++i)
      analytics->OnChestInteraction(source, std::string(EnumName(chestType)), false, 0, 0, 0, 0, 0);
  OpenChests(chestType, quantity, std::move(done));
}

// ---------------------------------------------------------------- item cards

void UITrophyRoadRewardItem::BeforeReport() {
  // The pick is made once and kept in picked_, so the report, the cards and the popup all speak of
  // the same item. Without a shop it is null, and Unpaid then turns the claim away.
  const ShopManager* shop = ShopManager::instance();
  picked_ = shop ? shop->GetUnlockedNecesseryItem(EnumClass::Count, itemRarity, EnumItemType::Count) : nullptr;
}

std::string UITrophyRoadRewardItem::RewardDescription() const {
  // Without a pick only the rarity is named; with one, the names of type, class and rarity are
  // joined with no separator.
  if (!picked_) return std::string(EnumName(itemRarity));
  return std::string(EnumName(picked_->Type)) + std::string(EnumName(picked_->ItemClass)) +
         std::string(EnumName(itemRarity));
}

std::shared_ptr<JsonEntity_Item> UITrophyRoadRewardItem::PickedEntry() const {
  SharedManager* shared = SharedManager::Instance();
  // Null in three cases: no shared manager, no pick, or a pick that the inventory has no entry
  // for. Unpaid relies on this to refuse the claim before it is marked as claimed.
  return shared && picked_ ? shared->GetEntityFromInventory(*picked_) : nullptr;
}

std::string UITrophyRoadRewardItem::Unpaid() const {
  return PickedEntry() ? std::string() : std::string(EnumName(itemRarity)) + " item cards (the shop found no item)";
}

void UITrophyRoadRewardItem::GrantCards() {
  // Looked up again here, although Unpaid has already passed, so an entry that has gone in the
  // meantime ends in the log line below and not in a null access.
  const std::shared_ptr<JsonEntity_Item> entry = PickedEntry();
  if (!entry) {
    ::Orvandel::Log::Error("UITrophyRoadRewardItem: the shop found no " + std::string(EnumName(itemRarity)) +
                           " item for the cards; nothing granted");
    return;
  }
  // Not tested again: PickedEntry returns an entry only when this instance exists.
  SharedManager* shared = SharedManager::Instance();
  shared->SetQuantityInInventoryItems(*entry, entry->ItemQuantity + quantity, false);
  // Must follow the change of quantity, or the new cards would be left out of this save.
  shared->SaveInventoryObjects();
}

Request UITrophyRoadRewardItem::PopupRequest() const {
  Request claim = Request::Neutral(EnumRewardType::Item, quantity);
  // Without a pick the class and type keep the values Neutral gave them, and only the rarity is
  // filled in.
  if (picked_) {
    claim.rewardItemClass = picked_->ItemClass;
    claim.rewardItemType = picked_->Type;
  }
  claim.rewardItemRarity = itemRarity;
  return claim;
}

void UITrophyRoadRewardItem::Claim() {
  // Cards first, then the record, then the popup. Both facts stand before anything is shown, so
  // the popup's callback has only the input to release.
  GrantCards();
  Record();
  ShowClaimPopup(PopupRequest(), Callback::Bind(this, &UITrophyRoadRewardItem::ClaimFinished));
}

void UITrophyRoadRewardItem::ClaimFinished() { ReleaseInput(); }

void UITrophyRoadRewardItem::GrantBase(const std::string& source, Callback done) {
  GrantCards();
  // The mailbox's report goes out here with its source; on the road, ClaimReward has already sent
  // its own.
  ReportReward("Item", RewardDescription(), std::string(EnumName(itemRarity)), quantity, source);
  ShowClaimPopup(PopupRequest(), std::move(done));
}

// ---------------------------------------------------------------- hero

std::string UITrophyRoadRewardCharacter::RewardDescription() const { return std::string(EnumName(characterClass)); }

void UITrophyRoadRewardCharacter::Claim() {
  // Unlocked and recorded before the popup opens, so nothing about the reward waits for the player
  // to close it.
  CharactersManager::SetCharacterAsUnlocked(characterClass, false, 0, false, UnlockLocation);
  Record();
  if (auto* label = labelCharacterName.Get()) label->SetTextDirectly(TextUtility::ToUpper(characterName));
  // The amount is fixed at 1: a hero is unlocked, not counted, so `quantity` is not read.
  Request claim = Request::Neutral(EnumRewardType::Character, 1);
  claim.rewardCharacterClass = characterClass;
  ShowClaimPopup(claim, Callback::Bind(this, &UITrophyRoadRewardCharacter::ClaimFinished));
}

void UITrophyRoadRewardCharacter::ClaimFinished() { ReleaseInput(); }

void UITrophyRoadRewardCharacter::GrantBase(const std::string& source, Callback done) {
  // Passes on the mailbox's source where the road claim passes UnlockLocation.
  CharactersManager::SetCharacterAsUnlocked(characterClass, false, 0, false, source);
  Request claim = Request::Neutral(EnumRewardType::Character, 1);
  claim.rewardCharacterClass = characterClass;
  ShowClaimPopup(claim, std::move(done));
}

// ---------------------------------------------------------------- talisman

std::string UITrophyRoadRewardTalisman::RewardDescription() const { return std::string(EnumName(talismanType)); }

void UITrophyRoadRewardTalisman::Claim() {
  if (TalismansManager* talismans = TalismansManager::Instance()) talismans->UnlockTalisman(talismanType);
  Record();
  if (auto* label = labelTalismanName.Get()) label->SetTextDirectly(TextUtility::ToUpper(talismanName));
  // As with the hero, the amount is 1 and `quantity` plays no part; the type is what tells the
  // popup which talisman to show.
  Request claim = Request::Neutral(EnumRewardType::Talisman, 1);
  claim.rewardTalismanType = talismanType;
  ShowClaimPopup(claim, Callback::Bind(this, &UITrophyRoadRewardTalisman::ClaimFinished));
}

void UITrophyRoadRewardTalisman::ClaimFinished() { ReleaseInput(); }

void UITrophyRoadRewardTalisman::GrantBase(const std::string&, Callback done) {
  if (TalismansManager* talismans = TalismansManager::Instance()) talismans->UnlockTalisman(talismanType);
  Request claim = Request::Neutral(EnumRewardType::Talisman, 1);
  claim.rewardTalismanType = talismanType;
  ShowClaimPopup(claim, std::move(done));
}

// ---------------------------------------------------------------- skill points

void UITrophyRoadRewardSkillPoint::Claim() {
  // Added to the shared total before the popup, so 4 points and a quantity of 3 already stand at 7
  // when it opens.
  SharedManager::SetskillPoints(SharedManager::skillPoints() + quantity);
  Record();
  ShowClaimPopup(Request::Neutral(EnumRewardType::SkillPoint, quantity),
                 Callback::Bind(this, &UITrophyRoadRewardSkillPoint::ClaimFinished));
}

void UITrophyRoadRewardSkillPoint::ClaimFinished() { ReleaseInput(); }

void UITrophyRoadRewardSkillPoint::GrantBase(const std::string& source, Callback done) {
  // Skill points have no rarity, so the report is given nullopt.
  ReportReward("SkillPoint", "SkillPoint", std::nullopt, quantity, source);
  SharedManager::SetskillPoints(SharedManager::skillPoints() + quantity);
  ShowClaimPopup(Request::Neutral(EnumRewardType::SkillPoint, quantity), std::move(done));
}

// ---------------------------------------------------------------- resources

std::string UITrophyRoadRewardResources::RewardDescription() const { return std::string(EnumName(resourcesType)); }

// Unlike the item and hero claims, this one pays when the popup hides: GiveResources is its
// callback. Input is held until then. If the popup would be dropped, ShowClaimPopup runs the
// callback at once, so the payment still comes.
void UITrophyRoadRewardResources::Claim() {
  HoldInput("trophy road: resources claim");
  Request claim = Request::Neutral(EnumRewardType::Resource, quantity);
  claim.rewardResourceType = resourcesType;
  ShowClaimPopup(claim, Callback::Bind(this, &UITrophyRoadRewardResources::GiveResources));
}

void UITrophyRoadRewardResources::GiveResources() {
  if (ItemResourcesManager* resources = ItemResourcesManager::Instance())
    resources->AddItemResource(resourcesType, quantity, RewardSource);
  // Saves the added resources before Record marks the section, so the claimed mark is not made
  // ahead of the saved payment.
  VARNSaveLoadManager::Instance().Save();
  Record();
  ClaimFinished();
}

void UITrophyRoadRewardResources::ClaimFinished() { FinishClaim(); }

void UITrophyRoadRewardResources::GrantBase(const std::string& source, Callback done) {
  // From the mailbox the order is turned round: the resources are added at once and the popup only
  // shows them, so its callback is just the mailbox's `done`.
  if (ItemResourcesManager* resources = ItemResourcesManager::Instance())
    resources->AddItemResource(resourcesType, quantity, source);
  Request claim = Request::Neutral(EnumRewardType::Resource, quantity);
  claim.rewardResourceType = resourcesType;
  ShowClaimPopup(claim, std::move(done));
}

// ---------------------------------------------------------------- enchantment books

std::string UITrophyRoadRewardToms::RewardDescription() const { return std::string(EnumName(type)); }

void UITrophyRoadRewardToms::Claim() {
  HoldInput("trophy road: books claim");
  Request claim = Request::Neutral(EnumRewardType::EnchantmentBook, quantity);
  claim.rewardTomsType = type;
  // As with the resources, the books are paid from the popup's callback and not before it opens.
  ShowClaimPopup(claim, Callback::Bind(this, &UITrophyRoadRewardToms::GiveResources));
}

void UITrophyRoadRewardToms::GiveResources() {
  // None holds no tomes and takes no write.
  EnchantmentsManager& books = EnchantmentsManager::Instance();
  // Adds to the stored count of this type: 2 books and a quantity of 3 store 5. The save and the
  // record then follow in that order.
  books.SetTomCount(type, books.TomCount(type) + quantity);
  VARNSaveLoadManager::Instance().Save();
  Record();
  ClaimFinished();
}

void UITrophyRoadRewardToms::ClaimFinished() { FinishClaim(); }

void UITrophyRoadRewardToms::GrantBase(const std::string&, Callback done) {
  EnchantmentsManager& books = EnchantmentsManager::Instance();
  // Paid before the popup, unlike the road claim, so only `done` is left for when it hides.
  books.SetTomCount(type, books.TomCount(type) + quantity);
  Request claim = Request::Neutral(EnumRewardType::EnchantmentBook, quantity);
  claim.rewardTomsType = type;
  ShowClaimPopup(claim, std::move(done));
}

// ---------------------------------------------------------------- VIP points

namespace {

// The VIP widget's fill, whose end calls `done`; with nothing queued it
// would never call back, so the end comes at once.
void AnimateVipPoints(UIVipProgressMini::Action done) {
  // Both callers add the points first, so the queue tested here is read after the new points are
  // in.
  UIVipProgressMini* widget = UIVipProgressMini::Instance();
  const VipManager* vip = VipManager::Current();
  if (!widget || !vip || vip->queuePointTiersOfAchievedLevels.empty()) {
    done.InvokeIfSet();
    return;
  }
  widget->AddPoints(EnumVipCurrencySource::Mailbox, std::move(done));
}

void AddVipPoints(int32_t quantity) {
  if (VipManager* vip = VipManager::Instance()) vip->AddVipPoints(quantity);
}

}  // namespace

void UITrophyRoadRewardVipPoints::Claim() {
  // Follows the currency claim's chain: hold the input, bring up the bar, pay and record in
  // GiveCurrency, then release in ClaimFinished once the widget is done.
  HoldInput("trophy road: VIP points claim");
  ShowTopBar(Callback::Bind(this, &UITrophyRoadRewardVipPoints::GiveCurrency), kTopBarDepth, false);
}

void UITrophyRoadRewardVipPoints::GiveCurrency() {
  AddVipPoints(quantity);
  // Recorded with the points, not at the widget's end (see the currency's).
  Record();
  AnimateVipPoints(Callback::Bind(this, &UITrophyRoadRewardVipPoints::ClaimFinished));
}

void UITrophyRoadRewardVipPoints::ClaimFinished() {
  // Undoes the two things Claim set up. AnimateVipPoints calls this even when nothing is animated,
  // so the hold does not outlast the claim.
  HideTopBar();
  ReleaseInput();
}

void UITrophyRoadRewardVipPoints::GrantBase(const std::string& source, Callback done) {
  // No bar is brought up on this path, so the end has only the input to release.
  HoldInput("reward icon: VIP points claim");
  ReportReward("vip_points", "vip_points", std::nullopt, quantity, source);
  AddVipPoints(quantity);
  // The widget may finish after the view is destroyed, so the lambda keeps a handle; `done` runs
  // either way and the mailbox's chain goes on.
  const ::Engine::Handle<UITrophyRoadRewardVipPoints> self(this);
  AnimateVipPoints(Callback([self, done] {
    if (auto* view = self.Get()) view->ReleaseInput();
    done.InvokeIfSet();
  }));
}

// ---------------------------------------------------------------- tickets

std::string UITrophyRoadRewardTickets::RewardDescription() const {
  switch (type) {
    case RewardType::SpecialEventTicket: return "SpecialEventTicket";
    case RewardType::ColosseumTicket: return "ColosseumTicket";
    case RewardType::SurvivalTicket: return "SurvivalTicket";
    // A type without a name here is described by its number.
    default: return std::to_string(static_cast<int>(type));
  }
}

// -1 fills the mode's tickets up to its full amount; any other quantity adds.
void UITrophyRoadRewardTickets::GrantBase(const std::string&, Callback done) {
  // With 2 tickets and a full amount of 5, a quantity of -1 gives 5 and a quantity of 4 gives 6:
  // the sum is not capped at the full amount here.
  auto filled = [this](int32_t now, int32_t full) { return quantity == -1 ? full : now + quantity; };
  switch (type) {
    case RewardType::SpecialEventTicket:
      if (SpecialEventsManager* events = SpecialEventsManager::instance())
        events->SetticketsAmount(filled(events->ticketsAmount(), SpecialEventsManager::TicketsLimit()));
      break;
    case RewardType::ColosseumTicket:
      if (ColosseumManager* colosseum = ColosseumManager::Instance())
        colosseum->SetfreeEntriesLeft(filled(colosseum->freeEntriesLeft(), colosseum->maxFreeEntries()));
      break;
    case RewardType::SurvivalTicket:
      if (SurvivalTowerManager* tower = SurvivalTowerManager::Instance())
        tower->SetTickets(filled(tower->tickets(), tower->ticketsLimit()));
      break;
    default: break;
  }
  // The popup is given the quantity as it stands, -1 included, and not the number of tickets that
  // were added.
  ShowClaimPopup(TicketRequest(type, quantity), std::move(done));
}

}  // namespace Quenthal
