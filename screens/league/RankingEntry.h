#pragma once
// The one row of every player leaderboard: the PvP league list, the
// rankings boards, the last league, the survival tower's ranking and the
// clan-war member list. A row shows the place (with arrows against an
// older place in top lists), the nickname in its VIP colour, the points,
// the avatar with its frame, and either up to three league reward slots
// (coins, diamonds, chests) or one event reward. Tapping it opens the
// player's profile.
//
// Rules it keeps:
//   - Objects the template lacks (idLabel_big, rewardContainer, a reward
//     slot) leave their part of the row out, without error.
//   - Setup may run again on the same row: each call resets the arrows and
//     the reward slots it uses.
//   - Rewards show only for a score above 0.
//   - A remote event-reward text that does not read in part skips that
//     part with an error line; the rest still counts.
//   - An avatar text without numbers leaves the avatar and name colour.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "net/server/models/LastBattleResultsArgs.h"
#include "state/Ranking.h"

namespace Engine {
class GameObject;
class SlicedSprite;
class Sprite;
}  // namespace Engine

namespace Orvandel::Localization {
class LocalizedTextMesh;
class TextMeshOutline;
}  // namespace Orvandel::Localization

namespace Quenthal {

class RankingEntry final : public Engine::Behaviour {
 public:
  using Label = Orvandel::Localization::LocalizedTextMesh;
  using OutlinedLabel = Orvandel::Localization::TextMeshOutline;
  using ClanWarsUserData = OPLUX::GetLastBattleResultsArgs::ClanWarsUserData;

  // The name's room beside an event reward, and without one.
  static constexpr float NameWidthWithEventReward = 172;
  static constexpr float NameWidthEvent = 190;

  // For the player's own row: whether its background shows.
  bool isPlayer = false;
  bool isEvent = false;
  Engine::Handle<Label> idLabel;
  Engine::Handle<Label> idLabel_big;
  Engine::Handle<OutlinedLabel> nameLabel;
  Engine::Handle<OutlinedLabel> roleLabel;
  Engine::Handle<Label> pointsLabel;
  Engine::Handle<Engine::SlicedSprite> background;
  Engine::Handle<Engine::Sprite> avatar;
  Engine::Handle<Engine::SlicedSprite> avatarFrame;
  Engine::Handle<Label> upPositionLabel, downPositionLabel;
  Engine::Handle<Engine::GameObject> upPosition, stayPosition, downPosition;
  Engine::Handle<Engine::GameObject> rewardSlot1, rewardSlot2, rewardSlot3;
  // Chest pictures of slots 1, 2 and 3.
  Engine::Handle<Engine::Sprite> reward, reward2, reward3;
  Engine::Handle<Engine::GameObject> bigRewardCoins, bigRewardCoins2, bigRewardCoins3;
  Engine::Handle<Label> bigRewardCoinsValue, bigRewardCoinsValue2, bigRewardCoinsValue3;
  Engine::Handle<Engine::GameObject> bigRewardDiamonds, bigRewardDiamonds2, bigRewardDiamonds3;
  Engine::Handle<Label> bigRewardDiamondsValue, bigRewardDiamondsValue2, bigRewardDiamondsValue3;
  Engine::Handle<Engine::GameObject> rewardContainer;
  // Fills the coin and diamond handles of the reward slots; the template
  // sets it, and SetReward calls it once, when a row first shows an amount.
  void (*buildRewardAmounts)(RankingEntry&) = nullptr;
  Engine::Handle<Label> rewardValue;

  std::optional<OPLUX::Ranking> player;
  std::optional<ClanWarsUserData> cw_player;
  // The VIP nick colour handed to the profile view.
  int32_t nickColorID = 0;
  int32_t coinsValue = 0;
  int32_t diamondsValue = 0;
  // Chest-type names among the rewards, in reward order.
  std::vector<std::string> chests;

  // top: a top list, with arrows against lastPosition; else the place alone
  // in idLabel_big. amount: the event leaderboard's number of players.
  void Setup(const OPLUX::Ranking& player, int32_t lastPosition, bool top, int32_t amount, bool isEvent);
  // A clan-war member row.
  void Setup(const ClanWarsUserData& player);

  void SetReward();
  void SetEventReward(int32_t amount);
  // "avatar,frameType,vipLevel"; a negative avatar is a simple one.
  void SetAvatar(const std::string& avatarData);
  // The same on any row's parts: the nick colour id the VIP level gives (0
  // for none), or nothing when the text holds no number and nothing changed.
  static std::optional<int32_t> ApplyAvatar(const std::string& avatarData, Engine::Sprite* avatar,
                                            Engine::SlicedSprite* avatarFrame, OutlinedLabel* name);
  void SetRole(OPLUX::ClanMemberRole role);

  // Places: 1,500 "2K", 1,000,000 "1M", else grouped digits.
  static std::string PositionKiloFormat(int32_t n);
  // Amounts: 1,234 "1.2k", 12,300 "12.3k", 1,234,567 "1.23M".
  static std::string KiloFormat(int32_t n);
  // Shows the chest picture of that chest-type name, scaled and placed for
  // it; any other name leaves the sprite as it is.
  static void SetSprite(const std::string& name, Engine::Sprite* sprite);

  // Opens the profile of the row's player.
  void OnClick();

 private:
  void ShowArrows(int32_t rank, int32_t lastPosition);
  void HideRewardSlots();
  // The reward text of that place on an event leaderboard; empty for none.
  static std::string EventRewardText(int32_t rank, int32_t amount);
};

}  // namespace Quenthal
