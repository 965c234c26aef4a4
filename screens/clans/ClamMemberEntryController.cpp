/*
 * Fills one row of the members list from a member record and passes a tap on to the profile card.
 * Setup copies the record and keeps the parent view before it draws anything, because SetAvatar
 * reads the stored copy and Click later hands both on. SetAvatar also leaves the name colour id
 * that Click sends along. The tap handler is bound only while the row is enabled.
 */
#include "screens/clans/ClamMemberEntryController.h"

#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

#include "balance/utils/VARNUtils.h"
#include "config/PM_RemoteParameters.h"
#include "core/localization/TextMeshOutline.h"
#include "engine/text/NumberFormat.h"
#include "engine/text/DateTime.h"
#include "engine/ui/ClickBindings.h"
#include "engine/ui/SlicedSprite.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UIItem.h"
#include "net/server/OPLUXRequests.h"
#include "screens/clans/ClanJoining.h"
#include "screens/clans/ClanManager.h"
#include "screens/clans/ClanViewMembersController.h"
#include "screens/clans/ClansViewManager.h"
#include "screens/league/RankingEntry.h"

namespace Quenthal {
namespace {

using MemberRole = OPLUX::ClanMemberRole;

constexpr int64_t kMinute = 60, kHour = 60 * kMinute, kDay = 24 * kHour;

template <class T>
void SetShown(const ::Engine::Handle<T>& part, bool shown) {
  // A part whose handle gives null is skipped, so a template may leave it out. A game object is
  // switched directly, any other part through the object that owns it.
  if (T* p = part.Get()) {
    if constexpr (std::is_same_v<T, ::Engine::GameObject>)
      p->SetActive(shown);
    else
      p->GetGameObject()->SetActive(shown);
  }
}

void Literal(const ::Engine::Handle<ClamMemberEntryController::Label>& label, const std::string& text) {
  if (ClamMemberEntryController::Label* l = label.Get()) l->SetTextDirectly(text);
}

std::string TwoDigits(int64_t n) { return (n < 10 ? "0" : "") + std::to_string(n); }

// Null means a role without a text key; Setup tests for it before touching the label.
const char* RoleKey(MemberRole role) {
  switch (role) {
    case MemberRole::Leader: return "ID_CLAN_LEADER";
    case MemberRole::CoLeader: return "ID_CLAN_VICELEADER";
    case MemberRole::Elder: return "ID_CLAN_ELDER";
    case MemberRole::Member: return "ID_CLAN_MEMBER";
    default: return nullptr;
  }
}

}  // namespace

void ClamMemberEntryController::OnEnable() { Bind(true); }

void ClamMemberEntryController::OnDisable() { Bind(false); }

void ClamMemberEntryController::Bind(bool bind) {
  using Method = void (ClamMemberEntryController::*)();
  // Binding and unbinding share this one table, so both name the same button and handler.
  const std::pair<H<::Engine::UIItem>*, Method> buttons[] = {{&buttonClick, &ClamMemberEntryController::Click}};
  ::Engine::BindClicks(this, buttons, bind);
}

// The units are tried from the largest down, and integer division drops the rest. Weeks start only
// after day 7: a span of 7 days and 3 hours gives "7d 03h", 8 days give "1w" and 15 days give
// "2w".
std::string ClamMemberEntryController::LastSeenText(int64_t lastOnline, int64_t now) {
  const int64_t span = now - lastOnline;
  const int64_t days = span / kDay;
  if (days > 7) return std::to_string(days / 7) + "w";
  // The remainder is taken first, then divided: 97200 seconds are 1 day with 10800 left, which is
  // 3 hours, so "1d 03h".
  if (days >= 1) return std::to_string(days) + "d " + TwoDigits(span % kDay / kHour) + "h";
  if (span >= kHour) return TwoDigits(span / kHour) + "h " + TwoDigits(span % kHour / kMinute) + "m";
  if (span >= kMinute) return TwoDigits(span / kMinute) + "m";
  // Also catches a negative span, when the last visit lies ahead of the given time.
  return "1m";
}

void ClamMemberEntryController::Setup(const OPLUX::ClanMember& member, ::Engine::Color bgColor,
                                      ClanViewMembersController* parentView, int32_t index) {
  _member = member;
  _parentView = parentView;
  // The player's own row keeps the template's colour.
  if (member.PlayerID != OPLUX::OPLUXRequests::playerID())
    if (auto* background = Background.Get()) background->SetColor(bgColor);
  SetShown(StatusOnline, member.IsOnline());
  SetShown(StatusOffline, !member.IsOnline());
  // The index counts from 0, so the first row reads "1.".
  Literal(Rank, std::to_string(index + 1) + ".");
  if (Label* name = Name.Get()) {
    // The label lays out right-to-left text itself; a name's markup is shown as typed.
    ClanJoining::PlainText(name);
    name->SetTextDirectly(member.PlayerName);
  }
  if (Label* role = Role.Get()) {
    // A role without a key leaves the label's text as it was, and one without a readable colour
    // leaves its colour.
    if (const char* key = RoleKey(member.PlayerRole)) role->SetText(key);
    const auto colour = ClansViewManager::roleColor.find(member.PlayerRole);
    if (colour != ClansViewManager::roleColor.end())
      if (auto parsed = VARNUtils::HexStringToColor(colour->second)) role->SetColor(*parsed);
  }
  // A time of 0 counts as unknown. Unknown times and online members write an empty text, which
  // clears what the label showed before.
  const bool seen = !member.IsOnline() && member.LastOnline != 0;
  Literal(LastOnline, seen ? LastSeenText(member.LastOnline, ::Engine::DateTime::UtcNow().ToUnixSeconds()) : "");
  Literal(DonatedGold, member.DonationsSum ? ::Engine::FormatNumber(*member.DonationsSum, "N0") : "0");
  Literal(TeamPower, member.PlayerLevel ? ::Engine::FormatNumber(*member.PlayerLevel, "N0") : "0");
  SetAvatar();
}

void ClamMemberEntryController::SetAvatar() {
  // Hidden first, because the early returns below must leave a reused row without a badge.
  SetShown(vipBadge, false);
  if (_member.avatarId.empty()) return;
  const std::optional<std::vector<int32_t>> numbers = VARNUtils::CommaStringToIntList(_member.avatarId);
  if (!numbers || numbers->empty()) return;
  // The picture, the frame and the VIP name colour as every ranking row draws them.
  const std::optional<int32_t> colour = RankingEntry::ApplyAvatar(_member.avatarId, avatar.Get(), avatarFrame.Get(), Name.Get());
  nickColorID = colour.value_or(0);
  // The VIP level is the third number; a shorter list still gets its picture and frame, but no
  // badge.
  if (numbers->size() < 3) return;
  const int32_t vipLevel = (*numbers)[2];
  // A level equal to the limit does show the badge.
  if (vipLevel < PMBindings::PM_RemoteParameters::VIP_LEVEL_IN_AVATAR_LIMIT()) return;
  SetShown(vipBadge, true);
  Literal(vipLvl, std::to_string(vipLevel));
}

void ClamMemberEntryController::Click() {
  // The card needs a clan to refer to, so a tap without one does nothing.
  if (!ClanManager::myClan) return;
  ClansViewManager::ShowClanMemberDetails(_member, *ClanManager::myClan, _parentView.Get(), nickColorID);
}

}  // namespace Quenthal
