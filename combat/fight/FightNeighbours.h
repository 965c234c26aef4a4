#pragma once
// What the fight scene's manager asks of the managers above the fight (the
// tutorial, the chests, the modes, the events, the clans, the real-time
// layer, the debug menu): each owner fills its own entry while it lives, or
// the game's start-up wiring fills it (game/FightServices*.cpp); an empty
// one answers the default named beside it. The slots' rules are
// config/NeighbourSlot.h's. Main thread.

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "balance/types/EnumClass.h"
#include "combat/fight/FightRefusal.h"
#include "combat/records/EnumPerkType.h"
#include "config/NeighbourSlot.h"
#include "engine/json/JsonValue.h"

namespace Engine {
class GameObject;
}  // namespace Engine

namespace Quenthal {

class CharacterBase;

struct FightNeighbours {
  // ---- the start of a fight (GameManagerStart.cpp; filled in game/FightServicesStart.cpp) ----

  // The values of the tutorial's steps the start compares
  // (EnumTutorialEntryStep, EnumTutorialFightAndInventoryStep).
  static constexpr int32_t TutorialEntryStartEasyFight = 0;
  static constexpr int32_t TutorialEntryFinished = 8;
  static constexpr int32_t TutorialFightSeventhFight = 6;
  // The tutorial's entry track. Empty: finished, as with no tutorial.
  static inline NeighbourSlot<int32_t()> TutorialEntryStep;
  // The tutorial's in-fight overlays of its first fight; done runs when
  // they end. Empty: done runs at once.
  // filled by TutorialManager while it lives
  static inline NeighbourSlot<void(std::function<void()> done)> InitializeInGameTutorialFlow;
  // The chests' just-added token counts that the result shows: zeroed.
  // Empty: nothing to zero.
  // filled by ChestManager while it lives
  static inline NeighbourSlot<void()> ClearJustAddedChestTokens;
  // The connectivity monitor stops for the fight. Empty: none runs.
  static inline NeighbourSlot<void()> StopReachabilityCheck;
  // The debug menu's switch that makes both fighters immortal. Empty: off.
  // filled by VARNDebugManager::IsCheatImmortal (the game's fight services)
  static inline NeighbourSlot<bool()> IsCheatImmortal;
  // The survival tower's and the colosseum's run managers: their set-up,
  // and the tower's spawn timer. Empty: nothing.
  // filled by SurvivalTowerGameplayManager while it lives
  static inline NeighbourSlot<void()> SurvivalTowerInit;
  static inline NeighbourSlot<void()> SurvivalTowerStartTimer;
  // filled by CompetitiveGameplayManager while it lives
  static inline NeighbourSlot<void()> CompetitiveInit;
  // The world boss walks into the arena, then next runs. Empty: next runs
  // at once.
  static inline NeighbourSlot<void(std::function<void()> next)> WorldBossEnterArena;
  // Registers a world-boss fight of that hero class with the server; on
  // success the class has one free fight fewer (not below 0). Empty:
  // nothing registered.
  static inline NeighbourSlot<void(int32_t heroClass)> StartWorldBossFight;
  // The fight's content was refused and it will not start (told once, after
  // the refusal's log line), so a headless or traced run ends with status 1.
  // Empty: the popup alone leads back to the hub.
  // filled by FightReplay (game/) while the run lives
  static inline NeighbourSlot<void(const FightRefusal& refusal)> FightRefused;

  // ---- end of the start of a fight ----

