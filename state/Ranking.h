#pragma once
// The rows of the game server's rankings lists: `RankingBase` (score, place,
// rewards of the place) and a player's row `Ranking`. The central state keeps
// the league's rows for the old PvP's opponent search; their JSON binding is
// the server client's (net/server/models/RankingArgs.h), as are the reads
// that need the client: the picture address and the player data.

#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "config/EnumNames.h"
#include "engine/json/JsonValue.h"
#include "state/RankingRewards.h"
#include "state/SeasonScore.h"
#include "state/UserStatus.h"

namespace OPLUX {

// A member's place in a clan; the clan member record reads it as its Role.
enum class ClanMemberRole : int32_t { None = 0, Leader = 1, CoLeader = 2, Elder = 3, Member = 4 };

// The base of every row.
struct RankingBase {
  float score = 0;
  // Shown on screen, counted from 1.
  int32_t rank = 0;
  // Currency or item id -> amount earned by this place.
  RankingRewards rewards;
  int32_t RewardAmount() const { return RewardOf("COINS"); }
  int32_t SecondaryRewardAmount() const { return RewardOf("COINS2"); }

  // Counted from 0; rank - 1 when the server sent none.
  int32_t realRank() const { return realRank_ < 0 ? rank - 1 : realRank_; }
  void SetRealRank(int32_t value) { realRank_ = value; }

 private:
  int32_t RewardOf(const char* key) const {
    const int32_t* amount = rewards.Find(key);
    return amount ? *amount : 0;
  }
  int32_t realRank_ = -1;
};

struct Ranking : RankingBase {
  enum class PlayerPlatform : int32_t { Unknown = 0, IOS = 1, Android = 2, Amazon = 3, Windows = 4, Facebook = 5 };
  struct ClanInfo {
    float score = 0;
    ClanMemberRole role = ClanMemberRole::None;
    // The clan's short id.
    std::string id;
    std::string name;
    std::string badge;
    int32_t memberScore = 0;
  };

  PlayerPlatform playerPlatform = PlayerPlatform::Unknown;
  std::string country;
  std::string id;
  std::string facebookId;
  std::string nickname;
  std::string scoreText;
  bool isChallegable = false;
  std::string primaryData;
  std::string secondaryData;
  std::string additionalData;
  std::optional<int32_t> league;
  // Counted from 0.
  std::optional<int64_t> userLevel;
  // Debt: the player's UserData as sent; the record lives with the server
  // client above this layer, which reads it from here (RankingUserData).
  ::Engine::JsonValue userData;
  UserStatus status = UserStatus::Busy;
  bool battleAvailable = false;
  int32_t trophies = 0;
  // "-frameType,avatar,vipLevel" or a bare avatar number.
  std::string avatarId;
  std::optional<SeasonScore> seasonScore;
  std::optional<ClanInfo> clanInfo;
  int32_t drumolPlayerLevel = 0;
  int64_t heroPower = 0;
  // The row is the player's own: set as the row is read, from the client's
  // player id at that moment.
  bool isUser = false;

  bool isFacebook() const { return !facebookId.empty(); }
  int64_t userVisualLevel() const { return userLevel ? *userLevel + 1 : 1; }
  // The rank with the current locale's thousands separators.
  std::string rankText() const;
};

}  // namespace OPLUX

template <>
struct Quenthal::EnumNames<OPLUX::Ranking::PlayerPlatform> {
  using P = OPLUX::Ranking::PlayerPlatform;
  static constexpr auto entries = EnumTable<P::Facebook>({
      {P::Unknown, "Unknown"},
      {P::IOS, "IOS"},
      {P::Android, "Android"},
      {P::Amazon, "Amazon"},
      {P::Windows, "Windows"},
      {P::Facebook, "Facebook"},
  });
};

template <>
struct Quenthal::EnumNames<OPLUX::ClanMemberRole> {
  using R = OPLUX::ClanMemberRole;
  static constexpr auto entries = EnumTable<R::Member>({
      {R::None, "None"},
      {R::Leader, "Leader"},
      {R::CoLeader, "CoLeader"},
      {R::Elder, "Elder"},
      {R::Member, "Member"},
  });
};
