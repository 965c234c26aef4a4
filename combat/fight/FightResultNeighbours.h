#pragma once
// What the fight's result step asks of the managers above the fight (the
// tutorial, the chests, the missions, the shop, the avatars, the clans and
// their chat, the modes, the events, the connectivity monitor): filled at
// start-up in game/FightServicesResult.cpp, or by an owner while it lives.
// An empty slot answers the default named beside it. The slots' rules are
// config/NeighbourSlot.h's. Main thread.

#include <cstdint>
#include <string>

#include "config/NeighbourSlot.h"

namespace Quenthal {

// Where the result popup opens from; the numbers are the result popup's own
// (its controller checks them against its enumeration).
enum class ResultPopupLocation : int32_t {
  Tutorial = 0,
  ArenaBattle = 1,
  QuickMatch = 2,
  RaidBoss = 3,
  SpecialEvent = 4,
  RealTimePvPFriendly = 5,
  WorldBoss = 6,
  SurvivalTower = 7,
  ClanWars = 8,
};

// Who won a fight the game server hears of.
enum class FightWinner : int32_t { Player = 0, Opponent = 1 };

struct FightResultNeighbours {
  // ---- the tutorial's tracks ----
  enum class Track : int32_t { Entry, FightAndInventory, NewCharacters, QuickFight, Clans, SpecialEvents, FirstLose };
  // The step values the result compares and sets, as the tutorial numbers them.
  static constexpr int32_t EntryFinished = 8;
  static constexpr int32_t FightFirst = 0;
  static constexpr int32_t FightSecond = 1;
  static constexpr int32_t FightFourth = 3;
  static constexpr int32_t FightSixth = 5;
  static constexpr int32_t FightSeventh = 6;
  static constexpr int32_t FightCongratulations = 7;
  static constexpr int32_t FightFinished = 8;
  static constexpr int32_t NewCharactersSecondChose = 2;
  static constexpr int32_t NewCharactersSecondChoseCompleted = 3;
  static constexpr int32_t NewCharactersThirdChose = 4;
  static constexpr int32_t QuickFightLocked = 0;
  static constexpr int32_t QuickFightRunning = 1;
  static constexpr int32_t QuickFightFinished = 2;
  static constexpr int32_t FeatureLocked = 0;
  static constexpr int32_t FeatureUnlocked = 1;
  // A track's step. Empty: no tutorial, every track at its end (a value
  // the result never moves).
  static inline NeighbourSlot<int32_t(Track track)> TutorialStep;
  // Moves a track as its setter does: its step event and its stored step. Empty: dropped.
  static inline NeighbourSlot<void(Track track, int32_t step)> SetTutorialStep;
  // The hub announces a newly reached feature once. Empty: none announced.
  enum class Unlocked : int32_t { Colosseum, WorldBoss, PathOfGods, TowerOfLegends };
  static inline NeighbourSlot<void(Unlocked feature)> AnnounceUnlocked;

  // ---- chests, missions, shop, avatars ----
  // The champions chest's win. Empty: nothing added. (An arena win's chest
  // tokens go through FightNeighbours::AddTokensFormArena, as the rewards'
  // do.)
  // filled by ChestManager while it lives
  static inline NeighbourSlot<void()> MatchWinChampion;
  // Achievements by name: raised by an amount, or to a value. Empty: none.
  static inline NeighbourSlot<void(const std::string& achievement, int32_t amount)> AdvanceAchievement;
  static inline NeighbourSlot<void(const std::string& achievement, int32_t value)> SetAchievementTo;
  // The shop's welcome, new-land and help offers. Empty: none added.
  static inline NeighbourSlot<void()> AddWelcomeOffer;
  static inline NeighbourSlot<void()> AddNewLandOffer;
  static inline NeighbourSlot<void()> AddHelpOffer;
  // The boss avatars of the last passed story level. Empty: none.
  static inline NeighbourSlot<void()> UnlockAvatarsFromBoss;

  // ---- clans and their chat ----
  // The player's clan's raid boss id (its type); the clan-war line. Filled
  // in game/ from the clan manager. Empty: "" and 0.
  static inline NeighbourSlot<std::string()> ClanBossType;
  static inline NeighbourSlot<int32_t()> ClanWarLineId;
  // Queued game-server reports, not awaited; filled in game/ by the clans'
  // request queue. Empty: not sent.
  static inline NeighbourSlot<void(int32_t floor)> ReportSurvivalFloor;
  static inline NeighbourSlot<void(const std::string& bossId, float percent, bool paid)> ReportBossFightResult;
  static inline NeighbourSlot<void(const std::string& donationId, int32_t value)> DonateUpgrade;
  static inline NeighbourSlot<void(FightWinner winner, int32_t lineId)> ReportFightResultBattleground;
  // The clan chat posts a PvP result. Empty: not posted.
  static inline NeighbourSlot<void(const std::string& winner, const std::string& loser)> SendPvPFightResultMessage;

  // ---- modes and events ----
  // The survival tower: opponents beaten in this run, its best and current
  // floors, a floor passed, the gold of the floor not passed. Empty: 0,
  // nothing stored. The wins: filled by SurvivalTowerGameplayManager while
  // it lives; the floors: by SurvivalTowerGrants (screens/modes/tower/).
  static inline NeighbourSlot<int32_t()> SurvivalTowerWins;
  static inline NeighbourSlot<int32_t()> SurvivalTowerFloorBest;
  static inline NeighbourSlot<void(int32_t floor)> SetSurvivalTowerFloorBest;
  static inline NeighbourSlot<int32_t()> SurvivalTowerCurrentFloor;
  static inline NeighbourSlot<void()> SurvivalTowerFloorPass;
  static inline NeighbourSlot<float()> SurvivalTowerGoldNotPassed;
  // The colosseum reports its score. Empty: not reported.
  // filled by CompetitiveGameplayManager while it lives
  static inline NeighbourSlot<void()> CompetitiveReportScore;
  // The world boss's counted damage; its report for a hero class. Empty: 0,
  // not reported.
  static inline NeighbourSlot<float()> WorldBossDamageDealt;
  static inline NeighbourSlot<void(int32_t heroClass, float damage)> ReportWorldBossFight;
  // The event map's required damage and where its result goes. Empty: 0,
  // dropped.
  // filled by Event_Manager's fight record in game/FightServicesResult.cpp
  static inline NeighbourSlot<float()> EventMapRequiredDamage;
  static inline NeighbourSlot<void(bool won)> SetEventMapResult;
  // The special events: a training fight, and points earned. Empty: not a
  // training fight, points dropped.
  // filled by SpecialEventsManager (screens/events/) in game/FightServicesResult.cpp
  static inline NeighbourSlot<bool()> IsSpecialEventTrainingFight;
  static inline NeighbourSlot<void(int32_t points)> AddSpecialEventPoints;

  // ---- connectivity and the real-time session ----
  // Starts the connectivity monitor. Empty: none runs.
  static inline NeighbourSlot<void()> StartReachabilityCheck;
  // The input controller lets go of the network's events; the match was a
  // friend's challenge. Empty: nothing, no.
  static inline NeighbourSlot<void()> UnloadRealTimeInput;
  static inline NeighbourSlot<bool()> IsVsFriend;
};

}  // namespace Quenthal