  // ---- the player's team and the opponents (GameManagerTeams.cpp, GameManagerEnemies.cpp;
  //      filled in game/FightServicesTeams.cpp) ----
  // The tutorial: its fixed hero record, the record text of its opponent id
  // (a quick match's by id, else the current step's), and whether the
  // scripted first quick fight runs. Empty: no record, not running.
  static inline NeighbourSlot<Engine::JsonValue()> TutorialPlayerJSON;
  static inline NeighbourSlot<std::string(int32_t id, bool isQuickMatch)> TutorialOpponent;
  static inline NeighbourSlot<bool()> IsQuickFightTutorialRunning;
  // The heroes a story level fields, as indexes into the saved roster.
  // Empty: the first hero only.
  static inline NeighbourSlot<std::vector<int32_t>(int32_t level)> StoryLevelHeroes;
  // The survival event's generated opponent record for id; a non-zero
  // second argument is the forced rule. Empty: none.
  // filled by SpecialGameEventsManager (screens/events/) in game/FightServicesTeams.cpp
  static inline NeighbourSlot<Engine::JsonValue(int32_t id, int32_t forceModifier, float forcedModifier)>
      SurvivalEventEnemyJSON;
  // The survival tower: a free depth for a new opponent (0 when none).
  // Empty: 0.
  // filled by SurvivalTowerGameplayManager while it lives
  static inline NeighbourSlot<float()> SurvivalTowerAvailableZOrder;
  // The colosseum: a free depth, the pool's batch size, a perk given to
  // the player. Empty: depth 0, batch 250, no perk.
  // filled by CompetitiveGameplayManager while it lives
  static inline NeighbourSlot<float()> CompetitiveAvailableZOrder;
  static inline NeighbourSlot<int32_t()> CompetitiveMaxAmountOfEnemiesLoad;
  static inline NeighbourSlot<void(EnumPerkType perk)> CompetitiveAddPerk;
  // A big event's perks for the player, and for opponent id. Empty: none.
  // filled by Event_CharacterStats (screens/events/) in game/FightServicesTeams.cpp
  static inline NeighbourSlot<void(CharacterBase* player)> EventSetPerks;
  static inline NeighbourSlot<void(CharacterBase* opponent, int32_t id)> EventSetOpponentPerks;
  // Today's three character quests' classes, and one quest (its number)
  // gained. Empty: no character quests.
  static inline NeighbourSlot<std::array<EnumClass, 3>()> CharacterQuestClasses;
  static inline NeighbourSlot<void(int32_t quest, int32_t amount)> AdvanceDailyQuest;
  // This device is the real-time room's master. Empty: it is.
  static inline NeighbourSlot<bool()> IsRealTimeMasterClient;

  // ---- end of the team and the opponents ----

  // ---- the arena and the special events' layout (GameManagerArena.cpp;
  //      filled in game/FightServicesArena.cpp) ----

  // The special-events manager takes back the ticket of a fight that could
  // not be set up. Empty: no manager, nothing to give back.
  static inline NeighbourSlot<void()> RefundSpecialEventTicket;
  // The survival event's wins panel (that object) resets and places
  // itself. Empty: nothing.
  static inline NeighbourSlot<void(Engine::GameObject* panel)> SurvivalPanelInit;

  // ---- end of the arena ----

  // ---- auto battle, the game speed and the pause (GameManagerAutoBattle.cpp;
  //      filled in game/FightServicesAutoBattle.cpp) ----
  // The auto-battle switch sends the mentor away. Empty: no mentor.
  static inline NeighbourSlot<void()> HideMentor;
  // The rewards (GameManagerRewards.cpp): a won arena fight's chest tokens
  // (justWinBestArena: a new best level), answering the tokens added, and
  // the skills tutorial moving from its locked step to its first. Empty: no
  // tokens, no tutorial.
  static inline NeighbourSlot<int32_t(bool justWinBestArena)> AddTokensFormArena;
  static inline NeighbourSlot<void()> UnlockSkillsTutorial;
  // A world-boss fight left through the pause: its damage so far is
  // reported to the server, whose answer updates the boss's data. Empty:
  // nothing reported.
  static inline NeighbourSlot<void(float damageDealt)> ReportWorldBossFightResult;

  // ---- end of auto battle ----
};

}  // namespace Quenthal
