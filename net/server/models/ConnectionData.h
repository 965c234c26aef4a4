#pragma once
// The replies of the matchmaking requests: a "connection" to an opponent,
// for the plain, rated, clan, clan-war, hero and sibling-game modes. The
// opponent's fields ("UD", "FId", "Ulvl", "N", "O") fill `opponentData`,
// which is made on first use, so the reply may name them in any order; "O"
// is also the sender. The room id comes as "R" or "Room".

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <type_traits>

#include "net/server/PlayerProfile.h"
#include "net/server/json/JsonModel.h"

namespace OPLUX {

enum class ConnectionState : int32_t { Wait = 0, Play = 1, Bot = 2 };

class GameConnectionData {
 public:
  ConnectionState state = ConnectionState::Wait;
  std::string roomId;
  std::string category;
  std::string region;
  // The request id of the slot request this answers.
  std::string r;
  std::string sender;
  std::string receiver;
  bool rematch = false;

  PlayerData& opponentData();
  // None until some opponent field was set.
  const PlayerData* opponent() const { return opponentData_ ? &*opponentData_ : nullptr; }

  // The side that is not the player (Configuration::PlayerId).
  std::string opponentId() const;
  // A server bot: "g_bot..." or "g_fakebot...".
  bool IsOpponentBot() const;

 private:
  std::optional<PlayerData> opponentData_;
};

class BaseClanConnectionData : public GameConnectionData {
 public:
  std::string clanId;
  std::string clanName;
  std::string clanBadge;
  std::string opponentClanId;
  std::string opponentClanName;
  std::string opponentClanBadge;
  int32_t currentOpponentPoints = 0;
};

class EloConnectionData : public BaseClanConnectionData {
 public:
  int32_t winPoints = 0;
  int32_t losePoints = 0;
  int32_t opponentWinPoints = 0;
  int32_t opponentLosePoints = 0;
};

class SkornConnectionData : public EloConnectionData {
 public:
  int32_t additionalWinPoints = 0;
  int32_t additionalLosePoints = 0;
  int32_t additionalOpponentWinPoints = 0;
  int32_t additionalOpponentLosePoints = 0;
};

class HeroConnectionData : public EloConnectionData {
 public:
  int32_t userPower = 0;
  int32_t userTrophies = 0;
  int32_t userGeneralTrophies = 0;
  int32_t opponentPower = 0;
  int32_t opponentGeneralTrophies = 0;
  int32_t heroType = 0;
  std::map<std::string, int32_t> eachHeroTrophies;
};

class DrumolConnectionData : public EloConnectionData {
 public:
  int32_t myLevel = 0;
  int32_t opponentLevel = 0;
  std::string myAvatar;
  std::string opponentAvatar;
};

class ClanWarsConnectionData : public BaseClanConnectionData {
 public:
  float clanScore = 0;
  float opponentClanScore = 0;
};

// True for the ids of the server's bots.
bool IsBotId(const std::string& id);

const JsonModel& DescribeJson(std::type_identity<GameConnectionData>);
const JsonModel& DescribeJson(std::type_identity<BaseClanConnectionData>);
const JsonModel& DescribeJson(std::type_identity<EloConnectionData>);
const JsonModel& DescribeJson(std::type_identity<SkornConnectionData>);
const JsonModel& DescribeJson(std::type_identity<HeroConnectionData>);
const JsonModel& DescribeJson(std::type_identity<DrumolConnectionData>);
const JsonModel& DescribeJson(std::type_identity<ClanWarsConnectionData>);

}  // namespace OPLUX
