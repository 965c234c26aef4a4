/*
 * Holds the joining rules and the follow-up of each server answer, so that different screens
 * behave alike. A caller runs PowerCheck and MembersCheck before sending, then hands the answer to
 * Joined, Requested or Failed. These update the clan manager's shared state first and reload the
 * chat view after it, so that the view is rebuilt from the new clan. The class keeps no state of
 * its own and looks up the managers on each call, skipping those that are absent.
 */
#include "screens/clans/ClanJoining.h"

#include <optional>
#include <string>

#include "app/popups/VARNPopupManager.h"
#include "app/widgets/text/UIObjectPositionToTextMesh.h"
#include "balance/utils/BalanceMath.h"
#include "config/tuning/ClansTunables.h"
#include "core/localization/TextMeshOutline.h"
#include "core/logging/Log.h"
#include "engine/text/NumberParse.h"
#include "engine/ui/TextMesh.h"
#include "screens/clans/ClanManager.h"
#include "screens/clans/ClanUtils.h"
#include "screens/clans/ClanViewChatController.h"
#include "screens/clans/ClansViewManager.h"
#include "screens/clans/RequestManager.h"
#include "state/SharedManager.h"

namespace Quenthal {
namespace {

namespace Tuning = PMBindings::Tuning;
constexpr float kToastSeconds = 2.5f;

void SetShown(const ::Engine::Handle<::Engine::GameObject>& part, bool shown) {
  if (::Engine::GameObject* p = part.Get()) p->SetActive(shown);
}

}  // namespace

void ClanJoining::Toast(std::string_view key) {
  SharedManager::ShowMessage(VARNPopupManager::Localized(key), kToastSeconds);
}

ClanViewChatController* ClanJoining::Chat() {
  ClanManager* clans = ClanManager::Instance();
  return clans ? clans->clanViewChat.Get() : nullptr;
}

int32_t ClanJoining::RequiredPower(const OPLUX::Clan& clan) {
  // A requirement that is no whole number counts as none.
  return ::Engine::ParseInt(clan.RequiredLevel).value_or(0);
}

void ClanJoining::PlainText(Label* label) {
  if (::Engine::TextMesh* mesh = label ? label->TextMesh() : nullptr) mesh->SetRichText(false);
}

void ClanJoining::ShowRequiredPower(Label* label, const OPLUX::Clan& clan) {
  if (!label) return;
  // Parsed here rather than through RequiredPower, which turns a missing number into 0: a written
  // \"0\" shows the label, while an empty text hides it.
  const std::optional<int32_t> required = ::Engine::ParseInt(clan.RequiredLevel);
  label->GetGameObject()->SetActive(required.has_value());
  if (!required) return;
  PlainText(label);
  label->SetText("ID_CLAN_REQUIRED_POWER_PARAM", std::to_string(*required));
}

bool ClanJoining::PowerCheck(const OPLUX::Clan& clan) {
  SharedManager* shared = SharedManager::Instance();
  // The fraction is dropped before comparing, so a power of 1999.9 counts as 1999 and fails a
  // requirement of 2000. Without a shared manager the power is 0, which still passes a clan that
  // asks for nothing.
  const int32_t power = shared ? BalanceMath::Trunc(shared->MyTeamPower()) : 0;
  if (power >= RequiredPower(clan)) return true;
  ::Orvandel::Log::Info("Clan join: " + clan.ClanID + " needs more team power");
  Toast("ID_CLAN_MORE_TEAM_POWER_REQUIRED");
  return false;
}

bool ClanJoining::MembersCheck(const OPLUX::Clan& clan) {
  // The limit itself is already full: with a limit of 50, a clan of 49 passes and one of 50 does
  // not.
  if (clan.MembersCount < ClanUtils::MaxClanMembersAmount()) return true;
  ::Orvandel::Log::Info("Clan join: " + clan.ClanID + " is full");
  Toast("ID_CLAN_IS_FULL");
  return false;
}

std::string ClanJoining::MembersText(const OPLUX::Clan& clan) {
  return std::to_string(clan.MembersCount) + "/" + std::to_string(ClanUtils::MaxClanMembersAmount());
}

bool ClanJoining::IsMyClan(const OPLUX::Clan& clan) {
  return ClanManager::myClan && ClanManager::myClan->ClanID == clan.ClanID;
}

void ClanJoining::SetJoinButton(const Buttons& buttons, const OPLUX::Clan& clan) {
  const bool privateClan = clan.ClanType == OPLUX::Clan::Type::Private;
  // A private clan gets the plain button even while the bonus is active, since its button sends a
  // request instead of joining.
  if (RequestManager::isActiveBribe() && !privateClan) {
    SetShown(buttons.BribeButton, true);
    SetShown(buttons.JoinButton, false);
    if (Label* text = buttons.BribeButtonText.Get()) text->SetText("ID_CLAN_JOIN");
    if (Label* value = buttons.BribeValueText.Get()) {
      value->SetParameter(0, std::to_string(Tuning::Read(Tuning::Clans::JOIN_TO_CLAN_BRIBE)));
      // Run after the value is set, because the sprite is placed by the text's extent.
      if (auto* placer = value->GetGameObject()->GetComponent<UIObjectPositionToTextMesh>())
        placer->SetSpritePosition(false, true);
    }
    return;
  }
  // Both buttons are set in either branch, so a refresh after the bonus starts or ends leaves no
  // stale one showing.
  SetShown(buttons.BribeButton, false);
  SetShown(buttons.JoinButton, true);
  if (Label* text = buttons.JoinButtonText.Get()) text->SetText(privateClan ? "ID_CLAN_REQUEST_JOIN" : "ID_CLAN_JOIN");
}

void ClanJoining::Joined(const OPLUX::Clan& clan, bool filterOnceConnected) {
  ::Orvandel::Log::Info("Clan join: " + clan.ClanID + " joined");
  ClanViewChatController* chat = Chat();
  if (chat) chat->SetToSendJoinedClanMessage();
  ClanManager::searchClans.clear();
  // The manager gets its own copy, so the player's clan does not depend on how long the caller's
  // object lives.
  if (ClanManager* clans = ClanManager::Instance()) clans->SetMyClan(std::make_shared<OPLUX::Clan>(clan));
  if (!chat) return;
  chat->ClearClanChatRoom();
  ClansViewManager::ReloadChatView();
  ShowRoomOnceConnected(chat, filterOnceConnected);
  // The two callers differ only in timing: with the flag set, the filter waits for the connection
  // callback installed above.
  if (!filterOnceConnected) chat->ClickFilterClanGlobal();
}

void ClanJoining::ShowRoomOnceConnected(ClanViewChatController* chat, bool chooseFilter) {
  if (!chat) return;
  // The callback is stored in the chat itself and may run much later, so it holds a handle and
  // looks the chat up again. Assigning it replaces the step left by an earlier join.
  const ::Engine::Handle<ClanViewChatController> room(chat);
  chat->OnConnectedToClanChat = [room, chooseFilter] {
    ClanViewChatController* live = room.Get();
    if (!live) return;
    live->ShowMessages_TarVoskCloud();
    if (chooseFilter) live->ClickFilterClanGlobal();
  };
}

void ClanJoining::Requested(const std::string& clanId) {
  ::Orvandel::Log::Info("Clan join: " + clanId + " requested");
  ClanManager::searchClans.clear();
  // A recorded request is not yet a membership, and a player who left a clan to send it has none
  // now.
  if (ClanManager* clans = ClanManager::Instance()) clans->SetMyClan(nullptr);
  Toast("ID_CLAN_REQUEST_JOIN_SENT");
  ClansViewManager::ReloadChatView();
}

void ClanJoining::Failed(OPLUX::ErrorType type, const std::string& message, const OPLUX::OPLUXRequest& request) {
  ::Orvandel::Log::Info("Clan join: failed (" + message + ")");
  // A join can fail after the leave before it succeeded, so the clan held locally may be outdated
  // and is fetched again. The chat view reloads whichever result the fetch reports.
  if (ClanManager* clans = ClanManager::Instance())
    clans->GetMyClan(::Engine::Delegate<void(bool)>([](bool) { ClansViewManager::ReloadChatView(); }));
  ClanManager::HandleError(type, message, request);
}

void ClanJoining::SendLeftMessage() {
  if (ClanViewChatController* chat = Chat()) chat->SendLeftMessage();
}

}  // namespace Quenthal
