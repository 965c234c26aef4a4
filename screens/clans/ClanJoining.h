#pragma once
// What the clan rows and the clan card share of joining a clan: the two
// checks a join click runs (the player's team power, cut to a whole number,
// against the clan's requirement, and the clan's members against the member
// limit; each failing one toasts its key for 2.5 s), the choice and labels
// of the two join buttons (the join bonus on offer and a clan that is not
// Private: the bonus button; else the plain button, "ID_CLAN_REQUEST_JOIN"
// for a Private clan), and the steps of a join's answers that do not depend
// on who asked; with them the clan screens' toast and their chat panel.
// Static only; main thread.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "net/server/Clan.h"
#include "net/server/OPLUXTypes.h"
#include "net/server/api/OPLUXRequest.h"

namespace Orvandel::Localization {
class TextMeshOutline;
}

namespace Quenthal {

class ClanViewChatController;

class ClanJoining {
 public:
  using Label = ::Orvandel::Localization::TextMeshOutline;

  // The join buttons of a row or a card.
  struct Buttons {
    ::Engine::Handle<::Engine::GameObject> JoinButton, BribeButton;
    ::Engine::Handle<Label> JoinButtonText, BribeButtonText, BribeValueText;
  };

  // The key's text as a toast for 2.5 s.
  static void Toast(std::string_view key);
  // The clan manager's chat panel; none without either.
  static ClanViewChatController* Chat();

  // The clan's requirement as a number; none when empty or no whole number.
  static int32_t RequiredPower(const OPLUX::Clan& clan);
  // Each toasts its key when it fails.
  static bool PowerCheck(const OPLUX::Clan& clan);
  static bool MembersCheck(const OPLUX::Clan& clan);
  static void SetJoinButton(const Buttons& buttons, const OPLUX::Clan& clan);
  // The clan's members against the member limit, "12/50".
  static std::string MembersText(const OPLUX::Clan& clan);
  // The clan is the player's own.
  static bool IsMyClan(const OPLUX::Clan& clan);
  // A label about to show server text draws it as it stands, markup and all.
  static void PlainText(Label* label);
  // The requirement's label: shown only for a whole number, the one the
  // join checks count, and that number is what it says.
  static void ShowRequiredPower(Label* label, const OPLUX::Clan& clan);

  // A join answered with a clan: the chat told, the clan made the player's,
  // the chat's clan room forgotten and the panel's chat reloaded, the clan
  // room's messages shown once connected; the chat's clan filter chosen then
  // (a row's join) or at once (the card's).
  static void Joined(const OPLUX::Clan& clan, bool filterOnceConnected);
  // Once the chat's clan room connects: its messages shown, and the chat's
  // clan filter chosen when `chooseFilter`. Nothing without a chat.
  static void ShowRoomOnceConnected(ClanViewChatController* chat, bool chooseFilter);
  // A join answered without one: a request was recorded.
  static void Requested(const std::string& clanId);
  // A failed join or leave: the player's clan reloaded (then the panel's
  // chat), then the error shown.
  static void Failed(OPLUX::ErrorType type, const std::string& message, const OPLUX::OPLUXRequest& request);
  // The chat told that the player leaves.
  static void SendLeftMessage();
};

}  // namespace Quenthal
