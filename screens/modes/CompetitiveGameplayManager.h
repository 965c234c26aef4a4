#pragma once
// The colosseum run's rule keeper. Its statics work outside the fight (the
// colosseum screen previews the week's hero with them): the week seeds two
// arrays of numbers, every draw of the week's hero and its chain of
// opponents takes the next number, so every run of a week meets the same
// hero and the same chain. Its instance lives in the fight scene: it shows
// the win counter, takes each opponent's death (heal after kill, the next
// opponent, or a perk choice after every few victories while the next one
// waits shielded) and applies the perks to the hero. The score goes to the
// game server when the result shows. Instance is set when created and
// cleared when destroyed. Main thread.

#include <cstdint>
#include <string>
#include <vector>

#include "balance/types/EnumClass.h"
#include "combat/fight/FightNeighbours.h"
#include "combat/fight/FightResultNeighbours.h"
#include "combat/fighters/FighterNeighbours.h"
#include "combat/records/EnumPerkType.h"
#include "combat/records/ModeRunCounters.h"
#include "core/localization/LocalizedTextMesh.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/OwnedLock.h"
#include "engine/core/Routine.h"
#include "engine/core/RunWide.h"
#include "engine/core/SceneSingleton.h"
#include "engine/json/JsonValue.h"

namespace Engine {
class GameObject;
}  // namespace Engine

