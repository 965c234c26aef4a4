/*
 * Turns match results into experience and experience into levels, using a table of totals at which
 * each level starts. A gain is worked out from the stake, added to the stored total and handed to
 * TryLevelUp, which calls LevelUp, which calls TryLevelUp again until the total no longer reaches
 * the next start. Level and experience are read from the store on each use, so nothing here caches
 * them; the configuration, lock and maximum level are shared static state.
 */
#include "net/server/LevellingManager.h"

#include <string>
#include <vector>

#include "core/Core.h"
#include "core/config/Config.h"
#include "core/logging/Log.h"
#include "core/reflection/TypeRegistry.h"
#include "data/IDataService.h"
#include "net/server/Client.h"
#include "net/server/PlayerProfileStore.h"
#include "net/server/betting/Boosts.h"
#include "net/server/betting/Manager.h"

namespace OPLUX {
namespace {

using Store = PlayerProfileStore;
using Levelling::LevellingConfig;

// The level lives in the client's own container: with none configured it
// reads 0 and takes no writes.
template <class T>
T Read(const char* key) {
  return Store::ContainerKey().empty() ? T() : Store::Get<T>(key, T());
}

template <class T>
void Write(const char* key, T value) {
  if (Store::ContainerKey().empty()) {
    ::Orvandel::Log::Error(std::string("LevellingManager: no data container to store ") + key + " in");
    return;
  }
  Store::Set<T>(key, value, false);
}

const std::vector<Levelling::ExperienceForLevelThreshold>& Thresholds() {
  static const std::vector<Levelling::ExperienceForLevelThreshold> none;
  const LevellingConfig* config = LevellingManager::levellingConfig();
  return config ? config->experienceForLevelThresholds : none;
}

// The total at which the level starts; 0 outside the table.
int32_t Start(int64_t level) {
  // Levels index the table directly. The examples below use starts of 0, 100 and 250 for levels 0,
  // 1 and 2.
  const auto& table = Thresholds();
  return level >= 0 && level < static_cast<int64_t>(table.size()) ? table[level].totalExperiencePointsNeeded : 0;
}

// Also true for an empty table, so callers get their last-level answers when no configuration is
// loaded.
bool AtLastLevel() { return LevellingManager::level() + 1 >= static_cast<int64_t>(Thresholds().size()); }

float ResultFactor(EloWinner winner) {
  const LevellingConfig* config = LevellingManager::levellingConfig();
  switch (winner) {
    // Without a configuration a draw counts 2 and a win 5. A loss counts 1 in either case.
    case EloWinner::Draw: return config ? config->drawExperienceMultiplier : 2;
    case EloWinner::Player: return config ? config->winExperienceMultiplier : 5;
    case EloWinner::Opponent: return 1;
  }
  return 1;
}

}  // namespace

void LevellingManager::LoadConfig() {
  // Cleared first, so a failed reload leaves no configuration rather than the old one. Pointers
  // from levellingConfig() do not outlive this call.
  config_.reset();
  auto core = ::Orvandel::Core::Config();
  if (!core) return;
  if (!::Orvandel::TypeRegistry::Find("OPLUX.Levelling.LevellingConfig")) Levelling::RegisterLevellingTypes();
  if (auto read = core->GetDeserializedPropertyTree<LevellingConfig>(LevellingConfig::ConfigKey)) config_ = *read;
}

const LevellingConfig* LevellingManager::levellingConfig() { return config_ ? &*config_ : nullptr; }

int64_t LevellingManager::level() {
  // Older installations kept the level as a 32-bit number: read it once and
  // keep it as 64-bit from then on.
  auto* data = Store::Data();
  if (data && !Store::ContainerKey().empty() && data->ContainsPropertyKey(LevelKey) &&
      data->GetPropertyValueType(LevelKey) == &::Orvandel::TypeRegistry::Of<int32_t>()) {
    const int32_t old = Store::Get<int32_t>(LevelKey, 0);
    // The 32-bit property goes before the 64-bit one is set under the same key, so the type test
    // above fails on the next call.
    data->RemoveProperty(LevelKey);
    Store::Set<int64_t>(LevelKey, old, true);
    return old;
  }
  return Read<int64_t>(LevelKey);
}

void LevellingManager::SetLevel(int64_t value) {
  if (!Betting::Manager::isLevellingEnabled()) {
    Write<int64_t>(LevelKey, value);
    return;
  }
  const int64_t last = static_cast<int64_t>(Thresholds().size()) - 1;
  // With three levels, 7 becomes 2. Experience below 250 is then raised to 250, which keeps the
  // progress within the level from being negative.
  if (value > last) value = last;
  Write<int64_t>(LevelKey, value);
  if (experience() < Start(value)) SetExperience(Start(value));
}

int32_t LevellingManager::experience() { return Read<int32_t>(ExperienceKey); }

void LevellingManager::SetExperience(int32_t value) { Write<int32_t>(ExperienceKey, value); }

int32_t LevellingManager::currentLevelExperienceAcquired() { return experience() - Start(level()); }

int32_t LevellingManager::nextLevelExperienceRequired() {
  if (AtLastLevel()) return 1;
  // At level 1 this is 250 - 100 = 150; a total of 175 has acquired 75, so the progress is 0.5.
  return Start(level() + 1) - Start(level());
}

float LevellingManager::currentLevelProgress() {
  if (AtLastLevel()) return 0;
  return static_cast<float>(currentLevelExperienceAcquired()) / static_cast<float>(nextLevelExperienceRequired());
}

void LevellingManager::ResetExperience() {
  // Experience is cleared before the level is set, because SetLevel may raise it again to the
  // start of level 0.
  if (Betting::Manager::isLevellingEnabled()) SetExperience(0);
  SetLevel(0);
}

void LevellingManager::AddExperience(const Betting::StakeLevel* stake, EloWinner winner) {
  if (isLevellingLocked || !stake) return;
  float prestige = 1;
  const LevellingConfig* config = levellingConfig();
  const std::string current = Betting::Manager::currentPrestige();
  if (Betting::Manager::isLevellingEnabled() && config && !current.empty())
    for (const auto& multiplier : config->prestigeMultipliers)
      if (multiplier.prestigeID == current) {
        prestige = static_cast<float>(multiplier.experienceMultiplier);
        break;
      }
  // A base gain of 10, a win at 5, a prestige of 2 and a boost of 1.5 give 150.
  const float gain = static_cast<float>(stake->baseExperienceGain) * ResultFactor(winner) * prestige *
                     Betting::Boosts::experienceBoost();
  AddExperience(static_cast<int32_t>(gain));
}

void LevellingManager::AddExperience(int32_t experienceGain) {
  if (isLevellingLocked) return;
  if (maxLevel && level() >= *maxLevel) return;
  // Raised before the total is stored, so handlers still read the old experience.
  experienceGained.Raise(experienceGain);
  SetExperience(experience() + experienceGain);
  TryLevelUp();
}

int32_t LevellingManager::GetExperienceForLevel(const std::string& levelID, EloWinner winner) {
  const Betting::StakeLevel* stake = Betting::Manager::GetStakeLevelWithID(levelID);
  if (!stake) return -1;
  return static_cast<int32_t>(ResultFactor(winner) * static_cast<float>(stake->baseExperienceGain));
}

bool LevellingManager::TryLevelUp() {
  // From level 0 a total of 300 reaches level 1, then level 2: leveledUp is raised with 1 and 2,
  // and one request carries 2.
  const int64_t before = level();
  const int64_t next = before + 1;
  if (next >= static_cast<int64_t>(Thresholds().size())) return false;
  if (experience() < Start(next)) return false;
  LevelUp();
  if (maxLevel && *maxLevel == before) SetExperience(Start(before));
  return true;
}

void LevellingManager::LevelUp() {
  SetLevel(level() + 1);
  // Read back because SetLevel may have held the value at the table's last level.
  const int64_t reached = level();
  leveledUp.Raise(static_cast<int32_t>(reached));
  // A gain over several levels sends one update, after the last.
  if (!TryLevelUp())
    if (Client* client = Client::Instance()) client->SetLevelRequest(level());
}

void LevellingManager::LockLevelling(bool shouldLowerExperienceToMinimumOnCurrentLevel) {
  // The lock stops both AddExperience methods but not SetExperience, so the lowering below still
  // works.
  isLevellingLocked = true;
  if (shouldLowerExperienceToMinimumOnCurrentLevel) LowerExperienceToMinimumOnCurrentLevel();
}

void LevellingManager::LowerExperienceToMinimumOnCurrentLevel() { SetExperience(Start(level())); }

}  // namespace OPLUX
