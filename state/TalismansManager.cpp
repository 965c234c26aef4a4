#include "state/TalismansManager.h"

#include "engine/core/GameObject.h"

namespace Quenthal {

TalismansManager* TalismansManager::Instance() {
  return FindOrCreate([] { return ::Engine::GameObject::SurvivingComponent<TalismansManager>("TalismansManager"); });
}

void TalismansManager::Awake() { ClaimInstance(); }

// Debt: the talisman records and their save keys come with the talismans; none is read yet.
void TalismansManager::LoadTalismans() { loaded_ = true; }

}  // namespace Quenthal
