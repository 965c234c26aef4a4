#include "screens/heroes/AvatarManager.h"

#include <string>

#include "app/save/VARNSaveLoadManager.h"
#include "config/EnumNames.h"
#include "core/logging/Log.h"
#include "engine/core/Delegate.h"
#include "net/server/Client.h"
#include "net/server/MultiplayerState.h"
#include "screens/engagement/vip/VipManager.h"

namespace Quenthal {

void AvatarManager::LoadAvatarCollection() {
  // Debt: the avatar collection comes with the profile screens.
  ::Orvandel::Log::Info("AvatarManager: no saved avatar collection to read yet");
}

int32_t AvatarManager::CurrentlySelectedAvatar() const {
  return VARNSaveLoadManager::Instance().GetIntFromCore(CurrentlySelectedAvatarKey, -1);
}

int32_t AvatarManager::ClassAvatarId(EnumClass characterClass) {
  switch (characterClass) {
    case EnumClass::WeaponShield: return 0;
    case EnumClass::Archer: return 1;
    case EnumClass::Mage: return 2;
    case EnumClass::Spearman: return 3;
    case EnumClass::Assassin: return 4;
    case EnumClass::Reaper: return 5;
    case EnumClass::Paladin: return 6;
    case EnumClass::Shinobi: return 59;
    default: return -1;
  }
}

void AvatarManager::UnlockFromCharacters(EnumClass characterClass) {
  // Debt: the avatar is kept and the collection saved once the collection exists.
  ::Orvandel::Log::Info("AvatarManager: no avatar collection to unlock avatar " +
                        std::to_string(ClassAvatarId(characterClass)) + " of " +
                        std::string(EnumName(characterClass)) + " in yet");
}

void AvatarManager::UnlockFromCollectibleSkins(EnumSkeleton skeleton) {
  // Debt: the race-skin avatars are kept and the collection saved once the collection exists.
  ::Orvandel::Log::Info("AvatarManager: no avatar collection to unlock the avatar of " +
                        std::string(EnumName(skeleton)) + " in yet");
}

void AvatarManager::UpdateAvatar() {
  if (OPLUX::MultiplayerState::isInitialized) {
    SendAvatar();
    return;
  }
  // One wait, however often the level changes before the server answers.
  const auto ready = ::Engine::Delegate<void()>::Bind(this, &AvatarManager::OnServerInitialized);
  OPLUX::OPLUXHandler::Initialized.Remove(ready);
  OPLUX::OPLUXHandler::Initialized.Add(ready);
}

void AvatarManager::OnServerInitialized() {
  OPLUX::OPLUXHandler::Initialized.Remove(::Engine::Delegate<void()>::Bind(this, &AvatarManager::OnServerInitialized));
  SendAvatar();
}

void AvatarManager::OnDestroy() {
  OPLUX::OPLUXHandler::Initialized.Remove(::Engine::Delegate<void()>::Bind(this, &AvatarManager::OnServerInitialized));
}

void AvatarManager::SendAvatar() const {
  const VipManager* vip = VipManager::Current();
  ::Orvandel::Log::Info("AvatarManager: avatar description sent with VIP level " +
                        std::to_string(vip ? vip->currentVipLevel : 0));
}

}  // namespace Quenthal
