/*
 * Fills one chat line from a message row. Setup stores the row, SetupLook picks a look by message
 * type, and that look shows its container, writes its labels and sets Height and the sizing
 * sprite; FitExtent then copies Height to the extent sprite. The click handlers work later from
 * what set-up left behind: the stored row, the fight's region and room, the loser's id and
 * nickColorID. HookButtons connects them while the line is enabled. Callbacks that need the line
 * hold an engine handle and look it up again, since the line may be destroyed before an answer
 * comes.
 */
#include "screens/clans/ChatMessageEntryController.h"

#include <algorithm>

#include "app/popups/VARNPopupManager.h"
#include "app/widgets/icons/AvatarSpriteNames.h"
#include "balance/utils/VARNUtils.h"
#include "config/TextNumbers.h"
#include "config/tuning/ClansTunables.h"
#include "core/localization/TextMeshOutline.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/text/NumberFormat.h"
#include "engine/text/TextCase.h"
#include "engine/ui/SlicedSprite.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TextMesh.h"
#include "engine/ui/UIHitArea.h"
#include "engine/ui/UIItem.h"
#include "net/realtime/pvp/RealTimePvPManager.h"
#include "net/server/Clan.h"
#include "net/server/OPLUXRequests.h"
#include "net/server/PlayerProfile.h"
#include "net/server/RegionCode.h"
#include "screens/clans/ClanManager.h"
#include "screens/clans/ClanUtils.h"
#include "screens/clans/ClanViewChatController.h"
#include "screens/clans/ClansViewManager.h"
#include "screens/clans/RequestManager.h"
#include "screens/engagement/vip/VipLooks.h"
#include "state/SharedManager.h"

