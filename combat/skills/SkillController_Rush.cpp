// The rush skills' shared run: the level, the timers, the real-time fight's
// shared draws and the release of one creature.
#include "combat/skills/SkillController_Rush.h"

#include "combat/fight/GameManager.h"
#include "combat/fighters/CharacterBase.h"
#include "combat/skills/SkillDataFile.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/random/Random.h"
#include "state/SharedManager.h"

namespace Quenthal {

// If the data file can't be loaded, the skill keeps every value it had. ReadMore runs before the
// level is applied, so a subclass's own values are already in place by then.
void SkillController_Rush::SetAtLevel(int32_t level) {
  const std::optional<SkillDataFile> data = SkillDataFile::Load(DataFilePath());
  if (!data) return;
  Skill_Timer = 0;
  Skills_Delay = data->Float("Delay");
  Skill_Time = data->Float("Time");
  ReadMore(*data);
  data->ApplyDamageSkillLevel(*this, level);
}

// Adds to the current percentage instead of recomputing it, so a second call with the same entry
// adds the increase again.
void SkillController_Rush::PerUpgradeIncrease(const UpgradeEntry& increase, int32_t level) {
  Skill_DamagePercent += SkillDataFile::DamageIncrease(increase, level);
}

bool SkillController_Rush::StartRun(CharacterBase* parent, CharacterBase* opponent,
                                    const std::vector<Engine::Handle<CharacterBase>>* opponents, int32_t skillID,
                                    bool forced) {
  if (!OpenUse(parent, opponent, opponents, skillID, forced)) return false;
  Skill_Timer = Skill_Time;
  Spawn_Timer = Skills_Delay;
  isFinished = false;
  // The list carries over from one use to the next, because stopping a run leaves its creatures
  // flying.
  BombardingCreatures::Prune(spawnedItems);
  return true;
}

// Clearing comes first because an empty table is what makes NextHeight and NextSpeed draw live
// outside a real-time fight.
void SkillController_Rush::PrepareDraws() {
  randomFloatsY.clear();
  randomFloatsSpeed.clear();
  randomFloatsYIndex = 0;
  randomFloatsSpeedIndex = 0;
  if (!GameManager::IsRealTimePvP()) return;
  // Both peers seed alike and so release the same creatures; every later
  // draw of the fight continues from this seed.
  Engine::Random::InitState(DrawSeed);
  randomFloatsY.reserve(DrawCount);
  randomFloatsSpeed.reserve(DrawCount);
  // Both devices must draw in this order: the heights take the first 100 values after the seed,
  // the speeds the next 100. Interleaving the loops would change both tables.
  for (int32_t i = 0; i < DrawCount; ++i) randomFloatsY.push_back(SharedManager::RandomFloat(minYPosition, maxYPosition));
  for (int32_t i = 0; i < DrawCount; ++i) randomFloatsSpeed.push_back(SharedManager::RandomFloat(minSpeed, maxSpeed));
}

namespace {

// The table must not be empty, or the modulo divides by zero; both callers check first. With 100
// entries, index 99 returns the last value and wraps to 0.
float Next(const std::vector<float>& table, int32_t& index) {
  const float value = table[static_cast<size_t>(index)];
  index = (index + 1) % static_cast<int32_t>(table.size());
  return value;
}

}  // namespace

float SkillController_Rush::NextHeight() {
  if (randomFloatsY.empty()) return SharedManager::RandomFloat(minYPosition, maxYPosition);
  return Next(randomFloatsY, randomFloatsYIndex);
}

float SkillController_Rush::NextSpeed() {
  if (randomFloatsSpeed.empty()) return SharedManager::RandomFloat(minSpeed, maxSpeed);
  return Next(randomFloatsSpeed, randomFloatsSpeedIndex);
}

// BaseUpdate comes before the isFinished test so that it also runs between uses.
void SkillController_Rush::CommonUpdate() {
  BaseUpdate();
  if (isFinished) return;
  // The frame that ends the run still releases when it is due.
  BombardingCreatures::Step(Engine::Time::DeltaTime(), Skill_Timer, Spawn_Timer, [this] { StopSkill(); },
                            [this] { spawnItem(); });
}

float SkillController_Rush::OpponentDepth() const {
  if (const CharacterBase* opponent = Opponent.Get()) return opponent->Position().z - 5;
  const CharacterBase* owner = Owner.Get();
  return owner ? owner->Position().z - 5 : 0;
}

// The critical flag is only there for the call and is dropped, so a release carries just the
// damage.
float SkillController_Rush::RollBlow() const {
  CharacterBase* owner = Owner.Get();
  bool isCritical = false;
  return owner ? RollSkillDamage(*owner, isCritical) : 0;
}

// Without an owner it returns before NextSpeed, so no table entry is used up.
void SkillController_Rush::Release(float damage, Engine::Vector3 at, float scale, std::optional<float> shadowScale) {
  CharacterBase* owner = Owner.Get();
  if (!owner) return;
  BombardingCreatures::Release release;
  release.skill = this;
  release.damage = damage;
  release.at = at;
  release.scale = scale;
  release.shadowScale = shadowScale;
  release.distance = Skill_Distance;
  // With sign -1, a drawn speed of 600 and a factor of 1, x is -600, which is leftward.
  release.velocity = {sign * NextSpeed() * speedFactor, 0, 0};
  release.sign = sign;
  release.owner = owner;
  release.target = Opponent.Get();
  BombardingCreatures::Launch(BombardingItemToInstantiate, release, spawnedItems);
}

}  // namespace Quenthal
