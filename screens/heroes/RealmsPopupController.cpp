/*
 * Shows the server's realms and decides for each whether this player may tap it. ShowRealms queues
 * the request, and the reply comes through RealmsArrived to SetRealms, which replaces the rows.
 * RealmEntry::Setup then runs its tests in a fixed order, where the first one that applies settles
 * the row, using the player's realm and change count, the remote parameters and the multiplayer
 * clock. A tap joins the chosen realm with the profile key left by the slots popup.
 */
#include "screens/heroes/RealmsPopupController.h"

#include <algorithm>
#include <charconv>
#include <string>

#include "app/audio/VARNAudioManager.h"
#include "app/popups/PopupController.h"
#include "app/popups/VARNBackButtonManager.h"
#include "app/save/VARNSaveLoadManager.h"
#include "balance/constants/UIConstants.h"
#include "balance/utils/VARNUtils.h"
#include "combat/records/SoundEffects.h"
#include "config/PM_RemoteParameters.h"
#include "core/Core.h"
#include "core/logging/Log.h"
#include "data/IDataService.h"
#include "engine/core/TransformAxes.h"
#include "engine/resources/Resources.h"
#include "engine/tween/Tweens.h"
#include "net/server/Client.h"
#include "net/server/MultiplayerState.h"
#include "net/server/OPLUXRequests.h"
#include "screens/heroes/ProfilesPopupController.h"
#include "screens/modes/ModesBadgeRefresh.h"
#include "state/SharedManager.h"

