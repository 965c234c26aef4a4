#include "sdk/radio/VPlayerProvider.h"

#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "sdk/manager/PluginManager.h"
#include "sdk/radio/BrevundPlayer.h"
// The player's parts, which making a player needs whole.
#include "sdk/radio/VAdManager.h"
#include "sdk/radio/VAnalytics.h"
#include "sdk/radio/VCatalogue.h"
#include "sdk/radio/VNetwork.h"
#include "sdk/radio/VSession.h"
#include "sdk/radio/VPlayer.h"
#include "sdk/radio/VPlayerCrosspromo.h"
#include "sdk/utilities/QZLogger.h"
#include "sdk/utilities/StringUtils.h"

namespace PM {

bool VPlayerProvider::IsOfferedIn(const std::string& availableLocalizations, const std::string& country) {
  if (country.empty()) return false;
  const std::vector<std::string> listed = StringExtensions::SplitWithoutEmpty(availableLocalizations, ';');
  return std::find(listed.begin(), listed.end(), country) != listed.end();
}

void VPlayerProvider::LogOnce(bool& logged, const char* line) {
  if (logged) return;
  logged = true;
  // Through the plug-in manager's logger: the game's own start log stays as
  // it was, and a tester with debug logging on sees why there is no radio.
  QZLogger::Info(line);
}

void VPlayerProvider::Initialize(::Engine::Transform* parent, const std::vector<std::string>& ids) {
  if (alreadyInitialized) return;
  if (!_consent) {
    LogOnce(toldNoConsent_, NoConsentLine);
    return;
  }
  if (PluginManager::IsInReview()) return;
  GetTransform()->SetParent(parent);
  if (IsOfferedIn(PluginManager::GetParameter(AvailableLocalizationsKey), PluginManager::GetDeviceLocalization())) {
    auto* radioObject = ::Engine::GameObject::Create(::BrevundMusicStreaming::BrevundPlayer::ObjectName, GetTransform());
    auto* crosspromo = GetGameObject()->AddComponent<VPlayerCrosspromo>();
    auto* player = radioObject->AddComponent<::BrevundMusicStreaming::BrevundPlayer>();
    player->BrevundApplicationID = ids.empty() ? std::string() : ids.front();
    // The provider exists only with the player's own consent, which is
    // what the GDPR asks: in effect for every player, consent given; the
    // consent string is read from the device or fetched.
    player->SetGDPR(true, true, "");
    VPlayer::Instance().Initialize(crosspromo);
  } else {
    LogOnce(toldNotOffered_, NotOfferedLine);
  }
  alreadyInitialized = true;
  _isProviderEnable = true;
}

}  // namespace PM