namespace Quenthal {

class CharacterBase;

class CompetitiveGameplayManager : public ::Engine::Behaviour,
                                   public ::Engine::SceneSingleton<CompetitiveGameplayManager> {
 public:
  CompetitiveGameplayManager();
  ~CompetitiveGameplayManager() override;

  // ---- the run's counters: the same numbers the fight's death rules raise
  // Opponents defeated in this run (the score), and the next one to enter.
  static inline int32_t& WIN = CompetitiveGameplayCounters::WIN;
  static inline int32_t& enemyId = CompetitiveGameplayCounters::enemyId;

  // ---- seeding and the draws
  static constexpr int32_t randomSize = 1000;
  // Declared with the perks; the rules do not use it.
  static constexpr int32_t amountOfPerks = 23;
  static inline int32_t SEED = 0;
  static inline int32_t SEED_PERKS = 0;
  static inline std::vector<int32_t> RANDOM_INT;
  static inline std::vector<int32_t> RANDOM_INT_PERKS;
  static inline int32_t randomIndex = 0;
  static inline int32_t randomIndexPerks = 0;
  // The week hero's base stats, as the last GetPlayerJSON drew them.
  static inline float playerDMG = 0;
  static inline float playerHP = 0;
  // The class of the previous opponent (Count: none yet), and the body tier
  // of this run's opponents (-1: not chosen yet).
  static inline EnumClass lastHeroType = EnumClass::Count;
  static inline int32_t enemySkeletonId = -1;

  // Fills both arrays from the engine's seeded generator, which stays
  // seeded with the perks' seed for the records built next. A week below 0
  // (a timer that has no week yet) seeds as week 0; the previous opponent's
  // class is forgotten, so every run of a week meets the same chain.
  static void SetupSeed(int32_t weekSeed, int32_t daySeed);
  // The next number of its array as a value in [min, max); callers pass
  // 0 <= min < max. The draws cycle through entries 0..998.
  static int32_t GetRandomInt(int32_t min, int32_t max);
  static int32_t GetRandomIntPerks(int32_t min, int32_t max);
  // The week's hero, called with the week: class week mod 8 at its base
  // body, forced HP and damage, random outfit and skill levels, a talisman
  // skill by chance.
  static ::Engine::JsonValue GetPlayerJSON(int32_t heroTypeId);
  // Opponent number id (from 0): stronger with id, never the previous
  // one's class, every one of the run on the same body tier.
  static ::Engine::JsonValue GetEnemyJSON(int32_t id);
  // Opponents of one run: "_GAME_COMPETITIVE_MODE_MAX_AMOUNT_OF_ENEMIES" (250);
  // the fight prepares them in batches of "..._LOAD" (30).
  static int32_t CompetitiveMaxAmountOfEnemies();
  static int32_t CompetitiveMaxAmountOfEnemiesLoad();
  // A perk choice after every this many victories; below 1, none.
  int32_t CompetitiveModePerksPerLevelsAmount() const;

  // ---- the run in the fight scene
  // Set in the fight scene's content: the win counter and what holds it.
  ::Engine::Handle<::Engine::GameObject> container;
  ::Engine::Handle<::Orvandel::Localization::LocalizedTextMesh> winsCounter;
  static constexpr const char* WinsKey = "ID_SPECIALGAMEEVENT_SURVIVAL_WINS";
  // Where the counter moves on a screen of width / height 1.4 or less.
  static constexpr float NarrowScreenY = -60;

  void Init();
  void SetValue(int32_t value);
  // Every opponent enters at the same depth: one stands at a time.
  float GetAvailableZOrder() const { return 5; }
  // Whether the next opponent came.
  bool SpawnEnemy();
  void OnEnemyDie(CharacterBase* character);
  bool IsAvailableToSpawnNextEnemy() const { return WIN < CompetitiveMaxAmountOfEnemies(); }
  // Sends the score when there is one; the result screen calls it once.
  static void HandleReportScore();
  static void ReportScore();
  static constexpr const char* ScoreCategory = "colosseum";

  // ---- the perks (on the fight's hero)
  static std::string GetPerkIconName(EnumPerkType perk);
  static float GetPerkValue(EnumPerkType perk);
  float PerkValues(EnumPerkType perk) const;
  float PerkMaxValue(EnumPerkType perk) const;
  // Offer ids 0..21 are the perks, 22..24 Damage, HP and AttackSpeed again,
  // the rest Count.
  static EnumPerkType IdToItemStat(int32_t id);
  bool IsMaxValueReached(const CharacterBase& character, EnumPerkType perk) const;
  bool IsPerkApplicable(EnumPerkType perk) const;
  // Three different applicable perks from the perks' numbers. After a whole
  // period of the array rejected in a row the open slots take Count.
  std::vector<EnumPerkType> GetRandomPerks();
  void AddPerk(EnumPerkType perk);
  void Heal();
  void SetupForcedEnchantments(CharacterBase& character);
  // The hero the perks act on: the fight's player; none outside a fight.
  static CharacterBase* Hero();

 protected:
  void OnDestroy() override;

 private:
  static int32_t Draw(const std::vector<int32_t>& numbers, int32_t& index, int32_t min, int32_t max);
  ::Engine::Routine PerkChoice();
  // A fight whose hero stands and whose result is not up yet.
  static bool RunGoesOn();
  void OnPerksPopupHidden();
  // Ends the run with its result; the death camera's later ask for it is
  // then the second and is not taken.
  static void ShowResult();
  static void SetCameraFollow(bool active);
  // Gives the waiting opponent back its controls and walk-in.
  void ReleaseWaitingOpponent();

  ::Engine::Handle<CharacterBase> waitingOpponent_;
  ::Engine::LockToken backLock_;
  static inline bool offlineToldOnce_ = false;
  static inline ::Engine::RunWide runWide_{SEED, SEED_PERKS, RANDOM_INT, RANDOM_INT_PERKS, randomIndex,
                                           randomIndexPerks, playerDMG, playerHP, lastHeroType, enemySkeletonId,
                                           offlineToldOnce_};

  NeighbourEntry<void()> initEntry_{FightNeighbours::CompetitiveInit, [this] { Init(); }};
  NeighbourEntry<float()> depthEntry_{FightNeighbours::CompetitiveAvailableZOrder,
                                      [this] { return GetAvailableZOrder(); }};
  NeighbourEntry<int32_t()> loadEntry_{FightNeighbours::CompetitiveMaxAmountOfEnemiesLoad,
                                       [] { return CompetitiveMaxAmountOfEnemiesLoad(); }};
  NeighbourEntry<void(EnumPerkType)> perkEntry_{FightNeighbours::CompetitiveAddPerk,
                                                [this](EnumPerkType perk) { AddPerk(perk); }};
  NeighbourEntry<void(int32_t)> valueEntry_{FighterNeighbours::CompetitiveSetValue,
                                            [this](int32_t value) { SetValue(value); }};
  NeighbourEntry<void(CharacterBase*)> deathEntry_{FighterNeighbours::CompetitiveOnEnemyDie,
                                                   [this](CharacterBase* dying) { OnEnemyDie(dying); }};
  NeighbourEntry<int32_t()> maximumEntry_{FighterNeighbours::CompetitiveMaxAmountOfEnemies,
                                          [] { return CompetitiveMaxAmountOfEnemies(); }};
  NeighbourEntry<float(EnumPerkType)> capEntry_{FighterNeighbours::PerkMaxValue,
                                                [this](EnumPerkType perk) { return PerkMaxValue(perk); }};
  NeighbourEntry<bool()> popupEntry_{FighterNeighbours::PerksPopupActive, [] { return PerksPopupIsActive(); }};
  NeighbourEntry<void()> scoreEntry_{FightResultNeighbours::CompetitiveReportScore, [] { HandleReportScore(); }};
  static bool PerksPopupIsActive();
};

}  // namespace Quenthal
