/*
 * Runs one form for two purposes: founding a clan when the player has none, and editing or leaving
 * the clan he is in. Choosers, ticks and slider write their choices into members, which the create
 * and update clicks read together with the text fields and send. Answers may arrive after the form
 * is gone, so the static methods that take them accept a null view and still update the shared
 * clan state. ClanManager::creation follows a founding from None to Asked, to Made once it is
 * charged, and back to None, and it blocks a second founding meanwhile.
 */
#include "screens/clans/ClanViewCreateController.h"

#include <algorithm>
#include <string>
#include <utility>

#include "app/popups/VARNBackButtonManager.h"
#include "app/popups/VARNPopupManager.h"
#include "balance/types/EnumCurrencyType.h"
#include "app/widgets/text/UITextOutlineInput.h"
#include "config/analytics/ExponeaManager.h"
#include "config/tuning/ClansTunables.h"
#include "core/localization/TextMeshOutline.h"
#include "core/logging/Log.h"
#include "engine/math/Mathf.h"
#include "engine/text/BadWordFilter.h"
#include "engine/text/NumberFormat.h"
#include "engine/ui/ClickBindings.h"
#include "engine/ui/UIItem.h"
#include "engine/ui/UIScrollBar.h"
#include "net/server/OPLUXRequests.h"
#include "screens/clans/ClanBadgeEntryController.h"
#include "screens/clans/ClanJoining.h"
#include "screens/clans/ClanManager.h"
#include "screens/clans/ClanPopupController.h"
#include "screens/clans/ClanUtils.h"
#include "screens/clans/ClanViewChatController.h"
#include "screens/clans/RequestManager.h"
#include "state/SharedManager.h"

