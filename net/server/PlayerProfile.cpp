#include "net/server/PlayerProfile.h"

#include "engine/device/PlayerPrefs.h"

namespace OPLUX {

std::string PlayerProfile::myNickname() {
  if (!accountNickname_.empty()) return accountNickname_;
  return ::Engine::PlayerPrefs::GetString(DeviceNicknameKey, "");
}

void PlayerProfile::SetUserNickname(const std::string& nickname) {
  accountNickname_ = nickname;
  facebookNameSet.Raise(nickname);
}

bool PlayerProfile::IsNameManualySet() { return ::Engine::PlayerPrefs::GetInt(NameSetManualyKey, 0) == 1; }

void PlayerProfile::SetIsNameManualySet(bool manually) {
  ::Engine::PlayerPrefs::SetInt(NameSetManualyKey, manually ? 1 : 0);
  ::Engine::PlayerPrefs::Save();
}

}  // namespace OPLUX
