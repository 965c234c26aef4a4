/*
 * Builds the opponent records of a tower run and paces how those opponents enter the fight.
 * Records come from static code: the one with id 0 seeds the generator and fixes the class queue
 * and floor that later ids reuse. In the fight, Init resets the wins and the depth slots, and
 * StartTimer then lets Update bring opponents in at intervals, while a death starts its own burst.
 * Both paths ask IsAvailableToSpawnNextEnemy, which reads counters shared with the fight's death
 * rules, and go through SpawnEnemy, which hands over to GameManager.
 */
#include "screens/modes/SurvivalTowerGameplayManager.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "app/popups/VARNPopupManager.h"
#include "balance/constants/VARNConstants.h"
#include "balance/utils/Converters.h"
#include "balance/utils/SurvivalTowerManager.h"
#include "combat/fight/GameManager.h"
#include "config/EnumNames.h"
#include "config/PM_RemoteParameters.h"
#include "config/tuning/ModesTunables.h"
#include "core/logging/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/random/Random.h"
#include "engine/ui/Screen.h"
#include "state/SharedManager.h"
#include "state/TalismansManager.h"
#include "state/Timer.h"

namespace Quenthal {
namespace {

namespace Modes = PMBindings::Tuning::Modes;
using PMBindings::Tuning::Read;

constexpr int32_t kClassCount = static_cast<int32_t>(EnumClass::Count);
constexpr int32_t kTalismanCount = static_cast<int32_t>(TalismanType::Count);

// Both mode and type must match. In any other fight Init still sets up the slots and the wins
// label but leaves the next-opponent text alone.
bool IsTowerFight() {
  return GameManager::CurrentGameMode == GameMode::SinglePlayer && GameManager::CurrentGameType == GameType::SurvivalTower;
}

// The talisman of a drawn type: Ice and Scorpion, which would freeze or
// poison the hero from every side at once, give way to Spinning or
// Necromancy.
TalismanType TowerTalisman(int32_t drawn) {
  if (drawn != static_cast<int32_t>(TalismanType::Ice) && drawn != static_cast<int32_t>(TalismanType::Scorpion))
    return static_cast<TalismanType>(drawn);
  // The upper bound is exclusive, so this is an even draw of 0 or 1. With N types, Spinning and
  // Necromancy each come up 2 times in N: once by their own number and once through the replaced
  // pair.
  return ::Engine::Random::Range(0, 2) == 0 ? TalismanType::Spinning : TalismanType::Necromancy;
}

}  // namespace

// ---- the size rules -------------------------------------------------------------------

int32_t SurvivalTowerGameplayManager::SelectedFloor() {
  const SurvivalTowerManager* tower = SurvivalTowerManager::Instance();
  return tower ? tower->currentFloor() : 0;
}

int32_t SurvivalTowerGameplayManager::SurvivalTowerMaxAmountOfEnemies() {
  // A big event without a forced list falls through to the remote size.
  if (GameManager::IsBigEvent && GameManager::ForcedEnemiesJSON.IsArray())
    return static_cast<int32_t>(GameManager::ForcedEnemiesJSON.Size());
  return Read(Modes::SURVIVAL_TOWER_MODE_MAX_AMOUNT_OF_ENEMIES);
}

int32_t SurvivalTowerGameplayManager::SurvivalTowerMaxAmountOfEnemiesAtOnce() {
  if (GameManager::IsBigEvent) return 3;
  return SurvivalTowerMaxAmountOfEnemiesAtOncePerFloor(SelectedFloor());
}

// Thresholds are exclusive and tested in ascending order. With limits at 5 and 10, floor 4 gets
// the first value, floor 5 the second and floor 10 the last.
int32_t SurvivalTowerGameplayManager::SurvivalTowerMaxAmountOfEnemiesAtOncePerFloor(int32_t floor) {
  if (floor < Read(Modes::SURVIVAL_TOWER_MODE_MAX_AMOUNT_OF_ENEMIES_AT_ONCE_THRESHOLD_1))
    return Read(Modes::SURVIVAL_TOWER_MODE_MAX_AMOUNT_OF_ENEMIES_AT_ONCE_VALUE_1);
  if (floor < Read(Modes::SURVIVAL_TOWER_MODE_MAX_AMOUNT_OF_ENEMIES_AT_ONCE_THRESHOLD_2))
    return Read(Modes::SURVIVAL_TOWER_MODE_MAX_AMOUNT_OF_ENEMIES_AT_ONCE_VALUE_2);
  return Read(Modes::SURVIVAL_TOWER_MODE_MAX_AMOUNT_OF_ENEMIES_AT_ONCE);
}

std::vector<int32_t> SurvivalTowerGameplayManager::ClassQueue() {
  // The list read gives the built-in queue for an empty or broken remote one.
  return PMBindings::PM_RemoteParameters::SURVIVAL_TOWER_CLASS_QUEUE();
}

// ---- the records ----------------------------------------------------------------------

::Engine::JsonValue SurvivalTowerGameplayManager::GetEnemyJSON(int32_t id) {
  if (id == 0) {
    // A program given a fixed seed keeps its runs reproducible.
    ::Engine::Random::InitState(SharedManager::FixedRandomSeed ? *SharedManager::FixedRandomSeed
                                                               : OPLUX::Timer::TickCount());
  }
  // A run's records are built together from id 0 on: the queue and the
  // floor are read once for them all.
  if (id == 0 || !runRead_) {
    // Kept for the whole run, so a floor or remote queue that changes between two records cannot
    // mix into it. The runRead_ test covers a first call with an id other than 0.
    runQueue_ = ClassQueue();
    runFloor_ = SelectedFloor();
    runRead_ = true;
  }
  const int32_t floor = runFloor_;
  const SurvivalTowerManager* tower = SurvivalTowerManager::Instance();
  const SurvivalTowerManager::floorData* floorData = tower ? &tower->GetFloorData(floor) : nullptr;
  const float hp = floorData ? floorData->enemiesHp : 0.0f;
  const float damage = floorData ? floorData->enemiesDmg : 0.0f;

  const std::vector<int32_t>& queue = runQueue_;
  const int32_t place = currentQueueId++;
  const int32_t length = static_cast<int32_t>(queue.size());
  // The double remainder keeps the index in range even for a negative place: with 112 entries,
  // place 113 reads entry 1 and place -1 reads entry 111. An empty queue gives class 0.
  const int32_t entry = length > 0 ? queue[static_cast<size_t>(((place % length) + length) % length)] : 0;
  const EnumClass heroClass = entry >= 0 && entry < kClassCount ? static_cast<EnumClass>(entry) : EnumClass::WeaponShield;
  lastHeroType = heroClass;

  // Draws happen in a fixed order, so adding, removing or moving one changes the later results of
  // the same seed. Upper bounds are exclusive: power is 50 to 1999, bot level 1 to 4.
  const auto power = static_cast<float>(::Engine::Random::Range(50, 2000));
  const int32_t botLevel = ::Engine::Random::Range(1, 5);
  constexpr EnumItemRarity rolled = EnumItemRarity::Count;
  ::Engine::JsonValue record = SharedManager::CreateRandomCharacterJson(
      power, botLevel, 10000, false, 0, 2000, 10, true, hp, damage, heroClass, false, rolled, rolled, rolled, rolled,
      true);
  // The class is read back from the finished record, so body and skills follow the class it really
  // holds; the requested one is only the fallback.
  const int32_t recordClass = record["Class"].AsInt(static_cast<int32_t>(heroClass));
  record.Set("Skeleton", std::to_string(Converters::SkeletonIDByTierAndClass(0, recordClass)));
  record.Set("Outfit", ::Engine::Random::Range(1, 4));

  ::Engine::JsonValue skills = ::Engine::JsonValue::MakeObject();
  if (const auto defaults = VARNConstants::DefaultSkillsSet(static_cast<EnumClass>(recordClass)))
    for (const EnumSkillType skill : *defaults) skills.Set(std::string(EnumName(skill)), 3);
  const float chance = ::Engine::Random::Value();
  // Floor 3 passes draws up to 0.3, and from floor 10 on every draw passes.
  if (chance <= static_cast<float>(floor) * 0.1f) {
    const TalismanType talisman = TowerTalisman(::Engine::Random::Range(0, kTalismanCount));
    skills.Set(std::string(EnumName(TalismansManager::GetTalismanSkill(talisman))), 1);
  }
  record.Set("Skills", std::move(skills));
  return record;
}

// ---- the run in the fight scene -------------------------------------------------------

void SurvivalTowerGameplayManager::Init() {
  enemyId = 0;
  isActive = true;
  if (::Engine::GameObject* holder = container.Get()) holder->SetActive(true);
  const int32_t atOnce = SurvivalTowerMaxAmountOfEnemiesAtOnce();
  SurvivalTowerGameplayCounters::MaxAmountOfEnemiesAtOnce = atOnce;
  // No more can stand than the wave holds: a slip in the remote limit must
  // not size the slots by it.
  zOrdersUsed.assign(static_cast<size_t>(std::clamp(atOnce, 0, std::max(SurvivalTowerMaxAmountOfEnemies(), 0))), false);
  zOrders.resize(zOrdersUsed.size());
  // Three slots get the depths 5, 10 and 15. None is 0, which GetAvailableZOrder returns when no
  // slot is free.
  for (size_t i = 0; i < zOrders.size(); ++i) zOrders[i] = static_cast<float>(i + 1) * 5;
  SetValue(enemyId);
  timeToSpawnNextEnemy = Read(Modes::SURVIVAL_TOWER_TIME_TO_SPAWN_NEXT_ENEMY);
  if (IsTowerFight()) {
    if (::Engine::GameObject* holder = nextEnemyContainer.Get()) holder->SetActive(true);
    spawnTimer = 0;
    // Needs the interval and the zeroed timer from above, since the text shows their difference.
    UpdateNextEnemyTimer();
  }
  // The height test prevents a division by zero. A 4:3 screen (1.33) moves the container, a 16:9
  // one (1.78) does not.
  const float height = static_cast<float>(::Engine::Screen::Height());
  if (::Engine::GameObject* holder = container.Get();
      holder && height > 0 && static_cast<float>(::Engine::Screen::Width()) / height <= 1.4f) {
    ::Engine::Vector3 at = holder->GetTransform()->LocalPosition();
    at.x = NarrowScreenX;
    holder->GetTransform()->SetLocalPosition(at);
  }
  ::Orvandel::Log::Info(
      fmt::format("Survival tower: wave of {}, {} at once", SurvivalTowerMaxAmountOfEnemies(), atOnce));
}

void SurvivalTowerGameplayManager::StartTimer() {
  isTimerReady = true;
  spawnTimer = 0;
}

// WIN refers to the shared counter, so this changes the number the spawn rule reads as well as the
// label.
void SurvivalTowerGameplayManager::SetValue(int32_t value) {
  WIN = value;
  if (Label* label = winsCounter.Get())
    label->SetText(WinsKey, std::to_string(value) + "/" + std::to_string(SurvivalTowerMaxAmountOfEnemies()));
}

float SurvivalTowerGameplayManager::GetAvailableZOrder() {
  for (size_t i = 0; i < zOrdersUsed.size() && i < zOrders.size(); ++i)
    if (!zOrdersUsed[i]) {
      zOrdersUsed[i] = true;
      return zOrders[i];
    }
  return 0;
}

// Comparing whole parts lets a depth of 5.3 free the slot at 5. Giving back the fallback 0 frees
// nothing.
void SurvivalTowerGameplayManager::ReleaseZOrder(float z) {
  const auto whole = static_cast<int32_t>(z);
  for (size_t i = 0; i < zOrdersUsed.size() && i < zOrders.size(); ++i)
    if (static_cast<int32_t>(zOrders[i]) == whole) zOrdersUsed[i] = false;
}

bool SurvivalTowerGameplayManager::IsAvailableToSpawnNextEnemy() const {
  // Wins plus those standing is how much of the wave is used up: at 47 wins with 3 standing, a
  // wave of 50 has nobody left to send, even if the field has room.
  return amountOfEnemiesOnBattlefield < SurvivalTowerMaxAmountOfEnemiesAtOnce() &&
         WIN + amountOfEnemiesOnBattlefield < SurvivalTowerMaxAmountOfEnemies();
}

void SurvivalTowerGameplayManager::SpawnEnemy() {
  // Every walk-in restarts the interval, so one caused by a death also delays the next timed one.
  spawnTimer = 0;
  if (GameManager* fight = GameManager::Instance()) fight->InitEnemy(false);
}

bool SurvivalTowerGameplayManager::FightGoesOn() {
  const GameManager* fight = GameManager::Instance();
  // Without a GameManager the fight counts as over.
  return fight && !fight->IsGameFinished;
}

void SurvivalTowerGameplayManager::OnEnemyDie(CharacterBase*) {
  if (!IsAvailableToSpawnNextEnemy()) return;
  StartRoutine(DeathBurst());
}

::Engine::Routine SurvivalTowerGameplayManager::DeathBurst() {
  // A limit of 3 refills to 2 and a limit of 5 to 3; the timer fills the remaining places.
  const int32_t refill = std::min(SurvivalTowerMaxAmountOfEnemiesAtOnce() - 1, 3);
  // The first replacement comes without a wait and whatever the refill target, as OnEnemyDie has
  // just checked for room; only further ones are spaced out.
  SpawnEnemy();
  while (amountOfEnemiesOnBattlefield < refill && IsAvailableToSpawnNextEnemy()) {
    co_await ::Engine::WaitForSeconds{BurstGapSeconds};
    // A timed walk-in may have filled the field or taken the wave's last
    // record meanwhile, or the fight ended.
    if (!IsAvailableToSpawnNextEnemy() || !FightGoesOn()) co_return;
    SpawnEnemy();
  }
}

void SurvivalTowerGameplayManager::UpdateNextEnemyTimer() {
  const int32_t atOnce = SurvivalTowerMaxAmountOfEnemiesAtOnce();
  std::string text = VARNPopupManager::LocalizedFormat(
      EnemiesAmountKey, std::to_string(amountOfEnemiesOnBattlefield) + "/" + std::to_string(atOnce));
  if (IsAvailableToSpawnNextEnemy() && amountOfEnemiesOnBattlefield < atOnce) {
    text += "\n";
    text += VARNPopupManager::LocalizedFormat(NextEnemyKey, fmt::format("{:.1f}", timeToSpawnNextEnemy - spawnTimer));
  }
  // The text changes about ten times a second; writing it lays the label out
  // again, so a frame that would write the same text leaves it alone.
  if (text == timerText_) return;
  timerText_ = std::move(text);
  if (Label* label = nextEnemyTimer.Get()) label->SetTextDirectly(timerText_);
}

void SurvivalTowerGameplayManager::Update() {
  if (!isActive) return;
  if (isTimerReady) {
    // The time keeps adding up while the field is full, so a place that opens after the interval
    // has passed can be filled on the next frame.
    spawnTimer += ::Engine::Time::DeltaTime();
    if (spawnTimer >= timeToSpawnNextEnemy && IsAvailableToSpawnNextEnemy() && FightGoesOn()) SpawnEnemy();
  }
  // Runs after the spawn check, so a walk-in in this frame already shows the restarted countdown.
  if (FightGoesOn() && IsTowerFight()) UpdateNextEnemyTimer();
}

void SurvivalTowerGameplayManager::OnDestroy() { ReleaseInstance(); }

}  // namespace Quenthal
