/*
 * Stores or deletes a replacement config address under a lasting or a single-use key;
 * RemoteConfig::XmlUrl prefers an accepted single-use one.
 */
#include "sdk/config/PlistLocalConfig.h"

#include "engine/device/PlayerPrefs.h"

namespace PM {

void PlistLocalConfig::SetNewStartConfigForTest(bool onlyOnce, const std::string& address) {
  Engine::PlayerPrefs::SetString(onlyOnce ? SingleStartKey : NextStartKey, address);
}

void PlistLocalConfig::CancelNewStartConfigForTest() {
  Engine::PlayerPrefs::DeleteKey(NextStartKey);
  Engine::PlayerPrefs::DeleteKey(SingleStartKey);
}

}  // namespace PM
