#pragma once
// One line of the chat's message list: a display row drawn in one of its
// looks (a player's message, a friendly-fight invitation, a join request, a
// boss kill, a real-time fight result, a member event) with that look's
// buttons, and the height it takes in the list.
//
// Rules it keeps:
//   - Setup runs once per line; the line is destroyed when the list is
//     rebuilt.
//   - Other players' texts are shown as plain text; an avatar description
//     that does not read as numbers counts as absent.
//   - An invitation without its region and fight room shows nothing, takes
//     no height and offers no join.
//   - One profile opens at a time from a line.
// Main thread.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "net/cloud/chat/ChatData.h"
#include "net/server/models/ClanMessage.h"

namespace Engine {
class GameObject;
class SlicedSprite;
class Sprite;
class UIItem;
}  // namespace Engine

namespace Orvandel::Localization {
class TextMeshOutline;
}

namespace OPLUX {
class Clan;
class ClanMember;
}  // namespace OPLUX


namespace Quenthal {

class ChatMessageEntryController final : public ::Engine::Behaviour {
 public:
  using Label = ::Orvandel::Localization::TextMeshOutline;
  template <class T>
  using H = ::Engine::Handle<T>;

  // Sizing heights of the looks, in the sizing sprite's units.
  float normalMessageDimension = 200;
  float positiveAndNegativeMessageDimension = 80;
  float approveMembershipMessageDimension = 340;
  float bossFightMessageDimension = 440;
  float battleMessageDimension = 280;
  float battleResultMessageDimension = 260;
  static constexpr float DefaultHeight = 85;
  static constexpr const char* DiscordOwnColour = "7289DAFF";
  static constexpr const char* DiscordOtherColour = "191D43FF";
  static constexpr const char* HighlightColour = "008BD7FF";
  static constexpr const char* ShareColour = "FFFF00FF";

  // ---- set on the template ----
  H<::Engine::GameObject> container;
  H<::Engine::SlicedSprite> heightController;
  H<::Engine::GameObject> NormalMessage_Container;
  H<::Engine::SlicedSprite> NormalMessage_Background;
  H<Label> NormalMessage_Info, NormalMessage_Message;
  H<::Engine::Sprite> avatar;
  H<::Engine::SlicedSprite> avatarFrame;
  H<::Engine::GameObject> vipBadge;
  H<Label> vipLvl;
  H<::Engine::GameObject> MyNormalMessage_Container;
  H<::Engine::SlicedSprite> MyNormalMessage_Background;
  H<Label> MyNormalMessage_Info, MyNormalMessage_Message;
  H<::Engine::GameObject> PositiveMessage_Container;
  H<Label> PositiveMessage_Message;
  H<::Engine::GameObject> NegativeMessage_Container;
  H<Label> NegativeMessage_Message;
  H<::Engine::GameObject> ApproveMembershipMessage_Container;
  H<Label> ApproveMembershipMessage_Message, ApproveMembershipMessage_Power;
  H<::Engine::GameObject> BossFightMessage_Container;
  H<Label> BossFightMessageLastHit_Message, BossFightMessage1stDamage_Message, BossFightMessage2ndDamage_Message,
      BossFightMessage3rdDamage_Message;
  H<::Engine::GameObject> battleMessage_Container;
  H<Label> battleMessage_Message;
  H<::Engine::GameObject> myBattleMessageContainer, otherBattleMessageContainer;
  H<Label> battleMessage_Region, battleMessage_Power, battleMessage_Wins;
  H<::Engine::GameObject> pvpResult_Container;
  H<Label> pvpResult_Winner, pvpResult_Loser;
  H<::Engine::UIItem> buttonAvatar, buttonInformation, buttonMyInformation, buttonMembershipApprove,
      buttonmembershipDecline, buttonJoinFriendlyBattle, buttonFriendylBattleInformation, buttonPvPResultInformation,
      pvpResultLoserButton;
  std::vector<H<::Engine::UIItem>> buttonDiscordHyperlinks;
  // The line's extent in the list, not drawn: what the list measures, whether
  // the content shows or not.
  H<::Engine::SlicedSprite> lineExtent;

  // ---- state ----
  float Height = DefaultHeight;
  std::string battleMessageRegion;
  std::string battleMessageRoomId;
  int32_t nickColorID = 0;
  OPLUX::ClanMessage _clanMessage;
  ::TarvoskCloud::Chat::Message _tarvoskCloudMessage;
  std::string _loserId, _loserName;
  bool informationClick = false;

  void Setup(const OPLUX::ClanMessage& clanMessage, const ::TarvoskCloud::Chat::Message& tarvoskCloudMessage);
  float GetHeight() const { return Height; }
  // The author's avatar, frame and VIP badge from "<avatar>,<frame>,<vip>";
  // gives the nickname colour as "RRGGBBAA".
  std::string SetAvatar(const std::string& description);

  void InformationClick();
  void LoserInformationClick();
  void ApproveMembershipClick();
  void DeclineMembershipClick();
  void JoinBattleClick();
  void DiscordHyperlinkClick();

  // The text with the word "discord" coloured, all in lower case; the text
  // unchanged (and false) when it names no discord.
  static bool ColourDiscordMention(std::string& text, const std::string& colour);
  // "ID_CLAN_<ROLE>": the key of a clan role's name.
  static std::string RoleKey(OPLUX::ClanMember::Role role);
  // A clan member's name by id, elders first; "-" when not in the clan.
  static std::string GetClanMemberName(const std::string& playerId);
  // The display name of a member event's text "<id>&#^%%!@#<nickname>".
  static std::string GetMessageTargetName(const std::string& text);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void SetupNormal();
  void SetupBattle();
  void SetupJoinRequest();
  void SetupBossKill();
  void SetupFightResult();
  void SetupMemberEvent(bool positive, const std::string& text);
  void SetSizing(float height);
  void SetupLook();
  void FitExtent();
  void ShowDiscordButtons(int32_t extraLines);
  void HookButtons(bool hook);
  // Joins the invitation's fight room once a hero is chosen.
  void JoinFriendlyBattle();
  bool IsOwn(const std::string& creatorId) const;
};

}  // namespace Quenthal
