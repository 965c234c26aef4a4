#pragma once
// What the current fight is: written by the caller before the fight scene
// loads, read by the rewards, the analytics and the screens around the
// fight. The fight scene's manager offers the same values under its own
// names (GameManager::CurrentGameType and the rest); rules and records read
// them here, below the fight. Main thread.

#include <cstdint>
#include <string>
#include <vector>

#include "combat/records/GameMode.h"
#include "combat/records/GameType.h"
#include "combat/records/SpecialGameEventType.h"
#include "engine/core/RunWide.h"
#include "engine/json/JsonValue.h"

namespace Quenthal {

struct CurrentFight {
  // The fight is that special event.
  static bool IsSpecialEvent(SpecialGameEventType type) {
    return CurrentGameType == GameType::SpecialGameEvent && CurrentSpecialGameEventType == type;
  }
  // The fight is played live against another device.
  static bool IsRealTimeMode() { return CurrentGameMode == GameMode::MultiPlayerRealTime; }

  static inline GameMode CurrentGameMode = GameMode::SinglePlayer;
  static inline GameType CurrentGameType = GameType::ArenaBattle;
  // The special event of a SpecialGameEvent fight (Count: none), and its
  // score so far.
  static inline SpecialGameEventType CurrentSpecialGameEventType = SpecialGameEventType::Count;
  static inline int32_t CurrentSpecialGameEventScore = 0;
  // The damage boost level bought for the current fight.
  static inline int32_t currentBoost = 0;
  // The powers of the two fighters, taken when the fight scene starts.
  static inline float realTimePvPPlayerPower = 0;
  static inline float realTimePvPEnemyPower = 0;
  // The quick fight is an old-style one against another player's stored team.
  static inline bool IsOldQuickFight = false;
  // The current fight belongs to a big event; coming back from it reopens
  // no mode screen.
  static inline bool IsBigEvent = false;
  // The quick match came from matchmaking (a live opponent or a bot standing
  // in for one).
  static inline bool IsMatchmakingGame = false;
  // Auto battle is on: the computer drives the player's fighter.
  static inline bool SimulateAI = false;
  // The single opponent of a real-time or offline fight (a character
  // record); null when the fight makes its own.
  static inline ::Engine::JsonValue ForcedEnemyJSON;
  // The player's own record when the fight brings the hero (a character
  // record), and the opponents' records in order of appearance (a list);
  // null when the fight takes them from elsewhere.
  static inline ::Engine::JsonValue ForcedPlayerJSON;
  static inline ::Engine::JsonValue ForcedEnemiesJSON;
  // The game speed while auto battle is on.
  static inline float AutoBattleTimeScaleLevel = 1.0f;
  // The live opponent's id, the opponent's server id and a quick-match
  // bot's difficulty.
  static inline std::string realtimePvPopponentId;
  static inline std::string opponentID;
  static inline int32_t MatchmakingBotDifficulty = 0;
  // The next fight starts with its opponent hidden; cleared when used.
  static inline bool noEnemies = false;
  // The arena the real-time host chose.
  static inline int32_t ForcedRealTimePvPEnvironmentID = 0;
  // The raid fight was a paid entry; the result clears it.
  static inline bool IsBossRaidPaidEntry = false;
  // The name shown above the opponent.
  static inline std::string opponentName;
  // A clan raid boss's remaining HP share and its HP values.
  static inline float bossRaidHPPercent = 0;
  static inline float bossRaidMaxHP = 0;
  static inline float bossRaidInitialMaxHP = 0;
  // Hits a computer fighter takes before it counters; set when the fight
  // scene starts.
  static inline int32_t amountOfGotHitsThreshold = 0;
  // Put back to their start values by RunWideState::Reset.
  static inline ::Engine::RunWide runWide_{CurrentGameMode,
                                           CurrentGameType,
                                           CurrentSpecialGameEventType,
                                           CurrentSpecialGameEventScore,
                                           currentBoost,
                                           realTimePvPPlayerPower,
                                           realTimePvPEnemyPower,
                                           IsOldQuickFight,
                                           IsBigEvent,
                                           IsMatchmakingGame,
                                           SimulateAI,
                                           ForcedEnemyJSON,
                                           ForcedPlayerJSON,
                                           ForcedEnemiesJSON,
                                           AutoBattleTimeScaleLevel,
                                           realtimePvPopponentId,
                                           opponentID,
                                           MatchmakingBotDifficulty,
                                           noEnemies,
                                           ForcedRealTimePvPEnvironmentID,
                                           IsBossRaidPaidEntry,
                                           opponentName,
                                           bossRaidHPPercent,
                                           bossRaidMaxHP,
                                           bossRaidInitialMaxHP,
                                           amountOfGotHitsThreshold};
};

}  // namespace Quenthal
