#include "state/WorldBossData.h"

#include "engine/math/Mathf.h"
#include "state/SharedManager.h"
#include "state/SharedManagerNeighbours.h"

namespace Quenthal {

using N = SharedManagerNeighbours;

void WorldBossData::UpdateWorldBossInfo(std::map<int32_t, int32_t> freeFights, std::map<int32_t, int32_t> paidFights,
                                        std::map<int32_t, float> heroesDamage, int32_t fighters) {
  bossFreeFights = std::move(freeFights);
  bossPaidFights = std::move(paidFights);
  bossHeroesDamage = std::move(heroesDamage);
  numberOfFighters = fighters;
  heroesInfoLoaded_ = true;
  onInfoUpdate.Raise();
}

int32_t WorldBossData::GetBossFreeFights(EnumClass heroClass) const {
  if (!heroesInfoLoaded_) return 0;
  const auto found = bossFreeFights.find(SharedManager::GetClassId(heroClass));
  return found == bossFreeFights.end() ? 1 : found->second;
}

float WorldBossData::GetBossHeroesDamage(EnumClass heroClass) const {
  const auto found = bossHeroesDamage.find(SharedManager::GetClassId(heroClass));
  return found == bossHeroesDamage.end() ? 0.0f : found->second;
}

void WorldBossData::SetBossInfo(int32_t bossId, int64_t periodEnd) {
  bossId_ = bossId;
  periodEnd_ = periodEnd;
  infoReady_ = true;
  onInfoUpdate.Raise();
}

int32_t WorldBossData::GetRemainingTimeInSeconds() const {
  const int64_t now = N::ServerTimeNow ? N::ServerTimeNow() : 0;
  return ::Engine::Mathf::SaturateToInt(periodEnd_ - now);
}

bool WorldBossData::IsRewardAvailable() const {
  if (!N::ServerRewardWaiting) return false;
  return N::ServerRewardWaiting("world_boss") || N::ServerRewardWaiting("rwd_wboss");
}

}  // namespace Quenthal