namespace Quenthal {
namespace {

using Row = OPLUX::ClanMessage;
using Action = ::Engine::Delegate<void()>;
using Label = ChatMessageEntryController::Label;

// The fallback of SetAvatar, 66CBFFFF in hex: used when the description is absent or unreadable,
// or when the VIP level brings no colour of its own.
const ::Engine::Color kDefaultNameColour = ::Engine::Color::FromBytes(102, 203, 255, 255);
// Sizing units added per extra line; the message background grows by 1.2 times as much.
constexpr float kLineGrowth = 80;
// Also the highest index into kLinkY and kLinkHeight, which hold four entries for zero to three
// extra lines. Raising it needs longer tables.
constexpr int32_t kMaxExtraLines = 3;
// Where the link buttons sit and how tall they are, by the message's extra lines.
constexpr float kLinkY[] = {-41.3f, -53, -66, -77};
constexpr float kLinkHeight[] = {30, 60, 80, 100};

void Show(const ::Engine::Handle<::Engine::GameObject>& object, bool shown) {
  if (::Engine::GameObject* o = object.Get()) o->SetActive(shown);
}

// Plain text: other players' words are never read as keys.
void Plain(const ::Engine::Handle<Label>& label, const std::string& text) {
  if (Label* l = label.Get()) {
    l->SetAlwaysApplyBiDi(VARNUtils::HasArabicCharacter(text));
    l->SetTextDirectly(text);
  }
}

std::string Localized(const char* key) { return VARNPopupManager::Localized(key); }
std::string Format(const char* key, const std::string& argument) {
  return VARNPopupManager::LocalizedFormat(key, argument);
}

std::string Highlighted(const std::string& name) {
  return std::string("<COLOR=#") + ChatMessageEntryController::HighlightColour + ">" + name + "</COLOR>";
}

// The search goes on behind the inserted text, so a replacement that contains the searched word is
// not replaced again. The searched text must not be empty, or the loop would never end.
std::string ReplaceAll(std::string text, const std::string& what, const std::string& with) {
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
    text.replace(at, what.size(), with);
  return text;
}

// Gives a pointer into the clan's own lists, not a copy. It holds only while the clan is alive and
// its lists are unchanged, so a caller that keeps using it should hold the clan as well, as
// InformationClick does.
const OPLUX::ClanMember* FindMember(const std::string& playerId) {
  const std::shared_ptr<OPLUX::Clan> clan = ClanManager::myClan;
  if (!clan || playerId.empty()) return nullptr;
  for (const std::vector<OPLUX::ClanMember>* list : {&clan->Elders, &clan->Members})
    for (const OPLUX::ClanMember& member : *list)
      if (member.PlayerID == playerId) return &member;
  return nullptr;
}

// Looked up on each call, since the manager or its chat view may be gone by the time a popup
// answers; null then.
ClanViewChatController* ChatView() {
  ClanManager* clans = ClanManager::Instance();
  return clans ? clans->clanViewChat.Get() : nullptr;
}

std::string MessageTime(const ::Engine::DateTime& date) {
  ::Engine::TimeSpan offset;
  if (const SharedManager* shared = SharedManager::Instance()) offset = shared->timeDifference;
  // The message and the present moment are shifted by the same offset before their days are
  // compared. With an offset of one hour, a message of 23:30 seen at 23:50 becomes 00:30 and 00:50
  // of the next day, so it still counts as today's and shows "00:30".
  const ::Engine::DateTime when = date + offset;
  const ::Engine::DateTime today = (::Engine::DateTime::Now() + offset).Date();
  return when.Date() == today ? when.ToString("HH:mm") : when.ToString();
}

}  // namespace

// ---- helpers -------------------------------------------------------------------------

bool ChatMessageEntryController::ColourDiscordMention(std::string& text, const std::string& colour) {
  const std::string lower = ::Engine::ToLowerInvariant(text);
  // The word counts after a space, or when it is the whole text with or without a full stop.
  // Matching on the lowered copy makes the test ignore case.
  const bool mentioned = lower.find(" discord") != std::string::npos || lower == "discord" || lower == "discord.";
  if (!mentioned) return false;
  const std::string open = "<color=#" + colour + ">";
  // The colour tag is inserted into the lowered text, so it keeps its own case.
  std::string coloured = ReplaceAll(lower, " discord ", " " + open + "discord</color> ");
  // The passes run from the longer patterns to the shortest. Each inserts the word behind a ">"
  // instead of a space, so a later pass does not colour it twice: "Join Discord." is caught here,
  // becomes "join <color=#...>discord</color>." and is passed over by the next search.
  coloured = ReplaceAll(coloured, " discord.", " " + open + "discord</color>.");
  coloured = ReplaceAll(coloured, " discord", " " + open + "discord</color>");
  // A text that is only the word has no space in front, so the passes above leave it alone. It is
  // coloured here, in capitals.
  if (coloured == "discord") coloured = open + "DISCORD</color>";
  if (coloured == "discord.") coloured = open + "DISCORD</color>.";
  text = coloured;
  return true;
}

std::string ChatMessageEntryController::RoleKey(OPLUX::ClanMember::Role role) {
  using R = OPLUX::ClanMember::Role;
  switch (role) {
    case R::Leader:
      return "ID_CLAN_LEADER";
    case R::CoLeader:
      return "ID_CLAN_COLEADER";
    case R::Elder:
      return "ID_CLAN_ELDER";
    case R::Member:
      return "ID_CLAN_MEMBER";
    default:
      break;
  }
  // Any other role value still gets a key, so SetupNormal can pass the result straight to
  // Localized.
  return "ID_CLAN_NONE";
}

std::string ChatMessageEntryController::GetClanMemberName(const std::string& playerId) {
  const OPLUX::ClanMember* member = FindMember(playerId);
  return member ? member->PlayerName : "-";
}

// A member still in the clan is shown under the name the clan list holds, which may be newer than
// the one in the message. Someone who has left is not found, so the nickname behind the separator
// is used. A text without a separator is returned whole.
std::string ChatMessageEntryController::GetMessageTargetName(const std::string& text) {
  const std::string separator = ClansViewManager::ClanMessageIdAndNameSeparator;
  const size_t at = text.find(separator);
  if (at == std::string::npos) return text;
  if (const OPLUX::ClanMember* member = FindMember(text.substr(0, at))) return member->PlayerName;
  return text.substr(at + separator.size());
}

bool ChatMessageEntryController::IsOwn(const std::string& creatorId) const {
  // In a clan the player's member id, else the game-server id.
  const std::string me = ClanManager::myMember ? ClanManager::myMember->PlayerID : OPLUX::PlayerProfile::playerId();
  // An unknown own id matches nobody; without the first test, a message with an empty creator id
  // would pass for the player's own.
  return !me.empty() && creatorId == me;
}

// ---- set-up --------------------------------------------------------------------------

void ChatMessageEntryController::Setup(const Row& clanMessage, const ::TarvoskCloud::Chat::Message& message) {
  // The link buttons start hidden for each look; only a normal message that mentions the word
  // turns them on again, once its line count is known.
  for (const auto& link : buttonDiscordHyperlinks)
    if (::Engine::UIItem* button = link.Get()) button->GetGameObject()->SetActive(false);
  _clanMessage = clanMessage;
  _tarvoskCloudMessage = message;
  // Message types without a look keep this value; the looks overwrite it, some with 0 to take no
  // room.
  Height = DefaultHeight;
  // Laid out while shown: a wrapped message counts its lines.
  Show(container, true);
  // The look decides Height, so the extent can be fitted only after it.
  SetupLook();
  FitExtent();
}

void ChatMessageEntryController::FitExtent() {
  ::Engine::SlicedSprite* extent = lineExtent.Get();
  if (!extent) return;
  // A height of 0 switches the extent off altogether, which is how a line without content drops
  // out of the list's measure.
  extent->GetGameObject()->SetActive(Height > 0);
  const ::Engine::Vector2 size = extent->Dimensions();
  extent->SetDimensions({size.x, Height});
  ::Engine::Transform* t = extent->GetTransform();
  const ::Engine::Vector3 at = t->LocalPosition();
  // For a sprite centred on its position this keeps the top edge at 0 while the height changes: a
  // Height of 180 puts the centre at -90 and the bottom at -180.
  t->SetLocalPosition({at.x, -Height / 2, at.z});
}

void ChatMessageEntryController::SetupLook() {
  const Row& clanMessage = _clanMessage;
  using T = Row::Type;
  // A look shows its own container but does not hide those of other looks. Running this twice on
  // one line with different types would leave two looks on top of each other.
  switch (clanMessage.MessageType) {
    case T::Normal:
      SetupNormal();
      return;
    case T::Battle:
      SetupBattle();
      break;
    case T::JoinRequest:
      SetupJoinRequest();
      break;
    case T::FightResult:
      // Boss kills and player fights share this type. An empty loser name marks the boss kill,
      // whose WinnerName holds damage shares instead of a name.
      if (clanMessage.LoserName.empty())
        SetupBossKill();
      else
        SetupFightResult();
      break;
    case T::MemberJoined:
      SetupMemberEvent(true, Format("ID_CLAN_MEMBER_JOINED", GetMessageTargetName(clanMessage.Text)));
      break;
    case T::MemberLeft:
      SetupMemberEvent(false, Format("ID_CLAN_MEMBER_LEFT", GetMessageTargetName(clanMessage.Text)));
      break;
    case T::MemberKicked:
      // The member concerned is the first argument and the row's creator the second, here and in
      // the two role changes below. Swapping them would swap the names in the translated sentence.
      SetupMemberEvent(false, VARNPopupManager::LocalizedFormat(
                                  "ID_CLAN_MEMBER_KICKED_BY",
                                  {GetMessageTargetName(clanMessage.Text), clanMessage.CreatorName}));
      break;
    case T::MemberPromoted:
      SetupMemberEvent(true, VARNPopupManager::LocalizedFormat(
                                 "ID_CLAN_MEMBER_PROMOTED", {GetMessageTargetName(clanMessage.Text), clanMessage.CreatorName}));
      break;
    case T::MemberDemoted:
      SetupMemberEvent(false, VARNPopupManager::LocalizedFormat(
                                  "ID_CLAN_MEMBER_DEMOTED", {GetMessageTargetName(clanMessage.Text), clanMessage.CreatorName}));
      break;
    default:
      // A donation, an emote or anything newer: no look, the default height.
      break;
  }
}

void ChatMessageEntryController::SetSizing(float height) {
  // These units are not those of Height: with the default dimension, a join request sets 340 here
  // and 135 there. Both must be set when a look changes size.
  if (::Engine::SlicedSprite* sizing = heightController.Get()) sizing->SetDimensions({100, height});
}

void ChatMessageEntryController::SetupNormal() {
  // Works on a copy, because colouring the mention rewrites the whole text in lower case; the
  // stored row keeps the original.
  std::string text = _clanMessage.Text;
  // Chooses only the colour of the mention. The side the message appears on follows IsOwn, which
  // prefers the clan member id.
  const bool mine = !OPLUX::OPLUXRequests::playerID().empty() && _clanMessage.CreatorID == OPLUX::OPLUXRequests::playerID();
  // Without link buttons on the template the text is left as written, so no word is coloured like
  // a link that cannot be pressed.
  const bool discord =
      !buttonDiscordHyperlinks.empty() && ColourDiscordMention(text, mine ? DiscordOwnColour : DiscordOtherColour);
  const std::string time = MessageTime(_clanMessage.Date);
  const bool own = IsOwn(_clanMessage.CreatorID);
  std::string info;
  if (own) {
    info = Localized("ID_YOU") + " " + time;
  } else {
    // In a normal message WinnerName carries the author's avatar description. The call also sets
    // nickColorID, which the profile click passes on; for the player's own messages it is skipped
    // and the id stays as it was.
    const std::string nameColour = SetAvatar(_clanMessage.WinnerName);
    const auto role = ClansViewManager::roleColor.find(_clanMessage.CreatorRole);
    const std::string roleColour = role != ClansViewManager::roleColor.end() ? role->second : "FFFFFFFF";
    // The role name appears only in the clan tab. In the other tabs it is empty and its colour
    // tags enclose just a space.
    const std::string roleName = ClanViewChatController::_chatFilter == ClanViewChatController::ChatFilter::Clan
                                     ? Localized(RoleKey(_clanMessage.CreatorRole).c_str())
                                     : std::string();
    info = "<color=#" + nameColour + ">" + _clanMessage.CreatorName + "</color> <color=#" + roleColour + ">" +
           roleName + " </color>" + time;
  }
  // Exactly one of the two containers is shown, and the labels and background used below come from
  // the same side.
  Show(MyNormalMessage_Container, own);
  Show(NormalMessage_Container, !own);
  const ::Engine::Handle<Label>& infoLabel = own ? MyNormalMessage_Info : NormalMessage_Info;
  const ::Engine::Handle<Label>& messageLabel = own ? MyNormalMessage_Message : NormalMessage_Message;
  Plain(infoLabel, info);
  Plain(messageLabel, text);

  // Counts the line breaks in the mesh, so the label must have its text by now. A missing label or
  // mesh counts as no extra line.
  int32_t lines = 0;
  if (const Label* label = messageLabel.Get())
    if (const ::Engine::TextMesh* mesh = label->TextMesh())
      lines = static_cast<int32_t>(std::count(mesh->Text().begin(), mesh->Text().end(), '\n'));
  // From the fourth extra line on the look stops growing, which also keeps the count within the
  // link button tables.
  lines = std::clamp(lines, 0, kMaxExtraLines);
  const float extra = static_cast<float>(lines);
  if (::Engine::SlicedSprite* background = (own ? MyNormalMessage_Background : NormalMessage_Background).Get()) {
    const ::Engine::Vector2 size = background->Dimensions();
    // With two extra lines the background is 2 * 80 * 1.2 + 198 = 390 high and its centre moves to
    // -195. With none it is 198 high, centred at -99.
    const float height = extra * kLineGrowth * 1.2f + 198;
    background->SetDimensions({size.x, height});
    // It grows downwards: its top stays under the name line.
    ::Engine::Transform* t = background->GetTransform();
    const ::Engine::Vector3 at = t->LocalPosition();
    t->SetLocalPosition({at.x, -height / 2, at.z});
  }
  // Two extra lines give 2 * 24 + 79 = 127 in the list and, with the default dimension, 2 * 80 +
  // 200 = 360 for the sizing sprite.
  Height = extra * 24 + 79;
  SetSizing(extra * kLineGrowth + normalMessageDimension);
  if (discord) ShowDiscordButtons(lines);
}

void ChatMessageEntryController::ShowDiscordButtons(int32_t extraLines) {
  // Clamped here too, so the table lookups stay in range whatever count is passed in.
  const auto index = static_cast<size_t>(std::clamp(extraLines, 0, kMaxExtraLines));
  for (const auto& link : buttonDiscordHyperlinks) {
    ::Engine::UIItem* button = link.Get();
    if (!button) continue;
    ::Engine::GameObject* object = button->GetGameObject();
    object->SetActive(true);
    ::Engine::Transform* t = object->GetTransform();
    const ::Engine::Vector3 at = t->LocalPosition();
    // Only the height on screen follows the text; x and z stay as the template set them. Two extra
    // lines put the button at -66 with a hit area 80 tall.
    t->SetLocalPosition({at.x, kLinkY[index], at.z});
    if (auto* area = object->GetComponent<::Engine::UIHitArea>()) {
      const ::Engine::Vector3 size = area->Size();
      area->SetSize({size.x, kLinkHeight[index], size.z});
    }
  }
}

std::string ChatMessageEntryController::SetAvatar(const std::string& description) {
  // Hidden before anything is read, so every early return below leaves the badge off.
  Show(vipBadge, false);
  // Another player's message carries this: what does not read as numbers is no avatar.
  const std::optional<std::vector<int32_t>> numbers =
      description.empty() ? std::nullopt : TextNumbers::CommaStringToIntList(description);
  // Returns before the picture and frame are touched, so they stay as the template has them.
  if (!numbers || numbers->empty()) return VARNUtils::ColorToHexString(kDefaultNameColour);
  const std::vector<int32_t>& n = *numbers;
  if (::Engine::Sprite* picture = avatar.Get()) picture->SetSprite(AvatarSpriteName(n[0]));
  // Frames count from one in the description, and 0 or a missing number means no frame. "12,3,5"
  // gives avatar 12, the frame sprite of index 2 and VIP level 5.
  const bool framed = n.size() > 1 && n[1] >= 1;
  if (::Engine::SlicedSprite* frame = avatarFrame.Get()) {
    frame->GetGameObject()->SetActive(framed);
    if (framed) frame->SetSprite(AvatarFrameSpriteName(n[1] - 1));
  }
  if (n.size() > 2) {
    const int32_t vip = n[2];
    // The badge and the name colour are decided separately: a level under this limit shows no
    // badge but may still colour the name.
    if (vip >= ::PMBindings::Tuning::Read(::PMBindings::Tuning::Clans::VIP_LEVEL_IN_AVATAR_LIMIT)) {
      Show(vipBadge, true);
      if (Label* level = vipLvl.Get()) level->SetTextDirectly(std::to_string(vip));
    }
    if (const int32_t colourId = VipNameColourId(vip); colourId > 0) {
      // Kept for InformationClick, so the profile opens with the same name colour as the chat
      // line.
      nickColorID = colourId;
      return VARNUtils::ColorToHexString(VipNameColour(colourId));
    }
  }
  return VARNUtils::ColorToHexString(kDefaultNameColour);
}

void ChatMessageEntryController::SetupBattle() {
  // RoomID packs region, fight room, power and wins, divided by "$"; the last two may be absent.
  // The parts are views into the row's string, so what the join button needs later is copied into
  // strings.
  const std::vector<std::string_view> parts = TextNumbers::SplitAt(_clanMessage.RoomID, '$');
  // Without its region and fight room an invitation leads nowhere: no look, no join.
  if (parts.size() < 2 || parts[0].empty() || parts[1].empty()) {
    // The region and room members are not filled on this path, and JoinBattleClick does nothing
    // while they are empty.
    Height = 0;
    SetSizing(0);
    return;
  }
  Show(battleMessage_Container, true);
  battleMessageRegion = std::string(parts[0]);
  battleMessageRoomId = std::string(parts[1]);
  // Power and wins are written only as a pair: three parts are not enough, and both labels must
  // exist.
  if (parts.size() > 3 && battleMessage_Power && battleMessage_Wins) {
    const std::string power(parts[2]);
    float value = 0;
    // A power that is not a number, or is zero, is shown just as it was sent; other values are
    // formatted without decimals.
    const bool number = VARNUtils::TryParseFloat(power, value) && value != 0;
    Plain(battleMessage_Power, Format("ID_POWER_X", number ? ::Engine::FormatSingle(value, "N0") : power));
    Plain(battleMessage_Wins, Format("ID_SPECIALGAMEEVENT_SURVIVAL_WINS", std::string(parts[3])));
  }
  Plain(battleMessage_Region, OPLUX::RegionCode::GetRegion(battleMessageRegion));
  // The fight room is a number followed by its inviter's id: only that part
  // names the inviter (an id may stand inside another room, a power or wins).
  const std::string& me = OPLUX::OPLUXRequests::playerID();
  // Every string ends with the empty string, so without the first test each invitation would look
  // like the player's own while the id is unknown.
  const bool own = !me.empty() && (_clanMessage.CreatorID == me || battleMessageRoomId.ends_with(me));
  Show(myBattleMessageContainer, own);
  Show(otherBattleMessageContainer, !own);
  Plain(battleMessage_Message, own ? Localized("ID_YOU") : _clanMessage.CreatorName);
  Height = 85;
  SetSizing(battleMessageDimension);
}

void ChatMessageEntryController::SetupJoinRequest() {
  // Only leaders, co-leaders and elders decide on join requests.
  if (ClanManager::myMember && ClanManager::myMember->PlayerRole == OPLUX::ClanMember::Role::Member) {
    Height = 0;
    return;
  }
  Show(ApproveMembershipMessage_Container, true);
  Plain(ApproveMembershipMessage_Message, Format("ID_CLAN_ASKING_JOIN", Highlighted(_clanMessage.CreatorName)));
  // In this kind of row CreatorLvl holds the applicant's team power.
  Plain(ApproveMembershipMessage_Power, Format("ID_TEAM_POWER", ::Engine::FormatInt32(_clanMessage.CreatorLvl, "N0")));
  Height = 135;
  SetSizing(approveMembershipMessageDimension);
}

void ChatMessageEntryController::SetupBossKill() {
  Show(BossFightMessage_Container, true);
  Plain(BossFightMessageLastHit_Message, Format("ID_CLAN_BOSS_KILLED", Highlighted(_clanMessage.CreatorName)));
  const std::string patterns[] = {"1. {0} {1}", "2. {0} {1}", "3. {0} {1}"};
  const ::Engine::Handle<Label>* labels[] = {&BossFightMessage1stDamage_Message, &BossFightMessage2ndDamage_Message,
                                             &BossFightMessage3rdDamage_Message};
  const std::string dash = std::string("<COLOR=#") + ShareColour + ">-</COLOR>";
  // All three places get a dash first, so a rank without data reads "2. - -" instead of keeping
  // the template's text. The first three characters of a pattern are its rank.
  for (size_t k = 0; k < 3; ++k) Plain(*labels[k], patterns[k].substr(0, 3) + "- " + dash);
  if (!_clanMessage.WinnerName.empty()) {
    const std::vector<std::string_view> pairs = TextNumbers::SplitAt(_clanMessage.WinnerName, '$');
    // WinnerName lists id and share in turn. "a$40.5$b$25" splits into four parts: the first two
    // fill rank one, the next two rank two, and rank three would need index 5, so it keeps its
    // dash. An id without a share is ignored.
    for (size_t k = 0; k < 3 && 2 * k + 1 < pairs.size(); ++k) {
      float share = 0;
      VARNUtils::TryParseFloat(pairs[2 * k + 1], share);
      // Names are looked up in the present clan, so a fighter who has left it shows as "-". The
      // share is already a percentage: 40.5 becomes 40.50%.
      Plain(*labels[k], patterns[k].substr(0, 3) + GetClanMemberName(std::string(pairs[2 * k])) + " <COLOR=#" +
                            ShareColour + ">" + ::Engine::FormatSingle(share, "N2") + "%</COLOR>");
    }
  }
  Height = 180;
  SetSizing(bossFightMessageDimension);
}

void ChatMessageEntryController::SetupFightResult() {
  const std::string separator = ClansViewManager::ClanMessageIdAndNameSeparator;
  const std::string& loser = _clanMessage.LoserName;
  const size_t at = loser.find(separator);
  // Without a separator the whole text is the name and the id stays empty, which makes
  // LoserInformationClick ignore the press.
  _loserId = at == std::string::npos ? std::string() : loser.substr(0, at);
  _loserName = at == std::string::npos ? loser : loser.substr(at + separator.size());
  Show(pvpResult_Container, true);
  Plain(pvpResult_Winner, _clanMessage.WinnerName);
  Plain(pvpResult_Loser, _loserName);
  Height = 85;
  SetSizing(battleResultMessageDimension);
}

// The text arrives translated with the names filled in; this only chooses between the two
// containers and their labels.
void ChatMessageEntryController::SetupMemberEvent(bool positive, const std::string& text) {
  Show(positive ? PositiveMessage_Container : NegativeMessage_Container, true);
  Plain(positive ? PositiveMessage_Message : NegativeMessage_Message, text);
  Height = 42;
  SetSizing(positiveAndNegativeMessageDimension);
}

// ---- buttons -------------------------------------------------------------------------

void ChatMessageEntryController::OnEnable() { HookButtons(true); }
void ChatMessageEntryController::OnDisable() { HookButtons(false); }

void ChatMessageEntryController::HookButtons(bool hook) {
  using Method = void (ChatMessageEntryController::*)();
  // The five buttons on InformationClick all open the profile of the row's creator. Buttons the
  // template does not have are null here and skipped below.
  const std::pair<::Engine::UIItem*, Method> buttons[] = {
      {buttonInformation.Get(), &ChatMessageEntryController::InformationClick},
      {buttonAvatar.Get(), &ChatMessageEntryController::InformationClick},
      {buttonMyInformation.Get(), &ChatMessageEntryController::InformationClick},
      {buttonFriendylBattleInformation.Get(), &ChatMessageEntryController::InformationClick},
      {buttonPvPResultInformation.Get(), &ChatMessageEntryController::InformationClick},
      {pvpResultLoserButton.Get(), &ChatMessageEntryController::LoserInformationClick},
      {buttonMembershipApprove.Get(), &ChatMessageEntryController::ApproveMembershipClick},
      {buttonmembershipDecline.Get(), &ChatMessageEntryController::DeclineMembershipClick},
      {buttonJoinFriendlyBattle.Get(), &ChatMessageEntryController::JoinBattleClick},
  };
  for (const auto& [button, method] : buttons) {
    if (!button) continue;
    const Action handler = Action::Bind(this, method);
    // Removed in both directions: on enable it prevents a second subscription, on disable it is
    // the whole job. This relies on two delegates bound to the same object and method being equal.
    button->OnClick.Remove(handler);
    if (hook) button->OnClick.Add(handler);
  }
  for (const auto& link : buttonDiscordHyperlinks) {
    ::Engine::UIItem* button = link.Get();
    if (!button) continue;
    const Action handler = Action::Bind(this, &ChatMessageEntryController::DiscordHyperlinkClick);
    button->OnClick.Remove(handler);
    if (hook) button->OnClick.Add(handler);
  }
}

void ChatMessageEntryController::InformationClick() {
  // The flag is shared with LoserInformationClick, so neither button opens a second profile while
  // a first is on its way.
  if (informationClick) return;
  informationClick = true;
  const std::shared_ptr<OPLUX::Clan> clan = ClanManager::myClan;
  const OPLUX::ClanMember* member = FindMember(_clanMessage.CreatorID);
  if (clan && member &&
      ::PMBindings::Tuning::Read(::PMBindings::Tuning::Clans::USE_CLAN_MEMBER_PROFILE_INSTEAD_OF_GETPROFILE_REQUEST)) {
    // The member's data is already here and no callback follows, so the flag is cleared at once.
    // The local clan pointer keeps the list behind the member alive during the call.
    informationClick = false;
    ClansViewManager::ShowClanMemberDetails(*member, *clan, nullptr, nickColorID);
    return;
  }
  const ::Engine::Handle<ChatMessageEntryController> self(this);
  const Action clear([self] {
    if (ChatMessageEntryController* line = self.Get()) line->informationClick = false;
  });
  // The same callback goes in both places, so whichever is called frees the line for the next
  // click.
  ClansViewManager::ShowClanMemberDetails(_clanMessage.CreatorID, _clanMessage.CreatorName, nickColorID, clear, clear);
}

void ChatMessageEntryController::LoserInformationClick() {
  // The id is empty for rows that are not fight results and for losers sent without one; there is
  // no profile to ask for then.
  if (informationClick || _loserId.empty()) return;
  informationClick = true;
  const ::Engine::Handle<ChatMessageEntryController> self(this);
  ClansViewManager::ShowClanMemberDetails(_loserId, _loserName, nickColorID, Action([self] {
                                            if (ChatMessageEntryController* line = self.Get())
                                              line->informationClick = false;
                                          }));
}

void ChatMessageEntryController::ApproveMembershipClick() {
  RequestManager::ApproveMembershipRequest(
      _clanMessage.CreatorID,
      [] {
        // The manager is looked up when the answer arrives, and nothing of the line is captured,
        // so the line may be gone by then. Reloading the clan brings in the new member.
        if (ClanManager* clans = ClanManager::Instance()) clans->GetMyClan();
      },
      &ClanManager::HandleError);
}

void ChatMessageEntryController::DeclineMembershipClick() {
  // No success callback is given, so a declined request changes nothing in this line.
  RequestManager::DeclineMembershipRequest(_clanMessage.CreatorID, {}, &ClanManager::HandleError);
}

void ChatMessageEntryController::JoinBattleClick() {
  ClanViewChatController* chat = ChatView();
  if (!chat || battleMessageRegion.empty() || battleMessageRoomId.empty()) return;
  const std::string theirs = OPLUX::RegionCode::GetRegion(battleMessageRegion);
  // Regions are compared, not the codes themselves: two different countries of one region join
  // without a question, and only a foreign region asks for confirmation.
  if (theirs == OPLUX::RegionCode::GetRegion(ClanUtils::MyDeviceCountry())) {
    JoinFriendlyBattle();
    return;
  }
  const ::Engine::Handle<ChatMessageEntryController> self(this);
  chat->ShowOtherRegionConfirmationPopup([self](bool yes) {
    ChatMessageEntryController* line = self.Get();
    if (yes && line) line->JoinFriendlyBattle();
  });
}

void ChatMessageEntryController::JoinFriendlyBattle() {
  ClanViewChatController* chat = ChatView();
  if (!chat) return;
  const ::Engine::Handle<ChatMessageEntryController> self(this);
  chat->ShowChooseCharacterPopup([self](bool chosen) {
    ChatMessageEntryController* line = self.Get();
    ClanViewChatController* view = ChatView();
    // The choice may come long after the press, so both the line and the chat view are looked up
    // afresh, and the join is dropped if either is gone.
    if (!chosen || !line || !view) return;
    view->JoinFriendlyBattle(OPLUX::RegionCode::GetRegion(line->battleMessageRegion), line->battleMessageRoomId,
                             line->_tarvoskCloudMessage.timestamp);
  });
}

void ChatMessageEntryController::DiscordHyperlinkClick() { SharedManager::OpenDiscord(); }

}  // namespace Quenthal
