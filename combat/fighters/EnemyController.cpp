/*
 * Sets up an opponent from its record and drives it each frame. The InitEnemy overloads form a
 * chain, from id to text to parsed object, and the last one does the work: base setup, choice of
 * AI, voices, then the boss and additional enemy steps. The raid flag it sets decides whether
 * Update also runs the rage.
 */
#include "combat/fighters/EnemyController.h"

#include <fmt/format.h>

#include "app/scenes/VARNScenesManager.h"
#include "balance/constants/VARNConstants.h"
#include "balance/utils/TutorialProgress.h"
#include "combat/fight/GameManager.h"
#include "combat/fighters/FighterNeighbours.h"
#include "combat/rig/SkeletonController.h"
#include "config/tuning/BossesTunables.h"
#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "engine/json/JsonReader.h"
#include "engine/resources/Resources.h"
#include "state/SharedManager.h"

namespace Quenthal {
namespace {

namespace Tuning = PMBindings::Tuning;

bool InFightScene() { return VARNScenesManager::IsCurrentScene(VARNConstants::FightSceneName); }

// One true condition is enough. The neighbour slots are tested before being called because they
// may be empty, and a missing SharedManager counts as no boss arena.
bool BossOverridesApply() {
  const SharedManager* shared = SharedManager::Instance();
  const GameType type = GameManager::CurrentGameType;
  return (shared && shared->CheckBossArena()) || !TutorialProgress::IsEntryFinished() ||
         (FighterNeighbours::IsTutorialSeventhFight && FighterNeighbours::IsTutorialSeventhFight()) ||
         type == GameType::RaidBoss || type == GameType::WorldBoss ||
         (FighterNeighbours::IsVsBoss && FighterNeighbours::IsVsBoss());
}

}  // namespace

std::string EnemyController::EnemyRecordPath(int32_t id, bool mainLevel) {
  // The id is padded to four digits: 5 gives "0005", while 12345 keeps all five.
  return fmt::format("JSONs/Enemies/{}{:04d}", mainLevel ? "json_enemy_" : "_extra_json_enemy_", id);
}

std::optional<Engine::JsonValue> EnemyController::LoadEnemyRecord(const std::string& path) {
  const std::optional<std::string> text = Engine::Resources::LoadText(path);
  Engine::JsonReadResult parsed = text ? Engine::JsonReader::Parse(*text) : Engine::JsonReadResult{};
  if (!parsed || !parsed.value.IsObject()) return std::nullopt;
  return std::move(parsed.value);
}

bool EnemyController::InitEnemy(int32_t id, bool useAI, bool mainLevel, bool loadSkills, bool loadVoices) {
  // Stored before loading so that errors further down the chain can name this enemy; both values
  // stay set even if loading fails.
  enemyID = id;
  isMainLevel = mainLevel;
  const std::string path = EnemyRecordPath(id, mainLevel);
  const std::optional<std::string> text = Engine::Resources::LoadText(path);
  if (!text) {
    Engine::Debug::LogError(fmt::format("EnemyController.InitEnemy: no enemy record \"{}\".", path));
    return false;
  }
  return InitEnemy(*text, useAI, loadSkills, loadVoices);
}

bool EnemyController::InitEnemy(const std::string& jsonString, bool useAI, bool loadSkills, bool loadVoices) {
  Engine::JsonReadResult parsed = Engine::JsonReader::Parse(jsonString);
  if (!parsed || !parsed.value.IsObject()) {
    Engine::Debug::LogError(fmt::format("EnemyController.InitEnemy: the record of enemy {} is not a JSON object.",
                                        enemyID));
    return false;
  }
  return InitEnemy(parsed.value, useAI, loadSkills, false, loadVoices);
}

bool EnemyController::InitEnemy(const Engine::JsonValue& json, bool useAI, bool loadSkills, bool forcedJson,
                                bool loadVoices) {
  // Checked before the base setup, so a rejected value changes nothing on the fighter here.
  if (!json.IsObject()) {
    Engine::Debug::LogError(fmt::format("EnemyController.InitEnemy: the record of enemy {} is not a JSON object.",
                                        enemyID));
    return false;
  }
  BaseInitializeFromSave(json, true, -1, loadSkills, false, false, false);

  const GameMode mode = GameManager::CurrentGameMode;
  // In the networked modes updateNetworkedRun moves the fighter instead, so the AI stays inactive
  // there whatever useAI says.
  if (useAI && mode != GameMode::MultiPlayerAppleTV && mode != GameMode::MultiPlayerRealTime &&
      GameManager::CurrentGameType != GameType::WorldBoss) {
    InitAI();
    if (SkeletonController* rig = Skeleton.Get()) rig->flipSideDelay = 0.2f;
  } else {
    SetInactiveAI();
  }
  IsEnemy = true;
  if (loadVoices) characterAudioController = LoadVoices();

  // A forced record is taken as it is: boss overrides, the additional enemy and the raid flag
  // below are all skipped.
  if (!GameManager::ForcedEnemyJSON.IsNull() || forcedJson) return true;

  if (BossOverridesApply()) SetupBoss(json);
  if (AdditionalEnemyJsonPath && InFightScene()) {
    const std::optional<Engine::JsonValue> additional = LoadEnemyRecord(*AdditionalEnemyJsonPath);
    GameManager* fight = GameManager::Instance();
    // A failed load is only logged; the main enemy still counts as initialized.
    if (!additional)
      Engine::Debug::LogError(fmt::format("EnemyController.InitEnemy: no additional enemy record \"{}\".",
                                          *AdditionalEnemyJsonPath));
    else if (fight)
      fight->CreateAdditionalEnemy(*additional, this);
  }
  isRaidBoss = GameManager::CurrentGameType == GameType::RaidBoss && InFightScene();
  return true;
}

void EnemyController::Start() {
  increaseDamageTimer = 0;
  increaseDamageTimerFull = 0;
  IsEnemy = true;
  BaseStart();
}

void EnemyController::Update() {
  BaseUpdate();
  updateComboCounterTimer();
  // Without controls the AI, the networked run and the rage timers all stand still, but the combo
  // timer above keeps running.
  if (!IsControlsAvailable()) return;
  const GameManager* fight = GameManager::Instance();
  AIUpdateEnemy(fight ? fight->Player.Get() : nullptr);
  const GameMode mode = GameManager::CurrentGameMode;
  if (mode == GameMode::MultiPlayerAppleTV || mode == GameMode::MultiPlayerRealTime) updateNetworkedRun();
  if (isRaidBoss) updateRage();
}

// isRunningHelper remembers the run from the frame before, so StopRunningFromInput is called once
// when isRunning drops, not on every idle frame.
void EnemyController::updateNetworkedRun() {
  if (isRunning) {
    updateMovemenetWithXAxis(continousRunningDirection, thumbstickSensitivity);
    isRunningHelper = true;
    return;
  }
  if (!isRunningHelper) return;
  isRunningHelper = false;
  StopRunningFromInput();
}

void EnemyController::updateRage() {
  const GameManager* fight = GameManager::Instance();
  // Waiting before the fight starts adds nothing to the rage.
  if (!fight || !fight->isGameStarted) return;
  increaseDamageTimer += Engine::Time::DeltaTime();
  increaseDamageTimerFull += Engine::Time::DeltaTime();
  // The cap is tested before adding, so the last step may pass it: from 999.5, a step of 1 ends at
  // 1000.5, and growth stops there.
  if (increaseDamageTimer < timeToIncreaseDamageRaidBoss || BossRaidDamageMultiplier >= MaxBossRaidDamageMultiplier)
    return;
  // Any excess is dropped: a timer at 2.6 restarts from 0, not 0.1, so steps are never less than
  // 2.5 seconds apart.
  increaseDamageTimer = 0;
  // The full timer is not reset with the step timer, so it picks the tier by total time. Limits
  // are inclusive: a step exactly at the tier 1 time still uses the tier 1 amount.
  float step = Tuning::Read(Tuning::Bosses::BOSS_RAGE_TIER_3_DAMAGE);
  if (increaseDamageTimerFull <= Tuning::Read(Tuning::Bosses::BOSS_RAGE_TIER_1_TIME))
    step = Tuning::Read(Tuning::Bosses::BOSS_RAGE_TIER_1_DAMAGE);
  else if (increaseDamageTimerFull <= Tuning::Read(Tuning::Bosses::BOSS_RAGE_TIER_2_TIME))
    step = Tuning::Read(Tuning::Bosses::BOSS_RAGE_TIER_2_DAMAGE);
  BossRaidDamageMultiplier += step;
}

}  // namespace Quenthal