namespace Quenthal {
namespace {

using Remote = ::PMBindings::PM_RemoteParameters;
constexpr int64_t kDay = 86400, kHour = 3600, kMinute = 60;
// Below this many minutes the protection's minutes are not worth showing.
constexpr int64_t kFewestMinutesShown = 11;

VARNSaveLoadManager& Save() { return VARNSaveLoadManager::Instance(); }

// The realm's number; -1 for text that is not one.
int32_t RealmNumber(const std::string& id) {
  int32_t number = 0;
  // The whole text must be a number: "12" gives 12, while "12a", an empty text and a value too
  // large for 32 bits give -1.
  const auto [rest, error] = std::from_chars(id.data(), id.data() + id.size(), number);
  return error == std::errc() && rest == id.data() + id.size() && !id.empty() ? number : -1;
}

void SetShown(::Engine::Component* part, bool shown) {
  if (!part) return;
  if (::Engine::GameObject* object = part->GetGameObject(); object->ActiveSelf() != shown) object->SetActive(shown);
}

}  // namespace

// ---- A row ---------------------------------------------------------------------------------

std::pair<std::string, std::string> RealmEntry::ProtectionText(int64_t secondsLeft) {
  // Whole units, rounded down: 200000 seconds give "2" under the days text, and 7500 give "2h".
  if (secondsLeft >= kDay) return {"ID_DAYS_PROTECTION_PARAM", std::to_string(secondsLeft / kDay)};
  if (secondsLeft >= kHour) return {"ID_PROTECTION_PARAM", std::to_string(secondsLeft / kHour) + "h"};
  const int64_t minutes = secondsLeft / kMinute;
  // 660 seconds are 11 minutes and give "11m"; 659 round down to 10 and give an empty parameter,
  // leaving the text without a time.
  return {"ID_PROTECTION_PARAM", minutes >= kFewestMinutesShown ? std::to_string(minutes) + "m" : std::string()};
}

void RealmEntry::OnEnable() {
  if (auto* button = selectButton.Get()) button->OnClick.Add(::Engine::Delegate<void()>::Bind(this, &RealmEntry::OnClick));
}

void RealmEntry::OnDisable() {
  if (auto* button = selectButton.Get())
    button->OnClick.Remove(::Engine::Delegate<void()>::Bind(this, &RealmEntry::OnClick));
}

// Every outcome of Setup goes through here with both flags, so a row set up again keeps nothing of
// its earlier state.
void RealmEntry::Show(bool selectable, bool protectionShown, const ::Engine::Color& background) {
  SetShown(selectButton.Get(), selectable);
  SetShown(protectionLabel.Get(), protectionShown);
  if (auto* sprite = bg.Get()) sprite->SetColor(background);
}

void RealmEntry::Setup(const OPLUX::GetAllRealmsArgs::Realm& shown, RealmsPopupController* owner, bool recommended) {
  realm = shown;
  controller = owner;
  const int32_t number = RealmNumber(realm.id);
  if (Label* name = nameLabel.Get()) {
    // Shown from 1, so realm "4" reads 5, and an id that is not a number reads 0.
    name->SetParameter(0, std::to_string(number + 1));
    const auto green = VARNUtils::HexStringToColor(RecommendedColor);
    // The name turns green only if the colour text parses; otherwise it stays white like the rest.
    name->SetColor(recommended && green ? *green : ::Engine::Color::white());
  }
  SetShown(recomendedLabel.Get(), recommended);

  const int32_t current = SharedManager::realmId();
  const int32_t changes = SharedManager::realmChangedCount();
  const int64_t now = static_cast<int32_t>(OPLUX::MultiplayerState::currentTime);
  // The player's present realm is settled first and stays selectable even when changes are locked
  // or the time has run out. The ids are compared as text.
  if (realm.id == std::to_string(current)) {
    Show(true, false, otherRealmColor);
    return;
  }
  // Both conditions must hold. After one change the first needs paid changes to be on. A player in
  // realm 0 with no change passes the second only if old players may move, while realm 3 with no
  // change passes both whatever the switches say.
  const bool mayChange = (changes < 1 || Remote::ENABLED_PAID_REALM_CHANGE()) &&
                         (Remote::ENABLE_REALM_CHANGE_FOR_OLD_PLAYERS() || current != 0 || changes != 0);
  if (!mayChange) {
    Show(false, false, lockedRealmColor);
    return;
  }
  // Widened before the addition so that a late creation date cannot overflow 32 bits.
  const int64_t protectedUntil = static_cast<int64_t>(realm.creationDate) + Remote::REALM_PROTECTION_TIME();
  // Protection ends at the very second it runs out. With creation at 1000, a protection of 500 and
  // the time at 1400, 100 seconds are left and the row stays locked; at 1500 it goes on to the
  // test below.
  if (Remote::ENABLE_REALM_PROTECTION() && protectedUntil > now) {
    Show(false, true, lockedRealmColor);
    if (Label* label = protectionLabel.Get()) {
      // The time left is above zero here, which the test above ensures.
      const auto [key, parameter] = ProtectionText(protectedUntil - now);
      label->SetText(key, parameter);
    }
    return;
  }
  // -1 means no limit. Otherwise the last second of the window still counts as in time. With no
  // start saved the start reads as 0, so the time since it equals the clock itself.
  const int32_t window = Remote::TIME_TO_REALM_CHANGE();
  const int64_t sinceStart = now - Save().GetIntFromCore("START_GAME", 0);
  const bool inTime = window == -1 || sinceStart <= window;
  Show(inTime, false, inTime ? otherRealmColor : lockedRealmColor);
}

void RealmEntry::OnClick() {
  // Written by ProfileEntry::OnClickCreate and shared by all rows of this list.
  const std::string& key = ProfilesPopupController::selectedProfileKey;
  auto* data = ::Orvandel::Core::Data();
  // Without a data service the list is empty, so the check below refuses the tap.
  const auto keys = data ? data->GetProfilesKeys() : std::vector<std::string>{};
  // A key the data service does not hold would reload into the profile in
  // use and move that profile to this realm.
  if (std::find(keys.begin(), keys.end(), key) == keys.end()) {
    ::Orvandel::Log::Error("Realms: the data service holds no profile \"" + key + "\"; realm " + realm.id +
                           " is not chosen");
    return;
  }
  ::Orvandel::Log::Info("Realms: realm " + realm.id + " chosen for profile " + key);
  // Saved before the switch, so the choice is already stored when the profile change begins.
  Save().SetString("ForceRealm", realm.id);
  SharedManager::SwitchProfile(key);
}

// ---- The animation -------------------------------------------------------------------------

void RealmsPopupTweens::RunEnded(bool in) {
  // The way in ends in FinishSetup and the way out in HidePopup, provided the controller still
  // exists.
  if (RealmsPopupController* c = realmsPopupController.Get()) in ? c->FinishSetup() : c->HidePopup();
}

// ---- The list ------------------------------------------------------------------------------

void RealmsPopupController::ShowRealms() {
  // The spinner runs until SetRealms, which hides it whether or not there are realms.
  if (auto* icon = loading.Get()) icon->SetActive(true);
  if (auto* label = noDataLabel.Get()) label->SetActive(false);
  OPLUX::Client* client = OPLUX::Client::Instance();
  if (!client) {
    // Nothing would ever answer: the note shows instead of a spinner for ever.
    ::Orvandel::Log::Info("Realms: no game-server client runs; the realms are not asked for");
    SetRealms(nullptr);
    return;
  }
  // No failure handler: the queue sends it again and the client reports errors.
  client->requestQueue.Add(OPLUX::OPLUXRequests::GetAllRealms(
      OPLUX::OPLUXRequests::Callback<OPLUX::GetAllRealmsArgs>::Bind(this, &RealmsPopupController::RealmsArrived)));
}

void RealmsPopupController::SetRealms(const OPLUX::GetAllRealmsArgs* reply) {
  // Old rows go before the reply is looked at, so an empty reply does not leave earlier realms on
  // screen.
  ClearEntries();
  ::Engine::UIScrollArea* scroll = entriesScrollableArea.Get();
  // No reply and a reply without realms are treated alike: the note appears and the scroll length
  // drops to 0.
  if (!reply || reply->realms.empty()) {
    ::Orvandel::Log::Info("No data.");
    if (auto* label = noDataLabel.Get()) label->SetActive(true);
    if (auto* icon = loading.Get()) icon->SetActive(false);
    if (scroll) scroll->SetContentLength(0);
    return;
  }
  if (auto* label = noDataLabel.Get()) label->SetActive(false);
  const size_t count = reply->realms.size();
  for (size_t i = 0; i < count; ++i) {
    RealmEntry* entry = PlaceRow(i);
    // A row that could not be placed is skipped without moving the others.
    if (!entry) continue;
    // The recommended realm is the last by reply position: of four realms, the one at index 3. The
    // server's order therefore matters and must not be sorted here.
    entry->Setup(reply->realms[i], this, i + 1 == count);
    entries.emplace_back(entry);
  }
  if (auto* icon = loading.Get()) icon->SetActive(false);
  if (scroll) {
    scroll->SetValue(0);
    // Measured after all rows are placed, since the length depends on them, and kept from going
    // below zero.
    scroll->SetContentLength(std::max(0.0f, scroll->MeasureContentLength()));
  }
}

void RealmsPopupController::InitiateHidePopup() {
  // Returns before the badges are refreshed, so a refused request changes nothing.
  if (VARNBackButtonManager::IsLockedNow()) return;
  // The modes map's buildings show again under this popup.
  for (ModesMapBadge building :
       {ModesMapBadge::PathOfGods, ModesMapBadge::WorldBoss, ModesMapBadge::Tower, ModesMapBadge::Colosseum})
    RefreshModesMapBadge(building);
  BeginExit("popup Realms: exit");
}

}  // namespace Quenthal
