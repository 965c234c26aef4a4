#pragma once
// The forms of duels, battles, matchmaking slots, rooms and fight reports.
// Each adds its fields after the signed form's (the slot forms after the
// slot base's "FBot", "LoR", "PReg"), in the order the server reads them;
// net/server/api/FormValue.h gives how each kind of value is written.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "net/server/api/AccountParams.h"
#include "net/server/api/BaseRadomSlotParams.h"
#include "net/server/api/FormValue.h"
#include "net/server/api/SignedWWWForm.h"

namespace OPLUX {

using OptionalTexts = std::optional<std::vector<std::string>>;

// --- duels and battles ----------------------------------------------------------------------------

// "Os[i]" and "Ons[i]" for each opponent in turn, then the round count and
// the score ("S" in the device's number marks, absent without a score).
class InitBattleParams : public SignedWWWForm {
 public:
  InitBattleParams(const std::vector<std::string>& opponentIds, const std::vector<std::string>& opponentNames,
                   int32_t totalRounds, std::optional<float> score, const OptionalText& scoreText,
                   const OptionalText& primaryData, bool withAD);
};

class GetBattlesInfoParams : public SignedWWWForm {
 public:
  GetBattlesInfoParams(const OptionalText& deviceId, bool withAdditionalData);
};

class ReportDuelScoreParams : public SignedWWWForm {
 public:
  ReportDuelScoreParams(const OptionalText& opponentId, float score, const OptionalText& scoreText,
                        int32_t roundStamp, const OptionalText& primaryData, bool withAD);
};

// "O" only: the battle requests that name just the opponent.
class OpponentParams : public SignedWWWForm {
 public:
  explicit OpponentParams(const OptionalText& opponentId);
};

// "O" and the winner as free text under "W".
class EloResultParams : public SignedWWWForm {
 public:
  EloResultParams(const OptionalText& opponentId, const OptionalText& winner);
};

class NarrowRandomParams : public SignedWWWForm {
 public:
  NarrowRandomParams(int32_t minPower, int32_t maxPower, bool fixedMax);
};

// A random battle's start and its report share their fields.
class RandomBattleParams : public SignedWWWForm {
 public:
  RandomBattleParams(int32_t totalRounds, std::optional<float> score, const OptionalText& scoreText,
                     const OptionalText& primaryData);
};

class StartTransitiveBattleParams : public SignedWWWForm {
 public:
  StartTransitiveBattleParams(const OptionalText& opponentId, const OptionalText& category);
};

class ReportTransitiveResultParams : public SignedWWWForm {
 public:
  ReportTransitiveResultParams(const OptionalText& category, const OptionalText& opponentId,
                               const OptionalText& winner, float score, int32_t roundStamp,
                               const OptionalText& primaryData);
};

class PlayInvitedBattleParams : public SignedWWWForm {
 public:
  PlayInvitedBattleParams(int32_t totalRounds, const OptionalText& pub);
};

// "V" 2, then the first id under "Pub" for a public battle or every id
// under "Os[i]".
class IsBattleStartedParams : public SignedWWWForm {
 public:
  IsBattleStartedParams(const std::vector<std::string>& opponentIds, bool isPub);
};

// The base of every fight-result report: "O" (a server bot's id as "bot"),
// "Winner", "Room", and "NoH" 1 when the fight counts for no highscore.
class ReportBattleResultParams : public SignedWWWForm {
 public:
  ReportBattleResultParams(const OptionalText& opponentId, EloWinner winner, const OptionalText& roomId,
                           bool noHighscore);
};

// --- matchmaking slots and rooms ------------------------------------------------------------------

// "C" and "EC" after the slot base.
class RegisterRandomSlotParams : public BaseRadomSlotParams {
 public:
  RegisterRandomSlotParams(bool forceBot, const OptionalText& category, const OptionalText& eloCategory);
};

// The league under "LCN", the rating category under "C".
class LeagueRandomSlotParams : public BaseRadomSlotParams {
 public:
  LeagueRandomSlotParams(bool forceBot, const OptionalText& leagueCategory, const OptionalText& eloCategory);
};

class ClanWarRandomSlotParams : public BaseRadomSlotParams {
 public:
  ClanWarRandomSlotParams(bool forceBot, const OptionalText& eventName);
};

class HeroRandomSlotParams : public BaseRadomSlotParams {
 public:
  HeroRandomSlotParams(bool forceBot, const OptionalText& heroType);
};

class CancelRandomSlotParams : public SignedWWWForm {
 public:
  CancelRandomSlotParams(const OptionalText& pastRequestID, const OptionalText& pastActionURL);
};

class NotifyFriendParams : public SignedWWWForm {
 public:
  NotifyFriendParams(const OptionalText& opponentId, const OptionalText& roomId, const OptionalText& category);
};

// A room's close sends "RC" 1; the player's regions follow as for a slot.
class FillUpRoomParams : public SignedWWWForm {
 public:
  FillUpRoomParams(int32_t maxPlayers, const OptionalText& category, const OptionalText& eloCategory,
                   bool roomClose);
};

}  // namespace OPLUX
