#pragma once
// An opposing fighter: a computer opponent, a boss, a summoned helper or the
// remote player of a real-time fight. It is built from an enemy record
// ("JSONs/Enemies/json_enemy_0005" for enemy 5 of the main levels,
// "_extra_json_enemy_0005" of the extra ones) or a given one, with its boss
// overrides, its additional enemy and, in a raid, its rage. Each frame,
// after the fighter's own update and the combo timer, the computer drives
// it; in the networked modes it walks as the real-time layer says; a raid
// boss grows angrier.
// Main thread.

#include <cstdint>
#include <optional>
#include <string>

#include "combat/fighters/CharacterBase.h"
#include "engine/json/JsonValue.h"

namespace Quenthal {

class EnemyController : public CharacterBase {
 public:
  bool isRaidBoss = false;
  // A networked run is in progress.
  bool isRunningHelper = false;
  int32_t enemyID = -1;
  bool isMainLevel = true;
  float increaseDamageTimer = 0;
  float increaseDamageTimerFull = 0;
  static constexpr float timeToIncreaseDamageRaidBoss = 2.5f;
  // The rage stops growing at this factor.
  static constexpr float MaxBossRaidDamageMultiplier = 1000;

  // The built-in record of that enemy. Each returns false (logged, the
  // fighter left as it was) for a missing record or one that is not a JSON
  // object.
  bool InitEnemy(int32_t enemyID, bool useAI, bool isMainLevel, bool loadSkills, bool loadVoices);
  bool InitEnemy(const std::string& jsonString, bool useAI, bool loadSkills, bool loadVoices);
  bool InitEnemy(const Engine::JsonValue& json, bool useAI, bool loadSkills, bool forcedJson, bool loadVoices);
  // The resource path of an enemy's record.
  static std::string EnemyRecordPath(int32_t enemyID, bool isMainLevel);
  // The built-in enemy record at that resource path, when it reads as a
  // JSON object.
  static std::optional<Engine::JsonValue> LoadEnemyRecord(const std::string& path);

  int32_t GetEnemyID() const { return enemyID; }
  void SetEnemyID(int32_t value) { enemyID = value; }
  void SetIsMainLevel(bool value) { isMainLevel = value; }
  void commonAfterInit() {}
  void afterInitEnemy() {}

 protected:
  void Start() override;
  void Update() override;

 private:
  void updateNetworkedRun();
  void updateRage();
};

}  // namespace Quenthal