namespace Quenthal {
namespace {

namespace Tuning = PMBindings::Tuning;
using Type = OPLUX::Clan::Type;
using Self = ::Engine::Handle<ClanViewCreateController>;

constexpr uint32_t kFieldChecks =
    ::Engine::BadWordFilter::BadWords | ::Engine::BadWordFilter::Domains | ::Engine::BadWordFilter::Punctuation;

void SetShown(const ::Engine::Handle<::Engine::GameObject>& part, bool shown) {
  if (::Engine::GameObject* p = part.Get()) p->SetActive(shown);
}

// Looks at the part's own switch, not its parents', so the answer does not depend on whether the
// form is visible. A missing part counts as not shown.
bool Shown(const ::Engine::Handle<::Engine::GameObject>& part) {
  const ::Engine::GameObject* p = part.Get();
  return p && p->ActiveSelf();
}

// Read anew at each call, so the price on the label, in the check and in the charge is whatever
// the tuning holds at that moment.
int32_t CreationPrice() { return Tuning::Read(Tuning::Clans::CREATE_CLAN_PRICE_DIAMONDS); }
int32_t TeamMaxPower() { return Tuning::Read(Tuning::Clans::TEAM_MAX_POWER); }

// A save or a leave failed: the form, if still there, stops waiting.
RequestManager::RequestFailure Failed(const Self& self) {
  // The handle is resolved when the failure arrives, not when the request is sent. The error is
  // reported even if the form has gone by then.
  return RequestManager::RequestFailure(
      [self](OPLUX::ErrorType type, const std::string& message, const OPLUX::OPLUXRequest& request) {
        if (ClanViewCreateController* view = self.Get()) view->SetLoading(false);
        ClanManager::HandleError(type, message, request);
      });
}

// The field's text through the bad-word filter, written back (the field cuts it to its length).
void FilterField(UITextOutlineInput* field) {
  if (!field) return;
  const auto filter = ::Engine::BadWordFilter::Shipped();
  // Without a filter the text stays as typed; the field is not emptied.
  if (!filter) return;
  const std::string filtered = filter->Filter(field->Text(), kFieldChecks);
  // Written back only when something was replaced, so an acceptable text is not set again.
  if (filtered != field->Text()) field->SetText(filtered);
}

}  // namespace

// ---- life ------------------------------------------------------------------------------

void ClanViewCreateController::Start() {
  using Focus = ::Engine::Delegate<void(bool)>;
  if (auto* name = NameInput.Get()) name->OnFocusChange += Focus::Bind(this, &ClanViewCreateController::NameFocusChanged);
  if (auto* description = DescriptionInput.Get())
    description->OnFocusChange += Focus::Bind(this, &ClanViewCreateController::DescriptionFocusChanged);
  using Pick = ::Engine::Delegate<void(const std::string&)>;
  // Assigned, not added: there is one receiver for the choosers' picks, and the form started last
  // takes it over.
  ClanManager::OnSelectRegion = Pick::Bind(this, &ClanViewCreateController::RegionSelected);
  ClanManager::OnSelectBadge = Pick::Bind(this, &ClanViewCreateController::BadgeSelected);
}

void ClanViewCreateController::OnDestroy() {
  using Pick = ::Engine::Delegate<void(const std::string&)>;
  // The receiver is cleared only if it is still this form. A newer form may have replaced it in
  // its Start, and clearing it blindly would cut that one off from the choosers.
  if (ClanManager::OnSelectRegion == Pick::Bind(this, &ClanViewCreateController::RegionSelected))
    ClanManager::OnSelectRegion = {};
  if (ClanManager::OnSelectBadge == Pick::Bind(this, &ClanViewCreateController::BadgeSelected))
    ClanManager::OnSelectBadge = {};
}

void ClanViewCreateController::OnEnable() { Bind(true); }

void ClanViewCreateController::OnDisable() { Bind(false); }

void ClanViewCreateController::Bind(bool bind) {
  using Method = void (ClanViewCreateController::*)();
  const std::pair<H<::Engine::UIItem>*, Method> buttons[] = {
      {&buttonCountry, &ClanViewCreateController::SelectCountry},
      {&buttonBadge, &ClanViewCreateController::SelectBadge},
      {&buttonTick, &ClanViewCreateController::RequiredPowerClick},
      {&buttonCreate, &ClanViewCreateController::CreateClanClick},
      {&buttonUpdate, &ClanViewCreateController::UpdateClanClick},
      {&buttonLeave, &ClanViewCreateController::LeaveClanClick},
      {&buttonContentTypeOpen, &ClanViewCreateController::ClanTypeClick_Open},
      {&buttonContentTypePrivate, &ClanViewCreateController::ClanTypeClick_Private},
      {&buttonContentTypeClosed, &ClanViewCreateController::ClanTypeClick_Closed}};
  ::Engine::BindClicks(this, buttons, bind);
  // Removed before it is added, so binding twice still leaves one subscription. The clan update
  // below follows the same pattern.
  if (auto* slider = RequiredPowerScrollBar.Get()) {
    const auto step = ::Engine::Delegate<void(::Engine::UIScrollBar*)>::Bind(
        this, &ClanViewCreateController::OnRequiredPowerScrollChange);
    slider->OnValueChange -= step;
    if (bind) slider->OnValueChange += step;
  }
  const Callback refresh = Callback::Bind(this, &ClanViewCreateController::Refresh);
  ClanManager::MyClanUpdate -= refresh;
  if (bind) ClanManager::MyClanUpdate += refresh;
}

void ClanViewCreateController::Show(Callback callback) {
  ClanView::Show(std::move(callback));
  if (ClanManager::myClan)
    SetupUpdate();
  else
    SetupCreate();
}

// ---- the two forms -----------------------------------------------------------------------

void ClanViewCreateController::ResetSettings() {
  // Empties the form but leaves the picked country and badge codes alone, so a pick survives a
  // return to the create form.
  if (auto* name = NameInput.Get()) name->SetText("");
  if (auto* description = DescriptionInput.Get()) description->SetText("");
  SelectType(Type::Open);
  if (auto* label = RequiredPowerLabel.Get()) label->SetTextDirectly("0");
  if (auto* slider = RequiredPowerScrollBar.Get()) slider->SetValue(0);
  // Set here as well as through the slider, so the value is zero even when there is no slider.
  _requiredPowerValue = 0;
  SetShown(RequiredPowerScrollBarContent, false);
  SetShown(RequiredPowerTick, false);
}

void ClanViewCreateController::SetupCreate() {
  // Comes first because it clears whatever the form showed before, such as the texts and the type
  // of a clan just left.
  ResetSettings();
  SetShown(ButtonCreate, true);
  SetShown(ButtonUpdate, false);
  SetShown(ContentUpdate, false);
  SetShown(EditionDisabledContainer, false);
  if (auto* price = ClanCreatePriceLabel.Get()) price->SetTextDirectly(::Engine::FormatNumber(CreationPrice(), "N0"));
  // A country picked earlier wins; without one, or with an empty code, the device's country is
  // proposed.
  SetupRegion(_selectedCountryCode && !_selectedCountryCode->empty() ? *_selectedCountryCode
                                                                       : ClanUtils::MyDeviceCountry());
  SetupBadge();
}

void ClanViewCreateController::SetupUpdate() {
  // A shared pointer of its own keeps this clan alive while the form is filled, even if the
  // manager's pointer is replaced meanwhile.
  const std::shared_ptr<OPLUX::Clan> clan = ClanManager::myClan;
  if (!clan) return;
  _requiredPowerValue = ClanJoining::RequiredPower(*clan);
  _selectedClanType = clan->ClanType;
  if (auto* name = NameInput.Get()) name->SetText(clan->ClanName);
  if (auto* description = DescriptionInput.Get()) description->SetText(clan->ClanDescription);
  // Needed for zero too: the branch for no requirement only hides the slider and tick and never
  // sets the label.
  ShowRequiredPowerValue();
  if (_requiredPowerValue > 0) {
    TurnOnRequiredPower(_requiredPowerValue);
  } else {
    SetShown(RequiredPowerScrollBarContent, false);
    SetShown(RequiredPowerTick, false);
  }
  SelectType(clan->ClanType);
  SetShown(ButtonCreate, false);
  SetShown(ContentUpdate, true);
  if (auto* members = MembersLabel.Get()) members->SetTextDirectly(ClanJoining::MembersText(*clan));
  if (auto* id = ClanIDLabel.Get()) id->SetText("ID_CLAN_CLAN_ID_PARAM", clan->ClanID);
  // Members without the right to edit still see the settings; they get the notice in place of the
  // update button.
  const bool mayEdit = MayEdit(*clan);
  SetShown(ButtonUpdate, mayEdit);
  SetShown(EditionDisabledContainer, !mayEdit);
  // Three sources in order: a country picked in the chooser, then the one stored with the clan,
  // then the device's for a clan that has none.
  if (_selectedCountryCode && !_selectedCountryCode->empty())
    SetupRegion(*_selectedCountryCode);
  else
    SetupRegion(!clan->ClanCountry.empty() ? clan->ClanCountry : ClanUtils::MyDeviceCountry());
  if (auto* badge = clanBadgeController.Get()) badge->Setup(clan->ClanBadge);
}

// Compares player ids: the leader first, who may be absent, then each co-leader. With no leader
// and no co-leaders the answer is false.
bool ClanViewCreateController::MayEdit(const OPLUX::Clan& clan) {
  const std::string& me = OPLUX::OPLUXRequests::playerID();
  if (clan.Leader && clan.Leader->PlayerID == me) return true;
  return std::any_of(clan.CoLeaders.begin(), clan.CoLeaders.end(),
                     [&](const OPLUX::ClanMember& member) { return member.PlayerID == me; });
}

void ClanViewCreateController::SetupRegion(const std::string& countryCode) {
  // Kept apart from the label because this is the value the create and update requests send; it is
  // stored even when there is no label to draw it.
  shownCountry_ = countryCode;
  if (auto* label = ClanCountryLabel.Get()) {
    // The code may come from the server: drawn as it stands.
    ClanJoining::PlainText(label);
    label->SetTextDirectly(countryCode);
  }
}

// Puts the picked badge, or the default one before any pick, into the badge widget. BadgeText
// later reads it back from there for the request, so this step is more than display.
void ClanViewCreateController::SetupBadge() {
  ClanBadgeEntryController* badge = clanBadgeController.Get();
  if (!badge) return;
  badge->Setup(_selectedBadgeCode ? ClanBadgeEntryController::Badge(*_selectedBadgeCode)
                                  : ClanBadgeEntryController::Badge(),
               nullptr);
}

// While a founding runs the back key is held, so a chooser opened then could not close.
void ClanViewCreateController::SelectBadge() {
  if (ClanManager::creation != ClanManager::Creation::None) return;
  if (VARNPopupManager* popups = VARNPopupManager::Instance()) popups->ShowChooseBadge();
}

// Closed during a founding for the same reason as the badge chooser.
void ClanViewCreateController::SelectCountry() {
  if (ClanManager::creation != ClanManager::Creation::None) return;
  if (VARNPopupManager* popups = VARNPopupManager::Instance()) popups->ShowChooseRegion();
}

void ClanViewCreateController::RegionSelected(const std::string& code) {
  // Remembered as well as shown, because SetupCreate and SetupUpdate look at the pick first when
  // the form is set up again.
  _selectedCountryCode = code;
  SetupRegion(code);
}

void ClanViewCreateController::BadgeSelected(const std::string& code) {
  _selectedBadgeCode = code;
  SetupBadge();
}

void ClanViewCreateController::NameFocusChanged(bool focused) {
  // Filtered when the field loses focus, so the text does not change under the player while he is
  // typing.
  if (!focused) FilterField(NameInput.Get());
}

void ClanViewCreateController::DescriptionFocusChanged(bool focused) {
  if (!focused) FilterField(DescriptionInput.Get());
}

// ---- type and required power ---------------------------------------------------------------

void ClanViewCreateController::TurnOffAllClanTypeTicks() {
  for (const auto& tick : ClanTypeTicks) SetShown(tick, false);
}

// All ticks go off before one goes on, so at most one type is marked. The enum's value is the
// index into the ticks.
void ClanViewCreateController::SelectType(Type type) {
  TurnOffAllClanTypeTicks();
  _selectedClanType = type;
  const auto index = static_cast<size_t>(type);
  // A type with no tick of its own leaves all of them off but is still the selected type.
  if (index < ClanTypeTicks.size()) SetShown(ClanTypeTicks[index], true);
}

// The tick's visibility is itself the switch's state; there is no separate flag to keep in step
// with it.
void ClanViewCreateController::RequiredPowerClick() {
  if (Shown(RequiredPowerTick))
    TurnOffRequiredPower();
  else
    TurnOnRequiredPower(_requiredPowerValue);
}

// Does not write the required power itself; OnRequiredPowerScrollChange does that when the slider
// reports its change.
void ClanViewCreateController::TurnOffRequiredPower() {
  SetShown(RequiredPowerTick, false);
  if (auto* slider = RequiredPowerScrollBar.Get()) slider->SetValue(0);
  SetShown(RequiredPowerScrollBarContent, false);
}

void ClanViewCreateController::TurnOnRequiredPower(int32_t value) {
  SetShown(RequiredPowerTick, true);
  SetShown(RequiredPowerScrollBarContent, true);
  // The slider runs over a fraction of the maximum: a value of 300 with a maximum of 1200 puts it
  // at 0.25. Both sides are converted to float first, as whole division would give 0 for any value
  // below the maximum.
  if (auto* slider = RequiredPowerScrollBar.Get())
    slider->SetValue(static_cast<float>(value) / static_cast<float>(TeamMaxPower()));
}

void ClanViewCreateController::ShowRequiredPowerValue() {
  if (auto* label = RequiredPowerLabel.Get()) label->SetTextDirectly(::Engine::FormatNumber(_requiredPowerValue, "N0"));
}

void ClanViewCreateController::OnRequiredPowerScrollChange(::Engine::UIScrollBar* scrollBar) {
  if (!scrollBar) return;
  // Single precision, halves to the even hundred.
  const float hundreds = scrollBar->Value() * static_cast<float>(TeamMaxPower()) / 100.0f;
  // Rounding in hundreds and multiplying back keeps the requirement on full hundreds. With a
  // maximum of 1000, a slider at 0.25 gives 2.5 and so 200, while 0.75 gives 7.5 and so 800.
  _requiredPowerValue = ::Engine::Mathf::RoundToInt(hundreds) * 100;
  ShowRequiredPowerValue();
}

// ---- the form's texts ------------------------------------------------------------------------

std::string ClanViewCreateController::NameText() const {
  const UITextOutlineInput* name = NameInput.Get();
  // A missing field reads as an empty name, which the create and update clicks then refuse.
  return name ? name->Text() : std::string();
}

std::string ClanViewCreateController::DescriptionText() const {
  const UITextOutlineInput* description = DescriptionInput.Get();
  return description ? description->Text() : std::string();
}

// Takes the badge the form is showing, whether it came from the clan or the chooser, and the
// default badge if there is no widget.
std::string ClanViewCreateController::BadgeText() const {
  ClanBadgeEntryController* badge = clanBadgeController.Get();
  return badge ? badge->badge.ToString() : ClanBadgeEntryController::Badge().ToString();
}

// ---- creating ----------------------------------------------------------------------------------

void ClanViewCreateController::CreateClanClick() {
  // One founding at a time, also from a form reopened while the first runs:
  // a second request would pass the diamond check before the first is charged.
  if (ClanManager::creation != ClanManager::Creation::None) {
    ::Orvandel::Log::Info("Clan create: refused (already under way)");
    return;
  }
  const std::string name = NameText();
  if (name.empty()) {
    ::Orvandel::Log::Info("Clan create: refused (ID_ERROR_NAME_IS_EMPTY)");
    ClanJoining::Toast("ID_ERROR_NAME_IS_EMPTY");
    return;
  }
  SharedManager* shared = SharedManager::Instance();
  // This only checks that the player can pay; nothing is deducted until Charge. Without the shared
  // state the balance is unknown, and the founding is refused as unaffordable.
  if (!shared || shared->Diamonds() < CreationPrice()) {
    ::Orvandel::Log::Info("Clan create: refused (ID_NO_DIAMONDS_AVAILABLE_TITLE)");
    ClanJoining::Toast("ID_NO_DIAMONDS_AVAILABLE_TITLE");
    return;
  }
  const std::string badge = BadgeText();
  const std::string country = shownCountry_;
  SetLoading(true);
  // Held across the whole founding and given back by Created or CreateFailed, whichever answers.
  createLock_ = VARNBackButtonManager::Hold("clan screen: creating a clan");
  // Set before the request goes out, so that a second click finds it and an early answer is not
  // overwritten by it.
  ClanManager::creation = ClanManager::Creation::Asked;
  const Self self(this);
  // Takes three callbacks: Charge for the moment the clan exists on the server, then Created if
  // its load succeeds or CreateFailed if anything goes wrong, before or after the charge.
  RequestManager::CreateClanRequest(
      name, DescriptionText(), _selectedClanType, badge, country, _requiredPowerValue,
      RequestManager::Callback<OPLUX::Clan>([self](const OPLUX::Clan& clan) {
        Created(self.Get(), clan);
      }),
      RequestManager::RequestFailure(
          [self](OPLUX::ErrorType type, const std::string& message, const OPLUX::OPLUXRequest& request) {
            CreateFailed(self.Get(), type, message, request);
          }),
      RequestManager::PlainCallback(&ClanViewCreateController::Charge));
}

void ClanViewCreateController::Charge() {
  // The server has made the clan: it is paid for now, whatever becomes of
  // the load that follows. The price as it stands now; never more than the player holds.
  ClanManager::creation = ClanManager::Creation::Made;
  const int32_t price = CreationPrice();
  SharedManager* shared = SharedManager::Instance();
  // With a price of 500 and 300 diamonds held, 300 are charged. The inner max keeps the upper
  // bound from dropping below the lower one, for which std::clamp is undefined; a missing shared
  // state charges nothing.
  const int32_t charged = shared ? std::clamp(price, 0, std::max(0, shared->Diamonds())) : 0;
  // Kept for Created and CreateFailed, which run later and log the amount actually taken instead
  // of the price.
  lastCharge_ = charged;
  if (ExponeaManager* analytics = ExponeaManager::Instance())
    analytics->OnVirtualPayment("Clan_create", charged, "create", 1, EnumCurrencyType::Diamonds);
  if (shared) shared->SetDiamonds(static_cast<int64_t>(shared->Diamonds()) - charged, "_");
}

void ClanViewCreateController::Created(ClanViewCreateController* view, const OPLUX::Clan& clan) {
  // Cleared at the start, so that the choosers and a further founding are no longer refused on
  // account of this one.
  ClanManager::creation = ClanManager::Creation::None;
  ::Orvandel::Log::Info("Clan created: " + clan.ClanID + " for " + std::to_string(lastCharge_) + " diamonds");
  ClanViewChatController* chat = ClanJoining::Chat();
  if (chat) chat->SetToSendJoinedClanMessage();
  // The answer is only a reference, so the manager gets a copy of its own to keep.
  if (ClanManager* clans = ClanManager::Instance()) clans->SetMyClan(std::make_shared<OPLUX::Clan>(clan));
  if (view) view->SetLoading(false);
  if (chat) chat->ClearClanChatRoom();
  if (ClanPopupController* screen = ClanPopupController::Instance()) screen->ButtonMembers();
  ClanJoining::ShowRoomOnceConnected(chat, true);
  // Comes after SetMyClan because it reports the player's own member entry; if there is none the
  // id is sent empty.
  if (ExponeaManager* analytics = ExponeaManager::Instance())
    analytics->OnCreateClan(clan.ClanID, clan.ClanName, clan.ClanCountry, clan.MembersCount,
                            ClanUtils::MaxClanMembersAmount(),
                            ClanManager::myMember ? ClanManager::myMember->PlayerID : std::string());
  // Released last, so the back key stays held while the screen changes over to the members.
  if (view) view->createLock_.Release();
}

void ClanViewCreateController::CreateFailed(ClanViewCreateController* view, OPLUX::ErrorType type,
                                            const std::string& message, const OPLUX::OPLUXRequest& request) {
  // Has to be read before the next line resets it, since it is the only sign that the charge has
  // already happened.
  const bool made = ClanManager::creation == ClanManager::Creation::Made;
  ClanManager::creation = ClanManager::Creation::None;
  if (view) {
    view->SetLoading(false);
    view->createLock_.Release();
  }
  if (made) {
    // Made and paid, only its load failed: the clan is loaded at the next chance.
    ::Orvandel::Log::Info("Clan created for " + std::to_string(lastCharge_) + " diamonds; its load failed (" +
                          message + ")");
    // The player is in a clan the client does not know yet; this flag asks for it to be loaded,
    // and the diamonds stay spent.
    if (ClanManager* clans = ClanManager::Instance()) clans->clanRefresh = true;
  } else {
    ::Orvandel::Log::Info("Clan create: refused (" + message + ")");
  }
  // Both outcomes end here, so a failed load is reported just like a refused founding.
  ClanManager::HandleError(type, message, request);
}

// ---- saving ----------------------------------------------------------------------------------

void ClanViewCreateController::UpdateClanClick() {
  const std::string name = NameText();
  if (name.empty()) {
    ClanJoining::Toast("ID_ERROR_NAME_IS_EMPTY");
    return;
  }
  // The values are copied before the request is sent. The answer then stores exactly what went to
  // the server, even if the player changes the form meanwhile.
  const std::string badge = BadgeText();
  const std::string country = shownCountry_;
  const std::string description = DescriptionText();
  const Type type = _selectedClanType;
  const int32_t power = _requiredPowerValue;
  SetLoading(true);
  const Self self(this);
  RequestManager::UpdateClanRequest(
      name, description, type, badge, country, power,
      RequestManager::PlainCallback([self, name, description, type, badge, country, power] {
        Saved(self.Get(), name, description, type, badge, country, power);
      }),
      Failed(self));
}

void ClanViewCreateController::Saved(ClanViewCreateController* view, const std::string& name,
                                     const std::string& description, Type type, const std::string& badge,
                                     const std::string& country, int32_t requiredPower) {
  // The success callback carries no clan, so the local one is updated from the values that were
  // sent. If the player has no clan by now there is nothing to update.
  if (OPLUX::Clan* clan = ClanManager::myClan.get()) {
    clan->ClanName = name;
    clan->ClanDescription = description;
    clan->ClanType = type;
    clan->ClanBadge = badge;
    clan->ClanCountry = country;
    // This field is text, so a required power of 1200 is stored as "1200".
    clan->RequiredLevel = std::to_string(requiredPower);
  }
  if (view) view->SetLoading(false);
  ::Orvandel::Log::Info("Clan settings saved");
  ClanJoining::Toast("ID_CLAN_UPDATE_SUCCESSFULLY");
}

// ---- leaving ---------------------------------------------------------------------------------

void ClanViewCreateController::LeaveClanClick() {
  VARNPopupManager* popups = VARNPopupManager::Instance();
  if (!popups) return;
  const Self self(this);
  // The work starts only when the popup runs this action, perhaps long after the click, so the
  // view is looked up again and nothing is sent if it has gone.
  popups->ShowClanLeavePopup(VARNPopupManager::Action([self] {
    ClanViewCreateController* view = self.Get();
    if (!view) return;
    view->SetLoading(true);
    // Sent ahead of the leave request, while the player still belongs to the clan.
    ClanJoining::SendLeftMessage();
    RequestManager::LeaveClanRequest(
        "", RequestManager::PlainCallback([self] {
          Left(self.Get());
        }),
        Failed(self));
  }));
}

void ClanViewCreateController::Left(ClanViewCreateController* view) {
  if (view) view->SetLoading(false);
  // Clearing the clan is what makes Show choose the create form next time.
  if (ClanManager* clans = ClanManager::Instance()) clans->SetMyClan(nullptr);
  // Results of earlier searches are dropped before the join tab opens below, so that it does not
  // start with an old list.
  ClanManager::searchClans.clear();
  ::Orvandel::Log::Info("Clan left");
  if (ClanPopupController* screen = ClanPopupController::Instance()) screen->ButtonJoin();
  if (ClanViewChatController* chat = ClanJoining::Chat()) chat->ClearEntries();
  // The departed clan's name, description and settings are removed from the form, if it is still
  // there.
  if (view) view->ResetSettings();
}

}  // namespace Quenthal
