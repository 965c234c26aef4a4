#pragma once
// The survival tower's run: one fight against a wave of generated opponents
// of which only a few stand in the arena at once. Its statics work outside
// the fight (the run's start builds every opponent record before the scene
// loads; the tower screen shows the wave's size): the size rules and the
// record builder. Its instance lives in the fight scene with the wins label,
// the next-opponent label and the spawn timer: an opponent walks in every
// few seconds and after every death, while the field and the wave allow.
//
// Rules it keeps:
//   - the class queue is read cyclically, so a run longer than the queue
//     from its start still finds a class;
//   - a death's burst refills the field to min(limit - 1, 3) opponents,
//     0.25 s apart; each delayed walk-in looks again after its wait and
//     brings nobody when the wave is spent or the field is full;
//   - nobody walks in once the fight is over.
// Instance is set when created and cleared when destroyed. Main thread.

#include <cstdint>
#include <string>
#include <vector>

#include "balance/types/EnumClass.h"
#include "combat/fight/FightNeighbours.h"
#include "combat/fight/FightResultNeighbours.h"
#include "combat/fighters/FighterNeighbours.h"
#include "combat/records/ModeRunCounters.h"
#include "core/localization/LocalizedTextMesh.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/core/RunWide.h"
#include "engine/core/SceneSingleton.h"
#include "engine/json/JsonValue.h"

namespace Engine {
class GameObject;
}  // namespace Engine

namespace Quenthal {

class CharacterBase;

class SurvivalTowerGameplayManager : public ::Engine::Behaviour,
                                     public ::Engine::SceneSingleton<SurvivalTowerGameplayManager> {
 public:
  using Label = ::Orvandel::Localization::LocalizedTextMesh;
  static constexpr const char* WinsKey = "ID_SPECIALGAMEEVENT_SURVIVAL_WINS";
  static constexpr const char* EnemiesAmountKey = "ID_ENEMIES_AMOUNT";
  static constexpr const char* NextEnemyKey = "ID_CLAN_FIGHTS_NEXT_ENEMY_IN_X";
  // Where the wins label moves on a screen of width / height 1.4 or less.
  static constexpr float NarrowScreenX = 50;
  static constexpr float BurstGapSeconds = 0.25f;

  // ---- the run's counters: the same numbers the fight's death rules raise
  static inline int32_t& enemyId = SurvivalTowerGameplayCounters::enemyId;
  static inline int32_t& WIN = SurvivalTowerGameplayCounters::WIN;
  static inline int32_t& amountOfEnemiesOnBattlefield = SurvivalTowerGameplayCounters::amountOfEnemiesOnBattlefield;
  // One depth slot per opponent standing at once: taken or free, and its depth.
  static inline std::vector<bool> zOrdersUsed;
  static inline std::vector<float> zOrders;
  // The class of the last record built (Count: none yet), and the next
  // place in the class queue; a run starts it at a random place from 0 to 7.
  static inline EnumClass lastHeroType = EnumClass::Count;
  static inline int32_t currentQueueId = 0;

  // ---- the size rules
  // The tower's current floor index as its manager keeps it; 0 without one.
  static int32_t SelectedFloor();
  // Opponents of one run: "_GAME_SURVIVAL_TOWER_MODE_MAX_AMOUNT_OF_ENEMIES"
  // (50), in a big event the number of its forced opponents.
  static int32_t SurvivalTowerMaxAmountOfEnemies();
  // 3 in a big event, else the selected floor's limit.
  static int32_t SurvivalTowerMaxAmountOfEnemiesAtOnce();
  // 3 below floor 5, 4 below floor 10, else 5 (the remote thresholds).
  static int32_t SurvivalTowerMaxAmountOfEnemiesAtOncePerFloor(int32_t floor);
  // The remote class queue, or the built-in one of 112 when it holds none.
  static std::vector<int32_t> ClassQueue();

  // The record of a run's opponent number id, drawn from the engine's
  // generator (re-seeded at id 0): the queue's next class, the floor's
  // forced HP and damage, a random power and bot level, the class's tier-0
  // body, an outfit from 1 to 3, the class's two default skills at 3 and,
  // with a chance of a tenth per floor, a talisman skill at 1 (never Ice's
  // or Scorpion's).
  static ::Engine::JsonValue GetEnemyJSON(int32_t id);

  // ---- the run in the fight scene
  // Set by the fight scene's content.
  ::Engine::Handle<::Engine::GameObject> container;
  ::Engine::Handle<Label> winsCounter;
  ::Engine::Handle<Label> nextEnemyTimer;
  ::Engine::Handle<::Engine::GameObject> nextEnemyContainer;

  // Seconds since the last walk-in, while the timer runs.
  float spawnTimer = 0;
  bool isTimerReady = false;
  bool isActive = false;
  float timeToSpawnNextEnemy = 5;

  void Init();
  void StartTimer();
  void StopTimer() { isTimerReady = false; }
  void SetValue(int32_t value);
  // The first free depth, taken; 0 when every slot is taken.
  float GetAvailableZOrder();
  // Frees every slot of that depth (compared as whole numbers).
  void ReleaseZOrder(float z);
  void SpawnEnemy();
  void OnEnemyDie(CharacterBase* character);
  bool IsAvailableToSpawnNextEnemy() const;
  void UpdateNextEnemyTimer();
  // The next-opponent label's text as it was last written.
  const std::string& NextEnemyText() const { return timerText_; }

 protected:
  void Update() override;
  void OnDestroy() override;

 private:
  ::Engine::Routine DeathBurst();
  static bool FightGoesOn();

  std::string timerText_;
  // The class queue and the floor the current run's records are built from.
  static inline std::vector<int32_t> runQueue_;
  static inline int32_t runFloor_ = 0;
  static inline bool runRead_ = false;
  static inline ::Engine::RunWide runWide_{zOrdersUsed, zOrders, lastHeroType, currentQueueId,
                                           runQueue_,   runFloor_, runRead_};

  NeighbourEntry<void()> initEntry_{FightNeighbours::SurvivalTowerInit, [this] { Init(); }};
  NeighbourEntry<void()> timerEntry_{FightNeighbours::SurvivalTowerStartTimer, [this] { StartTimer(); }};
  NeighbourEntry<float()> depthEntry_{FightNeighbours::SurvivalTowerAvailableZOrder,
                                      [this] { return GetAvailableZOrder(); }};
  NeighbourEntry<void(float)> releaseEntry_{FighterNeighbours::SurvivalTowerReleaseZOrder,
                                            [this](float depth) { ReleaseZOrder(depth); }};
  NeighbourEntry<void(int32_t)> valueEntry_{FighterNeighbours::SurvivalTowerSetValue,
                                            [this](int32_t value) { SetValue(value); }};
  NeighbourEntry<void(CharacterBase*)> deathEntry_{FighterNeighbours::SurvivalTowerOnEnemyDie,
                                                   [this](CharacterBase* dying) { OnEnemyDie(dying); }};
  NeighbourEntry<int32_t()> maximumEntry_{FighterNeighbours::SurvivalTowerMaxAmountOfEnemies,
                                          [] { return SurvivalTowerMaxAmountOfEnemies(); }};
  NeighbourEntry<int32_t()> winsEntry_{FightResultNeighbours::SurvivalTowerWins, [] { return WIN; }};
};

}  // namespace Quenthal
