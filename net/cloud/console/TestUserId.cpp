/*
 * Makes the id once and stores it, so later calls return the same one.
 */
#include "net/cloud/console/TestUserId.h"

#include "engine/device/PlayerPrefs.h"
#include "engine/random/Random.h"

namespace TarvoskCloud {

std::string TestUserId() {
  std::string id = ::Engine::PlayerPrefs::GetString(TestUserIdKey);
  if (!id.empty()) return id;
  // Adding 3 to '0' gives the character '3'.
  for (int i = 0; i < 8; ++i) id += static_cast<char>('0' + ::Engine::Random::Range(0, 9));
  ::Engine::PlayerPrefs::SetString(TestUserIdKey, id);
  ::Engine::PlayerPrefs::Save();
  return id;
}

}  // namespace TarvoskCloud
